/*
 * Lets the player pick the game's folder and the auto-load option, stores them through gamefolder
 * and announces the choice. The drive box steers the folder list, and m_drive remembers the last
 * drive that opened so that a failed change can be undone. The dialog knows nothing of the main
 * window: folderChosen carries the two values out, and closed tells the owner that the window has
 * gone. What happens to the dialog after either signal is up to whoever is connected.
 */
#include "FolderDialog.h"

#include "MessageBox.h"
#include "Twips.h"
#include "WindowSetup.h"
#include "core/GameFolderStore.h"
#include "platform/Drives.h"
#include "platform/Registry.h"
#include "widgets/FolderList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>

namespace talvane {

FolderDialog::FolderDialog() {
    setUpWindow(this, "folderDialog", QStringLiteral("RTCW Options"));
    setFixedSize(tw(4590), tw(3375));
    placeCentred(this);

    auto* folderFrame = new QGroupBox(QStringLiteral("RTCW Directory"), this);
    folderFrame->setObjectName(QStringLiteral("folderFrame"));
    folderFrame->setGeometry(twRect(120, 0, 2055, 3255));
    m_driveList = new QComboBox(folderFrame);
    m_driveList->setObjectName(QStringLiteral("driveList"));
    m_driveList->setGeometry(twRect(120, 240, 1815, 315));
    m_driveList->setAccessibleName(QStringLiteral("Drive"));
    m_folderList = new FolderList(folderFrame);
    m_folderList->setObjectName(QStringLiteral("folderList"));
    m_folderList->setGeometry(twRect(120, 720, 1815, 1890));
    m_folderList->setAccessibleName(QStringLiteral("Folder"));
    m_setDirButton = new QPushButton(QStringLiteral("Set Dir"), folderFrame);
    m_setDirButton->setObjectName(QStringLiteral("setDirButton"));
    m_setDirButton->setGeometry(twRect(480, 2760, 1095, 375));
    connect(m_setDirButton, &QPushButton::clicked, this, &FolderDialog::setGameFolder);

    auto* optionsFrame = new QGroupBox(this);
    optionsFrame->setObjectName(QStringLiteral("optionsFrame"));
    optionsFrame->setGeometry(twRect(2280, 0, 2175, 3255));
    // The box starts at tw(60) inside the frame and ends three pixels short of the frame's right
    // edge.
    m_autoLoadBox = new QCheckBox(QStringLiteral("Auto Load Radio CFG"), optionsFrame);
    m_autoLoadBox->setObjectName(QStringLiteral("autoLoadBox"));
    // As wide as the frame allows, so the caption is never cut.
    m_autoLoadBox->setGeometry(tw(60), tw(360), tw(2175) - tw(60) - 3, tw(255));
    fitCaption(m_autoLoadBox);

    setTabOrder(m_driveList, m_folderList);
    setTabOrder(m_folderList, m_setDirButton);
    setTabOrder(m_setDirButton, m_autoLoadBox);

    // Filling comes before connecting; otherwise selecting the starting entry would already call
    // changeDrive() and move the folder list.
    fillDrives();
    connect(m_driveList, &QComboBox::currentIndexChanged, this, &FolderDialog::changeDrive);
}

platform::FileResult FolderDialog::openAt(const QString& folder) {
    return m_folderList->setPath(folder);
}

void FolderDialog::fillDrives() {
    const QStringList roots = platform::drives();
    m_driveList->addItems(roots);
    m_drive = int(roots.indexOf(platform::driveOf(QDir::currentPath())));
    // The current folder's drive may be missing from the list, which gives -1. With an empty list,
    // index 0 selects nothing and the box stays blank.
    if (m_drive < 0)
        m_drive = 0;
    m_driveList->setCurrentIndex(m_drive);
}

void FolderDialog::changeDrive() {
    const QString root = m_driveList->currentText();
    // A drive's current folder: the process's own when it is on that drive.
    const QString target = platform::driveOf(QDir::currentPath()) == root ? QDir::currentPath() : root;
    const platform::FileResult moved = m_folderList->setPath(target);
    if (moved.ok()) {
        // Recorded only after the folder list has really moved, so m_drive never names a drive
        // that failed to open.
        m_drive = m_driveList->currentIndex();
        return;
    }
    // Putting the old entry back must not count as a new choice: that would call this method again
    // and reset the folder list, which the failed move should leave alone.
    const QSignalBlocker quiet(m_driveList);
    m_driveList->setCurrentIndex(m_drive);
    showMessage(QStringLiteral("The drive %1 cannot be opened: %2.").arg(root, moved.reason));
}

void FolderDialog::setGameFolder() {
    // Both values are copied before the signal goes out, because its receiver closes this dialog.
    // After the emit, only these copies and the result code are used.
    const QString folder = m_folderList->path();
    const bool autoLoad = m_autoLoadBox->isChecked();
    const long stored = gamefolder::store(folder, autoLoad);
    emit folderChosen(folder, autoLoad); // the program shows the main window and closes this dialog
    // The run goes on with the folder either way; the player learns that the
    // next start will ask again.
    if (stored != platform::kErrorSuccess)
        showMessage(QStringLiteral("Talvane could not remember the game folder for the next start: "
                                   "%1 cannot be written.")
                        .arg(QDir::toNativeSeparators(gamefolder::location())));
}

// Closing is always allowed and stores nothing; only Set Dir saves the choice.
void FolderDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace talvane
