"""The outside writer and reader of DXF files whose groups stand as other writers put them, for the tests:
ezdxf (python3-ezdxf, installed by scripts/deps.sh) writes a drawing, whose groups are then set as those
writers set them.

  ezdxf_groups.py make FILE CASE VERSION FORM
                                writes the drawing CASE in that DXF version (R12 to R2018) and form
                                (asc, or bin for binary DXF): comments (the plain drawing with a
                                comment before the first section, in the header between a variable's
                                name and its value, inside each section, between an entity's groups,
                                between a point's coordinates and before the end of the file),
                                markers (the plain drawing with every entity's common groups after
                                its class's last subclass marker, those of every second entity before
                                the marker of the entity's own groups instead), owners (the plain
                                drawing with every entity of model space owned by model space's
                                BLOCK entity, those of paper space by none and those of a block by
                                the model space's block record), arrays (inserts of a block in columns
                                and rows; arrays-marker the same under the reference's subclass
                                marker), polyface (a polyface cube whose POLYLINE carries a 3D
                                polyline's subclass marker), mixed (the plain drawing with an array and a
                                polyface, its groups set as in all of the others)
  ezdxf_groups.py describe FILE prints what a drawing is, one line an entity: each layout's and each
                                block's entities (a layout's by its name, a block's by its own) with
                                their kind, layer, colour, line type, line type scale, line weight,
                                true colour, transparency, visibility and thickness, and what places them (reals
                                rounded): a polyline's vertices, a polyface's faces, a reference's
                                block, columns, rows and spacings
"""
import io
import struct
import sys

import ezdxf
from ezdxf import ARROWS
from ezdxf.lldxf.tagger import ascii_tags_loader

# The checks' common script beside this one, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
from ezdxf_check import fixed4, new_drawing, point4  # noqa: E402

ezdxf.options.write_fixed_meta_data_for_testing = True

# The groups of every entity that are no part of its class: DXF lets them stand before or after its
# subclass markers.
COMMON = {8, 6, 62, 48, 60, 370, 420, 440}


def plain(version):
    """A drawing of every common property on entities of the kinds other writers write."""
    doc, msp = new_drawing(version)
    doc.layers.add("Дороги", color=1, linetype="DASHED")
    doc.layers.add("Оси", color=5)
    later = version > "R12"
    extra = {"lineweight": 35, "ltscale": 2.0} if later else {}
    msp.add_line((0, 0), (40, 0), dxfattribs={"layer": "Дороги", "color": 3, **extra})
    # A true colour alone (the host keeps one colour of an entity: the index or the true colour).
    extra = {"true_color": 0x3080C0, "lineweight": 50} if version >= "R2004" else {**extra, "color": 2}
    msp.add_circle((50, 10), 5, dxfattribs={"layer": "Оси", "linetype": "DASHED", "color": 30})
    msp.add_arc((50, 30), 5, 0, 90, dxfattribs={"layer": "Дороги", "color": 94, "linetype": "CONTINUOUS"})
    msp.add_text("Дорога 1", dxfattribs={"insert": (0, 50), "height": 2.5, "layer": "Оси", "color": 1})
    msp.add_polyline2d([(0, 10), (20, 10), (20, 20)], dxfattribs={"layer": "Дороги", "color": 5})
    msp.add_polyline3d([(0, 30, 0), (10, 30, 5)], dxfattribs={"layer": "Оси", "color": 6, "invisible": 1})
    if later:
        msp.add_lwpolyline([(60, 0), (70, 0), (70, 10)], dxfattribs={"layer": "Дороги", **extra})
        msp.add_mtext("Ось\\Pдороги", dxfattribs={"insert": (60, 50), "char_height": 2, "layer": "Оси",
                                                   "color": 4, "linetype": "DASHED"})
        msp.add_ellipse((80, 10), (5, 0), 0.5, dxfattribs={"layer": "Дороги", "color": 7})
    block = doc.blocks.new("ЗНАК")
    block.add_circle((0, 0), 1, dxfattribs={"layer": "Дороги", "color": 2})
    block.add_line((-1, 0), (1, 0), dxfattribs={"layer": "Оси", "linetype": "DASHED"})
    msp.add_blockref("ЗНАК", (90, 40), dxfattribs={"layer": "Оси", "color": 1})
    doc.layouts.get("Layout1").add_line((0, 0), (10, 10), dxfattribs={"layer": "Дороги", "color": 3})
    return doc


