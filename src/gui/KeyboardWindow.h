#pragma once

#include "core/keyboard/KeyEntry.h"
#include "core/layouts/EngineNames.h"

#include <QList>
#include <QWidget>

class QPushButton;

namespace talvane {

// The on-screen keyboard: 104 keys that show which keys are bound, and a
// click on a key reports it, for its name to go into a key box.
class KeyboardWindow : public QWidget {
    Q_OBJECT
public:
    static const QColor kMarkColour;

    KeyboardWindow();

    void mark(int key); // index into keyboard::kKeyboardKeys
    bool isMarked(int key) const;
    void unmarkAll();
    QPushButton* button(int key) const { return m_buttons.at(key); }

    // Whether a click has a key box to write into; the keys' tooltips say so.
    void setTargetAvailable(bool available);
    // The names the engines give the player's keys: the main block's caps
    // carry the layout's labels and write those names. The map must outlive
    // the window; none: the US keyboard.
    void setKeyMap(const layouts::KeyMap* keys);
    // The key map changed: captions and tooltips follow it.
    void showKeyMap();

signals:
    void closed();
    // A key that writes a name was clicked (Escape and the console key write
    // none), whether or not a key box is there to take it.
    void keyClicked(int key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    keyboard::CapWrite capWrite(int key) const;

    QList<QPushButton*> m_buttons;
    QList<bool> m_marked;
    bool m_targetAvailable = false;
    const layouts::KeyMap* m_keyMap = nullptr;
};

} // namespace talvane
