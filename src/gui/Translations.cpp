/*
 * Swaps the application's translators as a set: installing first removes what an earlier call put
 * in, then loads Talvane's texts and, only if those were found, Qt's own. The translators and the
 * language code sit in two function-local statics that installing and removing change together, so
 * currentLanguage() follows the last call.
 */
#include "gui/Translations.h"

#include "core/stores/LanguageStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

// The files live in a static library, so they are registered by hand.
static void initTranslationResources() {
    Q_INIT_RESOURCE(talvane_translations);
}

namespace talvane {

namespace {
// Owns the translators, since QCoreApplication keeps only pointers to those it is given.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& installedLanguage() {
    static QString language;
    return language;
}
} // namespace

QLocale chosenLanguage() {
    const QString chosen = stores::language::read();
    // The match is exact: a stored "de" is taken, while "de_AT" falls through to the system's
    // locale.
    for (const Language& language : kLanguages)
        if (chosen == QLatin1String(language.code))
            return QLocale(chosen);
    return QLocale::system();
}

QString currentLanguage() {
    return installedLanguage().isEmpty() ? QStringLiteral("en") : installedLanguage();
}

QString installTranslations(const QLocale& locale) {
    // The static's initialiser runs once, so later calls skip the registration.
    static const bool registered = (initTranslationResources(), true);
    Q_UNUSED(registered);
    removeTranslations();
    auto own = std::make_unique<QTranslator>();
    // The embedded files: :/translations/talvane_de.qm, talvane_fr.qm.
    if (!own->load(locale, QStringLiteral("talvane"), QStringLiteral("_"), QStringLiteral(":/translations")))
        return {};
    // Keeps the part before the first underscore: "de_AT" becomes "de".
    const QString language = own->language().section(QLatin1Char('_'), 0, 0);
    installedLanguage() = language;
    QCoreApplication::installTranslator(own.get());
    installed().push_back(std::move(own));
    // Qt's own texts: beside the program where a package put them (the
    // Windows zip and installer), else where the system's Qt keeps them.
    for (const QString& folder : {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qt.get());
            // Moving the unique_ptr leaves the translator at its address, so the pointer just
            // installed stays valid.
            installed().push_back(std::move(qt));
            break;
        }
    }
    return language;
}

void removeTranslations() {
    for (const std::unique_ptr<QTranslator>& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    installedLanguage().clear();
}

} // namespace talvane
