#include "core/save/EngineHome.h"

#include "core/filenames/FileNames.h"
#include "core/game/EngineFolders.h"
#include "core/game/GameFiles.h"
#include "core/save/SaveMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvane::save {

using platform::FileError;
using platform::FileResult;

HomeCreation createEngineHome(const QString& gameFolder, const game::SearchRoots& roots) {
    const QString folder = platform::comparablePath(gameFolder);
    const QString home = game::engineHomeOf(folder, roots);
    if (home.isEmpty() || !game::spellingOnDisk(folder, game::mainFolderNames()).isEmpty())
        return {};
    // The player's home is where the engine's own home goes; without it there is nowhere to start.
    const QString base = QDir::cleanPath(roots.home);
    if (!QDir::isAbsolutePath(base) || !QFileInfo(base).isDir())
        return {FileResult::failure(
                    FileError::PathNotFound,
                    QCoreApplication::translate("Save", "the folder %1 does not exist").arg(shownPath(base))),
                home};
    // The steps below the player's home, as the known home is spelled, then main.
    const QString below =
        QDir(base).relativeFilePath(home) + QLatin1Char('/') + QLatin1String(filenames::kMainFolder);
    QString current = base;
    for (const QString& step : below.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + step;
        const QFileInfo info(current);
        if (info.isDir()) // a link to a folder counts: ~/.wolf is often one to another disk
            continue;
        if (info.isSymLink() || info.exists())
            return {FileResult::failure(
                        FileError::AccessDenied,
                        info.isSymLink()
                            ? QCoreApplication::translate("Save", "it is a link that leads to no folder")
                            : QCoreApplication::translate("Save", "a file of that name is in the way")),
                    current};
        if (!QDir().mkdir(current))
            return {FileResult::failure(
                        FileError::AccessDenied,
                        QCoreApplication::translate("Save", "the folder above it cannot be written")),
                    current};
    }
    return {};
}

QString homeNotCreatedMessage(const HomeCreation& failed) {
    //: %1 is a folder, %2 why it could not be created ("a file of that name is in the way").
    return notCreatedHeadline() + QStringLiteral("\n\n") +
           QCoreApplication::translate("Save", "%1 could not be created: %2.")
               .arg(shownPath(failed.folder), failed.result.reason);
}

} // namespace talvane::save
