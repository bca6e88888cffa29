// The control, embedded as the program embeds it, linked through the DLL to the stand-in
// CAD installed where the AutoCAD LT 98 registry keys point (tools/wine-env.sh up puts it
// there): search, records, kind, panel status, and command text both ways in CP932.
#include <gtest/gtest.h>

#include <string>

#include "com_test_support.h"
#include "embedded_host.h"
#include "standin_cad.h"

using namespace orvessa_test;

namespace {

constexpr wchar_t kInstalledLt98[] = L"C:\\Program Files\\AutoCAD LT 98\\aclt.exe";

// The stand-in in its own process, as AutoCAD LT runs beside the program.
using winetest::StandinCad;
constexpr char kInstalledR14Path[] = "C:\\Program Files\\AutoCAD R14\\acad.exe";
const char* const kInstalledLt98Path = winetest::installed_standin(winetest::Release::lt98);

class LinkedToStandin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetFileAttributesW(kInstalledLt98), INVALID_FILE_ATTRIBUTES)
        << "stand-in not installed in the prefix: run tools/wine-env.sh up with standin.exe built";
    ASSERT_TRUE(standin_.ready()) << standin_.failure();
    ASSERT_TRUE(embedded_.ok());
    control_ = &embedded_.control();
  }

  StandinCad standin_{kInstalledLt98Path, "--drawing 図面1.dwg"};
  EmbeddedHost embedded_;
  const Control* control_ = nullptr;
};

TEST_F(LinkedToStandin, SearchFindsAndLinksTheStandin) {
  EXPECT_EQ(PanelStatus(embedded_.panel()), "Not Linked");
  CallResult found = control_->Call(1);  // AcSerch
  ASSERT_EQ(found.status, S_OK);
  EXPECT_EQ(found.value.AsLong(), 1);
  EXPECT_EQ(control_->Get(L"AcCount").value.AsLong(), 1);
  EXPECT_TRUE(control_->Call(L"IsAc").value.AsBool());
  EXPECT_EQ(PanelStatus(embedded_.panel()), "Linked to 0 - LT98");

  // Records: the drawing name comes back from CP932 intact; Index defaults to 0 and is
  // clamped (-1 reads record 0, 300 reads the empty record 255).
  EXPECT_EQ(control_->Get(L"ZumenName").value.AsText(), L"図面1.dwg");
  EXPECT_EQ(control_->Get(L"ZumenName", {Variant(-1L)}).value.AsText(), L"図面1.dwg");
  EXPECT_EQ(control_->Get(L"ZumenName", {Variant(300L)}).value.AsText(), L"");
  EXPECT_EQ(control_->Get(L"Version", {Variant(0L)}).value.AsLong(), 5);  // acLT98 via App Paths
  EXPECT_EQ(control_->Get(L"AcWndHnd", {Variant(0L)}).value.AsLong(),
            static_cast<long>(reinterpret_cast<intptr_t>(standin_.main())));
  EXPECT_EQ(control_->Get(L"TxWndHnd", {Variant(0L)}).value.AsLong(),
            static_cast<long>(reinterpret_cast<intptr_t>(standin_.windows().text)));
  EXPECT_EQ(control_->Get(L"Version", {Variant(1L)}).value.AsLong(), 0);
  EXPECT_FALSE(control_->Call(L"GetAcPath", {Variant(5L)}).value.AsText().empty());
}

