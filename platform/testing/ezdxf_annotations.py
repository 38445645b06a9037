"""The outside writer and reader of the annotations of civil and architectural drawings, for the tests:
ezdxf (python3-ezdxf, installed by scripts/deps.sh).

  ezdxf_annotations.py make FILE NAME VERSION
                                writes the drawing NAME in that DXF version: dimensions (angular by two
                                lines and by three points, ordinate in X and in Y, arc length, rotated,
                                diameter), leader (a leader with a hook line to its MTEXT),
                                leader-spline (a leader of a spline path), leader-arrows (leaders of
                                a dot and a user's block as arrowheads), mline (a
                                multiline of a style of two coloured elements scaled 2, a closed one
                                of the standard style and a filled one with round caps), mline-arcs
                                (a multiline of four elements with round caps and inner arcs),
                                wipeout (a rectangular mask over a filled square), multileader (a
                                text with one leader line),
                                multileader-block (a block as the content, scaled and turned, with
                                one leader line), multileader-spline (a text with one spline
                                leader line), multileader-arrows (a dot and a user's block as
                                arrowheads), tolerance (a feature control frame of two rows)
  ezdxf_annotations.py windows FILE NAME VERSION
                                writes the windows of the drawing NAME in that version (lines "area
                                NAME X1,Y1,X2,Y2") that its pictures are compared in
  ezdxf_annotations.py same FILE AGAIN
                                compares the model space entities of two files: the same kinds in the
                                same order, and every DXF attribute of each annotation that FILE gives
                                the same in AGAIN (an attribute only AGAIN gives must be its default),
                                and no proxy graphics where FILE has none, and each dimension
                                style's leader arrowhead block (DIMLDRBLK) that FILE gives the same;
                                prints each difference, exit status 1 when there is any
  ezdxf_annotations.py vertices FILE
                                prints the vertices of each LEADER: "LEADER (X, Y, Z) ..." (as %g)
  ezdxf_annotations.py moved FILE AGAIN M00 M01 ... M33
                                compares the geometry of each annotation of AGAIN with that of FILE's
                                transformed by the matrix (16 values row by row, points as columns):
                                its points, its directions (as unit vectors), its sizes by the matrix's
                                scale; prints each difference, exit status 1 when there is any
"""
import sys

import ezdxf
from ezdxf import ARROWS
from ezdxf.math import Vec2, Vec3
from ezdxf.render.mleader import BlockAlignment, ConnectionSide, LeaderType

# The checks' common script beside this one, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
from ezdxf_check import new_drawing  # noqa: E402

WINDOWS = {
    "dimensions": [("all", (-20, -30, 180, 40)), ("angular", (-15, -10, 50, 25)), ("ordinate", (25, -5, 75, 25)),
                   ("arc", (85, -5, 125, 30))],
    "leader": [("all", (-2, -2, 24, 13))],
    "leader-spline": [("all", (-2, -2, 24, 13))],
    "leader-arrows": [("all", (-4, -4, 24, 34))],
    "mline": [("all", (-5, -10, 100, 25))],
    "mline-arcs": [("all", (-8, -8, 48, 8))],
    "wipeout": [("all", (0, -5, 40, 15))],
    "multileader": [("all", (-3, -3, 45, 15))],
    "multileader-block": [("all", (-3, -3, 35, 20))],
    "multileader-spline": [("all", (-3, -3, 45, 15))],
    "multileader-arrows": [("all", (-5, -5, 45, 35))],
    # ezdxf's drawing add-on draws no TOLERANCE: its frame is checked against its own geometry.
    "tolerance": [],
}


