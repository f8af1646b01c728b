// The stored layout of the calculator window.
#pragma once

#include "integrali/forms/layout.h"

namespace integrali {

const forms::FormLayout& Form2Layout();

}  // namespace integrali
