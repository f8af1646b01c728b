#include "integrali/resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is called from here.
static void registra_risorse() { Q_INIT_RESOURCE(integrali); }

namespace integrali::risorse {

void inizializza() { registra_risorse(); }

}  // namespace integrali::risorse
