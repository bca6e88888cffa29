// Each dialog's routines against their floor, for every draw button in both flows: the real
// step lists (default boxes, current layer) handed by the program's executor to the real
// control, placed as the dialogs place it, typing into a stand-in CAD in its own process.
//
// The floor of a routine is what no control could save: its pacing pauses (0.1 s each), two
// polling intervals for each wait (a wait arms on the first changed poll and classifies on
// the next), the user's answer to each point prompt (given a random 0.8-1.2 s after the
// prompt shows, so that it falls anywhere between two polls; the floor counts the answer times
// of the run), the wait on the user's point at its minimum (from the answer to the first poll
// after it on a schedule of one interval from the moment the prompt could be read, its phase,
// which no control polling at that interval could save, then one interval to classify), and
// the CAD's own work: the routine's deliveries replayed right after, each as raw copy-data
// messages to the same window, at the routine's own pace (after each step the replay sleeps,
// untimed, what the floor counts for it, so the CAD repaints where it would in the routine),
// and each activation as the platform's bare switch of the foreground window to the CAD (a
// script step's file written and run with the same two deliveries; a pick as Id, the point
// and the LASTPOINT read), timed in the same run. For the median run of an LT 98 routine, a trace of
// its pick: where the pick's time went against that floor.
//   zumora_routine_bench [ROUNDS] [DIALOG]   (the median of ROUNDS runs of each routine, default 3;
//                                            only DIALOG's routines when named)
// Needs the stand-ins installed in the prefix (tools/wine-env.sh up) and the control
// registered (regsvr32 Orvessa.dll, or a run of orvessa_soak).
#include <objbase.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>
#include <string>
#include <thread>

#include "bench_host.h"
#include "control_window.h"
#include "orvessa/command_helpers.h"
#include "orvessa/key_names.h"
#include "orvessa/script_file.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include "shell/fields.h"

namespace {

using bench::seconds_now;
using winetest::Release;
using winetest::StandinCad;
using zumora::StepKind;
using zumora::StepList;

// A person reads the prompt first; a wait only sees answers given after its snapshot, so an
// answer much quicker than this can go unseen. Random within the range, so that answers fall
// anywhere between two polls.
constexpr DWORD think_min_ms = 800, think_max_ms = 1200;
constexpr double pause_s = 0.1;
constexpr double interval_s = 0.2;  // the control's default Interval, which the dialogs keep

// Types the point at each point prompt a random 0.8-1.2 s after it shows, while a routine runs;
// adds up the answer times, and keeps the moments of the last answer (for the pick's trace).
// A routine still running after the CAD has sat idle for 5 s waits for a change it missed:
// an Escape typed into the CAD ends that wait (and the run is marked). It reads the command
// line about every millisecond; made with `answers` false it only reads, so that the replay
// puts the same load of reads on the CAD as the routine did.
class PointTypist {
 public:
  // The last answer: when its prompt was seen, when its typing began and when it had been
  // typed, and when the prompt that reads LASTPOINT back showed after it (0 until then).
  struct Answer {
    double seen = 0, think = 0, answering = 0, typed = 0, lastpoint_asked = 0;
  };

  explicit PointTypist(const StandinCad& cad, bool answers = true)
      : cad_(cad), answers_(answers), thread_([this] { loop(); }) {}
  ~PointTypist() {
    stop_ = true;
    thread_.join();
  }
  bool escaped() const { return escaped_; }
  double thought_s() const { return thought_ms_ / 1000.0; }
  Answer last_answer() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return last_;
  }

 private:
  void loop() {
    double idle_since = 0;
    while (!stop_) {
      const std::string line = cad_.command_line();
      if (!answers_) {
        // reads only
      } else if (line.ends_with(winetest::point_prompt)) {
        const double seen = seconds_now();
        const DWORD think = std::uniform_int_distribution<DWORD>(think_min_ms, think_max_ms)(random_);
        Sleep(think);
        thought_ms_ += static_cast<long>(think);
        const double answering = seconds_now();
        cad_.type("1,1 ");
        const std::lock_guard<std::mutex> lock(mutex_);
        last_ = {seen, think / 1000.0, answering, seconds_now(), 0};
        idle_since = 0;
      } else if (line.starts_with("LASTPOINT ")) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (last_.typed > 0 && last_.lastpoint_asked == 0) last_.lastpoint_asked = seconds_now();
        idle_since = 0;
      } else if (line != winetest::command_prompt) {
        idle_since = 0;
      } else if (idle_since == 0) {
        idle_since = seconds_now();
      } else if (seconds_now() - idle_since > 5) {
        cad_.type("\x1b");
        escaped_ = true;
        idle_since = 0;
      }
      Sleep(1);
    }
  }
  const StandinCad& cad_;
  const bool answers_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> escaped_{false};
  std::atomic<long> thought_ms_{0};
  mutable std::mutex mutex_;
  Answer last_;
  std::mt19937 random_{std::random_device{}()};
  std::thread thread_;
};

