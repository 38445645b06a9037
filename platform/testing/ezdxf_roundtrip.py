"""The outside reader's drawings of what an outside DXF file carries beside its entities' geometry, and
its reading of them, for the tests of the host's round trip (platform/host/tests/db): ezdxf
(python3-ezdxf, installed by scripts/deps.sh).

  ezdxf_roundtrip.py make FILE NAME VERSION
                                writes one drawing in that DXF version and prints its windows, one a
                                line ("area NAME X1,Y1,X2,Y2"), for the pictures compared:
                                dimstyle (a dimension style of many variables, DIMLFAC 100 and
                                architectural ticks among them, and a dimension drawn by it), attributes
                                (a block with a multi-line attribute definition inserted with a
                                multi-line attribute, and a single-line one whose position is
                                locked), widths (2D polylines with default and per-vertex widths),
                                viewports (two tiled viewports of the model space and a solid hatch),
                                acis (a 3DSOLID, a BODY and a REGION of a unit cube's modeler data:
                                SAB from R2013 on, SAT before), acis-unknown (the same in SAT with
                                an attribute of a kind whose binary layout its readers need not know)
  ezdxf_roundtrip.py values FILE
                                prints what the round trip is to keep, one a line, reals with every
                                digit and pointers by the names of the records they point to: each
                                dimension style with every variable; each ATTRIB and ATTDEF with its
                                tag, attribute type, position lock and embedded text; each
                                POLYLINE's default widths and each of its vertices' widths; each
                                VPORT's corners, centre and height; each HATCH's fill and its pattern
                                lines
  ezdxf_roundtrip.py sab ORIGINAL BACK
                                for each 3DSOLID, BODY and REGION of ORIGINAL (SAT) in order, whether
                                the SAB that BACK holds for it is what ezdxf's ACIS writer makes of
                                that SAT in its version: header, records, end ("header=same
                                records=same(N) end=same", or what differs)
  ezdxf_roundtrip.py same-acis READ WRITTEN [READ WRITTEN ...]
                                for each pair and each 3DSOLID, BODY and REGION, whether ezdxf reads
                                from WRITTEN's data the faces (or the failure) it reads from READ's SAT:
                                "differs ..." for each that does not, then "SAB=N SAT=N unreadable=N"
  ezdxf_roundtrip.py acis FILE  prints each 3DSOLID, BODY and REGION with the form of its modeler data
                                (SAB or SAT; in files from R2013 on SAT kept in its groups 1 and 3
                                where there is no SAB), that data's SHA-256 and, read by ezdxf's ACIS loader, each
                                body's faces with their vertices (rounded to 1e-9, sorted)
"""
import hashlib
import os
import sys

import ezdxf
from ezdxf.acis import api as acis

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ezdxf_check import new_drawing  # noqa: E402
from ezdxf.render import forms  # noqa: E402


