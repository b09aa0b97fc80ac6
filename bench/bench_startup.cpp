// Start-up to the first painted frame: a bare Qt window, a window with the same
// filled rows on the same tabs and no logic, and Talvane with every box's key
// stored and the keyboard shown. Median wall time and peak RSS, each started in turn.
#include "core/commands/Catalogue.h"
#include "core/stores/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Figures {
    double medianMs;
    double peakRssMiB;
    int filledBoxes; // what the probe found loaded, from its exit status; -1 when it did not run
};

Figures run(const QString& program, int runs) {
    std::vector<double> times;
    long maxRss = 0;
    int filled = -1;
    const QByteArray path = program.toLocal8Bit();
    for (int i = 0; i < runs; ++i) {
        char* args[] = {const_cast<char*>(path.constData()), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        // The programs' own chatter on stderr is not part of the figures.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid, path.constData(), &quiet, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0)
            return {-1, -1, -1};
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        filled = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        maxRss = std::max(maxRss, usage.ru_maxrss);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], maxRss / 1024.0, filled};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir dir;
    const QString game = dir.path() + QStringLiteral("/rtcw");
    QDir().mkpath(game + QStringLiteral("/main"));
    QDir().mkpath(dir.path() + QStringLiteral("/config/Talvane"));
    qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
    QFile store(dir.path() + QStringLiteral("/config/Talvane/registry.reg"));
    store.open(QIODevice::WriteOnly);
    store.write("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"GamePath\"=\"" + game.toLocal8Bit() +
                "\"\n");
    store.close();
    // Every box's key under its real entry, each a name that marks a key, and the keyboard shown.
    const QString ini = talvane::stores::settings::pathFor(game);
    QStringList keys;
    for (int box = 0; box < talvane::commands::kBoxCount; ++box)
        keys << (box < 12 ? QStringLiteral("F%1").arg(box + 1) : QString(QChar(u'a' + (box - 12) % 26)));
    if (!talvane::stores::settings::storeKeys(keys, ini).ok() ||
        !talvane::stores::settings::storeKeyboardShown(true, ini).ok()) {
        std::fprintf(stderr, "bench_startup: cannot write %s\n", qPrintable(ini));
        return 1;
    }

    const QString here = QCoreApplication::applicationDirPath();
    const Figures bare = run(here + QStringLiteral("/bare_window_first_frame"), runs);
    const Figures rows = run(here + QStringLiteral("/rows_window_first_frame"), runs);
    const Figures talvane = run(here + QStringLiteral("/talvane_first_frame"), runs);
    // A Talvane that loaded fewer boxes than were stored measured another scene.
    if (talvane.filledBoxes != talvane::commands::kBoxCount ||
        rows.filledBoxes != talvane::commands::kBoxCount) {
        std::fprintf(stderr,
                     "bench_startup: Talvane loaded %d and the rows window %d of the %d stored keys\n",
                     talvane.filledBoxes, rows.filledBoxes, talvane::commands::kBoxCount);
        return 1;
    }
    std::printf("Start-up to first frame (%s, %d runs each):\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "X11" : "offscreen", runs);
    const auto line = [](const QString& name, const Figures& f) {
        std::printf("  %-36s median %6.1f ms, peak RSS %5.1f MiB\n", qPrintable(name), f.medianMs,
                    f.peakRssMiB);
    };
    line(QStringLiteral("bare Qt window:"), bare);
    line(QStringLiteral("%1 rows on %2 tabs, no logic:")
             .arg(talvane::commands::kBoxCount)
             .arg(talvane::commands::kTabCount),
         rows);
    line(QStringLiteral("Talvane, %1 keys, keyboard shown:").arg(talvane::commands::kBoxCount), talvane);
    std::printf("  Talvane / rows window: %.2f (time), %.2f (memory)\n", talvane.medianMs / rows.medianMs,
                talvane.peakRssMiB / rows.peakRssMiB);
    return 0;
}
