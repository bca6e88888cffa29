#!/usr/bin/env python3
"""Draws the user guide's picture of each dialog's element with zumora-cli: on the designated
layers, as printed on white, with the dialog's default values, at the dialog's scale (1/100 for
the 1/100 plans, else 1/50). A dialog with several draw buttons gets one picture per element.
Each shipped catalogue type gets one picture a view (catalogue-<id>-<view>.svg), with its
defaults, the plans at 1/100 or 1/50 as their views say and the elevations at 1/50.
The pictures are committed in docs/images; the docs test runs --check so that they cannot fall
behind the program that draws them.

usage: element_pictures.py ZUMORA_CLI IMAGES_DIR          write IMAGES_DIR/<dialog>[-<button>].svg
       element_pictures.py --check ZUMORA_CLI IMAGES_DIR  exit 1 when a picture is missing or stale
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


# The shipped catalogue only: no user's folder is read.
HERMETIC = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="zumora-pictures-"))


def listing(cli, dialog=None):
    args = [cli, "list"] + ([dialog] if dialog else [])
    return subprocess.run(args, check=True, capture_output=True, text=True, encoding="utf-8").stdout


def catalogue_pictures(cli):
    types = json.loads(subprocess.run([cli, "catalogue", "--json"], check=True, capture_output=True, text=True,
                                      encoding="utf-8", env=HERMETIC).stdout)["types"]
    out = []
    for t in types:
        for view in t["views"]:
            scale = "1/100" if view == "plan100" else "1/50"
            out.append((f"catalogue-{t['id']}-{view}.svg",
                        [t["id"], "--view", view, "--option", "LAYER=1", "--background", "light", "--scale", scale]))
    return out


def pictures(dialog_listing):
    """(file name, zumora-cli draw arguments) of each element a dialog's listing shows."""
    first = dialog_listing.splitlines()[0]
    name = first.split()[0]
    scale = "1/100" if "(menu: 1/100 " in first else "1/50"
    args = [name, "--option", "LAYER=1", "--background", "light", "--scale", scale]
    buttons = re.search(r"^\s+draw buttons \(--button.*?\):(.*)$", dialog_listing, re.M)
    if not buttons:
        return [(f"{name}.svg", args)]
    # "Command3/Command10": the LT 98 button first; the element is the same in either flow.
    return [(f"{name}-{b.split('/')[0]}.svg", args + ["--button", b.split("/")[0]]) for b in buttons.group(1).split()]


def all_pictures(cli):
    names = [l.split()[0] for l in listing(cli).splitlines() if l.startswith("frm")]
    return [p for n in names for p in pictures(listing(cli, n))] + catalogue_pictures(cli)


def number(v):
    """A number as the pictures write them: four decimals at most, no trailing zeros."""
    text = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def text_width(e):
    """The rough width the program frames a text by: half-width characters 0.6 of its height,
    others 1.0."""
    return sum(0.6 if ord(c) < 0x80 or 0xFF61 <= ord(c) <= 0xFF9F else 1.0 for c in e["text"]) * e["height"]


def points_of(e):
    """Points whose box is the entity's, as the program's extents count it."""
    kind = e["kind"]
    if kind == "line":
        return [e["start"], e["end"]]
    cx, cy = e.get("center", (0, 0))
    r = e.get("radius", 0)
    if kind == "circle":
        return [(cx - r, cy - r), (cx + r, cy + r)]
    if kind == "arc":
        start, end = e["start_angle"], e["end_angle"]
        sweep = (end - start) % 360 or 360
        angles = [start, start + sweep] + [a for a in range(0, 720, 90) if start < a < start + sweep]
        return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in angles]
    # A text: its letters from its justification, turned by its rotation.
    j, w, h = e.get("justify", ""), text_width(e), e["height"]
    across = "C" if j in ("C", "M") else "R" if j == "R" else j[1] if len(j) == 2 else "L"
    up = "M" if j == "M" else j[0] if len(j) == 2 else "A"
    left = -w / 2 if across == "C" else -w if across == "R" else 0
    bottom = -h if up == "T" else -h / 2 if up == "M" else 0
    a = math.radians(e["rotation"])
    x, y = e["insert"]
    return [(x + u * math.cos(a) - v * math.sin(a), y + u * math.sin(a) + v * math.cos(a))
            for u in (left, left + w) for v in (bottom, bottom + h)]


def for_screen(path, entities):
    """The guide shows a picture on screen, fitted to the drawing with a margin of 5 % of its
    larger side and 1000 px along its longer side, rather than on the paper zumora-cli prints
    it on."""
    svg = path.read_text(encoding="utf-8")
    pts = [p for e in entities for p in points_of(e)] or [(0, 0), (100, 100)]
    x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
    y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
    w, h = max(x1 - x0, 1e-6), max(y1 - y0, 1e-6)
    margin = max(w, h) * 0.05 + 1e-6
    left, top, w, h = x0 - margin, y1 + margin, w + 2 * margin, h + 2 * margin
    px = 1000 / max(w, h)
    svg = re.sub(r'(<svg [^>]*?)width="[0-9.]+mm" height="[0-9.]+mm" viewBox="[^"]*"',
                 lambda m: f'{m.group(1)}width="{number(w * px)}" height="{number(h * px)}" '
                           f'viewBox="{number(left)} {number(-top)} {number(w)} {number(h)}"', svg, count=1)
    svg = re.sub(r'<rect x="[^"]*" y="[^"]*" width="[^"]*" height="[^"]*"',
                 f'<rect x="{number(left)}" y="{number(-top)}" width="{number(w)}" height="{number(h)}"', svg, count=1)
    path.write_text(svg, encoding="utf-8")


def draw(cli, out_dir, picture):
    file_name, args = picture
    picture_path = out_dir / file_name
    subprocess.run([cli, "draw", *args, "-o", str(picture_path)], check=True, capture_output=True, env=HERMETIC)
    entities_path = picture_path.with_suffix(".json")
    subprocess.run([cli, "draw", *args, "-o", str(entities_path)], check=True, capture_output=True, env=HERMETIC)
    entities = json.loads(entities_path.read_text(encoding="utf-8"))["entities"]
    entities_path.unlink()
    for_screen(picture_path, entities)
    return file_name


def main(argv):
    check = len(argv) > 1 and argv[1] == "--check"
    args = argv[2:] if check else argv[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    cli, images = args[0], Path(args[1])
    wanted = all_pictures(cli)
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) if check else images
        with ThreadPoolExecutor(max_workers=2) as pool:
            drawn = list(pool.map(lambda p: draw(cli, out, p), wanted))
        if not check:
            return
        stale = [f for f in drawn if not (images / f).exists() or (images / f).read_bytes() != (out / f).read_bytes()]
        extra = sorted({p.name for p in [*images.glob("frm*.svg"), *images.glob("catalogue-*.svg")]} - set(drawn))
        if stale or extra:
            sys.exit(f"element pictures out of date (stale: {stale}, not drawn any more: {extra}): "
                     f"run tools/element_pictures.py {cli} {images}")


if __name__ == "__main__":
    main(sys.argv)
