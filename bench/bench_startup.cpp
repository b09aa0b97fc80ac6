// Start-up to the first painted frame: a bare Qt window against Talvane with a
// full settings file and the keyboard shown. Median wall time and peak RSS.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Figures {
    double medianMs;
    double peakRssMiB;
};

Figures run(const QString& program, int runs) {
    std::vector<double> times;
    long maxRss = 0;
    const QByteArray path = program.toLocal8Bit();
    for (int i = 0; i < runs; ++i) {
        char* args[] = {const_cast<char*>(path.constData()), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, path.constData(), nullptr, nullptr, args, environ) != 0)
            return {-1, -1};
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        maxRss = std::max(maxRss, usage.ru_maxrss);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], maxRss / 1024.0};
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
    QFile ini(game + QStringLiteral("/main/Talvane.ini"));
    ini.open(QIODevice::WriteOnly);
    QByteArray text = "[Options]\r\nini=0\r\nShow KeyBoard=Yes\r\n";
    const char* sections[] = {"Statements", "Requests", "Commands", "Talk", "Global"};
    for (const char* section : sections) {
        text += QByteArray("[") + section + "]\r\n";
        for (int k = 0; k < 8; ++k)
            text += "Key" + QByteArray::number(k) + "=" + QByteArray(1, char('a' + k)) + "\r\n";
    }
    ini.write(text);
    ini.close();

    const QString here = QCoreApplication::applicationDirPath();
    const Figures bare = run(here + QStringLiteral("/bare_window_first_frame"), runs);
    const Figures talvane = run(here + QStringLiteral("/talvane_first_frame"), runs);
    std::printf("Start-up to first frame (%s, %d runs):\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "X11" : "offscreen", runs);
    std::printf("  bare Qt window: median %.1f ms, peak RSS %.1f MiB\n", bare.medianMs, bare.peakRssMiB);
    std::printf("  Talvane:        median %.1f ms, peak RSS %.1f MiB\n", talvane.medianMs,
                talvane.peakRssMiB);
    std::printf("  ratio: %.2f (time), %.2f (memory)\n", talvane.medianMs / bare.medianMs,
                talvane.peakRssMiB / bare.peakRssMiB);
    return 0;
}
