// The translation files the build embeds: every translation keeps its
// placeholders and the language's plural forms (a slip such as %2 for %1, or a
// lost plural form, fails here before a player sees a wrong number).
#include "TestSupport.h"
#include "TranslationFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace talvane::test {
namespace {

// Checks that translations keep their placeholders and plural forms and that no text is left
// untranslated. The first test makes its own small files: tsText() wraps messages into a whole
// document, readText() puts it on disk and parses it with readTsFile(), and translationProblems()
// lists the slips. The other two tests run the same reader over the files that
// translationFilePaths() names. So the first test shows that the checker finds slips, and the
// second relies on it to find none.
QString tsText(const char* language, const char* messages) {
    // Both places are filled by one call of arg(), which goes over the text once. The %1 and %2
    // inside the messages, which are what the tests are about, therefore stay as they are.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"en\">\n"
                          "<context>\n    <name>Save</name>\n%2</context>\n</TS>\n")
        .arg(QLatin1String(language), QLatin1String(messages));
}

// readTsFile() takes a path, so the text has to go through a real file. The folder is deleted on
// return, and the parsed result is what remains.
TsFile readText(const QString& text) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("talvane_xx.ts"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // QFile buffers what it writes, so without closing first the reader could find the file
    // incomplete.
    file.close();
    return readTsFile(path);
}

TEST(TranslationFiles, EachSlipInAPlaceholderOrAPluralFormIsFound) {
    struct Case {
        const char* what;
        const char* language;
        const char* messages;
        int problems;
    };
    // The order of placeholders is free, but the same ones must appear. A message counts as one
    // problem however it went wrong: %3 in place of %2 is both a loss and an addition, yet gives
    // 1. An unfinished message passes while it is empty and is checked once it has text. German
    // needs two plural forms, so a single one fails, and each form must hold %n, even the French
    // one for a single item. The unknown language fails with no message at all.
    const Case cases[] = {
        {"kept", "de", "<message><source>%1 could not be read: %2.</source>"
                       "<translation>%1 konnte nicht gelesen werden: %2.</translation></message>", 0},
        {"placeholders in another order", "fr", "<message><source>%1 runs %2</source>"
                                                "<translation>%2 par %1</translation></message>", 0},
        {"not translated yet", "de", "<message><source>%1 runs %2</source>"
                                     "<translation type=\"unfinished\"></translation></message>", 0},
        {"a placeholder lost", "de", "<message><source>%1 runs %2</source>"
                                     "<translation>%1 startet</translation></message>", 1},
        {"a placeholder changed", "de", "<message><source>In %1: %2</source>"
                                        "<translation>In %1: %3</translation></message>", 1},
        {"a placeholder added", "fr", "<message><source>Keys not remembered</source>"
                                      "<translation>Touches %1</translation></message>", 1},
        {"even unfinished", "fr", "<message><source>%1 runs %2</source>"
                                  "<translation type=\"unfinished\">%1</translation></message>", 1},
        {"plural forms kept", "de", "<message numerus=\"yes\"><source>and %n more</source><translation>"
                                    "<numerusform>und %n weiteres</numerusform>"
                                    "<numerusform>und %n weitere</numerusform></translation></message>", 0},
        {"a plural form lost", "de", "<message numerus=\"yes\"><source>and %n more</source><translation>"
                                     "<numerusform>und %n weitere</numerusform></translation></message>", 1},
        {"%n lost in one form", "fr", "<message numerus=\"yes\"><source>and %n more</source><translation>"
                                      "<numerusform>et un autre</numerusform>"
                                      "<numerusform>et %n autres</numerusform></translation></message>", 1},
        {"a plural text without %n", "de", "<message numerus=\"yes\"><source>and more</source><translation>"
                                           "<numerusform></numerusform><numerusform></numerusform>"
                                           "</translation></message>", 1},
        {"a language without a known count", "xx", "", 1},
    };
    for (const Case& c : cases) {
        const TsFile file = readText(tsText(c.language, c.messages));
        // The unknown language too has to parse without an error, so its problem comes from the
        // check and not from the reader.
        EXPECT_TRUE(file.error.isEmpty()) << c.what << ": " << file.error;
        EXPECT_EQ(translationProblems(file).size(), c.problems)
            << c.what << ": " << translationProblems(file).join(QLatin1Char('\n'));
    }
}

TEST(TranslationFiles, TheRepositorysFilesKeepEveryPlaceholderAndPluralForm) {
    const QStringList paths = translationFilePaths();
    // With no paths the loop would check nothing and the test would pass.
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        const TsFile file = readTsFile(path);
        ASSERT_TRUE(file.error.isEmpty()) << path << ": " << file.error;
        // The language named inside the file has to match its name, so "de" belongs in
        // talvane_de.ts.
        EXPECT_EQ(QStringLiteral("talvane_%1.ts").arg(file.language), QFileInfo(path).fileName());
        // Comparing with an empty list, not just its size, prints the problems themselves when
        // this fails.
        EXPECT_EQ(translationProblems(file), QStringList()) << path;
    }
}

// Every text a player sees has its German and French: a text new in the sources
// arrives unfinished and fails here until it is translated.
TEST(TranslationFiles, EveryTextIsTranslated) {
    for (const QString& path : translationFilePaths()) {
        const TsFile file = readTsFile(path);
        QStringList missing;
        for (const TsMessage& message : file.messages) {
            // One empty plural form is enough to count the text as missing, even if the other form
            // is filled.
            const bool empty = std::any_of(message.translations.cbegin(), message.translations.cend(),
                                           [](const QString& text) { return text.isEmpty(); });
            // A message without any translation needs its own test, because any_of over an empty
            // list is false.
            if (message.unfinished || message.translations.isEmpty() || empty)
                missing << message.context + QStringLiteral(": ") + message.source;
        }
        // The missing texts are gathered per file and compared once, so a single run names them
        // all.
        EXPECT_EQ(missing, QStringList()) << path << ": " << missing.size() << " texts not translated";
    }
}

} // namespace
} // namespace talvane::test
