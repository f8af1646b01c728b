/*
 * Builds the start window from its stored layout; clicking Command1 shows the one calculator
 * window, built on the first click.
 */
#include "integrali/start_window.h"

#include "form1_layout.h"

namespace integrali {

Form1::Form1() : forms::Form(Form1Layout()) {
    OnClick("Command1", [this] { Command1_Click(); });
}

Form1::~Form1() = default;

void Form1::Command1_Click() {
    if (!form2_) form2_ = std::make_unique<Form2>();
    form2_->Show();
}

}  // namespace integrali
