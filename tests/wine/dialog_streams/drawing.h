// What a drawing holds, as far as these tests look at it: lines, circles and single-line
// texts in world coordinates. Used both for what the stand-in exported and for what the
// dialogs must draw.
#pragma once

#include <string>
#include <vector>

namespace dialog_streams {

struct Point {
  double x = 0, y = 0;
};

struct Line {
  Point from, to;
  std::string what;   // expected: what it stands for
  std::string layer = {};  // drawn: its layer; expected: "" for any layer
};

struct Circle {
  Point centre;
  double radius = 0;
  std::string what;
  std::string layer = {};
};

// A text by the point it was given for its justification ("" left, "M" middle, "ML" middle
// left, ...), its height, rotation and content (CP932).
struct Text {
  Point at;
  std::string justify;
  double height = 0;
  double rotation = 0;
  std::string content;
  std::string what;
  std::string layer = {};
};

struct Drawing {
  std::vector<Line> lines;
  std::vector<Circle> circles;
  std::vector<Text> texts;
  std::vector<std::string> other_entities;  // types of anything else drawn
  std::string error;                        // the file could not be read

  std::size_t size() const { return lines.size() + circles.size() + texts.size() + other_entities.size(); }
};

// The LINE, CIRCLE and TEXT entities of an R12 ASCII DXF.
Drawing read_dxf(const std::string& path);

// Every expected entity drawn exactly once (lines in their direction, on its layer when it
// names one) and nothing else, within `tolerance`; one message per miss or extra.
std::vector<std::string> compare(const Drawing& expected, const Drawing& drawn, double tolerance = 1e-6);

// Every entity of the drawing on `layer`; one message per entity elsewhere.
std::vector<std::string> not_on_layer(const Drawing& drawn, const std::string& layer);

// Gives each entity whose `what` starts with a prefix that layer.
struct LayerRule {
  const char* what_prefix;
  const char* layer;
};
Drawing on_layers(Drawing d, const std::vector<LayerRule>& rules);

}  // namespace dialog_streams
