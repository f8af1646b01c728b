// Qt's own texts, such as the text boxes' context menu ("Annulla", "Copia",
// "Incolla") and the standard buttons, in the user's language. The program's
// own captions are fixed and need none of this.
#pragma once

#include <QLocale>

namespace integrali::forms {

// Loads Qt's translations for `locale` (by default the user's) into the
// application, in place of any loaded before; call once the application
// object exists. Returns false, and Qt's texts stay English, when the
// translations for the locale are not installed.
bool LoadQtTranslations(const QLocale& locale = QLocale());

}  // namespace integrali::forms
