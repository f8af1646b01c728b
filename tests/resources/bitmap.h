// The 24-bit pictures read pixel by pixel, and the ink found in their areas.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "binary.h"

namespace integrali::test {

// Inclusive pixel ranges; y counts downwards from the top row.
struct Box {
  int x0, x1, y0, y1;

  bool contains(const Box& other) const {
    return other.x0 >= x0 && other.x1 <= x1 && other.y0 >= y0 && other.y1 <= y1;
  }
  Box grown(int by) const { return {x0 - by, x1 + by, y0 - by, y1 + by}; }
  double centre_y() const { return (y0 + y1) / 2.0; }
  friend bool operator==(const Box&, const Box&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "x " << b.x0 << "-" << b.x1 << ", y " << b.y0 << "-" << b.y1;
  }
};

class Bitmap {
 public:
  explicit Bitmap(const char* name) : file_(read_file(resource_path(name))) {}

  const Bytes& file() const { return file_; }
  int width() const { return i32(file_, 18); }
  int height() const { return i32(file_, 22); }
  int row_bytes() const { return (3 * width() + 3) / 4 * 4; }

  // Channel c (0 blue, 1 green, 2 red) of pixel (x, y); rows are stored bottom-up.
  std::uint8_t channel(int x, int y, int c) const {
    const auto row = static_cast<std::size_t>(height() - 1 - y);
    return file_.at(54 + row * static_cast<std::size_t>(row_bytes()) + static_cast<std::size_t>(3 * x + c));
  }
  // Grey value of a grey pixel (the blue channel).
  std::uint8_t grey(int x, int y) const { return channel(x, y, 0); }
  bool ink(int x, int y) const {
    return channel(x, y, 0) != 255 || channel(x, y, 1) != 255 || channel(x, y, 2) != 255;
  }

  // The bounding box of the ink within `area` (clipped to the picture), if any.
  std::optional<Box> ink_box(const Box& area) const {
    std::optional<Box> box;
    for (int y = std::max(area.y0, 0); y <= std::min(area.y1, height() - 1); ++y) {
      for (int x = std::max(area.x0, 0); x <= std::min(area.x1, width() - 1); ++x) {
        if (!ink(x, y)) continue;
        if (!box) box = Box{x, x, y, y};
        box->x0 = std::min(box->x0, x);
        box->x1 = std::max(box->x1, x);
        box->y0 = std::min(box->y0, y);
        box->y1 = std::max(box->y1, y);
      }
    }
    return box;
  }

  // Whether every pixel of `area` is pure black or pure white.
  bool black_and_white(const Box& area) const {
    for (int y = area.y0; y <= area.y1; ++y) {
      for (int x = area.x0; x <= area.x1; ++x) {
        const auto g = grey(x, y);
        if ((g != 0 && g != 255) || !is_grey(x, y)) return false;
      }
    }
    return true;
  }

  bool is_grey(int x, int y) const {
    return channel(x, y, 0) == channel(x, y, 1) && channel(x, y, 1) == channel(x, y, 2);
  }

 private:
  Bytes file_;
};

// Checks that the ink found in `search` (which holds this element and nothing else)
// lies inside `box`; typed text must also be pure black on white.
inline void expect_inside_box(const Bitmap& bitmap, const char* what, const Box& search, const Box& box,
                              bool typed) {
  const auto ink = bitmap.ink_box(search);
  ASSERT_TRUE(ink.has_value()) << what << " is missing";
  EXPECT_TRUE(box.contains(*ink)) << what << ": ink " << *ink << " outside " << box;
  if (typed) {
    EXPECT_TRUE(bitmap.black_and_white(box)) << what << " has grey edges";
  }
}

// A test-name form of a description: letters and digits kept, the rest "_".
inline std::string test_name(const char* what) {
  std::string name(what);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Names the cases of a parameterised suite after their `what`.
struct NamedAfterWhat {
  template <class Info>
  std::string operator()(const Info& param_info) const { return test_name(param_info.param.what); }
};

}  // namespace integrali::test
