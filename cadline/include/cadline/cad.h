// A CAD command-line interpreter: a portable model of the command line of a Japanese
// AutoCAD LT as the control and the dialogs use it (prompts, rejections, LINE repeats, TEXT
// in each release, SCRIPT, layer menus), with DXF and SVG output. All text is CP932 bytes.
// zumora-cli exports the dialogs' elements through it; the stand-in CAD program wraps it.
//
// The stand-in's Win32 program feeds typed bytes in (type), shows command_line() and history() in its
// text window, draws entities() and sends mouse picks (pick) while wants_point() is true.
// Nothing here throws on bad input: a bad input becomes a message in the history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cadline {

enum class Release { R13, R14, LT95, LT97, LT98, LT2000 };

struct Point {
  double x = 0, y = 0;
};

// An attribute of a block reference (ATTRIB), or of a block's definition (ATTDEF: `value` is
// its default), placed as a text.
struct Attribute {
  std::string tag;         // "MARK"
  std::string prompt;      // what INSERT asks for it (ATTDEF only)
  std::string value;       // CP932
  Point insert;            // the text's start point
  double height = 0;
  double rotation_deg = 0;
  bool invisible = false;
  std::string layer;
};

struct Entity {
  enum class Kind { Line, Arc, Circle, Text, Insert, AttributeDefinition };
  Kind kind = Kind::Line;
  std::string layer;       // layer name, "0" by default
  Point a, b;              // Line: start and end (world)
  Point center;            // Arc, Circle
  double radius = 0;       // Arc, Circle
  double start_deg = 0;    // Arc: counter-clockwise from start_deg to end_deg (world degrees)
  double end_deg = 0;
  Point insert;            // Text: the point given for its justification; Insert: where the block's base point lies
  double height = 0;       // Text
  double rotation_deg = 0; // Text, Insert: world degrees
  std::string justify;     // Text: "" (left) or the option letters typed ("C", "M", "R", "BL", ...)
  std::string text;        // Text content (CP932); Insert: the block's name
  std::uint32_t handle = 0;  // unique per drawing, never reused
  // A block reference's entities stand in the drawing in world coordinates right after its
  // Insert, owned by it (its handle), so that every picture draws them as they are; a DXF
  // writes the reference instead. 0: an entity of the drawing itself.
  std::uint32_t owner = 0;
  // Insert: its attributes (ATTRIB), in the order of the block's definitions.
  // AttributeDefinition: one element, the definition (ATTDEF).
  std::vector<Attribute> attributes;
};

// A block definition: entities in the block's own coordinates (its base point at 0,0) and
// its attribute definitions in the order INSERT asks for them.
struct Block {
  std::string name;
  std::vector<Entity> entities;
  std::vector<Attribute> attributes;
};

struct Layer {
  std::string name;
  int color = 7;                        // colour index 1..255
  std::string linetype = "CONTINUOUS";
};

// File access used by SCRIPT and DXFOUT, so that tests can run without a disk.
// Paths arrive as typed (CP932, quotes removed). Missing functions mean "cannot".
struct FileAccess {
  std::function<std::optional<std::string>(const std::string& path)> read;
  std::function<bool(const std::string& path, const std::string& data)> write;
};

// One drawing with its command line. Copies of a Cad share the same drawing.
class Cad {
 public:
  explicit Cad(Release release = Release::LT98, FileAccess files = {});

  // Typed input, byte by byte, as the keyboard or a copy-data message delivers it:
  // space/CR/LF end an input (only CR/LF inside a TEXT string; a space inside a double-quoted
  // file name is kept), 27 cancels, 8 erases the last character, 0 is ignored.
  // A SCRIPT started by this input has run completely when type returns.
  void type(std::string_view bytes);

  // The current command line: the prompt and what has been typed after it
  // ("ｺﾏﾝﾄﾞ:" when idle, ">>" in front while a transparent command waits, "" while a
  // file dialog is open).
  std::string command_line() const;
  // The command history: finished lines (prompt + input) and messages, joined by "\r\n".
  // The current prompt is not part of it; it is command_line().
  std::string history() const;
  // At most this many history lines are kept; older ones scroll away (default 1000).
  void set_history_limit(std::size_t lines);

  bool wants_point() const;       // a prompt that takes a point is up (a mouse pick is accepted)
  void pick(Point world);         // the user picks a point with the mouse
  // Distance within which a picked point selects an entity (world units; default 10).
  void set_pick_tolerance(double world_units);

  // A file dialog is open (SCRIPT or DXFOUT with FILEDIA 1): the main window should be
  // disabled; typed input other than Escape is ignored; Escape closes it and cancels.
  bool dialog_open() const;

  // A layer menu item: cancels the running command as ^C^C does, then makes the layer
  // current (created on first use).
  void menu_layer(const std::string& layer);
  // An item of the shipped "LAYER 表示" menu by its full path ("LAYER 表示|建　具|建具/断面線"):
  // types the item's macro (which cancels the running command and makes its layer current).
  // False, typing nothing, when the path is no enabled command item of that menu.
  bool menu_item(std::string_view path);

  const std::vector<Entity>& entities() const;
  // Hands over the entities drawn so far and leaves the drawing without them (layers,
  // variables, last point and history stay; handles go on from where they were): a caller
  // writing a large drawing as it is made keeps only what is being drawn. Selections and
  // BREAK find only the entities still there.
  std::vector<Entity> take_entities();
  const std::string& current_layer() const;
  std::vector<std::string> layers() const;   // in creation order, "0" first
  const std::vector<Layer>& layer_table() const;
  const std::vector<Block>& blocks() const;  // in definition order
  const std::vector<std::string>& linetypes() const;  // loaded, "CONTINUOUS" first
  Release release() const;
  bool idle() const;                         // at the command prompt, nothing running
  std::string drawing_name() const;          // "Drawing1.dwg"

  // System variables as SETVAR shows them ("LASTPOINT" as "x,y,z" in the current UCS).
  std::optional<std::string> variable(const std::string& name) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// RGB (0xRRGGBB) of a layer's colour as plotted on white (see cadline/picture.h).
std::uint32_t layer_rgb(const Cad& cad, const std::string& layer);

// CP932 -> UTF-8 for the SVG export. Natively iconv is used; a Windows host sets one built on
// MultiByteToWideChar/WideCharToMultiByte. Without one, non-ASCII characters become "?".
using Utf8Converter = std::string (*)(std::string_view cp932);
void set_utf8_converter(Utf8Converter converter);
std::string cp932_to_utf8(std::string_view cp932);

// Exports of the drawing (the picture, to_svg, is in cadline/picture.h).
std::string to_dxf(const Cad& cad);   // R12 ASCII DXF, $DWGCODEPAGE ANSI_932, CP932 text

}  // namespace cadline
