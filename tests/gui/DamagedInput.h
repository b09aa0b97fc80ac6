/*
 * Puts something the program cannot load in the place of one of its files, then compares
 * fingerprints to see whether the program wrote over it. Tests either run the whole round for the
 * settings file or use the damage and the fingerprint on another path, such as the registry store.
 * The first fingerprint must come after the damage and before the program acts on the file.
 */
#pragma once
// Damaged settings files and registry stores, made for tests of start-up.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace talvane::test {

class DamagedInputTest : public GuiTest {
protected:
    // The same size gives the same bytes, so a test can build them again to compare. Values run
    // 13, 151, 38 and so on, stay below 251 and include zero bytes.
    static QByteArray garbage(qsizetype size) {
        QByteArray bytes(size, '\0');
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        return bytes;
    }
    // How the damage is made, and whether the file stays as it was.
    enum class Damage { Garbage, Huge, Folder, DanglingLink };
    void damage(const QString& path, Damage kind) {
        QFile::remove(path);
        switch (kind) {
        case Damage::Garbage:
            writeBytes(path, garbage(4096));
            break;
        case Damage::Huge:
            writeBytes(path, QByteArray(50 * 1024 * 1024, 'x'));
            break;
        case Damage::Folder:
            // The inner folder makes path itself a folder that isn't empty.
            QDir().mkpath(path + "/inside");
            break;
        case Damage::DanglingLink:
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile::link(root() + "/nothing-here", path);
            break;
        }
    }
    // Starts with the settings file damaged this way, then saves and quits.
    void startWithDamagedSettings(Damage kind) {
        // With no game folder stored, start-up would add a message of its own and upset the count
        // below.
        storeGamePath(game());
        damage(iniPath(), kind);
        const QByteArray before = fingerprint(iniPath());
        messages.clear();
        talvane::MainWindow* main = start();
        EXPECT_TRUE(main->isVisible()) << int(kind);
        if (kind == Damage::Garbage) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|');
        } else {
            ASSERT_EQ(messages.size(), 1) << int(kind) << ": said once at start";
            EXPECT_TRUE(messages[0].startsWith("Keys not loaded\n\n" + QDir::toNativeSeparators(iniPath()) +
                                               " could not be read: "))
                << messages[0];
        }
        for (int i = 0; i < commands::kBoxCount; ++i)
            EXPECT_EQ(box(i)->text(), "") << int(kind);
        box(boxOf("Statements", "Path Cleared"))->assign("F5");
        // The start-up message is dropped here, so the two counted below come from saving and
        // closing.
        messages.clear();
        QTest::mouseClick(main->saveButton(), Qt::LeftButton);
        main->close();
        if (kind != Damage::Garbage) {
            EXPECT_EQ(fingerprint(iniPath()), before) << int(kind) << ": written over";
            ASSERT_EQ(messages.size(), 2) << int(kind);
            EXPECT_TRUE(messages[1].startsWith("Keys not remembered")) << messages[1].toStdString();
        } else {
            // Unreadable as settings, but a file: it keeps its bytes and gains the keys.
            EXPECT_TRUE(readBytes(iniPath()).startsWith(garbage(4096))) << "garbage kept";
        }
        unloadAll();
        // The first call removes a file or a link, the second a folder, so the next kind starts
        // with a free path.
        QFile::remove(iniPath());
        QDir(iniPath()).removeRecursively();
    }
    QByteArray fingerprint(const QString& path) {
        const QFileInfo info(path);
        // Links are tested first, since isDir follows them. For a file only the size and the first
        // 64 bytes count: the garbage gives "4096:0d9726...".
        if (info.isSymLink())
            return "link to " + info.symLinkTarget().toLocal8Bit();
        if (info.isDir())
            return "folder";
        return QByteArray::number(info.size()) + ":" + readBytes(path).left(64).toHex();
    }
};

} // namespace talvane::test
