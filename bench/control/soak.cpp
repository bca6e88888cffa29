// Soak of the control's members, each linked to a stand-in CAD in its own process: every
// member is called many times through the automation interface, as the program calls it,
// and the host's memory (bytes in use in its heaps, working set, handles, GDI/USER objects)
// is read before and after. A member whose calls keep growing the host leaks; the last line
// runs a mix of all members in random order, as a user's session would.
//   orvessa_soak <Orvessa.dll> [CALLS]     (default 1000 calls per member, waits a fifth)
// Needs the stand-in installed in the prefix (tools/wine-env.sh up).
#include <objbase.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_host.h"

namespace {

using namespace bench;

// Answers the prompts a waiting member leaves to the user: a point, the end of a
// selection, and (when asked for) a whole command for Ac_Wait to see. Like a person it
// answers a moment after the prompt shows: a wait only sees changes made after it has taken
// its snapshot. A call that still waits seconds later gets an Escape typed into the CAD.
class PromptAnswerer {
 public:
  explicit PromptAnswerer(const winetest::StandinCad& cad) : cad_(cad), thread_([this] { loop(); }) {}
  ~PromptAnswerer() {
    stop_ = true;
    thread_.join();
  }
  void poke() { ++pokes_; }  // types one ID command with its point
  // Around each call, for the watchdog.
  void call_starts() { call_started_ = seconds_now(); }
  void call_ends() { call_started_ = 0; }
  long escapes() const { return escapes_; }

