/*
 * Answers which programs are running with the system's list, or with a test's own list while one
 * is in force.
 */
#include "Programs.h"

namespace talvane::platform {

namespace {
Seam<ProgramList> g_programs;
} // namespace

QList<RunningProgram> runningPrograms() {
    if (const ProgramList* list = g_programs.replacement())
        return (*list)();
    return systemPrograms();
}

ScopedProgramList::ScopedProgramList(ProgramList list) : Override(g_programs, std::move(list)) {}

} // namespace talvane::platform
