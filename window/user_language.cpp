#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString& Language()
{
    static QString language = QStringLiteral("en");
    return language;
}

QTranslator* Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace

void InstallUserLanguage()
{
    const QLocale locale;
    // A language without a translation leaves the texts English; the
    // calculator works the same.
    if (QTranslator* own = Install(locale, QStringLiteral("quillomar-bravelt"), QStringLiteral(CALCULATOR_TRANSLATIONS)))
        Language() = own->language();
    // Debian ships these in qt6-translations-l10n; without it the buttons
    // stay English and nothing else changes.
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString UserLanguage()
{
    return Language();
}
