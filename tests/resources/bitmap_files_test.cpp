// Both pictures are plain 24-bit bottom-up BMP files with fixed headers.
#include <gtest/gtest.h>

#include <cstdint>

#include "bitmap.h"

namespace integrali::test {
namespace {

// The expected header values of one picture; file_size is always image_size plus the 54 header
// bytes (1502138 = 1502084 + 54).
struct BitmapFile {
  const char* name;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t file_size;
  std::uint32_t image_size;
  int padding;  // zero bytes after the pixels of every row
  friend void PrintTo(const BitmapFile& b, std::ostream* out) { *out << b.name; }
};

class BitmapHeader : public ::testing::TestWithParam<BitmapFile> {};

// Checks the 14-byte file header, then the 40-byte info header, field by field at their fixed
// offsets.
TEST_P(BitmapHeader, HasTheFixedFields) {
  const BitmapFile& expected = GetParam();
  const Bitmap bitmap(expected.name);
  const Bytes& f = bitmap.file();
  ASSERT_EQ(f.size(), expected.file_size);

  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(u32(f, 2), expected.file_size);
  EXPECT_EQ(u16(f, 6), 0);
  EXPECT_EQ(u16(f, 8), 0);
  EXPECT_EQ(u32(f, 10), 54u);  // no colour table between header and pixels

  // 40 is the info header size. It is followed by 1 plane, 24 bits per pixel and compression 0.
  EXPECT_EQ(u32(f, 14), 40u);
  EXPECT_EQ(i32(f, 18), expected.width);
  EXPECT_EQ(i32(f, 22), expected.height);  // positive: bottom-up
  EXPECT_EQ(u16(f, 26), 1);
  EXPECT_EQ(u16(f, 28), 24);
  EXPECT_EQ(u32(f, 30), 0u);
  EXPECT_EQ(u32(f, 34), expected.image_size);
  EXPECT_EQ(i32(f, 38), 0);
  EXPECT_EQ(i32(f, 42), 0);
  EXPECT_EQ(u32(f, 46), 0u);
  EXPECT_EQ(u32(f, 50), 0u);

  // row_bytes rounds 3 * width up to a multiple of 4: 889 gives 2667, rounded to 2668, so padding
  // 1; 131 gives 393, rounded to 396, so padding 3. Then 2668 * 563 = 1502084.
  const int row = bitmap.row_bytes();
  EXPECT_EQ(row, 3 * expected.width + expected.padding);
  EXPECT_EQ(static_cast<std::uint32_t>(row * expected.height), expected.image_size);
  // Here y counts stored rows in file order, not picture rows; the padding follows the 3 * width
  // pixel bytes of each row.
  for (int y = 0; y < expected.height; ++y) {
    for (int p = 0; p < expected.padding; ++p) {
      const auto at = static_cast<std::size_t>(54 + y * row + 3 * expected.width + p);
      ASSERT_EQ(f[at], 0) << "padding of stored row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, BitmapHeader,
                         ::testing::Values(BitmapFile{"tabella.bmp", 889, 563, 1502138, 1502084, 1},
                                           BitmapFile{"integrale.bmp", 131, 139, 55098, 55044, 3}),
                         [](const auto& param_info) {
                           // The case is named after the file name up to its first dot.
                           const std::string name = param_info.param.name;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace integrali::test
