/*
 * Finds the script and autoexec files that matter for one game folder, without writing anything.
 * placesFor() first fixes the game folder's own two files, because later steps compare against
 * them or fall back on them. It then walks each engine's main folders in search order, and last
 * gathers the same two files from the mod folders. The helpers look names up by a NameRule and
 * compare paths through game::sameFolder(), so a file reached through several engines is listed
 * once.
 */
#include "core/save/ScriptPlaces.h"

#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "core/game/ModFolders.h"
#include "core/save/BindScript.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace talvane::save {

using game::EngineFolders;
using game::SearchRoots;

namespace {

using game::NameRule;

// An engine's fopen finds an ordinary file or a link to one; a link to nothing is no file.
bool holdsFile(const QString& file) {
    return QFileInfo(platform::nativePath(file)).isFile();
}

// The rule of this one engine's build; placesFor() uses the whole game folder's rule for the
// folder's own autoexec file.
NameRule ruleOf(const EngineFolders& engine) {
    return game::nameRule(game::EngineBuilds(engine.build));
}

// A file holding nothing but exec lines of the script and empty lines.
bool holdsOnlyTheExecLine(const QString& file) {
    QByteArray bytes;
    // A file that cannot be read may hold the player's settings, so it does not count as exec-only
    // and autoexecIn() will not pass it over.
    if (!platform::readFile(file, 4096, &bytes).ok())
        return false;
    bool exec = false;
    for (const QByteArray& line : bytes.split('\n')) {
        // Trimming also takes off the carriage return that Windows line ends leave after a split
        // at the newline.
        const QByteArray words = line.trimmed();
        if (words.compare(game::execLine(), Qt::CaseInsensitive) == 0)
            exec = true;
        else if (!words.isEmpty())
            return false;
    }
    // Still false for an empty file or one of blank lines: at least one exec line must have been
    // seen.
    return exec;
}

// The autoexec file of a folder as the engines find it: spelled as the folder
// holds it. Where names ignore letter case and the exactly spelled file is
// only the exec line beside the player's own, the player's is the one.
QString autoexecIn(const QString& folder, NameRule rule, QList<std::pair<QString, QString>>* twins) {
    const QString name = QLatin1String(filenames::kAutoexecFile);
    const QStringList spellings = game::spellingsOf(platform::nativePath(folder), name, rule);
    // The exact spelling gives way only when it comes first and has a rival. If another spelling
    // comes first, the last line of this function returns that one.
    if (spellings.size() > 1 && spellings.first() == name) {
        const QString exact = folder + QLatin1Char('/') + name;
        for (const QString& other : spellings.sliced(1)) {
            const QString file = folder + QLatin1Char('/') + other;
            if (holdsFile(file) && holdsOnlyTheExecLine(exact)) {
                // The same folder can be looked up again for another engine, so the pair is
                // recorded once.
                if (!twins->contains(std::pair(exact, file)))
                    twins->append({exact, file});
                return file;
            }
        }
    }
    // With no spelling on disk this names a file that does not exist, so firstAutoexec() still
    // checks it with holdsFile().
    return folder + QLatin1Char('/') + (spellings.isEmpty() ? name : spellings.first());
}

qsizetype indexOf(const QStringList& folders, const QString& folder, const SearchRoots& roots) {
    for (qsizetype i = 0; i < folders.size(); ++i)
        if (game::sameFolder(folders[i], folder, roots.platform))
            return i;
    return -1;
}

// Whole file paths go through the folder comparison here, so callers pass them with their folder.
bool listed(const QStringList& files, const QString& file, const SearchRoots& roots) {
    return indexOf(files, file, roots) >= 0;
}

// Stops at the first folder in search order that holds the file. homeFile is set only when the
// home comes before that folder: with the home at 0 and the file found at 1, 0 < 1 holds; with the
// file found in the home itself, 0 < 0 fails and homeFile stays empty.
AutoexecPlace firstAutoexec(const EngineFolders& engine, qsizetype own, Places& places,
                            const SearchRoots& roots) {
    const QStringList& folders = engine.mainFolders;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        // The game folder's own file keeps the spelling Save names it by.
        const QString file =
            i == own ? places.autoexec : autoexecIn(folders[i], ruleOf(engine), &places.execOnlyTwins);
        if (!holdsFile(file))
            continue;
        AutoexecPlace place{file, {}};
        if (!engine.homeMain.isEmpty() && QFileInfo(engine.homeMain).isDir()) {
            const qsizetype home = indexOf(folders, engine.homeMain, roots);
            if (home >= 0 && home < i)
                place.homeFile =
                    game::fileIn(engine.homeMain, QLatin1String(filenames::kAutoexecFile), ruleOf(engine));
        }
        return place;
    }
    // No folder holds one, so the game folder's own file stands in, without a homeFile even if the
    // engine has a home.
    return {places.autoexec, {}};
}

} // namespace

