#pragma once
// Layer names as a CAD accepts them. The layer menu's items name layers such as
// "建具/断面線", but the oldest release takes only letters, digits, "$", "-", "_" and
// double-byte characters in a name (a DXF reader flags the rest, -LAYER refuses them) and a
// blank cannot be typed in a script; every other printable ASCII character becomes its
// full-width form, which reads the same, and a control character "_". A name that is already
// valid comes back unchanged. Names are not shortened: one over 31 bytes stays as it is, since
// cutting it could merge two layers into one.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cadline/streamed.h>

namespace zumora::exporter {

std::string cad_layer_name(std::string_view cp932);

// The DXF text with the given layers' names (group codes 8 and 2) in their CAD form.
std::string with_cad_layer_names(std::string dxf, const std::vector<std::string>& layers);

// The same for a DXF handed over a piece at a time (pieces may cut lines anywhere): each
// piece goes on to `sink` renamed, a cut line once its end has come.
class CadLayerNamesInDxf {
 public:
  CadLayerNamesInDxf(const std::vector<std::string>& layers, cadline::TextSink sink);
  ~CadLayerNamesInDxf();  // hands on a last line that had no line end
  CadLayerNamesInDxf(const CadLayerNamesInDxf&) = delete;
  CadLayerNamesInDxf& operator=(const CadLayerNamesInDxf&) = delete;

  void operator()(std::string_view piece);
  void finish();  // as the destructor, earlier

 private:
  void take_line(std::string_view line);

  cadline::TextSink sink_;
  std::vector<std::pair<std::string, std::string>> renamed_;  // layer name, CAD name
  std::string pending_;  // the start of a line cut by a piece's end
  std::string out_;
  std::string code_;
  bool value_line_ = false;
};

}  // namespace zumora::exporter
