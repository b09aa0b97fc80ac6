// Save with every box filled, in-process, against two plain atomic replacements
// of files the same sizes; and storing the keys in one replacement against one write each.
#include "BenchSupport.h"
#include "core/commands/Catalogue.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

using namespace talvane;

namespace {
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
    for (int i = 0; i < commands::kBoxCount; ++i)
        main->box(i)->assign(QStringLiteral("key%1").arg(i));

    const double save = bench::medianMicros(runs, [main] { main->save(); });
    const QString script = scene.game() + QStringLiteral("/main/Kestrune.cfg");
    const QByteArray scriptBytes(QFileInfo(script).size(), 'x');
    const QByteArray iniBytes(QFileInfo(scene.iniPath()).size(), 'x');
    const QString a = scene.game() + QStringLiteral("/a.cfg"), b = scene.game() + QStringLiteral("/b.ini");
    const double plain = bench::medianMicros(runs, [&] {
        replace(a, scriptBytes);
        replace(b, iniBytes);
    });
    QStringList keys;
    for (int i = 0; i < commands::kBoxCount; ++i)
        keys << main->box(i)->text();
    const double batch =
        bench::medianMicros(runs, [&] { stores::settings::storeKeys(keys, scene.iniPath()); });
    const double single = bench::medianMicros(runs / 4 + 1, [&] {
        for (int i = 0; i < commands::kBoxCount; ++i)
            stores::settings::write(QString::fromLatin1(commands::kCatalogue[i].section()),
                                    QString::fromLatin1(commands::kCatalogue[i].entry), main->box(i)->text(),
                                    scene.iniPath());
    });
    std::printf("Save, %d filled boxes (script %lld B, settings %lld B): median %.1f us over %d runs\n",
                commands::kBoxCount, qint64(scriptBytes.size()), qint64(iniBytes.size()), save, runs);
    std::printf("Two plain QSaveFile replacements of the same sizes:      median %.1f us\n", plain);
    std::printf("Ratio Save / plain: %.2f\n", save / plain);
    std::printf("Storing the keys as one replacement: %.1f us; as %d single writes: %.1f us (%.1fx)\n", batch,
                commands::kBoxCount, single, single / batch);
    return 0;
}