def make(path, name, version):
    doc, msp = new_drawing(version)
    windows = []
    if name == "dimstyle":
        style = doc.dimstyles.new("ЗЕМЛЯ", dxfattribs={
            "dimlfac": 100, "dimexo": 0.625, "dimexe": 1.25, "dimcen": 2.5, "dimtsz": 0.5, "dimtxt": 3.5,
            "dimasz": 1.75, "dimgap": 0.75, "dimdec": 3, "dimtad": 1, "dimtih": 0, "dimtoh": 0,
            "dimclrd": 1, "dimclre": 3, "dimclrt": 5, "dimdle": 0.4, "dimrnd": 0.05, "dimpost": "<> м",
            "dimzin": 8, "dimlunit": 2, "dimscale": 2, "dimtfac": 0.8, "dimjust": 1, "dimtmove": 2})
        style.set_arrows(blk="ARCHTICK")
        style.dxf.dimtsz = 0.5
        msp.add_linear_dim(base=(0, 10), p1=(0, 0), p2=(30, 0), dimstyle="ЗЕМЛЯ").render()
    elif name == "attributes":
        block = doc.blocks.new("ОТМЕТКА")
        block.add_circle((0, 0), 1)
        definition = block.add_attdef("ОПИСАНИЕ", (2, 0), dxfattribs={"height": 1})
        lines = msp.add_mtext("Первая строка\\PВторая строка", dxfattribs={"char_height": 1, "insert": (2, 0)})
        definition.embed_mtext(lines)
        block.add_attdef("НОМЕР", (2, -4), dxfattribs={"height": 1, "lock_position": 1})
        ref = msp.add_blockref("ОТМЕТКА", (10, 10))
        many = ref.add_attrib("ОПИСАНИЕ", "Верх", (12, 10), dxfattribs={"height": 1})
        values = msp.add_mtext("Верх откоса\\PНиз откоса\\PБровка", dxfattribs={"char_height": 1, "insert": (12, 10)})
        many.embed_mtext(values)
        ref.add_attrib("НОМЕР", "17", (12, 6), dxfattribs={"height": 1, "lock_position": 1})
        windows = [("attributes", (5, 0, 35, 15))]
    elif name == "widths":
        # Default widths 1.5 to 3.25, taken by vertices that give none; vertices widening 0 to 4 and back.
        msp.add_polyline2d([(0, 0), (30, 0), (30, 20)],
                           dxfattribs={"default_start_width": 1.5, "default_end_width": 3.25})
        msp.add_polyline2d([(0, 40, 0, 4), (20, 40, 4, 0), (40, 50, 0, 0)], format="xyse")
        windows = [("defaults", (-5, -5, 35, 25)), ("vertices", (-5, 30, 45, 55))]
    elif name == "viewports":
        # Model space tiled into a left and a right viewport; a solid hatch.
        doc.viewports.delete_config("*Active")
        for (x0, x1), center, height in (((0, 0.5), (10, 10), 30), ((0.5, 1), (50, 10), 60)):
            doc.viewports.new("*Active", dxfattribs={"lower_left": (x0, 0), "upper_right": (x1, 1), "center": center,
                                                     "height": height})
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (20, 0), (20, 10), (0, 10)], is_closed=True)
    elif name in ("acis", "acis-unknown"):
        body = acis.body_from_mesh(forms.cube())
        for kind in ("3DSOLID", "BODY", "REGION"):
            entity = msp.new_entity(kind, {})
            if doc.dxfversion >= "AC1027":
                entity.sab = acis.export_sab([body])
            else:
                entity.sat = acis.export_sat([body])
            if name == "acis-unknown":
                entity.sat = with_unknown_attribute(entity.sat)
    else:
        print("no such drawing", name)
        return 2
    doc.saveas(path)
    print("".join("area %s %s\n" % (w, ",".join(str(v) for v in box)) for w, box in windows), end="")
    return 0


def with_unknown_attribute(sat):
    """The body of SAT data given an attribute of a kind whose layout its readers need not know (a
    colour, as a modeler's application adds them), as the record before the end's."""
    lines = list(sat)
    index = sum(line.count("#") for line in lines[3:])
    body = next(i for i, line in enumerate(lines) if line.startswith("body "))
    lines[body] = lines[body].replace("body $-1 ", "body $%d " % index, 1)
    lines.insert(len(lines) - 1, "color-adesk-attrib $-1 -1 $-1 $-1 $0 1 #")
    return lines


