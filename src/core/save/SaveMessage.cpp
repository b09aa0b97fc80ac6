/*
 * Turns the outcome of a Save into the text the player reads. While writeScript works, a Report
 * gathers what happened to each file; sections() then turns that into headed lists, and
 * writtenMessage adds the freed keys, the box hints and the voice chats the game kept. messageText
 * drops the empty lists and shortens the long ones to fit. Refusals and plain failures skip the
 * lists: refusedKeysMessage runs before anything is written, and failureMessage puts a reason
 * under a headline. Nothing here touches the disk to write, so the wording can change without
 * changing what a Save does.
 */
#include "core/save/SaveMessage.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/filenames/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace talvane::save {

namespace {

// A box's place, then its hint sentences one after the other.
QString boxLine(int box, const QStringList& sentences) {
    //: %1 is where a box stands (Statements → "Enemy Weak!"), %2 one or more whole sentences about it.
    return QCoreApplication::translate("Save", "%1: %2", "a box and its hints")
        .arg(hints::boxPlace(box), sentences.join(QLatin1Char(' ')));
}

} // namespace

QString notWorkingHeading() {
    return QCoreApplication::translate("Save", "These boxes will not work as meant in the game:");
}

// The position in the list is the box number, which boxLine turns into the box's place: the list
// must hold one entry per box in box order, empty ones included, or the hints would be shown for
// the wrong box.
QStringList notWorkingLines(const QList<hints::BoxHints>& hints) {
    QStringList lines;
    for (int box = 0; box < hints.size(); ++box)
        if (!hints[box].problems.isEmpty())
            lines << boxLine(box, hints[box].problems);
    return lines;
}

QString takenHeading() {
    return QCoreApplication::translate("Save", "Keys taken from the game:");
}

// Reads the same list as notWorkingLines but its other half, so a box with both problems and taken
// keys is named once under each heading.
QStringList takenLines(const QList<hints::BoxHints>& hints) {
    QStringList lines;
    for (int box = 0; box < hints.size(); ++box)
        if (!hints[box].taken.isEmpty())
            lines << boxLine(box, hints[box].taken);
    return lines;
}

// The limit counts the first line, the headings and the list lines, but not the blank lines
// between the parts or line breaks inside firstLine. With maxLines 10 and sections of 6 and 3
// lines, room is 10 - 1 - 2 = 7. The first section shrinks until it shows 3 lines and "and 3
// more", 4 in all, next to the other's 3. Room is never below one line per section, so a very
// small maxLines is exceeded rather than a section lost.
QString messageText(const QString& firstLine, const QList<MessageSection>& sections, int maxLines) {
    QList<MessageSection> shown;
    for (const MessageSection& section : sections)
        if (!section.lines.isEmpty())
            shown << section;
    // Lines for the sections' own lines, "and N more" included, after the first line and the headings.
    const int room = std::max<int>(int(shown.size()), maxLines - 1 - int(shown.size()));
    // How many of its own lines each section still shows, at the same index as in shown; only
    // these numbers change while the message is cut.
    QList<int> kept;
    for (const MessageSection& section : shown)
        kept << int(section.lines.size());
    // A cut section needs one line more for "and N more". Taking the first line away therefore
    // gains nothing: 6 lines become 5 and the note, still 6. The section's length is then
    // unchanged, so the loop picks it again, and a cut list always leaves out at least two lines.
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
        // The >= lets a later section win a tie, so among equally long lists the earlier ones stay
        // whole longer.
        for (int i = 0; i < kept.size(); ++i)
            if (kept[i] > 0 && (longest < 0 || linesOf(i) >= linesOf(longest)))
                longest = i;
        // Keeps the index below valid. With no line left to take, each section would need just its
        // note, which room always has space for, so the loop ends before this.
        if (longest < 0)
            break;
        --kept[longest];
    }
    QStringList parts{firstLine};
    for (int i = 0; i < shown.size(); ++i) {
        QStringList block{shown[i].heading};
        block << shown[i].lines.first(kept[i]);
        // The count goes through %n rather than arg, so that a translation can choose its plural
        // form by it.
        if (const int left = int(shown[i].lines.size()) - kept[i]; left > 0)
            //: The last line of a list cut short: how many lines were left out.
            block << QCoreApplication::translate("Save", "and %n more", nullptr, left);
        parts << block.join(QLatin1Char('\n'));
    }
    return parts.join(QStringLiteral("\n\n"));
}

