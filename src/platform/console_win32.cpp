// A windowed program on Windows gets no console of its own. Its standard output
// is there only when the caller redirected it (a pipe, a file); otherwise the
// text goes to the console of the prompt that started it, if there is one.
#include "Console.h"

#include <QString>

#include <windows.h>

namespace talvane::platform {

namespace {
bool writeAll(HANDLE handle, const QByteArray& text) {
    DWORD written = 0;
    return WriteFile(handle, text.constData(), DWORD(text.size()), &written, nullptr) &&
           written == DWORD(text.size());
}

bool writeToParentConsole(const QByteArray& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    bool ok = false;
    if (console != INVALID_HANDLE_VALUE) {
        // The prompt has already printed its next prompt: start on a line of our own.
        const QString wide =
            QStringLiteral("\r\n") + QString::fromUtf8(text).replace(u'\n', QStringLiteral("\r\n"));
        DWORD written = 0;
        ok = WriteConsoleW(console, reinterpret_cast<const wchar_t*>(wide.utf16()), DWORD(wide.size()),
                           &written, nullptr) != 0;
        CloseHandle(console);
    }
    FreeConsole();
    return ok;
}
} // namespace

void tellStartError(const QByteArray& text) {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err != nullptr && err != INVALID_HANDLE_VALUE && GetFileType(err) != FILE_TYPE_UNKNOWN &&
        writeAll(err, text))
        return;
    if (writeToParentConsole(text))
        return;
    const QString wide = QString::fromUtf8(text);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(wide.utf16()), L"Talvane", MB_OK | MB_ICONERROR);
}

bool writeToConsole(const QByteArray& text) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN)
        return writeAll(out, text);
    return writeToParentConsole(text);
}

} // namespace talvane::platform
