#include "text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <optional>
#include <utility>

namespace integrali::forms {
namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;
constexpr char16_t kDeleteCharacter = 127;

}  // namespace

QString TypedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (key) {
    case Qt::Key_Backspace:
        return QString(QChar(control ? kDeleteCharacter : kBackspace));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(kEnter));
    case Qt::Key_Escape:
        return QString(QChar(kEscape));
    case Qt::Key_Delete:  // the X11 event carries code 127, but Delete types nothing
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QString(QChar(static_cast<char16_t>(key - Qt::Key_A + 1)));
    }
    QString typed = event.text();
    // Keys without a character of their own may still carry control codes.
    for (const QChar c : std::as_const(typed)) {
        if (c.unicode() < 32 || c.unicode() == kDeleteCharacter) return {};
    }
    return typed;
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::SetKeyPress(KeyPress handler) {
    key_press_ = std::move(handler);
}

std::optional<QString> TextBox::Filter(const QString& typed) {
    if (!key_press_ || typed.isEmpty()) return std::nullopt;
    QString kept;
    for (const QChar c : typed) {
        auto code = static_cast<KeyAscii>(c.unicode());
        key_press_(code);
        if (code != 0) kept.append(QChar(static_cast<char16_t>(code)));
    }
    if (kept == typed) return std::nullopt;
    return kept;
}

void TextBox::Forward(QKeyEvent& event, const QString& text) {
    if (event.text() == text) {
        QLineEdit::keyPressEvent(&event);
        return;
    }
    QKeyEvent carrying(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                       event.nativeVirtualKey(), event.nativeModifiers(), text, event.isAutoRepeat(),
                       static_cast<quint16>(event.count()), event.device());
    QLineEdit::keyPressEvent(&carrying);
    event.setAccepted(carrying.isAccepted());
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Menu and system keys: the field does nothing with them, the window may.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    const QString typed = TypedCharacters(*event);
    const std::optional<QString> kept = Filter(typed);
    if (!kept) {
        // The key goes on as KeyPress left it: the line edit types, deletes,
        // moves or runs its shortcut, but never with text KeyPress did not see.
        Forward(*event, typed);
        return;
    }
    event->accept();
    // A handler that changed a code types the new character instead.
    for (const QChar c : *kept) {
        if (c.unicode() == kBackspace) {
            backspace();
        } else if (c.isPrint()) {
            insert(QString(c));
        }
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const std::optional<QString> kept = Filter(event->commitString());
    if (!kept) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(*kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

}  // namespace integrali::forms
