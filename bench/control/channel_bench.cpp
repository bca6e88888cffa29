// The control's own costs, each beside its reference measured in the same run:
//  - AcCommand (through the automation interface, as the program calls it) against one raw
//    copy-data message of the same bytes to the same window, and against the same message
//    with the input attached around it and the character 0 posted after it; the three are
//    called in turn, call by call, and the medians compared. The linked stand-in runs with
//    --no-repaint: otherwise every call waits for the CAD's repaint after the one before,
//    which swings from run to run and hides the calls' own costs. Beside them, in the same
//    turns, what the control does besides the delivery: a call of a member that does no work
//    (the Interval property read through the same interface), and the reads of its link check
//    done bare;
//  - AcActive against the platform's bare switch of the foreground window to the CAD;
//  - AcSerch with 1, 10 and 50 stand-in CADs running, against the reads any search must do:
//    a walk of the top-level windows reading each one's class and caption, and of every
//    window's children reading theirs;
//  - a wait (Ac_SendCommand of a command that ends at the command prompt) on a fresh CAD with
//    50 unrelated CADs running, against the same wait on a fresh CAD with none (the same
//    history length on both sides), and against its floor of two intervals: medians, and the
//    milliseconds over the floor.
//   orvessa_channel_bench <Orvessa.dll> [ROUNDS]
// Needs the stand-in installed in the prefix (tools/wine-env.sh up); starts 51 of them.
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <string>

#include "bench_host.h"

