#include "fonts.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <utility>

namespace integrali::forms {
namespace {

// Liberation Sans shares the widths of the common grotesque faces and stands
// closest to the bitmap sans face; DejaVu Sans grew from the same design family
// as the wide screen face, with nearly the same widths and x-height.
constexpr std::array<std::pair<std::string_view, const char*>, 2> kFaceMap{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
}};

}  // namespace

QString InstalledFace(std::string_view face) {
    for (const auto& [designed, installed] : kFaceMap) {
        if (designed == face) return QString::fromLatin1(installed);
    }
    return QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
}

QFont MapFont(const Font& font) {
    QFont mapped;
    mapped.setFamilies({InstalledFace(font.face), QStringLiteral("DejaVu Sans")});
    mapped.setStyleHint(QFont::SansSerif);
    mapped.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    mapped.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return mapped;
}

}  // namespace integrali::forms
