#include "routine.h"

#include <algorithm>
#include <cmath>

#include "field_read.h"
#include "number_text.h"

namespace zumora {

bool layer_mode_on(std::string_view mode_text) {
  const auto value = text_to_number(mode_text);
  return value && *value == 1.0;
}

void Routine::refuse(std::string message) const {
  if (!stopped()) list_.error = std::move(message);
}

double Routine::checked(std::string_view box, double value) const {
  if (std::isfinite(value) && std::fabs(value) < max_drawing_number) return value;
  refuse(fields_.label(box) + " の「" + shown_in_message(fields_.text(box)) + "」は大きすぎて作図に使えません。");
  return 0.0;
}

namespace {

thread_local NumericReadLog* current_log = nullptr;
thread_local bool lenient_reading = false;

bool positive_box(const forms::Form& form, std::string_view box) {
  for (const auto& b : form.boxes)
    if (b.name == box) return b.positive;
  return false;
}

std::string not_a_number(const Fields& fields, std::string_view box) {
  return fields.label(box) + " の「" + shown_in_message(fields.text(box)) + "」は数値として読めません。";
}

}  // namespace

LenientNumberReading::LenientNumberReading() : outer_(lenient_reading) { lenient_reading = true; }
LenientNumberReading::~LenientNumberReading() { lenient_reading = outer_; }
bool LenientNumberReading::active() { return lenient_reading; }

// A size the element is built on: 0 or less would draw it collapsed or inside out.
double Routine::sized(std::string_view box, double value) const {
  if (value > 0 || lenient_reading || stopped() || !positive_box(fields_.form(), box)) return value;
  refuse(fields_.label(box) + " の「" + shown_in_message(fields_.text(box)) +
         "」では作図できません。0 より大きい寸法を入力してください。");
  return 0.0;
}

NumericReadLog::NumericReadLog() : outer_(current_log) { current_log = this; }
NumericReadLog::~NumericReadLog() { current_log = outer_; }
NumericReadLog* NumericReadLog::current() { return current_log; }

void Routine::note_number(std::string_view box, double value) const {
  // Only a value near zero is written longer than its 15 significant digits.
  if (value == 0 || std::fabs(value) >= 1e-3) return;
  const std::size_t bytes = number_text(value).size();
  if (bytes <= longest_number_bytes_) return;
  longest_number_box_ = box;
  longest_number_bytes_ = bytes;
}

double Routine::numeric(std::string_view box) const {
  const std::string& text = fields_.text(box);
  const LeadingNumber read = leading_number(text);
  if (current_log) current_log->record({std::string(box), text, read.value});
  if (!read.whole && !lenient_reading) {
    refuse(not_a_number(fields_, box));
    return 0.0;
  }
  note_number(box, read.value);
  return sized(box, checked(box, read.value));
}

void Routine::numeric_unused(std::string_view box) const {
  const std::string& text = fields_.text(box);
  const LeadingNumber read = leading_number(text);
  const auto whole = read.whole ? std::optional<double>(read.value) : text_to_number(text);
  if (!whole && !lenient_reading) return refuse(not_a_number(fields_, box));
  sized(box, checked(box, whole.value_or(read.value)));
}

double Routine::text_number(std::string_view box) {
  if (const auto value = text_to_number(fields_.text(box))) {
    note_number(box, *value);
    return sized(box, checked(box, *value));
  }
  refuse(not_a_number(fields_, box));
  return 0.0;
}

void Routine::add(StepKind kind, std::string text) {
  if (stopped()) return;
  list_.steps.push_back(Step{kind, std::move(text)});
}

void Routine::send(StepKind kind, std::string_view tmpl, const Bindings& b) {
  if (stopped()) return;
  Expansion command = expand(tmpl, b, fields_);
  if (!command.ok()) return stop(std::move(command.error));
  // A longer text would not reach the command line whole; refuse it rather than send a cut
  // command. Script files have no such limit.
  if (kind != StepKind::script && command.text.size() > max_direct_bytes) {
    // A box's text that alone makes it too long is named; otherwise the numbers are too long.
    if (command.longest_box_bytes > 0 && command.text.size() - command.longest_box_bytes <= max_direct_bytes)
      return stop(fields_.label(command.longest_box) + " の文字が長すぎて送れません（コマンドが " +
                  std::to_string(command.text.size()) + " バイトになります。送れるのは " +
                  std::to_string(max_direct_bytes) + " バイトまでです）。");
    // A number so near zero that it is written with many zeros (its box's text is short).
    if (longest_number_bytes_ > 24)
      return stop(fields_.label(longest_number_box_) + " の「" + shown_in_message(fields_.text(longest_number_box_)) +
                  "」は 0 に近すぎてコマンドに書けません（コマンドが " + std::to_string(command.text.size()) +
                  " バイトになります。送れるのは " + std::to_string(max_direct_bytes) + " バイトまでです）。");
    return stop("コマンドが長すぎて送れません（" + std::to_string(command.text.size()) +
                " バイト）。入力した寸法を確かめてください。");
  }
  add(kind, std::move(command.text));
}

void Routine::direct(std::string_view tmpl, const Bindings& b) { send(StepKind::direct, tmpl, b); }
void Routine::script(std::string_view tmpl, const Bindings& b) { send(StepKind::script, tmpl, b); }
void Routine::wait(std::string_view tmpl, const Bindings& b) { send(StepKind::wait, tmpl, b); }
void Routine::menu(std::string_view path) { add(StepKind::menu, std::string(path)); }

void Routine::layer(std::string_view path) {
  if (layer_mode_on(fields_.text(layer_mode_box_))) menu(path);
}

void Routine::pause() { add(StepKind::pause); }
void Routine::activate() { add(StepKind::activate); }
void Routine::pick() { add(StepKind::pick); }

StepList Routine::finish() && {
  if (stopped()) {
    const auto sends = [](const Step& s) { return s.kind != StepKind::activate && s.kind != StepKind::pause; };
    list_.steps.erase(std::find_if(list_.steps.begin(), list_.steps.end(), sends), list_.steps.end());
  }
  return std::move(list_);
}

void Routine::stop(std::string message) {
  if (!stopped()) list_.error = std::move(message);
}

}  // namespace zumora
