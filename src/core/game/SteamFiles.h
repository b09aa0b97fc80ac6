#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Steam's records of where games are: its library list (libraryfolders.vdf)
// and a game's manifest (appmanifest_<id>.acf), both in Steam's text format of
// quoted keys, quoted values and braced groups.
namespace talvane::game::steam {

inline constexpr char kGameAppId[] = "9010";
inline constexpr char kLibraryListFile[] = "libraryfolders.vdf";
// The folder name under steamapps/common when no manifest names another.
inline constexpr char kGameFolderName[] = "Return to Castle Wolfenstein";

// The game's manifest in a library's steamapps folder: appmanifest_<id>.acf.
QString gameManifestFile();

// One key with either a text value or a group of further entries.
struct Entry {
    QString key;
    QString value;
    QList<Entry> children;
    bool group = false;

    // The first child of that key, compared without regard to letter case.
    const Entry* child(QStringView name) const;
};

// Every complete entry of the text, in order. A truncated text gives what came
// before the cut; groups nested deeper than Steam writes are left out.
QList<Entry> parse(const QByteArray& text);

// The library folders a libraryfolders.vdf lists, as written: the old format
// ("1" "D:\\Games\\Steam") and the new one ("0" { "path" "..." }).
QStringList libraryFolders(const QByteArray& vdfText);

// The game's folder name under steamapps/common as its manifest gives it, or an
// empty text when the manifest names none or one that is not a plain folder name.
QString installFolderName(const QByteArray& manifestText);

} // namespace talvane::game::steam
