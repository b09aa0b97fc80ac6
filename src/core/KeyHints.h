#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the boxes tell the player while they type, and what Save's message
// lists: whether the game will do what the player meant with each box's text
// (gamekeys::judge), which boxes name the same game key, and the layout of
// both the hint text and Save's message. Hints never stop a Save.
namespace talvane::keyhints {

struct BoxHints {
    QStringList lines;    // every hint line, in the order shown
    QStringList problems; // the lines of `lines` saying why the box will not work as meant
    // Will not work as meant in at least one engine, or Save refuses it: the box looks different.
    bool isProblem() const { return !problems.isEmpty(); }
};

// The hints of every box at once, from the boxes' texts in box order (texts[0]
// is kCatalogue[0]'s box). Two boxes binding one key in an engine both say so:
// the game keeps the later box. Empty boxes have no hints.
QList<BoxHints> boxHints(const QStringList& texts);

// Which tabs hold a box with a problem, by tab.
QList<bool> tabsWithProblems(const QList<BoxHints>& hints);

// Where a box stands, as the player sees it: Statements → "Enemy Weak!".
QString boxPlace(int box);

// A box's text as messages and hints show it: outer blanks left out, control
// characters shown as U+FFFD, cut after 40 characters with an ellipsis.
QString shownKeyName(const QString& text);

// The tooltip and accessible description of a box: its text as shown (so a
// name wider than the box can be read whole), then one line per hint; callers
// append their own lines to `lines`. Empty for an empty box without hints.
QString hintText(const QString& boxText, const QStringList& lines);

// Save's message: the boxes that will not work as meant, one line each
// (Statements → "Enemy Weak!": the reason), under this heading.
QString notWorkingHeading();
QStringList notWorkingLines(const QList<BoxHints>& hints);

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

} // namespace talvane::keyhints
