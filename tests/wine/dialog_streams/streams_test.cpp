// Every live row of the geometry table: the dialog's real step lists, built by its own
// routines from the row's fields, handed by the program's executor to the real control
// placed as the dialogs place it, typed into the stand-in CAD in LT 98 or LT 2000 mode. The
// base point is typed at the stand-in's prompt as a user would; afterwards the stand-in must
// be idle with the running object snaps back, and what it exports must hold exactly the
// row's entities in world coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "control_window.h"
#include "drawing.h"
#include "geometry_rows.h"
#include "settings.h"
#include "shell/dialog.h"
#include "shell/executor.h"
#include "shell/fields.h"
#include "shell/routine.h"
#include "standin_cad.h"
#include "window_search.h"

#include <standin/win.h>

namespace dialog_streams {
namespace {

using winetest::point_prompt;
using winetest::StandinCad;
using winetest::wait_until;
using zumora::geometry::Row;

enum class Release { lt98, lt2000 };

// Drawn on before each routine; with the layer mode "0" everything must land on it.
constexpr char current_layer[] = "作図";
// Running snaps before the routine (QUA) and the set every routine ends with
// (END 1, MID 2, CEN 4, NOD 8, INT 32, INS 64, PER 128).
constexpr char snaps_before[] = "16";
constexpr char snaps_restored[] = "239";
// Typed at the Id prompt, in the coordinate system the routine has turned; away from the
// origin so that a point typed absolute instead of relative shows.
constexpr Pt typed_base{1234.5, -678.25};

struct LiveRun {
  const Row* row;
  Release release;
  bool designated;  // layer mode "1"
};

std::string run_name(const LiveRun& r) {
  return r.row->dialog + "_" + r.row->name + (r.release == Release::lt98 ? "_LT98" : "_LT2000");
}
void PrintTo(const LiveRun& r, std::ostream* out) { *out << run_name(r); }

bool runs_in(const Row& row, Release release) {
  using zumora::geometry::Releases;
  return row.releases == Releases::both || (release == Release::lt98) == (row.releases == Releases::lt98_only);
}

// Every live row in its releases, with the layer mode "0" (a row only for designated layers
// with "1").
std::vector<LiveRun> current_layer_runs() {
  // By release: the control's search must find one CAD, so one stand-in runs at a time.
  std::vector<LiveRun> out;
  for (Release release : {Release::lt98, Release::lt2000})
    for (const Row& row : zumora::geometry::all_rows())
      if (row.live && runs_in(row, release))
        out.push_back({&row, release, row.layer_modes == zumora::geometry::LayerModes::designated_only});
  return out;
}

// Designated layers go through the CAD's menu, the same for every row of a draw button: the
// first live row that draws of each dialog's draw button, in its releases.
std::vector<LiveRun> designated_runs() {
  std::vector<LiveRun> out;
  std::set<std::pair<std::string, std::string>> seen;
  for (const Row& row : zumora::geometry::all_rows()) {
    if (!row.live || row.stops || row.layer_modes != zumora::geometry::LayerModes::both) continue;
    if (!seen.insert({row.dialog, row.draw_98}).second) continue;
    for (Release release : {Release::lt98, Release::lt2000})
      if (runs_in(row, release)) out.push_back({&row, release, true});
  }
  return out;
}

std::string point_text(Pt p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g,%.10g", p.x, p.y);
  return buf;
}

// Types the base point at the stand-in's point prompt, as the user does while the LT 98
// routine waits in AcCmd_Id on the test's thread. With no prompt in time it presses Escape,
// which ends that wait; a routine that still does not return gets its stand-in ended, so no
// wait outlives the test.
class BasePointTypist {
 public:
  BasePointTypist(StandinCad& cad, std::string point) : cad_(cad), point_(std::move(point)) {
    thread_ = std::thread([this] { run(); });
  }
  ~BasePointTypist() { finish(); }
  BasePointTypist(const BasePointTypist&) = delete;
  BasePointTypist& operator=(const BasePointTypist&) = delete;

  // The routine has returned; what went wrong on the typist's side, if anything.
  std::string finish() {
    returned_ = true;
    if (thread_.joinable()) thread_.join();
    return failure_;
  }

