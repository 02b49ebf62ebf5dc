#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallUserLanguage()
{
    const QLocale locale;
    // Built into the program, so the build tree and the installed program
    // speak the same languages and nothing can go missing beside it.
    Install(locale, QStringLiteral("quillomar-bravelt"), QStringLiteral(":/translations"));
    // Debian ships these in qt6-translations-l10n; without it the buttons
    // stay English and nothing else changes.
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
