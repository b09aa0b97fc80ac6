#pragma once

#include "platform/Seam.h"

#include <QString>

#include <functional>
#include <optional>

namespace talvane {

// Opens a web address with the system's handler. Reports nothing.
void openWebAddress(const QString& address);

// Starts a program from its command line, detached: not waited for.
// Returns false when it could not be started.
bool startProgram(const QString& commandLine);

using WebAddressOpener = std::function<void(const QString&)>;
using ProgramStarter = std::function<bool(const QString&)>;

// Hands every web address to opener instead of the system's handler while it lives.
class ScopedWebAddressOpener : public platform::Override<WebAddressOpener> {
public:
    explicit ScopedWebAddressOpener(WebAddressOpener opener);
};

// Hands every command line to starter instead of starting it while it lives;
// std::nullopt starts programs for real again, inside another override.
class ScopedProgramStarter : public platform::Override<ProgramStarter> {
public:
    explicit ScopedProgramStarter(std::optional<ProgramStarter> starter);
};

} // namespace talvane
