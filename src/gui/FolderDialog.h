#pragma once

#include "platform/Files.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace talvane {

class FolderList;

// The game folder dialog: pick the game's folder and whether Save hooks the
// bind script into the game's autoexec file. Set Dir stores both and reports them.
class FolderDialog : public QWidget {
    Q_OBJECT
public:
    FolderDialog();

    // Opens the folder list at a folder; on failure the list stays where it was.
    platform::FileResult openAt(const QString& folder);

    QComboBox* driveList() const { return m_driveList; }
    FolderList* folderList() const { return m_folderList; }
    QPushButton* setDirButton() const { return m_setDirButton; }
    QCheckBox* autoLoadBox() const { return m_autoLoadBox; }

    void setGameFolder(); // "Set Dir"
    void changeDrive();

signals:
    void folderChosen(const QString& folder, bool autoLoad);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillDrives();

    QComboBox* m_driveList = nullptr;
    FolderList* m_folderList = nullptr;
    QPushButton* m_setDirButton = nullptr;
    QCheckBox* m_autoLoadBox = nullptr;
    int m_drive = -1; // the drive the folder list is on
};

} // namespace talvane
