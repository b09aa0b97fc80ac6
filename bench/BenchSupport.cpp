/*
 * Times a callable by its median and builds the temporary game folder and registry store that
 * benchmarks run against.
 */
#include "BenchSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace talvane::bench {

double medianMicros(int runs, const std::function<void()>& body) {
    for (int i = 0; i < 5; ++i)
        body();
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle values: 4 runs give index 2. At least
    // one run is needed, or there is no element to return.
    return times[times.size() / 2];
}

Scene::Scene() {
    QDir().mkpath(game() + QStringLiteral("/main"));
    // The variable holds for the whole process, so a Scene has to stand before the store is first
    // looked up.
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
    QDir().mkpath(m_dir.path() + QStringLiteral("/config/Talvane"));
    QFile store(m_dir.path() + QStringLiteral("/config/Talvane/registry.reg"));
    if (store.open(QIODevice::WriteOnly))
        store.write("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"GamePath\"=\"" +
                    game().toLocal8Bit() + "\"\n");
}

} // namespace talvane::bench
