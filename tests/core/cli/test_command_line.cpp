// The command line as a player's shell sees it: the built program, started
// without a display, answers --version and --help on its standard output.
#include "core/cli/CommandLine.h"
#include "talvane/version.h"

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
// ssh session has.
QProcessEnvironment withoutDisplay(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    return env;
}

Outcome runProgram(const QStringList& args) {
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(withoutDisplay(home.path()));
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

TEST(CommandLine, OnlyOurTwoOptionsAreAnswered) {
    using talvane::cli::Request;
    const struct {
        std::vector<const char*> args;
        Request expected;
    } cases[] = {
        {{}, Request::Start},
        {{"Kestrune.cfg"}, Request::Start},
        {{"--versions"}, Request::Start},
        {{"-help"}, Request::Start},
        {{"--unknown", "--help"}, Request::Help},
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