// writeScript returns this both when the script's folder is not found and when the game folder's
// own autoexec place is missing after the script was written; only in the second case are the keys
// stored.
QString folderMessage() {
    return QCoreApplication::translate("Save", "Correct RTCW dir not Set. Reset under Options");
}

// Heads the message when the script could not be written, and stands as the first line when the
// write succeeded but no ordinary file is found at the script's path afterwards.
QString notCreatedHeadline() {
    return QCoreApplication::translate("Save", "File not Created");
}

// For display only: on Windows the slashes become backslashes, so the result should not be
// compared with the paths the rest of Save works with.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(platform::nativePath(path));
}

// A replacement may fail while reading the old file or while writing the new one, and readFailed
// decides which the player is told. Path and reason go into one arg call, which fills both places
// at once: a "%2" inside a folder's name stays as it is, where two chained calls would replace it.
QString notWrittenLine(const QString& path, const platform::FileResult& result) {
    if (result.readFailed)
        //: %1 is a file, %2 why it could not be read ("the file is read-only").
        return QCoreApplication::translate("Save", "%1 could not be read: %2.")
            .arg(shownPath(path), result.reason);
    //: %1 is a file, %2 why it could not be written ("the file is read-only").
    return QCoreApplication::translate("Save", "%1 could not be written: %2.")
        .arg(shownPath(path), result.reason);
}

// The blank line matches the one messageText puts between its parts, so a failure looks like the
// other messages.
QString failureMessage(const QString& headline, const QString& path, const platform::FileResult& result) {
    return headline + QStringLiteral("\n\n") + notWrittenLine(path, result);
}

namespace {

// Counts are passed by a plain name: lupdate drops a message whose count it cannot read.
using console::kMaxKeyNameLength;

// Save's refusal of a box's text: %1 the box's place, %2 its text as shown.
QString refusal(const console::KeyNameProblem& problem, const QString& place, const QString& shown) {
    using Kind = console::KeyNameProblem::Kind;
    // There is no default case: a Kind added without a case here would reach the empty text at the
    // end, and refusedKeysMessage would still refuse the Save, with nothing to tell the player.
    // The place and the key name are filled in by a single arg call, since a player may type "%1"
    // into a box.
    switch (problem.kind) {
    case Kind::ControlCharacter:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" contains a control character (such as a "
                                           "line break), which no key name holds. Nothing was saved.")
            .arg(place, shown);
    // Here and for a comment the problem's detail is the part of the text at fault, quoted as %3
    // because the player may not see which characters the game takes that way.
    case Kind::ReadAsBlank:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" contains \"%3\", which the game reads as "
                                           "a blank. Nothing was saved.")
            .arg(place, shown, problem.detail);
    case Kind::Blank:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" contains a blank, which ends a key name "
                                           "in the game. Nothing was saved.")
            .arg(place, shown);
    // translate itself replaces %n with the limit, which leaves only %1 and %2 for arg.
    case Kind::TooLong:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" is longer than %n characters, the most "
                                           "the game reads as one key name. Nothing was saved.",
                                           nullptr, kMaxKeyNameLength)
            .arg(place, shown);
    case Kind::StrayQuote:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" contains a \" that is not one of two "
                                           "around the whole name. Nothing was saved.")
            .arg(place, shown);
    case Kind::Semicolon:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" contains \";\", which the game reads as "
                                           "the end of a command. Nothing was saved.")
            .arg(place, shown);
    case Kind::Comment:
        return QCoreApplication::translate("Save",
                                           "%1: the key name \"%2\" contains \"%3\", which the game reads as "
                                           "the start of a comment. Nothing was saved.")
            .arg(place, shown, problem.detail);
    }
    return {};
}

} // namespace

