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
// however the platform spells them, and the text of any other key whatever
// the modifiers; empty for keys that type nothing (arrows, Home, End, Delete,
// function keys, keys with Alt or Meta).
QString TypedCharacters(const QKeyEvent& event);

// A text box hands every key that carries text to KeyPress first; the line
// edit underneath only ever sees the characters that KeyPress let through.
// Keys with Alt or Meta (the Super key) are menu and system keys: they type
// nothing and go on to the window.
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
    // Hands the key to the line edit carrying exactly `text`.
    void Forward(QKeyEvent& event, const QString& text);

    KeyPress key_press_;
};

}  // namespace integrali::forms
