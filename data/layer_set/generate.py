#!/usr/bin/env python3
"""Turns the layer table (data/layer-set.tsv) into the files shipped with the program.

  Plus.scr           the layer-definition script: loads the linetypes, creates every layer
                     with its colour and linetype, ends at the command prompt
  Zumora.mnu         the "LAYER 表示" partial menu: one item per layer, each a macro that
                     cancels a running command and makes its layer current (created if missing)
  layer_set_data.cpp the table and both files as bytes, for the programs and the tests

Shipped files are in code page 932 with CR LF line ends, as AutoCAD LT on Japanese Windows
reads them. Bad rows stop the build with the row's line number.

usage: generate.py TABLE.tsv OUT_DIR
"""
import sys
from pathlib import Path

COLUMNS = ["menu_path", "layer", "color", "linetype", "weight"]
WEIGHTS = {"heavy", "medium", "thin"}
MENU_TITLE = "LAYER 表示"


def fail(msg):
    sys.exit(f"layer set: {msg}")


def read_table(path):
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    if not lines or lines[0].split("\t") != COLUMNS:
        fail(f"{path}:1: header must be {' / '.join(COLUMNS)}")
    rows = []
    for n, line in enumerate(lines[1:], start=2):
        if not line.strip():
            continue
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            fail(f"{path}:{n}: {len(cells)} cells, expected {len(COLUMNS)}")
        row = dict(zip(COLUMNS, cells))
        parts = row["menu_path"].split("|")
        if len(parts) != 3 or parts[0] != MENU_TITLE:
            fail(f"{path}:{n}: menu path must be '{MENU_TITLE}|submenu|item'")
        if not row["color"].isdigit() or not 1 <= int(row["color"]) <= 255:
            fail(f"{path}:{n}: colour must be 1..255")
        if row["weight"] not in WEIGHTS:
            fail(f"{path}:{n}: weight must be one of {sorted(WEIGHTS)}")
        row["submenu"], row["item"] = parts[1], parts[2]
        rows.append(row)
    return rows


def crlf(lines):
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


def plus_script(rows):
    linetypes = sorted({r["linetype"].upper() for r in rows} - {"CONTINUOUS"})
    lines = [
        "FILEDIA 0",  # the linetype file is asked on the command line
        "EXPERT 3",   # no "reload?" question for a linetype loaded before
    ]
    if linetypes:
        lines += ["_-LINETYPE _L " + ",".join(linetypes), "", ""]  # default file; end
    lines.append("_-LAYER")
    for r in rows:
        name = r["layer"]
        lines.append(f"_N {name} _C {r['color']} {name} _L {r['linetype']} {name}")
    lines += ["", "EXPERT 0", "FILEDIA 1"]
    return crlf(lines)


def menu_macro(row):
    return f"^C^C_-LAYER;_M;{row['layer']};_C;{row['color']};;;"


def menu_source(rows):
    lines = [
        "//  Zumora: the layer menu. Load it with MENULOAD; see the user guide.",
        "***MENUGROUP=ZUMORA",
        "",
        "***POP1",
        "**ZUMORA_LAYER",
        f"ID_ZmLayer      [{MENU_TITLE}]",
    ]
    helps = []
    submenus = []
    for r in rows:
        if r["submenu"] not in submenus:
            submenus.append(r["submenu"])
    for s, submenu in enumerate(submenus, start=1):
        items = [r for r in rows if r["submenu"] == submenu]
        lines.append(f"ID_ZmSub{s:02}     [->{submenu}]")
        for i, r in enumerate(items, start=1):
            tag = f"ID_ZmLay{s:02}{i:02}"
            close = "<-" if i == len(items) else ""
            lines.append(f"{tag}      [{close}{r['item']}]{menu_macro(r)}")
            helps.append(f"{tag}      [{r['layer']} を現在画層にします]")
    lines += ["", "***HELPSTRINGS"] + helps
    return crlf(lines)


def c_bytes(data):
    out, line = [], '    "'
    for b in data:
        line += f"\\x{b:02x}"
        if len(line) > 96:
            out.append(line + '"')
            line = '    "'
    out.append(line + '"')
    return "\n".join(out)


def data_source(table_cp932, script, menu):
    parts = ["// Generated from data/layer-set.tsv by data/layer_set/generate.py.",
             "#include <string_view>", "", "namespace layer_set::detail {", ""]
    for name, data in (("table", table_cp932), ("plus_script", script), ("menu_source", menu)):
        parts.append(f"extern const std::string_view {name};")
        parts.append(f"const std::string_view {name}(\n{c_bytes(data)},\n    {len(data)});")
        parts.append("")
    parts.append("}  // namespace layer_set::detail")
    return "\n".join(parts) + "\n"


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    table_path, out = Path(argv[1]), Path(argv[2])
    rows = read_table(table_path)
    out.mkdir(parents=True, exist_ok=True)
    script, menu = plus_script(rows), menu_source(rows)
    table = table_path.read_text(encoding="utf-8").encode("cp932")
    write_if_changed(out / "Plus.scr", script)
    write_if_changed(out / "Zumora.mnu", menu)
    write_if_changed(out / "layer_set_data.cpp", data_source(table, script, menu))


if __name__ == "__main__":
    main(sys.argv)
