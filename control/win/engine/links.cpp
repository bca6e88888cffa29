// TALinks: finding AutoCAD main windows, the instance table and the link.
#include <vector>

#include "orvessa/instances.h"
#include "orvex.h"
#include "product_version.h"
#include "window_text.h"

using namespace orvessa;
using namespace orvessa::win;

namespace {

struct TopWindow {
  HWND hwnd;
  std::string caption;
};

BOOL CALLBACK collect_top(HWND w, LPARAM p) {
  auto* out = reinterpret_cast<std::vector<TopWindow>*>(p);
  if (out->size() >= static_cast<std::size_t>(kMaxCollected)) return FALSE;
  std::string text = caption(w);
  if (is_candidate_window(text, class_name(w))) out->push_back({w, std::move(text)});
  return TRUE;
}

DWORD process_of(HWND w) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(w, &pid);
  return pid;
}

}  // namespace

long TALinks::Search() {
  std::vector<TopWindow> top;
  ::EnumWindows(collect_top, reinterpret_cast<LPARAM>(&top));

  // Built aside and taken over at the end: a search that fails leaves the table as it was.
  std::vector<TAcList> found;
  for (const auto& w : top) {
    const std::vector<HWND> kids = descendants(w.hwnd, kMaxCollected);
    if (kids.empty() || !is_mdi_client(class_name(kids[0]))) continue;
    TAcList rec;
    rec.AcWndHnd = w.hwnd;
    rec.ZumenName = kids.size() > 1 ? window_text(kids[1]) : std::string();
    rec.ViewHnd = kids.size() > 2 ? kids[2] : nullptr;
    const std::string view_class = rec.ViewHnd ? class_name(rec.ViewHnd) : std::string();
    rec.Version = static_cast<uint8_t>(
        kind_of_instance(w.caption, view_class, [&] { return versions_.of(w.hwnd); }));
    found.push_back(std::move(rec));
  }
  versions_.end_search();
  for (auto& rec : found) {
    const DWORD pid = process_of(rec.AcWndHnd);
    for (const auto& t : top) {
      if (is_text_window_title(t.caption) && process_of(t.hwnd) == pid) rec.TxWndHnd = t.hwnd;
    }
  }

  // Every record past the new count is emptied, so no stale entry of an earlier search
  // can be selected.
  for (auto& rec : table_) rec = TAcList{};
  for (std::size_t i = 0; i < found.size(); ++i) table_[i] = std::move(found[i]);
  count_ = static_cast<long>(found.size());
  if (count_ > 0) SetIndex(index_);
  return count_;
}

bool TALinks::SelectInstance(long index) {
  if (index < 0 || index >= count_ || index >= kTableSize) return false;
  const TAcList& rec = table_[index];
  if (!is_autocad_window(rec.AcWndHnd) || !::IsWindowEnabled(rec.AcWndHnd)) return false;
  if (!rec.TxWndHnd || !::IsWindow(rec.TxWndHnd)) return false;
  HWND cmdline = nullptr, history = nullptr;
  for (HWND w : descendants(rec.TxWndHnd, SIZE_MAX)) {
    const std::string text = caption(w);
    if (!cmdline && is_command_line_caption(text)) cmdline = w;
    if (!history && is_history_caption(text)) history = w;
  }
  if (!cmdline || !history) return false;
  main_ = rec.AcWndHnd;
  main_thread_ = ::GetWindowThreadProcessId(rec.AcWndHnd, nullptr);
  text_ = rec.TxWndHnd;
  cmdline_ = cmdline;
  history_ = history;
  index_ = index;
  return true;
}

bool TALinks::SelectIfAny(long index) { return count_ > 0 && SelectInstance(index); }

bool TALinks::IsLinked() const { return is_autocad_window(main_); }

void TALinks::Activate() {
  if (!IsLinked()) return;
  if (::SetForegroundWindow(main_)) {
    // Up to 5 s for the switch, checked every millisecond or so: the switch itself takes a
    // few milliseconds, and a coarser check would add most of its step to every routine.
    const DWORD start = ::GetTickCount();
    while (::GetForegroundWindow() != main_ && ::GetTickCount() - start < 5000) ::Sleep(1);
  }
  if (!::IsWindowEnabled(main_)) ::EnableWindow(main_, TRUE);
  if (::GetForegroundWindow() != main_) throw OrvexAbort();
}

long TALinks::Count() const { return count_; }
long TALinks::Index() const { return index_; }
void TALinks::SetIndex(long value) { SelectInstance(clamp_current_index(value, count_)); }
TAcList TALinks::Record(long index) const { return table_[clamp_record_index(index)]; }
