#pragma once
// Builds one routine's step list: reads boxes, expands command templates, and stops at the
// first failure (steps before it are kept, nothing after it is added).
#include <string>
#include <string_view>

#include "fields.h"
#include "steps.h"
#include "template_text.h"

namespace zumora {

// The control copies a direct text into a 256-byte buffer.
inline constexpr std::size_t max_direct_bytes = 255;

class Routine {
 public:
  // `layer_mode_box`: the dialog's layer mode state field, read by each layer step.
  Routine(const Fields& fields, std::string_view layer_mode_box)
      : fields_(fields), layer_mode_box_(layer_mode_box) {}

  const Fields& fields() const { return fields_; }

  // Numeric read of a box (never fails).
  double numeric(std::string_view box) const;
  // Text read of a box used as a number. When it is not a number the routine stops here
  // and 0 is returned (nothing more is added afterwards, so the value is never sent).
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

  StepList finish() && { return std::move(list_); }

 private:
  void add(StepKind kind, std::string text = {});
  void send(StepKind kind, std::string_view tmpl, const Bindings& b);

  const Fields& fields_;
  std::string_view layer_mode_box_;
  StepList list_;
};

// True when a layer mode text reads as the number 1 (" 1" and "1.0" do; "abc" does not).
bool layer_mode_on(std::string_view mode_text);

}  // namespace zumora
