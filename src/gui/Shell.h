#pragma once

#include <QString>

#include <functional>

namespace talvane {

// Opens a web address with the system's handler. Reports nothing.
void openWebAddress(const QString& address);

// Starts a program from its command line, detached: not waited for.
// Returns false when it could not be started.
bool startProgram(const QString& commandLine);

// Test seams: replace what really opens or starts; an empty function restores it.
void setWebAddressOpener(std::function<void(const QString&)> opener);
void setProgramStarter(std::function<bool(const QString&)> starter);

} // namespace talvane
