"""The outside writer and reader of drawings that reference and repeat what they draw, for the tests: ezdxf
(python3-ezdxf, installed by scripts/deps.sh).

  ezdxf_blocks.py make FILE NAME VERSION
                                writes the drawing NAME in that DXF version: xref (two external
                                references, the plan beneath as a resolved one and an overlay, each
                                inserted, and a line), arcdim (an arc and its arc length dimension),
                                table (a table of two rows and three columns whose file holds no table
                                style, drawn by its block of 7 lines and 6 multiline texts of height
                                1.5; R2007 on), mleader (a multileader whose content is a block with an
                                attribute definition, the value "К7" given it), substitutions (the
                                header's dimension style and a layer's line type named and not defined),
                                order (a block defined before the block it inserts, a block that
                                inserts itself and two that insert each other), chain-N (N blocks each
                                inserting the one before, the last inserted in model space), kinds (all
                                of these that the version holds, for the damage runs)
  ezdxf_blocks.py blocks FILE   prints the header's $DIMSTYLE, then each block but model and paper
                                space: its name, flags (70), path (1, "-" for none) and the kinds of
                                its entities in their order; then each layer: its name and line type
  ezdxf_blocks.py arcs FILE     prints each arc ezdxf draws of each arc length dimension (its block's):
                                its centre x y, radius and start and end angles (degrees)
  ezdxf_blocks.py attributes FILE
                                prints each attribute ezdxf draws of each multileader's block content:
                                its tag, text, insertion point x y, height and rotation (degrees)
"""
import sys

import ezdxf
from ezdxf.entities import factory
from ezdxf.lldxf.extendedtags import ExtendedTags
from ezdxf.math import Vec2
from ezdxf.render.mleader import BlockAlignment, ConnectionSide

# The checks' common script beside this one, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
from ezdxf_check import new_drawing  # noqa: E402


def add_xrefs(doc, msp):
    # The plan beneath, resolved (4 | 32), and an overlay (4 | 8 | 32); neither file is beside the drawing.
    doc.add_xref_def("base-plan.dwg", "ПОДОСНОВА", flags=4 | 32)
    doc.add_xref_def("..\\plans\\overlay.dxf", "НАЛОЖЕНИЕ", flags=4 | 8 | 32)
    msp.add_blockref("ПОДОСНОВА", (10, 20))
    msp.add_blockref("НАЛОЖЕНИЕ", (0, 0))
    msp.add_line((0, 0), (10, 10))


def add_arc_dimension(msp):
    # The quarter arc of radius 20 about (100, 0) and its length, 10 pi.
    msp.add_arc((100, 0), 20, 0, 90)
    msp.add_arc_dim_3p(base=(100, 25), center=(100, 0), p1=(120, 0), p2=(100, 20), dimstyle="EZ_CURVED").render()


TABLE_TEXTS = [["Пикет", "Отметка", "Уклон"], ["ПК0+00", "152.30", "0.012"]]
TABLE_WIDTHS = [30.0, 30.0, 30.0]
TABLE_ROW = 8.0


def add_table(doc, msp):
    # The block that draws it, in the table's own coordinates from its top left corner: 3 rules across
    # and 4 down, and each cell's text 1.5 high, 1.5 inside its top left corner.
    block = doc.blocks.new_anonymous_block("T")
    width = sum(TABLE_WIDTHS)
    for r in range(len(TABLE_TEXTS) + 1):
        block.add_line((0, -r * TABLE_ROW), (width, -r * TABLE_ROW))
    x = 0.0
    for c in range(len(TABLE_WIDTHS) + 1):
        block.add_line((x, 0), (x, -len(TABLE_TEXTS) * TABLE_ROW))
        x += TABLE_WIDTHS[c] if c < len(TABLE_WIDTHS) else 0
    for r, row in enumerate(TABLE_TEXTS):
        x = 0.0
        for c, text in enumerate(row):
            block.add_mtext(text, dxfattribs={"insert": (x + 1.5, -r * TABLE_ROW - 1.5), "char_height": 1.5,
                                              "attachment_point": 1, "width": TABLE_WIDTHS[c] - 3})
            x += TABLE_WIDTHS[c]
    # The table entity as a writer without table styles gives it (no 342): its block (2, 343), insertion
    # point, direction, sizes and each cell's text.
    groups = [(0, "ACAD_TABLE"), (100, "AcDbEntity"), (8, "0"), (100, "AcDbBlockReference"), (2, block.name),
              (10, 10.0), (20, 50.0), (30, 0.0), (100, "AcDbTable"), (280, 0), (343, block.block_record_handle),
              (11, 1.0), (21, 0.0), (31, 0.0), (90, 22), (91, len(TABLE_TEXTS)), (92, len(TABLE_WIDTHS)),
              (93, 0), (94, 0), (95, 0), (96, 0)]
    groups += [(141, TABLE_ROW)] * len(TABLE_TEXTS) + [(142, w) for w in TABLE_WIDTHS]
    for row in TABLE_TEXTS:
        for text in row:
            groups += [(171, 1), (172, 0), (173, 0), (174, 0), (175, 1), (176, 1), (91, 0), (178, 0), (145, 0.0),
                       (1, text)]
    table = factory.load(ExtendedTags.from_text("".join("%d\n%s\n" % g for g in groups)), doc)
    doc.entitydb.add(table)  # a handle of its own
    msp.add_entity(table)
    table.dxf.owner = msp.block_record_handle


