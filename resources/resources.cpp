#include "integrali/resources.h"

namespace integrali::risorse {

void inizializza() {}

}  // namespace integrali::risorse