def values(path):
    doc = ezdxf.readfile(path)

    def named(handle):
        record = doc.entitydb.get(handle)
        if record is None:
            return "missing"
        return record.dxftype() + ":" + record.dxf.get("name", "-")

    def shown(key, value):
        if key.endswith("_handle") or key == "dimtxsty_handle":
            return key + "=" + named(value)
        if isinstance(value, float):
            return f"{key}={value!r}"
        if isinstance(value, tuple) or hasattr(value, "x"):
            return key + "=" + ",".join(repr(float(c)) for c in value)
        return f"{key}={value!r}"

    for style in sorted(doc.dimstyles, key=lambda s: s.dxf.name):
        attribs = style.dxfattribs(drop={"handle", "owner"})
        print("dimstyle", style.dxf.name, *(shown(k, v) for k, v in sorted(attribs.items())))
    attributes = [a for ref in doc.modelspace().query("INSERT") for a in ref.attribs]
    attributes += [a for block in doc.blocks for a in block.query("ATTDEF")]
    for a in attributes:
        embedded = a.virtual_mtext_entity() if a.has_embedded_mtext_entity else None
        print(a.dxftype(), a.dxf.tag, "type=%d" % a.dxf.get("attribute_type", 1), repr(a.dxf.text),
              "embedded=" + (repr(embedded.text) if embedded else "-"),
              *((shown("insert", embedded.dxf.insert), shown("height", embedded.dxf.char_height)) if embedded else ()),
              "locked=%d" % a.dxf.get("lock_position", 0))
    for p in doc.modelspace().query("POLYLINE"):
        print("POLYLINE", shown("start", p.dxf.get("default_start_width", 0.0)),
              shown("end", p.dxf.get("default_end_width", 0.0)),
              *("%r/%r" % (v.dxf.get("start_width", 0.0), v.dxf.get("end_width", 0.0)) for v in p.vertices))
    for vp in doc.viewports:
        print("VPORT", vp.dxf.name, shown("lower_left", vp.dxf.lower_left), shown("upper_right", vp.dxf.upper_right),
              shown("center", vp.dxf.center), shown("height", vp.dxf.height))
    for h in doc.modelspace().query("HATCH"):
        lines = len(h.pattern.lines) if h.pattern else 0
        print("HATCH", "solid=%d" % h.dxf.solid_fill, h.dxf.pattern_name, "pattern_lines=%d" % lines)
    return 0


def sat_in_groups(path):
    """Each entity's SAT as groups 1 and 3 of the file hold it, by handle: ezdxf reads them only in
    files before R2013."""
    from ezdxf.entities.acis import tags2textlines
    from ezdxf.lldxf.tagger import ascii_tags_loader
    from ezdxf.tools import crypt

    found, kind, handle, tags = {}, None, None, []
    with open(path, encoding="utf8", errors="replace") as stream:
        for tag in list(ascii_tags_loader(stream)) + [None]:
            if tag is None or tag.code == 0:
                if handle and tags:
                    found[handle] = list(crypt.decode(tags2textlines(tags)))
                kind, handle, tags = tag and tag.value, None, []
            elif kind not in ("3DSOLID", "BODY", "REGION"):
                continue
            elif tag.code == 5 and handle is None:
                handle = tag.value
            elif tag.code in (1, 3):
                tags.append(tag)
    return found


def acis_data(path):
    doc = ezdxf.readfile(path)
    kept_as_text = sat_in_groups(path) if doc.dxfversion >= "AC1027" else {}
    for e in doc.modelspace().query("3DSOLID BODY REGION"):
        data = e.acis_data or kept_as_text.get(e.dxf.handle, b"")
        form = "SAB" if isinstance(data, (bytes, bytearray)) else "SAT"
        digest = hashlib.sha256(bytes(data) if form == "SAB" else "\n".join(data).encode()).hexdigest()
        faces = []
        if data:
            for mesh in (acis.mesh_from_body(b) for b in acis.load(data)):
                for m in mesh:
                    for face in m.faces:
                        faces.append(sorted(tuple(round(c, 9) + 0.0 for c in m.vertices[v]) for v in face))
        print(e.dxftype(), form, len(data), digest, "faces=%d" % len(faces), *sorted(str(f) for f in faces))
    return 0


def canonical_records(data):
    """SAB's records as ezdxf parses them, each pointer given as the place of the record it points to
    in the order they are reached from the first body (a writer may order its records otherwise), each
    value with its tag."""
    from ezdxf.acis import sab
    from ezdxf.acis.const import Tags

    entities = sab.parse_sab(bytes(data)).entities
    end = [e for e in entities if e.name.startswith("End-of-")]
    records = [e for e in entities if not e.name.startswith("End-of-")]
    order, queue = {}, [e for e in records if e.name == "body"][:1]
    while queue:
        e = queue.pop(0)
        if id(e) in order or e.is_null_ptr:
            continue
        order[id(e)] = len(order)
        queue.append(e.attributes)
        queue.extend(t.value for t in e.data if t.tag == Tags.POINTER)

    def place(e):
        return -1 if e.is_null_ptr else order.get(id(e), "unreached")

    shown = []
    for e in sorted((e for e in records if id(e) in order), key=lambda e: order[id(e)]):
        values = [(int(t.tag), place(t.value) if t.tag == Tags.POINTER else t.value) for t in e.data]
        shown.append((e.name, place(e.attributes), e.id, values))
    return shown, len(records), [e.name for e in end]


