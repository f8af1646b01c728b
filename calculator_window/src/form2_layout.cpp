// The stored layout of the calculator window, control by control.
#include <array>

#include "form2_layout.h"
#include "integrali/resources.h"

namespace integrali {
namespace {

using namespace forms;  // the vocabulary of the layout table

// The form's own font, handed to kForm2 below as the window font; no row of the control table
// names it, since those rows use kWindowFont or kGrande.
constexpr Font kFinestra{"MS Sans Serif", 12, true};
// The larger font of the title Label1, the eight option buttons, the four text boxes, Command1,
// Label2 and the result label Label5; every other control keeps kWindowFont.
constexpr Font kGrande{"MS Sans Serif", 13.5, true};
// Fore colour of the title, the eight option buttons, Label2 and the result label Label5; the
// other controls take kDefault.
constexpr std::uint32_t kBlu = 0x00FF0000;
// Back colour of the title, the option buttons and the two field captions Label3 and Label4, and
// also the back colour of the whole window through kForm2.
constexpr std::uint32_t kGrigio = 0x00C0C0C0;
// The picture of Image3, the large image placed right of the option column that the labels Label6
// to Label8 sit over; the string_view copy lets the constexpr table hold it in its picture column.
constexpr std::string_view kTabella{risorse::kTabella};
// The picture of Image2, beside the Calcolo button and the result label; every control other than
// Image3 and Image2 carries kNoPicture.
constexpr std::string_view kSegnoIntegrale{risorse::kSegnoIntegrale};

// Option6 to Option8 carry one further colour, 0x00FF0000, that has no effect
// on an option button here, so the table does not hold it. Label5 carries a
// single-line border.
// clang-format off
constexpr std::array<ControlLayout, 27> kControlli{{
// name       index     kind                caption                                                                       Left   Top    Width  Height font         fore      back      auto   focus     picture          border
{"Label1",   kNoIndex, Kind::Label,         "GLI INTEGRALI INDEFINITI E DEFINITI DELLLE FUNZIONI  IPERBOLICHE INVERSE",  120,   240,  11820,  360, kGrande,     kBlu,     kGrigio,  true,  1,        kNoPicture,      kNoBorder},
{"Label9",   kNoIndex, Kind::Label,         "selezione",                                                                    0,   720,   1215,  375, kWindowFont, kDefault, kDefault, false, 23,       kNoPicture,      kNoBorder},
{"Option1",  kNoIndex, Kind::OptionButton,  "1",                                                                          120,  1320,    735,  360, kGrande,     kBlu,     kGrigio,  false, 17,       kNoPicture,      kNoBorder},
{"Option2",  kNoIndex, Kind::OptionButton,  "2",                                                                          120,  2280,    735,  360, kGrande,     kBlu,     kGrigio,  false, 16,       kNoPicture,      kNoBorder},
{"Option3",  kNoIndex, Kind::OptionButton,  "3",                                                                          120,  3120,    735,  360, kGrande,     kBlu,     kGrigio,  false, 15,       kNoPicture,      kNoBorder},
{"Option4",  kNoIndex, Kind::OptionButton,  "4",                                                                          120,  4080,    735,  360, kGrande,     kBlu,     kGrigio,  false, 14,       kNoPicture,      kNoBorder},
{"Option5",  kNoIndex, Kind::OptionButton,  "5",                                                                          120,  5040,    735,  360, kGrande,     kBlu,     kGrigio,  false, 13,       kNoPicture,      kNoBorder},
{"Option6",  kNoIndex, Kind::OptionButton,  "6",                                                                          120,  6000,    735,  360, kGrande,     kBlu,     kGrigio,  false, 12,       kNoPicture,      kNoBorder},
{"Option7",  kNoIndex, Kind::OptionButton,  "7",                                                                          120,  6960,    735,  360, kGrande,     kBlu,     kGrigio,  false, 11,       kNoPicture,      kNoBorder},
{"Option8",  kNoIndex, Kind::OptionButton,  "8",                                                                          120,  8280,    735,  360, kGrande,     kBlu,     kGrigio,  false, 10,       kNoPicture,      kNoBorder},
{"Image3",   kNoIndex, Kind::Image,         "",                                                                           960,   600,  13335, 8445, kWindowFont, kDefault, kDefault, false, kNoFocus, kTabella,        kNoBorder},
{"Image1",   kNoIndex, Kind::Image,         "",                                                                          2400,  1800,     15,  255, kWindowFont, kDefault, kDefault, false, kNoFocus, kNoPicture,      kNoBorder},
{"Label6",   kNoIndex, Kind::Label,         "z >= 1",                                                                   11040,  2160,    750,  300, kWindowFont, kDefault, kDefault, true,  18,       kNoPicture,      kNoBorder},
{"Label7",   0,        Kind::Label,         "0 <= z*z < 1",                                                             11760,  3000,   1440,  300, kWindowFont, kDefault, kDefault, true,  19,       kNoPicture,      kNoBorder},
{"Label8",   kNoIndex, Kind::Label,         "z >=1",                                                                    12120,  5040,    975,  375, kWindowFont, kDefault, kDefault, false, 22,       kNoPicture,      kNoBorder},
{"Label7",   2,        Kind::Label,         "0 <= z*z < 1",                                                             10920,  6000,   1440,  300, kWindowFont, kDefault, kDefault, true,  21,       kNoPicture,      kNoBorder},
{"Label7",   1,        Kind::Label,         "0 <= z*z < 1",                                                             12480,  8040,   1440,  300, kWindowFont, kDefault, kDefault, true,  20,       kNoPicture,      kNoBorder},
{"Text4",    kNoIndex, Kind::TextBox,       "  n",                                                                       1560,  9720,    615,  480, kGrande,     kDefault, kDefault, false, 9,        kNoPicture,      kNoBorder},
{"Text3",    kNoIndex, Kind::TextBox,       "",                                                                          2400,  9720,    855,  495, kGrande,     kDefault, kDefault, false, 8,        kNoPicture,      kNoBorder},
{"Label3",   kNoIndex, Kind::Label,         "z2 : estremo superiore d'integrazione",                                     4080,  9480,   4470,  300, kWindowFont, kDefault, kGrigio,  true,  3,        kNoPicture,      kNoBorder},
{"Text2",    kNoIndex, Kind::TextBox,       "",                                                                          8640,  9360,    855,  495, kGrande,     kDefault, kDefault, false, 5,        kNoPicture,      kNoBorder},
{"Label4",   kNoIndex, Kind::Label,         "z1 : estremo inferiore d'integrazione",                                     4080, 10080,   4335,  300, kWindowFont, kDefault, kGrigio,  true,  4,        kNoPicture,      kNoBorder},
{"Text1",    kNoIndex, Kind::TextBox,       "",                                                                          8640,  9960,    855,  495, kGrande,     kDefault, kDefault, false, 2,        kNoPicture,      kNoBorder},
{"Image2",   kNoIndex, Kind::Image,         "",                                                                         10680,  9000,   1965, 2085, kWindowFont, kDefault, kDefault, false, kNoFocus, kSegnoIntegrale, kNoBorder},
{"Command1", kNoIndex, Kind::CommandButton, "Calcolo",                                                                  12960,  8880,   2055,  495, kGrande,     kDefault, kDefault, false, 0,        kNoPicture,      kNoBorder},
{"Label2",   kNoIndex, Kind::Label,         "Integrale definito",                                                       12840,  9480,   2340,  360, kGrande,     kBlu,     kDefault, true,  7,        kNoPicture,      kNoBorder},
{"Label5",   kNoIndex, Kind::Label,         "",                                                                         12840,  9960,   2175,  420, kGrande,     kBlu,     kDefault, false, 6,        kNoPicture,      Border::FixedSingle},
}};

// Labels and images from the top of the stack down.
constexpr std::array<ControlRef, 14> kSovrapposizione{{
    {"Label9"}, {"Label8"}, {"Label7", 2}, {"Label7", 1}, {"Label7", 0}, {"Label6"}, {"Image3"},
    {"Image1"}, {"Image2"}, {"Label2"}, {"Label5"}, {"Label4"}, {"Label3"}, {"Label1"},
}};
// clang-format on

constexpr forms::FormLayout kForm2{
    "Form2", "combo1.", kGrigio, kFinestra, 4680, 3195, kControlli, kSovrapposizione,
};

}  // namespace

// Hands out a reference to the namespace-scope constexpr kForm2, which lives for the whole
// program, so the Form2 constructor may keep it without copying; no layout is built at run time.
const forms::FormLayout& Form2Layout() {
    return kForm2;
}

}  // namespace integrali
