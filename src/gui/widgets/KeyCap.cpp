#include "KeyCap.h"

#include <QHash>
#include <QPainter>

namespace talvane {

KeyCap::KeyCap(const QString& caption, int pixelSize, QWidget* parent)
    : QPushButton(caption, parent), m_pixelSize(pixelSize) {}

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().color(QPalette::Button));
    // A raised edge: light above and left, dark below and right; pressed, the other way round.
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Shadow);
    painter.setPen(isDown() ? shadow : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(isDown() ? light : shadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(r.adjusted(2, 2, -3, -3));
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (!m_fitted)
        fitCaption(inside);
    painter.setFont(m_fittedFont);
    painter.drawText(inside, Qt::AlignCenter, m_fittedCaption);
}

namespace {

// A caption's width from its characters' advances: close enough to choose a
// size, and without the full text layout a measured string costs.
int captionWidth(const QFontMetrics& metrics, const QString& caption) {
    int width = 0;
    for (const QChar c : caption)
        width += metrics.horizontalAdvance(c);
    return width;
}

// One font object per size for all caps, so the font engine behind each is
// looked up once, not once per cap.
QFont sharedFont(const QFont& base, int pixelSize) {
    static QHash<QString, QFont> fonts;
    const QString key = base.key() + QLatin1Char('/') + QString::number(pixelSize);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont font = base;
        font.setPixelSize(pixelSize);
        // Captions are plain ASCII: no fallback fonts to look up for them.
        font.setStyleStrategy(QFont::NoFontMerging);
        found = fonts.insert(key, font);
    }
    return *found;
}

} // namespace

// Measured once: a cap's size and caption never change.
void KeyCap::fitCaption(const QRect& inside) {
    m_fittedCaption = text();
    int width = 0;
    for (int size = m_pixelSize;; --size) {
        m_fittedFont = sharedFont(font(), size);
        width = captionWidth(QFontMetrics(m_fittedFont), m_fittedCaption);
        if (width <= inside.width() || size <= 5)
            break;
    }
    if (width > inside.width() && inside.height() > 2 * QFontMetrics(m_fittedFont).height())
        m_fittedCaption.insert((m_fittedCaption.size() + 1) / 2, QLatin1Char('\n'));
    m_fitted = true;
}

void KeyCap::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    m_fitted = false;
    update();
}

} // namespace talvane
