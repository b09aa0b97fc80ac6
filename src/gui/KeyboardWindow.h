#pragma once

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
    QPushButton* button(int key) const { return m_buttons.at(key); }

    // Whether a click has a key box to write into; the keys' tooltips say so.
    void setTargetAvailable(bool available);

signals:
    void closed();
    // A key that writes a name was clicked (Escape and the console key write
    // none), whether or not a key box is there to take it.
    void keyClicked(int key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QPushButton*> m_buttons;
    QList<bool> m_marked;
};

} // namespace talvane
