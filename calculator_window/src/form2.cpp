#include <QLocale>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "form2_layout.h"
#include "integrali/calculator_window.h"
#include "integrali/evaluation.h"

namespace integrali {
namespace {

constexpr std::string_view kRisultato = "Label5";
constexpr std::string_view kVuoto = "";
constexpr std::string_view kSeiSpazi = "      ";
constexpr std::string_view kSetteSpazi = "       ";

constexpr std::array<std::string_view, 8> kOpzioni{
    "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
};

// The one key filter of the four fields: a typed character passes when it is
// one of "-+.0123456789" or backspace, compared exactly by code.
void FiltraTasto(forms::KeyAscii& KeyAscii) {
    const QString ammessi = QStringLiteral("-+.0123456789") + QChar(8);
    const QString tasto(QChar(static_cast<char16_t>(KeyAscii)));
    if (ammessi.indexOf(tasto, 0, Qt::CaseSensitive) < 0) KeyAscii = 0;
}

// The decimal separator and the minus sign of the user's locale, for the
// Result text. QLocale() is the system locale unless a default was set.
class FormatoLocale {
public:
    FormatoLocale()
        : separatore_(QLocale().decimalPoint().toStdString()),
          meno_(QLocale().negativeSign().toStdString()) {}

    Formato formato() const { return {separatore_, meno_}; }

private:
    std::string separatore_;
    std::string meno_;
};

}  // namespace

Form2::Form2() : forms::Form(Form2Layout()) {
    OnClick("Option1", [this] { Option1_Click(); });
    OnClick("Option2", [this] { Option2_Click(); });
    OnClick("Option3", [this] { Option3_Click(); });
    OnClick("Option4", [this] { Option4_Click(); });
    OnClick("Option5", [this] { Option5_Click(); });
    OnClick("Option6", [this] { Option6_Click(); });
    OnClick("Option7", [this] { Option7_Click(); });
    OnClick("Option8", [this] { Option8_Click(); });
    OnKeyPress("Text1", [this](forms::KeyAscii& KeyAscii) { text1_KeyPress(KeyAscii); });
    OnKeyPress("Text2", [this](forms::KeyAscii& KeyAscii) { text2_KeyPress(KeyAscii); });
    OnKeyPress("Text3", [this](forms::KeyAscii& KeyAscii) { text3_KeyPress(KeyAscii); });
    OnKeyPress("Text4", [this](forms::KeyAscii& KeyAscii) { text4_KeyPress(KeyAscii); });
    OnChange("Text1", [this] { Text1_Change(); });
    OnChange("Text2", [this] { Text2_Change(); });
    OnClick("Command1", [this] { Command1_Click(); });
}

void Form2::Option1_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option2_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option3_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option4_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option5_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option6_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option7_Click() { SetCaption(kRisultato, kVuoto); }
void Form2::Option8_Click() { SetCaption(kRisultato, kVuoto); }

void Form2::text1_KeyPress(forms::KeyAscii& KeyAscii) { FiltraTasto(KeyAscii); }
void Form2::text2_KeyPress(forms::KeyAscii& KeyAscii) { FiltraTasto(KeyAscii); }
void Form2::text3_KeyPress(forms::KeyAscii& KeyAscii) { FiltraTasto(KeyAscii); }
void Form2::text4_KeyPress(forms::KeyAscii& KeyAscii) { FiltraTasto(KeyAscii); }

void Form2::Text1_Change() { SetCaption(kRisultato, kSeiSpazi); }
void Form2::Text2_Change() { SetCaption(kRisultato, kSeiSpazi); }

// Each option is tested on its own, in order; at most one is selected, since
// the eight form one group. An error of the evaluation leaves at once, with
// the seven blanks in the result label.
void Form2::Command1_Click() {
    for (int riga = 1; riga <= 8; ++riga) {
        if (Value(kOpzioni[static_cast<std::size_t>(riga - 1)])) Calcola(riga);
    }
}

void Form2::Calcola(int riga) {
    SetCaption(kRisultato, kSetteSpazi);
    const double z1 = numero_da_testo(Text("Text1"));
    const double z2 = numero_da_testo(Text("Text2"));
    const double n = riga >= 3 ? numero_da_testo(Text("Text3")) : 0.0;
    const FormatoLocale locale;
    SetCaption(kRisultato, procedura_riga(riga)(z1, z2, n, locale.formato()));
}

forms::ErrorReport Form2::DescribeError(const std::exception& error) const {
    if (const auto* errore = dynamic_cast<const ErroreRuntime*>(&error)) {
        return {errore->numero(), errore->what()};
    }
    return forms::Form::DescribeError(error);
}

}  // namespace integrali
