#!/usr/bin/env python3
"""Writes compiled message catalogues into a C++ source as bytes:
embed_catalogues.py OUT.cpp LANG=FILE.mo ..."""
import sys

out, pairs = sys.argv[1], [a.split('=', 1) for a in sys.argv[2:]]
lines = ['// Made by embed_catalogues.py from po/*.po: do not edit.',
         '#include "i18n/catalogue_data.h"', '', 'namespace zumora::i18n {', 'namespace {']
for n, (lang, path) in enumerate(pairs):
    data = open(path, 'rb').read()
    lines.append('constexpr unsigned char mo%d[] = {%s};' % (n, ','.join(str(b) for b in data) or '0'))
lines += ['}  // namespace', '', 'std::string_view compiled_catalogue(std::string_view language) {']
for n, (lang, path) in enumerate(pairs):
    lines.append('  if (language == "%s") return {reinterpret_cast<const char*>(mo%d), sizeof mo%d};' % (lang, n, n))
lines += ['  return {};', '}', '', '}  // namespace zumora::i18n', '']
text = '\n'.join(lines)
try:
    same = open(out).read() == text
except OSError:
    same = False
if not same:
    with open(out, 'w') as f:
        f.write(text)