def make(path, name, version):
    doc, msp = new_drawing(version)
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
    elif name == "leader-spline":
        # A spline path through three vertices, with no annotation.
        leader = msp.add_leader([(0, 0), (6, 9), (20, 10)], dimstyle="EZDXF")
        leader.dxf.path_type = 1
        leader.dxf.annotation_type = 3
    elif name == "leader-arrows":
        # Leaders of two dimension styles: the standard dot as the arrowhead, and a user's block.
        mark = doc.blocks.new("МЕТКА")
        mark.add_lwpolyline([(0, 0), (-1, -0.5), (-1, 0.5)], close=True)
        mark.add_line((-1, 0), (-2, 0))
        for y, arrow in ((0, ARROWS.dot), (20, "МЕТКА")):
            style = doc.dimstyles.duplicate_entry("EZDXF", "СТРЕЛКА" + str(y))
            style.dxf.dimasz = 3
            if arrow in ARROWS:
                ARROWS.create_block(doc.blocks, arrow)
            style.dxf.dimldrblk = arrow
            msp.add_leader([(0, y), (10, y + 10), (20, y + 10)], dimstyle="СТРЕЛКА" + str(y))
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
    elif name == "mline-arcs":
        # Four elements with round caps and inner arcs at both ends: the outer pair in red, the inner in
        # blue, each pair joined by its half circle.
        style = doc.mline_styles.new("ДУГИ")
        style.dxf.flags = 32 | 64 | 512 | 1024
        for offset, color in ((1.5, 1), (0.5, 5), (-0.5, 5), (-1.5, 1)):
            style.elements.append(offset, color, "BYLAYER")
        msp.add_mline([(0, 0), (40, 0)], dxfattribs={"style_name": "ДУГИ", "scale_factor": 2})
    elif name == "multileader":
        leader = msp.add_multileader_mtext("Standard")
        leader.set_content("Колодец К1", char_height=2.5)
        leader.add_leader_line(ConnectionSide.left, [(0, 0)])
        leader.build(insert=Vec2(20, 10))
    elif name == "multileader-block":
        # A block of a manhole (a circle with a cross) as the content, scaled 1.5 and turned 30 degrees.
        block = doc.blocks.new("КОЛОДЕЦ")
        block.add_circle((0, 0), 2)
        block.add_line((-2, 0), (2, 0))
        block.add_line((0, -2), (0, 2))
        leader = msp.add_multileader_block("Standard")
        leader.set_content("КОЛОДЕЦ", scale=1.5, alignment=BlockAlignment.insertion_point)
        leader.add_leader_line(ConnectionSide.left, [(0, 0)])
        leader.build(insert=Vec2(20, 10), rotation=30)
    elif name == "multileader-spline":
        # A text with one spline leader line through a bend.
        leader = msp.add_multileader_mtext("Standard")
        leader.set_content("Колодец К2", char_height=2.5)
        leader.set_leader_properties(leader_type=LeaderType.splines)
        leader.add_leader_line(ConnectionSide.left, [(0, 0), (6, 8)])
        leader.build(insert=Vec2(20, 10))
    elif name == "multileader-arrows":
        # The standard dot as the arrowhead, and a user's block (a square tick) as another's.
        mark = doc.blocks.new("МЕТКА")
        mark.add_lwpolyline([(0, 0), (-1, -0.5), (-1, 0.5)], close=True)
        mark.add_line((-1, 0), (-2, 0))
        for y, arrow in ((0, "_DOT"), (20, "МЕТКА")):
            leader = msp.add_multileader_mtext("Standard")
            leader.set_content("Узел", char_height=2.5)
            leader.add_leader_line(ConnectionSide.left, [(0, y)])
            leader.set_arrow_properties(size=4)
            if arrow.startswith("_"):
                leader.set_arrow_properties(name=arrow, size=4)
            leader.build(insert=Vec2(20, y + 10))
            if not arrow.startswith("_"):
                leader.multileader.dxf.arrow_head_handle = mark.block_record_handle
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
    # The leaders' arrowhead blocks of the dimension styles.
    blocks = {d.dxf.name: d.dxf.get("dimldrblk") for d in ezdxf.readfile(again).dimstyles}
    for d in ezdxf.readfile(path).dimstyles:
        if d.dxf.get("dimldrblk") and blocks.get(d.dxf.name) != d.dxf.get("dimldrblk"):
            problems.append(f"DIMSTYLE {d.dxf.name} dimldrblk: {d.dxf.dimldrblk!r}, again {blocks.get(d.dxf.name)!r}")
    for p in problems:
        print(p)
    print("differences", len(problems))
    return 1 if problems else 0


