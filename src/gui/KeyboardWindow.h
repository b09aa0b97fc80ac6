#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace talvane {

// The on-screen keyboard: 104 keys that only show which keys are bound.
class KeyboardWindow : public QWidget {
    Q_OBJECT
public:
    static const QColor kMarkColour;

    KeyboardWindow();

    void mark(int key); // index into kKeyboardKeys
    bool isMarked(int key) const;
    QPushButton* button(int key) const { return m_buttons.at(key); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QPushButton*> m_buttons;
    QList<bool> m_marked;
};

} // namespace talvane