def tags_of(doc):
    stream = io.StringIO()
    doc.write(stream)
    return [(t.code, t.value) for t in ascii_tags_loader(io.StringIO(stream.getvalue()), skip_comments=False)]


def entity_spans(tags):
    """Where each entity of the ENTITIES and BLOCKS sections starts and ends (the index of the next 0)."""
    spans, section = [], None
    for i, (code, value) in enumerate(tags):
        if code == 2 and i > 0 and tags[i - 1] == (0, "SECTION"):
            section = value
        if (code, value) == (0, "ENDSEC"):
            section = None
        if code != 0 or section not in ("ENTITIES", "BLOCKS") or value in ("SECTION", "ENDSEC", "BLOCK", "ENDBLK"):
            continue
        end = i + 1
        while tags[end][0] != 0:
            end += 1
        spans.append((i, end))
    return spans


def with_comments(tags, binary):
    out = [(999, "ezdxf groups: the file's first comment")]
    in_entities = False
    for i, (code, value) in enumerate(tags):
        if (code, value) == (0, "EOF"):
            out.append((999, "before the end"))
        out.append((code, value))
        if (code, value) == (9, "$ACADVER"):
            out.append((999, "between a variable's name and its value"))
        if code == 2 and tags[i - 1] == (0, "SECTION"):
            out.append((999, "inside the section " + value))
            in_entities = value == "ENTITIES"
        if in_entities and code == 8:
            out.append((999, "between an entity's groups"))
        # (ezdxf's reader of binary files takes a point's coordinates only together)
        if in_entities and code == 10 and not binary:
            out.append((999, "between a point's coordinates"))
        if (code, value) == (0, "ENDSEC"):
            in_entities = False
    return out


def with_common_groups_moved(tags):
    """Every entity's common groups after its last subclass marker; those of every second entity before
    its AcDbEntity marker instead (as the base's groups)."""
    out, at = [], 0
    for n, (start, end) in enumerate(entity_spans(tags)):
        out += tags[at:start]
        body = tags[start:end]
        markers = [k for k, (c, v) in enumerate(body) if c == 100]
        entity = next((k for k in markers if body[k][1] == "AcDbEntity"), None)
        if entity is None or len(markers) < 2:
            out += body
            at = end
            continue
        moved, kept = [], []
        for k, t in enumerate(body):
            own = entity < k < markers[markers.index(entity) + 1]
            (moved if own and t[0] in COMMON else kept).append(t)
        if n % 2 == 0:
            last = max(k for k, t in enumerate(kept) if t[0] == 100)
            # After the last marker's first group (within the class's groups), before any embedded object.
            kept[last + 1:last + 1] = moved
        else:
            first = next(k for k, t in enumerate(kept) if t == (100, "AcDbEntity"))
            kept[first:first] = moved
        out += kept
        at = end
    return out + tags[at:]


def owned_wrongly(tags):
    """Entities of model space owned by its BLOCK entity, of paper space by none, of a block by the model
    space's block record."""
    def name_and_handle(i):
        """The name (2) and handle (5) of the object that starts at i."""
        k, name, handle = i + 1, None, None
        while tags[k][0] != 0:
            name = tags[k][1] if tags[k][0] == 2 else name
            handle = tags[k][1] if tags[k][0] == 5 else handle
            k += 1
        return name.upper(), handle

    handles, records = {}, {}
    for i, (code, value) in enumerate(tags):
        if (code, value) == (0, "BLOCK"):
            name, handle = name_and_handle(i)
            handles[name] = handle
        if (code, value) == (0, "BLOCK_RECORD"):
            name, handle = name_and_handle(i)
            records[handle] = name
    if "*MODEL_SPACE" not in handles or not records:
        return tags  # R12's files name no owners
    model = handles["*MODEL_SPACE"]
    model_record = next(h for h, n in records.items() if n == "*MODEL_SPACE")
    out = list(tags)
    for start, end in entity_spans(tags):
        for k in range(start + 1, end):
            if out[k][0] == 100:
                break
            if out[k][0] == 330:
                owner = records.get(out[k][1], "")
                if owner == "*MODEL_SPACE":
                    out[k] = (330, model)
                elif owner == "*PAPER_SPACE":
                    out[k] = (330, "0")
                elif owner:
                    out[k] = (330, model_record)
    return out


