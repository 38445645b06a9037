"""The outside reader of the host's DXF files, for the tests: ezdxf (python3-ezdxf, installed by
scripts/deps.sh).

  ezdxf_check.py audit FILE     reads FILE, runs ezdxf's auditor and prints what it found; the exit
                                status is 1 when the auditor reports an error or had to fix anything
  ezdxf_check.py entities FILE  prints each model space entity: its type, layer and geometry, one per
                                line, reals with every digit
  ezdxf_check.py classes FILE   prints each class entry: DXF name, class name, count, is an entity
  ezdxf_check.py picture FILE   writes the drawing of platform/host/tests/data/outside-picture.dxf
  ezdxf_check.py make FILE      writes a drawing of ezdxf's own (R2010): layers and line types, lines,
                                arcs, circles, lightweight polylines with bulges and widths, texts in
                                Cyrillic
"""
import sys

import ezdxf
from ezdxf import recover


def audit(path):
    doc, auditor = recover.readfile(path)
    problems = [("recover", e) for e in auditor.errors] + [("recover fix", e) for e in auditor.fixes]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    problems += [("audit", e) for e in auditor.errors] + [("audit fix", e) for e in auditor.fixes]
    for kind, e in problems:
        print(kind, e.code, e.message)
    print("problems", len(problems))
    return 1 if problems else 0


def entities(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        t = e.dxftype()
        if t not in ("LINE", "CIRCLE", "ARC", "LWPOLYLINE", "TEXT"):
            continue
        values = []
        if t == "LINE":
            values = list(e.dxf.start) + list(e.dxf.end)
        elif t == "CIRCLE":
            values = list(e.dxf.center) + [e.dxf.radius]
        elif t == "ARC":
            values = list(e.dxf.center) + [e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle]
        elif t == "LWPOLYLINE":
            values = [1 if e.closed else 0]
            for x, y, s, w, b in e.get_points("xyseb"):
                values += [x, y, s, w, b]
        elif t == "TEXT":
            values = list(e.dxf.insert) + [e.dxf.height, e.dxf.rotation, e.dxf.text]
        print(t, e.dxf.layer, *[repr(v) if isinstance(v, float) else v for v in values])
    return 0


def classes(path):
    doc = ezdxf.readfile(path)
    for c in doc.classes:
        print(c.dxf.name, c.dxf.cpp_class_name, c.dxf.instance_count, c.dxf.is_an_entity)
    return 0


def make(path):
    doc = ezdxf.new("R2010", setup=True)
    doc.layers.add("Стены", color=1, linetype="DASHED")
    doc.layers.add("Оси", color=5, linetype="CENTER")
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0.1), dxfattribs={"layer": "Стены"})
    msp.add_arc((75, 0), 25, 0, 180, dxfattribs={"layer": "Оси"})
    msp.add_circle((25, 25), 15, dxfattribs={"color": 3})
    msp.add_lwpolyline([(0, -10, 0, 0, 0), (100, -10, 0.5, 1.5, 0), (100, -40, 0, 0, 0), (0, -40, 0, 0, -1)],
                       format="xyseb", close=True, dxfattribs={"layer": "Стены"})
    msp.add_text("Чертёж № 1/3", dxfattribs={"height": 5, "insert": (10, -30), "rotation": 30, "layer": "Оси"})
    doc.saveas(path)
    return 0


def picture(path):
    """A drawing for the pictures of outside files, on a grid of 100 x 100 cells: a ByLayer line on a
    layer whose line type is DASHED (ezdxf's: dashes 1.27, gaps 0.254); lines on a layer that is off and on one that
    is frozen; a block of a circle of radius 10 inserted at scales 2 and 0.5; a polyline 4 wide; an MText
    whose second word is red and one with a background fill in the colour behind the drawing over a line."""
    doc = ezdxf.new("R2010", setup=True)
    doc.layers.add("Штрих", color=7, linetype="DASHED")
    doc.layers.add("Выключен", color=1).off()
    doc.layers.add("Заморожен", color=3).freeze()
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "Штрих", "linetype": "BYLAYER"})
    msp.add_line((0, 100), (100, 100), dxfattribs={"layer": "Выключен"})
    msp.add_line((0, 150), (100, 150), dxfattribs={"layer": "Заморожен"})
    block = doc.blocks.new("Круг")
    block.add_circle((0, 0), 10)
    msp.add_blockref("Круг", (250, 50), dxfattribs={"xscale": 2, "yscale": 0.5})
    msp.add_lwpolyline([(0, 200), (100, 200)], dxfattribs={"const_width": 4})
    msp.add_mtext("Один {\\C1;Два}", dxfattribs={"insert": (200, 200), "char_height": 5})
    msp.add_line((200, 275), (300, 275))
    masked = msp.add_mtext("Маска", dxfattribs={"insert": (230, 280), "char_height": 5})
    masked.set_bg_color(None, scale=1.5)  # the colour behind the drawing: a mask
    masked.dxf.bg_fill = 3
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    modes = {"audit": audit, "entities": entities, "classes": classes, "make": make, "picture": picture}
    sys.exit(modes[sys.argv[1]](sys.argv[2]))
