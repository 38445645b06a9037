"""The outside reader of the host's DXF files, for the tests: ezdxf (python3-ezdxf, installed by
scripts/deps.sh).

  ezdxf_check.py audit FILE     reads FILE, runs ezdxf's auditor and prints what it found; the exit
                                status is 1 when the auditor reports an error or had to fix anything
  ezdxf_check.py entities FILE  prints each model space entity: its type, layer and geometry, one per
                                line, reals with every digit
  ezdxf_check.py classes FILE   prints each class entry: DXF name, class name, count, is an entity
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


if __name__ == "__main__":
    sys.exit({"audit": audit, "entities": entities, "classes": classes, "make": make}[sys.argv[1]](sys.argv[2]))
