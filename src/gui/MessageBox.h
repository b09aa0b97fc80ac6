#pragma once

#include <QString>

#include <functional>

namespace talvane {

// A modal message with an OK button only, no icon, titled "Talvane". Returns
// when the user has closed it.
void showMessage(const QString& text);

// Tests answer messages at once through a recorder; an empty function restores
// the real box.
void setMessageHandler(std::function<void(const QString&)> handler);

} // namespace talvane
