// The .svg picture of every element (all_dialogs(), so dialogs added later are covered) reads
// on white, while the DXF keeps the CAD's own colour numbers; and its options.
#include <algorithm>
#include <map>
#include <regex>

#include "cli_test_support.h"
#include "writers/drawing_export.h"
#include "export_job.h"
#include "writers/layer_looks.h"

namespace zumora::exporter::test {
namespace {

// Readability guidelines' contrast ratio against white, worked out here.
double contrast_with_white(std::uint32_t rgb) {
  auto lin = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double l = 0.2126 * lin(rgb >> 16 & 255) + 0.7152 * lin(rgb >> 8 & 255) + 0.0722 * lin(rgb & 255);
  return 1.05 / (l + 0.05);
}

// Every stroke and fill colour the picture's entities are drawn in (the paper left out).
std::vector<std::string> drawing_colours(const std::string& svg) {
  std::vector<std::string> colours;
  const std::string entities = svg.substr(svg.find("<g "));
  static const std::regex colour(R"re((?:stroke|fill)="(#[0-9a-f]{6})")re");
  for (auto it = std::sregex_iterator(entities.begin(), entities.end(), colour); it != std::sregex_iterator(); ++it)
    colours.push_back((*it)[1]);
  return colours;
}

// The LAYER table of a DXF: name -> colour number (group 62).
std::map<std::string, int> dxf_layer_colours(const std::string& dxf) {
  std::vector<std::string> lines;
  std::stringstream ss(dxf);
  for (std::string l; std::getline(ss, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  std::map<std::string, int> colours;
  std::string name;
  bool in_layer = false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::stoi(lines[i]);
    const std::string& value = lines[i + 1];
    if (code == 0) in_layer = value == "LAYER";
    if (in_layer && code == 2) name = value;
    if (in_layer && code == 62) colours[name] = std::stoi(value);
  }
  return colours;
}

TEST(Picture, EveryElementReadsOnWhiteWhileTheDxfKeepsTheCadsColourNumbers) {
  std::size_t coloured_layers = 0;
  for (const Dialog* d : all_dialogs())
    for (const auto& e : element_routines(*d))
      for (const char* layer_mode : {"0", "1"}) {
        SCOPED_TRACE(std::string(d->form->name) + " " + e.draw_98_button + " LAYER=" + layer_mode);
        ElementRequest r;
        r.dialog = d->form->name;
        r.button = e.draw_98_button;
        r.options.push_back({"LAYER", layer_mode});
        const Drawing drawing = draw_elements({r}, Flow::lt98);
        ASSERT_TRUE(drawing.live) << drawing.error;
        const cadline::Cad& cad = drawing.live->cad();

        const std::vector<std::string> colours = drawing_colours(export_drawing(cad, Format::svg).bytes);
        EXPECT_GE(colours.size(), cad.entities().size()) << "every entity has its colour";
        for (const auto& c : colours)
          EXPECT_GE(contrast_with_white(std::stoul(c.substr(1), nullptr, 16)), 3.0) << c;

        std::map<std::string, int> expected;
        for (const auto& l : cad.layer_table()) {
          expected[cad_layer_name(l.name)] = l.color;
          coloured_layers += l.color != 7;
        }
        EXPECT_EQ(dxf_layer_colours(export_drawing(cad, Format::dxf).bytes), expected);
      }
  EXPECT_GT(coloured_layers, 0u) << "the designated layers have colours of their own";
}

// The pens of the shipped layer table: by the layer's name as the menu item makes it, and by
// the item's own text; a layer the table does not know gets none (the picture's default).
TEST(Picture, ShippedLayersHaveTheirTablesPenAndLinetype) {
  const cadline::LayerLooks looks = shipped_layer_looks();
  const struct {
    const char* layer;
    cadline::LineWeight weight;
    const char* linetype;
  } cases[] = {{"建具／断面線", cadline::LineWeight::heavy, ""},
               {"建具/断面線", cadline::LineWeight::heavy, ""},  // the menu item's text
               {"建具／姿線・開き勝手", cadline::LineWeight::medium, ""},
               {"開き勝手　（一点鎖線）", cadline::LineWeight::thin, "DASHDOT"},
               {"建具（点線）", cadline::LineWeight::thin, "HIDDEN"},
               {"通芯", cadline::LineWeight::thin, "CENTER"},
               {"書込み文字", cadline::LineWeight::thin, ""}};
  for (const auto& c : cases) {
    const auto look = looks(c.layer);
    ASSERT_TRUE(look) << c.layer;
    EXPECT_EQ(look->weight, c.weight) << c.layer;
    EXPECT_EQ(look->linetype, c.linetype) << c.layer;
  }
  EXPECT_FALSE(looks("0"));
  EXPECT_FALSE(looks("WALLS"));
}

// Stroke widths and dash patterns of a picture's entities.
std::multimap<double, std::string> pens_of(const std::string& svg) {
  std::multimap<double, std::string> pens;
  static const std::regex stroke(R"re(stroke-width="([0-9.]+)"( stroke-dasharray="([0-9. ,]+)")?)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), stroke); it != std::sregex_iterator(); ++it)
    pens.emplace(std::stod((*it)[1]), (*it)[3]);
  return pens;
}

// Drawn on the designated layers, an element's cut lines are heavier than its marks and its
// dash-dot lines are dashed; on the current layer (0) every line has the one medium pen.
TEST(Picture, DesignatedLayersDrawWithTheirWeightsAndDashes) {
  for (const char* dialog : {"frmW1_50", "frmW3_50_2"})
    for (const char* layer_mode : {"0", "1"}) {
      SCOPED_TRACE(std::string(dialog) + " LAYER=" + layer_mode);
      ElementRequest r;
      r.dialog = dialog;
      r.options.push_back({"LAYER", layer_mode});
      const Drawing drawing = draw_elements({r}, Flow::lt98);
      ASSERT_TRUE(drawing.live) << drawing.error;
      const auto pens = pens_of(export_drawing(drawing.live->cad(), Format::svg).bytes);
      ASSERT_FALSE(pens.empty());
      const double thinnest = pens.begin()->first, widest = pens.rbegin()->first;
      const bool dashed = std::any_of(pens.begin(), pens.end(), [](const auto& p) { return !p.second.empty(); });
      if (std::string(layer_mode) == "0") {
        EXPECT_EQ(thinnest, widest) << "one pen on layer 0";
        EXPECT_FALSE(dashed);
      } else if (std::string(dialog) == "frmW1_50") {
        EXPECT_GE(widest / thinnest, 2.0) << "cut lines against marks";
      } else {
        EXPECT_TRUE(dashed) << "the opening's dash-dot lines";
      }
    }
}

TEST(Picture, ScalesAreWrittenAsOnADrawing) {
  const struct {
    const char* text;
    std::optional<double> scale;
  } cases[] = {{"1/50", 50},    {"1/100", 100},      {"1:20", 20},         {"200", 200},         {"1/2.5", 2.5},
               {"0", {}},       {"1/0", {}},         {"-50", {}},          {"1/-50", {}},        {"1/", {}},
               {"", {}},        {"1/50mm", {}},      {"fifty", {}},        {"1/inf", {}},        {"2/50", {}}};
  for (const auto& c : cases) EXPECT_EQ(parse_scale(c.text), c.scale) << c.text;
  EXPECT_EQ(parse_background("dark"), cadline::Background::dark);
  EXPECT_EQ(parse_background("light"), cadline::Background::light);
  EXPECT_EQ(parse_background("black"), std::nullopt);
}

}  // namespace
}  // namespace zumora::exporter::test