TEST_F(LinkedToStandin, CommandTextRoundTripsThroughTheDll) {
  ASSERT_EQ(control_->Call(L"AcSerch").value.AsLong(), 1);
  ASSERT_EQ(control_->Call(L"AcCommand", {Variant(L"LINE{enter}0,0{ENTER}100,0{Enter}{enter}")}).status, S_OK);
  std::wstring command_line = control_->Call(L"GetCommandLine").value.AsText();
  while (!command_line.empty() && command_line.back() <= L' ') command_line.pop_back();
  EXPECT_EQ(command_line, L"ｺﾏﾝﾄﾞ:");
  EXPECT_NE(control_->Call(L"GetHist").value.AsText().find(L"ｺﾏﾝﾄﾞ: LINE"), std::wstring::npos);

  // A command that asks for a point: the wait returns the prompt; Escape brings back the
  // command prompt.
  ASSERT_EQ(control_->Put(L"Interval", Variant(50L)).status, S_OK);
  std::wstring prompt = control_->Call(L"Ac_SendCommand", {Variant(L"LINE\r")}).value.AsText();
  ASSERT_FALSE(prompt.empty());
  EXPECT_EQ(prompt.back(), L':');
  EXPECT_EQ(control_->Call(L"Ac_SendCommand", {Variant(L"{ESC}")}).value.AsText(), L"ｺﾏﾝﾄﾞ:");
}

TEST_F(LinkedToStandin, RefusedDeliveryIsAnErrorAndTheLinkStays) {
  ASSERT_EQ(control_->Call(L"AcSerch").value.AsLong(), 1);
  const std::wstring history_before = control_->Call(L"GetHist").value.AsText();
  // One command longer than the 255-byte copy-data buffer, with no place to split it.
  std::wstring too_long = L"LINE\r0,0\r" + std::wstring(300, L'1') + L"\r";
  CallResult r = control_->Call(L"AcCommand", {Variant(too_long.c_str())});
  EXPECT_EQ(r.status, DISP_E_EXCEPTION);
  EXPECT_FALSE(r.description.empty());
  EXPECT_EQ(control_->Call(L"GetHist").value.AsText(), history_before);  // nothing typed
  EXPECT_TRUE(control_->Call(L"IsAc").value.AsBool());
  EXPECT_EQ(control_->Call(L"AcActive").status, S_OK);
}

TEST(TwoStandins, PanelShowsIndexAndKindOfTheLinkedInstance) {
  StandinCad lt98(kInstalledLt98Path, "--drawing lt98.dwg");
  StandinCad r14(kInstalledR14Path, "--release R14 --drawing r14.dwg");
  ASSERT_TRUE(lt98.ready() && r14.ready());
  EmbeddedHost embedded;
  ASSERT_TRUE(embedded.ok());
  const Control& control = embedded.control();

  ASSERT_EQ(control.Call(L"AcSerch").value.AsLong(), 2);
  const long kind0 = control.Get(L"Version", {Variant(0L)}).value.AsLong();
  const long kind1 = control.Get(L"Version", {Variant(1L)}).value.AsLong();
  EXPECT_EQ(kind0 + kind1, 5 + 3);  // one acLT98, one acR14, in window order
  ASSERT_TRUE(kind1 == 5 || kind1 == 3);
  EXPECT_EQ(PanelStatus(embedded.panel()), "Linked to 0 - " + std::string(kind0 == 5 ? "LT98" : "R14"));

  // Writing AcIndex links the other one; the next search keeps it and the panel says so.
  ASSERT_EQ(control.Put(L"AcIndex", Variant(1L)).status, S_OK);
  EXPECT_EQ(control.Get(L"AcIndex").value.AsLong(), 1);
  ASSERT_EQ(control.Call(L"AcSerch").value.AsLong(), 2);
  EXPECT_EQ(control.Get(L"AcIndex").value.AsLong(), 1);
  EXPECT_EQ(PanelStatus(embedded.panel()), "Linked to 1 - " + std::string(kind1 == 5 ? "LT98" : "R14"));

  // 15 clamps to 9 and then to the count 2, which selects nothing: the link stays.
  ASSERT_EQ(control.Put(L"AcIndex", Variant(15L)).status, S_OK);
  EXPECT_EQ(control.Get(L"AcIndex").value.AsLong(), 1);
  // -3 selects instance 0.
  ASSERT_EQ(control.Put(L"AcIndex", Variant(-3L)).status, S_OK);
  EXPECT_EQ(control.Get(L"AcIndex").value.AsLong(), 0);
  EXPECT_TRUE(control.Call(L"AcSelect", {Variant(1L)}).value.AsBool());
  EXPECT_EQ(control.Get(L"AcIndex").value.AsLong(), 1);
}

}  // namespace
