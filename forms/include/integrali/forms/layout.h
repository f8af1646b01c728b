// The stored layout of a window: one table row per control, as the window was
// designed. Rectangles are in twips (15 twips to a logical pixel), colours are
// 0x00BBGGRR values, and a setting left out (std::nullopt) is the forms layer's
// default for that kind of control.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace integrali::forms {

enum class Kind { Label, TextBox, OptionButton, CommandButton, Image };

// A font as the layout names it; the forms layer maps the face to one that is
// installed (see fonts.h).
struct Font {
    std::string_view face;
    double points;
    bool bold;
};

enum class Border { None, FixedSingle };
inline constexpr Border kNoBorder = Border::None;

inline constexpr int kNoIndex = -1;              // a control that is no member of a control array
inline constexpr int kNoFocus = -1;              // images carry no focus index
inline constexpr std::string_view kNoPicture{};  // an image without a picture
inline constexpr std::nullopt_t kDefault = std::nullopt;     // default colour
inline constexpr std::nullopt_t kWindowFont = std::nullopt;  // the window's font

struct ControlLayout {
    std::string_view name;
    int index;  // member index in a control array, or kNoIndex
    Kind kind;
    std::string_view caption;  // caption or text, UTF-8, blanks included
    int left, top, width, height;  // twips
    std::optional<Font> font;
    std::optional<std::uint32_t> fore;
    std::optional<std::uint32_t> back;
    bool auto_size;   // labels: take the size of the one-line caption
    int focus_index;  // place in the focus order, 0 first
    std::string_view picture;  // images: resource path of the picture
    Border border;
};

// Names a control, array index included.
struct ControlRef {
    std::string_view name;
    int index = kNoIndex;
};

struct FormLayout {
    std::string_view name;
    std::string_view caption;  // title bar
    std::optional<std::uint32_t> back;
    std::optional<Font> font;
    int client_width, client_height;  // twips, the restored client area
    std::span<const ControlLayout> controls;
    // Labels and images from the top of the stack down; empty when the
    // controls' own order is that stacking order. Text boxes, option buttons
    // and command buttons always lie above every label and image.
    std::span<const ControlRef> stacking;
};

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace integrali::forms