// Stops at the first box with a problem, so the player corrects one at a time. The texts say that
// nothing was saved, which holds only while the caller asks before it creates or writes anything.
// The loop runs over the boxes, not the list: value() gives an empty text for a box the list is
// too short for, where at() would be out of range.
std::optional<QString> refusedKeysMessage(const QStringList& keys) {
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (const std::optional<console::KeyNameProblem> problem = console::keyNameProblem(keys.value(box)))
            return refusal(*problem, hints::boxPlace(box), hints::shownKeyName(keys.value(box)));
    return std::nullopt;
}

// Groups files by folder, in the order the folders were first written to, so that several files in
// one folder make one line of the message. A given what stands in place of the bare file name, as
// for a copied autoexec file that needs explaining.
void Report::written(const QString& file, const QString& what) {
    const QString folder = shownPath(QFileInfo(platform::nativePath(file)).path());
    const QString text = what.isEmpty() ? QFileInfo(platform::nativePath(file)).fileName() : what;
    // Bound by reference, so the name is added to the stored entry and not to a copy. Folders
    // match by their shown text, letter case included.
    for (auto& [shown, names] : m_written)
        if (shown == folder) {
            names << text;
            return;
        }
    m_written.append({folder, {text}});
}

// The twin is shown with its full path and the player's file by name alone, since the two lie side
// by side.
void Report::leftAsItIs(const QString& twin, const QString& players) {
    //: %1 is a file holding only the line that runs Talvane's script, %2 the name of the player's own file.
    m_leftAsItIs << QCoreApplication::translate(
                        "Save", "%1 holds only the exec line; Save hooked your %2 beside it instead.")
                        .arg(shownPath(twin), QFileInfo(platform::nativePath(players)).fileName());
}

// Returns the sections in a fixed order, those with no lines too, and leaves it to messageText to
// drop them. Hook failures are not among them: writeScript puts these into the message's first
// part, where they are never cut.
QList<MessageSection> Report::sections() const {
    QStringList written;
    for (const auto& [folder, names] : m_written)
        //: %1 is a folder, %2 the files written there, separated by commas.
        written << QCoreApplication::translate("Save", "%1: %2", "a folder and the files written there")
                       .arg(folder, names.join(QStringLiteral(", ")));
    // The console command that runs the script: the game's words, never translated.
    const QString exec =
        QStringLiteral("/exec ") + QFileInfo(QLatin1String(filenames::kScriptFile)).completeBaseName();
    // A running game adds a single line of advice; otherwise that section's list is empty, which
    // keeps its heading out of the message.
    return {
        {QCoreApplication::translate("Save", "Also written, so that the game runs the new keys:"), written},
        //: %1 is the bind script's file name.
        {QCoreApplication::translate("Save", "The game runs another %1 instead of the new one:")
             .arg(QLatin1String(filenames::kScriptFile)),
         m_otherScripts},
        {QCoreApplication::translate(
             "Save", "Left as it is (the game runs only one file of a name in any letter case):"),
         m_leftAsItIs},
        {QCoreApplication::translate(
             "Save", "Talvane could not remember the keys its script binds, so a later Save cannot "
                     "clear them:"),
         m_notRemembered},
        {QCoreApplication::translate("Save",
                                     "RTCW is running, so Save left the configs it saves as they are:"),
         //: %1 is the console command that runs the bind script (/exec Kestrune).
         m_gameRunning
             ? QStringList{QCoreApplication::translate("Save", "Quit the game and Save again, or type %1 in "
                                                               "its console.")
                               .arg(exec)}
             : QStringList()},
        {QCoreApplication::translate(
             "Save", "Not hooked into a config the game saved, which it runs when a server switches "
                     "to a mod:"),
         m_configsLeft}};
}

