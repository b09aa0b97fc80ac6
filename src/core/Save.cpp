#include "Save.h"

#include "BindScript.h"
#include "Catalogue.h"
#include "GameFiles.h"
#include "KeyHints.h"

#include <QDir>

namespace talvane::save {

namespace {

QString folderMessage() {
    return QStringLiteral("Correct RTCW dir not Set. Reset under Options");
}

QString failureMessage(const QString& headline, const QString& path, const platform::FileResult& result) {
    return QStringLiteral("%1\n\n%2 could not be written: %3.")
        .arg(headline, QDir::toNativeSeparators(platform::nativePath(path)), result.reason);
}

// The message naming the first box whose text the game could not read as a
// key name, or nothing when every box can be saved.
std::optional<QString> checkKeys(const QStringList& keys) {
    for (int box = 0; box < kBoxCount; ++box) {
        const std::optional<QString> problem = script::keyNameProblem(keys.value(box));
        if (problem)
            return QStringLiteral("%1 \u2192 \"%2\": the key name \"%3\" %4. Nothing was saved.")
                .arg(QString::fromLatin1(kCatalogue[box].section()),
                     QString::fromLatin1(kCatalogue[box].caption), keyhints::shownKeyName(keys.value(box)),
                     *problem);
    }
    return std::nullopt;
}

// The message of a Save that wrote the script: its first line, then what the
// player should know about the keys.
QString writtenMessage(const QString& firstLine, const QStringList& keys) {
    const QList<keyhints::BoxHints> hints = keyhints::boxHints(keys);
    return keyhints::messageText(firstLine,
                                 {{keyhints::notWorkingHeading(), keyhints::notWorkingLines(hints)}});
}

} // namespace

Outcome writeScript(const std::optional<QString>& gameFolder, bool autoLoad, const QStringList& keys,
                    const platform::Clock& clock) {
    if (const std::optional<QString> refused = checkKeys(keys))
        return {*refused, false};
    const platform::FileResult script = script::writeBindScript(gameFolder, keys, clock);
    if (!script.ok())
        return {
            script.error == platform::FileError::PathNotFound
                ? folderMessage()
                : failureMessage(QStringLiteral("File not Created"), script::scriptPath(gameFolder), script),
            false};
    if (autoLoad) {
        const platform::FileResult hook = script::hookIntoAutoexec(gameFolder);
        if (!hook.ok())
            return {hook.error == platform::FileError::PathNotFound
                        ? folderMessage()
                        : writtenMessage(failureMessage(QLatin1String(gamefiles::kAutoexecFile) +
                                                            QStringLiteral(" not updated"),
                                                        script::autoexecPath(gameFolder), hook),
                                         keys),
                    true}; // the script holds the new keys: remember them all the same
    }
    if (!platform::isOrdinaryFile(script::scriptPath(gameFolder)))
        return {QStringLiteral("File not Created"), true};
    return {writtenMessage(QStringLiteral("File Created"), keys), true};
}

QString keysNotStoredMessage(const QString& settingsFile, const platform::FileResult& failure) {
    return failureMessage(QStringLiteral("Keys not remembered"), settingsFile, failure);
}

} // namespace talvane::save
