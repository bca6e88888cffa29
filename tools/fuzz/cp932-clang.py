#!/usr/bin/env python3
"""Compiler launcher that lets clang build sources whose string literals must be CP932.

GCC stores narrow string literals in CP932 with -fexec-charset=CP932; clang only knows UTF-8.
For a compile that asks for CP932 this launcher preprocesses the source with clang (writing the
dependency file as usual), rewrites every non-ASCII character inside an ordinary narrow string
or character literal as octal escapes of its CP932 bytes, and compiles the result. Literals
with a prefix (L, u, U, u8, raw) stay as written, as they do under GCC. Any other compile is
run unchanged.

    CMAKE_CXX_COMPILER_LAUNCHER=tools/fuzz/cp932-clang.py
"""
import os
import subprocess
import sys
import tempfile

CHARSET_FLAGS = ("-fexec-charset=", "-finput-charset=")
# Flags that only matter to the preprocessor, left out of the second step.
PRE_FLAGS_WITH_VALUE = {"-MT", "-MF", "-MQ", "-I", "-D", "-U", "-isystem", "-iquote", "-include"}
PRE_FLAGS = {"-MD", "-MMD"}
PRE_FLAG_PREFIXES = ("-I", "-D", "-U", "-isystem", "-iquote")
PREFIXES = {"L", "u", "U", "u8"}


def escape(ch):
    return "".join("\\%03o" % b for b in ch.encode("cp932"))


def convert(text):
    """Rewrites non-ASCII characters of unprefixed narrow literals in preprocessed C++."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c not in "\"'":
            out.append(c)
            i += 1
            continue
        # The identifier right before the quote: a literal prefix, or (for ') a digit separator.
        j = i
        while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
            j -= 1
        word = text[j:i]
        if c == "'" and word and word not in PREFIXES:
            out.append(c)  # 1'000
            i += 1
            continue
        if c == '"' and word.endswith("R") and word[:-1] in PREFIXES | {""}:
            end_delim = text.index("(", i)
            close = ")" + text[i + 1:end_delim] + '"'
            k = text.index(close, end_delim) + len(close)
            out.append(text[i:k])
            i = k
            continue
        convert_body = word not in PREFIXES
        out.append(c)
        i += 1
        while i < n and text[i] != c:
            if text[i] == "\\":
                out.append(text[i:i + 2])
                i += 2
                continue
            ch = text[i]
            out.append(escape(ch) if convert_body and ord(ch) > 127 else ch)
            i += 1
        if i < n:
            out.append(c)
            i += 1
    return "".join(out)


def main(argv):
    cmd = argv[1:]
    if not any(a == "-fexec-charset=CP932" for a in cmd) or "-c" not in cmd:
        os.execvp(cmd[0], cmd)
    compiler, args = cmd[0], cmd[1:]
    source = args[args.index("-c") + 1]
    out_index = args.index("-o")
    obj = args[out_index + 1]
    flags = [a for k, a in enumerate(args)
             if k not in (out_index, out_index + 1) and a not in ("-c", source)
             and not a.startswith(CHARSET_FLAGS)]
    with tempfile.TemporaryDirectory(prefix="cp932-") as tmp:
        pre = os.path.join(tmp, "pre.ii")
        r = subprocess.run([compiler] + flags + ["-E", source, "-o", pre])
        if r.returncode:
            return r.returncode
        with open(pre, encoding="utf-8") as f:
            text = convert(f.read())
        conv = os.path.join(tmp, os.path.basename(source) + ".ii")
        with open(conv, "w", encoding="utf-8") as f:
            f.write(text)
        compile_flags, skip = [], False
        for a in flags:
            if skip:
                skip = False
            elif a in PRE_FLAGS_WITH_VALUE:
                skip = True
            elif a not in PRE_FLAGS and not a.startswith(PRE_FLAG_PREFIXES):
                compile_flags.append(a)
        return subprocess.run([compiler] + compile_flags + ["-c", conv, "-o", obj]).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
