// A window of the program as the forms layer sees it: one instance per window,
// built from its stored layout when it is first shown and again after the user
// has closed it; handlers are registered by control name and run one at a time
// on the window thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "integrali/forms/error_box.h"
#include "integrali/forms/layout.h"

class QWidget;

namespace integrali::forms {

// The code of a typed character, handed to a KeyPress handler by reference;
// a handler that sets it to 0 discards the key.
using KeyAscii = std::int16_t;

// An error of the forms layer itself, such as a call on a control that the
// window does not have.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& text);
    int number() const noexcept { return number_; }

private:
    int number_;
};

inline constexpr int kErrorOutOfMemory = 7;
inline constexpr int kErrorInternal = 51;
inline constexpr int kErrorNoSuchControl = 424;

class Form {
public:
    explicit Form(const FormLayout& layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Shows the window modeless and without owner, maximized, building it as
    // designed when it is not loaded (first use, or closed by the user).
    // Returns at once. A window that is shown already comes to the front.
    void Show();

    // The window while it is loaded, nullptr otherwise.
    QWidget* window() const;
    // A control of the loaded window, nullptr when there is none.
    QWidget* control(std::string_view name, int index = kNoIndex) const;

protected:
    // Handlers: registered once, connected to every build of the window.
    void OnClick(std::string_view control, std::function<void()> handler);
    void OnChange(std::string_view control, std::function<void()> handler);
    void OnKeyPress(std::string_view control, std::function<void(KeyAscii&)> handler);

    // The services the handlers use; a call on a control that the window does
    // not have raises RuntimeError.
    std::string Text(std::string_view text_box) const;  // UTF-8
    bool Value(std::string_view option_button) const;
    void SetCaption(std::string_view label, std::string_view caption);  // UTF-8

    // Number and text of the error that left a handler, for the error box.
    virtual ErrorReport DescribeError(const std::exception& error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace integrali::forms