namespace {

using namespace bench;

// The smaller of `rounds` timings of `count` calls each, per call: the machine's other work
// only ever adds time.
template <typename Fn>
double best_per_call(int rounds, long count, Fn&& fn) {
  double best = 1e30;
  for (int r = 0; r < rounds; ++r) best = std::min(best, time_per_call(count, fn));
  return best;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each call timed alone, `count` times: the median per call.
template <typename Fn>
double median_per_call(long count, Fn&& fn) {
  std::vector<double> took;
  for (long i = 0; i < count; ++i) {
    const double start = seconds_now();
    fn();
    took.push_back(seconds_now() - start);
  }
  return median(took);
}

// The reads any search must do: each top-level window's class name and caption, and each
// child window's (a CAD's instance is told by its windows' classes and captions).
BOOL CALLBACK read_child(HWND window, LPARAM seen) {
  char text[256];
  GetClassNameA(window, text, sizeof text);
  GetWindowTextA(window, text, sizeof text);
  ++*reinterpret_cast<long*>(seen);
  return TRUE;
}
BOOL CALLBACK read_window(HWND window, LPARAM seen) {
  read_child(window, seen);
  EnumChildWindows(window, read_child, seen);
  return TRUE;
}
long walk_windows_and_children() {
  long seen = 0;
  EnumWindows(read_window, reinterpret_cast<LPARAM>(&seen));
  return seen;
}

// AcActive against the bare switch, each time from a window of this program in front.
void activation_row(const Control& c, HWND cad_main, int rounds) {
  const OwnWindow own;
  const DISPID ac_active = c.IdOf(L"AcActive");
  double active = 1e30, bare = 1e30;
  for (int r = 0; r < rounds; ++r) {
    double a = 0, b = 0;
    for (int i = 0; i < 20; ++i) {
      own.to_front();
      double start = seconds_now();
      c.Call(ac_active);
      a += seconds_now() - start;
      own.to_front();
      start = seconds_now();
      bring_to_front(cad_main);
      b += seconds_now() - start;
    }
    active = std::min(active, a / 20);
    bare = std::min(bare, b / 20);
  }
  std::printf("AcActive %.2f ms; bare switch to the CAD %.2f ms; ratio %.2f\n", active * 1e3, bare * 1e3, active / bare);
  std::fflush(stdout);
}

void search_row(const Control& c, int rounds, size_t running) {
  long found = 0;
  const double search = best_per_call(rounds, 5, [&] { found = c.Call(L"AcSerch").value.AsLong(); });
  long windows = 0;
  const double walk = best_per_call(rounds, 20, [&] { windows = walk_windows_and_children(); });
  std::printf("AcSerch, %2zu CADs running (%ld found): %8.2f ms; reads of %ld windows and children %6.3f ms; "
              "ratio %6.2f\n",
              running, found, search * 1e3, windows, walk * 1e3, search / walk);
  std::fflush(stdout);
}

int run(const std::string& dll, int rounds) {
  LinkedControl linked;
  if (!linked.start(dll, /*alone=*/true, "--no-repaint")) return 1;
  const Control& c = linked.control();
  Standins& cads = linked.cads();
  const HWND main = cads.at(0).main();

  // A wait first, on the fresh CAD: the same history length as the crowded wait below.
  const long interval = 20;
  c.Put(L"Interval", Variant(interval));
  const Variant id_command(L"ID 2,2 ");
  auto wait_once = [&] { c.Call(L"Ac_SendCommand", {id_command}); };
  const long waits = 10L * rounds;
  const double wait_alone = median_per_call(waits, wait_once);

  // AcCommand: the key name becomes the byte it names; the raw message carries that byte.
  // Called by its dispatch identifier, as the program calls it. They run in turn, call by
  // call.
  const DISPID ac_command = c.IdOf(L"AcCommand"), interval_id = c.IdOf(L"Interval");
  const Variant escape(L"{ESC}");
  const DWORD cad_thread = GetWindowThreadProcessId(main, nullptr);
  std::vector<double> command, raw, raw_delivery, dispatch_only, link_reads;
  auto timed = [](std::vector<double>& into, auto&& fn) {
    const double start = seconds_now();
    fn();
    into.push_back(seconds_now() - start);
  };
  for (long i = 0; i < 200L * rounds; ++i) {
    timed(command, [&] { c.Call(ac_command, {escape}); });
    timed(raw, [&] { winetest::send_copy_data(main, "\x1b"); });
    // The same message with what every delivery also does: the input attached to the CAD's
    // thread around the send, and the character 0 posted after it.
    timed(raw_delivery, [&] {
      AttachThreadInput(GetCurrentThreadId(), cad_thread, TRUE);
      winetest::send_copy_data(main, "\x1b");
      PostMessageA(main, WM_CHAR, 0, 0x00010001);
      AttachThreadInput(GetCurrentThreadId(), cad_thread, FALSE);
    });
    timed(dispatch_only, [&] { c.Get(interval_id); });
    // What the link check reads: the window still there, its caption, its thread.
    timed(link_reads, [&] {
      char caption[256];
      IsWindow(main);
      GetWindowTextA(main, caption, sizeof caption);
      GetWindowThreadProcessId(main, nullptr);
    });
  }
  const double cm = median(command), rm = median(raw), dm = median(raw_delivery);
  std::printf("AcCommand (medians of %zu calls in turn, the CAD not repainting) %.1f us; raw copy-data %.1f us, "
              "ratio %.2f; raw with attach and posted character %.1f us, ratio %.2f\n",
              command.size(), cm * 1e6, rm * 1e6, cm / rm, dm * 1e6, cm / dm);
  std::printf("  in the same turns: a member that does no work %.1f us; the link check's reads done bare %.1f us\n",
              median(dispatch_only) * 1e6, median(link_reads) * 1e6);
  std::fflush(stdout);

  activation_row(c, main, rounds);

  // What each poll reads: the history and the command line (and the snapshot reads the same).
  const DISPID get_hist = c.IdOf(L"GetHist"), get_command_line = c.IdOf(L"GetCommandLine");
  const double reads = best_per_call(rounds, 50, [&] {
    c.Call(get_hist);
    c.Call(get_command_line);
  });
  std::printf("one poll's reads (history and command line): %.2f ms\n", reads * 1e3);
  std::fflush(stdout);

  search_row(c, rounds, 1);
  if (!cads.start(9)) return 1;
  search_row(c, rounds, 10);
  if (!cads.start(40)) return 1;
  search_row(c, rounds, 50);
  if (!cads.start(1, winetest::Release::lt98, "--no-repaint")) return 1;  // as the first

  // Linked to the fresh one; the other 50 are unrelated to the wait.
  const HWND fresh = cads.at(cads.size() - 1).main();
  const long found = c.Call(L"AcSerch").value.AsLong();
  for (long i = 0; i < found; ++i) {
    if (reinterpret_cast<HWND>(static_cast<LONG_PTR>(c.Call(L"AcWndHnd", {Variant(i)}).value.AsLong())) == fresh) {
      c.Call(L"AcSelect", {Variant(i)});
      break;
    }
  }
  const double wait_crowded = median_per_call(waits, wait_once);
  const double floor_ms = 2.0 * interval;
  std::printf("wait (Interval %ld ms, medians of %ld on a fresh CAD each): alone %.1f ms (%+.1f ms over the floor), "
              "with 50 unrelated CADs %.1f ms (%+.1f ms over); ratio %.2f; floor of two intervals %.0f ms\n",
              interval, waits, wait_alone * 1e3, wait_alone * 1e3 - floor_ms, wait_crowded * 1e3,
              wait_crowded * 1e3 - floor_ms, wait_crowded / wait_alone, floor_ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orvessa_channel_bench <Orvessa.dll> [ROUNDS]\n");
    return 2;
  }
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  const int status = run(argv[1], argc > 2 ? std::atoi(argv[2]) : 5);
  CoUninitialize();
  return status;
}
