/*
 * Tests window captions and class names to recognise an instance's windows, and clamps indexes and
 * builds the status line. kind_of_instance tells LT from the full product by the main window's
 * caption and the older releases by the static view class. It tells LT's later releases apart by
 * the product version string, which it requests through the callback only in that case.
 */
#include "orvessa/instances.h"

#include "orvessa/sjis_text.h"

namespace orvessa {

bool is_autocad_caption(std::string_view caption) { return starts_with(caption, "AutoCAD"); }

bool is_candidate_window(std::string_view caption, std::string_view class_name) {
  return is_autocad_caption(caption) && starts_with(class_name, "Afx:");
}

bool is_mdi_client(std::string_view class_name) { return class_name == "MDIClient"; }

// The suffix must also start on a character boundary, so a match that begins on the trail byte of
// an earlier double-byte character is rejected.
bool is_text_window_title(std::string_view text) {
  const std::string_view word = "ｳｨﾝﾄﾞｳ";
  return text.size() >= word.size() && text.substr(text.size() - word.size()) == word &&
         is_char_boundary(text, text.size() - word.size());
}

bool is_command_line_caption(std::string_view caption) { return starts_with(caption, "Headlands"); }
bool is_history_caption(std::string_view caption) { return starts_with(caption, "MountTam"); }

AcKind kind_of_instance(std::string_view main_text, std::string_view view_class,
                        const std::function<std::string()>& product_version) {
  const bool static_view = view_class == "AcStaticViewClass";
  if (starts_with(main_text, "AutoCAD LT")) {
    if (static_view) return kAcLT95;
    // Without a callback the version counts as unknown, which matches neither prefix and gives
    // kAcNon.
    const std::string version = product_version ? product_version() : kUnknownVersion;
    if (starts_with(version, "R4")) return kAcLT97;
    if (starts_with(version, "R5")) return kAcLT98;
    return kAcNon;
  }
  return static_view ? kAcR13 : kAcR14;
}

// The count is applied last and so wins over the 0..9 range: value 7 with count 3 gives 3.
long clamp_current_index(long value, long count) {
  if (value < 0) value = 0;
  if (value > 9) value = 9;
  if (value > count) value = count;
  return value;
}

int clamp_record_index(long index) {
  if (index < 0) return 0;
  if (index > kTableSize - 1) return kTableSize - 1;
  return static_cast<int>(index);
}

std::string short_name(int kind) {
  switch (kind) {
    case kAcR13: return "R13";
    case kAcLT95: return "LT95";
    case kAcR14: return "R14";
    case kAcLT97: return "LT97";
    case kAcLT98: return "LT98";
    default: return "";
  }
}

// Any positive count reports the index and short name, e.g. count 2, index 1, kind 3 gives "Linked
// to 1 - R14"; an unknown kind leaves the name empty.
std::string status_text(long count, long index, int kind) {
  if (count <= 0) return "Not Linked";
  return "Linked to " + std::to_string(index) + " - " + short_name(kind);
}

}  // namespace orvessa
