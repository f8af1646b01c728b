/*
 * Swaps in Qt's own translations for a locale: each call takes out and deletes the translator left
 * by the last successful call, then loads the qtbase catalogue for the locale from Qt's
 * translations directory and installs it.
 */
#include "integrali/forms/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace integrali::forms {
namespace {

// The translator in place; the application owns it.
QPointer<QTranslator>& Installed() {
    static QPointer<QTranslator> translator;
    return translator;
}

}  // namespace

bool LoadQtTranslations(const QLocale& locale) {
    // The old translator goes before the new one loads, so a failed load leaves no Qt translation
    // installed.
    if (QTranslator* previous = Installed()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    Installed() = translator;
    return true;
}

}  // namespace integrali::forms
