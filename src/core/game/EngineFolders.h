#pragma once

#include "core/game/SearchRoots.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

// The engine builds that may run from a game folder, and the main folders
// each searches for autoexec.cfg and Kestrune.cfg, in its order.
namespace talvane::game {

// The programs that may run from a folder. A Windows program found on Linux
// runs under Wine or Proton and keeps Windows' rules for its folders.
enum class EngineBuild : quint8 {
    OriginalWindows = 0x1, // WolfMP.exe
    OriginalLinux = 0x2,   // wolf.x86
    IortcwWindows = 0x4,   // ioWolfMP*.exe
    IortcwLinux = 0x8,     // iowolfmp.*
};
Q_DECLARE_FLAGS(EngineBuilds, EngineBuild)

// The main folders one engine reads, in the order it searches them.
struct EngineFolders {
    EngineBuild build;
    QStringList mainFolders; // its home's main first; none listed twice
    QString homeMain;        // where it writes wolfconfig_mp.cfg; empty when not known
};

// The engines that may run from a game folder: those whose programs it holds;
// when it holds none, both, as built for the system the folder belongs to
// (Windows ones inside a Wine prefix or a Steam library).
EngineBuilds buildsIn(const QString& gameFolder, const SearchRoots& roots);

// For a game folder (found, or chosen by hand) and the engines that may run
// from it: per engine, the main folders it reads autoexec.cfg and Kestrune.cfg
// from, home first; the first autoexec.cfg in each list is the one that engine
// runs. A main folder that does not exist yet is listed under the name it would
// be created with.
QList<EngineFolders> foldersSearched(const QString& gameFolder, EngineBuilds builds,
                                     const SearchRoots& roots);

// The homes the engines make for themselves at their first start (~/.wolf,
// the Flatpak's home): a game folder that may be chosen before it exists,
// and the only folders Talvane itself ever creates. Compared with links
// resolved as far as the path exists.
bool isEngineHome(const QString& folder, const SearchRoots& roots);
// That home as roots spell it (under roots.home), or an empty text when the folder is none.
QString engineHomeOf(const QString& folder, const SearchRoots& roots);

} // namespace talvane::game

Q_DECLARE_OPERATORS_FOR_FLAGS(talvane::game::EngineBuilds)
