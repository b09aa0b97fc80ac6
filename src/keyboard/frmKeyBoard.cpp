#include "frmKeyBoard.h"

#include "KeyMap.h"
#include "app/Form1.h"
#include "app/Twips.h"
#include "app/Windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace talvane {

const QColor frmKeyBoard::kMarkColour(192, 0, 0);

namespace {

// A style that paints a button's palette background whatever the desktop's
// style is, so the marks show everywhere.
QStyle* paintingStyle() {
    static QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    return style;
}

QString spokenName(const KeyButton& key) {
    return QString::fromLatin1(key.spoken ? key.spoken : key.caption);
}

} // namespace

frmKeyBoard::frmKeyBoard() {
    setObjectName(QStringLiteral("frmKeyBoard"));
    setWindowTitle(QStringLiteral("KeyBoard"));
    setUpWindow(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setGeometry(twRect(9075, 915, 6030, 2010));
    setFixedSize(tw(6030), tw(2010));

    QPalette face = paintingStyle()->standardPalette();
    for (int i = 0; i < kKeyButtonCount; ++i) {
        const KeyButton& key = kKeyButtons[i];
        auto* button = new QPushButton(QString::fromLatin1(key.caption), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        button->setStyle(paintingStyle());
        button->setPalette(face);
        button->setAutoFillBackground(false);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(twRect(key.left, key.top, key.width, key.height));
        QFont font(QStringLiteral("Sans Serif"));
        // Small point sizes stay legible: never below 6 pixels.
        font.setPixelSize(std::max(6, int(key.fontPoints * 96.0 / 72.0 + 0.5)));
        button->setFont(font);
        button->setAccessibleName(spokenName(key));
        m_buttons << button;
        m_marked << false;
    }
    // The up arrow stands above the taller down arrow where the two overlap.
    m_buttons[86]->raise();
}

void frmKeyBoard::mark(int index) {
    if (m_marked[index])
        return;
    m_marked[index] = true;
    QPushButton* button = m_buttons[index];
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, kMarkColour);
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    button->setAccessibleDescription(QStringLiteral("bound"));
}

bool frmKeyBoard::isMarked(int index) const { return m_marked.at(index); }

void frmKeyBoard::closeEvent(QCloseEvent* event) {
    if (Form1* main = Window<Form1>::loaded())
        main->showKeyboardItem()->setChecked(false);
    event->accept();
    Window<frmKeyBoard>::released(this);
}

} // namespace talvane
