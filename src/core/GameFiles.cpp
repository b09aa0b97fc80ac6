/*
 * Builds the exec line for the script file and backslash-separated paths into the main folder,
 * using kUnsetGameFolder only when the optional holds nothing.
 */
#include "GameFiles.h"

namespace talvane::gamefiles {

QByteArray execLine() {
    return QByteArrayLiteral("exec ") + kScriptFile;
}

QString pathInMain(const std::optional<QString>& gameFolder, const char* fileName) {
    const QString folder = gameFolder ? *gameFolder : QString::fromLatin1(kUnsetGameFolder);
    return folder + QLatin1Char('\\') + QLatin1String(kMainFolder) + QLatin1Char('\\') +
           QLatin1String(fileName);
}

} // namespace talvane::gamefiles
