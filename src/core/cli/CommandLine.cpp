#include "CommandLine.h"

#include "core/filenames/FileNames.h"
#include "talvane/version.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace talvane::cli {

namespace {
// What the player types to start the program.
constexpr char kCommandName[] = "talvane";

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

// Qt's own options that stand alone, and those that carry their value after '='.
constexpr std::array kQtOptionsAlone = {
    std::string_view("reverse"), std::string_view("widgetcount"), std::string_view("testability"),
    std::string_view("nograb"),  std::string_view("dograb"),      std::string_view("sync"),
};
constexpr std::array kQtOptionsWithJoinedValue = {
    std::string_view("qmljsdebugger"),
    std::string_view("dialogs"),
    std::string_view("fontengine"),
};

// Qt accepts its options with one dash or two; nothing when arg is no option.
std::string_view optionName(std::string_view arg) {
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with('-'))
        arg.remove_prefix(1);
    else
        return {};
    return arg;
}

template <std::size_t N> bool isOneOf(std::string_view name, const std::array<std::string_view, N>& options) {
    for (const std::string_view option : options)
        if (name == option)
            return true;
    return false;
}

bool takesValue(std::string_view arg) {
    return isOneOf(optionName(arg), kQtOptionsWithValue);
}

// "-style=fusion" carries its value.
bool isQtOption(std::string_view arg) {
    std::string_view name = optionName(arg);
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        name = name.substr(0, equals);
        return isOneOf(name, kQtOptionsWithValue) || isOneOf(name, kQtOptionsWithJoinedValue);
    }
    return isOneOf(name, kQtOptionsWithValue) || isOneOf(name, kQtOptionsAlone);
}
} // namespace

Request readCommandLine(int argc, const char* const* argv, QByteArray* unknown) {
    std::string_view refused;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "-?")
            return Request::Help;
        if (arg == "--version" || arg == "-v")
            return Request::Version;
        if (takesValue(arg))
            ++i;
        else if (refused.empty() && arg.size() > 1 && arg.starts_with('-') && !isQtOption(arg))
            refused = arg; // --help or --version later on still answer
    }
    if (refused.empty())
        return Request::Start;
    if (unknown)
        *unknown = QByteArray(refused.data(), qsizetype(refused.size()));
    return Request::Unknown;
}

QByteArray unknownOptionText(const QByteArray& option) {
    //: %1 is the program's name, %2 the option typed.
    const QString first = QCoreApplication::translate("CommandLine", "%1: unknown option %2")
                              .arg(QLatin1String(kCommandName), QString::fromLocal8Bit(option));
    return first.toUtf8() + "\n\n" + helpText();
}

QByteArray versionText() {
    return QByteArray(kProgramName) + ' ' + kVersionText + '\n';
}

QByteArray helpText() {
    // An option's line: its names, the same in every language, then what it does.
    const auto option = [](const char* names, const QString& does) {
        return QStringLiteral("  %1").arg(QLatin1String(names), -15) + does + QLatin1Char('\n');
    };
    const QString text =
        //: %1 is the program's name, which the player types.
        QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(QLatin1String(kCommandName)) +
        QLatin1Char('\n') +
        //: Two lines of at most 90 characters. %1 is the bind script's file name.
        QCoreApplication::translate(
            "CommandLine", "Puts RTCW's voice-chat commands on keys: type a key beside a command and "
                           "press Save,\nand the game's bind script %1 is written into the game's main "
                           "folder.")
            .arg(QLatin1String(filenames::kScriptFile)) +
        QStringLiteral("\n\n") + QCoreApplication::translate("CommandLine", "Options:") + QLatin1Char('\n') +
        option("-h, --help", QCoreApplication::translate("CommandLine", "Show this help and exit.")) +
        option("-v, --version", QCoreApplication::translate("CommandLine", "Show the version and exit.")) +
        QLatin1Char('\n') +
        //: %1 and %2 are two of Qt's options, as the player types them.
        QCoreApplication::translate("CommandLine", "Qt's own options, such as %1 and %2, are accepted too.")
            .arg(QStringLiteral("-platform"), QStringLiteral("-style")) +
        QLatin1Char('\n');
    return text.toUtf8();
}

} // namespace talvane::cli
