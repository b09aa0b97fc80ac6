// Save with every box filled, in-process, against plain atomic replacements of
// the files that Save replaces (found by their changed times, and named), of
// the same sizes; and storing the keys in one replacement against one write each.
#include "BenchSupport.h"
#include "core/commands/Catalogue.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/MainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QThread>

#include <cstdio>

using namespace talvane;

namespace {
// QSaveFile writes to a temporary file, and commit renames it over path, so a reader meets either
// the old content or the new. This is the bare cost that Save is measured against.
void replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file.write(bytes);
    file.commit();
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    bench::Scene scene;
    Program program;
    program.start();
    MainWindow* main = program.mainWindow();
    // Gives each box a text of its own, key0, key1 and so on, so that none is empty and no two are
    // alike.
    for (int i = 0; i < commands::kBoxCount; ++i)
        main->box(i)->assign(QStringLiteral("key%1").arg(i));

    main->save(); // the first Save stores the keys; every later one finds them stored
    // What one more Save replaces: every file under the scene whose inode or time it changes.
    const auto files = [&scene] {
        QMap<QString, QPair<qint64, QDateTime>> seen;
        // Starts one level above the game folder, which is the scene's root, so the config folder
        // with the registry store is covered too.
        for (QDirIterator it(QFileInfo(scene.game()).path(), QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo info(it.next());
            seen.insert(info.filePath(), {info.size(), info.lastModified()});
        }
        return seen;
    };
    const auto before = files();
    // Lets the clock move on, so that a file replaced by the next Save gets a later time even
    // where file times are coarse. A file of unchanged size is told apart by its time alone.
    QThread::msleep(20);
    main->save();
    const auto after = files();
    QStringList written;
    QList<QByteArray> sizes;
    // A file missing from the first listing compares with a default pair of size 0 and no date, so
    // a newly made file counts as written as well.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value()) {
            written << QFileInfo(it.key()).fileName();
            // Only the size matters for the comparison, so the content is filler.
            sizes << QByteArray(it.value().first, 'x');
        }
    const double save = bench::medianMicros(runs, [main] { main->save(); });
    // Runs after both listings, so the plain files do not turn up among those that Save replaced.
    // They go into the game folder to be on the same file system.
    const double plain = bench::medianMicros(runs, [&] {
        for (qsizetype i = 0; i < sizes.size(); ++i)
            replace(scene.game() + QStringLiteral("/plain%1").arg(i), sizes[i]);
    });
    // The two arrays serve only for their lengths, which are printed below.
    const QByteArray scriptBytes(QFileInfo(scene.game() + QStringLiteral("/main/Kestrune.cfg")).size(), 'x');
    const QByteArray iniBytes(QFileInfo(scene.iniPath()).size(), 'x');
    QStringList keys;
    for (int i = 0; i < commands::kBoxCount; ++i)
        keys << main->box(i)->text();
    const double batch =
        bench::medianMicros(runs, [&] { stores::settings::storeKeys(keys, scene.iniPath()); });
    // Each run here makes one write per box, so a quarter of the runs will do. The added 1 keeps
    // at least one: 200 runs become 51, and 3 become 1.
    const double single = bench::medianMicros(runs / 4 + 1, [&] {
        for (int i = 0; i < commands::kBoxCount; ++i)
            stores::settings::write(QString::fromLatin1(commands::kCatalogue[i].section()),
                                    QString::fromLatin1(commands::kCatalogue[i].entry), main->box(i)->text(),
                                    scene.iniPath());
    });
    std::printf("Save, %d filled boxes (script %lld B, settings %lld B): median %.1f us over %d runs\n",
                commands::kBoxCount, qint64(scriptBytes.size()), qint64(iniBytes.size()), save, runs);
    std::printf("Save replaces %s; %lld plain QSaveFile replacements of the same sizes: median %.1f us\n",
                qPrintable(written.join(QStringLiteral(", "))), qint64(sizes.size()), plain);
    // A ratio of 1 would mean that Save costs no more than replacing its files; what lies above is
    // its own work.
    std::printf("Ratio Save / plain: %.2f\n", save / plain);
    std::printf("Storing the keys as one replacement: %.1f us; as %d single writes: %.1f us (%.1fx)\n", batch,
                commands::kBoxCount, single, single / batch);
    return 0;
}