def arrays(version):
    doc, msp = new_drawing(version)
    block = doc.blocks.new("ОПОРА")
    block.add_circle((0, 0), 1)
    block.add_line((-1, 0), (1, 0))
    msp.add_blockref("ОПОРА", (0, 0), dxfattribs={"column_count": 4, "row_count": 3, "column_spacing": 5,
                                                   "row_spacing": 7.5, "color": 1})
    msp.add_blockref("ОПОРА", (100, 0), dxfattribs={"column_count": 2, "row_count": 1, "column_spacing": -3,
                                                     "rotation": 30, "xscale": 2})
    msp.add_blockref("ОПОРА", (0, 100))
    return doc


def polyface(version):
    doc, msp = new_drawing(version)
    face = msp.add_polyface(dxfattribs={"layer": "0", "color": 3})
    cube = [(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0), (0, 0, 10), (10, 0, 10), (10, 10, 10), (0, 10, 10)]
    for f in ((0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)):
        face.append_face([cube[i] for i in f])
    face.optimize()
    return doc


def as_3d_polyline_markers(tags):
    """The polyface's POLYLINE with the 3D polyline's marker, its vertices with the 3D polyline vertex's."""
    marks = {"AcDbPolyFaceMesh": "AcDb3dPolyline", "AcDbPolyFaceMeshVertex": "AcDb3dPolylineVertex"}
    return [(c, marks.get(v, v)) if c == 100 else (c, v) for c, v in tags]


def binary_value(code, value, r12, encoding):
    """A group in binary DXF: its code (one byte in R12, 255 and two bytes for the codes beyond), then its
    value by the code's type."""
    if r12:
        head = bytes([code]) if 0 <= code < 255 else b"\xff" + code.to_bytes(2, "little", signed=True)
    else:
        head = code.to_bytes(2, "little", signed=True)

    def within(lo, hi):
        return lo <= code <= hi

    if within(310, 319) or code == 1004:
        data = bytes.fromhex(value)
        return head + bytes([len(data)]) + data
    if within(290, 299):
        return head + bytes([int(value)])
    if within(10, 59) or within(110, 149) or within(210, 239) or within(460, 469) or within(1010, 1059):
        return head + struct.pack("<d", float(value))
    if within(60, 79) or within(170, 179) or within(270, 289) or within(370, 389) or within(400, 409) or within(
            1060, 1070):
        return head + int(value).to_bytes(2, "little", signed=True)
    if within(90, 99) or within(420, 429) or within(440, 459) or code == 1071:
        return head + int(value).to_bytes(4, "little", signed=True)
    if within(160, 169):
        return head + int(value).to_bytes(8, "little", signed=True)
    return head + value.encode(encoding) + b"\x00"


def write(path, tags, version, form):
    encoding = "utf8" if version >= "R2007" else "cp1251"
    if form == "bin":
        r12 = version <= "R12"
        data = b"AutoCAD Binary DXF\r\n\x1a\x00" + b"".join(binary_value(c, v, r12, encoding) for c, v in tags)
        with open(path, "wb") as f:
            f.write(data)
        return
    with open(path, "w", encoding=encoding, newline="\r\n") as f:
        for c, v in tags:
            f.write("%3d\n%s\n" % (c, v))