Places placesFor(const QString& gameFolder, const SearchRoots& roots) {
    Places places;
    places.script = game::pathInMain(gameFolder, filenames::kScriptFile, roots);
    const QString folder = platform::comparablePath(gameFolder);
    const QString autoexec =
        autoexecIn(game::mainPath(gameFolder), game::nameRuleFor(gameFolder, roots), &places.execOnlyTwins);
    // Only the file name is taken from the lookup, so a file found as Autoexec.cfg keeps that
    // spelling behind a backslash path.
    places.autoexec = game::mainPath(gameFolder) + QLatin1Char('\\') + QFileInfo(autoexec).fileName();
    const QString ownMain = folder + QLatin1Char('/') + game::mainFolderName(folder);
    QStringList autoexecFiles;
    places.engines = game::foldersSearched(folder, game::buildsIn(folder, roots), roots);
    for (const EngineFolders& engine : std::as_const(places.engines)) {
        // The strictest engine decides: limits of 8000 and 4000 leave 4000. With no engines the
        // starting maximum stays.
        places.longestAutoexec = std::min(places.longestAutoexec, game::longestFileRun(engine.build));
        // The game folder is always among the folders an engine searches; the ones before it come first.
        const qsizetype own = indexOf(engine.mainFolders, ownMain, roots);
        // Only folders before the game folder's own count: with own at 2, folders 0 and 1 are
        // checked.
        for (qsizetype i = 0; i < own; ++i) {
            const QString script =
                game::fileIn(engine.mainFolders[i], QLatin1String(filenames::kScriptFile), ruleOf(engine));
            if (holdsFile(script) && !listed(places.earlierScripts, script, roots))
                places.earlierScripts << script;
        }
        const AutoexecPlace place = firstAutoexec(engine, own, places, roots);
        // The game folder's own file is written with a backslash, so the path compared is brought
        // to forward slashes, while place keeps its spelling.
        const QString file = QDir::fromNativeSeparators(platform::nativePath(place.file));
        if (listed(autoexecFiles, file, roots))
            continue;
        autoexecFiles << file;
        places.autoexecs << place;
    }
    // Without engines the game folder's own file is still listed, so autoexecs is never returned
    // empty.
    if (places.autoexecs.isEmpty())
        places.autoexecs << AutoexecPlace{places.autoexec, {}};
    for (const EngineFolders& engine : std::as_const(places.engines))
        for (const game::ModFolder& mod : game::modFoldersOf(engine))
            for (const QString& modFolder : mod.folders) {
                // Adds a file only where the folder already holds some spelling of its name, and
                // takes the first spelling.
                const auto add = [&](const char* name, QStringList& files) {
                    const QStringList spellings = game::spellingsOf(platform::nativePath(modFolder),
                                                                    QLatin1String(name), ruleOf(engine));
                    if (spellings.isEmpty())
                        return;
                    const QString file = modFolder + QLatin1Char('/') + spellings.first();
                    if (!listed(files, file, roots))
                        files << file;
                };
                add(filenames::kAutoexecFile, places.modAutoexecs);
                add(filenames::kScriptFile, places.modScripts);
            }
    return places;
}

} // namespace talvane::save
