"""The outside writer and reader of the annotations of civil and architectural drawings, for the tests:
ezdxf (python3-ezdxf, installed by scripts/deps.sh).

  ezdxf_annotations.py make FILE NAME VERSION
                                writes the drawing NAME in that DXF version: dimensions (angular by two
                                lines and by three points, ordinate in X and in Y, arc length, rotated,
                                diameter), leader (a leader with a hook line to its MTEXT), mline (a
                                multiline of a style of two coloured elements scaled 2, a closed one
                                of the standard style and a filled one with round caps), wipeout (a rectangular mask over a
                                filled square), multileader (a text with one leader line),
                                tolerance (a feature control frame of two rows)
  ezdxf_annotations.py windows FILE NAME VERSION
                                writes the windows of the drawing NAME in that version (lines "area
                                NAME X1,Y1,X2,Y2") that its pictures are compared in
  ezdxf_annotations.py same FILE AGAIN
                                compares the model space entities of two files: the same kinds in the
                                same order, and every DXF attribute of each annotation that FILE gives
                                the same in AGAIN (an attribute only AGAIN gives must be its default),
                                and no proxy graphics where FILE has none;
                                prints each difference, exit status 1 when there is any
"""
import sys

import ezdxf
from ezdxf.math import Vec2
from ezdxf.render.mleader import ConnectionSide

WINDOWS = {
    "dimensions": [("all", (-20, -30, 180, 40)), ("angular", (-15, -10, 50, 25)), ("ordinate", (25, -5, 75, 25)),
                   ("arc", (85, -5, 125, 30))],
    "leader": [("all", (-2, -2, 24, 13))],
    "mline": [("all", (-5, -10, 100, 25))],
    "wipeout": [("all", (0, -5, 40, 15))],
    "multileader": [("all", (-3, -3, 45, 15))],
    # ezdxf's drawing add-on draws no TOLERANCE: its frame is checked against its own geometry.
    "tolerance": [],
}


def make(path, name, version):
    doc = ezdxf.new(version, setup=True)
    if version < "R2007":
        doc.encoding = "cp1251"
    msp = doc.modelspace()
    if name == "dimensions":
        msp.add_angular_dim_2l(base=(5, 5), line1=((0, 0), (20, 0)), line2=((0, 0), (20, 20)),
                               dimstyle="EZ_CURVED").render()
        msp.add_angular_dim_3p(base=(40, 12), center=(30, 0), p1=(45, 0), p2=(30, 15), dimstyle="EZ_CURVED").render()
        msp.add_ordinate_x_dim(feature_location=(60, 10), offset=(0, 10), dimstyle="EZ_M_100_H25_CM").render()
        msp.add_ordinate_y_dim(feature_location=(60, 10), offset=(10, 0), dimstyle="EZ_M_100_H25_CM").render()
        if version >= "R2004":  # ARC_DIMENSION came with R2004
            msp.add_arc_dim_3p(base=(100, 25), center=(100, 0), p1=(120, 0), p2=(100, 20),
                               dimstyle="EZ_CURVED").render()
        msp.add_linear_dim(base=(0, -15), p1=(0, -10), p2=(40, -10), dimstyle="EZDXF").render()
        msp.add_diameter_dim(center=(150, 0), radius=15, angle=30, dimstyle="EZ_RADIUS").render()
    elif name == "leader":
        text = msp.add_mtext("Отметка 12.5", dxfattribs={"insert": (22, 12), "char_height": 2})
        leader = msp.add_leader([(0, 0), (10, 10), (20, 10)], dimstyle="EZDXF")
        leader.dxf.annotation_handle = text.dxf.handle
        leader.dxf.annotation_type = 0
        leader.dxf.has_hookline = 1
    elif name == "mline":
        style = doc.mline_styles.new("ДВОЙНАЯ")
        style.elements.append(1.0, 1, "BYLAYER")
        style.elements.append(-1.0, 5, "BYLAYER")
        msp.add_mline([(0, 0), (30, 0), (30, 20)], dxfattribs={"style_name": "ДВОЙНАЯ", "scale_factor": 2})
        msp.add_mline([(50, 0), (70, 10), (90, 0)], close=True)
        # Filled in colour 9, with round caps at both ends.
        filled = doc.mline_styles.new("ЗАЛИВКА")
        filled.dxf.flags = 1 | 64 | 1024
        filled.dxf.fill_color = 9
        filled.elements.append(0.5, 3, "BYLAYER")
        filled.elements.append(-0.5, 3, "BYLAYER")
        msp.add_mline([(45, 18), (85, 18)], dxfattribs={"style_name": "ЗАЛИВКА", "scale_factor": 4})
    elif name == "multileader":
        leader = msp.add_multileader_mtext("Standard")
        leader.set_content("Колодец К1", char_height=2.5)
        leader.add_leader_line(ConnectionSide.left, [(0, 0)])
        leader.build(insert=Vec2(20, 10))
    elif name == "tolerance":
        # Two rows: position 0.5 to datum A, and circularity 0.1.
        msp.new_entity("TOLERANCE", {"content": "{\\Fgdt;j}%%v0.5%%vA^J{\\Fgdt;e}%%v0.1", "insert": (10, 20),
                                     "dimstyle": "EZDXF"})
    elif name == "wipeout":
        # A black square that the mask, drawn after it, hides in part.
        msp.add_solid([(5, -3), (35, -3), (5, 13), (35, 13)], dxfattribs={"color": 250})
        msp.add_wipeout([(10, 0), (30, 0), (30, 10), (10, 10)])
    else:
        print("no such drawing", name)
        return 2
    doc.saveas(path)
    return 0