def sab_of_sat(original, back):
    """For each 3DSOLID, BODY and REGION of ORIGINAL (SAT), in order, whether the SAB that BACK holds
    for the one in the same place is what ezdxf's ACIS writer makes of that SAT in its version: its
    header's fields, its records (types and values, pointers by the records they reach) and its end."""
    from ezdxf.acis import sab, sat

    kinds = "3DSOLID BODY REGION"
    pairs = zip(ezdxf.readfile(original).modelspace().query(kinds), ezdxf.readfile(back).modelspace().query(kinds))
    for given, written in pairs:
        text, data = given.sat, written.acis_data
        if not isinstance(data, (bytes, bytearray)) or not data:
            print(given.dxftype(), "no SAB")
            continue
        header, _ = sat.parse_header(text)
        ezdxf_data = acis.export_sab(acis.load(text), version=header.version)
        decoder = sab.Decoder(bytes(data))
        held = decoder.read_header()
        fields = ("version", "n_records", "n_entities", "flags", "product_id", "acis_version", "creation_date",
                  "units_in_mm")
        differing = [f for f in fields if getattr(held, f) != getattr(header, f)]
        records, count, end = canonical_records(data)
        expected, expected_count, _ = canonical_records(ezdxf_data)
        same = records == expected and count == expected_count
        print(given.dxftype(), "header=" + ("same" if not differing else ",".join(differing)),
              "records=%s(%d)" % ("same" if same else "differ", count),
              "end=" + ("same" if end == [text[-1].strip()] else ",".join(end)))
        if not same:
            for got, want in zip(records, expected):
                if got != want:
                    print("  first differing record:", got, "ezdxf:", want)
                    break
    return 0


def reading(data):
    """What ezdxf's ACIS loader reads of SAT or SAB: each body's faces, or the kind of its failure."""
    try:
        faces = []
        for mesh in (acis.mesh_from_body(b) for b in acis.load(data)):
            for m in mesh:
                faces.extend(sorted(tuple(round(c, 9) + 0.0 for c in m.vertices[v]) for v in face) for face in m.faces)
        return "faces " + " ".join(sorted(str(f) for f in faces))
    except Exception as failure:  # noqa: B902 - whatever the loader raises of damaged data is compared
        return "unreadable " + type(failure).__name__


def same_acis(*paths):
    """For pairs of files (one read and one written of it), each 3DSOLID, BODY and REGION in order:
    whether ezdxf reads from the written one's data (SAB, or SAT kept in groups 1 and 3) what it reads
    from the read one's SAT. Prints each that differs ("differs ..."), then the written forms counted."""
    kinds = "3DSOLID BODY REGION"
    forms = {"SAB": 0, "SAT": 0}
    unreadable = 0
    for given_path, back_path in zip(paths[::2], paths[1::2]):
        kept_as_text = sat_in_groups(back_path)
        back_entities = ezdxf.readfile(back_path).modelspace().query(kinds)
        for given, back in zip(ezdxf.readfile(given_path).modelspace().query(kinds), back_entities):
            data = back.acis_data or kept_as_text.get(back.dxf.handle, [])
            forms["SAB" if isinstance(data, (bytes, bytearray)) else "SAT"] += 1
            was, now = reading(given.sat), reading(data)
            unreadable += was.startswith("unreadable")
            if was != now:
                print("differs", back_path, given.dxftype(), "read:", was[:200], "written:", now[:200])
    print("SAB=%d SAT=%d unreadable=%d" % (forms["SAB"], forms["SAT"], unreadable))
    return 0


if __name__ == "__main__":
    modes = {"make": make, "values": values, "acis": acis_data, "sab": sab_of_sat, "same-acis": same_acis}
    sys.exit(modes[sys.argv[1]](*sys.argv[2:]))
