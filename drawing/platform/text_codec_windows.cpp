// The Windows side of the text boundary: wide command line, code page 932 conversions and
// console output through the wide console functions.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>

#include <cadline/cad.h>
#include "request/text_bytes.h"
#include "platform/text_codec.h"

namespace zumora::exporter {
namespace {

constexpr UINT cp932 = 932;

// Asks for the wide length first, then converts into a buffer of exactly that size. An empty input
// and a failed conversion both give an empty string; with MB_ERR_INVALID_CHARS, any invalid byte
// makes it fail.
std::wstring widen(UINT code_page, std::string_view s, DWORD flags = 0) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(code_page, flags, s.data(), static_cast<int>(s.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(code_page, flags, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

// For a code page other than UTF-8, WC_NO_BEST_FIT_CHARS and the lost flag make a character the
// page lacks refuse the whole text (nullopt) instead of becoming a look-alike or a default
// character. WideCharToMultiByte wants neither for CP_UTF8.
std::optional<std::string> narrow(UINT code_page, std::wstring_view w) {
  if (w.empty()) return std::string();
  BOOL lost = FALSE;
  const bool check = code_page != CP_UTF8;
  const DWORD flags = check ? WC_NO_BEST_FIT_CHARS : 0;
  const int n = WideCharToMultiByte(code_page, flags, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr,
                                    check ? &lost : nullptr);
  if (n <= 0 || lost) return std::nullopt;
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(code_page, flags, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// CP932 to UTF-8 by way of UTF-16. If a step fails, the result is empty text.
std::string to_utf8(std::string_view cp932_text) {
  return narrow(CP_UTF8, widen(cp932, cp932_text)).value_or(std::string());
}

}  // namespace

void install_text_codecs() { cadline::set_utf8_converter(&to_utf8); }

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
  const std::wstring w = widen(CP_UTF8, utf8, MB_ERR_INVALID_CHARS);
  // An empty wide text from a non-empty input can only mean invalid UTF-8. An empty input stays
  // empty CP932.
  if (w.empty() && !utf8.empty()) return std::nullopt;
  return narrow(cp932, w);
}

std::string cp932_to_utf8(std::string_view cp932_text) { return to_utf8(cp932_text); }

std::vector<Argument> command_arguments(int, char**) {
  std::vector<Argument> out;
  int argc = 0;
  // CommandLineToArgvW allocates its array for LocalFree, which the unique_ptr calls on every
  // return. Index 0, the program, is skipped below.
  std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &argc), &LocalFree);
  if (!argv) return out;
  for (int i = 1; i < argc; ++i) {
    const std::wstring w = argv.get()[i];
    // Through UTF-8 to name a character CP932 lacks (a lone surrogate becomes U+FFFD).
    Cp932Word word = utf8_word_to_cp932(narrow(CP_UTF8, w).value_or(std::string()));
    // The path keeps the wide text, so a file whose name CP932 cannot hold still opens.
    out.push_back({std::move(word.text), std::filesystem::path(w), std::move(word.shown), std::move(word.problem)});
  }
  return out;
}

void print(std::FILE* stream, std::string_view cp932_text) {
  const std::wstring w = widen(cp932, cp932_text);
  // Only stderr selects the error handle; any other stream goes to standard output's handle.
  HANDLE h = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console, where WriteConsoleW shows every character. The
  // flush keeps text already buffered in the stream ahead of this one.
  if (h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode)) {
    std::fflush(stream);
    DWORD written = 0;
    WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &written, nullptr);
    return;
  }
  // Redirected: the bytes of the console's code page (the ANSI one without a console).
  // Characters that code page lacks become its default character ("?").
  const UINT cp = GetConsoleOutputCP() ? GetConsoleOutputCP() : GetACP();
  // The max with 0 turns a failed size query into an empty string rather than a negative size.
  std::string s(static_cast<std::size_t>(std::max(
                    0, WideCharToMultiByte(cp, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr))),
                '\0');
  WideCharToMultiByte(cp, 0, w.data(), static_cast<int>(w.size()), s.data(), static_cast<int>(s.size()), nullptr, nullptr);
  std::fwrite(s.data(), 1, s.size(), stream);
}

}  // namespace zumora::exporter