def windows(path, name, version):
    with open(path, "w", encoding="utf8") as out:
        for window, (x0, y0, x1, y1) in WINDOWS[name]:
            if window == "arc" and version < "R2004":
                continue
            out.write(f"area {window} {x0},{y0},{x1},{y1}\n")
    return 0


# The kinds whose attributes are compared (the others of the drawings, the leader's MTEXT and the line
# behind the wipeout, are there to be compared in their kinds' own tests).
ANNOTATIONS = ("DIMENSION", "ARC_DIMENSION", "LEADER", "MULTILEADER", "MLINE", "WIPEOUT", "TOLERANCE")


def same(path, again):
    def entities(p):
        return [(e, e.dxfattribs(drop={"handle", "owner", "geometry"})) for e in ezdxf.readfile(p).modelspace()]

    def shown(value, key):
        # Names of line types and layers are the same whatever their case.
        return str(value).upper() if key in ("linetype", "layer") else str(value)

    first, second = entities(path), entities(again)
    problems = []
    if [e.dxftype() for e, _ in first] != [e.dxftype() for e, _ in second]:
        problems.append("kinds %s, again %s" % ([e.dxftype() for e, _ in first], [e.dxftype() for e, _ in second]))
    for (e, a), (f, b) in zip(first, second):
        if e.dxftype() not in ANNOTATIONS:
            continue
        if not getattr(e, "proxy_graphic", None) and getattr(f, "proxy_graphic", None):
            problems.append(f"{e.dxftype()} {e.dxf.handle}: proxy graphics written that the original has none of")
        for key in sorted(set(a) | set(b)):
            default = e.dxf.get_default(key)
            va = a.get(key, default)
            vb = b.get(key, default)
            if key not in a and vb in (default, 0):
                continue
            if shown(va, key) != shown(vb, key):
                problems.append(f"{e.dxftype()} {e.dxf.handle} {key}: {va!r}, again {vb!r}")
    for p in problems:
        print(p)
    print("differences", len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    modes = {"make": make, "windows": windows, "same": same}
    sys.exit(modes[sys.argv[1]](*sys.argv[2:]))
