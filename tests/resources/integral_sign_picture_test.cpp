// The integral-sign picture: the sign, its limits, f(z) dz and the equals sign in place.
#include <gtest/gtest.h>

#include "bitmap.h"

namespace integrali::test {
namespace {

const Bitmap& picture() {
  static const Bitmap bitmap("integrale.bmp");
  return bitmap;
}

struct Part {
  const char* what;
  Box search;  // holds this part and nothing else
  Box box;     // where its ink must lie
  bool typed;  // pure black on white
  friend void PrintTo(const Part& p, std::ostream* out) { *out << p.what; }
};

class IntegralSignPart : public ::testing::TestWithParam<Part> {};

TEST_P(IntegralSignPart, LiesInsideItsBox) {
  const Part& p = GetParam();
  expect_inside_box(picture(), p.what, p.search, p.box, p.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, IntegralSignPart,
    ::testing::Values(Part{"top hook", {0, 54, 20, 34}, {33, 49, 24, 34}, false},
                      Part{"stem", {0, 47, 37, 104}, {30, 41, 37, 104}, false},
                      Part{"foot", {0, 130, 105, 116}, {19, 39, 105, 112}, false},
                      Part{"z2", {55, 110, 0, 30}, {58, 76, 13, 26}, true},
                      Part{"z1", {0, 60, 117, 138}, {14, 28, 122, 134}, true},
                      Part{"f(z) dz", {45, 105, 45, 90}, {50, 96, 59, 75}, true}),
    NamedAfterWhat());

TEST(IntegralSignPicture, EqualsSignIsTwoBars) {
  for (int y = 60; y <= 73; ++y) {
    const bool bar = y == 64 || y == 65 || y == 68 || y == 69;
    for (int x = 108; x <= 130; ++x) {
      const bool inside = bar && x >= 112 && x <= 125;
      ASSERT_EQ(picture().grey(x, y), inside ? 0 : 255) << "x " << x << ", y " << y;
    }
  }
}

}  // namespace
}  // namespace integrali::test
