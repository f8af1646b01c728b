// The text box control: a line edit that hands every typed character to its
// KeyPress handler before the character reaches the text.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

#include "integrali/forms/form.h"

class QKeyEvent;

namespace integrali::forms {

// The characters a key event types, as KeyPress codes see them: control
// characters included (backspace 8, Enter 13, Escape 27, Ctrl+letter 1 to 26)
// however the platform spells them; empty for keys that type nothing (arrows,
// Home, End, Delete, function keys, shortcuts with Alt or Meta).
QString TypedCharacters(const QKeyEvent& event);

class TextBox : public QLineEdit {
public:
    using KeyPress = std::function<void(KeyAscii&)>;

    explicit TextBox(QWidget* parent);
    void SetKeyPress(KeyPress handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Runs KeyPress for each typed character. Returns the characters to type
    // in their place, or nothing when the key goes on as it came (no handler,
    // no character, or every code left as it was).
    std::optional<QString> Filter(const QString& typed);

    KeyPress key_press_;
};

}  // namespace integrali::forms
