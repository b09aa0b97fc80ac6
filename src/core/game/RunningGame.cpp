/*
 * Looks for a running game client by comparing the names the platform lists for each program, in
 * lower case, with the clients' file names; the first match ends the search.
 */
#include "core/game/RunningGame.h"

#include "platform/Programs.h"

namespace talvane::game {

// "iowolfmp." is nine characters long, so the length test refuses it when nothing follows the dot.
bool isGameProgram(const QString& fileName) {
    const QString name = fileName.toLower();
    if (name == QLatin1String("wolfmp.exe") || name == QLatin1String("wolf.x86"))
        return true;
    // iortcw's builds carry their processor: iowolfmp.x86_64, ioWolfMP.x64.exe, ioWolfMP.x86.exe.
    return name.size() > 9 && (name.startsWith(QLatin1String("iowolfmp.")) ||
                               (name.startsWith(QLatin1String("iowolfmp")) && name.endsWith(QLatin1String(".exe"))));
}

std::optional<QString> runningGame() {
    for (const platform::RunningProgram& program : platform::runningPrograms())
        for (const QString& name : program.names)
            if (isGameProgram(name))
                return name;
    return std::nullopt;
}

} // namespace talvane::game
