#include "FolderList.h"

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
    rebuild();
}

QString FolderList::path() const {
    return QDir::toNativeSeparators(m_path);
}

platform::FileResult FolderList::setPath(const QString& designPath) {
    const QString cleaned =
        QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(platform::nativePath(designPath)));
    const QFileInfo info(cleaned);
    if (!info.exists() || !info.isDir())
        return platform::FileResult::failure(platform::FileError::PathNotFound,
                                             QStringLiteral("the folder %1 does not exist").arg(designPath));
    if (!info.isReadable() || !QDir(cleaned).isReadable())
        return platform::FileResult::failure(platform::FileError::AccessDenied,
                                             QStringLiteral("the folder %1 cannot be read").arg(designPath));
    if (cleaned != m_path || m_toBeCreated) {
        m_path = cleaned;
        m_toBeCreated = false;
        rebuild();
    }
    return {};
}

void FolderList::setPathToBeCreated(const QString& designPath) {
    m_path = QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(platform::nativePath(designPath)));
    m_toBeCreated = true;
    rebuild();
}

void FolderList::rebuild() {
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
    QStringList chain;
    for (QDir dir(existing);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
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
            item->setToolTip(QStringLiteral("Not there yet: Save creates it."));
        }
    }
    QListWidgetItem* open = item(count() - 1);
    const QStringList children = m_toBeCreated ? QStringList()
                                               : QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                        QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(folder, child, this);
        item->setData(kLevelRole, level);
        item->setData(kPathRole, QDir(m_path).filePath(child));
    }
    setCurrentItem(open);
    scrollToItem(open, QAbstractItemView::PositionAtTop);
}

} // namespace talvane
