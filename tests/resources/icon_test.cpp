// The program icon: three images in a fixed order and form, showing a small window in
// perspective with its shadow.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "icon.h"

namespace integrali::test {
namespace {

// Indices into the standard 16-colour table checked in ColourTables: 0 is 0x000000, 7 is 0xC0C0C0,
// 8 is 0x808080, 14 is 0x00FFFF and 15 is 0xFFFFFF.
constexpr int kBlack = 0, kSilver = 7, kGrey = 8, kCyan = 14, kWhite = 15;

// A function-local static: the file is read on the first call, and every later test shares the
// same parsed copy.
const IconFile& icon() {
  static const IconFile file(read_file(resource_path("icona.ico")));
  return file;
}

TEST(ProgramIcon, DirectoryListsThreeImagesInOrder) {
  ASSERT_EQ(icon().reserved, 0);
  ASSERT_EQ(icon().type, 1);
  ASSERT_EQ(icon().count, 3);
  struct Expected {
    int size, colours, bits;
    std::uint32_t bytes;
  };
  const Expected expected[] = {{32, 2, 1, 304}, {32, 16, 4, 744}, {16, 16, 4, 296}};
  // The first image starts after the 6-byte header and three 16-byte entries, at 54. Images then
  // lie back to back: 54, 358, 1102, ending at 1398.
  std::uint32_t offset = 6 + 3 * 16;
  for (std::size_t i = 0; i < 3; ++i) {
    const IconEntry& e = icon().entries[i];
    const IconImage& image = icon().images[i];
    SCOPED_TRACE("image " + std::to_string(i + 1));
    EXPECT_EQ(e.width, expected[i].size);
    EXPECT_EQ(e.height, expected[i].size);
    EXPECT_EQ(e.colour_count, expected[i].colours);
    EXPECT_EQ(e.reserved, 0);
    EXPECT_EQ(e.planes, 1);
    EXPECT_EQ(e.bits, expected[i].bits);
    EXPECT_EQ(e.bytes, expected[i].bytes);
    EXPECT_EQ(e.offset, offset);
    // Accumulating the offset requires each image to start exactly where the previous one ended.
    offset += e.bytes;

    // the image itself: header with doubled height, colour table, colour bits, mask
    EXPECT_EQ(u32(image.data(), 0), 40u);
    EXPECT_EQ(image.width(), expected[i].size);
    // The stored height counts the colour rows and the mask rows, hence twice the size.
    EXPECT_EQ(image.stored_height(), 2 * expected[i].size);
    EXPECT_EQ(u16(image.data(), 12), 1);
    EXPECT_EQ(image.bits(), expected[i].bits);
    EXPECT_EQ(u32(image.data(), 16), 0u);
    // The layout computed from the header must use exactly the entry's bytes. For 32 x 32 at 1
    // bit: 40 + 8 + 4 * 32 + 4 * 32 = 304; for 16 x 16 at 4 bits: 104 + 8 * 16 + 4 * 16 = 296.
    EXPECT_EQ(image.end(), expected[i].bytes);
  }
  // Nothing follows the last image.
  EXPECT_EQ(icon().file.size(), offset);
}

TEST(ProgramIcon, ColourTables) {
  // Written as 0x00RRGGBB, the form that palette() returns.
  const std::array<std::uint32_t, 16> standard = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  ASSERT_EQ(icon().images.size(), 3u);
  EXPECT_EQ(icon().images[0].palette(0), 0x000000u);
  EXPECT_EQ(icon().images[0].palette(1), 0xFFFFFFu);
  for (std::size_t i : {1u, 2u}) {
    for (int c = 0; c < 16; ++c) EXPECT_EQ(icon().images[i].palette(c), standard[static_cast<std::size_t>(c)]) << c;
  }
}

// Palette indices of the drawn (unmasked) pixels; masked pixels must be colour 0.
std::set<int> drawn_colours(const IconImage& image) {
  std::set<int> colours;
  for (int y = 0; y < image.size(); ++y) {
    for (int x = 0; x < image.size(); ++x) {
      // EXPECT rather than ASSERT, so every masked pixel with another index is reported, not only
      // the first.
      if (image.masked(x, y)) {
        EXPECT_EQ(image.colour(x, y), 0) << "masked pixel " << x << ", " << y;
      } else {
        colours.insert(image.colour(x, y));
      }
    }
  }
  return colours;
}

// Set equality means exactly these five indices are drawn, none missing and no others; the
// top-left corner must be masked.
TEST(ProgramIcon, SixteenColourImagesUseTheFiveColoursOfTheDesign) {
  ASSERT_EQ(icon().images.size(), 3u);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(drawn_colours(icon().images[i]), (std::set<int>{kBlack, kSilver, kGrey, kCyan, kWhite})) << i;
    EXPECT_TRUE(icon().images[i].masked(0, 0));
  }
}

TEST(ProgramIcon, LargeWindowEdgesAndShadow) {
  ASSERT_EQ(icon().images.size(), 3u);
  const IconImage& image = icon().images[1];
  // Column 5 is black over rows 6-23 and column 22 over rows 10-26, so the right edge starts and
  // ends lower.
  for (int y = 6; y <= 23; ++y) EXPECT_EQ(image.colour(5, y), kBlack) << "left edge, y " << y;
  for (int y = 10; y <= 26; ++y) EXPECT_EQ(image.colour(22, y), kBlack) << "right edge, y " << y;
  // The starting values lie outside 0-31, so the first grey pixel sets all four; with no grey
  // pixel they stay as they are and the comparison fails.
  int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (image.masked(x, y) || image.colour(x, y) != kGrey) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  EXPECT_EQ((std::array{x0, x1, y0, y1}), (std::array{23, 28, 21, 25})) << "shadow";
}

// The 2-colour image uses the same mask, maps black and grey to 0 and cyan and white to 1; silver
// pixels are not checked.
TEST(ProgramIcon, TwoColourImageDrawsTheSameShape) {
  ASSERT_EQ(icon().images.size(), 3u);
  const IconImage& mono = icon().images[0];
  const IconImage& colour = icon().images[1];
  EXPECT_EQ(drawn_colours(mono), (std::set<int>{0, 1}));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // ASSERT stops at the first differing mask bit, since the colour checks would mean little
      // after it.
      ASSERT_EQ(mono.masked(x, y), colour.masked(x, y)) << x << ", " << y;
      const int c = colour.colour(x, y);
      if (c == kBlack || c == kGrey) {
        EXPECT_EQ(mono.colour(x, y), 0) << "outline or shadow " << x << ", " << y;
      }
      if (c == kCyan || c == kWhite) {
        EXPECT_EQ(mono.colour(x, y), 1) << "title bar or body " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace integrali::test
