// The stand-in CAD's command interpreter: a portable model of the command line of a
// Japanese AutoCAD LT as the control and the dialogs use it. All text is CP932 bytes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

enum class Release { R13, R14, LT95, LT97, LT98, LT2000 };

struct Point {
  double x = 0, y = 0;
};

struct Entity {
  enum class Kind { Line, Arc, Circle, Text };
  Kind kind = Kind::Line;
  std::string layer;       // layer name, "0" by default
  Point a, b;              // Line: start and end (world)
  Point center;            // Arc, Circle
  double radius = 0;       // Arc, Circle
  double start_deg = 0;    // Arc: counter-clockwise from start_deg to end_deg (world degrees)
  double end_deg = 0;
  Point insert;            // Text: the point given for its justification
  double height = 0;       // Text
  double rotation_deg = 0; // Text, world degrees
  std::string justify;     // Text: "" (left) or the option letters typed ("C", "M", "R", "BL", ...)
  std::string text;        // Text content (CP932)
};

// File access used by SCRIPT and DXFOUT, so that tests can run without a disk.
struct FileAccess {
  std::function<std::optional<std::string>(const std::string& path)> read;
  std::function<bool(const std::string& path, const std::string& data)> write;
};

class Cad {
 public:
  explicit Cad(Release release = Release::LT98, FileAccess files = {});

  // Typed input, byte by byte, as the keyboard or a copy-data message delivers it:
  // space/CR end an input (only CR inside a TEXT string), 27 cancels, 8 erases, 0 is ignored.
  void type(std::string_view bytes);

  // The current command line: the prompt and what has been typed after it.
  std::string command_line() const;
  // The command history, lines joined by "\r\n" (the last line is the current prompt line).
  std::string history() const;

  bool wants_point() const;       // a point prompt is up (a mouse pick is accepted)
  void pick(Point world);         // the user picks a point with the mouse

  // A layer menu item: cancels the running command as ^C^C does, then makes the layer
  // current (created on first use).
  void menu_layer(const std::string& layer);

  const std::vector<Entity>& entities() const;
  const std::string& current_layer() const;
  std::vector<std::string> layers() const;   // in creation order, "0" first
  Release release() const;
  bool idle() const;                         // at the command prompt, nothing running

  // System variables as SETVAR shows them ("LASTPOINT" as "x,y,z").
  std::optional<std::string> variable(const std::string& name) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// Exports of the drawing.
std::string to_dxf(const Cad& cad);   // AutoCAD R12-style ASCII DXF, entities on their layers
std::string to_svg(const Cad& cad);   // a picture, y up, colours by layer

}  // namespace standin
