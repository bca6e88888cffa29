#!/usr/bin/env python3
"""Writes the licence page's text: the English licence, which is the licence, then its Japanese
reference translation, each paragraph one line so that the page's box wraps it to its width.
UTF-16LE with a byte order mark and CR LF, as the Unicode installer reads a text file:
licence_text.py LICENSE licence-ja.txt OUT.txt"""
import re
import sys


def paragraphs(text, joiner):
    return [joiner.join(line.strip() for line in p.splitlines())
            for p in re.split(r'\n\s*\n', text.strip())]


english = paragraphs(open(sys.argv[1], encoding='utf-8').read(), ' ')
japanese = paragraphs(open(sys.argv[2], encoding='utf-8').read(), '')
lines = ['Zumora のライセンスは次の英語の原文です。その後の日本語訳は参考のためのもので、'
         '原文に代わるものではありません。',
         'The licence is the English text that follows; the Japanese translation after it is for '
         'reference only.', '']
for p in english:
    lines += [p, '']
lines += ['―――― 参考訳 (日本語) ――――', '']
for p in japanese:
    lines += [p, '']
text = '\r\n'.join(lines).rstrip() + '\r\n'
with open(sys.argv[3], 'wb') as f:
    f.write(b'\xff\xfe' + text.encode('utf-16-le'))
