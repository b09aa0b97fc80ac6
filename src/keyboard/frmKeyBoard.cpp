/*
 * Builds a fixed-size window of hand-painted key caps from the kKeyButtons table and turns single
 * caps red on request. The constructor creates one cap per table entry, in table order, so an
 * index means the same key in the table, in m_buttons and in m_marked. Marking changes only a
 * cap's palette, which the cap's own painting reads, and nothing here takes a mark back. Closing
 * the window also unticks its entry in the main window's menu.
 */
#include "frmKeyBoard.h"

#include "KeyMap.h"
#include "app/Form1.h"
#include "app/Twips.h"
#include "app/Windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace talvane {

const QColor frmKeyBoard::kMarkColour(192, 0, 0);

namespace {

// A key cap painted by hand: its palette's button colour fills it whatever the
// desktop's style or theme, and the caption shrinks (or breaks in two) to fit
// a cap 17 pixels wide.
class KeyCap : public QPushButton {
public:
    KeyCap(const QString& caption, int pixelSize, QWidget* parent)
        : QPushButton(caption, parent), m_pixelSize(pixelSize) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect r = rect();
        painter.fillRect(r, palette().color(QPalette::Button));
        // A raised edge: light above and left, dark below and right.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        // The dark edges are drawn last, so they own the two corners they share with the light
        // ones.
        painter.drawLine(r.topRight(), r.bottomRight());
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            painter.drawRect(r.adjusted(2, 2, -3, -3));
        }
        painter.setPen(palette().color(QPalette::ButtonText));
        const QRect inside = r.adjusted(1, 1, -1, -1);
        QFont f = font();
        QString caption = text();
        // Tries one pixel size less each time until the caption fits the width, and stops at 5
        // even if it is still too wide.
        for (int size = m_pixelSize;; --size) {
            f.setPixelSize(size);
            if (QFontMetrics(f).horizontalAdvance(caption) <= inside.width() || size <= 5)
                break;
        }
        // Still too wide at the smallest size: the caption is split in the middle if two lines fit
        // the height. Five letters break after the third, as (5 + 1) / 2 is 3.
        if (QFontMetrics(f).horizontalAdvance(caption) > inside.width() &&
            inside.height() > 2 * QFontMetrics(f).height())
            caption.insert((caption.size() + 1) / 2, QLatin1Char('\n'));
        painter.setFont(f);
        painter.drawText(inside, Qt::AlignCenter, caption);
    }

private:
    int m_pixelSize;
};

QPalette facePalette() {
    QPalette face = QApplication::palette();
    face.setColor(QPalette::Button, QColor(240, 240, 240));
    face.setColor(QPalette::ButtonText, Qt::black);
    face.setColor(QPalette::Light, Qt::white);
    face.setColor(QPalette::Shadow, QColor(105, 105, 105));
    return face;
}

QString spokenName(const KeyButton& key) {
    return QString::fromLatin1(key.spoken ? key.spoken : key.caption);
}

} // namespace

frmKeyBoard::frmKeyBoard() {
    setUpWindow(this, "frmKeyBoard", QStringLiteral("KeyBoard"), MinimiseButton::Yes);
    setGeometry(twRect(9075, 915, 6030, 2010));
    setFixedSize(tw(6030), tw(2010));

    const QPalette face = facePalette();
    for (int i = 0; i < kKeyButtonCount; ++i) {
        const KeyButton& key = kKeyButtons[i];
        // Small point sizes stay legible: never below 6 pixels.
        const int pixels = std::max(6, int(key.fontPoints * 96.0 / 72.0 + 0.5));
        auto* button = new KeyCap(QString::fromLatin1(key.caption), pixels, this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        button->setPalette(face);
        // Tab reaches a cap, but a mouse click does not move the focus to it.
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(twRect(key.left, key.top, key.width, key.height));
        button->setAccessibleName(spokenName(key));
        m_buttons << button;
        m_marked << false;
    }
    // The up arrow stands above the taller down arrow where the two overlap.
    m_buttons[86]->raise();
}

// The index must be from 0 to kKeyButtonCount - 1; keyButtonIndex() gives -1 for an unknown name,
// which must not be passed on.
void frmKeyBoard::mark(int index) {
    if (m_marked[index])
        return;
    m_marked[index] = true;
    QPushButton* button = m_buttons[index];
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, kMarkColour);
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    // Tells screen readers what the colour shows.
    button->setAccessibleDescription(QStringLiteral("bound"));
}

bool frmKeyBoard::isMarked(int index) const {
    return m_marked.at(index);
}

void frmKeyBoard::closeEvent(QCloseEvent* event) {
    // The main window may not be loaded, so the pointer is tested first.
    if (Form1* main = Window<Form1>::loaded())
        main->showKeyboardItem()->setChecked(false);
    event->accept();
    Window<frmKeyBoard>::released(this);
}

} // namespace talvane
