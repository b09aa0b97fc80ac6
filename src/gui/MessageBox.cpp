#include "MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace talvane {

namespace {
std::function<void(const QString&)>& handler() {
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

void showMessage(const QString& text) {
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Talvane"), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain OK, whatever the style's habit
    box.exec();
}

void setMessageHandler(std::function<void(const QString&)> h) {
    handler() = std::move(h);
}

} // namespace talvane
