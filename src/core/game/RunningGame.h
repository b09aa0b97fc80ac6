#pragma once

#include <QString>

#include <optional>

// Whether the player's game is running. A running engine rewrites its config
// whenever a setting changes, so Save writes no config under it.
namespace talvane::game {

// Whether a program's file name is a game client that writes the configs:
// WolfMP.exe (the original game, and the RtcwPro client under the same name),
// iortcw's ioWolfMP*.exe, wolf.x86 and iowolfmp.*, in any letter case.
// Dedicated servers (wolfded.x86, iowolfded.*) save no player's config.
bool isGameProgram(const QString& fileName);

// The name of a game client the user is running, as the system lists it
// (platform::runningPrograms); nothing when none is.
std::optional<QString> runningGame();

} // namespace talvane::game