// One delivery as the control makes it (key names replaced, cut only after a CR), each
// message sent raw.
void send_raw(const StandinCad& cad, std::string_view text) {
  if (const auto messages = orvessa::split_for_delivery(orvessa::replace_key_names(text)))
    for (const std::string& m : *messages) winetest::send_copy_data(cad.main(), m);
}

constexpr int kKinds = static_cast<int>(StepKind::pick) + 1;

// Seconds spent on each kind of step.
struct ByKind {
  double at[kKinds] = {};
  double& operator[](StepKind k) { return at[static_cast<int>(k)]; }
  void add(const ByKind& o) {
    for (int k = 0; k < kKinds; ++k) at[k] += o.at[k];
  }
};

// The floor's fixed part (pauses, waits, answers) and the CAD's part, replayed raw; and
// both again by kind of step, to show where a routine spends more than its floor.
struct Floor {
  double fixed = 0, cad = 0;
  ByKind by_kind;
  double total() const { return fixed + cad; }
  void add(const Floor& o) {
    fixed += o.fixed;
    cad += o.cad;
    by_kind.add(o.by_kind);
  }
};

Floor replay(const StepList& list, const StandinCad& cad, const std::string& script_path) {
  Floor f;
  const bench::OwnWindow own;
  const PointTypist reader(cad, /*answers=*/false);
  double untimed = 0;
  const double start = seconds_now();
  for (const zumora::Step& st : list.steps) {
    const double fixed_before = f.fixed;
    double step_start = seconds_now();
    switch (st.kind) {
      case StepKind::pause: f.fixed += pause_s; break;
      case StepKind::wait: f.fixed += 2 * interval_s; [[fallthrough]];
      case StepKind::direct: send_raw(cad, st.text); break;
      case StepKind::script: {
        // The same file written, then the two deliveries that run it.
        const std::string bytes = orvessa::script_file_bytes(st.text);
        if (FILE* file = std::fopen(script_path.c_str(), "wb")) {
          std::fwrite(bytes.data(), 1, bytes.size(), file);
          std::fclose(file);
        }
        send_raw(cad, orvessa::kRunScriptPrelude);
        send_raw(cad, orvessa::run_script_command(script_path));
        break;
      }
      case StepKind::pick:
        // Id, the user's point, then LASTPOINT read through SETVAR: two waits. The point's wait
        // takes one interval after the first poll that can see it (that phase is added with the
        // answer time from the routine's run); the LASTPOINT wait takes its two. The user
        // answers from the moment the prompt can be read, as the typist reads it: after the
        // CAD has drawn it, which it does before answering the read.
        f.fixed += 3 * interval_s;
        send_raw(cad, orvessa::pick_point_command(""));
        for (int i = 0; i < 1000 && !cad.command_line().ends_with(winetest::point_prompt); ++i) Sleep(1);
        send_raw(cad, "1,1 ");
        send_raw(cad, orvessa::set_variable_command("LASTPOINT"));
        send_raw(cad, "\r");
        break;
      case StepKind::activate: {
        // The platform's bare switch, from a window of this program in front, as the
        // dialog is when its button is clicked.
        own.to_front();
        const double switch_start = seconds_now();
        untimed += switch_start - step_start;
        step_start = switch_start;
        bench::bring_to_front(cad.main());
        break;
      }
      case StepKind::menu:  // none with the current layer
        break;
      case StepKind::snaps_off:  // wall placement: not in the benched routines
      case StepKind::snaps_back:
      case StepKind::cut:
        break;
    }
    f.by_kind[st.kind] += (seconds_now() - step_start) + (f.fixed - fixed_before);
    // At the routine's pace: the CAD gets the time the routine gives it after this step.
    if (f.fixed > fixed_before) {
      const double idle_start = seconds_now();
      Sleep(static_cast<DWORD>((f.fixed - fixed_before) * 1000));
      untimed += seconds_now() - idle_start;
    }
  }
  f.cad = seconds_now() - start - untimed;
  return f;
}

