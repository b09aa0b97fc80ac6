#include "KeyCap.h"

#include <QPainter>

namespace talvane {

KeyCap::KeyCap(const QString& caption, int pixelSize, QWidget* parent)
    : QPushButton(caption, parent), m_pixelSize(pixelSize) {}

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().color(QPalette::Button));
    // A raised edge: light above and left, dark below and right.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(r.adjusted(2, 2, -3, -3));
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect inside = r.adjusted(1, 1, -1, -1);
    QFont f = font();
    QString caption = text();
    for (int size = m_pixelSize;; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(caption) <= inside.width() || size <= 5)
            break;
    }
    if (QFontMetrics(f).horizontalAdvance(caption) > inside.width() &&
        inside.height() > 2 * QFontMetrics(f).height())
        caption.insert((caption.size() + 1) / 2, QLatin1Char('\n'));
    painter.setFont(f);
    painter.drawText(inside, Qt::AlignCenter, caption);
}

} // namespace talvane
