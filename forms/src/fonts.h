// Fonts of the stored layouts on the faces installed on our machines.
#pragma once

#include <QFont>
#include <QString>

#include "integrali/forms/layout.h"

namespace integrali::forms {

// The installed face that stands in for a face named by a layout: the two
// faces the layouts use are not on our machines, so each maps to the nearest
// installed face with similar metrics; any other face is asked for by name.
QString InstalledFace(std::string_view face);

// The layout's font in the installed face. Point sizes are set as pixel sizes
// at 96 dots per inch (4/3 pixel to the point), the density at which a pixel is
// 15 twips, so that text keeps its size against the twips of the layout.
QFont MapFont(const Font& font);

// The font of a window that names none.
inline constexpr Font kDefaultFont{"MS Sans Serif", 8.25, false};

}  // namespace integrali::forms
