#pragma once

#include "core/game/Installations.h"
#include "platform/Files.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace talvane {

class FolderList;
class InstallationSearch;

// The game folder dialog: pick the game's folder and whether Save hooks the
// bind script into the game's autoexec file. Set Dir stores both and reports them.
// The game's installations found on this computer are listed above the
// folder list, once the first is found: a click on one opens its folder in
// the folder list, so Set Dir stores the folder the list shows, as always.
// An engine's home that the game makes at its first start, and has not yet,
// opens as a folder still to be made, which Save then creates.
class FolderDialog : public QWidget {
    Q_OBJECT
public:
    FolderDialog();
    ~FolderDialog() override;

    // Opens the folder list at a folder; on failure the list stays where it was.
    platform::FileResult openAt(const QString& folder);

    QComboBox* driveList() const { return m_driveList; }
    FolderList* folderList() const { return m_folderList; }
    QPushButton* setDirButton() const { return m_setDirButton; }
    QCheckBox* autoLoadBox() const { return m_autoLoadBox; }
    QListWidget* installationList() const { return m_installationList; }
    // Whether looking for installations has ended.
    bool installationSearchFinished() const;
    // Whether the drive list's entry is a drive that answered, or one not asked yet.
    bool driveReady(int index) const;

    void setGameFolder(); // "Set Dir"
    void changeDrive();
    void openInstallation(QListWidgetItem* item);

signals:
    void folderChosen(const QString& folder, bool autoLoad);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillDrives();
    void showDriveAnswer(const QString& root, bool ready);
    void showDriveText(int index);                    // in the language installed now
    void showInstallationText(QListWidgetItem* item); // the same
    void stopDriveCheck();
    void addInstallation(const game::Installation& installation);
    void showInstallations();

    QComboBox* m_driveList = nullptr;
    FolderList* m_folderList = nullptr;
    QPushButton* m_setDirButton = nullptr;
    QCheckBox* m_autoLoadBox = nullptr;
    QGroupBox* m_folderFrame = nullptr;
    QGroupBox* m_optionsFrame = nullptr;
    QGroupBox* m_installationFrame = nullptr;
    QListWidget* m_installationList = nullptr;
    InstallationSearch* m_search = nullptr;
    struct DriveCheck;
    std::shared_ptr<DriveCheck> m_driveCheck;
    int m_drive = -1; // the drive the folder list is on
};

} // namespace talvane