def add_mleader(doc, msp):
    # A manhole's block: a circle and the definition of its number; the content scaled 1.5, turned 30
    # degrees.
    block = doc.blocks.new("КОЛОДЕЦ")
    block.add_circle((0, 0), 2)
    block.add_attdef("НОМЕР", (-1, -0.5), dxfattribs={"height": 1.0})
    leader = msp.add_multileader_block("Standard")
    leader.set_content("КОЛОДЕЦ", scale=1.5, alignment=BlockAlignment.insertion_point)
    leader.set_attribute("НОМЕР", "К7")
    leader.add_leader_line(ConnectionSide.left, [(0, 0)])
    leader.build(insert=Vec2(20, 10), rotation=30)


def add_substitutions(doc, msp):
    # The header names a dimension style and a layer a line type that the file does not define.
    doc.header["$DIMSTYLE"] = "ISO-25"
    doc.layers.new("Стены", dxfattribs={"linetype": "ШТРИХ", "color": 1})
    msp.add_line((0, -10), (10, -10), dxfattribs={"layer": "Стены"})


def add_order(doc, msp):
    # "ВНЕШНИЙ" stands before "ВНУТРЕННИЙ", which it inserts; "САМ" inserts itself; "ПЕРВЫЙ" and
    # "ВТОРОЙ" insert each other.
    outer = doc.blocks.new("ВНЕШНИЙ")
    inner = doc.blocks.new("ВНУТРЕННИЙ")
    outer.add_blockref("ВНУТРЕННИЙ", (5, 0))
    outer.add_line((0, 0), (0, 5))
    inner.add_circle((0, 0), 1)
    msp.add_blockref("ВНЕШНИЙ", (0, 30))
    itself = doc.blocks.new("САМ")
    itself.add_line((0, 0), (2, 0))
    itself.add_blockref("САМ", (1, 1))
    msp.add_blockref("САМ", (20, 30))
    first, second = doc.blocks.new("ПЕРВЫЙ"), doc.blocks.new("ВТОРОЙ")
    first.add_line((0, 0), (0, 3))
    first.add_blockref("ВТОРОЙ", (1, 0))
    second.add_circle((0, 0), 0.5)
    second.add_blockref("ПЕРВЫЙ", (1, 0))
    msp.add_blockref("ПЕРВЫЙ", (40, 30))


def add_chain(doc, msp, count):
    block = doc.blocks.new("Б0")
    block.add_line((0, 0), (1, 0))
    for k in range(1, count):
        block = doc.blocks.new("Б%d" % k)
        block.add_blockref("Б%d" % (k - 1), (0, 0))
    msp.add_blockref("Б%d" % (count - 1), (0, -20))


def make(path, name, version):
    doc, msp = new_drawing(version)
    kinds = ["xref", "arcdim", "table", "mleader", "substitutions", "order", "chain-20"] if name == "kinds" else [name]
    for kind in kinds:
        if kind == "xref":
            add_xrefs(doc, msp)
        elif kind == "arcdim" and version != "R12":
            add_arc_dimension(msp)
        elif kind == "table" and version >= "R2007":
            add_table(doc, msp)
        elif kind == "mleader" and version != "R12":
            add_mleader(doc, msp)
        elif kind == "substitutions":
            add_substitutions(doc, msp)
        elif kind == "order":
            add_order(doc, msp)
        elif kind.startswith("chain-"):
            add_chain(doc, msp, int(kind[len("chain-"):]))
        elif name != "kinds":
            print("no such drawing", name, version)
            return 2
    doc.saveas(path)
    return 0


def blocks(path):
    doc = ezdxf.readfile(path)
    print("header $DIMSTYLE", doc.header.get("$DIMSTYLE", "-"))
    for block in doc.blocks:
        if block.name.upper() in ("*MODEL_SPACE", "*PAPER_SPACE"):
            continue
        start = block.block
        print("block", block.name, start.dxf.get("flags", 0), start.dxf.get("xref_path", "") or "-",
              *[e.dxftype() for e in block])
    for layer in doc.layers:
        print("layer", layer.dxf.name, layer.dxf.get("linetype", "-"))
    return 0


def attributes(path):
    doc = ezdxf.readfile(path)
    for leader in doc.modelspace().query("MULTILEADER"):
        for e in leader.virtual_entities():
            if e.dxftype() != "INSERT":
                continue
            for a in e.attribs:
                print("attrib", a.dxf.tag, a.dxf.text, "%.9f %.9f %.9f %.9f" % (a.dxf.insert.x, a.dxf.insert.y,
                                                                                 a.dxf.height, a.dxf.rotation))
    return 0


def arcs(path):
    doc = ezdxf.readfile(path)
    for dimension in doc.modelspace().query("ARC_DIMENSION"):
        for e in dimension.virtual_entities():
            if e.dxftype() == "ARC":
                print("arc %.9f %.9f %.9f %.9f %.9f" % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.start_angle,
                                                       e.dxf.end_angle))
    return 0


if __name__ == "__main__":
    modes = {"make": make, "blocks": blocks, "attributes": attributes, "arcs": arcs}
    sys.exit(modes[sys.argv[1]](*sys.argv[2:]))
