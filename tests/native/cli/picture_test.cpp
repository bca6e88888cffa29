// The .svg picture of every element (all_dialogs(), so dialogs added later are covered) reads
// on white, while the DXF keeps the CAD's own colour numbers; and its options.
#include <map>
#include <regex>

#include "cli_test_support.h"
#include "export/drawing_export.h"
#include "export/export_job.h"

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
