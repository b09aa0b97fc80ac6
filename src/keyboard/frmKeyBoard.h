#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace talvane {

// The on-screen keyboard: 104 buttons that only show which keys are bound.
class frmKeyBoard : public QWidget {
    Q_OBJECT
public:
    static const QColor kMarkColour;

    frmKeyBoard();
    void Form_Load() {}

    void mark(int index);
    bool isMarked(int index) const;
    QPushButton* button(int index) const { return m_buttons.at(index); }

protected:
    void closeEvent(QCloseEvent* event) override; // unchecks the main window's menu entry

private:
    QList<QPushButton*> m_buttons;
    QList<bool> m_marked;
};

} // namespace talvane
