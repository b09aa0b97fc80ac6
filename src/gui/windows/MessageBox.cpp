#include "gui/windows/MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace talvane {

namespace {
constinit platform::Seam<MessageHandler> g_handler;
} // namespace

void showMessage(const QString& text) {
    if (const MessageHandler* handler = g_handler.replacement()) {
        (*handler)(text);
        return;
    }
    messageBox(text)->exec();
}

std::unique_ptr<QMessageBox> messageBox(const QString& text) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Talvane"), text, QMessageBox::Ok);
    // Messages quote paths, Steam's records and config text: never read as HTML.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setIcon(QIcon()); // a plain OK, whatever the style's habit
    return box;
}

ScopedMessageHandler::ScopedMessageHandler(MessageHandler handler)
    : Override(g_handler, std::move(handler)) {}

} // namespace talvane
