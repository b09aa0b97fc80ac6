#pragma once

#include "core/hints/BoxHints.h"
#include "core/save/KeyClearing.h"
#include "platform/Files.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Save's message: its first line, then what the player should know about
// the files written and the keys, in sections, within a fixed number of lines.
namespace talvane::save {

// The boxes that will not work as meant, one line each
// (Statements → "Enemy Weak!": the reason), under this heading.
QString notWorkingHeading();
QStringList notWorkingLines(const QList<hints::BoxHints>& hints);

// The boxes whose key the game uses to move, shoot or select weapons, one
// line each, under this heading.
QString takenHeading();
QStringList takenLines(const QList<hints::BoxHints>& hints);

// One part of Save's message below its first line: the folders written, the
// boxes that will not work, the bindings the game kept from earlier Saves.
struct MessageSection {
    QString heading;
    QStringList lines;
};

inline constexpr int kMessageLineLimit = 15;

// The first line as it stands, then each section that has lines, after an
// empty line: its heading and its lines. At most maxLines lines of text in
// all (empty lines aside); a section that does not fit ends with "and N more".
// Without sections, exactly the first line.
QString messageText(const QString& firstLine, const QList<MessageSection>& sections,
                    int maxLines = kMessageLineLimit);

// A path as the player's system writes it.
QString shownPath(const QString& path);

// The game folder's main folder is missing.
QString folderMessage();
// The first line of a Save that could not write the script or make the game's home.
QString notCreatedHeadline();
// "<file> could not be written: <reason>.", or "could not be read" where the
// failure was in reading it (Save never writes over what it could not read).
QString notWrittenLine(const QString& path, const platform::FileResult& result);
// The headline, then the file that could not be written and why.
QString failureMessage(const QString& headline, const QString& path, const platform::FileResult& result);
// The message naming the first box whose text the game could not read as a
// key name, or nothing when every box can be saved.
std::optional<QString> refusedKeysMessage(const QStringList& keys);

// What a Save wrote outside the game folder's own main folder, and what it left alone.
class Report {
public:
    // A file written in a folder other than the chosen one; what says more than its name.
    void written(const QString& file, const QString& what = {});
    void otherScript(const QString& line) { m_otherScripts << line; }
    void hookFailed(const QString& line) { m_hookFailures << line; }
    // A file holding only the exec line beside the player's own, hooked instead.
    void leftAsItIs(const QString& twin, const QString& players);
    const QStringList& hookFailures() const { return m_hookFailures; }
    // A home's memory of the keys the scripts bound could not be written.
    void notRemembered(const QString& line) { m_notRemembered << line; }
    // A config the engine saved that could not take the exec line.
    void configLeft(const QString& line) { m_configsLeft << line; }
    // The game is running, so the configs it saves were left as they are.
    void gameRunning() { m_gameRunning = true; }

    QList<MessageSection> sections() const;

private:
    QList<std::pair<QString, QStringList>> m_written;
    QStringList m_otherScripts;
    QStringList m_hookFailures;
    QStringList m_leftAsItIs;
    QStringList m_notRemembered;
    QStringList m_configsLeft;
    bool m_gameRunning = false;
};

// The keys the script clears of what earlier scripts bound, one line each: the
// key freed or given back, and that until the next Save the script also
// clears or resets a binding the player gives that key in the game.
QStringList clearingLinesShown(const QList<Clearing>& clearing);

// The message of a Save that wrote the script: its first line, then the files
// written elsewhere and scripts left alone, the keys the script clears of
// earlier Saves' voice chats, the boxes that will not work as meant, the keys
// taken from the game, and the voice chats the game kept on keys no box holds
// (each with the console command that clears it).
QString writtenMessage(const QString& firstLine, const Report& report, const QList<hints::BoxHints>& boxHints,
                       const QStringList& keptVoiceChats, const QList<Clearing>& clearing = {});

// What the player is told when the keys could not be stored in the settings file.
QString keysNotStoredMessage(const QString& settingsFile, const platform::FileResult& failure);

} // namespace talvane::save
