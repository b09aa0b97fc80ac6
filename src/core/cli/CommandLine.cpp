#include "CommandLine.h"

#include "talvane/version.h"

#include <array>
#include <string_view>

namespace talvane::cli {

namespace {
// Qt's own options that take the next argument as their value: that value is
// never one of ours, even when it reads "--help".
constexpr std::array kQtOptionsWithValue = {
    std::string_view("platform"),        std::string_view("platformpluginpath"),
    std::string_view("platformtheme"),   std::string_view("plugin"),
    std::string_view("qwindowgeometry"), std::string_view("qwindowicon"),
    std::string_view("qwindowtitle"),    std::string_view("session"),
    std::string_view("style"),           std::string_view("stylesheet"),
    std::string_view("display"),         std::string_view("geometry"),
    std::string_view("title"),           std::string_view("name"),
    std::string_view("visual"),          std::string_view("qmljsdebugger"),
};

bool takesValue(std::string_view arg) {
    // Qt accepts its options with one dash or two, and "-style=fusion" carries its value.
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with('-'))
        arg.remove_prefix(1);
    else
        return false;
    for (const std::string_view option : kQtOptionsWithValue)
        if (arg == option)
            return true;
    return false;
}
} // namespace

Request readCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "-?")
            return Request::Help;
        if (arg == "--version" || arg == "-v")
            return Request::Version;
        if (takesValue(arg))
            ++i;
    }
    return Request::Start;
}

QByteArray versionText() {
    return QByteArray(kProgramName) + ' ' + kVersionText + '\n';
}

QByteArray helpText() {
    return QByteArray("Usage: talvane [options]\n"
                      "Puts RTCW's voice-chat commands on keys: type a key beside a command and press Save,\n"
                      "and the game's bind script Kestrune.cfg is written into the game's main folder.\n"
                      "\n"
                      "Options:\n"
                      "  -h, --help     Show this help and exit.\n"
                      "  -v, --version  Show the version and exit.\n"
                      "\n"
                      "Qt's own options, such as -platform and -style, are accepted too.\n");
}

} // namespace talvane::cli
