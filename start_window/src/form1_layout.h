// The stored layout of the start window.
#pragma once

#include "integrali/forms/layout.h"

namespace integrali {

const forms::FormLayout& Form1Layout();

}  // namespace integrali
