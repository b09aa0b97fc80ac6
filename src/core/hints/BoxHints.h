#pragma once

#include "core/hints/GameBindings.h"
#include "core/layouts/EngineNames.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the boxes tell the player while they type, and what Save's message
// lists: whether the game will do what the player meant with each box's text
// (console::judge), which boxes name the same game key, what the game's own
// config binds a box's key to, and the text of a box's tooltip. Hints never
// stop a Save.
namespace talvane::hints {

struct BoxHints {
    QStringList lines;    // every hint line, in the order shown
    QStringList problems; // the lines of `lines` saying why the box will not work as meant
    // The lines of `lines` saying that the box takes over a key the player
    // moves, shoots or selects weapons with in the game.
    QStringList taken;
    // The key name the player probably meant, where a line suggests one
    // ("numpad1" → "kp_end", "A" → "a"), in the spelling a pressed key writes.
    QString suggestion;
    // Will not work as meant in at least one engine, Save refuses it, or it
    // costs the player a key they play with: the box looks different.
    bool isProblem() const { return !problems.isEmpty() || !taken.isEmpty(); }
};

// The hints of every box at once, from the boxes' texts in box order (texts[0]
// is commands::kCatalogue[0]'s box) and the bindings the game keeps in its
// config: what each engine does with the text, then the game's own binding of
// the box's key. Two boxes binding one key in an engine both say so: the game
// keeps the later box. Empty boxes have no hints. The window and Save both
// take a box's hints from here.
// The bindings come laid out by key (BoundKeys, made once per read of the
// config), so a keystroke's hints cost the same however large the config is.
// The keyboard's key map adds what the player's layout means for each box.
// namedByKey: per box, whether a key press, a cap or a fix wrote its text, so
// that a single character names the key it was written for.
QList<BoxHints> boxHints(const QStringList& texts, const BoundKeys& bound,
                         const layouts::KeyMap& keys = layouts::KeyMap(), const QList<bool>& namedByKey = {});
QList<BoxHints> boxHints(const QStringList& texts);

// Which tabs hold a box with a problem, by tab.
QList<bool> tabsWithProblems(const QList<BoxHints>& hints);

// Where a box stands, as the player sees it: Statements → "Enemy Weak!".
QString boxPlace(int box);
// Items as a sentence lists them: "F5", "F5 and F6", "F5, F6 and F7".
QString listedInWords(const QStringList& items);

// A box's text as messages and hints show it: outer blanks left out, control
// characters shown as U+FFFD, cut after 40 characters with an ellipsis.
QString shownKeyName(const QString& text);

// The tooltip and accessible description of a box: its text as shown (so a
// name wider than the box can be read whole), then one line per hint; callers
// append their own lines to `lines`. Empty for an empty box without hints.
QString hintText(const QString& boxText, const QStringList& lines);

} // namespace talvane::hints
