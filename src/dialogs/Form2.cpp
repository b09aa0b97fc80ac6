/*
 * Lets the player choose the game's folder and the auto-load option, and stores both in the
 * registry. The constructor builds the controls and selects a starting drive; after that, a new
 * choice in the drive box moves the folder list, or is taken back when the drive cannot be opened.
 * Set Dir writes the two values, shows the main window, copies them into its labels and unloads
 * this dialog. m_drive ties the drive handling together: it holds the index of the last drive
 * accepted, so there is a choice to return to.
 */
#include "Form2.h"

#include "DirList.h"
#include "app/Form1.h"
#include "app/Twips.h"
#include "app/Windows.h"
#include "platform/Drives.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "storage/ModRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace talvane {

namespace {

const QString kSubKey = QStringLiteral("Software\\Talvane");

} // namespace

Form2::Form2() {
    setUpWindow(this, "Form2", QStringLiteral("RTCW Options"));
    setFixedSize(tw(4590), tw(3375));
    // Needs the fixed size set above. On a screen area 1920 pixels wide starting at 0, a window
    // 400 wide gets 959 - 199 = 760 as its left edge.
    move(screen()->availableGeometry().center() - rect().center());

    auto* frame1 = new QGroupBox(QStringLiteral("RTCW Directory"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twRect(120, 0, 2055, 3255));
    Drive1 = new QComboBox(frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twRect(120, 240, 1815, 315));
    Drive1->setAccessibleName(QStringLiteral("Drive"));
    Dir1 = new DirList(frame1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twRect(120, 720, 1815, 1890));
    Dir1->setAccessibleName(QStringLiteral("Folder"));
    Command1 = new QPushButton(QStringLiteral("Set Dir"), frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twRect(480, 2760, 1095, 375));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twRect(2280, 0, 2175, 3255));
    Check1 = new QCheckBox(QStringLiteral("Auto Load Radio CFG"), frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    // As wide as the frame allows, so the caption is never cut.
    Check1->setGeometry(tw(60), tw(360), tw(2175) - tw(60) - 3, tw(255));
    fitCaption(Check1);

    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, Command1);
    setTabOrder(Command1, Check1);

    // The box is filled before its signal is connected, so selecting the starting drive does not
    // run Drive1_Change().
    fillDrives();
    connect(Drive1, &QComboBox::currentIndexChanged, this, &Form2::Drive1_Change);
}

void Form2::fillDrives() {
    const QStringList roots = platform::drives();
    Drive1->addItems(roots);
    // indexOf() gives -1 when the current folder's drive is not among the roots; the first entry
    // is taken instead.
    m_drive = int(roots.indexOf(platform::driveOf(QDir::currentPath())));
    if (m_drive < 0)
        m_drive = 0;
    Drive1->setCurrentIndex(m_drive);
}

void Form2::Drive1_Change() {
    const QString root = Drive1->currentText();
    // A drive's current folder: the process's own when it is on that drive.
    const QString target = platform::driveOf(QDir::currentPath()) == root ? QDir::currentPath() : root;
    const platform::FileResult moved = Dir1->setPath(target);
    if (moved.ok()) {
        m_drive = Drive1->currentIndex();
        return;
    }
    // Without the blocker, going back to the old entry would run this method again and move the
    // folder list away from the folder the player had reached.
    const QSignalBlocker quiet(Drive1);
    Drive1->setCurrentIndex(m_drive);
    platform::showMessage(QStringLiteral("The drive %1 cannot be opened: %2.").arg(root, moved.reason));
}

// Creating a key that already exists just opens it and leaves its values alone, so this can run at
// each Set Dir.
void Form2::MakeRegKey(const QString& subKey, quintptr root) {
    platform::RegKey key = 0;
    quint32 disposition = 0;
    platform::regCreateKeyEx(root, subKey.toLocal8Bit(), 0, 0x3F, &key, &disposition);
    platform::regCloseKey(key);
}

long Form2::StoreRegValue(const QString& subKey, const QString& valueName, const QVariant& value,
                          quint32 type) {
    platform::RegKey key = 0;
    platform::regOpenKeyEx(platform::kHkeyLocalMachine, subKey.toLocal8Bit(), 0, platform::kKeySetValue,
                           &key);
    const long result = PutRegValue(key, valueName, type, value);
    platform::regCloseKey(key);
    return result;
}

void Form2::Command1_Click() {
    const QString path = Dir1->path();
    // The key has to exist before the first write, because StoreRegValue() only opens it.
    MakeRegKey(kSubKey, platform::kHkeyLocalMachine);
    long stored = StoreRegValue(kSubKey, QStringLiteral("GamePath"), path, platform::kRegSz);
    Window<Form1>::show();
    Form1* main = Window<Form1>::loaded();
    main->Label40->setText(path);
    const QString autoLoad = Check1->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    // The two result codes are joined with OR, so a single failure leaves a nonzero value: 0 and 5
    // give 5. Only the comparison with 0 means anything afterwards, since 5 and 2 would give 7.
    stored |= StoreRegValue(kSubKey, QStringLiteral("AutoLoad"), autoLoad, platform::kRegSz);
    main->Label41->setText(autoLoad);
    // The folder and the check box were read before this point; what follows uses local values
    // only and does not touch the dialog again.
    Window<Form2>::unload();
    // The run goes on with the folder either way; the player learns that the
    // next start will ask again.
    if (stored != 0)
        platform::showMessage(QStringLiteral("Talvane could not remember the game folder for the next start: "
                                             "%1 cannot be written.")
                                  .arg(QDir::toNativeSeparators(platform::registryLocation())));
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    Window<Form2>::released(this);
}

} // namespace talvane
