#include "FolderList.h"

#include "platform/Drives.h"
#include "platform/FolderListing.h"
#include "platform/Threads.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyledItemDelegate>

namespace talvane {

namespace {

constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kPathRole = Qt::UserRole + 2;
constexpr int kIndent = 8;

// Indents each entry by its depth below the drive's root.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + index.data(kLevelRole).toInt() * kIndent);
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) +
               QSize(index.data(kLevelRole).toInt() * kIndent, 0);
    }
};

// How long a link in the folder may take to say where it leads; the whole
// listing waits for the folder's drive as long as the dialog waits for a drive.
constexpr std::chrono::milliseconds kLinkWait{1000};

// The folder's subfolders, listed on a thread of its own: a folder (or a link
// in it) on a drive that does not answer holds up that thread, never the window.
// A folder that has not answered in time fails with NoAnswer; the caller says why.
platform::FolderListing listed(const QString& folder) {
    std::optional<platform::FolderListing> listing = platform::runWithin<platform::FolderListing>(
        platform::kDriveAnswerTimeout, [folder] { return platform::listSubfolders(folder, kLinkWait); });
    if (!listing) {
        platform::FolderListing none;
        none.opened = platform::FileResult::failure(platform::FileError::NoAnswer, QString());
        return none;
    }
    return std::move(*listing);
}

QString displayName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const platform::FileResult opened = setPath(item->data(kPathRole).toString());
        Q_UNUSED(opened); // an unreadable folder simply does not open
    });
    m_path = QDir::cleanPath(QDir::currentPath());
    const platform::FolderListing listing = listed(m_path);
    rebuild(listing.subfolders); // a current folder that cannot be listed shows only its path
}

QString FolderList::path() const {
    return QDir::toNativeSeparators(m_path);
}

platform::FileResult FolderList::setPath(const QString& designPath) {
    const QString cleaned =
        QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(platform::nativePath(designPath)));
    platform::FolderListing listing = listed(cleaned);
    if (!listing.opened.ok()) {
        // The listing speaks of the folder as the program names it, in a
        // reason that stands inside a sentence on what could not be opened.
        switch (listing.opened.error) {
        case platform::FileError::NoAnswer:
            //: Why a folder cannot be opened, inside a sentence; %1 is the folder.
            listing.opened.reason = tr("the folder %1 does not answer").arg(designPath);
            break;
        case platform::FileError::PathNotFound:
            //: Why a folder cannot be opened, inside a sentence; %1 is the folder.
            listing.opened.reason = tr("the folder %1 does not exist").arg(designPath);
            break;
        case platform::FileError::AccessDenied:
            //: Why a folder cannot be opened, inside a sentence; %1 is the folder.
            listing.opened.reason = tr("the folder %1 cannot be read").arg(designPath);
            break;
        default:
            break;
        }
        return listing.opened;
    }
    if (cleaned != m_path || m_toBeCreated) {
        m_path = cleaned;
        m_toBeCreated = false;
        rebuild(listing.subfolders);
    }
    return {};
}

void FolderList::setPathToBeCreated(const QString& designPath) {
    m_path = QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(platform::nativePath(designPath)));
    m_toBeCreated = true;
    rebuild({});
}

void FolderList::rebuild(const QStringList& children) {
    clear();
    static const QFileIconProvider icons;
    const QIcon folder = icons.icon(QFileIconProvider::Folder);

    // Folders still to be created stand below the longest part of the path that exists.
    QStringList missing;
    QString existing = m_path;
    while (m_toBeCreated && !QFileInfo(existing).isDir()) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        missing.prepend(existing);
        existing = parent;
    }
    // The path down to it, from its text alone: asking the folders above
    // could wait for a drive that does not answer.
    QStringList chain;
    for (QString step = existing;;) {
        chain.prepend(step);
        const QString parent = QFileInfo(step).path();
        if (parent == step || parent == QLatin1String("."))
            break;
        step = parent;
    }
    int level = 0;
    for (const QString& step : chain + missing) {
        auto* item = new QListWidgetItem(folder, displayName(step), this);
        item->setData(kLevelRole, level++);
        item->setData(kPathRole, step);
        if (missing.contains(step)) {
            QFont italic = item->font();
            italic.setItalic(true);
            item->setFont(italic);
            item->setToolTip(tr("Not there yet: Save creates it."));
        }
    }
    QListWidgetItem* open = item(count() - 1);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(folder, child, this);
        item->setData(kLevelRole, level);
        item->setData(kPathRole, QDir(m_path).filePath(child));
    }
    setCurrentItem(open);
    scrollToItem(open, QAbstractItemView::PositionAtTop);
}

} // namespace talvane