 private:
  void run() {
    const bool asked = wait_until([&] { return returned_ || cad_.shows(point_prompt); }, 60);
    if (returned_) {
      failure_ = "the routine returned without the stand-in asking for a point";
      return;
    }
    // A person reads the prompt before typing. The control's wait compares the texts with
    // those it reads once it has sent Id and searched again; an answer typed within that
    // instant is a change it never sees, which no one at a keyboard can make.
    if (asked) Sleep(1000);
    if (!asked) {
      failure_ = "no point prompt within 60 s (command line \"" + cad_.command_line() + "\"); Escape pressed";
      cad_.type("\x1b");
    } else if (!cad_.type(point_ + " ")) {
      failure_ = "typing the point \"" + point_ + "\" was not taken";
    }
    if (!wait_until([&] { return returned_.load(); }, 60)) {
      failure_ += std::string(failure_.empty() ? "" : "; ") +
                  "the routine did not return within 60 s of the point: the stand-in was ended";
      cad_.terminate();
    }
  }

  StandinCad& cad_;
  std::string point_;
  std::atomic<bool> returned_{false};
  std::string failure_;  // read only after the join
  std::thread thread_;
};

// The layer-mode option group is the one in the frame captioned "LAYER".
const zumora::forms::OptionGroup* layer_group(const zumora::forms::Form& form) {
  for (const auto& g : form.option_groups)
    if (g.frame_caption == "LAYER") return &g;
  return nullptr;
}

// What the stand-in has drawn so far, exported; `name` names the file.
Drawing exported(const StandinCad& cad, const std::string& name) {
  const std::string dxf = settings().out + "\\" + name + ".dxf";
  if (cad.export_dxf(dxf)) return read_dxf(dxf);
  Drawing none;
  none.error = "DXFOUT wrote nothing to " + dxf + "\n" + cad.history_tail();
  return none;
}

// Builds the row's step lists, links the control to `cad`, runs them as the buttons do, and
// checks the stand-in's state and what the routine added to its drawing.
void draw_and_check(const LiveRun& run, StandinCad& cad) {
  const Row& row = *run.row;
  const zumora::Dialog* dialog = zumora::find_dialog(row.dialog);
  ASSERT_NE(dialog, nullptr) << row.dialog << " is not registered";
  const std::string& button_name = run.release == Release::lt98 ? row.draw_98 : row.draw_2000;
  const zumora::forms::Button* button = dialog->button(button_name);
  ASSERT_NE(button, nullptr) << row.dialog << " has no " << button_name;
  const auto role = run.release == Release::lt98 ? zumora::forms::ButtonRole::draw_98
                                                 : zumora::forms::ButtonRole::draw_2000;
  ASSERT_EQ(button->role, role) << button_name << " is not a draw button of this release";

  zumora::Fields fields(*dialog->form);
  for (const auto& [group, index] : row.clicks)
    ASSERT_TRUE(fields.choose(group, index)) << "no option " << group << "(" << index << ")";
  for (const auto& [box, text] : row.typed) ASSERT_TRUE(fields.set(box, text)) << "no box " << box;
  const auto* layers = layer_group(*dialog->form);
  ASSERT_NE(layers, nullptr) << "no option group in a frame captioned LAYER";
  ASSERT_TRUE(fields.choose(layers->name, run.designated ? 1 : 0));
  std::optional<zumora::LenientNumberReading> lenient;
  if (row.lenient) lenient.emplace();
  const zumora::StepList draw = dialog->routine(button_name)(fields);
  zumora::StepList base_point;
  if (run.release == Release::lt2000)
    base_point = dialog->routine(zumora::forms::ButtonRole::base_point_2000)(fields);
  ASSERT_EQ(draw.stopped(), row.stops) << zumora::dump(draw);

  ASSERT_TRUE(cad.type("\x1b\x1b")) << "the stand-in refused typed input";
  ASSERT_TRUE(cad.type(std::string("-LAYER M ") + current_layer + "  "));
  ASSERT_TRUE(cad.idle()) << cad.command_line() << "\n" << cad.history_tail();
  ASSERT_TRUE(cad.type(std::string("OSMODE ") + snaps_before + " "));
  ASSERT_EQ(cad.osmode(), snaps_before) << cad.history_tail();
  // The stand-in may carry earlier runs' drawings: this run's entities are those after them.
  const Drawing before = exported(cad, run_name(run) + "_before");
  ASSERT_TRUE(before.error.empty()) << before.error;

  ControlWindow host;
  ASSERT_TRUE(host.ready()) << host.failure();
  ASSERT_TRUE(host.control().AcSerch()) << host.control().failure_description();
  ASSERT_EQ(host.linked_count(), 1) << "the search must find exactly the stand-in started here";

  const std::string point = point_text(typed_base);
  zumora::Outcome outcome;
  const bool picks = std::any_of(draw.steps.begin(), draw.steps.end(),
                                 [](const zumora::Step& st) { return st.kind == zumora::StepKind::pick; });
  if (run.release == Release::lt98 && !picks) {
    outcome = zumora::execute(draw, host.control(), host.pause());
  } else if (run.release == Release::lt98) {
    BasePointTypist typist(cad, point);
    outcome = zumora::execute(draw, host.control(), host.pause());
    const std::string typing = typist.finish();
    EXPECT_TRUE(typing.empty()) << typing << "\n" << cad.history_tail();
  } else {
    const zumora::Outcome picked = zumora::execute(base_point, host.control(), host.pause());
    ASSERT_EQ(picked.error, base_point.error) << zumora::dump(base_point);
    ASSERT_EQ(picked.steps_done, base_point.steps.size());
    if (!base_point.stopped()) {
      ASSERT_TRUE(wait_until([&] { return cad.shows(point_prompt); }, 30))
          << "\"２０００基点\" left no point prompt; command line \"" << cad.command_line() << "\"\n"
          << cad.history_tail();
      ASSERT_TRUE(cad.type(point + " ")) << cad.history_tail();
      ASSERT_TRUE(wait_until([&] { return cad.idle(); }, 30))
          << "Id did not end; command line \"" << cad.command_line() << "\"";
    }
    outcome = zumora::execute(draw, host.control(), host.pause());
  }
  EXPECT_FALSE(outcome.abandoned);
  EXPECT_EQ(outcome.error, draw.error) << "steps handed over: " << outcome.steps_done << "\n" << zumora::dump(draw);
  EXPECT_EQ(outcome.steps_done, draw.steps.size());

  if (!wait_until([&] { return cad.idle(); }, 30)) {
    ADD_FAILURE() << "a command was left running after the routine: command line \"" << cad.command_line()
                  << "\"\n" << cad.history_tail();
    // Cancelled, so that the snaps and the drawing can still be looked at.
    cad.type("\x1b\x1b");
    ASSERT_TRUE(cad.idle()) << "Escape did not end it: \"" << cad.command_line() << "\"";
  }
  EXPECT_EQ(cad.osmode(), row.stops ? snaps_before : snaps_restored)
      << "running object snaps after the routine\n" << cad.history_tail();

  Drawing drawn = exported(cad, run_name(run));
  ASSERT_TRUE(drawn.error.empty()) << drawn.error;
  ASSERT_GE(drawn.entities.size(), before.entities.size()) << "the stand-in lost entities";
  drawn.entities.erase(drawn.entities.begin(), drawn.entities.begin() + static_cast<long>(before.entities.size()));
  drawn.other_entities.erase(drawn.other_entities.begin(),
                             drawn.other_entities.begin() + static_cast<long>(before.other_entities.size()));

  std::vector<Want> expected;
  for (const Want& w : row.expected) expected.push_back(placed(w, typed_base, row.degrees));
  // With designated layers each part lands on the layer of its menu item: the item's last
  // label, where characters a layer name cannot hold ("/") take their full-width forms.
  const auto layer_of = [&](const Want& w) {
    return run.designated ? standin::win::layer_name_for_item(w.layer) : std::string(current_layer);
  };
  const std::vector<std::string> misses = compare(expected, drawn, layer_of);
  for (const std::string& miss : misses) ADD_FAILURE() << miss;
  if (!misses.empty()) ADD_FAILURE() << "steps:\n" << zumora::dump(draw) << "stand-in history:\n" << cad.history_tail(60);
}

// One stand-in process for all the runs of a release, as AutoCAD LT runs beside the program
// all day; started again only when a run has ended it. The control's search must find one
// CAD: the stand-in of the other release is closed first.
class SharedStandins : public ::testing::Environment {
 public:
  static StandinCad& get(Release release) {
    if (!cad() || !cad()->running() || release_ != release) {
      cad().reset();  // the old one goes before a new one is searched for
      const bool lt98 = release == Release::lt98;
      cad() = std::make_unique<StandinCad>(lt98 ? settings().lt98 : settings().lt2000,
                                           lt98 ? "--drawing streams98.dwg" : "--drawing streams2000.dwg");
      release_ = release;
    }
    return *cad();
  }
  static void close() { cad().reset(); }
  void TearDown() override { close(); }