// Gives exactly one line for each entry, which the mod case below relies on. The cases run from
// the most to the least that is known: a command given back comes first, then a key whose earlier
// use was never seen, then a plain clearing.
QStringList clearingLinesShown(const QList<Clearing>& clearing) {
    QStringList lines;
    for (const Clearing& line : clearing) {
        // The sentence about a mod's key is the one main's would get, so the function calls itself
        // with a copy whose mod is empty. The copy cannot come back into this branch, and its list
        // holds one line for constFirst to take.
        if (!line.mod.isEmpty()) {
            Clearing inMain = line;
            inMain.mod.clear();
            //: %1 is a mod's folder (osp), %2 whole sentences about a key in that mod.
            lines << QCoreApplication::translate("Save", "In %1: %2")
                         .arg(line.mod, clearingLinesShown({inMain}).constFirst());
            continue;
        }
        const QString key = hints::shownKeyName(line.word);
        // Takes the command's second word, after runs of blanks are reduced to one: "say  hello
        // there" gives "hello". A command of one word has no second, so it is shown whole; chat
        // stays empty only when the command itself is empty.
        QString chat = line.command.simplified().section(QLatin1Char(' '), 1, 1);
        if (chat.isEmpty())
            chat = line.command;
        // Checked before beforeUnknown, so an entry with a command to give back is never described
        // as left unbound.
        if (!line.givenBack.isEmpty())
            //: %1 is a key, %2 the command it had before, %3 the voice chat an earlier Save put there.
            lines << QCoreApplication::translate("Save",
                                                 "%1 runs %2 again instead of %3. Until the next Save, a "
                                                 "binding you give %1 in the game is set back too.")
                         .arg(key, hints::shownKeyName(line.givenBack), chat);
        else if (line.beforeUnknown && !chat.isEmpty())
            //: %1 is a key, %2 the voice chat an earlier Save put there.
            lines << QCoreApplication::translate("Save",
                                                 "%1 no longer sends %2, and what %1 did before is not "
                                                 "known: it is left unbound. Until the next Save, a "
                                                 "binding you give %1 in the game is cleared too.")
                         .arg(key, chat);
        else if (line.beforeUnknown)
            lines << QCoreApplication::translate("Save", "What %1 did before an earlier Save took it is not "
                                                         "known: it is left unbound. Until the next Save, a "
                                                         "binding you give %1 in the game is cleared too.")
                         .arg(key);
        else if (chat.isEmpty())
            lines << QCoreApplication::translate("Save",
                                                 "%1 stays clear of what an earlier Save bound to it. "
                                                 "Until the next Save, a binding you give %1 in the "
                                                 "game is cleared too.")
                         .arg(key);
        else
            //: %1 is a key, %2 the voice chat an earlier Save put there.
            lines << QCoreApplication::translate("Save",
                                                 "%1 no longer sends %2. Until the next Save, a binding "
                                                 "you give %1 in the game is cleared too.")
                         .arg(key, chat);
    }
    return lines;
}

// Adds this Save's findings about keys after the report's sections about files. The order is that
// of the message, and it also settles which of two equally long lists is cut first. With all the
// lists empty the player sees firstLine alone, such as "File Created".
QString writtenMessage(const QString& firstLine, const Report& report, const QList<hints::BoxHints>& boxHints,
                       const QStringList& keptVoiceChats, const QList<Clearing>& clearing) {
    return messageText(
        firstLine,
        report.sections() +
            QList<MessageSection>{
                {QCoreApplication::translate("Save", "Keys freed of what earlier Saves bound to them:"),
                 clearingLinesShown(clearing)},
                {notWorkingHeading(), notWorkingLines(boxHints)},
                {takenHeading(), takenLines(boxHints)},
                {QCoreApplication::translate("Save",
                                             "Voice chats the game kept on keys no box holds (type the "
                                             "command in the game's console to clear one):"),
                 keptVoiceChats}});
}

// Concerns the settings file that holds the boxes' keys, not the memory file beside the game's
// config, whose failures a Report lists under a heading of their own.
QString keysNotStoredMessage(const QString& settingsFile, const platform::FileResult& failure) {
    return failureMessage(QCoreApplication::translate("Save", "Keys not remembered"), settingsFile, failure);
}

} // namespace talvane::save
