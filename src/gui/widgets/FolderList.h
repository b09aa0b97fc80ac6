#pragma once

#include "platform/Files.h"

#include <QListWidget>

namespace talvane {

// A folder list: the path from the drive's root down to the open folder, then
// that folder's subfolders. A double-click (or Enter) opens a folder, which
// makes it the path; a single click only highlights it.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // The open folder: no trailing separator, except at a drive's root.
    QString path() const;
    // Opens a folder given as the program writes paths. A folder that does not
    // exist gives PathNotFound; one that cannot be read, AccessDenied; one
    // whose drive does not answer within a moment, NoAnswer (the listing runs
    // on a thread of its own). On failure the list stays where it was.
    platform::FileResult setPath(const QString& designPath);
    // Shows a folder that Save will create as the open one: the path down to
    // it, the missing folders marked as such, and no subfolders. path() then
    // names it, so Set Dir takes it; opening any folder listed leaves it.
    void setPathToBeCreated(const QString& designPath);
    // Whether the open folder is one still to be created.
    bool isToBeCreated() const { return m_toBeCreated; }

private:
    void rebuild(const QStringList& children);

    QString m_path; // clean, with '/' separators
    bool m_toBeCreated = false;
};

} // namespace talvane