// Where a pick's time went, in seconds: from the step's start to the point prompt seen by the
// typist; the typing of the answer after the user's think time; from the answer to the
// LASTPOINT prompt (the point's wait, then the LASTPOINT command delivered); from that prompt
// to the step's end (the LASTPOINT wait and the Enter that keeps it). `phase`: from the
// answer to the first poll after it on a schedule of one interval from the moment the prompt
// could be read, what no control polling at that interval could save (the floor counts it).
struct PickTrace {
  double to_prompt = 0, typing = 0, point_wait = 0, lastpoint = 0, phase = 0;
  bool complete = false;
};

// The program's executor, one step at a time (it keeps nothing between steps), timed by kind;
// adds to `thought` the user's answer times given during its picks (answers to a prompt the
// routine passes through on its own are the typist's, not the routine's) with each answer's
// phase, and traces its (last) pick.
double execute_timed(const StepList& list, zumora::ControlCalls& control, const zumora::Pause& pause, ByKind& spent,
                     const PointTypist& typist, double& thought, PickTrace& trace) {
  double total = 0;
  for (const zumora::Step& st : list.steps) {
    const StepList one{{st}, {}};
    const double thought_before = typist.thought_s();
    const double start = seconds_now();
    zumora::execute(one, control, pause);
    const double end = seconds_now();
    if (st.kind == StepKind::pick) {
      thought += typist.thought_s() - thought_before;
      const PointTypist::Answer a = typist.last_answer();
      if (a.seen >= start) {  // answered during this pick
        // No wait can take its snapshot before the CAD answers reads, which it does once the
        // prompt is drawn: the moment the typist read the prompt starts the schedule.
        const double next_poll = a.seen + std::ceil((a.answering - a.seen) / interval_s) * interval_s;
        trace = {a.seen - start, a.typed - a.answering, a.lastpoint_asked - a.typed, end - a.lastpoint_asked,
                 next_poll - a.answering, a.lastpoint_asked > 0};
        thought += trace.phase;
      }
    }
    const double took = end - start;
    spent[st.kind] += took;
    total += took;
  }
  return total;
}

struct Timing {
  double routine = 1e30;
  ByKind routine_by_kind;
  Floor floor;
  PickTrace pick;
  bool escaped = false;  // a missed answer was ended by Escape: the time is not the routine's
  double thought = 0;    // the user's answer times during the timed routine, with their phases
  double ratio() const { return routine / floor.total(); }
};

// One flow of one draw button: the routine(s) through the control, then their replay.
Timing run_once(const zumora::Dialog& d, const zumora::forms::Button& button, const StandinCad& cad,
                const std::string& script_path) {
  zumora::Fields fields(*d.form);
  const StepList draw = d.routine(button.name)(fields);
  StepList base_point;
  const bool lt2000 = button.role == zumora::forms::ButtonRole::draw_2000;
  if (lt2000) base_point = d.routine(zumora::forms::ButtonRole::base_point_2000)(fields);

  cad.type("\x1b\x1b");
  dialog_streams::ControlWindow host;
  Timing t;
  if (!host.ready() || !host.control().AcSerch()) {
    std::fprintf(stderr, "the control could not be placed or linked\n");
    return t;
  }
  double routine = 0;
  {
    PointTypist typist(cad);
    // The user clicks each button in a window of the program, which is then in front.
    const bench::OwnWindow dialog;
    if (lt2000) {
      dialog.to_front();
      double base_point_thought = 0;  // no pick in it: its point is typed between the buttons
      PickTrace none;
      routine += execute_timed(base_point, host.control(), host.pause(), t.routine_by_kind, typist, base_point_thought,
                              none);
      // The user picks the base point between the two buttons (not timed).
      for (int i = 0; i < 3000 && !cad.idle(); ++i) Sleep(2);
    }
    dialog.to_front();
    routine += execute_timed(draw, host.control(), host.pause(), t.routine_by_kind, typist, t.thought, t.pick);
    t.escaped = typist.escaped();
  }
  t.routine = routine;
  cad.type("\x1b\x1b");
  Floor f = replay(draw, cad, script_path);
  if (lt2000) {
    // Its Id is typed directly (no pick step): the point the user types after it is
    // outside both timings.
    f.add(replay(base_point, cad, script_path));
  }
  cad.type("\x1b\x1b");
  f.fixed += t.thought;
  f.by_kind[StepKind::pick] += t.thought;
  t.floor = f;
  return t;
}

