#!/usr/bin/env python3
"""Writes files into a C++ source as bytes (kept as they are, whatever the compiler's execution
character set), returned by one function as {name, bytes} pairs in the order given:
embed_files.py OUT.cpp HEADER "RETURN-TYPE QUALIFIED-NAME" NAME=FILE ...
HEADER declares the function; RETURN-TYPE is a vector of a struct of two string_views."""
import sys

out, header, function = sys.argv[1:4]
pairs = [a.split('=', 1) for a in sys.argv[4:]]
lines = ['// Made by embed_files.py: do not edit.', '#include "%s"' % header, '', 'namespace {']
for n, (name, path) in enumerate(pairs):
    data = open(path, 'rb').read()
    lines.append('constexpr unsigned char file%d[] = {%s};' % (n, ','.join(str(b) for b in data) or '0'))
lines += ['}  // namespace', '', '%s() {' % function, '  return {']
for n, (name, path) in enumerate(pairs):
    size = len(open(path, 'rb').read())
    lines.append('      {"%s", {reinterpret_cast<const char*>(file%d), %d}},' % (name, n, size))
lines += ['  };', '}', '']
text = '\n'.join(lines)
try:
    same = open(out).read() == text
except OSError:
    same = False
if not same:
    with open(out, 'w') as f:
        f.write(text)
