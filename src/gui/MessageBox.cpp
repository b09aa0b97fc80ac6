/*
 * Shows a message in a modal box and waits until it is closed, unless a ScopedMessageHandler has
 * put a handler in g_handler, which then receives the text and no box appears.
 */
#include "MessageBox.h"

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
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Talvane"), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain OK, whatever the style's habit
    box.exec();
}

ScopedMessageHandler::ScopedMessageHandler(MessageHandler handler)
    : Override(g_handler, std::move(handler)) {}

} // namespace talvane