 private:
  static constexpr DWORD think_ms = 150;
  void loop() {
    while (!stop_) {
      const std::string line = cad_.command_line();
      const double started = call_started_;
      if (line.ends_with(winetest::point_prompt)) {
        Sleep(think_ms);
        cad_.type("1,1 ");
      } else if (line.ends_with("ｵﾌﾞｼﾞｪｸﾄを選択:")) {
        Sleep(think_ms);
        cad_.type(" ");
      } else if (pokes_ > 0 && cad_.idle()) {
        --pokes_;
        Sleep(think_ms);
        cad_.type("ID 1,1 ");
      } else if (started > 0 && seconds_now() - started > 3 && cad_.idle()) {
        cad_.type("\x1b");
        ++escapes_;
        Sleep(500);
      }
      Sleep(2);
    }
  }
  const winetest::StandinCad& cad_;
  std::atomic<bool> stop_{false};
  std::atomic<int> pokes_{0};
  std::atomic<double> call_started_{0};
  std::atomic<long> escapes_{0};
  std::thread thread_;
};

struct Member {
  const char* name;
  bool waits;  // a wait per call: fewer calls
  std::function<void()> call;
};

void print_growth(const char* name, long calls, const Memory& before, const Memory& after) {
  const double per_call = (static_cast<double>(after.heap_bytes) - static_cast<double>(before.heap_bytes)) / calls;
  std::printf("%-16s %6ld calls  heaps %8.3f -> %8.3f MB (%+8.1f B/call)  working set %+7.2f MB  handles %+4ld"
              "  gdi %+3ld  user %+3ld\n",
              name, calls, before.heap_bytes / 1048576.0, after.heap_bytes / 1048576.0, per_call,
              (static_cast<double>(after.working_set) - static_cast<double>(before.working_set)) / 1048576.0,
              static_cast<long>(after.handles) - static_cast<long>(before.handles),
              static_cast<long>(after.gdi) - static_cast<long>(before.gdi),
              static_cast<long>(after.user) - static_cast<long>(before.user));
  std::fflush(stdout);
}

int run(const std::string& dll, long calls) {
  LinkedControl linked;
  if (!linked.start(dll, /*alone=*/false)) return 1;
  const Control& c = linked.control();
  c.Put(L"Interval", Variant(20L));
  PromptAnswerer user(linked.cads().at(0));

  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::wstring script = wide(std::string(temp) + "orvessa_soak.scr");
  const std::wstring layer = wide("LAYER 表示|建　具|建具/断面線");
  auto w = [](const wchar_t* t) { return Variant(t); };

  const std::vector<Member> members = {
      {"AcSerch", false, [&] { c.Call(L"AcSerch"); }},
      {"AcSelect", false, [&] { c.Call(L"AcSelect", {Variant(0L)}); }},
      {"IsAc", false, [&] { c.Call(L"IsAc"); }},
      {"AcActive", false, [&] { c.Call(L"AcActive"); }},
      {"GetCommandLine", false, [&] { c.Call(L"GetCommandLine"); }},
      {"GetHist", false, [&] { c.Call(L"GetHist"); }},
      {"AcCommand", false, [&] { c.Call(L"AcCommand", {w(L"{ESC}")}); }},
      {"Ac_Lock", false, [&] { c.Call(L"Ac_Lock", {Variant(false)}); }},
      {"Ac_SendCommand", true, [&] { c.Call(L"Ac_SendCommand", {w(L"ID 2,2 ")}); }},
      {"Ac_Wait", true, [&] { user.poke(); c.Call(L"Ac_Wait", {Variant(0L)}); }},
      {"Ac_SetVar", true, [&] { c.Call(L"Ac_SetVar", {w(L"ORTHOMODE"), w(L"0")}); }},
      {"Ac_SetEnv", false, [&] { c.Call(L"Ac_SetEnv", {w(L"OrvessaSoak"), w(L"1")}); }},
      {"Ac_GetEnv", false, [&] { c.Call(L"Ac_GetEnv", {w(L"OrvessaSoak")}); }},
      {"AcCmd_Select", true, [&] { c.Call(L"AcCmd_Select", {w(L"")}); }},
      {"AcCmd_Id", true, [&] { c.Call(L"AcCmd_Id", {w(L"")}); }},
      {"GetAcPath", false, [&] { c.Call(L"GetAcPath", {Variant(5L)}); }},
      {"properties", false, [&] {
         c.Get(L"AcCount"); c.Get(L"Interval"); c.Get(L"AcIndex"); c.Get(L"Visible");
         c.Get(L"Enabled"); c.Get(L"Cursor"); c.Get(L"ZumenName", {Variant(0L)});
         c.Get(L"AcWndHnd", {Variant(0L)}); c.Get(L"TxWndHnd", {Variant(0L)}); c.Get(L"Version", {Variant(0L)});
       }},
      // Another process's menu bar cannot be read under Wine: this walks the path and fails.
      {"Ac_Menu", false, [&] { c.Call(L"Ac_Menu", {Variant(layer.c_str())}); }},
      {"Ac_MakeScript", false, [&] { c.Call(L"Ac_MakeScript", {Variant(script.c_str()), w(L"ID 3,3")}); }},
      {"Ac_RunScript", true, [&] { c.Call(L"Ac_RunScript", {Variant(script.c_str())}); }},
  };

  std::printf("soak of each member, linked to one stand-in (Interval 20 ms)\n");
  for (const Member& m : members) {
    const long n = m.waits ? std::max(1L, calls / 5) : calls;
    for (long i = 0; i < std::min(n, 20L); ++i) {  // warm-up: caches, first allocations
      user.call_starts();
      m.call();
      user.call_ends();
    }
    orvessa_test::PumpMessages();
    const Memory before = memory_now();
    for (long i = 0; i < n; ++i) {
      user.call_starts();
      m.call();
      user.call_ends();
      if (i % 64 == 0) orvessa_test::PumpMessages();
    }
    orvessa_test::PumpMessages();
    print_growth(m.name, n, before, memory_now());
  }

  std::mt19937 random(14);
  std::uniform_int_distribution<size_t> pick(0, members.size() - 1);
  const long mixed = calls * 2;
  const Memory before = memory_now();
  for (long i = 0; i < mixed; ++i) {
    const Member& m = members[pick(random)];
    if (m.waits && i % 5 != 0) continue;  // keep the mix's time bounded
    user.call_starts();
    m.call();
    user.call_ends();
    if (i % 64 == 0) orvessa_test::PumpMessages();
  }
  orvessa_test::PumpMessages();
  print_growth("mixed", mixed, before, memory_now());
  if (user.escapes() > 0) std::printf("(%ld waits were ended by an Escape typed into the CAD)\n", user.escapes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orvessa_soak <Orvessa.dll> [CALLS]\n");
    return 2;
  }
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  const int status = run(argv[1], argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000);
  CoUninitialize();
  return status;
}
