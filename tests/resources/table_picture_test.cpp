// The table picture: grey only, every element inside its place, the rows level with the
// option buttons of the calculator window, and blank where other controls cover it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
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

// The eight rows: where the left text and the formula lie, the centre line of the
// formula's equals sign, and the centre of the row's option button in the calculator
// window, in picture pixels (button top + 12).
struct Row {
  const char* what;
  Box left_text;
  Box formula;
  double equals_centre_y;
  double button_centre_y;
};

constexpr Row kRows[] = {
    {"row 1", {36, 153, 53, 68}, {242, 652, 35, 87}, 61, 60},
    {"row 2", {33, 150, 113, 129}, {233, 644, 96, 147}, 121, 124},
    {"row 3", {21, 137, 177, 192}, {223, 677, 158, 207}, 181, 180},
    {"row 4", {23, 156, 234, 249}, {216, 713, 217, 270}, 244, 244},
    {"row 5", {18, 149, 302, 317}, {208, 714, 283, 335}, 308, 308},
    {"row 6", {7, 136, 367, 382}, {203, 615, 346, 399}, 372, 372},
    {"row 7", {7, 148, 425, 446}, {202, 769, 411, 472}, 445, 436},
    {"row 8", {7, 152, 511, 531}, {200, 756, 497, 550}, 524, 524},
};

struct Element {
  const char* what;
  Box box;
  bool typed;  // typed text only: pure black on white
  friend void PrintTo(const Element& e, std::ostream* out) { *out << e.what; }
};

std::vector<Element> left_texts() {
  std::vector<Element> elements;
  // in rows 7 and 8 the z to the n is set in the formulas' typeface, with soft edges
  for (int i = 0; i < 8; ++i) elements.push_back({kRows[i].what, kRows[i].left_text, i < 6});
  return elements;
}

std::vector<Element> formulas() {
  std::vector<Element> elements;
  for (const Row& row : kRows) elements.push_back({row.what, row.formula, false});
  elements.push_back({"row 7 condition", {774, 861, 458, 473}, false});
  elements.push_back({"row 8 condition", {779, 866, 513, 536}, false});
  return elements;
}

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
INSTANTIATE_TEST_SUITE_P(LeftTexts, TableElement, ::testing::ValuesIn(left_texts()), NamedAfterWhat());
INSTANTIATE_TEST_SUITE_P(Formulas, TableElement, ::testing::ValuesIn(formulas()), NamedAfterWhat());

TEST(TablePicture, OptionButtonsStandLevelWithTheirRows) {
  for (const Row& row : kRows) {
    const auto ink = table().ink_box(row.left_text.grown(kRing));
    ASSERT_TRUE(ink.has_value()) << row.what;
    EXPECT_LE(std::abs(ink->centre_y() - row.button_centre_y), 5.0) << row.what << ": text centre " << ink->centre_y();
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
  for (const Row& row : kRows) {
    const Box& f = row.formula;
    std::optional<double> centre;
    for (int x = f.x0; x + 8 <= f.x1 && !centre; ++x) {
      const auto runs = ink_runs(x, f.y0, f.y1);
      const bool bars = runs.size() == 2 && runs[0].second - runs[0].first <= 2 && runs[1].second - runs[1].first <= 2;
      bool unchanged = bars;
      for (int d = 1; d <= 8 && unchanged; ++d) unchanged = ink_runs(x + d, f.y0, f.y1) == runs;
      if (unchanged) centre = (runs[0].first + runs[1].second) / 2.0;
    }
    ASSERT_TRUE(centre.has_value()) << "no equals sign in " << row.what;
    EXPECT_NEAR(*centre, row.equals_centre_y, 1.0) << row.what;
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
