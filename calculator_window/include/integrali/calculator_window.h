// The calculator window "combo1.": the table of the eight rows with an option
// button beside each, the fields for z1, z2 and n, "Calcolo" and the result
// label. Its handlers carry the names of the control and the event.
#pragma once

#include "integrali/forms/form.h"

namespace integrali {

class Form2 : public forms::Form {
public:
    Form2();

private:
    // A click of an option button empties the result label.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();

    // The key filter of the four fields.
    void text1_KeyPress(forms::KeyAscii& KeyAscii);
    void text2_KeyPress(forms::KeyAscii& KeyAscii);
    void text3_KeyPress(forms::KeyAscii& KeyAscii);
    void text4_KeyPress(forms::KeyAscii& KeyAscii);

    // A change of z1 or z2 sets the result label to six blanks.
    void Text1_Change();
    void Text2_Change();

    // "Calcolo": evaluates the row of the selected option.
    void Command1_Click();

    void Calcola(int riga);
    forms::ErrorReport DescribeError(const std::exception& error) const override;
};

}  // namespace integrali
