/*
 * Takes one snapshot of the system's processes and lists them with id, parent id and executable
 * name, leaving out those known to run in another session.
 */
#include "Programs.h"

#include <windows.h>

#include <tlhelp32.h>

namespace talvane::platform {

QList<RunningProgram> systemPrograms() {
    QList<RunningProgram> programs;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return programs;
    DWORD ownSession = 0;
    const bool sessionKnown = ProcessIdToSessionId(GetCurrentProcessId(), &ownSession);
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless dwSize holds the structure's size beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Another user's programs run in sessions of their own.
        DWORD session = 0;
        // A program whose session cannot be looked up stays in the list, as does every program
        // when our own session is unknown.
        if (sessionKnown && ProcessIdToSessionId(entry.th32ProcessID, &session) && session != ownSession)
            continue;
        RunningProgram program;
        program.id = entry.th32ProcessID;
        program.parent = entry.th32ParentProcessID;
        program.names << QString::fromWCharArray(entry.szExeFile);
        programs << program;
    }
    CloseHandle(snapshot);
    return programs;
}

qint64 ownProgramId() {
    return GetCurrentProcessId();
}

} // namespace talvane::platform
