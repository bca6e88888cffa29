#pragma once
// The two ways a dialog reads a box: numeric read (the number the text begins with) and text
// read as a number (the whole text must be a number, else the routine stops). Both take the
// digits, minus, period and space that an input method types full-width as their ASCII forms.
#include <optional>
#include <string>
#include <string_view>

namespace zumora {

// Leading numeric part: blanks skipped anywhere, optional sign, digits with at most one
// ".", optional exponent; stops at the first character that does not fit. No number is 0.
// "1800mm" -> 1800, "" -> 0, "abc" -> 0, " 1 2" -> 12, "1,800" -> 1.
// An exponent beyond the range of double gives an infinite value, which the command
// writer refuses (see template_text.h).
double numeric_read(std::string_view text);

// A numeric read and whether it took the whole text (blanks aside): "12", " 1 2" and "-5"
// do; "", "abc", "12abc" and "1,800" do not.
struct LeadingNumber {
  double value = 0;
  bool whole = false;
};
LeadingNumber leading_number(std::string_view text);

// The text with full-width digits, minus, period and space (CP932) as ASCII "0".."9", "-",
// "." and " "; every other character unchanged.
std::string ascii_number_text(std::string_view text);

// The whole text as a number: surrounding blanks allowed, sign, digits with thousands
// separators "," in the whole part, one ".", exponent. "1,800" -> 1800, " 180.0 " -> 180.
// Anything else (empty, letters, out of range) has no value.
std::optional<double> text_to_number(std::string_view text);

// The form of a text-read number that goes into a coordinate: the digits as typed, without
// the surrounding blanks or thousands separators (a blank would end the CAD input early and
// a comma would split the coordinate), full-width characters as ASCII. Only meaningful when
// text_to_number() succeeded.
std::string number_as_typed(std::string_view text);

// A box text as a message quotes it: whole when short, else its first 40 bytes (whole
// characters) and "…", so that a pasted page does not fill the message box.
std::string shown_in_message(std::string_view text);

}  // namespace zumora
