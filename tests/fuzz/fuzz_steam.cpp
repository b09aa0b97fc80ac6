// Random Steam records: the reader never crashes, never gives an empty
// library or a folder name that leads out of steamapps/common, and reads back
// a manifest and a library list written the way Steam writes them.
#include "core/game/SteamFiles.h"

#include "FuzzSupport.h"

namespace steam = talvane::game::steam;

namespace {

// Steam doubles a backslash and escapes a quote inside a quoted value.
QByteArray quoted(QByteArray text) {
    text.replace('\\', "\\\\");
    text.replace('"', "\\\"");
    return '"' + text + '"';
}

bool plainFolderName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':'));
}

// No value holds entries, and nesting stays within what the reader keeps.
void requireShape(const QList<steam::Entry>& entries, int depth) {
    require(depth <= 40);
    for (const steam::Entry& entry : entries) {
        require(entry.group || entry.children.isEmpty());
        requireShape(entry.children, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QByteArray text = take(data, 16384);
    const QByteArray name = take(data, 64);
    const QByteArray library = take(data, 128);

    requireShape(steam::parse(text), 0);
    for (const QString& folder : steam::libraryFolders(text))
        require(!folder.isEmpty());
    const QString found = steam::installFolderName(text);
    require(found.isEmpty() || plainFolderName(found));

    // A manifest as Steam writes it, after whatever damage came before it in the file.
    const QByteArray manifest =
        "\"AppState\"\n{\n\t\"appid\"\t\t\"9010\"\n\t\"installdir\"\t\t" + quoted(name) + "\n}\n";
    const QString expected = QString::fromUtf8(name);
    require(steam::installFolderName(manifest) == (plainFolderName(expected) ? expected : QString()));

    // Both formats of the library list name the same folder.
    const QByteArray newFormat =
        "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t" + quoted(library) + "\n\t}\n}\n";
    const QByteArray oldFormat = "\"LibraryFolders\"\n{\n\t\"1\"\t\t" + quoted(library) + "\n}\n";
    const QStringList expectedLibraries =
        library.isEmpty() ? QStringList() : QStringList{QString::fromUtf8(library)};
    require(steam::libraryFolders(newFormat) == expectedLibraries);
    require(steam::libraryFolders(oldFormat) == expectedLibraries);
    return 0;
}
