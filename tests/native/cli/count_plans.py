"""Plan drawings with marked fittings, edited the way a user edits them in another CAD.

   python3 count_plans.py OUTDIR   writes one DXF a case (several for cases of more plans)

Each plan holds fittings as the marked output writes them: a block ZUMORA-<mark> with the
element's lines and its symbol texts, and references with invisible attributes MARK, TYPE,
NAME, W, H, D, OPTIONS, ROOM, ANGLE. A case then copies, moves, turns, mirrors, scales,
deletes, nests, edits or explodes references with ezdxf.
"""
import os
import sys

import ezdxf

FITTINGS = {
    # mark: (type, name, W, H, D, options, room)
    "AW1": ("frmW1_10", "引き違い窓", "1800", "1800", "100", "", "居間"),
    "SD1": ("frmW6_10", "片開き扉", "800", "2000", "100", "吊り元=右側", "玄関"),
}
TAGS = ("MARK", "TYPE", "NAME", "W", "H", "D", "OPTIONS", "ROOM", "ANGLE")


def define(doc, mark):
    kind, _, w, _, d, _, _ = FITTINGS[mark]
    block = doc.blocks.new("ZUMORA-" + mark)
    width, depth = float(w), float(d)
    for a, b in (((0, 0), (width, 0)), ((width, 0), (width, depth)), ((width, depth), (0, depth)), ((0, depth), (0, 0))):
        block.add_line(a, b, dxfattribs={"layer": "建具"})
    # The symbol: code over number in a circle beside the fitting.
    block.add_circle((width / 2, -400), 250, dxfattribs={"layer": "記号"})
    block.add_text(mark[:2], dxfattribs={"layer": "記号", "height": 150, "insert": (width / 2 - 150, -380)})
    block.add_text(mark[2:], dxfattribs={"layer": "記号", "height": 150, "insert": (width / 2 - 50, -580)})


def place(layout, mark, at, values=None, **insert):
    kind, name, w, h, d, options, room = FITTINGS[mark]
    given = dict(zip(TAGS, (mark, kind, name, w, h, d, options, room, str(insert.get("rotation", 0)))))
    given.update(values or {})
    ref = layout.add_blockref("ZUMORA-" + mark, at, dxfattribs=insert)
    for tag in TAGS:
        attrib = ref.add_attrib(tag, given[tag], at)
        attrib.dxf.flags = 1  # invisible
    return ref


def plan(version="R2000"):
    doc = ezdxf.new(version)
    if doc.dxfversion < "AC1021":  # before R2007 texts are in the code page: Shift-JIS
        doc.encoding = "cp932"  # written to the header as ANSI_932
    for layer in ("建具", "記号"):
        doc.layers.new(layer)
    for mark in FITTINGS:
        define(doc, mark)
    msp = doc.modelspace()
    place(msp, "AW1", (1000, 0))
    place(msp, "SD1", (5000, 0))
    return doc


def refs(doc, mark):
    return [e for e in doc.modelspace().query("INSERT") if e.dxf.name == "ZUMORA-" + mark]


def copied(doc):
    for at, room in (((1000, 4000), "寝室"), ((1000, 8000), "寝室")):
        copy = refs(doc, "AW1")[0].copy()
        copy.dxf.insert = at
        for a in copy.attribs:
            if a.dxf.tag == "ROOM":
                a.dxf.text = room
        doc.modelspace().add_entity(copy)


def moved(doc):
    refs(doc, "AW1")[0].dxf.insert = (-2500, 7300)


def rotated(doc):
    refs(doc, "AW1")[0].dxf.rotation = 90
    refs(doc, "SD1")[0].dxf.rotation = 217.5


def mirrored(doc):
    refs(doc, "AW1")[0].dxf.xscale = -1  # MIRROR about a vertical line
    refs(doc, "SD1")[0].dxf.extrusion = (0, 0, -1)  # a reference seen from below


def scaled(doc):
    refs(doc, "AW1")[0].dxf.xscale = 2
    refs(doc, "AW1")[0].dxf.yscale = 2


def deleted(doc):
    doc.modelspace().delete_entity(refs(doc, "SD1")[0])


def nested(doc):
    # A unit of two windows, placed three times and once as a 2 x 2 array.
    unit = doc.blocks.new("UNIT")
    place(unit, "AW1", (0, 0), {"ROOM": "個室"})
    place(unit, "AW1", (3000, 0), {"ROOM": "個室"})
    msp = doc.modelspace()
    for x in (10000, 20000, 30000):
        msp.add_blockref("UNIT", (x, 0))
    msp.add_blockref("UNIT", (0, 20000), dxfattribs={"column_count": 2, "row_count": 2,
                                                      "column_spacing": 8000, "row_spacing": 5000})


def edited_attribute(doc):
    copied(doc)
    for a in refs(doc, "AW1")[2].attribs:
        if a.dxf.tag == "MARK":
            a.dxf.text = "AW2"


def exploded(doc):
    copied(doc)
    refs(doc, "AW1")[1].explode()


def conflict(doc):
    place(doc.modelspace(), "AW1", (1000, 9000), {"W": "1200"})


def unmarked_lines(doc):
    # Loose lines and an unrelated text "AW" are not a fitting.
    msp = doc.modelspace()
    msp.add_line((0, 0), (1800, 0), dxfattribs={"layer": "建具"})
    msp.add_text("AW", dxfattribs={"height": 150, "insert": (0, 0)})


CASES = {
    "base": plan,
    "copied": copied,
    "moved": moved,
    "rotated": rotated,
    "mirrored": mirrored,
    "scaled": scaled,
    "deleted": deleted,
    "nested": nested,
    "edited_attribute": edited_attribute,
    "exploded": exploded,
    "conflict": conflict,
    "unmarked_lines": unmarked_lines,
}


def main(out):
    os.makedirs(out, exist_ok=True)
    for name, edit in CASES.items():
        doc = plan()
        if edit is not plan:
            edit(doc)
        doc.saveas(os.path.join(out, name + ".dxf"), encoding="cp932")
    # The same plan in each release and code page the reader takes.
    plan("R12").saveas(os.path.join(out, "r12_cp932.dxf"), encoding="cp932")
    plan("R2018").saveas(os.path.join(out, "r2018_utf8.dxf"))
    # Two floors: counts add up, rooms join.
    upper = plan()
    deleted(upper)
    for a in refs(upper, "AW1")[0].attribs:
        if a.dxf.tag == "ROOM":
            a.dxf.text = "寝室"
    upper.saveas(os.path.join(out, "floor2.dxf"), encoding="cp932")


if __name__ == "__main__":
    main(sys.argv[1])
