// The start window "Form1": the title, the description, the table picture and
// the button "Selezione e calcoli" that opens the calculator window.
#pragma once

#include <memory>

#include "integrali/calculator_window.h"
#include "integrali/forms/form.h"

namespace integrali {

class Form1 : public forms::Form {
public:
    Form1();
    ~Form1() override;

private:
    // Creates the calculator window on first use and shows it modeless.
    void Command1_Click();

    // The single instance of the calculator window: empty until the first
    // press, then kept for the life of the program, closed or not.
    std::unique_ptr<Form2> form2_;
};

}  // namespace integrali
