/*
 * Turns a game folder into the spellings and paths its engines would open. The engines found in a
 * folder decide a NameRule; spellingsOf() applies that rule to the directory listing, and fileIn()
 * and pathInMain() build paths from its first answer. Nothing is cached, so each call sees the
 * disk as it is then, and nothing here creates or changes a file.
 */
#include "core/game/GameFiles.h"

#include "core/filenames/FileNames.h"
#include "core/game/KnownPlaces.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::game {

QByteArray execLine() {
    return QByteArrayLiteral("exec ") + filenames::kScriptFile;
}

// For the original builds this gives 16384 - 1 - 1024 = 15359, for the iortcw builds 131072 - 1 -
// 1024 = 130047.
qint64 longestFileRun(EngineBuild build) {
    constexpr qint64 kRoomForWhatWaits = 1024;
    const bool original = build == EngineBuild::OriginalWindows || build == EngineBuild::OriginalLinux;
    const qint64 buffer = original ? 16 * 1024 : 128 * 1024;
    // The file goes in with a line end after it.
    return buffer - 1 - kRoomForWhatWaits;
}

// Links to folders count as folders; hidden ones are left out, and a folder that cannot be listed
// gives an empty list.
QStringList subfolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString spellingOnDisk(const QString& folder, const QStringList& names) {
    // The listing gives the spelling even where letter case does not matter;
    // the look-ups serve a folder that may be entered but not listed.
    const QStringList listed = subfolders(folder);
    // The order of names decides, not the listing's: with both "main" and "Main" on disk, the
    // caller's first wins.
    for (const QString& name : names)
        if (listed.contains(name))
            return name;
    for (const QString& name : names)
        if (QFileInfo(folder + QLatin1Char('/') + name).isDir())
            return name;
    return {};
}

QString mainFolderName(const QString& gameFolder) {
    const QString name = spellingOnDisk(platform::nativePath(gameFolder), mainFolderNames());
    return name.isEmpty() ? QLatin1String(filenames::kMainFolder) : name;
}

QStringList mainFolderNames() {
    return {QLatin1String(filenames::kMainFolder), QLatin1String(filenames::kWindowsMainFolder)};
}

// No builds at all gives Exact, as does a mix: OriginalWindows with IortcwLinux has a Linux bit
// set.
NameRule nameRule(EngineBuilds builds) {
    const EngineBuilds linux = EngineBuild::OriginalLinux | EngineBuild::IortcwLinux;
    return builds != EngineBuilds() && !(builds & linux) ? NameRule::AnyLetterCase : NameRule::Exact;
}

NameRule nameRuleFor(const QString& gameFolder, const SearchRoots& roots) {
    return nameRule(buildsIn(QDir::fromNativeSeparators(platform::nativePath(gameFolder)), roots));
}

QStringList spellingsOf(const QString& folder, const QString& name, NameRule rule) {
    // exists() follows a link, so a link to nothing is noticed only through isSymLink().
    const QFileInfo exact(folder + QLatin1Char('/') + name);
    if (rule == NameRule::Exact)
        return exact.exists() || exact.isSymLink() ? QStringList{name} : QStringList();
    // Names compared here rather than by the listing's name filters: see subfolders().
    QStringList found;
    // System is what makes QDir list links to nothing.
    const QStringList listed =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (listed.contains(name))
        found << name;
    for (const QString& entry : listed)
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            found << entry;
    // A folder that may be entered but not listed: the name as given, if it is there.
    if (found.isEmpty() && (exact.exists() || exact.isSymLink()))
        found << name;
    return found;
}

QString fileIn(const QString& folder, const QString& name, NameRule rule) {
    const QStringList spellings = spellingsOf(folder, name, rule);
    return folder + QLatin1Char('/') + (spellings.isEmpty() ? name : spellings.first());
}

QString mainPath(const std::optional<QString>& gameFolder) {
    const QString folder = gameFolder ? *gameFolder : QString::fromLatin1(filenames::kUnsetGameFolder);
    return folder + QLatin1Char('\\') + mainFolderName(folder);
}

QString pathInMain(const std::optional<QString>& gameFolder, const char* fileName) {
    return pathInMain(gameFolder, fileName, searchRoots());
}

QString pathInMain(const std::optional<QString>& gameFolder, const char* fileName, const SearchRoots& roots) {
    const QString main = mainPath(gameFolder);
    QString name = QLatin1String(fileName);
    // The disk is searched through nativePath(), while the returned path keeps its '\' separators.
    // With no game folder chosen the name stays as given.
    if (gameFolder && nameRuleFor(*gameFolder, roots) == NameRule::AnyLetterCase) {
        const QStringList spellings = spellingsOf(platform::nativePath(main), name, NameRule::AnyLetterCase);
        if (!spellings.isEmpty())
            name = spellings.first();
    }
    return main + QLatin1Char('\\') + name;
}

} // namespace talvane::game
