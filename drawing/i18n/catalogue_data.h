#pragma once
// The compiled message catalogues built into the library (po/*.po through msgfmt and
// cmake/embed_files.py), so the program needs no installed file to speak a language.
#include <string_view>
#include <vector>

namespace zumora::i18n {

struct CompiledCatalogue {
  std::string_view language;
  std::string_view mo;
};
std::vector<CompiledCatalogue> compiled_catalogues();

// The .mo bytes for a language ("ja"); empty where there is none.
std::string_view compiled_catalogue(std::string_view language);

}  // namespace zumora::i18n
