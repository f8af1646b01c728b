// The table picture: grey only, every element inside its place, the rows level with the
// option buttons of the calculator window, and blank where other controls cover it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bitmap.h"

namespace integrali::test {
namespace {

// Every element lies inside its box; a ring this wide around each box stays clear of
// the neighbouring elements, so any ink found in box plus ring belongs to the element.
constexpr int kRing = 4;

const Bitmap& table() {
  static const Bitmap bitmap("tabella.bmp");
  return bitmap;
}

TEST(TablePicture, EveryPixelIsGrey) {
  int coloured = 0;
  for (int y = 0; y < table().height(); ++y) {
    for (int x = 0; x < table().width(); ++x) coloured += table().is_grey(x, y) ? 0 : 1;
  }
  EXPECT_EQ(coloured, 0);
}

struct Element {
  const char* what;
  Box box;
  bool typed;  // typed text only: pure black on white
  friend void PrintTo(const Element& e, std::ostream* out) { *out << e.what; }
};

class TableElement : public ::testing::TestWithParam<Element> {};

TEST_P(TableElement, LiesInsideItsBox) {
  const Element& e = GetParam();
  expect_inside_box(table(), e.what, e.box.grown(kRing), e.box, e.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, TableElement,
    ::testing::Values(Element{"funzione", {51, 117, 9, 20}, true},
                      Element{"integrale indefinito", {314, 465, 7, 22}, true}),
    NamedAfterWhat());

INSTANTIATE_TEST_SUITE_P(
    LeftTexts, TableElement,
    ::testing::Values(Element{"row 1", {36, 153, 53, 68}, true}, Element{"row 2", {33, 150, 113, 129}, true},
                      Element{"row 3", {21, 137, 177, 192}, true}, Element{"row 4", {23, 156, 234, 249}, true},
                      Element{"row 5", {18, 149, 302, 317}, true}, Element{"row 6", {7, 136, 367, 382}, true},
                      // z to the n is set in the formulas' typeface, with soft edges
                      Element{"row 7", {7, 148, 425, 446}, false}, Element{"row 8", {7, 152, 511, 531}, false}),
    NamedAfterWhat());

INSTANTIATE_TEST_SUITE_P(
    Formulas, TableElement,
    ::testing::Values(Element{"row 1", {242, 652, 35, 87}, false}, Element{"row 2", {233, 644, 96, 147}, false},
                      Element{"row 3", {223, 677, 158, 207}, false}, Element{"row 4", {216, 713, 217, 270}, false},
                      Element{"row 5", {208, 714, 283, 335}, false}, Element{"row 6", {203, 615, 346, 399}, false},
                      Element{"row 7", {202, 769, 411, 472}, false}, Element{"row 8", {200, 756, 497, 550}, false},
                      Element{"row 7 condition", {774, 861, 458, 473}, false},
                      Element{"row 8 condition", {779, 866, 513, 536}, false}),
    NamedAfterWhat());

// The left text of each row against the centre of its option button in the calculator
// window, in picture pixels (button top + 12).
TEST(TablePicture, OptionButtonsStandLevelWithTheirRows) {
  struct Row {
    Box left_text;
    double button_centre_y;
  };
  const Row rows[] = {{{36, 153, 53, 68}, 60},    {{33, 150, 113, 129}, 124}, {{21, 137, 177, 192}, 180},
                      {{23, 156, 234, 249}, 244}, {{18, 149, 302, 317}, 308}, {{7, 136, 367, 382}, 372},
                      {{7, 148, 425, 446}, 436},  {{7, 152, 511, 531}, 524}};
  int number = 1;
  for (const Row& row : rows) {
    const auto ink = table().ink_box(row.left_text.grown(kRing));
    ASSERT_TRUE(ink.has_value()) << "row " << number;
    EXPECT_LE(std::abs(ink->centre_y() - row.button_centre_y), 5.0)
        << "row " << number << ": text centre " << ink->centre_y();
    ++number;
  }
}

// The ink rows of column x within rows y0-y1, as runs (first row, last row).
std::vector<std::pair<int, int>> ink_runs(int x, int y0, int y1) {
  std::vector<std::pair<int, int>> runs;
  for (int y = y0; y <= y1; ++y) {
    if (table().grey(x, y) >= 160) continue;  // soft edges do not count
    if (!runs.empty() && runs.back().second == y - 1) {
      runs.back().second = y;
    } else {
      runs.emplace_back(y, y);
    }
  }
  return runs;
}

// The first equals sign of each formula: the first place where two thin bars run
// unchanged across 9 columns. Its centre lies on the row's centre line.
TEST(TablePicture, EqualsSignsStandOnTheCentreLines) {
  struct Formula {
    Box box;
    double equals_centre_y;
  };
  const Formula formulas[] = {{{242, 652, 35, 87}, 61},    {{233, 644, 96, 147}, 121}, {{223, 677, 158, 207}, 181},
                              {{216, 713, 217, 270}, 244}, {{208, 714, 283, 335}, 308}, {{203, 615, 346, 399}, 372},
                              {{202, 769, 411, 472}, 445}, {{200, 756, 497, 550}, 524}};
  int number = 1;
  for (const Formula& f : formulas) {
    std::optional<double> centre;
    for (int x = f.box.x0; x + 8 <= f.box.x1 && !centre; ++x) {
      const auto runs = ink_runs(x, f.box.y0, f.box.y1);
      const bool bars = runs.size() == 2 && runs[0].second - runs[0].first <= 2 && runs[1].second - runs[1].first <= 2;
      bool unchanged = bars;
      for (int d = 1; d <= 8 && unchanged; ++d) unchanged = ink_runs(x + d, f.box.y0, f.box.y1) == runs;
      if (unchanged) centre = (runs[0].first + runs[1].second) / 2.0;
    }
    ASSERT_TRUE(centre.has_value()) << "no equals sign in row " << number;
    EXPECT_NEAR(*centre, f.equals_centre_y, 1.0) << "row " << number;
    ++number;
  }
}

// Controls of the two windows that lie over the picture: the five domain hints of the
// calculator window, its "selezione" heading and "Calcolo" button, and the start
// window's button. Only the lowest three rows under the row 8 hint meet ink: the upper
// tips of that row's condition.
TEST(TablePicture, AreasUnderOtherControlsAreBlank) {
  struct Area {
    const char* control;
    Box box;
    std::set<int> ink_rows;
  };
  const Area areas[] = {{"z >= 1 (row 2)", {672, 721, 104, 123}, {}},
                        {"0 <= z*z < 1 (row 3)", {720, 815, 160, 179}, {}},
                        {"z >=1 (row 5)", {744, 808, 296, 320}, {}},
                        {"0 <= z*z < 1 (row 6)", {664, 759, 360, 379}, {}},
                        {"0 <= z*z < 1 (row 8)", {768, 863, 496, 515}, {513, 514, 515}},
                        {"selezione", {0, 16, 8, 32}, {}},
                        {"Calcolo", {800, 888, 552, 562}, {}},
                        {"Selezione e calcoli", {784, 888, 24, 72}, {}}};
  for (const Area& area : areas) {
    std::set<int> rows;
    for (int y = area.box.y0; y <= area.box.y1; ++y) {
      for (int x = area.box.x0; x <= area.box.x1; ++x) {
        if (table().ink(x, y)) rows.insert(y);
      }
    }
    EXPECT_EQ(rows, area.ink_rows) << area.control;
  }
}

}  // namespace
}  // namespace integrali::test
