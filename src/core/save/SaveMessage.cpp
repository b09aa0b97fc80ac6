#include "core/save/SaveMessage.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/game/GameFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace talvane::save {

QString notWorkingHeading() {
    return QStringLiteral("These boxes will not work as meant in the game:");
}

QStringList notWorkingLines(const QList<hints::BoxHints>& hints) {
    QStringList lines;
    for (int box = 0; box < hints.size(); ++box)
        if (!hints[box].problems.isEmpty())
            lines << QStringLiteral("%1: %2").arg(hints::boxPlace(box),
                                                  hints[box].problems.join(QLatin1Char(' ')));
    return lines;
}

QString takenHeading() {
    return QStringLiteral("Keys taken from the game:");
}

QStringList takenLines(const QList<hints::BoxHints>& hints) {
    QStringList lines;
    for (int box = 0; box < hints.size(); ++box)
        if (!hints[box].taken.isEmpty())
            lines << QStringLiteral("%1: %2").arg(hints::boxPlace(box),
                                                  hints[box].taken.join(QLatin1Char(' ')));
    return lines;
}

QString messageText(const QString& firstLine, const QList<MessageSection>& sections, int maxLines) {
    QList<MessageSection> shown;
    for (const MessageSection& section : sections)
        if (!section.lines.isEmpty())
            shown << section;
    // Lines for the sections' own lines, "and N more" included, after the first line and the headings.
    const int room = std::max<int>(int(shown.size()), maxLines - 1 - int(shown.size()));
    QList<int> kept;
    for (const MessageSection& section : shown)
        kept << int(section.lines.size());
    const auto linesOf = [&](int i) { return kept[i] + (kept[i] < shown[i].lines.size() ? 1 : 0); };
    const auto used = [&] {
        int sum = 0;
        for (int i = 0; i < kept.size(); ++i)
            sum += linesOf(i);
        return sum;
    };
    // Take lines from the longest section (the later one on a tie) until the message fits.
    while (used() > room) {
        int longest = -1;
        for (int i = 0; i < kept.size(); ++i)
            if (kept[i] > 0 && (longest < 0 || linesOf(i) >= linesOf(longest)))
                longest = i;
        if (longest < 0)
            break;
        --kept[longest];
    }
    QStringList parts{firstLine};
    for (int i = 0; i < shown.size(); ++i) {
        QStringList block{shown[i].heading};
        block << shown[i].lines.first(kept[i]);
        if (kept[i] < shown[i].lines.size())
            block << QStringLiteral("and %1 more").arg(shown[i].lines.size() - kept[i]);
        parts << block.join(QLatin1Char('\n'));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString folderMessage() {
    return QStringLiteral("Correct RTCW dir not Set. Reset under Options");
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(platform::nativePath(path));
}

QString notWrittenLine(const QString& path, const platform::FileResult& result) {
    return (result.readFailed ? QStringLiteral("%1 could not be read: %2.")
                              : QStringLiteral("%1 could not be written: %2."))
        .arg(shownPath(path), result.reason);
}

QString failureMessage(const QString& headline, const QString& path, const platform::FileResult& result) {
    return headline + QStringLiteral("\n\n") + notWrittenLine(path, result);
}

std::optional<QString> refusedKeysMessage(const QStringList& keys) {
    for (int box = 0; box < commands::kBoxCount; ++box) {
        const std::optional<QString> problem = console::keyNameProblem(keys.value(box));
        if (problem)
            return QStringLiteral("%1: the key name \"%2\" %3. Nothing was saved.")
                .arg(hints::boxPlace(box), hints::shownKeyName(keys.value(box)), *problem);
    }
    return std::nullopt;
}

void Report::written(const QString& file, const QString& what) {
    const QString folder = shownPath(QFileInfo(platform::nativePath(file)).path());
    const QString text = what.isEmpty() ? QFileInfo(platform::nativePath(file)).fileName() : what;
    for (auto& [shown, names] : m_written)
        if (shown == folder) {
            names << text;
            return;
        }
    m_written.append({folder, {text}});
}

void Report::leftAsItIs(const QString& twin, const QString& players) {
    m_leftAsItIs << QStringLiteral("%1 holds only the exec line; Save hooked your %2 beside it instead.")
                        .arg(shownPath(twin), QFileInfo(platform::nativePath(players)).fileName());
}

QList<MessageSection> Report::sections() const {
    QStringList written;
    for (const auto& [folder, names] : m_written)
        written << folder + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return {{QStringLiteral("Also written, so that the game runs the new keys:"), written},
            {QStringLiteral("The game runs another %1 instead of the new one:")
                 .arg(QLatin1String(game::kScriptFile)),
             m_otherScripts},
            {QStringLiteral("Left as it is (the game runs only one file of a name in any letter case):"),
             m_leftAsItIs},
            {QStringLiteral("Talvane could not remember the keys its script binds, so a later Save cannot "
                            "clear them:"),
             m_notRemembered},
            {QStringLiteral("RTCW is running, so Save left the configs it saves as they are:"),
             m_gameRunning ? QStringList{QStringLiteral("Quit the game and Save again, or type /exec %1 in "
                                                        "its console.")
                                             .arg(QFileInfo(QLatin1String(game::kScriptFile)).completeBaseName())}
                           : QStringList()},
            {QStringLiteral("Not hooked into a config the game saved, which it runs when a server switches "
                            "to a mod:"),
             m_configsLeft}};
}

QStringList clearingLinesShown(const QList<Clearing>& clearing) {
    QStringList lines;
    for (const Clearing& line : clearing) {
        if (!line.mod.isEmpty()) {
            Clearing inMain = line;
            inMain.mod.clear();
            lines << QStringLiteral("In %1: %2").arg(line.mod, clearingLinesShown({inMain}).constFirst());
            continue;
        }
        const QString key = hints::shownKeyName(line.word);
        QString chat = line.command.simplified().section(QLatin1Char(' '), 1, 1);
        if (chat.isEmpty())
            chat = line.command;
        if (!line.givenBack.isEmpty())
            lines << QStringLiteral("%1 runs %2 again instead of %3. Until the next Save, a binding you give "
                                    "%1 in the game is set back too.")
                         .arg(key, hints::shownKeyName(line.givenBack), chat);
        else if (line.beforeUnknown && !chat.isEmpty())
            lines << QStringLiteral("%1 no longer sends %2, and what %1 did before is not known: it is left "
                                    "unbound. Until the next Save, a binding you give %1 in the game is "
                                    "cleared too.")
                         .arg(key, chat);
        else if (line.beforeUnknown)
            lines << QStringLiteral("What %1 did before an earlier Save took it is not known: it is left "
                                    "unbound. Until the next Save, a binding you give %1 in the game is "
                                    "cleared too.")
                         .arg(key);
        else if (chat.isEmpty())
            lines << QStringLiteral(
                         "%1 stays clear of what an earlier Save bound to it. Until the next Save, a "
                         "binding you give %1 in the game is cleared too.")
                         .arg(key);
        else
            lines << QStringLiteral(
                         "%1 no longer sends %2. Until the next Save, a binding you give %1 in the "
                         "game is cleared too.")
                         .arg(key, chat);
    }
    return lines;
}

QString writtenMessage(const QString& firstLine, const Report& report, const QList<hints::BoxHints>& boxHints,
                       const QStringList& keptVoiceChats, const QList<Clearing>& clearing) {
    return messageText(
        firstLine,
        report.sections() +
            QList<MessageSection>{{QStringLiteral("Keys freed of what earlier Saves bound to them:"),
                                   clearingLinesShown(clearing)},
                                  {notWorkingHeading(), notWorkingLines(boxHints)},
                                  {takenHeading(), takenLines(boxHints)},
                                  {QStringLiteral("Voice chats the game kept on keys no box holds (type "
                                                  "the command in the game's console to clear one):"),
                                   keptVoiceChats}});
}

QString keysNotStoredMessage(const QString& settingsFile, const platform::FileResult& failure) {
    return failureMessage(QStringLiteral("Keys not remembered"), settingsFile, failure);
}

} // namespace talvane::save