def geometry(e, m=None, scale=1.0):
    """The geometry of an annotation as (name, value) pairs, transformed by `m` (a Matrix44) when given:
    points as points, directions as unit vectors, sizes by `scale`."""
    def point(p):
        return m.transform(Vec3(p)) if m else Vec3(p)

    def direction(d):
        d = m.transform_direction(Vec3(d)) if m else Vec3(d)
        return d.normalize() if d.magnitude > 1e-12 else d

    out = []
    kind = e.dxftype()
    if kind == "LEADER":
        out += [(f"vertex {i}", point(v)) for i, v in enumerate(e.vertices)]
        out.append(("horizontal direction", direction(e.dxf.horizontal_direction)))
    elif kind == "MLINE":
        for i, v in enumerate(e.vertices):
            out.append((f"vertex {i}", point(v.location)))
            out.append((f"miter {i}", direction(v.miter_direction)))
            for k, params in enumerate(v.line_params):
                if params:  # each element's point on the miter
                    out.append((f"element {k} at {i}",
                                point(Vec3(v.location) + Vec3(v.miter_direction).normalize(params[0]))))
    elif kind == "TOLERANCE":
        out.append(("insert", point(e.dxf.insert)))
        out.append(("direction", direction(e.dxf.x_axis_vector)))
    elif kind == "WIPEOUT":
        out += [(f"boundary {i}", point(p)) for i, p in enumerate(e.boundary_path_wcs())]
    elif kind == "MULTILEADER":
        c = e.context
        out.append(("base point", point(c.base_point)))
        out.append(("char height", c.char_height * scale))
        out.append(("arrow size", c.arrow_head_size * scale))
        out.append(("landing gap", c.landing_gap_size * scale))
        if c.mtext is not None:
            out.append(("text insert", point(c.mtext.insert)))
            out.append(("text direction", direction(c.mtext.text_direction)))
        if c.block is not None:
            out.append(("block insert", point(c.block.insert)))
        for i, leader in enumerate(c.leaders):
            out.append((f"leader {i} last point", point(leader.last_leader_point)))
            out.append((f"leader {i} dogleg", direction(leader.dogleg_vector)))
            out.append((f"leader {i} dogleg length", leader.dogleg_length * scale))
            for k, line in enumerate(leader.lines):
                out += [(f"leader {i} line {k} vertex {j}", point(v)) for j, v in enumerate(line.vertices)]
    return out


def moved(path, again, *values):
    from ezdxf.math import Matrix44
    # The matrix of the host (points as columns) is ezdxf's transposed (points as rows).
    m = Matrix44([float(v) for v in values])
    m.transpose()
    scale = m.transform_direction(Vec3(1, 0, 0)).magnitude
    first = [e for e in ezdxf.readfile(path).modelspace() if e.dxftype() in ANNOTATIONS]
    second = [e for e in ezdxf.readfile(again).modelspace() if e.dxftype() in ANNOTATIONS]
    problems = []
    if [e.dxftype() for e in first] != [e.dxftype() for e in second]:
        problems.append("kinds %s, again %s" % ([e.dxftype() for e in first], [e.dxftype() for e in second]))
    for e, f in zip(first, second):
        expected, got = geometry(e, m, scale), geometry(f)
        if [n for n, _ in expected] != [n for n, _ in got]:
            problems.append(f"{e.dxftype()}: parts {[n for n, _ in expected]}, again {[n for n, _ in got]}")
            continue
        for (name, a), (_, b) in zip(expected, got):
            close = a.isclose(b, abs_tol=1e-9) if isinstance(a, Vec3) else abs(a - b) <= 1e-9
            if not close:
                problems.append(f"{e.dxftype()} {e.dxf.handle} {name}: expected {a}, again {b}")
    for p in problems:
        print(p)
    print("differences", len(problems))
    return 1 if problems else 0


def vertices(path):
    for e in ezdxf.readfile(path).modelspace().query("LEADER"):
        print("LEADER " + " ".join("(%g, %g, %g)" % tuple(v) for v in e.vertices))
    return 0


if __name__ == "__main__":
    modes = {"make": make, "windows": windows, "same": same, "moved": moved, "vertices": vertices}
    sys.exit(modes[sys.argv[1]](*sys.argv[2:]))