int run_release(Release release, int rounds, std::string_view only, double& worst, double& worst_over_ms) {
  StandinCad cad(winetest::installed_standin(release), "--drawing routines.dwg");
  if (!cad.ready()) {
    std::fprintf(stderr, "stand-in did not come up: %s\n", cad.failure().c_str());
    return 1;
  }
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string script_path = std::string(temp) + "zumora_routine_bench.scr";
  const auto role = release == Release::lt98 ? zumora::forms::ButtonRole::draw_98 : zumora::forms::ButtonRole::draw_2000;
  for (const zumora::Dialog* d : zumora::all_dialogs()) {
    if (!only.empty() && d->form->name != only) continue;
    for (const zumora::forms::Button& b : d->form->buttons) {
      if (b.role != role) continue;
      std::vector<Timing> runs;
      bool escaped = false;
      for (int r = 0; r < rounds; ++r) {
        runs.push_back(run_once(*d, b, cad, script_path));
        escaped = escaped || runs.back().escaped;
      }
      // The run of the median ratio stands for the routine; its neighbours show the spread.
      std::sort(runs.begin(), runs.end(), [](const Timing& x, const Timing& y) { return x.ratio() < y.ratio(); });
      const Timing& mid = runs[runs.size() / 2];
      const double ratio = mid.ratio();
      if (!escaped) worst = std::max(worst, ratio);
      std::printf("%-6s %-10s %-9s routine %7.3f s  floor %7.3f s (fixed %6.3f, CAD %6.3f)  ratio %.3f  over %+6.1f ms"
                  "  (ratios %.3f-%.3f)%s\n",
                  release == Release::lt98 ? "LT98" : "LT2000", std::string(d->form->name).c_str(),
                  std::string(b.name).c_str(), mid.routine, mid.floor.total(), mid.floor.fixed, mid.floor.cad, ratio,
                  (mid.routine - mid.floor.total()) * 1e3, runs.front().ratio(), runs.back().ratio(),
                  escaped ? "  (a wait missed its answer: Escape)" : "");
      if (!escaped) worst_over_ms = std::max(worst_over_ms, (mid.routine - mid.floor.total()) * 1e3);
      // Where the routine took longer than its floor, by kind of step (milliseconds).
      std::printf("       over the floor, ms:");
      for (int k = 0; k < kKinds; ++k) {
        const double over = mid.routine_by_kind.at[k] - mid.floor.by_kind.at[k];
        if (mid.routine_by_kind.at[k] > 0) std::printf(" %s %+.1f", zumora::step_kind_name(static_cast<StepKind>(k)), over * 1e3);
      }
      if (mid.pick.complete) {
        // The pick's floor: the point's wait at one interval after the first poll that can see
        // the answer, the LASTPOINT wait at two.
        const PickTrace& p = mid.pick;
        std::printf("  (pick, ms: to the prompt %.1f, typing %.1f, the answer's phase %.1f, answer to LASTPOINT asked "
                    "%.1f [floor %.1f], then to the end %.1f [floor %.0f])",
                    p.to_prompt * 1e3, p.typing * 1e3, p.phase * 1e3, p.point_wait * 1e3,
                    (p.phase + interval_s) * 1e3, p.lastpoint * 1e3, 2 * interval_s * 1e3);
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string_view only = argc > 2 ? argv[2] : "";
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  double worst = 0, worst_over_ms = 0;
  int status = run_release(Release::lt98, rounds, only, worst, worst_over_ms);
  if (status == 0) status = run_release(Release::lt2000, rounds, only, worst, worst_over_ms);
  std::printf("worst median ratio %.3f (target 1.02), most over the floor %.1f ms (target 30)\n", worst, worst_over_ms);
  CoUninitialize();
  return status;
}
