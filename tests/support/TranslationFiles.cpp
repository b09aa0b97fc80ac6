/*
 * Reads Qt's .ts translation files into plain records and checks the records for mistakes.
 * readTsFile walks the XML once, filling one message at a time, and translationProblems then
 * compares each written translation's placeholders and number of plural forms with what the source
 * text and the language ask for. Reading errors go into the record's error text, which
 * translationProblems does not look at, so a caller has to check it separately.
 */
#include "TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace talvane::test {

TsFile readTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == u"name") {
                // The context is named once, ahead of its messages, and holds for each message
                // until the next name element.
                context = xml.readElementText();
            } else if (name == u"message") {
                // Starts from a fresh record, so that no text or flag of the message before
                // carries over.
                message = TsMessage{context, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", false, {}};
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.unfinished = xml.attributes().value(QLatin1String("type")) == u"unfinished";
                // A plural message keeps its texts in numerusform children, and readElementText
                // raises an error on child elements, so those are left to the branch below.
                if (!message.numerus)
                    message.translations << xml.readElementText();
            } else if (name == u"numerusform") {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages << message;
        }
    }
    // Messages completed before the error stay in the result.
    if (xml.hasError())
        ts.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

QStringList translationFilePaths() {
    const QDir folder(QStringLiteral(TALVANE_SOURCE_DIR "/translations"));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("talvane_*.ts")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

namespace {
// Gives the distinct placeholders in sorted order, so translations may reorder or repeat them. The
// L for localized numbers is dropped: "%L2 of %1" and "%1: %2, %2" both give %1 and %2.
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured().remove(QLatin1Char('L'));
    found.sort();
    found.removeDuplicates();
    return found;
}

// How many plural forms Qt's rules give each language the project is translated into.
const QMap<QString, int>& pluralFormCounts() {
    static const QMap<QString, int> counts{{QStringLiteral("de"), 2}, {QStringLiteral("fr"), 2}};
    return counts;
}
} // namespace

QStringList translationProblems(const TsFile& file) {
    QStringList problems;
    const QString language = file.language.section(QLatin1Char('_'), 0, 0);
    // "de_DE" is looked up as "de". An unknown language gives 0, which is reported once and turns
    // off the form count check below, while the placeholder checks still run.
    const int forms = pluralFormCounts().value(language, 0);
    if (forms == 0)
        problems << QStringLiteral("%1: no count of plural forms is known for this language").arg(language);
    for (const TsMessage& message : file.messages) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
        const QStringList wanted = placeholders(message.source);
        if (message.numerus && !wanted.contains(QStringLiteral("%n")))
            problems << where + QStringLiteral(": a plural text without %n");
        const bool written = std::any_of(message.translations.cbegin(), message.translations.cend(),
                                         [](const QString& text) { return !text.isEmpty(); });
        // A message with no text in any form counts as not yet translated, which is no problem
        // here.
        if (!written)
            continue;
        if (message.numerus && forms > 0 && message.translations.size() != forms)
            problems << where + QStringLiteral(": %1 plural forms instead of %2")
                                    .arg(message.translations.size())
                                    .arg(forms);
        // Once one form is written, an empty one is checked too: for "%n files" with the forms "%n
        // Dateien" and "", the second is reported as lacking %n.
        for (const QString& translation : message.translations)
            if (placeholders(translation) != wanted)
                problems << where + QStringLiteral(": the translation \"%1\" has %2 instead of %3")
                                        .arg(translation, placeholders(translation).join(QLatin1Char(' ')),
                                             wanted.join(QLatin1Char(' ')));
    }
    return problems;
}

} // namespace talvane::test
