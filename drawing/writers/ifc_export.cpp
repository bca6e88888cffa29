/*
 * Writes doors and windows as an IFC4 file in STEP text, built in a StepFile that numbers entities
 * as they are appended and derives every GUID from a hash of all the fittings. to_ifc first fills
 * Shared with the directions, world placement, contexts and storey placement that later entities
 * refer to. It then adds the project and spatial tree, and for each fitting a type object (once
 * per type_key) and one occurrence per counted instance, each with its own wall and opening when
 * placed on a wall. The relations come last, once all their members exist.
 */
#include "writers/ifc_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include <cadline/cad.h>

#include "writers/number_format.h"

namespace zumora::exporter::ifc {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The piece of wall drawn around an opening (the rest of the wall is not known) and its height.
constexpr double kWallBeyond = 500, kWallHeight = 2700, kWallAbove = 300;

// STEP's real: always a decimal point ("800."); sine noise rounded away.
std::string real(double v) {
  // Rounding to nine decimals turns residue such as cos(90°) ≈ 6.1e-17 into 0, so turned
  // directions are written exactly.
  const double r = std::round(v * 1e9) / 1e9;
  std::string s = exact_number(r);
  // A whole number such as 800 prints without a point, so one is added to give "800.".
  if (s.find('.') == std::string::npos) s += '.';
  return s;
}

std::string ref(int id) { return "#" + std::to_string(id); }

std::string refs(const std::vector<int>& ids) {
  std::string s = "(";
  // {3, 7} becomes "(#3,#7)"; an empty list becomes "()".
  for (std::size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + ref(ids[i]);
  return s + ")";
}

std::string enumerated(std::string_view name) { return "." + std::string(name) + "."; }

void append_utf16_hex(std::string& out, char32_t c) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const auto unit = [&](unsigned u) {
    // Each unit is four hex digits, highest nibble first.
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 15];
  };
  // A character above the basic plane becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
  // which gives D83D and DE00.
  if (c >= 0x10000) {
    c -= 0x10000;
    unit(0xD800 + (c >> 10));
    unit(0xDC00 + (c & 0x3FF));
  } else {
    unit(static_cast<unsigned>(c));
  }
}

// A STEP string of CP932 text: printable ASCII as it is (quotes and backslashes doubled), the
// rest as UTF-16 in \X2\...\X0\.
std::string text(std::string_view cp932) {
  const std::string utf8 = cadline::cp932_to_utf8(cp932);
  std::string out = "'";
  bool wide = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c = b;
    std::size_t n = 1;
    // The lead byte's high bits give the sequence's length and its payload bits. Each following
    // byte adds six bits, and the inner loop stops at the string's end if a sequence is cut short.
    if (b >= 0xF0) c = b & 0x07, n = 4;
    else if (b >= 0xE0) c = b & 0x0F, n = 3;
    else if (b >= 0xC0) c = b & 0x1F, n = 2;
    for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    const bool ascii = c >= 0x20 && c < 0x7F;
    if (ascii && wide) out += "\\X0\\", wide = false;
    if (!ascii && !wide) out += "\\X2\\", wide = true;
    if (!ascii) append_utf16_hex(out, c);
    else if (c == '\'') out += "''";
    else if (c == '\\') out += "\\\\";
    else out += static_cast<char>(c);
  }
  // A text that ends in wide characters still closes its run.
  if (wide) out += "\\X0\\";
  return out + "'";
}

