// Recognising AutoCAD's windows, the kind of an instance, index rules and the status text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvessa {

// Same values as the automation enumeration TxAcVer.
enum AcKind : int32_t { kAcNon = 0, kAcR13 = 1, kAcLT95 = 2, kAcR14 = 3, kAcLT97 = 4, kAcLT98 = 5 };

inline constexpr int kTableSize = 256;       // records 0..255
inline constexpr int kMaxCollected = 255;    // windows kept by one enumeration

bool is_autocad_caption(std::string_view caption);                         // "AutoCAD..."
bool is_candidate_window(std::string_view caption, std::string_view class_name);  // + "Afx:..." class
bool is_mdi_client(std::string_view class_name);
bool is_text_window_title(std::string_view text);                          // "...ｳｨﾝﾄﾞｳ"
bool is_command_line_caption(std::string_view caption);                    // "Headlands..."
bool is_history_caption(std::string_view caption);                         // "MountTam..."

// Kind from the main window's text and the view window's class. The product version of
// the executable is asked for only when it matters (AutoCAD LT without a static view).
AcKind kind_of_instance(std::string_view main_text, std::string_view view_class,
                        const std::function<std::string()>& product_version);

inline constexpr const char* kUnknownVersion = "UnKnown";

// Writing AcIndex: below 0 -> 0, above 9 -> 9, above the count -> the count.
long clamp_current_index(long value, long count);
// Reading a record: the index clamped to 0..255.
int clamp_record_index(long index);

// Short name of a kind for the status panel ("" for acNon and unknown values).
std::string short_name(int kind);
// The panel's status line after a search.
std::string status_text(long count, long index, int kind);

}  // namespace orvessa
