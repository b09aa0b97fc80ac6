#include "WindowSetup.h"

#include <QIcon>

// The resources live in a static library, so they are registered by hand.
static void initResources() {
    Q_INIT_RESOURCE(talvane);
}

namespace talvane {

void setUpWindow(QWidget* window, const char* objectName, const QString& caption, MinimiseButton minimise,
                 Qt::WindowType kind) {
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowTitle(caption);
    Qt::WindowFlags flags = kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimise == MinimiseButton::Yes)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    static const QIcon icon = [] {
        initResources();
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            i.addFile(QStringLiteral(":/icons/talvane-%1.png").arg(size), QSize(size, size));
        return i;
    }();
    window->setWindowIcon(icon);
    // The windows were laid out for an 8.25 point sans serif; the system's
    // sans serif at that size keeps every caption inside its control.
    QFont font = window->font();
    font.setPointSizeF(8.25);
    window->setFont(font);
}

void fitCaption(QWidget* widget) {
    for (QFont font = widget->font();
         widget->sizeHint().width() > widget->width() && font.pointSizeF() > 6;) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget->setFont(font);
    }
}

} // namespace talvane
