/*
 * Finds mods by listing the folders beside each main folder in engine.mainFolders, keeping those
 * that hold a config or autoexec file and merging folders of one name into one ModFolder. The
 * outer loop follows mainFolders, so the folders of each mod come out in that same order.
 */
#include "core/game/ModFolders.h"

#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "core/game/SearchRoots.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace talvane::game {

namespace {

bool holdsFile(const QString& folder, const char* name, NameRule rule) {
    return QFileInfo(fileIn(folder, QLatin1String(name), rule)).isFile();
}

QString parentOf(const QString& mainFolder) {
    return QFileInfo(mainFolder).path();
}

} // namespace

QList<ModFolder> modFoldersOf(const EngineFolders& engine) {
    const NameRule rule = nameRule(EngineBuilds(engine.build));
    const Qt::CaseSensitivity names =
        rule == NameRule::AnyLetterCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString home = engine.homeMain.isEmpty() ? QString() : parentOf(engine.homeMain);
    QList<ModFolder> mods;
    for (const QString& main : engine.mainFolders) {
        const QString base = parentOf(main);
        for (const QString& name : subfolders(platform::nativePath(base))) {
            if (name.compare(QLatin1String(filenames::kMainFolder), Qt::CaseInsensitive) == 0)
                continue;
            const QString folder = base + QLatin1Char('/') + name;
            if (!holdsFile(folder, filenames::kConfigFile, rule) &&
                !holdsFile(folder, filenames::kAutoexecFile, rule))
                continue;
            // One mod may lie beside several main folders. Where letter case doesn't count, "osp"
            // and "OSP" become one entry under the spelling met first; otherwise they stay two.
            auto mod = std::find_if(mods.begin(), mods.end(),
                                    [&](const ModFolder& m) { return m.name.compare(name, names) == 0; });
            if (mod == mods.end()) {
                mods.append({name, {}, home.isEmpty() ? QString() : home + QLatin1Char('/') + name});
                // append() may move the list's storage, so the iterator is taken afresh.
                mod = mods.end() - 1;
            }
            mod->folders << folder;
        }
    }
    return mods;
}

} // namespace talvane::game
