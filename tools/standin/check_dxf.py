#!/usr/bin/python3
"""Reads a DXF written by the stand-in CAD with ezdxf: the audit must find no errors, and the
model space must hold exactly the expected lines (in either direction) when any are given.

    check_dxf.py file.dxf --line x1,y1,x2,y2 [--line ...] [--layer NAME]
                 [--count TYPE=N ...] [--text STRING ...]
                 [--insert BLOCK=N ...] [--attrib TAG=VALUE ...]

--count checks the number of entities of another type (ARC, CIRCLE, TEXT); --text that a
TEXT entity holds exactly that string; --insert the number of references to a block (which
must be defined); --attrib that some reference has an invisible attribute of that value.
"""
import argparse
import math
import sys

import ezdxf


def close(a, b):
    return math.isclose(a[0], b[0], abs_tol=1e-6) and math.isclose(a[1], b[1], abs_tol=1e-6)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dxf")
    parser.add_argument("--line", action="append", default=[], help="x1,y1,x2,y2")
    parser.add_argument("--layer", help="layer every expected line is on")
    parser.add_argument("--count", action="append", default=[], help="TYPE=N")
    parser.add_argument("--text", action="append", default=[], help="content of a TEXT entity")
    parser.add_argument("--insert", action="append", default=[], help="BLOCK=N")
    parser.add_argument("--attrib", action="append", default=[], help="TAG=VALUE")
    args = parser.parse_args()

    try:
        doc = ezdxf.readfile(args.dxf)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"check_dxf: cannot read {args.dxf}: {e}")
        return 1
    auditor = doc.audit()
    failures = [f"audit error: {e.message}" for e in auditor.errors]

    lines = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
    expected = [tuple(float(v) for v in item.split(",")) for item in args.line]
    if expected and len(lines) != len(expected):
        failures.append(f"{len(lines)} LINE entities, expected {len(expected)}")
    for x1, y1, x2, y2 in expected:
        match = [l for l in lines
                 if (close(l.dxf.start, (x1, y1)) and close(l.dxf.end, (x2, y2)))
                 or (close(l.dxf.start, (x2, y2)) and close(l.dxf.end, (x1, y1)))]
        if not match:
            failures.append(f"no LINE {x1},{y1} -> {x2},{y2}")
        elif args.layer and match[0].dxf.layer != args.layer:
            failures.append(f"LINE {x1},{y1} -> {x2},{y2} on layer {match[0].dxf.layer}, expected {args.layer}")

    for item in args.count:
        kind, _, number = item.partition("=")
        found = sum(1 for e in doc.modelspace() if e.dxftype() == kind.upper())
        if found != int(number):
            failures.append(f"{found} {kind.upper()} entities, expected {number}")
    texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"]
    for text in args.text:
        if text not in texts:
            failures.append(f"no TEXT {text!r} (texts: {texts!r})")

    inserts = [e for e in doc.modelspace() if e.dxftype() == "INSERT"]
    for item in args.insert:
        name, _, number = item.partition("=")
        if name not in doc.blocks:
            failures.append(f"no block {name}")
        found = sum(1 for e in inserts if e.dxf.name == name)
        if found != int(number):
            failures.append(f"{found} references to {name}, expected {number}")
    attribs = [(a.dxf.tag, a.dxf.text, a.is_invisible) for e in inserts for a in e.attribs]
    for item in args.attrib:
        tag, _, value = item.partition("=")
        if (tag, value, True) not in attribs:
            failures.append(f"no invisible attribute {tag}={value!r} (attributes: {attribs!r})")

    for f in failures:
        print("check_dxf:", f)
    print("check_dxf:", "ok" if not failures else "FAILED", args.dxf)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
