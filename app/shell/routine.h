#pragma once
// Builds one routine's step list: reads boxes, expands command templates, and stops at the
// first failure. The whole list is built before any of it is handed to the control, so a
// routine that stops sends none of its commands: a refused value never leaves an element
// half-drawn or the snaps off.
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"
#include "steps.h"
#include "template_text.h"

namespace zumora {

// Magnitudes from this on are no building's dimensions: the commands could not carry them
// in 15 significant digits, and sums or products of them overflow.
inline constexpr double max_drawing_number = 1e15;

// The control copies a direct text into a 256-byte buffer.
inline constexpr std::size_t max_direct_bytes = 255;

class Routine {
 public:
  // `layer_mode_box`: the dialog's layer mode state field, read by each layer step.
  Routine(const Fields& fields, std::string_view layer_mode_box)
      : fields_(fields), layer_mode_box_(layer_mode_box) {}

  const Fields& fields() const { return fields_; }

  // Numeric read of a box: the number its text begins with. A text that is no number as a
  // whole ("abc", "", "12abc", "1,800"), one too large to draw with (see max_drawing_number)
  // and 0 or less in a box the form marks positive (W, H, D) stop the routine, naming the
  // box; 0 is returned then. Under a LenientNumberReading only the size is refused.
  double numeric(std::string_view box) const;
  // Numeric read of a box whose value is not used (the plan base point reads W as the draw
  // buttons will): refused only where neither kind of read takes the text as a number (a
  // draw that text-reads it takes "1,800"), and not recorded in a NumericReadLog.
  void numeric_unused(std::string_view box) const;
  // Text read of a box used as a number. When it is not a number, one too large, or 0 or less
  // in a positive box (not under a LenientNumberReading), the routine stops here and 0 is
  // returned (nothing more is added afterwards, so the value is never sent).
  double text_number(std::string_view box);

  void direct(std::string_view tmpl, const Bindings& b = {});
  void script(std::string_view tmpl, const Bindings& b = {});
  void wait(std::string_view tmpl, const Bindings& b = {});
  void menu(std::string_view path);
  // The layer step: the menu call only when the layer mode box reads as the number 1.
  void layer(std::string_view path);
  void pause();
  void activate();
  void pick();

  void stop(std::string message);
  bool stopped() const { return !list_.error.empty(); }

  // The steps to hand over; when the routine stopped, only those before its first command
  // (AcActive, pauses).
  StepList finish() &&;

 private:
  void add(StepKind kind, std::string text = {});
  double checked(std::string_view box, double value) const;
  double sized(std::string_view box, double value) const;
  void refuse(std::string message) const;
  void note_number(std::string_view box, double value) const;
  void send(StepKind kind, std::string_view tmpl, const Bindings& b);

  const Fields& fields_;
  std::string_view layer_mode_box_;
  // Mutable so that a numeric read, which dialogs call through a const routine, can
  // still stop the routine on a number too large to draw with.
  mutable StepList list_;
  // The box read whose number is longest as command text (a tiny value, 1e-300, is written
  // with all its zeros), to name when a command grows too long.
  mutable std::string longest_number_box_;
  mutable std::size_t longest_number_bytes_ = 0;
};

// A box read numerically: the text and what the routine took from it.
struct NumericRead {
  std::string box;
  std::string text;
  double value = 0;
};

// While one lives on a thread, every Routine::numeric on that thread is recorded in it, so
// that a caller can tell a user how a box was read (zumora-cli's warnings). Routines
// behave the same with or without one. They nest: the innermost records.
class NumericReadLog {
 public:
  NumericReadLog();
  ~NumericReadLog();
  NumericReadLog(const NumericReadLog&) = delete;
  NumericReadLog& operator=(const NumericReadLog&) = delete;

  const std::vector<NumericRead>& reads() const { return reads_; }
  void record(NumericRead read) { reads_.push_back(std::move(read)); }
  static NumericReadLog* current();

 private:
  NumericReadLog* outer_;
  std::vector<NumericRead> reads_;
};

// While one lives on a thread, Routine::numeric reads as the dialogs read before they refused
// texts that are no number: the number the text begins with, 0 when none ("12abc" 12, "abc"
// 0), and neither kind of read refuses a size of 0 or less (zumora-cli --lenient). They nest.
class LenientNumberReading {
 public:
  LenientNumberReading();
  ~LenientNumberReading();
  LenientNumberReading(const LenientNumberReading&) = delete;
  LenientNumberReading& operator=(const LenientNumberReading&) = delete;
  static bool active();

 private:
  bool outer_;
};

// True when a layer mode text reads as the number 1 (" 1" and "1.0" do; "abc" does not).
bool layer_mode_on(std::string_view mode_text);

}  // namespace zumora
