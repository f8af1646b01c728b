// The program's pictures and icon, embedded with Qt's resource system.
#pragma once

namespace integrali::risorse {

// Resource paths, loadable with QPixmap / QImage / QIcon.
inline constexpr const char* kTabella = ":/integrali/tabella.bmp";         // the table picture, 889 x 563
inline constexpr const char* kSegnoIntegrale = ":/integrali/integrale.bmp"; // the integral-sign picture, 131 x 139
inline constexpr const char* kIcona = ":/integrali/icona.ico";             // the program icon

// Registers the embedded resources; call once before the first window is built.
void inizializza();

}  // namespace integrali::risorse
