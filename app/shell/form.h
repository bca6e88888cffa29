#pragma once
// A dialog's form as data: everything the Win32 forms layer builds and the CLI lists.
// Positions and sizes are twips (15 a pixel at 96 dpi), relative to the client area
// (option buttons: relative to their frame). Texts are CP932 byte strings.
#include <cstdint>
#include <span>
#include <string_view>

namespace zumora::forms {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

using Colour = std::uint32_t;  // 0xRRGGBB
namespace colour {
inline constexpr Colour black = 0x000000, white = 0xFFFFFF, red = 0xFF0000,
                        yellow = 0xFFFF00, green = 0x00FF00, grey = 0xC0C0C0,
                        magenta = 0xFF00FF, orange = 0xFF8000, dark_grey = 0x808080;
}

struct Font {
  std::string_view face = "ＭＳ Ｐゴシック";
  int points_x100 = 900;  // 9-point is 900
  bool bold = false;
  bool italic = false;
};

enum class Align { left, right, centre };

struct Label {
  std::string_view name;
  std::string_view caption;
  Rect rect;
  Colour fore = colour::black;
  Colour back = colour::black;
  bool transparent = true;  // back colour unused
  Font font;
  Align align = Align::left;
  bool hidden = false;
  std::string_view tooltip = {};
};

struct TextBox {
  std::string_view name;     // "Text1"...
  std::string_view initial;  // the default
  Rect rect;
  Align align = Align::right;
  std::string_view tooltip;
  bool hidden = false;  // a state field below the client area
  std::string_view label;  // the caption of its label, for listings ("" for state fields)
  // A size the element needs greater than 0 (a width, height, depth or wall thickness): the
  // routines refuse 0 or less. Angles and offsets are not.
  bool positive = false;
};

// What a button does. The common ones are handled by the frame; the drawing ones run the
// dialog's routine for that button.
enum class ButtonRole {
  search, activate, load_layers, back, quit, base_point_2000, draw_2000, draw_98,
  close,  // the About box's OK
  convert,  // fills boxes from other boxes (frmStar's calculators)
};

struct Button {
  std::string_view name;  // "Command7"
  std::string_view caption;
  std::string_view tooltip;
  Rect rect;
  ButtonRole role;
  bool is_default = false;  // Enter presses it
  bool is_cancel = false;   // Escape presses it
};

struct OptionButton {
  std::string_view caption;
  std::string_view value;  // written into the group's state field when clicked
  Rect rect;               // inside the frame
  std::string_view second_value = {};  // for a group that writes a pair of boxes
  std::string_view tooltip = {};
  // How listings and requests name a button that shows no caption (where it stands: "上").
  std::string_view known_as = {};
};

// A button's caption, or the name it is known by where it shows none.
constexpr std::string_view caption_or_name(const OptionButton& b) { return b.caption.empty() ? b.known_as : b.caption; }

struct OptionGroup {
  std::string_view name;        // "Option1"
  std::string_view state_box;   // "Text4"
  std::string_view frame_name;  // "Frame1"
  std::string_view frame_caption;
  std::string_view frame_tooltip;
  Rect frame;
  int selected = 0;  // index selected at start; matches the state box's initial text
  std::span<const OptionButton> buttons;
  std::string_view second_state_box = {};  // frmK1's direction writes x and y
};

// Hidden edges of a picture (a door seen from its other face, a leaf slid into the wall)
// are dotted, as on the drawing the dialog makes.
enum class Dash { solid, dotted };

// A switch of the window alone (unchecked at start): routines never read it, the window
// does (wall placement).
struct CheckBox {
  std::string_view name;  // "Check1"
  std::string_view caption;
  Rect rect;
  std::string_view tooltip = {};
};

struct Line {
  int x1, y1, x2, y2;
  Colour colour;
  int width_px = 1;
  Dash dash = Dash::solid;
};

enum class ShapeKind { rectangle, square, circle };

struct Shape {
  ShapeKind kind;
  Rect rect;
  Colour border;
  bool filled = false;
  Colour fill = colour::black;
};

struct Form {
  std::string_view name{};  // "frmW1_10"
  std::string_view caption{};
  int client_width = 0, client_height = 0;
  Colour back = colour::black;
  std::span<const Label> labels{};
  std::span<const TextBox> boxes{};
  std::span<const Button> buttons{};
  std::span<const OptionGroup> option_groups{};
  std::span<const Line> lines{};
  std::span<const Shape> shapes{};
  std::span<const Rect> white_frames{};  // white rectangles framing the button column
  std::span<const CheckBox> check_boxes{};
  bool centred = true;
  // The program icon drawn at this point (twips), when `show_icon`.
  bool show_icon = false;
  int icon_left = 0, icon_top = 0;
  // The text boxes', option buttons' and frames' font (the buttons keep their own).
  Font box_font{};
};

}  // namespace zumora::forms
