#!/usr/bin/env python3
"""Writes the user guide's section on the drawing dialogs (docs/dialogs.md) from the dialogs'
own tables, as `zumora-cli list` prints them: per dialog its menu entry, caption, picture
(docs/images/<dialog>.png, taken by tools/screenshots.sh), the picture of what it draws
(docs/images/<dialog>.svg, drawn by tools/element_pictures.py), boxes with their defaults and
option groups.

usage: dialog_section.py ZUMORA_CLI OUT.md          write the section
       dialog_section.py --check ZUMORA_CLI OUT.md  exit 1 when OUT.md is not what it would write
"""
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
from element_pictures import pictures  # noqa: E402  (the pictures' names, one rule for both)

HEAD = """<!-- Written by docs/dialog_section.py from the dialogs' tables: do not edit by hand. -->

"""


def listing(cli, dialog=None):
    args = [cli, "list"] + ([dialog] if dialog else [])
    return subprocess.run(args, check=True, capture_output=True, text=True, encoding="utf-8").stdout


def choices(text):
    out = []
    for index, caption in re.findall(r"(\d+)=(.*?)(?=\s+\d+=|$)", text.strip()):
        chosen = caption.endswith("*")
        caption = caption.rstrip("*").strip()
        if caption in ("", "-"):
            caption = f"（図の周りのボタン {int(index) + 1}）"
        out.append(f"「{caption}」" + ("（初期値）" if chosen else ""))
    return "、".join(out)


def section(cli, dialog):
    text = listing(cli, dialog)
    lines = text.splitlines()
    m = re.match(r"(\S+)\s+(.*?)\s+\(menu: (.*)\)$", lines[0])
    name, caption, menu = m.group(1), m.group(2), m.group(3)
    out = [f"### {menu}", "", f"![{caption}](images/{name}.png)", "", f"ダイアログ「Zumora  {caption}」。", ""]
    drawn = [f"![{menu} の作図例](images/{file_name})" for file_name, _ in pictures(text)]
    out += ["作図例（指定画層、初期値のまま。印刷したときの色と線の太さ）：", "", " ".join(drawn), ""]
    part = None
    fields, options = [], []
    for line in lines[1:]:
        if line.startswith("  ") and not line.startswith("    "):
            part = line.strip().rstrip(":").split(" ")[0]
            continue
        if part == "fields":
            f = re.match(r"\s+(\S+)\s+(.*?)\s+default \"(.*?)\"", line)
            if f:
                note = "（度。この角度だけ回転して作図）" if "(the angle" in line else ""
                fields.append(f"| {f.group(2)} | {f.group(3) or '（空）'}{note} |")
        elif part == "options":
            o = re.match(r"\s+(\S+) \((.*?), sets [^)]*\): (.*)$", line)
            if o:
                options.append(f"- {o.group(2) or '向き'}：{choices(o.group(3))}")
    if fields:
        out += ["| 入力欄 | 初期値 |", "|---|---|"] + fields + [""]
    if options:
        out += options + [""]
    if "平面" in caption:  # the plan dialogs are placed on walls
        out += ["- 壁に合わせる：ダイアログ下端のチェックボックス（初期値オフ。左端は LAYER 枠の左端と同じ位置）。"
                "オンにすると作図ボタンで壁の 3 点を指示して作図します（「壁に合わせて作図する」を参照）。", ""]
    return "\n".join(out)


def build(cli):
    names = [l.split()[0] for l in listing(cli).splitlines() if l.startswith("frm")]
    return HEAD + "\n".join(section(cli, n) for n in names)


def main(argv):
    check = len(argv) > 1 and argv[1] == "--check"
    args = argv[2:] if check else argv[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    cli, out = args[0], Path(args[1])
    text = build(cli)
    if check:
        if not out.exists() or out.read_text(encoding="utf-8") != text:
            sys.exit(f"{out} is out of date: run docs/dialog_section.py {cli} {out}")
        return
    out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
