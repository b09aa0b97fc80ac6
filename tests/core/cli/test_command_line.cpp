// The command line as a player's shell sees it: the built program, started
// without a display, answers --version and --help on its standard output.
#include "core/cli/CommandLine.h"
#include "talvane/version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No display of any kind and no platform chosen: what a text console or an
// ssh session has. The program speaks the system's language: English unless
// another is given ("de_DE.UTF-8"), whatever the machine's own.
QProcessEnvironment withoutDisplay(const QString& home, const QString& language = QStringLiteral("C")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    env.insert(QStringLiteral("LANG"), language);
    env.insert(QStringLiteral("LC_ALL"), language);
    return env;
}

// language: the system's; chosen: what the player chose from the Options
// menu, as the registry store keeps it (none when empty).
Outcome runProgram(const QStringList& args, const QString& language = QStringLiteral("C"),
                   const QByteArray& chosen = {}) {
    QTemporaryDir home;
    if (!chosen.isEmpty()) {
        QDir(home.path()).mkpath(QStringLiteral("Talvane"));
        QFile store(home.path() + QStringLiteral("/Talvane/registry.reg"));
        if (!store.open(QIODevice::WriteOnly))
            return {};
        store.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Talvane]\n\"Language\"=\"" + chosen + "\"\n");
    }
    QProcess program;
    program.setProcessEnvironment(withoutDisplay(home.path(), language));
    program.start(QStringLiteral(TALVANE_PROGRAM), args);
    Outcome run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

TEST(CommandLine, VersionAndHelpPrintAndExitWithoutADisplay) {
    const QByteArray version = QByteArray("Talvane ") + talvane::kVersionText + "\n";
    const struct {
        QStringList args;
        bool help;
    } cases[] = {
        {{"--version"}, false},
        {{"-v"}, false},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-?"}, true},
        // Qt's own options before ours are passed over with their values.
        {{"-platform", "offscreen", "--version"}, false},
        {{"-style=fusion", "--help"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = runProgram(c.args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QByteArray());
        if (c.help) {
            EXPECT_TRUE(run.out.startsWith("Usage: talvane [options]\n")) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains("  -v, --version  Show the version and exit.\n"));
            EXPECT_TRUE(
                run.out.endsWith("Qt's own options, such as -platform and -style, are accepted too.\n"));
        } else {
            EXPECT_EQ(run.out, version);
        }
    }
}

// In the system's language where Talvane has it: the embedded translations reach --help.
TEST(CommandLine, HelpSpeaksTheSystemsLanguage) {
    const struct {
        const char* language;
        const char* usage;
    } cases[] = {{"de_DE.UTF-8", "Aufruf: talvane [Optionen]\n"},
                 {"fr_FR.UTF-8", "Utilisation"}, // then a no-break space, in the console's encoding
                 {"it_IT.UTF-8", "Usage: talvane [options]\n"}}; // a language Talvane lacks: English
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Outcome run = runProgram({QStringLiteral("--help")}, QString::fromLatin1(c.language));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(c.usage)) << run.out.toStdString();
    }
}

#ifndef Q_OS_WIN // there the choice is in the registry itself
// The language the player chose from the Options menu speaks over the system's,
// where Talvane has it.
TEST(CommandLine, HelpSpeaksTheLanguageThePlayerChose) {
    const struct {
        const char* chosen;
        const char* usage;
    } cases[] = {{"fr", "Utilisation"},
                 {"en", "Usage: talvane [options]\n"},
                 {"it", "Aufruf: talvane [Optionen]\n"}}; // one Talvane lacks: the system's
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const Outcome run = runProgram({QStringLiteral("--help")}, QStringLiteral("de_DE.UTF-8"), c.chosen);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(c.usage)) << run.out.toStdString();
    }
}
#endif

TEST(CommandLine, QtsOwnOptionsStillStartTheProgram) {
    // With Qt's platform option the program comes up and waits at its first
    // window, like any start without arguments.
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(withoutDisplay(home.path()));
    program.start(QStringLiteral(TALVANE_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(program.waitForStarted(60000));
    EXPECT_FALSE(program.waitForFinished(5000))
        << "ended with " << program.exitCode() << ": " << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
}

// An option neither Talvane nor Qt knows is a slip of the person who typed it:
// the usage on standard error, status 2, and no window.
TEST(CommandLine, AnUnknownOptionPrintsTheUsageAndExitsWithTwo) {
    for (const char* option : {"--frobnicate", "-x", "--versions"}) {
        SCOPED_TRACE(option);
        const Outcome run = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_TRUE(run.err.startsWith(QByteArray("talvane: unknown option ") + option +
                                       "\n\nUsage: talvane [options]\n"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("Qt's own options, such as -platform and -style, are accepted too.\n"));
    }
}

TEST(CommandLine, OnlyOurTwoOptionsAreAnswered) {
    using talvane::cli::Request;
    const struct {
        std::vector<const char*> args;
        Request expected;
    } cases[] = {
        {{}, Request::Start},
        {{"Kestrune.cfg"}, Request::Start},
        {{"-"}, Request::Start},
        {{"--versions"}, Request::Unknown},
        {{"-help"}, Request::Unknown},
        {{"Kestrune.cfg", "-z"}, Request::Unknown},
        {{"--unknown", "--help"}, Request::Help},
        // Qt's own options start the program, with their values in both forms.
        {{"-reverse"}, Request::Start},
        {{"--widgetcount", "-nograb"}, Request::Start},
        {{"-style=fusion", "-platform", "offscreen"}, Request::Start},
        {{"-qmljsdebugger=port:1234"}, Request::Start},
        {{"-stylesheet", "-weird-file-name.qss"}, Request::Start},
        {{"-reverse=1"}, Request::Unknown},
        // The value of Qt's option is not read as ours, in both spellings.
        {{"-style", "--help"}, Request::Start},
        {{"--platform", "-v"}, Request::Start},
        {{"-qwindowtitle", "-h", "-v"}, Request::Version},
        {{"-reverse", "-v"}, Request::Version},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"talvane"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(talvane::cli::readCommandLine(int(argv.size()), argv.data()), c.expected)
            << (c.args.empty() ? "(none)" : c.args.front());
    }
}

} // namespace
