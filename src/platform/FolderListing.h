#pragma once

#include "Files.h"
#include "Seam.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// A folder's subfolders, listed so that a link in it to a drive that does not
// answer (a network share gone stale) holds up nothing but its own thread.
namespace talvane::platform {

struct FolderListing {
    FileResult opened;      // the folder could not be listed: PathNotFound, AccessDenied, NoAnswer
    QStringList subfolders; // names, letter case aside in order; links to folders among them
};

// Lists a folder's subfolders (hidden ones aside) on the calling thread,
// which the folder itself may hold up. Entries that are folders are known from
// the listing; each link is asked where it leads on a thread of its own, all
// of them together for at most linkWait, and one that has not answered by then
// is left out.
FolderListing listSubfolders(const QString& folder, std::chrono::milliseconds linkWait);

// How a link is asked whether it leads to a folder, in place of the system
// while it lives (it runs on the link's own thread, taken when listing starts).
using LinkProbe = std::function<bool(const QString& link)>;
class ScopedLinkProbe : public Override<LinkProbe> {
public:
    explicit ScopedLinkProbe(LinkProbe probe);
};

} // namespace talvane::platform