// FNV-1a, 64 bits: the ids' hash (not for security; only for ids that repeat with the content).
std::uint64_t fnv(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// Spreads every bit of the hash over all the others (splitmix64's finaliser), so that ids of
// neighbouring ordinals do not share their first digits.
std::uint64_t mixed(std::uint64_t h) {
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

// Everything that makes a fitting what it is, for the file's hash.
std::string description(const Counted& c) {
  const Fitting& f = c.fitting;
  std::string s = (f.product == Product::door ? "door|" : "window|") + f.name + "|" + f.type_name + "|" + f.source +
                  "|" + std::string(f.opening.operation) + "|" + std::string(f.opening.user_defined) + "|" +
                  std::string(f.opening.panels[0]) + "|" + std::string(f.opening.panels[1]) + "|" + real(f.width) +
                  "|" + real(f.height) + "|" + real(f.depth) + "|" + real(f.sill) + "|" + std::to_string(c.count);
  if (f.placement)
    s += "|at " + real(f.placement->x) + "," + real(f.placement->y) + "," + real(f.placement->z) + "," +
         real(f.placement->angle_deg) + (f.placement->sheet_plane ? "s" : "p");
  if (f.wall) s += "|wall " + real(f.wall->near_face) + "," + real(f.wall->thickness);
  return s + "\n";
}

class StepFile {
 public:
  explicit StepFile(std::uint64_t seed) : seed_(seed) {}

  int add(std::string_view entity) {
    // Entities are numbered from #1 in the order they are added, and every reference this code
    // writes uses an id already returned.
    data_ += "#" + std::to_string(next_) + "=" + std::string(entity) + ";\n";
    return next_++;
  }
  // The next id in the file's order, from the content's hash.
  std::string guid() {
    // The ordinal counts guid calls, so the ids depend on the seed and on the order of the calls;
    // a guid taken earlier shifts every later id. Two differently seeded hashes of the ordinal
    // fill the high and low eight bytes, big end first.
    const std::string ordinal = std::to_string(++guids_);
    const std::uint64_t a = mixed(fnv(ordinal, seed_)), b = mixed(fnv(ordinal + "/", seed_ ^ 0x9E3779B97F4A7C15ull));
    std::array<unsigned char, 16> bits{};
    for (int i = 0; i < 8; ++i) {
      bits[i] = static_cast<unsigned char>(a >> (56 - 8 * i));
      bits[8 + i] = static_cast<unsigned char>(b >> (56 - 8 * i));
    }
    return "'" + global_id(bits) + "'";
  }
  const std::string& data() const { return data_; }

 private:
  std::uint64_t seed_;
  std::string data_;
  int next_ = 1;
  int guids_ = 0;
};

struct Shared {
  // Ids of entities shared across the file, set at the top of to_ifc before any placement or shape
  // refers to them; 0 means not yet made.
  int z_dir = 0, x_dir = 0, world = 0, body = 0, axis = 0, storey_place = 0;
};

int point3(StepFile& f, double x, double y, double z) {
  return f.add("IFCCARTESIANPOINT((" + real(x) + "," + real(y) + "," + real(z) + "))");
}

// A placement on the storey (or on `relative_to`) of a local frame at x, y, z turned by `deg`.
int local_placement(StepFile& f, const Shared& s, int relative_to, double x, double y, double z, double deg) {
  const double r = deg * kPi / 180;
  const int origin = point3(f, x, y, z);
  // An unturned frame reuses the shared x direction instead of adding a new one.
  const int dir = deg == 0 ? s.x_dir : f.add("IFCDIRECTION((" + real(std::cos(r)) + "," + real(std::sin(r)) + ",0.))");
  const int axes = f.add("IFCAXIS2PLACEMENT3D(" + ref(origin) + "," + ref(s.z_dir) + "," + ref(dir) + ")");
  return f.add("IFCLOCALPLACEMENT(" + ref(relative_to) + "," + ref(axes) + ")");
}

// A box extruded upwards from its floor rectangle.
int box_solid(StepFile& f, const Shared& s, const Box& b) {
  // The profile is centred on the rectangle and sized by the absolute lengths of its sides, so
  // corners given in either order give the same box; it is extruded along z from z0 by z1 - z0.
  const int centre = f.add("IFCCARTESIANPOINT((" + real((b.x0 + b.x1) / 2) + "," + real((b.y0 + b.y1) / 2) + "))");
  const int at = f.add("IFCAXIS2PLACEMENT2D(" + ref(centre) + ",$)");
  const int profile = f.add("IFCRECTANGLEPROFILEDEF(.AREA.,$," + ref(at) + "," + real(std::fabs(b.x1 - b.x0)) + "," +
                            real(std::fabs(b.y1 - b.y0)) + ")");
  const int floor = f.add("IFCAXIS2PLACEMENT3D(" + ref(point3(f, 0, 0, b.z0)) + ",$,$)");
  return f.add("IFCEXTRUDEDAREASOLID(" + ref(profile) + "," + ref(floor) + "," + ref(s.z_dir) + "," +
               real(b.z1 - b.z0) + ")");
}

int body_shape(StepFile& f, const Shared& s, const std::vector<Box>& boxes, std::vector<int> extra = {}) {
  std::vector<int> solids;
  for (const Box& b : boxes) solids.push_back(box_solid(f, s, b));
  const int rep = f.add("IFCSHAPEREPRESENTATION(" + ref(s.body) + ",'Body','SweptSolid'," + refs(solids) + ")");
  // The body representation comes first, before any extra one such as a wall's axis.
  extra.insert(extra.begin(), rep);
  return f.add("IFCPRODUCTDEFINITIONSHAPE($,$," + refs(extra) + ")");
}

std::size_t leaves(const Fitting& fit) {
  // A window has a second leaf when its second panel is named; a door has one when its operation
  // starts with DOUBLE_DOOR.
  if (fit.product == Product::window) return fit.opening.panels[1].empty() ? 1 : 2;
  return std::string_view(fit.opening.operation).starts_with("DOUBLE_DOOR") ? 2 : 1;
}

// The frame (jambs, head, a window's sill) and the leaves, closed, in the fitting's own frame.
std::vector<Box> fitting_body(const Fitting& fit) {
  const double w = fit.width, h = fit.height, d = fit.depth;
  // The frame bar is 40, less for a small fitting: 800 by 2000 gives 40, a width of 120 gives 30.
  const double frame = std::min({40.0, w / 4, h / 4});
  // Only a window gets a bottom rail; a door's leaves reach the floor.
  const double bottom = fit.product == Product::window ? frame : 0;
  std::vector<Box> boxes{{0, -d, 0, frame, 0, h}, {w - frame, -d, 0, w, 0, h}, {frame, -d, h - frame, w - frame, 0, h}};
  if (bottom > 0) boxes.push_back({frame, -d, 0, w - frame, 0, bottom});
  // Leaves are 40 thick for a door and 30 for a window, at most half the depth, and centred in the
  // depth. For a door 800 wide and 100 deep, one leaf fills the 720 between the jambs, and two
  // leaves take 360 each.
  const double leaf = std::min(fit.product == Product::door ? 40.0 : 30.0, d / 2);
  const std::size_t n = leaves(fit);
  const double each = (w - 2 * frame) / static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double x0 = frame + each * static_cast<double>(i);
    boxes.push_back({x0, -d / 2 - leaf / 2, bottom, x0 + each, -d / 2 + leaf / 2, h - frame});
  }
  return boxes;
}

// An empty text becomes STEP's unset $; any other text is quoted as it is, without escaping.
std::string optional_text(std::string_view ascii) { return ascii.empty() ? "$" : "'" + std::string(ascii) + "'"; }

int type_object(StepFile& f, const Fitting& fit) {
  // The type's guid is taken before its panels' guids, so this order is part of the ids.
  const std::string head = f.guid() + ",$," + text(fit.type_name) + ",$,$,";
  const std::string tail = ",$,$," + text(fit.source) + ",";
  if (fit.product == Product::door)
    return f.add("IFCDOORTYPE(" + head + "$" + tail + ".DOOR.," + enumerated(fit.opening.operation) + ",.F.," +
                 optional_text(fit.opening.user_defined) + ")");
  std::vector<int> panels;
  const bool two = !fit.opening.panels[1].empty();
  const bool stacked = fit.opening.operation == "DOUBLE_PANEL_HORIZONTAL";
  for (std::size_t i = 0; i < (two ? 2u : 1u); ++i) {
    // A single panel is MIDDLE; two are TOP and BOTTOM when stacked, and LEFT and RIGHT otherwise.
    const char* position = !two ? "MIDDLE" : stacked ? (i == 0 ? "TOP" : "BOTTOM") : (i == 0 ? "LEFT" : "RIGHT");
    panels.push_back(f.add("IFCWINDOWPANELPROPERTIES(" + f.guid() + ",$,$,$," + enumerated(fit.opening.panels[i]) + "," +
                           enumerated(position) + ",$,$,$)"));
  }
  return f.add("IFCWINDOWTYPE(" + head + refs(panels) + tail + ".WINDOW.," + enumerated(fit.opening.operation) + ",.F.," +
               optional_text(fit.opening.user_defined) + ")");
}

int occurrence(StepFile& f, const Fitting& fit, int placement, int shape) {
  // A fitting without a placement gets $ for both its placement and its shape. The overall height
  // is written before the width.
  const std::string place = placement ? ref(placement) : "$";
  const std::string body = shape ? ref(shape) : "$";
  const std::string common = f.guid() + ",$," + text(fit.name) + ",$,$," + place + "," + body + ",$," + real(fit.height) +
                             "," + real(fit.width) + ",";
  if (fit.product == Product::door)
    return f.add("IFCDOOR(" + common + ".DOOR.," + enumerated(fit.opening.operation) + "," +
                 optional_text(fit.opening.user_defined) + ")");
  return f.add("IFCWINDOW(" + common + ".WINDOW.," + enumerated(fit.opening.operation) + "," +
               optional_text(fit.opening.user_defined) + ")");
}

// The wall around a placed fitting and the opening cut through it; the opening's id.
struct WallAndOpening {
  int wall = 0, opening = 0;
};
WallAndOpening wall_with_opening(StepFile& f, const Shared& s, const Fitting& fit) {
  const Placement& p = *fit.placement;
  const Wall& w = *fit.wall;
  // The wall rises at least 2700, and 300 above the fitting's head: a sill of 900 and a height of
  // 1800 give 3000.
  const double top = std::max(kWallHeight, fit.sill + fit.height + kWallAbove);
  const int wall_place = local_placement(f, s, s.storey_place, p.x, p.y, p.z, p.angle_deg);
  // The wall's axis runs along the face the fitting was placed from; its layer lies below it.
  const int a = f.add("IFCCARTESIANPOINT((" + real(-kWallBeyond) + "," + real(w.near_face) + "))");
  const int b = f.add("IFCCARTESIANPOINT((" + real(fit.width + kWallBeyond) + "," + real(w.near_face) + "))");
  const int line = f.add("IFCPOLYLINE((" + ref(a) + "," + ref(b) + "))");
  const int axis = f.add("IFCSHAPEREPRESENTATION(" + ref(s.axis) + ",'Axis','Curve2D',(" + ref(line) + "))");
  // The wall box runs 500 beyond each side of the fitting and reaches from the near face back
  // through the wall's thickness.
  const int wall_shape = body_shape(
      f, s, {{-kWallBeyond, w.near_face - w.thickness, 0, fit.width + kWallBeyond, w.near_face, top}}, {axis});
  const int wall = f.add("IFCWALLSTANDARDCASE(" + f.guid() + ",$," + text("壁") + ",$,$," + ref(wall_place) + "," +
                         ref(wall_shape) + ",$,.STANDARD.)");
  const int material = f.add("IFCMATERIAL(" + text("壁") + ",$,$)");
  const int layer = f.add("IFCMATERIALLAYER(" + ref(material) + "," + real(w.thickness) + ",$,$,$,$,$)");
  const int set = f.add("IFCMATERIALLAYERSET((" + ref(layer) + "),$,$)");
  const int usage = f.add("IFCMATERIALLAYERSETUSAGE(" + ref(set) + ",.AXIS2.,.NEGATIVE.,0.,$)");
  f.add("IFCRELASSOCIATESMATERIAL(" + f.guid() + ",$,$,$,(" + ref(wall) + ")," + ref(usage) + ")");
  // Through the wall and a little beyond both faces, so that no skin of wall is left.
  const int opening_place = local_placement(f, s, wall_place, 0, 0, 0, 0);
  // The opening sits in the wall's own frame with no offset and spans the fitting's width from the
  // sill to its head.
  const int opening_shape = body_shape(
      f, s, {{0, w.near_face - w.thickness - 10, fit.sill, fit.width, w.near_face + 10, fit.sill + fit.height}});
  const int opening = f.add("IFCOPENINGELEMENT(" + f.guid() + ",$," + text("開口") + ",$,$," + ref(opening_place) + "," +
                            ref(opening_shape) + ",$,.OPENING.)");
  // The opening voids the wall; the caller then makes the fitting fill the opening.
  f.add("IFCRELVOIDSELEMENT(" + f.guid() + ",$,$,$," + ref(wall) + "," + ref(opening) + ")");
  return {wall, opening};
}

std::string type_key(const Fitting& fit) {
  // Fittings equal in these fields share one type object, the first one's; their name and
  // user_defined text are not part of the key.
  return (fit.product == Product::door ? "d|" : "w|") + fit.type_name + "|" + fit.source + "|" +
         std::string(fit.opening.operation) + "|" + std::string(fit.opening.panels[0]) + "|" +
         std::string(fit.opening.panels[1]);
}

}  // namespace

