#pragma once

#include "platform/Seam.h"

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;

namespace talvane {

// A modal message with an OK button only, no icon, titled "Talvane". Returns
// when the user has closed it.
void showMessage(const QString& text);

// The box showMessage shows, before it is shown: its text is plain text.
std::unique_ptr<QMessageBox> messageBox(const QString& text);

using MessageHandler = std::function<void(const QString&)>;

// Hands every message to handler instead of a box while it lives: tests answer
// messages at once through a recorder.
class ScopedMessageHandler : public platform::Override<MessageHandler> {
public:
    explicit ScopedMessageHandler(MessageHandler handler);
};

} // namespace talvane
