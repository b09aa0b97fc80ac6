#include "core/save/ScriptPlaces.h"

#include "core/game/GameFiles.h"
#include "core/save/BindScript.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::save {

using game::EngineFolders;
using game::SearchRoots;

namespace {

QString fileIn(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

// An engine's fopen finds an ordinary file or a link to one; a link to nothing is no file.
bool holdsFile(const QString& folder, const char* name) {
    return QFileInfo(fileIn(folder, name)).isFile();
}

qsizetype indexOf(const QStringList& folders, const QString& folder, const SearchRoots& roots) {
    for (qsizetype i = 0; i < folders.size(); ++i)
        if (game::sameFolder(folders[i], folder, roots.platform))
            return i;
    return -1;
}

bool listed(const QStringList& files, const QString& file, const SearchRoots& roots) {
    return indexOf(files, file, roots) >= 0;
}

AutoexecPlace firstAutoexec(const EngineFolders& engine, qsizetype own, const Places& places,
                            const SearchRoots& roots) {
    const QStringList& folders = engine.mainFolders;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (!holdsFile(folders[i], game::kAutoexecFile))
            continue;
        // The game folder's own file keeps the spelling Save names it by.
        AutoexecPlace place{i == own ? places.autoexec : fileIn(folders[i], game::kAutoexecFile), {}};
        if (!engine.homeMain.isEmpty() && QFileInfo(engine.homeMain).isDir()) {
            const qsizetype home = indexOf(folders, engine.homeMain, roots);
            if (home >= 0 && home < i)
                place.homeFile = fileIn(engine.homeMain, game::kAutoexecFile);
        }
        return place;
    }
    return {places.autoexec, {}};
}

} // namespace

Places placesFor(const QString& gameFolder, const SearchRoots& roots) {
    Places places;
    places.script = save::scriptPath(gameFolder);
    places.autoexec = save::autoexecPath(gameFolder);
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(platform::nativePath(gameFolder)));
    const QString ownMain = folder + QLatin1Char('/') + game::mainFolderName(folder);
    QStringList autoexecFiles;
    places.engines = game::foldersSearched(folder, game::buildsIn(folder, roots), roots);
    for (const EngineFolders& engine : std::as_const(places.engines)) {
        // The game folder is always among the folders an engine searches; the ones before it come first.
        const qsizetype own = indexOf(engine.mainFolders, ownMain, roots);
        for (qsizetype i = 0; i < own; ++i) {
            const QString script = fileIn(engine.mainFolders[i], game::kScriptFile);
            if (holdsFile(engine.mainFolders[i], game::kScriptFile) &&
                !listed(places.earlierScripts, script, roots))
                places.earlierScripts << script;
        }
        const AutoexecPlace place = firstAutoexec(engine, own, places, roots);
        const QString file = QDir::fromNativeSeparators(platform::nativePath(place.file));
        if (listed(autoexecFiles, file, roots))
            continue;
        autoexecFiles << file;
        places.autoexecs << place;
    }
    if (places.autoexecs.isEmpty())
        places.autoexecs << AutoexecPlace{places.autoexec, {}};
    return places;
}

} // namespace talvane::save
