#!/usr/bin/env python3
"""Writes the shipped catalogue files into a C++ source as bytes (they stay UTF-8 whatever the
compiler's execution character set): embed_files.py OUT.cpp FILE..."""
import os
import sys

out, files = sys.argv[1], sorted(sys.argv[2:], key=os.path.basename)
lines = ['// Made by embed_files.py from data/catalogue: do not edit.',
         '#include "catalogue/catalogue.h"', '', 'namespace zumora::catalogue {', 'namespace {']
for n, path in enumerate(files):
    data = open(path, 'rb').read()
    body = ','.join(str(b) for b in data)
    lines.append('constexpr unsigned char file%d[] = {%s};' % (n, body or '0'))
lines += ['}  // namespace', '', 'std::vector<ShippedFile> shipped_files() {', '  return {']
for n, path in enumerate(files):
    size = os.path.getsize(path)
    lines.append('      {"%s", {reinterpret_cast<const char*>(file%d), %d}},' % (os.path.basename(path), n, size))
lines += ['  };', '}', '', '}  // namespace zumora::catalogue', '']
text = '\n'.join(lines)
if not os.path.exists(out) or open(out).read() != text:
    with open(out, 'w') as f:
        f.write(text)
