#!/usr/bin/python3
"""The reference writer of the export benchmark: ezdxf writes the entities of a zumora-cli
.json export (the same entities our DXF export writes) as an R12 DXF.

    /usr/bin/python3 bench/ezdxf_reference.py ENTITIES.json OUT.dxf

Prints the entity count and the seconds spent building and writing the document (after the
JSON is read); the whole process is timed by the caller.
"""
import json
import sys
import time

import ezdxf


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        drawing = json.load(f)
    start = time.perf_counter()
    doc = ezdxf.new("R12")
    for layer in drawing["layers"]:
        if layer["name"] != "0":
            doc.layers.add(layer["name"], color=layer["color"])
    msp = doc.modelspace()
    for e in drawing["entities"]:
        attribs = {"layer": e["layer"]}
        kind = e["kind"]
        if kind == "line":
            msp.add_line(e["start"], e["end"], dxfattribs=attribs)
        elif kind == "arc":
            msp.add_arc(e["center"], e["radius"], e["start_angle"], e["end_angle"], dxfattribs=attribs)
        elif kind == "circle":
            msp.add_circle(e["center"], e["radius"], dxfattribs=attribs)
        else:
            attribs.update(height=e["height"], rotation=e["rotation"], insert=e["insert"])
            msp.add_text(e["text"], dxfattribs=attribs)
    doc.saveas(sys.argv[2])
    print(f"{len(drawing['entities'])} {time.perf_counter() - start:.6f}")


if __name__ == "__main__":
    main()
