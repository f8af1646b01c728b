// The program: opens on the start window and ends when its last window closes.
#include <QApplication>
#include <QIcon>

#include "integrali/forms/translations.h"
#include "integrali/resources.h"
#include "integrali/start_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    integrali::forms::LoadQtTranslations();
    // The desktop entry that Linux desktops show the windows under, with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("integrali"));
    integrali::risorse::inizializza();
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(integrali::risorse::kIcona)));
    integrali::Form1 form1;
    form1.Show();
    return QApplication::exec();
}
