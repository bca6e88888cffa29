/*
 * Checks the decisions used to find and describe running CAD instances: which windows and captions
 * qualify, which kind an instance is, how stored indices are clamped, the status line, and the
 * registry keys and executable names for each kind. kind_of_instance gets the version through a
 * callback, and the test records whether it ran, so not asking is part of the contract.
 */
#include <gtest/gtest.h>

#include "orvessa/instances.h"
#include "orvessa/registry_keys.h"

using namespace orvessa;
using std::string;

TEST(Instances, WindowFilters) {
  // The title must start with these exact bytes, with no leading blank and the same case, and the
  // class must start with "Afx:".
  EXPECT_TRUE(is_candidate_window("AutoCAD LT 2000 - [Drawing1.dwg]", "Afx:400000:8"));
  EXPECT_TRUE(is_candidate_window("AutoCAD", "Afx:"));
  EXPECT_FALSE(is_candidate_window("autocad LT", "Afx:400000"));   // bytes, exact
  EXPECT_FALSE(is_candidate_window("AutoCAD LT", "AfxFrame"));
  EXPECT_FALSE(is_candidate_window(" AutoCAD", "Afx:1"));
  EXPECT_TRUE(is_mdi_client("MDIClient"));
  EXPECT_FALSE(is_mdi_client("MDIClient2"));
  // The half-width word must end the title exactly, with nothing after it, and must start on a
  // character boundary.
  EXPECT_TRUE(is_text_window_title("AutoCAD LT ﾃｷｽﾄ ｳｨﾝﾄﾞｳ"));
  EXPECT_FALSE(is_text_window_title("AutoCAD LT ﾃｷｽﾄ ｳｨﾝﾄﾞｳ "));
  EXPECT_FALSE(is_text_window_title("AutoCAD LT ウィンドウ"));  // full-width is another word
  EXPECT_FALSE(is_text_window_title("ｳｨﾝﾄﾞ"));
  // 0x83 followed by the first byte of "ｳ" (0xB3) is one double-byte character.
  EXPECT_FALSE(is_text_window_title("\x83ｳｨﾝﾄﾞｳ"));
  // These captions match case-sensitively, and a shorter caption fails.
  EXPECT_TRUE(is_command_line_caption("Headlands command line"));
  EXPECT_FALSE(is_command_line_caption("headlands"));
  EXPECT_TRUE(is_history_caption("MountTam"));
  EXPECT_FALSE(is_history_caption("Mount"));
}

// An exact static view class decides between the two older kinds from the title alone. Other
// classes give R14 when the title lacks "LT". Otherwise the version is asked: an upper-case "R4"
// or "R5" start picks the kind, and anything else gives kAcNon.
TEST(Instances, KindOfInstance) {
  struct Case {
    const char* main_text;
    const char* view_class;
    const char* version;  // nullptr: must not be asked
    AcKind kind;
  } cases[] = {
      {"AutoCAD LT - [a.dwg]", "AcStaticViewClass", nullptr, kAcLT95},
      {"AutoCAD LT 97", "Afx:view", "R4.0.12", kAcLT97},
      {"AutoCAD LT 98", "Afx:view", "R5", kAcLT98},
      {"AutoCAD LT 2000", "Afx:view", "U.0.94", kAcNon},
      {"AutoCAD LT 98", "Afx:view", "UnKnown", kAcNon},
      {"AutoCAD LT 98", "Afx:view", "r5", kAcNon},
      {"AutoCAD - [a.dwg]", "AcStaticViewClass", nullptr, kAcR13},
      {"AutoCAD R14", "Afx:1", nullptr, kAcR14},
      {"AutoCAD L", "AcStaticViewClassX", nullptr, kAcR14},
  };
  for (const auto& c : cases) {
    // Set only if kind_of_instance calls the version callback.
    bool asked = false;
    auto kind = kind_of_instance(c.main_text, c.view_class, [&] {
      asked = true;
      return string(c.version ? c.version : "");
    });
    EXPECT_EQ(kind, c.kind) << c.main_text << " " << c.view_class;
    EXPECT_EQ(asked, c.version != nullptr) << c.main_text;
  }
}

// The current index is clamped to 0..min(count, 9). For example, (15, 2) gives 2, (15, 20) gives
// 9, and (5, 0) gives 0. Record indices are clamped to 0..255.
TEST(Instances, IndexClamping) {
  struct Case {
    long value, count, expected;
  } cases[] = {{-3, 2, 0}, {15, 2, 2}, {15, 20, 9}, {1, 2, 1}, {5, 0, 0}, {9, 9, 9}, {10, 10, 9}};
  for (const auto& c : cases) EXPECT_EQ(clamp_current_index(c.value, c.count), c.expected) << c.value << "/" << c.count;
  EXPECT_EQ(clamp_record_index(300), 255);
  EXPECT_EQ(clamp_record_index(-1), 0);
  EXPECT_EQ(clamp_record_index(255), 255);
  EXPECT_EQ(clamp_record_index(7), 7);
}

TEST(Instances, StatusText) {
  // State 0 gives "Not Linked". Any other state names the index and the short name, which is empty
  // for kAcNon.
  EXPECT_EQ(status_text(0, 0, kAcLT98), "Not Linked");
  EXPECT_EQ(status_text(1, 0, kAcLT98), "Linked to 0 - LT98");
  EXPECT_EQ(status_text(2, 1, kAcR14), "Linked to 1 - R14");
  EXPECT_EQ(status_text(2, 1, kAcNon), "Linked to 1 - ");
  // Both ends of the kind range, 0 and 6, give empty names.
  const char* names[] = {"", "R13", "LT95", "R14", "LT97", "LT98", ""};
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(short_name(k), names[k]);
}

TEST(RegistryKeys, PerKind) {
  EXPECT_EQ(product_base_key(kAcR14), "SOFTWARE\\Autodesk\\AutoCAD\\R14.0");
  EXPECT_EQ(product_base_key(kAcLT97), "SOFTWARE\\Autodesk\\AutoCAD LT\\R4.0");
  EXPECT_EQ(product_base_key(kAcLT98), "SOFTWARE\\Autodesk\\AutoCAD LT\\R5.0");
  // Only R14, LT97 and LT98 have registry data. Other kinds, including out-of-range 9, give none
  // for all three lookups.
  for (int k : {0, 1, 2, 9}) {
    EXPECT_FALSE(product_base_key(k)) << k;
    EXPECT_FALSE(location_value_name(k)) << k;
    EXPECT_FALSE(executable_name(k)) << k;
  }
  const string key = product_key(*product_base_key(kAcLT98), "ACLT-5001:411");
  EXPECT_EQ(key, "SOFTWARE\\Autodesk\\AutoCAD LT\\R5.0\\ACLT-5001:411");
  EXPECT_EQ(environment_key(key), key + "\\FixedProfile\\General");
  EXPECT_EQ(location_value_name(kAcR14), "AcadLocation");
  EXPECT_EQ(location_value_name(kAcLT97), "AcltLocation");
  EXPECT_EQ(executable_name(kAcR14), "acad.exe");
  EXPECT_EQ(executable_name(kAcLT98), "aclt.exe");
  EXPECT_EQ(executable_path("C:\\AutoCAD LT", "aclt.exe"), "C:\\AutoCAD LT\\aclt.exe");
  // A folder already ending in a backslash gets no second separator.
  EXPECT_EQ(executable_path("C:\\ACLT\\", "aclt.exe"), "C:\\ACLT\\aclt.exe");
  EXPECT_EQ(executable_path("C:\\表", "aclt.exe"), "C:\\表\\aclt.exe");  // trail byte 0x5C
}
