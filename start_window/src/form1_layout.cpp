// The stored layout of the start window, its controls from the top of the
// stack down.
#include <array>

#include "form1_layout.h"
#include "integrali/resources.h"

namespace integrali {
namespace {

using namespace forms;  // the vocabulary of the layout table

// The fonts of the table's font column: the button and the labels each take one of these, and the
// two images take kWindowFont.
constexpr Font kGrande{"MS Sans Serif", 13.5, true};
constexpr Font kPiccolo{"MS Sans Serif", 9.75, true};
constexpr Font kTitolo{"Verdana", 72, true};
constexpr Font kDescrizione{"Verdana", 18, true};
// Fore colour of Label4 and Label1 only; every other colour in the table stays kDefault.
constexpr std::uint32_t kBlu = 0x00FF0000;
// The picture column of Image2, which covers most of the window. Command1 lies inside Image2's
// area: its Left of 11880 falls between 120 and 120 + 13335 = 13455, and its Top of 2760 is below
// 2400. So Command1 has to come before Image2 in the table to stay above the picture. The labels
// lie outside that area and can follow Image2.
constexpr std::string_view kTabella{risorse::kTabella};

// clang-format off
constexpr std::array<ControlLayout, 7> kControlli{{
// name       index     kind                caption                                                                      Left   Top    Width  Height font          fore      back      auto   focus     picture     border
{"Command1", kNoIndex, Kind::CommandButton, "Selezione e calcoli",                                                      11880,  2760,  3255,   735, kGrande,      kDefault, kDefault, false, 2,        kNoPicture, kNoBorder},
{"Image2",   kNoIndex, Kind::Image,         "",                                                                           120,  2400, 13335,  8445, kWindowFont,  kDefault, kDefault, false, kNoFocus, kTabella,   kNoBorder},
{"Image1",   kNoIndex, Kind::Image,         "",                                                                          1440,  3120,    15,   135, kWindowFont,  kDefault, kDefault, false, kNoFocus, kNoPicture, kNoBorder},
{"Label4",   kNoIndex, Kind::Label,         "-qmz-kel-",                                                                12960,  1200,  1170,   360, kGrande,      kBlu,     kDefault, true,  4,        kNoPicture, kNoBorder},
{"Label1",   kNoIndex, Kind::Label,         "QUORVANTEL ",                                                                  0,     0, 13455,  1740, kTitolo,      kBlu,     kDefault, true,  3,        kNoPicture, kNoBorder},
{"Label3",   kNoIndex, Kind::Label,         "RVM 2016",                                                                 13680,  8040,  1020,   240, kPiccolo,     kDefault, kDefault, true,  1,        kNoPicture, kNoBorder},
{"Label2",   kNoIndex, Kind::Label,         "Per il calcolo rapido degli integrali delle  funzioni iperboliche inverse",  240,  1920, 13785,   435, kDescrizione, kDefault, kDefault, true,  0,        kNoPicture, kNoBorder},
}};
// clang-format on

constexpr forms::FormLayout kForm1{
    "Form1", "Form1", kDefault, kWindowFont, 4680, 3195, kControlli, {},
};

}  // namespace

// Returns a reference to a constant with static storage, so it stays valid for the whole program
// and the caller may keep it.
const forms::FormLayout& Form1Layout() {
    return kForm1;
}

}  // namespace integrali