def make(path, name, version, form):
    if name == "comments":
        tags = with_comments(tags_of(plain(version)), form == "bin")
    elif name == "markers":
        tags = with_common_groups_moved(tags_of(plain(version)))
    elif name == "owners":
        tags = owned_wrongly(tags_of(plain(version)))
    elif name == "arrays":
        tags = tags_of(arrays(version))
    elif name == "arrays-marker":
        # The array's columns and rows under the reference's marker, as some writers give them.
        tags = [(c, "AcDbBlockReference") if (c, v) == (100, "AcDbMInsertBlock") else (c, v)
                for c, v in tags_of(arrays(version))]
    elif name == "polyface":
        tags = as_3d_polyline_markers(tags_of(polyface(version)))
    elif name == "plain":
        tags = tags_of(plain(version))
    elif name == "mixed":
        doc = plain(version)
        block = doc.blocks.new("ОПОРА")
        block.add_line((-1, 0), (1, 0))
        msp = doc.modelspace()
        msp.add_blockref("ОПОРА", (0, -50), dxfattribs={"column_count": 3, "row_count": 2, "column_spacing": 5,
                                                         "row_spacing": 4})
        face = msp.add_polyface()
        face.append_face([(0, 0, 0), (10, 0, 0), (10, 10, 5)])
        tags = with_comments(as_3d_polyline_markers(owned_wrongly(with_common_groups_moved(tags_of(doc)))),
                             form == "bin")
    else:
        print("no such case", name)
        return 2
    write(path, tags, version, form)
    return 0


def describe(path):
    doc = ezdxf.readfile(path)
    r, pt = fixed4, point4

    def line(e):
        d = e.dxf
        # An entity of a true colour: its index colour is the nearest one, for readers of index colours.
        color = "color=%d" % d.get("color", 256) if not d.hasattr("true_color") else "color=true"
        values = [e.dxftype(), d.get("layer", "0"), color,
                  "linetype=" + d.get("linetype", "BYLAYER").upper(), "ltscale=" + r(d.get("ltscale", 1)),
                  "lineweight=%d" % d.get("lineweight", -1), "true_color=%s" % d.get("true_color", "-"),
                  "transparency=%s" % d.get("transparency", "-"), "invisible=%d" % d.get("invisible", 0)]
        if d.is_supported("thickness"):
            values.append("thickness=" + r(d.get("thickness", 0)))
        t = e.dxftype()
        if t == "POLYLINE":
            if e.is_poly_face_mesh:
                values.append("polyface")
                for f in e.faces():
                    values.append("/".join(pt(v.dxf.location) for v in f[:-1]))
            else:
                values.append("3d" if e.is_3d_polyline else "2d")
                values += [pt(v.dxf.location) for v in e.vertices]
        elif t == "INSERT":
            values += [d.name, pt(d.insert), r(d.get("xscale", 1)), r(d.get("rotation", 0)),
                       "columns=%d" % d.get("column_count", 1), "rows=%d" % d.get("row_count", 1),
                       "spacing=%s,%s" % (r(d.get("column_spacing", 0)), r(d.get("row_spacing", 0)))]
        elif t in ("LINE",):
            values += [pt(d.start), pt(d.end)]
        elif t in ("CIRCLE", "ARC"):
            values += [pt(d.center), r(d.radius)]
        elif t == "TEXT":
            values += [d.text, pt(d.insert)]
        elif t == "MTEXT":
            values += [e.text, pt(d.insert)]
        elif t == "LWPOLYLINE":
            values += [pt(p) for p in e.get_points("xy")]
        return " ".join(values)

    for layout in sorted(doc.layouts, key=lambda x: x.name):
        for e in layout:
            print(layout.name, line(e))
    # The arrowheads' blocks ezdxf makes where a file lacks them are no part of the file.
    arrows = {"_" + name.upper() for name in ARROWS.__acad__} | {"_CLOSEDFILLED"}
    for block in doc.blocks:
        name = block.name.upper()
        if name in ("*MODEL_SPACE", "*PAPER_SPACE") or block.block.is_anonymous or name in arrows:
            continue
        for e in block:
            print("block", block.name, line(e))
    return 0


if __name__ == "__main__":
    modes = {"make": make, "describe": describe}
    sys.exit(modes[sys.argv[1]](*sys.argv[2:]))
