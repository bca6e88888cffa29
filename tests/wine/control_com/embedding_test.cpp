// The control placed on a window by the system's ActiveX host window (atl.dll's
// "AtlAxWin"), the way the program places it: the panel appears as a child window when
// Visible is set, keeps its size, shows its status, and the About box opens and closes.
#include <olectl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "com_test_support.h"
#include "embedded_host.h"

using namespace orvessa_test;

namespace {

constexpr wchar_t kAboutCaption[] = L"Orvessa ﾊﾞｰｼﾞｮﾝ情報";

// Saves what the panel paints as a .bmp next to the test (an artefact to look at).
void SavePanelPicture(HWND panel, const char* path) {
  RECT r;
  GetClientRect(panel, &r);
  const int width = r.right, height = r.bottom;
  HDC window_dc = GetDC(panel);
  HDC memory = CreateCompatibleDC(window_dc);
  HBITMAP bitmap = CreateCompatibleBitmap(window_dc, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  SendMessageW(panel, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  SelectObject(memory, old);
  BITMAPINFOHEADER header{sizeof(header), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD row = static_cast<DWORD>((width * 3 + 3) & ~3);
  std::string pixels(row * static_cast<DWORD>(height), '\0');
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(panel, window_dc);
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(header) + pixels.size()), 0, 0,
                        sizeof(BITMAPFILEHEADER) + sizeof(header)};
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
}

// Waits on its own thread for the About box, notes what it found and presses OK.
class AboutBoxCloser {
 public:
  AboutBoxCloser() : thread_([this] { Run(); }) {}
  ~AboutBoxCloser() { Finish(); }
  // Stops looking (when the box has not come) and waits for the thread.
  void Finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool found() const { return found_; }
  SIZE client() const { return client_; }
  bool has_ok_button() const { return ok_button_; }

 private:
  void Run() {
    while (!stop_) {
      HWND box = FindWindowW(nullptr, kAboutCaption);
      if (box && IsWindowVisible(box)) {
        RECT r;
        GetClientRect(box, &r);
        client_ = SIZE{r.right, r.bottom};
        HWND ok = GetDlgItem(box, IDOK);
        wchar_t text[8] = {};
        if (ok) GetWindowTextW(ok, text, 8);
        ok_button_ = std::wstring(text) == L"OK";
        found_ = true;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
        return;
      }
      Sleep(20);
    }
  }
  std::atomic<bool> stop_{false};
  std::atomic<bool> found_{false};
  SIZE client_{};
  bool ok_button_ = false;
  std::thread thread_;
};

class Embedding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(embedded_.ok());
    panel_ = embedded_.panel();
    control_ = &embedded_.control();
  }

  EmbeddedHost embedded_;
  const Control* control_ = nullptr;
  HWND panel_ = nullptr;
};

TEST_F(Embedding, PanelIsAHiddenChildUntilVisibleIsSet) {
  ASSERT_TRUE(IsWindow(panel_));
  EXPECT_EQ(GetParent(panel_), embedded_.host());
  EXPECT_FALSE(IsWindowVisible(panel_));
  EXPECT_FALSE(control_->Get(L"Visible").value.AsBool());

  ASSERT_EQ(control_->Put(L"Visible", Variant(true)).status, S_OK);
  PumpMessages();
  EXPECT_TRUE(IsWindowVisible(panel_));
  RECT r;
  GetWindowRect(panel_, &r);
  EXPECT_EQ(r.right - r.left, 140);
  EXPECT_EQ(r.bottom - r.top, 40);
  char caption[32] = {};
  GetWindowTextA(panel_, caption, sizeof(caption));
  EXPECT_STREQ(caption, "OrvessaCtl 1.2");
  EXPECT_EQ(PanelStatus(panel_), "Not Linked");
  UpdateWindow(panel_);
  SavePanelPicture(panel_, "orvessa_panel.bmp");

  ASSERT_EQ(control_->Put(L"Visible", Variant(false)).status, S_OK);
  EXPECT_FALSE(IsWindowVisible(panel_));
}

TEST_F(Embedding, ContainerSeesTheRegisteredMiscStatusAndTheFixedExtent) {
  ComPtr<IOleObject> object;
  ASSERT_EQ(control_->dispatch()->QueryInterface(IID_PPV_ARGS(&object)), S_OK);
  DWORD status = 0;
  ASSERT_EQ(object->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 0x32191u);  // control defaults + simple frame and acts like label (0x12000)
  SIZEL extent{};
  ASSERT_EQ(object->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(MulDiv(extent.cx, GetDeviceCaps(screen, LOGPIXELSX), 2540), 140);
  EXPECT_EQ(MulDiv(extent.cy, GetDeviceCaps(screen, LOGPIXELSY), 2540), 40);
  ReleaseDC(nullptr, screen);
}

TEST_F(Embedding, PanelKeepsItsSize) {
  // The host window resizes its control to its own size; the panel stays 140 x 40.
  SetWindowPos(embedded_.host(), nullptr, 0, 0, 360, 240, SWP_NOZORDER | SWP_NOMOVE);
  MoveWindow(panel_, 5, 5, 300, 100, TRUE);
  PumpMessages();
  RECT r;
  GetClientRect(panel_, &r);
  EXPECT_EQ(r.right, 140);
  EXPECT_EQ(r.bottom, 40);
}

TEST_F(Embedding, SearchWithNothingRunningLeavesNotLinked) {
  CallResult r = control_->Call(L"AcSerch");
  ASSERT_EQ(r.status, S_OK);
  EXPECT_EQ(r.value.AsLong(), 0);
  EXPECT_EQ(PanelStatus(panel_), "Not Linked");
}

TEST_F(Embedding, DisabledPanelFollowsEnabled) {
  ASSERT_EQ(control_->Put(L"Enabled", Variant(false)).status, S_OK);
  EXPECT_FALSE(IsWindowEnabled(panel_));
  ASSERT_EQ(control_->Put(L"Enabled", Variant(true)).status, S_OK);
  EXPECT_TRUE(IsWindowEnabled(panel_));
}

TEST_F(Embedding, DoubleClickOnThePanelShowsTheAboutBox) {
  ASSERT_EQ(control_->Put(L"Visible", Variant(true)).status, S_OK);
  AboutBoxCloser closer;
  PostMessageW(panel_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
  PumpMessages();  // the box runs modally inside this dispatch until the closer presses OK
  closer.Finish();
  EXPECT_TRUE(closer.found());
}

TEST(AboutBox, OpensModallyAndClosesWithOk) {
  // Any time, also without a container and with nothing linked.
  Control control = Control::Create();
  AboutBoxCloser closer;
  CallResult r = control.Call(DISPID_ABOUTBOX);
  EXPECT_EQ(r.status, S_OK);
  closer.Finish();
  ASSERT_TRUE(closer.found());
  EXPECT_EQ(closer.client().cx, 244);
  EXPECT_EQ(closer.client().cy, 157);
  EXPECT_TRUE(closer.has_ok_button());
  EXPECT_EQ(FindWindowW(nullptr, kAboutCaption), nullptr);
}

}  // namespace
