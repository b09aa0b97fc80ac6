// How long looking for the game's installations takes: on this computer's own
// places, and on a scratch tree holding every kind of installation (Steam
// reached through linked client folders with four libraries, the Debian
// package, the Flatpak, the home folder, a Wine prefix). The Windows places
// are timed against the file-backed registry, which is slower than the real one.
#include "core/game/Installations.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace talvane;
using namespace talvane::game;

namespace {

// Uses the steady clock, so a change of the system time during a run cannot bend a figure.
double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Makes the parent folder first, since opening a QFile for writing creates the file but not its
// folders. Without bytes the file is left empty.
void makeFile(const QString& path, const QByteArray& bytes = {}) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A scratch game is just a Main folder beside an empty file with the program's name; nothing here
// is ever run.
void makeGame(const QString& folder, const char* program) {
    QDir().mkpath(folder + QStringLiteral("/Main"));
    makeFile(folder + QLatin1Char('/') + QLatin1String(program));
}

// Builds the Linux tree under base and returns the roots that describe it. Home, Wine prefix and
// system root all lie under base, so the returned roots name no folder outside it.
SearchRoots scratchLinux(const QString& base) {
    SearchRoots roots;
    roots.platform = Platform::Linux;
    roots.home = base + QStringLiteral("/home");
    roots.userName = QStringLiteral("player");
    roots.winePrefix = roots.home + QStringLiteral("/.wine");
    roots.systemRoot = base + QStringLiteral("/sys");
    const QString steam = roots.home + QStringLiteral("/.local/share/Steam");
    // The library list grows by one numbered block per turn of the loop; its outer brace is closed
    // only when the file is written below.
    QByteArray vdf = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < 4; ++i) {
        const QString library = base + QStringLiteral("/library%1").arg(i);
        vdf +=
            "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + library.toUtf8() + "\"\n\t}\n";
        QDir().mkpath(library + QStringLiteral("/steamapps/common"));
        // Only the last library holds the game. The other three have an empty common folder, so
        // they add places to look without adding a find.
        if (i == 3) {
            // The installdir value has to match the folder made under common by the next call,
            // letter for letter.
            makeFile(library + QStringLiteral("/steamapps/appmanifest_9010.acf"),
                     "\"AppState\" { \"installdir\" \"Return to Castle Wolfenstein\" }");
            makeGame(library + QStringLiteral("/steamapps/common/Return to Castle Wolfenstein"),
                     "WolfMP.exe");
        }
    }
    // Writing this file also creates the Steam folder that the two links below point to.
    makeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), vdf + "}\n");
    QDir().mkpath(roots.home + QStringLiteral("/.steam"));
    // With both links the one Steam folder can be reached by three paths, its own and two under
    // .steam, although it holds a single library list.
    QFile::link(steam, roots.home + QStringLiteral("/.steam/root"));
    QFile::link(steam, roots.home + QStringLiteral("/.steam/steam"));
    makeGame(roots.systemRoot + QStringLiteral("/usr/lib/rtcw"), "iowolfmp.x86_64");
    makeGame(roots.home + QStringLiteral(
                              "/.local/share/flatpak/app/com.github.iortcw.iortcw/current/active/files/bin"),
             "iowolfmp.x86_64");
    QDir().mkpath(roots.home + QStringLiteral("/.wolf/main"));
    makeGame(roots.winePrefix + QStringLiteral("/drive_c/GOG Games/Return to Castle Wolfenstein"),
             "WolfMP.exe");
    return roots;
}

// Builds the Windows folders under base and writes the registry values that lead to two of them.
// The third place, RTCW/main under Documents, needs no value.
SearchRoots scratchWindows(const QString& base) {
    SearchRoots roots;
    roots.platform = Platform::Windows;
    roots.documents = base + QStringLiteral("/Documents");
    // Each key below is appended to this prefix, so "Valve\\Steam" is written under
    // Software\TalvaneBench\Valve\Steam, apart from a real Steam key.
    roots.registryPrefix = "Software\\TalvaneBench\\";
    QDir().mkpath(roots.documents + QStringLiteral("/RTCW/main"));
    const QString gog = base + QStringLiteral("/GOG Games/Return to Castle Wolfenstein");
    makeGame(gog, "WolfMP.exe");
    const QString steam = base + QStringLiteral("/Steam");
    makeGame(steam + QStringLiteral("/steamapps/common/Return to Castle Wolfenstein"), "WolfMP.exe");
    const auto set = [&roots](platform::RegKey root, const char* key, const char* value,
                              const QString& text) {
        platform::RegKey opened = 0;
        quint32 disposition = 0;
        platform::regCreateKeyEx(root, roots.registryPrefix + key, 0,
                                 platform::kKeyValuesAccess | platform::kKeyWow64_32Key, &opened,
                                 &disposition);
        // The terminating zero is appended so that it counts in the size passed on, as a registry
        // string expects: a path of 20 bytes is stored as 21.
        const QByteArray data = text.toLocal8Bit() + '\0';
        platform::regSetValueEx(opened, value, platform::kRegSz,
                                reinterpret_cast<const quint8*>(data.constData()), quint32(data.size()));
        platform::regCloseKey(opened);
    };
    set(platform::kHkeyLocalMachine, "GOG.com\\Games\\1441704976", "PATH", gog);
    set(platform::kHkeyCurrentUser, "Valve\\Steam", "SteamPath", steam);
    return roots;
}

// The first search is timed apart, as it may meet cold caches, and it also gives the number found.
// The median comes from the further runs only.
void report(const char* what, const SearchRoots& roots, int runs) {
    const auto start = std::chrono::steady_clock::now();
    const qsizetype found = findInstallations(roots).size();
    const double first = millisSince(start);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto again = std::chrono::steady_clock::now();
        findInstallations(roots);
        times.push_back(millisSince(again));
    }
    std::sort(times.begin(), times.end());
    // Needs at least one run, which main ensures by its lower limit.
    const double median = times[times.size() / 2];
    std::printf("%-44s %2lld found; first %.2f ms, median %.3f ms over %d runs\n", what, qint64(found), first,
                median, runs);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so such an argument ends up as 1 run.
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 200);
    QTemporaryDir scratch;
    // Set before any search or registry write, so that the config folder is already the scratch
    // one when they look for it.
    qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/config")).toLocal8Bit());
    report("This computer's places", defaultSearchRoots(), runs);
    // The tree is built while the arguments are evaluated, before report starts its clock, so
    // building it is not part of the figures.
    report("Scratch tree, Linux places (every kind)", scratchLinux(scratch.path() + QStringLiteral("/linux")),
           runs);
    report("Scratch tree, Windows places (file registry)",
           scratchWindows(scratch.path() + QStringLiteral("/win")), runs);
    return 0;
}
