// Damaged settings files and registry stores at start-up: Talvane starts, acts
// as if the value were absent, and never writes over what it could not read.
#include "GuiSupport.h"
#include "gui/FolderDialog.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/KeyBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

class DamagedInputTest : public talvane::test::GuiTest {
protected:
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
            QDir().mkpath(path + "/inside");
            break;
        case Damage::DanglingLink:
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile::link(root() + "/nothing-here", path);
            break;
        }
    }
    QByteArray fingerprint(const QString& path) {
        const QFileInfo info(path);
        if (info.isSymLink())
            return "link to " + info.symLinkTarget().toLocal8Bit();
        if (info.isDir())
            return "folder";
        return QByteArray::number(info.size()) + ":" + readBytes(path).left(64).toHex();
    }
};

TEST_F(DamagedInputTest, DamagedSettingsFile) {
    for (Damage kind : {Damage::Garbage, Damage::Huge, Damage::Folder, Damage::DanglingLink}) {
        storeGamePath(game());
        damage(iniPath(), kind);
        const QByteArray before = fingerprint(iniPath());
        messages.clear();
        MainWindow* main = start();
        EXPECT_TRUE(main->isVisible()) << int(kind);
        if (kind == Damage::Garbage) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|');
        } else {
            ASSERT_EQ(messages.size(), 1) << int(kind) << ": said once at start";
            EXPECT_TRUE(messages[0].startsWith("Keys not loaded\n\n" + QDir::toNativeSeparators(iniPath()) +
                                               " could not be read: "))
                << messages[0];
        }
        for (int i = 1; i <= 39; ++i)
            EXPECT_EQ(box(i)->text(), "") << int(kind);
        box(1)->assign("F5");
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
        QFile::remove(iniPath());
        QDir(iniPath()).removeRecursively();
    }
}

TEST_F(DamagedInputTest, DamagedRegistryStore) {
    for (Damage kind : {Damage::Garbage, Damage::Huge, Damage::Folder, Damage::DanglingLink}) {
        damage(storePath(), kind);
        const QByteArray before = fingerprint(storePath());
        messages.clear();
        MainWindow* main = start();
        EXPECT_EQ(messages, QStringList{"Please Select RTCW Directory"}) << int(kind);
        EXPECT_EQ(main->gameFolder(), "Label40");
        FolderDialog* dialog = program().folderDialog();
        ASSERT_TRUE(dialog->folderList()->setPath(game()).ok());
        messages.clear();
        QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton);
        EXPECT_EQ(main->gameFolder(), game()) << "the folder is used for the run";
        if (kind == Damage::Folder || kind == Damage::DanglingLink) {
            EXPECT_EQ(fingerprint(storePath()), before) << int(kind) << ": written over";
            ASSERT_EQ(messages.size(), 1) << int(kind);
            EXPECT_TRUE(messages[0].contains("could not remember")) << messages[0].toStdString();
        } else {
            EXPECT_EQ(fingerprint(storePath() + ".damaged"), before)
                << int(kind) << ": the damaged store is kept";
            EXPECT_TRUE(readBytes(storePath()).contains("\"GamePath\"")) << int(kind);
        }
        unloadAll();
        QDir(root() + "/config").removeRecursively();
    }
}

} // namespace
