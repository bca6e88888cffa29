#pragma once
// The compiled message catalogues built into the library (po/*.po through msgfmt and
// embed_catalogues.py), so the program needs no installed file to speak a language.
#include <string_view>

namespace zumora::i18n {

// The .mo bytes for a language ("ja"); empty where there is none.
std::string_view compiled_catalogue(std::string_view language);

}  // namespace zumora::i18n
