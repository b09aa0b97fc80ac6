#pragma once

#include "core/keyboard/KeyEntry.h"
#include "core/layouts/EngineNames.h"

#include <QList>
#include <QStringList>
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

    // Marks accumulate: nothing unmarks a cap while the window lives, but for
    // a change of layout, which moves the names marked to the caps that now
    // have them.
    void mark(int key);                 // index into keyboard::kCaps
    void markName(const QString& name); // the cap the name binds in the key map, if any
    bool isMarked(int key) const;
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
    // What a screen reader says of a cap a key box binds.
    static QString markDescription(bool marked);
    keyboard::CapWrite capWrite(int key) const;
    // Shows as marked exactly the caps marked by index and those the names marked bind now.
    void showMarks();
    void showMark(int key, bool marked);

    QList<QPushButton*> m_buttons;
    QList<bool> m_marked;
    QList<int> m_capsMarked;   // marked by their index
    QStringList m_namesMarked; // marked by name, in the order named
    bool m_targetAvailable = false;
    const layouts::KeyMap* m_keyMap = nullptr;
};

} // namespace talvane
