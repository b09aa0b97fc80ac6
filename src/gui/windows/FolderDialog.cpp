#include "gui/windows/FolderDialog.h"

#include "core/stores/GameFolderStore.h"
#include "gui/model/InstallationSearch.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/PlainText.h"
#include "gui/windows/MessageBox.h"
#include "gui/windows/Twips.h"
#include "gui/windows/WindowSetup.h"
#include "platform/Drives.h"
#include "platform/Registry.h"
#include "platform/Threads.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>

#include <mutex>

namespace talvane {

namespace {

// The installations' frame, above the others, which move down to make room.
constexpr int kInstallationFrameHeight = 1215;
constexpr int kFrameGap = 60;
constexpr int kOfferedFolderRole = Qt::UserRole;
constexpr int kInstalledFolderRole = Qt::UserRole + 1;
constexpr int kKindRole = Qt::UserRole + 2;
constexpr int kDriveRootRole = Qt::UserRole;

QString shownFolder(const QString& folder) {
    return QDir::toNativeSeparators(folder);
}

} // namespace

// What the thread asking the drives and the dialog share: the thread reports
// only while holding the lock and while the dialog is there to receive it.
struct FolderDialog::DriveCheck {
    std::mutex mutex;
    FolderDialog* receiver = nullptr;
};

FolderDialog::FolderDialog() {
    setUpWindow(this, "folderDialog", QString());
    setFixedSize(tw(4590), tw(3375));
    placeCentred(this);

    auto* folderFrame = new QGroupBox(this);
    m_folderFrame = folderFrame;
    folderFrame->setObjectName(QStringLiteral("folderFrame"));
    folderFrame->setGeometry(twRect(120, 0, 2055, 3255));
    m_driveList = new QComboBox(folderFrame);
    m_driveList->setObjectName(QStringLiteral("driveList"));
    m_driveList->setGeometry(twRect(120, 240, 1815, 315));
    m_folderList = new FolderList(folderFrame);
    m_folderList->setObjectName(QStringLiteral("folderList"));
    m_folderList->setGeometry(twRect(120, 720, 1815, 1890));
    m_setDirButton = new QPushButton(folderFrame);
    m_setDirButton->setObjectName(QStringLiteral("setDirButton"));
    m_setDirButton->setGeometry(twRect(480, 2760, 1095, 375));
    connect(m_setDirButton, &QPushButton::clicked, this, &FolderDialog::setGameFolder);

    auto* optionsFrame = new QGroupBox(this);
    m_optionsFrame = optionsFrame;
    optionsFrame->setObjectName(QStringLiteral("optionsFrame"));
    optionsFrame->setGeometry(twRect(2280, 0, 2175, 3255));
    m_autoLoadBox = new QCheckBox(optionsFrame);
    m_autoLoadBox->setObjectName(QStringLiteral("autoLoadBox"));
    // As wide as the frame allows, so the caption is never cut.
    m_autoLoadBox->setGeometry(tw(60), tw(360), tw(2175) - tw(60) - 3, tw(255));

    m_installationFrame = new QGroupBox(this);
    m_installationFrame->setObjectName(QStringLiteral("installationFrame"));
    m_installationFrame->setGeometry(twRect(120, 0, 4335, kInstallationFrameHeight));
    m_installationFrame->hide();
    m_installationList = new QListWidget(m_installationFrame);
    m_installationList->setObjectName(QStringLiteral("installationList"));
    m_installationList->setGeometry(twRect(120, 240, 4095, 855));
    m_installationList->setTextElideMode(Qt::ElideMiddle);
    m_installationList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_installationList->setUniformItemSizes(true);
    connect(m_installationList, &QListWidget::itemClicked, this, &FolderDialog::openInstallation);
    connect(m_installationList, &QListWidget::itemActivated, this, &FolderDialog::openInstallation);

    setTabOrder(m_installationList, m_driveList);
    setTabOrder(m_driveList, m_folderList);
    setTabOrder(m_folderList, m_setDirButton);
    setTabOrder(m_setDirButton, m_autoLoadBox);

    fillDrives();
    connect(m_driveList, &QComboBox::currentIndexChanged, this, &FolderDialog::changeDrive);

    m_search = new InstallationSearch(game::searchRoots(), this);
    connect(m_search, &InstallationSearch::found, this, &FolderDialog::addInstallation);

    translateTexts(this, [this, folderFrame] {
        setWindowTitle(tr("RTCW Options"));
        folderFrame->setTitle(tr("RTCW Directory"));
        m_driveList->setAccessibleName(tr("Drive"));
        for (int index = 0; index < m_driveList->count(); ++index)
            showDriveText(index);
        m_folderList->setAccessibleName(tr("Folder"));
        m_setDirButton->setText(tr("Set Dir"));
        m_autoLoadBox->setText(tr("Auto Load Radio CFG"));
        fitCaption(m_autoLoadBox);
        m_installationFrame->setTitle(tr("RTCW Installations Found"));
        m_installationList->setAccessibleName(tr("Installations found"));
        for (int row = 0; row < m_installationList->count(); ++row)
            showInstallationText(m_installationList->item(row));
    });
}

FolderDialog::~FolderDialog() {
    stopDriveCheck();
    delete m_search; // stops the looking before the controls it reports to go
}

void FolderDialog::stopDriveCheck() {
    if (!m_driveCheck)
        return;
    const std::lock_guard lock(m_driveCheck->mutex);
    m_driveCheck->receiver = nullptr;
}

bool FolderDialog::installationSearchFinished() const {
    return !m_search || m_search->isFinished();
}

void FolderDialog::addInstallation(const game::Installation& installation) {
    if (m_installationFrame->isHidden())
        showInstallations();
    auto* item = new QListWidgetItem(m_installationList);
    item->setData(kOfferedFolderRole, installation.offeredFolder);
    item->setData(kInstalledFolderRole, installation.folder);
    item->setData(kKindRole, int(installation.kind));
    showInstallationText(item);
}

void FolderDialog::showInstallationText(QListWidgetItem* item) {
    const QString offered = item->data(kOfferedFolderRole).toString();
    const QString installed = item->data(kInstalledFolderRole).toString();
    const QString folder = shownFolder(offered);
    //: An installation found: %1 is its kind ("Steam"), %2 its folder.
    item->setText(tr("%1: %2").arg(game::kindName(game::Kind(item->data(kKindRole).toInt())), folder));
    // The game's own folder, where that is not the folder offered (one the player cannot write).
    item->setToolTip(plainToolTip(
        offered == installed
            ? folder
            //: %1 is the folder offered (one line of its own), %2 the folder the game is installed in.
            : tr("%1\nThe game is installed in %2; it keeps its files in this folder.")
                  .arg(folder, shownFolder(installed))));
}

// The frames below make room for the list, keeping their places relative to each other.
void FolderDialog::showInstallations() {
    const int shift = tw(kInstallationFrameHeight + kFrameGap);
    for (QWidget* frame : {static_cast<QWidget*>(m_folderFrame), static_cast<QWidget*>(m_optionsFrame)})
        frame->move(frame->x(), frame->y() + shift);
    setFixedSize(width(), height() + shift);
    m_installationFrame->show();
    placeOnScreen(this, pos());
}

void FolderDialog::openInstallation(QListWidgetItem* item) {
    if (!item)
        return;
    const QString offered = item->data(kOfferedFolderRole).toString();
    const platform::FileResult opened = m_folderList->setPath(offered);
    if (opened.error == platform::FileError::PathNotFound &&
        game::isEngineHome(offered, game::searchRoots())) {
        // The game makes its home at its first start; a player who has not started it yet may choose it all
        // the same.
        m_folderList->setPathToBeCreated(offered);
        showMessage(tr("The folder %1 is not there yet: the game creates it when it first starts. "
                       "Choose it with Set Dir, and Save creates it with its main folder.")
                        .arg(shownFolder(offered)));
    } else if (!opened.ok()) {
        //: %1 says why, as in "the folder … cannot be read".
        showMessage(tr("That installation's folder cannot be opened: %1.").arg(opened.reason));
        return;
    }
    // The drive list shows the drive the folder list is on now.
    const int drive = m_driveList->findData(platform::driveOf(m_folderList->path()), kDriveRootRole);
    if (drive >= 0) {
        const QSignalBlocker quiet(m_driveList);
        m_driveList->setCurrentIndex(drive);
        m_drive = drive;
    }
}

platform::FileResult FolderDialog::openAt(const QString& folder) {
    const platform::FileResult opened = m_folderList->setPath(folder);
    // A home chosen before the game's first start, and not saved to yet, is shown as chosen.
    if (opened.error == platform::FileError::PathNotFound &&
        game::isEngineHome(folder, game::searchRoots())) {
        m_folderList->setPathToBeCreated(folder);
        return {};
    }
    return opened;
}

// The list shows every drive at once; each is then asked, on a thread of its
// own, whether it answers, and one that does not is shown as not ready and
// cannot be chosen.
void FolderDialog::fillDrives() {
    const QStringList roots = platform::drives();
    for (const QString& root : roots)
        m_driveList->addItem(root, root);
    m_drive = int(roots.indexOf(platform::driveOf(QDir::currentPath())));
    if (m_drive < 0)
        m_drive = 0;
    m_driveList->setCurrentIndex(m_drive);

    m_driveCheck = std::make_shared<DriveCheck>();
    m_driveCheck->receiver = this;
    platform::startThread([check = m_driveCheck, roots, probe = platform::driveProbe()] {
        for (const QString& root : roots) {
            {
                const std::lock_guard lock(check->mutex);
                if (!check->receiver)
                    return; // the dialog has gone: the drives left are not asked
            }
            const bool ready = platform::driveAnswers(root, platform::kDriveAnswerTimeout, probe);
            const std::lock_guard lock(check->mutex);
            FolderDialog* receiver = check->receiver;
            if (!receiver)
                return;
            QMetaObject::invokeMethod(
                receiver, [receiver, root, ready] { receiver->showDriveAnswer(root, ready); },
                Qt::QueuedConnection);
        }
    }); // a drive that never answers holds up only this thread, left to end by itself
}

void FolderDialog::showDriveAnswer(const QString& root, bool ready) {
    const int index = m_driveList->findData(root, kDriveRootRole);
    auto* items = qobject_cast<QStandardItemModel*>(m_driveList->model());
    if (index < 0 || !items)
        return;
    items->item(index)->setEnabled(ready);
    showDriveText(index);
}

void FolderDialog::showDriveText(int index) {
    const QString root = m_driveList->itemData(index, kDriveRootRole).toString();
    //: A drive in the drive list that does not answer; %1 is the drive.
    m_driveList->setItemText(index, driveReady(index) ? root : tr("%1 (not ready)").arg(root));
}

bool FolderDialog::driveReady(int index) const {
    const auto* items = qobject_cast<const QStandardItemModel*>(m_driveList->model());
    return index >= 0 && items && items->item(index)->isEnabled();
}

void FolderDialog::changeDrive() {
    const QString root = m_driveList->currentData(kDriveRootRole).toString();
    // Opening a drive that does not answer would hold the window up: it is asked first, on a thread of its
    // own.
    if (!platform::driveAnswers(root, platform::kDriveAnswerTimeout, platform::driveProbe())) {
        showDriveAnswer(root, false);
        const QSignalBlocker quiet(m_driveList);
        m_driveList->setCurrentIndex(m_drive);
        showMessage(tr("The drive %1 cannot be opened: it is not ready.").arg(root));
        return;
    }
    // A drive's current folder: the process's own when it is on that drive.
    const QString target = platform::driveOf(QDir::currentPath()) == root ? QDir::currentPath() : root;
    const platform::FileResult moved = m_folderList->setPath(target);
    if (moved.ok()) {
        m_drive = m_driveList->currentIndex();
        return;
    }
    const QSignalBlocker quiet(m_driveList);
    m_driveList->setCurrentIndex(m_drive);
    //: %1 is the drive, %2 says why, as in "the folder … cannot be read".
    showMessage(tr("The drive %1 cannot be opened: %2.").arg(root, moved.reason));
}

void FolderDialog::setGameFolder() {
    const QString folder = m_folderList->path();
    const bool autoLoad = m_autoLoadBox->isChecked();
    const long stored = stores::gamefolder::store(folder, autoLoad);
    emit folderChosen(folder, autoLoad); // the program shows the main window and closes this dialog
    // The run goes on with the folder either way; the player learns that the
    // next start will ask again.
    if (stored != platform::kErrorSuccess)
        //: %1 is where the game folder is stored: a registry key or a file.
        showMessage(tr("Talvane could not remember the game folder for the next start: %1 cannot be written.")
                        .arg(QDir::toNativeSeparators(stores::gamefolder::location())));
}

void FolderDialog::closeEvent(QCloseEvent* event) {
    stopDriveCheck();
    delete m_search;
    m_search = nullptr;
    event->accept();
    emit closed();
}

} // namespace talvane
