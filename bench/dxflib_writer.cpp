/*
 * Writes the drawing as an R12 DXF through dxflib and returns false only when the output file
 * cannot be opened. It first settles each layer's linetype and collects the distinct linetypes. It
 * then writes the header, the tables (linetypes with their dash patterns, then layers, one text
 * style and one appid) and an empty blocks section. Last come the entities, whose colour and
 * linetype come from their layer.
 */
#include "dxflib_writer.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <dl_dxf.h>

#include "writers/layer_looks.h"
#include "geometry.h"

namespace zumora::bench {

bool dxflib_write(const cadline::Cad& cad, double scale, const std::string& path) {
  DL_Dxf dxf;
  const std::unique_ptr<DL_WriterA> out(dxf.out(path.c_str(), DL_Codes::AC1009));
  if (!out) return false;
  DL_WriterA& w = *out;
  const cadline::LayerLooks looks = exporter::shipped_layer_looks();
  const auto& layers = cad.layer_table();
  // One entry per layer, in the layer table's order, so that index i matches layers[i] when the
  // layer table is written; the set sorts and deduplicates the names and always holds CONTINUOUS.
  std::vector<std::string> layer_linetypes;
  std::set<std::string> linetypes = {"CONTINUOUS"};
  for (const auto& l : layers) {
    std::string lt = l.linetype;
    // Only a layer left at CONTINUOUS takes the shipped look's linetype, and only when the look
    // names a non-empty one.
    if (lt == "CONTINUOUS")
      if (auto look = looks(l.name); look && !look->linetype.empty()) lt = look->linetype;
    linetypes.insert(lt);
    layer_linetypes.push_back(std::move(lt));
  }

  dxf.writeHeader(w);
  // $LTSCALE is added to the header section before it is closed, so dashes scale with the
  // drawing's 1:scale.
  w.dxfString(9, "$LTSCALE");
  w.dxfReal(40, scale);
  w.sectionEnd();
  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(static_cast<int>(linetypes.size()));
  for (const std::string& name : linetypes) {
    std::vector<double> pattern = cadline::dash_pattern_mm(name);
    double total = 0;
    // Sums the pattern's length and negates every odd entry, which makes it a gap: {10, 5} gives a
    // total of 15 and {10, -5}.
    for (std::size_t i = 0; i < pattern.size(); ++i) total += pattern[i], pattern[i] = i % 2 ? -pattern[i] : pattern[i];
    dxf.writeLinetype(w, DL_LinetypeData(name, name, 0, static_cast<int>(pattern.size()), total,
                                         pattern.empty() ? nullptr : pattern.data()));
  }
  w.tableEnd();
  w.tableLayers(static_cast<int>(layers.size()));
  for (std::size_t i = 0; i < layers.size(); ++i)
    dxf.writeLayer(w, DL_LayerData(layers[i].name, 0), DL_Attributes("", layers[i].color, 0, layer_linetypes[i], 1.0));
  w.tableEnd();
  w.tableStyle(1);
  dxf.writeStyle(w, DL_StyleData("KST32B", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", "bigfont.shx"));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  w.sectionEnd();
  w.sectionBlocks();
  w.sectionEnd();

  w.sectionEntities();
  using Kind = cadline::Entity::Kind;
  constexpr double to_rad = cadline::detail::kPi / 180;
  for (const cadline::Entity& e : cad.entities()) {
    // Colour 256 is BYLAYER, so each entity takes its layer's colour and linetype.
    const DL_Attributes by_layer(e.layer, 256, 0, "BYLAYER", 1.0);
    switch (e.kind) {
      case Kind::Line: dxf.writeLine(w, DL_LineData(e.a.x, e.a.y, 0, e.b.x, e.b.y, 0), by_layer); break;
      case Kind::Circle: dxf.writeCircle(w, DL_CircleData(e.center.x, e.center.y, 0, e.radius), by_layer); break;
      case Kind::Arc:
        dxf.writeArc(w, DL_ArcData(e.center.x, e.center.y, 0, e.radius, e.start_deg, e.end_deg), by_layer);
        break;
      case Kind::Text: {
        // Left-aligned at its baseline start: dxflib's text takes the same two points.
        const cadline::Point at = e.insert;
        dxf.writeText(w, DL_TextData(at.x, at.y, 0, at.x, at.y, 0, e.height, 1.0, 0, 0, 0, e.text, "KST32B",
                                     e.rotation_deg * to_rad),
                      by_layer);
        break;
      }
      case Kind::Insert:  // the benches draw no marked fittings
      case Kind::AttributeDefinition:
        break;
    }
  }
  w.sectionEnd();
  w.dxfEOF();
  w.close();
  return true;
}

}  // namespace zumora::bench
