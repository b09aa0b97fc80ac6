#pragma once

#include "core/layouts/EngineNames.h"

#include <QLineEdit>

#include <optional>

class QMenu;

namespace talvane {

// A key entry box: the user types or pastes at most 15 characters and no
// control characters, while a text the program assigns is kept whole (a longer stored value loads and is
// stored back unchanged). Getting the focus selects the whole text.
class KeyBox : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kTypingLimit = 15;

    explicit KeyBox(QWidget* parent = nullptr);

    // The program's own assignment: never cut, and raises textChanged only
    // when the text differs.
    void assign(const QString& text);

    bool isAssigning() const { return m_assigning; }
    const QString& acceptedText() const { return m_acceptedText; }

    // Puts a key name in place of the text as if the player had typed it
    // (one undo step, textEdited and textChanged), leaves it selected so the
    // next key replaces it, and emits keyNameEntered.
    void enterKeyName(const QString& name);
    // True while enterKeyName writes: the name is already the game's.
    bool isEnteringName() const { return m_enteringName; }

    // What the box's hints say (hints::hintText) becomes its tooltip and its
    // accessible description; a problem box wears a dashed frame and a "!"
    // badge. A suggested key name is offered first in the box's menu and as
    // an accessible action, both shown as suggestionText().
    void setHints(const QString& text, bool problem, const QString& suggestion = {});
    bool showsProblem() const { return m_problem; }
    const QString& suggestion() const { return m_suggestion; }
    // "Use kp_end" in the player's language, or an empty text without a suggestion.
    QString suggestionText() const;
    // Writes the suggested name as a pressed key writes it: one undo step, no
    // keypad translation. Nothing without a suggestion.
    void useSuggestion();
    // Where the problem badge stands, in the box's coordinates; empty without a problem.
    QRect badgeRect() const;

    // The names the engines give the player's keys: a key whose character the
    // game cannot read (ü, é, a dead key) writes its name from here. The map
    // must outlive the box; none: such keys type as in any text box.
    void setKeyMap(const layouts::KeyMap* keys) { m_keyMap = keys; }
    // Why the last key pressed wrote nothing, shown as a tooltip; empty when it wrote.
    const QString& whyNothing() const { return m_whyNothing; }
    // Whether the text is the name a key press, a cap or a fix wrote last,
    // which names the key it was written for.
    bool isNamedByKey() const { return !m_keyName.isEmpty() && text() == m_keyName; }

signals:
    // A key press, the box's menu or enterKeyName wrote this name.
    void keyNameEntered(const QString& name);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString nameOfPress(const QKeyEvent& event) const;
    std::optional<layouts::PlaceWrite> layoutPress(const QKeyEvent& event) const;
    bool awaitsKey() const;
    void openMenuFromKeyboard(Qt::KeyboardModifiers modifiers);
    void addKeyNameMenu(QMenu* menu);
    void paintProblemMark();
    QRectF badgeArea() const;

    bool m_enteringName = false;
    bool m_assigning = false;
    bool m_selectOnRelease = false;
    QString m_acceptedText;
    bool m_problem = false;
    bool m_badgePressed = false; // the press was on the badge: its release edits nothing either
    bool m_menuFromBadge = false;
    QString m_suggestion;
    const layouts::KeyMap* m_keyMap = nullptr;
    QString m_whyNothing;
    QString m_keyName; // the name enterKeyName wrote last
};

} // namespace talvane
