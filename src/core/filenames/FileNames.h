#pragma once

// The names of the files and folders Talvane reads and writes in the game's
// folders, each spelled once. Plain names and nothing else, so that every
// library may use them, the command line included, without the game library's
// look-ups on disk (core/game/GameFiles.h puts the paths together).
namespace talvane::filenames {

// The game's own folder of data, inside the game folder. The Windows releases
// spell it "Main"; seen from Linux, their installs keep that spelling.
inline constexpr char kMainFolder[] = "main";
inline constexpr char kWindowsMainFolder[] = "Main";
// The bind script Save writes.
inline constexpr char kScriptFile[] = "Kestrune.cfg";
// The file the game runs at every start, which Save hooks the script into.
inline constexpr char kAutoexecFile[] = "autoexec.cfg";
// Talvane's own settings file: the keys and two options.
inline constexpr char kSettingsFile[] = "Talvane.ini";
// The game's own config, which the engine rewrites in its home's main folder
// (and in a mod's folder there while it runs in the mod). Talvane reads the key
// bindings in it; with auto-load on, Save appends the exec line to a config
// the engine wrote, which the engine drops again when it next writes it.
inline constexpr char kConfigFile[] = "wolfconfig_mp.cfg";
// What Talvane remembers of the keys its scripts bound, in the main folder of
// each engine's home.
inline constexpr char kKeyMemoryFile[] = "TalvaneKeys.txt";

// The game folder until one is stored or chosen: a relative name that
// normally names no folder, so settings read from it are empty and Save finds
// no main folder.
inline constexpr char kUnsetGameFolder[] = "Label40";

} // namespace talvane::filenames
