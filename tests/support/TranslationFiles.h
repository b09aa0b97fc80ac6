#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The translation files (translations/talvane_<language>.ts) as the tests read them.
namespace talvane::test {

struct TsMessage {
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;     // new or changed since a translator last looked
    QStringList translations;    // one text, or one per plural form; empty ones when none is written
};

struct TsFile {
    QString language;            // "de", "fr"
    QList<TsMessage> messages;
    QString error;               // why the file could not be read, else empty
};

TsFile readTsFile(const QString& path);

// The repository's translation files.
QStringList translationFilePaths();

// What a translation breaks: a placeholder (%1 … %99, %n) the source has and a
// translation lacks or the other way round, a count of plural forms that is not
// the language's, a plural text whose source has no %n. One line each, naming
// the source text.
QStringList translationProblems(const TsFile& file);

} // namespace talvane::test
