/*
 * Holds one process-wide error box that can be replaced. Each report goes to that box, or, while
 * it is empty, to a modal critical message box titled with the application name.
 */
#include "integrali/forms/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace integrali::forms {
namespace {

// This static starts empty on first use, so the message box is the default.
ErrorBox& CurrentBox() {
    static ErrorBox box;
    return box;
}

void ShowMessageBox(const ErrorReport& report) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    QStringLiteral("Errore di run-time '%1':\n\n%2")
                        .arg(report.number)
                        .arg(QString::fromStdString(report.text)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

ErrorBox SetErrorBox(ErrorBox box) {
    return std::exchange(CurrentBox(), std::move(box));
}

void ShowErrorBox(const ErrorReport& report) {
    if (CurrentBox()) {
        CurrentBox()(report);
    } else {
        ShowMessageBox(report);
    }
}

}  // namespace integrali::forms
