#!/usr/bin/env python3
"""Makes the usage block of a manual page written by help2man from zumora-cli's --help into a
SYNOPSIS section whose lines stay as the help shows them: one command form a line, its wrapped
options indented under it (help2man fills them into paragraphs):
man_synopsis.py IN.1 OUT.1"""
import re
import sys

SYNOPSIS = {'Usage:': 'SYNOPSIS', '使用法:': '書式'}
text = open(sys.argv[1], encoding='utf-8').read()
block = re.compile(r'^\.SH (?P<description>.+)\n\.SS "(?P<usage>[^"]+)"\n(?P<lines>(?:(?!\.PP\n).*\n)*?)\.PP\n', re.M)
m = block.search(text)
if not m or m.group('usage') not in SYNOPSIS:
    sys.exit('man_synopsis: no usage block in ' + sys.argv[1])
lines = []
for line in m.group('lines').splitlines():
    if line == '.IP':
        continue
    # A line that does not start a command form continues the one above it.
    lines.append(line if line.startswith('zumora\\-cli') else ' ' * 18 + line)
synopsis = ('.SH %s\n.nf\n%s\n.fi\n.SH %s\n' %
            (SYNOPSIS[m.group('usage')], '\n'.join(lines), m.group('description')))
with open(sys.argv[2], 'w', encoding='utf-8') as f:
    f.write(text[:m.start()] + synopsis + text[m.end():])
