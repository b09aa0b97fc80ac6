#include "Save.h"

#include "BindScript.h"
#include "Catalogue.h"
#include "GameBindings.h"
#include "GameFiles.h"
#include "KeyHints.h"
#include "ScriptPlaces.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::save {

namespace {

// A script of Talvane's is a few kilobytes; a larger file is not one.
constexpr qint64 kMaxScriptBytes = 1024 * 1024;

QString folderMessage() {
    return QStringLiteral("Correct RTCW dir not Set. Reset under Options");
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(platform::nativePath(path));
}

QString notWrittenLine(const QString& path, const platform::FileResult& result) {
    return QStringLiteral("%1 could not be written: %2.").arg(shownPath(path), result.reason);
}

QString failureMessage(const QString& headline, const QString& path, const platform::FileResult& result) {
    return headline + QStringLiteral("\n\n") + notWrittenLine(path, result);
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

// What a Save wrote outside the game folder's own main folder, and what it left alone.
class Report {
public:
    // A file written in a folder other than the chosen one; what says more than its name.
    void written(const QString& file, const QString& what = {}) {
        const QString folder = shownPath(QFileInfo(platform::nativePath(file)).path());
        const QString text = what.isEmpty() ? QFileInfo(platform::nativePath(file)).fileName() : what;
        for (auto& [shown, names] : m_written)
            if (shown == folder) {
                names << text;
                return;
            }
        m_written.append({folder, {text}});
    }
    void otherScript(const QString& line) { m_otherScripts << line; }
    void hookFailed(const QString& line) { m_hookFailures << line; }
    const QStringList& hookFailures() const { return m_hookFailures; }

    QList<keyhints::MessageSection> sections() const {
        QStringList written;
        for (const auto& [folder, names] : m_written)
            written << folder + QStringLiteral(": ") + names.join(QStringLiteral(", "));
        return {
            {QStringLiteral("Also written, so that the game runs the new keys:"), written},
            {QStringLiteral("The game runs another Kestrune.cfg instead of the new one:"), m_otherScripts}};
    }

private:
    QList<std::pair<QString, QStringList>> m_written;
    QStringList m_otherScripts;
    QStringList m_hookFailures;
};

// A script an engine finds before the new one: Talvane's own gets the new
// keys too; anything else is left as it is, and the player is told.
void replaceEarlierScript(const QString& file, const QByteArray& text, Report& report) {
    QByteArray bytes;
    if (const platform::FileResult read = platform::readFile(file, kMaxScriptBytes, &bytes); !read.ok()) {
        report.otherScript(QStringLiteral("%1 could not be read: %2.").arg(shownPath(file), read.reason));
        return;
    }
    if (!script::isTalvaneScript(bytes)) {
        report.otherScript(
            QStringLiteral("%1 was not written by Talvane, so Save left it as it is.").arg(shownPath(file)));
        return;
    }
    if (const platform::FileResult replaced = platform::replaceFile(file, text); !replaced.ok()) {
        report.otherScript(QStringLiteral("%1, an older one of Talvane's, could not be replaced: %2.")
                               .arg(shownPath(file), replaced.reason));
        return;
    }
    report.written(file);
}

// Hooks the script into the autoexec file an engine runs. Where that file
// cannot be written but the engine searches its home first, a copy of it
// with the hook goes there: the engine then runs the same commands and the script.
// False when the game folder's own main folder is missing.
bool hook(const scriptplaces::AutoexecPlace& place, const scriptplaces::Places& places, Report& report) {
    const bool own = place.file == places.autoexec;
    bool appended = false;
    const platform::FileResult hooked = script::hookAutoexecFile(place.file, &appended);
    if (hooked.ok()) {
        if (appended && !own)
            report.written(place.file);
        return true;
    }
    if (hooked.error == platform::FileError::PathNotFound && own)
        return false;
    if (!place.homeFile.isEmpty() && hooked.error != platform::FileError::PathNotFound &&
        script::hookCopyOf(place.file, place.homeFile).ok()) {
        report.written(place.homeFile,
                       QStringLiteral("%1 (a copy of %2, which cannot be written, with the exec line)")
                           .arg(QLatin1String(gamefiles::kAutoexecFile), shownPath(place.file)));
        return true;
    }
    report.hookFailed(notWrittenLine(place.file, hooked));
    return true;
}

// The message of a Save that wrote the script: its first line, then what the
// player should know about the files and the keys.
QString writtenMessage(const QString& firstLine, const QStringList& keys, const Report& report,
                       const gameconfig::Bindings& bindings) {
    const QList<keyhints::BoxHints> hints = keyhints::boxHints(keys);
    return keyhints::messageText(
        firstLine, report.sections() + QList<keyhints::MessageSection>{
                                           {keyhints::notWorkingHeading(), keyhints::notWorkingLines(hints)},
                                           gamebindings::keptVoiceChats(keys, bindings)});
}

scriptplaces::Places placesFor(const std::optional<QString>& gameFolder,
                               const installations::SearchRoots& roots) {
    if (gameFolder)
        return scriptplaces::placesFor(*gameFolder, roots);
    // Without a game folder only the placeholder's own files, where nothing is found.
    const QString autoexec = script::autoexecPath(gameFolder);
    return {script::scriptPath(gameFolder), autoexec, {}, {{autoexec, {}}}, {}};
}

} // namespace

Outcome writeScript(const std::optional<QString>& gameFolder, bool autoLoad, const QStringList& keys,
                    const platform::Clock& clock, const installations::SearchRoots& roots) {
    if (const std::optional<QString> refused = checkKeys(keys))
        return {*refused, false};
    const scriptplaces::Places places = placesFor(gameFolder, roots);
    const QString time = clock.longTime(); // the time is read before the date
    const QString date = clock.shortDate();
    const QByteArray text = script::bindScriptText(keys, time, date);
    const platform::FileResult script = platform::replaceFile(places.script, text);
    if (!script.ok())
        return {script.error == platform::FileError::PathNotFound
                    ? folderMessage()
                    : failureMessage(QStringLiteral("File not Created"), places.script, script),
                false};
    Report report;
    for (const QString& file : places.earlierScripts)
        replaceEarlierScript(file, text, report);
    if (autoLoad)
        for (const scriptplaces::AutoexecPlace& place : places.autoexecs)
            if (!hook(place, places, report))
                return {folderMessage(), true}; // the script holds the new keys: remember them all the same
    const gameconfig::Bindings bindings = gamebindings::bindingsFor(places.engines);
    if (!report.hookFailures().isEmpty())
        return {writtenMessage(QLatin1String(gamefiles::kAutoexecFile) + QStringLiteral(" not updated\n\n") +
                                   report.hookFailures().join(QLatin1Char('\n')),
                               keys, report, bindings),
                true};
    if (!platform::isOrdinaryFile(places.script))
        return {QStringLiteral("File not Created"), true};
    return {writtenMessage(QStringLiteral("File Created"), keys, report, bindings), true};
}

QString keysNotStoredMessage(const QString& settingsFile, const platform::FileResult& failure) {
    return failureMessage(QStringLiteral("Keys not remembered"), settingsFile, failure);
}

} // namespace talvane::save