std::string global_id(const std::array<unsigned char, 16>& bits) {
  static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
  std::string out;
  // The first byte as two digits (2 + 6 bits), then five groups of three bytes as four digits.
  out += digits[bits[0] >> 6];
  out += digits[bits[0] & 63];
  for (int g = 0; g < 5; ++g) {
    const std::uint32_t n = (std::uint32_t(bits[1 + 3 * g]) << 16) | (std::uint32_t(bits[2 + 3 * g]) << 8) | bits[3 + 3 * g];
    for (int shift = 18; shift >= 0; shift -= 6) out += digits[(n >> shift) & 63];
  }
  return out;
}

std::string to_ifc(std::span<const Counted> fittings) {
  // The seed hashes every fitting's description in order, so the same fittings in the same order
  // give the same ids, and a change to any one changes them all.
  std::uint64_t seed = fnv("zumora ifc\n");
  for (const Counted& c : fittings) seed = fnv(description(c), seed);
  StepFile f(seed);
  Shared s;
  const int origin = point3(f, 0, 0, 0);
  s.z_dir = f.add("IFCDIRECTION((0.,0.,1.))");
  s.x_dir = f.add("IFCDIRECTION((1.,0.,0.))");
  s.world = f.add("IFCAXIS2PLACEMENT3D(" + ref(origin) + "," + ref(s.z_dir) + "," + ref(s.x_dir) + ")");
  // A 3D model context with a precision of 0.01; shapes refer to its Body and Axis subcontexts
  // through Shared.
  const int context = f.add("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,0.01," + ref(s.world) + ",$)");
  s.body = f.add("IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*," + ref(context) + ",$,.MODEL_VIEW.,$)");
  s.axis = f.add("IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Axis','Model',*,*,*,*," + ref(context) + ",$,.GRAPH_VIEW.,$)");
  const std::vector<int> units{f.add("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)"),
                               f.add("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)"),
                               f.add("IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)"),
                               f.add("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)")};
  const int assignment = f.add("IFCUNITASSIGNMENT(" + refs(units) + ")");
  const int project = f.add("IFCPROJECT(" + f.guid() + ",$,'Zumora',$,$,$,$,(" + ref(context) + ")," + ref(assignment) + ")");
  // The site, building and storey placements are chained, each relative to the one before, and
  // fittings and walls are placed on the storey.
  const int site_place = f.add("IFCLOCALPLACEMENT($," + ref(s.world) + ")");
  const int site = f.add("IFCSITE(" + f.guid() + ",$," + text("敷地") + ",$,$," + ref(site_place) + ",$,$,.ELEMENT.,$,$,$,$,$)");
  const int building_place = f.add("IFCLOCALPLACEMENT(" + ref(site_place) + "," + ref(s.world) + ")");
  const int building = f.add("IFCBUILDING(" + f.guid() + ",$," + text("建物") + ",$,$," + ref(building_place) + ",$,$,.ELEMENT.,$,$,$)");
  s.storey_place = f.add("IFCLOCALPLACEMENT(" + ref(building_place) + "," + ref(s.world) + ")");
  const int storey = f.add("IFCBUILDINGSTOREY(" + f.guid() + ",$," + text("1階") + ",$,$," + ref(s.storey_place) + ",$,$,.ELEMENT.,0.)");
  f.add("IFCRELAGGREGATES(" + f.guid() + ",$,$,$," + ref(project) + ",(" + ref(site) + "))");
  f.add("IFCRELAGGREGATES(" + f.guid() + ",$,$,$," + ref(site) + ",(" + ref(building) + "))");
  f.add("IFCRELAGGREGATES(" + f.guid() + ",$,$,$," + ref(building) + ",(" + ref(storey) + "))");

  // One type object for each kind of fitting, in the order they first come.
  std::map<std::string, std::size_t> type_index;
  std::vector<int> types;
  std::vector<std::vector<int>> typed_occurrences;
  std::vector<int> contained;
  for (const Counted& c : fittings) {
    const Fitting& fit = c.fitting;
    // The index is taken before the type is pushed, so it is the new type's position in both
    // `types` and `typed_occurrences`.
    const auto [it, added] = type_index.try_emplace(type_key(fit), types.size());
    if (added) {
      types.push_back(type_object(f, fit));
      typed_occurrences.emplace_back();
    }
    // Each counted instance is a separate occurrence, and a placed one on a wall gets its own wall
    // and opening, so a count of 3 yields three walls at the same place.
    for (int k = 0; k < c.count; ++k) {
      int placement = 0, shape = 0;
      WallAndOpening cut;
      if (fit.placement) {
        const Placement& p = *fit.placement;
        if (fit.wall) {
          cut = wall_with_opening(f, s, fit);
          contained.push_back(cut.wall);
        }
        // A window's frame is lifted to its sill; an elevation's sheet is not turned.
        placement = local_placement(f, s, s.storey_place, p.x, p.y, p.z + fit.sill, p.sheet_plane ? 0 : p.angle_deg);
        shape = body_shape(f, s, fitting_body(fit));
      }
      const int product = occurrence(f, fit, placement, shape);
      // Only an occurrence cut into a wall fills an opening; otherwise cut.opening stays 0.
      if (cut.opening) f.add("IFCRELFILLSELEMENT(" + f.guid() + ",$,$,$," + ref(cut.opening) + "," + ref(product) + ")");
      typed_occurrences[it->second].push_back(product);
      contained.push_back(product);
    }
  }
  if (!contained.empty())
    f.add("IFCRELCONTAINEDINSPATIALSTRUCTURE(" + f.guid() + ",$,$,$," + refs(contained) + "," + ref(storey) + ")");
  // A type whose rows all had a count of 0 or less has no occurrences and gets no type relation.
  for (std::size_t t = 0; t < types.size(); ++t)
    if (!typed_occurrences[t].empty())
      f.add("IFCRELDEFINESBYTYPE(" + f.guid() + ",$,$,$," + refs(typed_occurrences[t]) + "," + ref(types[t]) + ")");
  if (!types.empty()) f.add("IFCRELDECLARES(" + f.guid() + ",$,$,$," + ref(project) + "," + refs(types) + ")");

  // The header declares IFC4 and the reference view; the entities sit between DATA and ENDSEC.
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n"
         "FILE_NAME('','',(''),(''),'Zumora','Zumora','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n" +
         f.data() + "ENDSEC;\nEND-ISO-10303-21;\n";
}

}  // namespace zumora::exporter::ifc
