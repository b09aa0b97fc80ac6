/*
 * Shows a fixed web address styled as a link and opens it on request. A left click and the
 * activating keys both end in the clicked signal, which the constructor connects to the opening
 * call, so both take one route.
 */
#include "LinkLabel.h"

#include "gui/system/Shell.h"
#include "talvane/version.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace talvane {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(QString::fromLatin1(kWebAddress), parent) {
    QFont link = font();
    link.setPointSizeF(8.25);
    link.setUnderline(true);
    setFont(link);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text());
    setAccessibleDescription(describedAs());
    connect(this, &LinkLabel::clicked, this, [] { openWebAddress(QString::fromLatin1(kWebAddress)); });
}

QString LinkLabel::describedAs() {
    //: What a screen reader says the web address is.
    return tr("link");
}

void LinkLabel::changeEvent(QEvent* event) {
    // The description is stored as translated text, so it has to be fetched again in the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleDescription(describedAs());
    QLabel::changeEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Dragging off the label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        // The key stops here; the base class would let it travel on to the parent.
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace talvane
