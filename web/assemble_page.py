#!/usr/bin/env python3
"""Puts the page together as one HTML file that opens from the file system: the shell with the
forms' JSON (printed by the build's forms program under node), the page's script, and the
WebAssembly module gzip-compressed in base64, which api.js decompresses and compiles behind the
page. The same inputs give the same bytes."""
import argparse
import base64
import gzip
import subprocess
import sys


def embedded_json(text):
    # Inside <script>: no "<" at all, so nothing in it can end the element or open a comment.
    return text.replace("<", "\\u003c")


def main():
    ap = argparse.ArgumentParser()
    for name in ("--shell", "--script", "--wasm", "--forms-program", "--node", "--out"):
        ap.add_argument(name, required=True)
    a = ap.parse_args()
    forms = subprocess.run([a.node, a.forms_program], check=True, capture_output=True).stdout.decode("utf-8").strip()
    if not forms.startswith("{"):
        sys.exit("assemble_page: the forms program printed no JSON")
    script = open(a.script, encoding="utf-8").read()
    if "</script" in script.lower():
        sys.exit("assemble_page: the page's script holds </script")
    wasm = open(a.wasm, "rb").read()
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
    shell = open(a.shell, encoding="utf-8").read()
    for mark in ("{{{ FORMS }}}", "{{{ SCRIPT }}}", "{{{ WASM }}}"):
        if shell.count(mark) != 1:
            sys.exit("assemble_page: the shell must hold %s once" % mark)
    page = (shell.replace("{{{ FORMS }}}", embedded_json(forms))
                 .replace("{{{ SCRIPT }}}", script)
                 .replace("{{{ WASM }}}", packed))
    with open(a.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
