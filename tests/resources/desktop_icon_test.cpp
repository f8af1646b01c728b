// The icon that Linux desktops show: the 16-colour images of the program icon,
// written as PNG with the build, transparent where the icon's mask is set.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "icon.h"

namespace integrali::test {
namespace {

TEST(DesktopIcon, PngsShowTheSixteenColourImages) {
  const IconFile icon(read_file(resource_path("icona.ico")));
  for (const std::size_t entry : {std::size_t{1}, std::size_t{2}}) {  // 32 x 32 and 16 x 16 in 16 colours
    const IconImage& expected = icon.images.at(entry);
    const int size = expected.size();
    const std::string png = std::string(INTEGRALI_DESKTOP_ICONS_DIR) + "/integrali-" + std::to_string(size) + ".png";
    SCOPED_TRACE(png);
    const QImage shown(QString::fromStdString(png));
    ASSERT_EQ(shown.width(), size);
    ASSERT_EQ(shown.height(), size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = shown.pixel(x, y);
        if (expected.masked(x, y)) {
          ASSERT_EQ(qAlpha(pixel), 0) << x << ", " << y;
        } else {
          ASSERT_EQ(qAlpha(pixel), 255) << x << ", " << y;
          ASSERT_EQ(pixel & 0xFFFFFF, expected.palette(expected.colour(x, y))) << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace integrali::test
