#pragma once

#include "Seam.h"

#include <QList>
#include <QStringList>

#include <functional>

// The programs the user is running, as the system lists them: only what Save
// needs to tell whether the game is running, read without touching any drive.
namespace talvane::platform {

struct RunningProgram {
    qint64 id = 0;
    qint64 parent = 0;
    // The names the program goes by, each its file name without folders: the
    // system's name for it, and where that may be cut short or be a loader's
    // (a Windows program under Wine or Proton), the first words of its command line.
    QStringList names;
};

// The user's own programs (on Windows, those of the user's session).
using ProgramList = std::function<QList<RunningProgram>()>;
QList<RunningProgram> systemPrograms();
// The list in force: the system's unless a test put another in its place.
QList<RunningProgram> runningPrograms();
// This program's own id.
qint64 ownProgramId();

// Puts another list of programs in place of the system's while it lives.
class ScopedProgramList : public Override<ProgramList> {
public:
    explicit ScopedProgramList(ProgramList list);
};

} // namespace talvane::platform