 private:
  static std::unique_ptr<StandinCad>& cad() {
    static std::unique_ptr<StandinCad> running;
    return running;
  }
  static inline Release release_ = Release::lt98;
};
[[maybe_unused]] const auto* const shared_standins = ::testing::AddGlobalTestEnvironment(new SharedStandins);

// The stand-in in a process of its own, as AutoCAD LT runs beside the program.
class DialogStream : public ::testing::TestWithParam<LiveRun> {};

TEST_P(DialogStream, DrawsTheRowsEntities) {
  StandinCad& cad = SharedStandins::get(GetParam().release);
  ASSERT_TRUE(cad.ready()) << cad.failure();
  draw_and_check(GetParam(), cad);
}

INSTANTIATE_TEST_SUITE_P(LiveRows, DialogStream, ::testing::ValuesIn(current_layer_runs()),
                         [](const auto& info) { return run_name(info.param); });

// Designated layers: each group of commands lands on the layer of its menu path. Wine serves
// a menu only to the process that owns it, so here the stand-in runs on a thread of the test's
// own process; the control reaches it by the same search and messages.
class DesignatedLayers : public ::testing::TestWithParam<LiveRun> {};

TEST_P(DesignatedLayers, EachGroupLandsOnItsLayer) {
  const LiveRun& run = GetParam();
  SharedStandins::close();  // the control's search must find the stand-in on the thread alone
  standin::win::Options options;
  options.release = run.release == Release::lt98 ? cadline::Release::LT98 : cadline::Release::LT2000;
  options.drawing = run_name(run) + ".dwg";
  standin::win::Background background(options);
  ASSERT_TRUE(background.started()) << "the stand-in's windows could not be created";
  const standin::win::Windows& w = background.windows();
  StandinCad cad(w.main, w.command_line, w.history);
  ASSERT_TRUE(cad.ready()) << cad.failure();
  draw_and_check(run, cad);
}

INSTANTIATE_TEST_SUITE_P(LiveRows, DesignatedLayers, ::testing::ValuesIn(designated_runs()),
                         [](const auto& info) { return run_name(info.param); });

// A dialog registered later must bring live rows: every draw button of every dialog is drawn
// by at least one live row that draws.
TEST(DialogStreamRows, CoverEveryDrawButtonOfEveryRegisteredDialog) {
  for (const zumora::Dialog* dialog : zumora::all_dialogs()) {
    for (const zumora::ButtonRoutine& routine : dialog->routines) {
      const zumora::forms::Button* button = dialog->button(routine.button);
      ASSERT_NE(button, nullptr);
      const bool lt98 = button->role == zumora::forms::ButtonRole::draw_98;
      if (!lt98 && button->role != zumora::forms::ButtonRole::draw_2000) continue;
      bool covered = false;
      for (const LiveRun& run : current_layer_runs())
        covered = covered || (run.row->dialog == dialog->form->name && !run.row->stops &&
                              (lt98 ? run.row->draw_98 : run.row->draw_2000) == routine.button &&
                              (run.release == Release::lt98) == lt98);
      EXPECT_TRUE(covered) << dialog->form->name << " " << routine.button << " \"" << button->caption
                           << "\" has no live row in the geometry table";
    }
  }
}

}  // namespace
}  // namespace dialog_streams
