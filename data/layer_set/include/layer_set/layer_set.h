// The shipped layer set: one table row per item of the "LAYER 表示" menu, with the layer the
// item makes current, its colour, linetype and line-weight class. The table (data/layer-set.tsv)
// and the two files made from it at build time - the layer-definition script Plus.scr and the
// menu source Zumora.mnu - are embedded here, so that the stand-in CAD, the command-line
// exporter and the tests all use the very bytes that are shipped. All text is CP932.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layer_set {

enum class Weight { heavy, medium, thin };  // cut lines / seen lines / dashed, marks, texts

struct Layer {
  std::string path;      // "LAYER 表示|建　具|建具/断面線", as the dialogs name it
  std::string name;      // "建具／断面線", the layer made in the drawing
  int color = 7;         // colour index 1..255
  std::string linetype;  // "CONTINUOUS", "HIDDEN", ...
  Weight weight = Weight::medium;
};

struct Table {
  std::vector<Layer> layers;
  std::string error;  // the first bad row ("line 4: ..."); empty when the table is sound
};

// A table in the shipped format: a header line, then tab-separated rows (CR LF or LF).
Table parse(std::string_view tsv);

// The shipped table (embedded; checked at build time, so it is always sound).
const std::vector<Layer>& layers();
const Layer* by_path(std::string_view menu_path);
const Layer* by_name(std::string_view layer_name);
// By the last item of the path ("建具/断面線"); items are unique across the menu.
const Layer* by_item(std::string_view item);

std::string_view weight_name(Weight w);               // "heavy", "medium", "thin"
std::optional<Weight> weight_from_name(std::string_view name);

// A layer name both releases accept: 1..31 bytes of letters, digits, "$", "-", "_" and
// double-byte characters.
bool valid_layer_name(std::string_view name);

// The shipped files, byte for byte.
std::string_view table_source();  // layer-set.tsv in CP932
std::string_view plus_script();  // Plus.scr
std::string_view menu_source();  // Zumora.mnu

// One command item of a menu source: its full path ("LAYER 表示|建　具|建具/断面線"),
// its macro as written, and whether it is greyed.
struct MenuItem {
  std::string path;
  std::string macro;
  bool greyed = false;
};

// The pull-down items of a menu source (***POPn sections; "->" opens a submenu, "<-" closes
// one, "--" is a separator and left out).
std::vector<MenuItem> parse_menu(std::string_view source);

// A menu macro as the keys it types: "^C" is Escape, ";" is Enter (CR), everything else as
// written (a space also acts as Enter on the command line).
std::string macro_keys(std::string_view macro);

}  // namespace layer_set
