#include "core/game/GameFiles.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::game {

QByteArray execLine() {
    return QByteArrayLiteral("exec ") + kScriptFile;
}

QStringList subfolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString spellingOnDisk(const QString& folder, const QStringList& names) {
    // The listing gives the spelling even where letter case does not matter;
    // the look-ups serve a folder that may be entered but not listed.
    const QStringList listed = subfolders(folder);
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
    return name.isEmpty() ? QLatin1String(kMainFolder) : name;
}

QStringList mainFolderNames() {
    return {QLatin1String(kMainFolder), QLatin1String(kWindowsMainFolder)};
}

QString pathInMain(const std::optional<QString>& gameFolder, const char* fileName) {
    const QString folder = gameFolder ? *gameFolder : QString::fromLatin1(kUnsetGameFolder);
    return folder + QLatin1Char('\\') + mainFolderName(folder) + QLatin1Char('\\') + QLatin1String(fileName);
}

} // namespace talvane::game
