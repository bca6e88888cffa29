#pragma once
// What the fitting count needs of an ASCII DXF (R12 to 2018): the block definitions and the
// model space, each entity with its layer, and of block references (INSERT, MINSERT) their
// placement and the attributes that follow them. Everything else is skipped. Texts come out
// in CP932 whatever the file's code page ($DWGCODEPAGE up to R2004, UTF-8 from R2007 on;
// \U+XXXX escapes decoded).
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zumora::count {

struct DxfAttribute {
  std::string tag, value;  // CP932
};

struct DxfEntity {
  std::string kind;   // LINE, INSERT, TEXT, ATTDEF ...
  std::string layer;  // CP932
  std::size_t line = 0;  // where the entity starts in the file
  double x = 0, y = 0;   // insertion point or first point
  // INSERT / MINSERT
  std::string block;  // CP932
  double scale_x = 1, scale_y = 1, rotation = 0;  // rotation in degrees
  int columns = 1, rows = 1;
  bool extrusion_down = false;  // extrusion (0,0,-1): seen from below, x mirrored
  std::vector<DxfAttribute> attributes;
  // TEXT / ATTDEF
  std::string text, tag;  // CP932
  double height = 0;
};

struct DxfBlock {
  std::string name;  // CP932
  double base_x = 0, base_y = 0;
  std::vector<DxfEntity> entities;
};

struct DxfDrawing {
  std::string version;          // $ACADVER, "AC1009" ...
  std::map<std::string, DxfBlock> blocks;  // by name as written
  std::vector<DxfEntity> model;  // the model space (paper-space entities left out)
  std::size_t unconvertible_texts = 0;  // texts with characters CP932 lacks ('?' in their place)
  std::string error;            // the file cannot be read (CP932); the rest is then empty
};

DxfDrawing read_dxf(std::string_view bytes);

}  // namespace zumora::count
