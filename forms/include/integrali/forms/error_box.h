// The run-time error box: what the forms layer shows when an error leaves an
// event handler. No handler of the program catches its own errors; the forms
// layer catches them where it called the handler, shows this box, and goes on.
#pragma once

#include <functional>
#include <string>

namespace integrali::forms {

struct ErrorReport {
    int number;
    std::string text;  // UTF-8
};

// Shows the error to the user; returns when the user has dismissed it.
using ErrorBox = std::function<void(const ErrorReport&)>;

// Replaces the box (tests put a recorder in its place); an empty function puts
// the modal message box back. Returns the box that was in place.
ErrorBox SetErrorBox(ErrorBox box);

// Shows the box in place for the report.
void ShowErrorBox(const ErrorReport& report);

}  // namespace integrali::forms
