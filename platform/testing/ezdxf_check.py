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
  ezdxf_check.py draw FILE      renders model space with ezdxf's drawing add-on and prints, for each
                                entity that drew anything, its type, handle, the number of primitives
                                drawn and their extents (min x, min y, max x, max y)
  ezdxf_check.py proxies FILE   prints each model space entity: its type, handle and the number of
                                entities ezdxf's proxy graphics decoder makes of its proxy graphics (0
                                without any; an error ends the line with "error")
  ezdxf_check.py looks FILE     prints each entity ezdxf's proxy graphics decoder makes of the proxy
                                graphics of each model space entity, one a line: its type, its true
                                colour (six hexadecimal digits, "-" for none), its constant width
                                ("-" where it has none) and its vertices x,y (of a HATCH its first path's);
                                of a TEXT its style=NAME, font=FILE of that style, height=, width=
                                (width factor) and oblique= (degrees)
  ezdxf_check.py tables FILE    prints each ACAD_TABLE: its handle, block name and the number of
                                entities in that block; then each layer record of the file: its line
                                type ("-" for none), whether the file defines that line type, its name
  ezdxf_check.py outside FILE VERSION
                                writes a drawing of ezdxf's own in that DXF version (R2000, R2010,
                                R2018; before R2007 in code page 1251) of what the host reads from outside
                                files: 2D and 3D polylines,
                                a block with an attribute definition inserted with its attribute, a
                                rotated dimension, a solid, a trace, a multiline text rotated by 30
                                degrees and a line
  ezdxf_check.py areas FILE WINDOWS HOST OUT
                                renders model space with ezdxf's drawing add-on (matplotlib) on white
                                paper into OUT/NAME.png for each window of WINDOWS (lines "KIND NAME
                                X1,Y1,X2,Y2") whose host picture HOST/NAME.png exists, at that picture's
                                size and placement (the window 16 pixels inside its edges; the texts
                                wholly inside the window, as the host shows them there), and prints
                                for each: its name, then the shares of the picture inside the window
                                that are ink (not white) and dark (nearly black) in the host's picture
                                and in ezdxf's, then the largest such differences over a grid of cells
  ezdxf_check.py pictures WINDOWS HOST OTHER
                                prints the same of the pictures OTHER/NAME.png against HOST/NAME.png
  ezdxf_check.py summary FILE   prints each model space entity: type, layer, and what places it (the
                                vertices of polylines, attribute tags and texts, the text of multiline
                                texts and its rotation, corners of solids and traces), reals rounded
  ezdxf_check.py case FILE NAME VERSION [FORM]
                                writes one of the outside drawings the host once drew wrong, in that DXF
                                version (as binary DXF for the form bin): meshes (a polyface cube, two
                                edges of its bottom invisible, and a polygon mesh closed along its
                                rows), dimensions (a rotated linear and a diameter one), ellipse (an
                                arc across parameter 0), block (a red dashed reference of a block with
                                an attribute definition, its own colour, a ByLayer and a ByBlock
                                entity), text (texts upside down and in mirrored and stretched
                                references), widths (a polyline widening from 1 to 6), mtext (a height
                                change and a middle-centre text of two lines), hatch (the predefined
                                pattern BRICK)
  ezdxf_check.py kinds FILE NAME VERSION
                                writes one of the drawings of the kinds civil drawings carry, in that
                                DXF version: mtext (static and dynamic columns, a text wrapped at its
                                width, a line twice as high, a bold word), hatch (a gradient, the
                                three styles over nested loops, ellipse-arc and spline edges), spline
                                (by fit points with end tangents, by control points with weights),
                                linetype (a line type with a text element), proxies (a mesh and a
                                helix, which the host keeps as proxies), edges (a hatch bounded by a
                                line, a spline, a line and an arc), fit (splines by fit points, with
                                and without end tangents), tall (static columns of height 120 whose
                                texts are longer), shapes (a clipped image and a mesh), symbols (a
                                feature control frame of symbols), faces (3D faces), r12kept (a shape
                                and a paper space viewport, for R12), and prints its windows, one a
                                line ("area NAME X1,Y1,X2,Y2"), for the pictures compared
  ezdxf_check.py same FILE AGAIN
                                prints each model space entity of FILE whose values AGAIN does not hold
                                as FILE does (its DXF attributes that FILE gives, the text and columns of
                                multiline texts, a hatch's pattern lines, a polyline's vertices or a
                                polyface's faces), then "differing N of M"; exit 1 for N > 0
  ezdxf_check.py curves FILE    prints each model space SPLINE, one a line: its handle and 401 points along
                                the curve ezdxf makes of it (through its fit points for a spline given
                                by them), x,y,z with every digit
  ezdxf_check.py frames FILE    prints each model space IMAGE, one a line: its handle and the corners of its
                                clip boundary in the world as ezdxf places them (the first again last)
  ezdxf_check.py kept FILE      prints each SHAPE (insert, size, name, rotation) and VIEWPORT (centre,
                                width, height, status, id)
  ezdxf_check.py variable FILE NAME
                                prints the value of the header variable NAME ("$LUPREC")
  ezdxf_check.py readable FOLDER
                                reads every DXF file of the folder (one process for them all), prints
                                each that ezdxf refuses with why, then "refused N of M"; exit 1 for N > 0
                                or no files
  ezdxf_check.py linetypes FILE  prints each line type: its name, description, length and pattern
                                groups (each element's text, style, scale and offsets among them)
  ezdxf_check.py header FILE AGAIN
                                prints each header variable of FILE that AGAIN lacks or holds another
                                value of (but the version, the code page and the handle seed, which a
                                writer sets, and the GUIDs FILE holds as null, which ezdxf makes anew as
                                it reads), then "differing N of M" (M: FILE's variables); exit 1 for N > 0
  ezdxf_check.py geometry FILE  prints each model space entity and, for references, each entity of its
                                block: its type and what places it, reals rounded
  ezdxf_check.py mtexts FILE    prints each MTEXT of the file (linked columns too): its handle, insert,
                                width, text and extended data of the application ACAD
  ezdxf_check.py columns FILE   prints each model space MTEXT in columns, one a line: its handle, then
                                its insert, text direction (x,y,z), text height, width, defined height,
                                the columns' width and gutter, total width and height and each column's
                                height, as NAME=VALUE, reals with every digit
  ezdxf_check.py forms FILE VERSION FORM
                                writes one drawing of what files of every version hold (layers and line
                                types, a text style, lines, arcs, circles, points, texts, 2D polylines
                                with bulges and widths, a 3D polyline, a polyface and a polygon mesh,
                                solids, traces, 3D faces, a block with an attribute definition inserted
                                turned and scaled with its attribute) in that DXF version (R12 too) and
                                form: asc, asc-nohandles (R12 without handles) or bin (binary DXF)
  ezdxf_check.py extents FILE   prints the window of all of model space as ezdxf bounds it, a twentieth
                                wider on every side ("area all X1,Y1,X2,Y2")
  ezdxf_check.py wraps FILE     prints each model space MTEXT: its handle, the number of lines ezdxf's
                                drawing add-on wraps it into and each line after a tab
  ezdxf_check.py hatches FILE   prints each model space HATCH, one a line: its handle, its gradient's
                                rotation in degrees ("-" without a gradient) and its seed points in the
                                world, reals rounded to 6 places
"""
import logging
import math
import sys

import ezdxf
from ezdxf import recover

# The files written are the same on every run (their dates and GUIDs fixed; the process's hash seed is
# fixed by the tests that run it), so that a test's damage of a byte at an offset is the same damage.
ezdxf.options.write_fixed_meta_data_for_testing = True
# Texts of a style whose font matplotlib lacks are measured in its default font, which it would say of
# every text on the output the tests read.
logging.getLogger("matplotlib.font_manager").disabled = True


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


def draw(path):
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.debug_backend import BasicBackend

    class CountingBackend(BasicBackend):
        """Notes what is drawn under each entity of the layout (virtual entities under theirs)."""

        def __init__(self):
            super().__init__()
            self.stack = []
            self.drawn = {}

        def enter_entity(self, entity, properties):
            self.stack.append(entity)

        def exit_entity(self, entity):
            self.stack.pop()

        def note(self, points):
            if not self.stack:
                return
            top = self.stack[0]
            key = (top.dxftype(), top.dxf.get("handle", "?"))
            entry = self.drawn.setdefault(key, [0, float("inf"), float("inf"), float("-inf"), float("-inf")])
            entry[0] += 1
            for p in points:
                entry[1] = min(entry[1], p.x)
                entry[2] = min(entry[2], p.y)
                entry[3] = max(entry[3], p.x)
                entry[4] = max(entry[4], p.y)

        def draw_point(self, pos, properties):
            self.note([pos])

        def draw_line(self, start, end, properties):
            self.note([start, end])

        def draw_filled_polygon(self, points, properties):
            self.note(list(points))

        def draw_text(self, text, transform, properties, cap_height):
            # The text's box, each character 0.7 of the height wide.
            from ezdxf.math import Vec3
            h = cap_height
            w = 0.7 * len(text) * h
            self.note([transform.transform(Vec3(x, y, 0)) for x, y in ((0, 0), (w, 0), (0, h), (w, h))])

    doc = ezdxf.readfile(path)
    backend = CountingBackend()
    Frontend(RenderContext(doc), backend).draw_layout(doc.modelspace(), finalize=True)
    for (dxftype, handle), (count, x0, y0, x1, y1) in backend.drawn.items():
        print(dxftype, handle, count, repr(x0), repr(y0), repr(x1), repr(y1))
    return 0


def areas(path, windows, host_folder, out_folder):
    import os

    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.image as mpimg
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.config import Configuration
    from ezdxf.addons.drawing.frontend import is_spatial_text
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.math import Vec3

    margin = 16  # pixels between a host picture's edge and its window
    dpi = 72  # a line of the thinnest weight is a pixel wide, as in the host's picture

    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    # An entity on a layer the file does not define is drawn on a layer of the defaults, as the host (and
    # CAD programs) make it; ezdxf would draw it in white.
    defined = {layer.dxf.name.lower() for layer in doc.layers}
    for name in sorted({e.dxf.get("layer", "0") for e in msp if e.dxf.is_supported("layer")}):
        if name.lower() not in defined:
            doc.layers.add(name)
            defined.add(name.lower())
    # ezdxf's add-on draws a line weight's millimetres as points (a pixel each at 72 dpi); the host plots a
    # millimetre as 96 / 25.4 pixels, as the paper it stands for, and the default weight as 0.13 mm.
    RenderContext.default_lineweight = lambda self: 0.13
    config = Configuration.defaults().with_changes(lineweight_scaling=96 / 25.4)
    ctx = RenderContext(doc)
    ctx.set_current_layout(msp)
    ctx.current_layout_properties.set_colors("#ffffff")
    # A multi-line text's mask in the colour behind the drawing: ezdxf cannot know that colour and draws
    # no mask; behind these pictures it is the paper's white.
    for mtext in msp.query("MTEXT"):
        if (mtext.dxf.get("bg_fill", 0) & 3) == 3:
            mtext.set_bg_color((255, 255, 255), scale=mtext.dxf.get("box_fill_scale", 1.5))

    class MaskingFrontend(Frontend):
        """Draws a multi-line text with a mask as ezdxf draws one with formatting codes: its simpler way,
        for a text of plain lines, leaves the mask out."""

        def draw_mtext_entity(self, entity, properties):
            plane = not is_spatial_text(Vec3(entity.dxf.extrusion))
            if entity.dxf.get("bg_fill", 0) and plane and not entity.has_columns:
                self.draw_complex_mtext(entity, properties)
            else:
                super().draw_mtext_entity(entity, properties)

    figure = plt.figure()
    ax = figure.add_axes([0, 0, 1, 1])
    # Each window sets the axes' limits, so the data limits that matplotlib works out for every shape
    # added (the extrema of each of its curves) would never be used.
    ax._update_patch_limits = lambda patch: None

    class TextBox:
        """The box of a text's glyphs and its start, where the host begins its box. The box of the
        glyphs' control points holds that of their curves: a window holds the text wholly when it
        holds the first, and not at all when it misses it; only in between are the curves' own
        extrema worked out (once)."""

        def __init__(self, patch, start):
            self.patch, self.start = patch, start
            vertices = patch.get_path().vertices
            self.outer = self._with_start(vertices[:, 0].min(), vertices[:, 1].min(), vertices[:, 0].max(),
                                          vertices[:, 1].max()) if len(vertices) else None
            self.exact = None

        def _with_start(self, x0, y0, x1, y1):
            s = self.start
            return min(x0, s.x), min(y0, s.y), max(x1, s.x), max(y1, s.y)

        def box(self):
            if self.exact is None:
                b = self.patch.get_path().get_extents()
                self.exact = self._with_start(b.x0, b.y0, b.x1, b.y1)
            return self.exact

        def inside(self, x0, y0, x1, y1):
            def holds(b):
                return b[0] >= x0 and b[2] <= x1 and b[1] >= y0 and b[3] <= y1

            if self.outer is not None and holds(self.outer):
                return True
            if self.outer is not None and (self.outer[2] < x0 or self.outer[0] > x1 or self.outer[3] < y0 or
                                           self.outer[1] > y1):
                return False
            return holds(self.box())

    class TextNotingBackend(MatplotlibBackend):
        """Notes the shapes of the texts, so that a window shows only the texts wholly inside it, as
        the host's window pictures do."""

        texts = []

        def draw_text(self, text, transform, properties, cap_height):
            before = len(self.ax.patches)
            super().draw_text(text, transform, properties, cap_height)
            start = transform.transform((0, 0, 0))
            for patch in self.ax.patches[before:]:
                self.texts.append(TextBox(patch, start))

    MaskingFrontend(ctx, TextNotingBackend(ax), config=config).draw_layout(
        msp, finalize=False, layout_properties=ctx.current_layout_properties)
    # The plan extents of every other artist: a window's picture renders only those that reach into it.
    texts = {id(text.patch) for text in TextNotingBackend.texts}
    shapes = [(artist, _artist_extents(artist)) for artist in ax.get_children() if id(artist) not in texts]
    shapes = [(artist, box) for artist, box in shapes if box is not None]
    ax.set_axis_off()
    ax.set_facecolor("#ffffff")
    figure.set_facecolor("#ffffff")
    for line in open(windows, encoding="utf8"):
        words = line.split()
        if len(words) != 3 or line.startswith("#"):
            continue
        name = words[1]
        host_png = os.path.join(host_folder, name + ".png")
        if not os.path.exists(host_png):
            continue
        x0, y0, x1, y1 = (float(v) for v in words[2].split(","))
        host = mpimg.imread(host_png)[:, :, :3]
        height, width = host.shape[:2]
        sx = (width - 2 * margin) / (x1 - x0)
        sy = (height - 2 * margin) / (y1 - y0)
        for text in TextNotingBackend.texts:
            text.patch.set_visible(text.inside(x0, y0, x1, y1))
        # Beyond the picture by more than any line's width and its smoothing, an artist leaves no pixel in it.
        far = 4 * margin
        fx0, fy0, fx1, fy1 = x0 - far / sx, y0 - far / sy, x1 + far / sx, y1 + far / sy
        for shape, (bx0, by0, bx1, by1) in shapes:
            shape.set_visible(bx1 >= fx0 and bx0 <= fx1 and by1 >= fy0 and by0 <= fy1)
        ax.set_xlim(x0 - margin / sx, x1 + margin / sx)
        ax.set_ylim(y0 - margin / sy, y1 + margin / sy)
        figure.set_size_inches(width / dpi, height / dpi)
        out_png = os.path.join(out_folder, name + ".png")
        figure.savefig(out_png, dpi=dpi, facecolor="#ffffff")
        _compare_pictures(name, host, mpimg.imread(out_png)[:, :, :3])
    return 0


def _artist_extents(artist):
    """The plan extents (x0, y0, x1, y1) of what an artist of ezdxf's matplotlib backend draws, every
    control point of its curves included; None for any other artist (the axes' own background, spines
    and labels) and for one without a point, which are left as they are."""
    import numpy as np
    from matplotlib.collections import Collection
    from matplotlib.lines import Line2D
    from matplotlib.patches import Patch

    plan = artist.axes.transData if artist.axes is not None else None
    points = []
    if isinstance(artist, Line2D) and artist.get_transform() == plan:
        points.append(artist.get_xydata())
    elif isinstance(artist, Patch) and artist.get_transform() == plan:
        points.append(artist.get_path().vertices)
    elif isinstance(artist, Collection):
        # Scatter marks are placed by their offsets (their shapes are a fraction of a pixel); lines by
        # their paths.
        if artist.get_offset_transform() == plan:
            points.append(artist.get_offsets())
        if artist.get_transform() == plan:
            points += [path.vertices for path in artist.get_paths()]
        elif not points:
            return None
    else:
        return None
    points = [np.asarray(p, dtype=float).reshape(-1, 2) for p in points]
    points = [p for p in points if len(p)]
    if not points:
        return None
    every = np.concatenate(points)
    if not np.isfinite(every).any():
        return None
    with np.errstate(all="ignore"):
        box = (np.nanmin(every[:, 0]), np.nanmin(every[:, 1]), np.nanmax(every[:, 0]), np.nanmax(every[:, 1]))
    if not all(np.isfinite(box)):
        return None
    return tuple(float(v) for v in box)


def _compare_pictures(name, host, other):
    """Prints the shares of ink and of dark of two pictures of one window (the window 16 pixels inside
    their edges), and their largest differences over a grid of 8 by 8 cells."""
    import numpy as np

    margin, cells = 16, 8
    if other.shape != host.shape:
        print(name, "size", host.shape[1], host.shape[0], other.shape[1], other.shape[0])
        return

    def shares(rgb):
        # The largest and the smallest of each pixel's channels (np.maximum over the channel planes is
        # the same as max along the last axis, and much quicker).
        r, g, b = rgb[:, :, 0], rgb[:, :, 1], rgb[:, :, 2]
        top, bottom = np.maximum(np.maximum(r, g), b), np.minimum(np.minimum(r, g), b)
        ink = (top - bottom > 0.15) | (bottom < 0.85)
        dark = top < 0.3
        return ink, dark

    height, width = host.shape[:2]
    # Inside the window, clear of the host's frame along it.
    inner = (slice(margin + 3, height - margin - 3), slice(margin + 3, width - margin - 3))
    host_ink, host_dark = shares(host[inner])
    other_ink, other_dark = shares(other[inner])
    ch, cw = host_ink.shape[0] // cells, host_ink.shape[1] // cells
    worst_ink = worst_dark = 0.0
    for i in range(cells):
        for j in range(cells):
            cell = (slice(i * ch, (i + 1) * ch), slice(j * cw, (j + 1) * cw))
            worst_ink = max(worst_ink, abs(float(host_ink[cell].mean()) - float(other_ink[cell].mean())))
            worst_dark = max(worst_dark, abs(float(host_dark[cell].mean()) - float(other_dark[cell].mean())))
    print(name, f"{host_ink.mean():.5f}", f"{other_ink.mean():.5f}", f"{host_dark.mean():.5f}",
          f"{other_dark.mean():.5f}", f"{worst_ink:.5f}", f"{worst_dark:.5f}")


def pictures(windows, host_folder, other_folder):
    import os

    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.image as mpimg

    for line in open(windows, encoding="utf8"):
        words = line.split()
        if len(words) != 3 or line.startswith("#"):
            continue
        host_png = os.path.join(host_folder, words[1] + ".png")
        other_png = os.path.join(other_folder, words[1] + ".png")
        if os.path.exists(host_png) and os.path.exists(other_png):
            _compare_pictures(words[1], mpimg.imread(host_png)[:, :, :3], mpimg.imread(other_png)[:, :, :3])
    return 0


def proxies(path):
    from ezdxf.proxygraphic import ProxyGraphic
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        data = getattr(e, "proxy_graphic", None)
        if not data:
            print(e.dxftype(), e.dxf.handle, 0)
            continue
        try:
            count = len(list(ProxyGraphic(data, doc).virtual_entities()))
            print(e.dxftype(), e.dxf.handle, count)
        except Exception as error:
            print(e.dxftype(), e.dxf.handle, 0, "error", error)
    return 0


def looks(path):
    from ezdxf.proxygraphic import ProxyGraphic
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        data = getattr(e, "proxy_graphic", None)
        if not data:
            continue
        for v in ProxyGraphic(data, doc).virtual_entities():
            t = v.dxftype()
            color = f"{v.dxf.true_color:06X}" if v.dxf.hasattr("true_color") else "-"
            width = "-"
            points = []
            if t == "LWPOLYLINE":
                width = repr(v.dxf.const_width) if v.dxf.hasattr("const_width") else "-"
                points = [(x, y) for x, y in v.get_points("xy")]
            elif t == "HATCH" and len(v.paths):
                points = [(p[0], p[1]) for p in v.paths[0].vertices]
            elif t == "POLYLINE":
                points = [(p.dxf.location.x, p.dxf.location.y) for p in v.vertices]
            elif t == "TEXT":
                style = v.dxf.style
                font = doc.styles.get(style).dxf.font if doc.styles.has_entry(style) else "-"
                print(t, color, width, f"style={style}", f"font={font}", f"height={v.dxf.height!r}",
                      f"width={v.dxf.width!r}", f"oblique={v.dxf.oblique!r}")
                continue
            print(t, color, width, *[f"{x!r},{y!r}" for x, y in points])
    return 0


def tables(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        if e.dxftype() != "ACAD_TABLE":
            continue
        name = e.xtags.get_subclass("AcDbBlockReference").get_first_value(2, "")
        block = doc.blocks.get(name)
        print("table", e.dxf.handle, name, len(block) if block is not None else -1)
    # The layers as the file holds them (ezdxf's document adds those it wants when a file lacks them).
    from ezdxf.lldxf.tagger import ascii_tags_loader
    with open(path, encoding="utf8") as f:
        tags = list(ascii_tags_loader(f))
    layers = []
    for i, tag in enumerate(tags):
        if tag.code != 0 or tag.value != "LAYER":
            continue
        name, linetype = "", ""
        for t in tags[i + 1:]:
            if t.code == 0:
                break
            if t.code == 2:
                name = t.value
            if t.code == 6:
                linetype = t.value
        layers.append((name, linetype))
    for name, linetype in layers:
        print("layer", linetype or "-", "defined" if doc.linetypes.has_entry(linetype) else "missing", name)
    return 0


def new_drawing(version):
    """A new drawing of the DXF version, with ezdxf's standard styles, and its model space."""
    doc = ezdxf.new(version, setup=True)
    if version < "R2007":
        # Before R2007 texts are in the file's code page: Cyrillic's.
        doc.encoding = "cp1251"
    return doc, doc.modelspace()


def outside(path, version):
    doc, msp = new_drawing(version)
    msp.add_polyline2d([(0, 0), (10, 0), (10, 5)], dxfattribs={"layer": "П2"})
    msp.add_polyline3d([(0, 0, 1), (10, 0, 2), (10, 5, 3)], dxfattribs={"layer": "П3"})
    block = doc.blocks.new("ЗНАК")
    block.add_circle((0, 0), 1)
    block.add_attdef("НОМЕР", (1, 1), dxfattribs={"height": 0.5})
    ref = msp.add_blockref("ЗНАК", (20, 20))
    ref.add_attrib("НОМЕР", "17", (21, 21), dxfattribs={"height": 0.5})
    dim = msp.add_linear_dim(base=(0, -5), p1=(0, 0), p2=(10, 0), dimstyle="EZDXF")
    dim.render()
    msp.add_solid([(30, 0), (34, 0), (30, 3), (34, 3)], dxfattribs={"color": 1})
    msp.add_trace([(40, 0), (44, 0), (40, 1), (44, 1)], dxfattribs={"color": 2})
    msp.add_mtext("Повёрнутый текст", dxfattribs={"insert": (0, 30), "char_height": 2, "rotation": 30})
    msp.add_line((0, 40), (50, 40))
    doc.saveas(path)
    return 0


def summary(path):
    doc = ezdxf.readfile(path)

    def r(v):
        return f"{v:.6g}"

    for e in doc.modelspace():
        t = e.dxftype()
        values = []
        if t == "POLYLINE":
            values = ["3d" if e.is_3d_polyline else "2d"]
            values += [r(c) for v in e.vertices for c in v.dxf.location]
        elif t == "INSERT":
            values = [e.dxf.name] + [f"{a.dxf.tag}={a.dxf.text}" for a in e.attribs]
        elif t == "MTEXT":
            values = [e.text, r(e.get_rotation())]
        elif t in ("SOLID", "TRACE"):
            values = [r(c) for k in ("vtx0", "vtx1", "vtx2", "vtx3") for c in e.dxf.get(k)]
        elif t == "LINE":
            values = [r(c) for c in list(e.dxf.start) + list(e.dxf.end)]
        elif t == "DIMENSION":
            values = [r(e.get_measurement())]
        print(t, e.dxf.layer, *values)
    return 0


def add_columns(msp):
    """A text in three static columns and one in dynamic columns of given heights."""
    msp.add_mtext_static_columns(["Первая колонка текста", "Вторая колонка", "Третья"], 20, 2, 30,
                                 dxfattribs={"char_height": 2, "insert": (0, 50)})
    msp.add_mtext_dynamic_manual_height_columns("Динамическая колонка один\\Pдва\\Pтри\\Pчетыре\\Pпять",
                                                20, 2, [6, 6, 10],
                                                dxfattribs={"char_height": 2, "insert": (100, 50)})


def case(path, name, version, form="asc"):
    doc, msp = new_drawing(version)
    if name == "meshes":
        face = msp.add_polyface()
        cube = [(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0), (0, 0, 10), (10, 0, 10), (10, 10, 10), (0, 10, 10)]
        for f in ((0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)):
            face.append_face([cube[i] for i in f])
        face.optimize()
        # The bottom face's edges (0, 0, 0)-(10, 0, 0) and (10, 10, 0)-(0, 10, 0) invisible: a negative
        # corner number hides the edge that starts there.
        for f in face.faces():
            if all(v.dxf.location.z == 0 for v in f[:-1]):
                f[-1].dxf.vtx0 = -abs(f[-1].dxf.vtx0)
                f[-1].dxf.vtx2 = -abs(f[-1].dxf.vtx2)
        # Three rows of four corners, closed along the rows.
        mesh = msp.add_polymesh((3, 4))
        for m in range(3):
            for n in range(4):
                mesh.set_mesh_vertex((m, n), (20 + 5 * n, 10 * m, m * n))
        mesh.close(m_close=False, n_close=True)
    elif name == "dimensions":
        # From (0, 0) to (60, 40) along the line between them: 72.111 at 33.69 degrees.
        angle = math.degrees(math.atan2(40, 60))
        msp.add_linear_dim(base=(-10, 15), p1=(0, 0), p2=(60, 40), angle=angle, dimstyle="EZDXF").render()
        msp.add_diameter_dim(center=(100, 0), radius=20, angle=30, dimstyle="EZ_RADIUS").render()
    elif name == "ellipse":
        msp.add_ellipse((0, 0), major_axis=(20, 0), ratio=0.5, start_param=3 * math.pi / 2, end_param=math.pi / 2)
    elif name == "block":
        doc.layers.add("Блоки", color=3, linetype="CONTINUOUS")
        block = doc.blocks.new("ЗНАК")
        block.add_line((0, 0), (10, 0), dxfattribs={"color": 7})
        block.add_circle((5, 5), 3, dxfattribs={"linetype": "BYLAYER", "layer": "Блоки"})
        block.add_line((0, 10), (10, 10), dxfattribs={"color": 0, "linetype": "BYBLOCK"})
        block.add_attdef("НОМЕР", (0, -3), dxfattribs={"height": 1})
        ref = msp.add_blockref("ЗНАК", (100, 100), dxfattribs={"color": 1, "linetype": "DASHED"})
        ref.add_attrib("НОМЕР", "17", (100, 97), dxfattribs={"height": 1})
    elif name == "text":
        msp.add_text("Вниз", dxfattribs={"insert": (-10, 0), "height": 2, "extrusion": (0, 0, -1)})
        block = doc.blocks.new("НАДПИСЬ")
        block.add_text("Знак", dxfattribs={"insert": (0, 0), "height": 2})
        msp.add_blockref("НАДПИСЬ", (0, 20), dxfattribs={"xscale": -1})
        msp.add_blockref("НАДПИСЬ", (0, 40), dxfattribs={"xscale": 2, "yscale": 0.5})
    elif name == "widths":
        msp.add_lwpolyline([(0, 0, 1, 6), (50, 0, 0, 0)], format="xyse")
    elif name == "mtext":
        msp.add_mtext("Ab{\\H2x;Cd}", dxfattribs={"insert": (0, 0), "char_height": 2})
        centred = msp.add_mtext("Одна\\PДлинная строка",
                                dxfattribs={"insert": (50, 0), "char_height": 2})
        centred.dxf.attachment_point = 5
    elif name == "hatch":
        hatch = msp.add_hatch()
        hatch.set_pattern_fill("BRICK", scale=1)
        hatch.paths.add_polyline_path([(0, 0), (40, 0), (40, 30), (0, 30)], is_closed=True)
    else:
        print("no such case", name)
        return 2
    doc.saveas(path, fmt="bin" if form == "bin" else "asc")
    return 0


def fixed4(v):
    """A value to 4 decimals, -0 written as 0: both readers' values compare as texts."""
    v = round(v, 4)
    return f"{v + 0.0:.4f}"


def point4(p):
    return ",".join(fixed4(c) for c in p)


def geometry(path):
    doc = ezdxf.readfile(path)
    r, pt = fixed4, point4

    def describe(e, indent=""):
        t = e.dxftype()
        values = [t, e.dxf.get("layer", "0"), "color=%d" % e.dxf.get("color", 256),
                  "linetype=" + e.dxf.get("linetype", "BYLAYER").upper()]
        if t == "POLYLINE":
            if e.is_poly_face_mesh:
                values.append("polyface")
                for f in e.faces():
                    visible = "".join("0" if f[-1].dxf.get("vtx%d" % k, 0) < 0 else "1" for k in range(len(f) - 1))
                    values.append("/".join(pt(v.dxf.location) for v in f[:-1]) + ":" + visible)
            elif e.is_polygon_mesh:
                values.append("mesh %d %d closed=%d%d" % (e.dxf.m_count, e.dxf.n_count, e.is_m_closed,
                                                          e.is_n_closed))
                values += [pt(v.dxf.location) for v in e.vertices]
            else:
                values += [pt(v.dxf.location) for v in e.vertices]
        elif t == "DIMENSION":
            values += ["type=%d" % e.dimtype, "measurement=" + r(e.get_measurement()),
                       "angle=" + r(e.dxf.get("angle", 0))]
            values += [k + "=" + pt(e.dxf.get(k)) for k in ("defpoint", "defpoint2", "defpoint3", "defpoint4")
                       if e.dxf.hasattr(k)]
            block = e.get_geometry_block()
            values.append("block=%s" % ("-" if block is None else ",".join(sorted(b.dxftype() for b in block))))
        elif t == "ELLIPSE":
            # The same arc whatever turn its parameters are given in: its start and its sweep.
            start, sweep = e.dxf.start_param % math.tau, (e.dxf.end_param - e.dxf.start_param) % math.tau
            values += [pt(e.dxf.center), pt(e.dxf.major_axis), r(e.dxf.ratio), r(start), r(sweep or math.tau)]
        elif t in ("TEXT", "ATTRIB", "ATTDEF"):
            values += [e.dxf.text, pt(e.dxf.insert), r(e.dxf.height), r(e.dxf.get("rotation", 0)),
                       r(e.dxf.get("width", 1)), pt(e.dxf.get("extrusion", (0, 0, 1)))]
        elif t == "MTEXT":
            values += [e.text, pt(e.dxf.insert), r(e.dxf.char_height), "attach=%d" % e.dxf.attachment_point]
        elif t == "LWPOLYLINE":
            values += ["%s:%s:%s" % (pt((x, y)), r(s), r(w)) for x, y, s, w in e.get_points("xyse")]
        elif t == "INSERT":
            values += [e.dxf.name, pt(e.dxf.insert), r(e.dxf.xscale), r(e.dxf.yscale)]
            values += [f"{a.dxf.tag}={a.dxf.text}" for a in e.attribs]
        elif t == "HATCH":
            values += [e.dxf.pattern_name]
            if e.pattern:
                values += ["%s@%s+%s" % (r(l.angle), pt(l.base_point), pt(l.offset)) + ":" +
                           "/".join(r(d) for d in l.dash_length_items) for l in e.pattern.lines]
        elif t == "LINE":
            values += [pt(e.dxf.start), pt(e.dxf.end)]
        elif t == "CIRCLE":
            values += [pt(e.dxf.center), r(e.dxf.radius)]
        print(indent + " ".join(values))
        if t == "INSERT":
            for b in doc.blocks.get(e.dxf.name):
                describe(b, indent + "  ")

    for e in doc.modelspace():
        describe(e)
    return 0


def kinds(path, name, version):
    doc, msp = new_drawing(version)
    windows = []
    if name == "mtext":
        add_columns(msp)
        # 62 characters at width 30: wrapped at its spaces.
        msp.add_mtext("Длинный текст описания участка дороги, переносимый по ширине.",
                      dxfattribs={"char_height": 2, "insert": (0, 0), "width": 30})
        # The second line twice as high: the line spacing follows it.
        msp.add_mtext("Обычная строка\\P{\\H2x;Высокая}\\PТретья строка",
                      dxfattribs={"char_height": 2, "insert": (60, 0)})
        msp.add_mtext("{\\fArial|b1|i0|c204|p34;ЖИРНЫЙ ТЕКСТ}\\Pобычный",
                      dxfattribs={"char_height": 3, "insert": (0, -30), "width": 60})
        windows = [("columns", (-5, 15, 170, 55)), ("wrapped", (-5, -15, 100, 5)), ("bold", (-5, -45, 60, -25))]
    elif name == "columns":
        # Texts in columns as files before R2018 hold them (ezdxf writes them so for those versions): the
        # column data as extended data of the first text, each further column a text of its own.
        add_columns(msp)
        windows = [("static", (-5, 15, 70, 55)), ("dynamic", (95, 15, 170, 55))]
    elif name == "hatch":
        # A gradient from red to blue at 30 degrees.
        gradient = msp.add_hatch()
        gradient.set_gradient((255, 0, 0), (0, 0, 255), rotation=30)
        gradient.paths.add_polyline_path([(0, 0), (40, 0), (40, 30), (0, 30)], is_closed=True)
        gradient.set_seed_points([(20, 15), (5, 25)])
        # Three nested squares, solid: normal (0) fills the outer ring and the innermost square, outer
        # (1) the outer ring only, ignore (2) the whole outer square.
        for style in range(3):
            nested = msp.add_hatch(color=3)
            nested.dxf.hatch_style = style
            x = 60 + 40 * style
            for k, flags in ((0, 1), (5, 16), (10, 0)):
                nested.paths.add_polyline_path([(x + k, k), (x + 30 - k, k), (x + 30 - k, 30 - k), (x + k, 30 - k)],
                                               is_closed=True, flags=flags)
        # A solid area bounded by a line and half an ellipse, and one by a line and a spline.
        curved = msp.add_hatch(color=5)
        edges = curved.paths.add_edge_path()
        edges.add_line((0, -40), (40, -40))
        edges.add_ellipse((20, -40), major_axis=(20, 0), ratio=0.5, start_angle=0, end_angle=180)
        spline = msp.add_hatch(color=1)
        edges = spline.paths.add_edge_path()
        edges.add_spline(control_points=[(100, -40), (110, -20), (130, -20), (140, -40)],
                         knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3)
        edges.add_line((140, -40), (100, -40))
        windows = [("gradient", (-5, -5, 45, 35)), ("styles", (55, -5, 175, 35)), ("edges", (-5, -50, 145, -15))]
    elif name == "spline":
        # By fit points with tangents at both ends, and by control points with weights.
        fitted = msp.add_spline([(0, 0), (10, 15), (25, 5), (40, 20), (60, 0)])
        fitted.dxf.start_tangent = (1, 1, 0)
        fitted.dxf.end_tangent = (1, -1, 0)
        msp.add_rational_spline([(0, -40), (15, -10), (45, -10), (60, -40)], [1, 3, 3, 1], degree=3)
        windows = [("fitted", (-5, -5, 65, 25)), ("weighted", (-5, -45, 65, -5))]
    elif name == "proxies":
        # Kinds the host does not read: a mesh and a helix.
        mesh = msp.add_mesh()
        with mesh.edit_data() as data:
            data.vertices = [(0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)]
            data.faces = [(0, 1, 2, 3)]
        msp.add_helix(5, 10, 3)
    elif name == "edges":
        # A solid area bounded by a line, a spline, a line and a half circle, in that order.
        hatch = msp.add_hatch(color=5)
        edges = hatch.paths.add_edge_path()
        edges.add_line((20, 0), (40, 0))
        edges.add_spline(control_points=[(40, 0), (55, 5), (55, 25), (40, 30)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1],
                         degree=3)
        edges.add_line((40, 30), (20, 30))
        edges.add_arc((20, 15), 15, 90, 270)
        windows = [("edges", (0, -5, 60, 35))]
    elif name == "fit":
        # Splines by fit points over 60 by 25: without tangents, and with tangents at both ends.
        msp.add_spline([(0, 0), (12, 25), (27, 8), (44, 22), (60, 3)])
        tangents = msp.add_spline([(0, -40), (12, -15), (27, -32), (44, -18), (60, -37)])
        tangents.dxf.start_tangent = (0, 1, 0)
        tangents.dxf.end_tangent = (1, -2, 0)
        windows = [("plain", (-5, -5, 65, 30)), ("tangents", (-5, -45, 65, -10))]
    elif name == "tall":
        # Static columns of height 120, each column's text about twice as long: each is broken at the
        # height and goes on in the next.
        lines = "\\P".join("Строка %d" % k for k in range(1, 37))
        msp.add_mtext_static_columns([lines, lines], 40, 5, 120, dxfattribs={"char_height": 4, "insert": (0, 0)})
        msp.add_line((0, -130), (175, -130))
        windows = [("columns", (-5, -140, 180, 5))]
    elif name == "shapes":
        # An image of 640 by 360 pixels, 64 by 36, clipped by a polygon of its pixels; a mesh of two faces.
        image_def = doc.add_image_def(filename="план.png", size_in_pixel=(640, 360))
        image = msp.add_image(image_def, insert=(0, 0), size_in_units=(64, 36))
        image.set_boundary_path([(40, 40), (600, 40), (600, 320), (320, 200), (40, 320)])
        mesh = msp.add_mesh(dxfattribs={"color": 1})
        with mesh.edit_data() as data:
            data.vertices = [(80, 0, 0), (100, 0, 0), (100, 20, 0), (80, 20, 0), (120, 10, 0)]
            data.faces = [(0, 1, 2, 3), (1, 4, 2)]
        windows = [("mesh", (75, -5, 125, 25))]
    elif name == "symbols":
        # A feature control frame whose symbols are letters of the symbols' font: position, diameter,
        # maximum material condition; ezdxf draws none.
        msp.new_entity("TOLERANCE", {"content": "{\\Fgdt;j}%%v{\\Fgdt;n}0.5{\\Fgdt;m}%%vA", "insert": (10, 20),
                                     "dimstyle": "EZDXF"})
    elif name == "faces":
        # Faces in 3D beside the default objects (visual styles, layouts) of a new drawing.
        for k in range(4):
            msp.add_3dface([(10 * k, 0, 0), (10 * k + 8, 0, k), (10 * k + 8, 8, 2 * k), (10 * k, 8, 0)])
        windows = [("faces", (-5, -5, 45, 15))]
    elif name == "r12kept":
        # Kinds the host keeps as read, in R12's form (without subclass markers): a shape and a viewport of
        # paper space.
        msp.add_shape("X", (1, 1), 2, dxfattribs={"rotation": 30})
        msp.add_line((0, 0), (10, 10))
        doc.layout().add_viewport(center=(100, 100), size=(50, 40), view_center_point=(0, 0), view_height=20)
    elif name == "linetype":
        # A line type with a text element and one with a shape element.
        doc.linetypes.add("ГАЗ", pattern='A,.5,-.2,["Г",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25',
                          description="Газ ----Г----", length=0.95)
        msp.add_line((0, 0), (60, 0), dxfattribs={"linetype": "ГАЗ", "ltscale": 10})
        msp.add_line((0, 10), (60, 10), dxfattribs={"linetype": "DASHED", "ltscale": 5})
        windows = [("elements", (-5, -10, 65, 20))]
    else:
        print("no such case", name)
        return 2
    doc.saveas(path)
    for w, (x0, y0, x1, y1) in windows:
        print("area", w, f"{x0},{y0},{x1},{y1}")
    return 0


def _described(value):
    """A value with what it holds, as text: an object's attributes, each list's items, in full."""
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(_described(v) for v in value) + "]"
    if hasattr(value, "__dict__") and not isinstance(value, type):
        return type(value).__name__ + "(" + ", ".join(
            k + "=" + _described(v) for k, v in sorted(vars(value).items())) + ")"
    return repr(value)


def _pattern_lines(hatch):
    """A hatch's pattern lines (angle, base point, offset, dashes), reals rounded to 9 places."""
    if hatch.pattern is None:
        return []
    return [(round(line.angle, 9), tuple(round(c, 9) for c in line.base_point),
             tuple(round(c, 9) for c in line.offset), tuple(round(d, 9) for d in line.dash_length_items))
            for line in hatch.pattern.lines]


def _polyline_vertices(polyline):
    """A polyline's kind and what it is made of: a polyface mesh's faces (the corners of each), else its
    vertices with their bulges."""
    if polyline.get_mode() == "AcDbPolyFaceMesh":
        return ("faces", [tuple(tuple(v.dxf.location) for v in face) for face in polyline.faces()])
    return (polyline.get_mode(), [(tuple(v.dxf.location), v.dxf.get("bulge", 0)) for v in polyline.vertices])


def same(path, again):
    a, b = ezdxf.readfile(path), ezdxf.readfile(again)
    ea, eb = list(a.modelspace()), list(b.modelspace())
    differing = 0
    if len(ea) != len(eb):
        print("entities", len(ea), len(eb))
        differing += 1
    for x, y in zip(ea, eb):
        what = []
        if x.dxftype() != y.dxftype():
            what.append("type %s %s" % (x.dxftype(), y.dxftype()))
        else:
            values = y.dxfattribs()
            for k, v in x.dxfattribs().items():
                if k in ("handle", "owner"):
                    continue
                # A value FILE gives that AGAIN leaves out is the value ezdxf takes without it; the
                # names of table records are the same in any case.
                if k not in values and v == x.dxf.get_default(k):
                    continue
                if k in ("layer", "linetype", "style") and isinstance(v, str) and isinstance(values.get(k), str):
                    if v.lower() == values[k].lower():
                        continue
                if k not in values or values[k] != v:
                    what.append("%s=%r/%r" % (k, v, values.get(k)))
            # What the file written back adds is the value ezdxf takes without it (names in any case).
            # A text in columns holds its defined height as the columns' (compared with them); ezdxf
            # takes it as an attribute too from R2018's form only.
            columned = x.dxftype() == "MTEXT" and x.has_columns and y.has_columns
            for k, v in values.items():
                if k in ("handle", "owner") or x.dxf.hasattr(k):
                    continue
                if columned and k == "defined_height" and v == y.columns.defined_height:
                    continue
                default = x.dxf.get_default(k)
                if default is None:
                    continue
                if isinstance(default, str) and isinstance(v, str):
                    differs = default.lower() != v.lower()
                else:
                    differs = not (default == v)
                if differs:
                    what.append("%s=default %r/%r" % (k, default, v))
            if x.dxftype() == "HATCH":
                gx, gy = x.gradient, y.gradient
                if (gx is None) != (gy is None) or (gx is not None and (
                        gx.color1, gx.color2, gx.rotation, gx.name, gx.one_color, gx.tint, gx.centered) != (
                        gy.color1, gy.color2, gy.rotation, gy.name, gy.one_color, gy.tint, gy.centered)):
                    what.append("gradient")
                if [_described(p) for p in x.paths] != [_described(p) for p in y.paths]:
                    what.append("paths")
                if [tuple(p) for p in x.seeds] != [tuple(p) for p in y.seeds]:
                    what.append("seeds %r/%r" % (x.seeds, y.seeds))
                if _pattern_lines(x) != _pattern_lines(y):
                    what.append("pattern lines %r/%r" % (_pattern_lines(x), _pattern_lines(y)))
            if x.dxftype() == "POLYLINE":
                if _polyline_vertices(x) != _polyline_vertices(y):
                    what.append("vertices %r/%r" % (_polyline_vertices(x), _polyline_vertices(y)))
            if x.dxftype() == "SPLINE":
                for k in ("fit_points", "control_points", "knots", "weights"):
                    if list(getattr(x, k)) != list(getattr(y, k)):
                        what.append(k)
            if x.dxftype() == "MTEXT":
                if x.dxf.hasattr("bg_fill") != y.dxf.hasattr("bg_fill"):
                    what.append("bg_fill %s/%s" % (x.dxf.hasattr("bg_fill"), y.dxf.hasattr("bg_fill")))
                # The text of every column: before R2018 each further column is a text of its own that
                # the first links, from R2018 on the first holds them all.
                tx, ty = x.all_columns_raw_content(), y.all_columns_raw_content()
                if tx != ty:
                    what.append("text=%r/%r" % (tx, ty))
                cx, cy = x.columns, y.columns
                if (cx is None) != (cy is None) or (cx is not None and (
                        cx.column_type, cx.count, cx.width, cx.gutter_width, cx.defined_height, cx.heights) != (
                        cy.column_type, cy.count, cy.width, cy.gutter_width, cy.defined_height, cy.heights)):
                    what.append("columns")
        if what:
            differing += 1
            print(x.dxftype(), x.dxf.handle, *what)
    print("differing", differing, "of", len(ea))
    return 1 if differing else 0


def mtexts(path):
    """Every MTEXT of the file (linked columns too, which ezdxf takes into their first text's columns
    for files before R2018) with its place, width, text and extended data of the application ACAD."""
    doc = ezdxf.readfile(path)
    texts = [e for e in doc.entitydb.values() if e.dxftype() == "MTEXT"]
    for e in sorted(texts, key=lambda t: int(t.dxf.handle, 16)):
        data = [tuple(t) for t in e.get_xdata("ACAD")] if e.has_xdata("ACAD") else []
        print(e.dxf.handle, tuple(e.dxf.insert), e.dxf.get("width"), repr(e.text), data)
    return 0


def columns(path):
    def v(p):
        return ",".join(repr(float(c)) for c in p)

    for e in ezdxf.readfile(path).modelspace().query("MTEXT"):
        c = e.columns
        if c is None:
            continue
        direction = e.dxf.get("text_direction", (1, 0, 0))
        print(e.dxf.handle, "insert=" + v(e.dxf.insert), "direction=" + v(direction),
              "height=%r" % float(e.dxf.char_height), "width=%r" % float(e.dxf.get("width", 0)),
              "defined=%r" % float(c.defined_height), "column=%r" % float(c.width),
              "gutter=%r" % float(c.gutter_width), "total=" + v((c.total_width, c.total_height)),
              "heights=" + v(c.heights))
    return 0


def hatches(path):
    def r(v):
        return f"{round(v, 6) + 0.0:.6f}"

    for e in ezdxf.readfile(path).modelspace().query("HATCH"):
        ocs = e.ocs()
        rotation = r(e.gradient.rotation) if e.gradient is not None else "-"
        seeds = [ocs.to_wcs((x, y, e.dxf.elevation.z)) for x, y in e.seeds]
        print(e.dxf.handle, rotation, *(",".join(r(c) for c in p) for p in seeds))
    return 0


def curves(path):
    for e in ezdxf.readfile(path).modelspace().query("SPLINE"):
        points = e.construction_tool().approximate(segments=400)
        print(e.dxf.handle, *(",".join(repr(float(c)) for c in p) for p in points))
    return 0


def extents(path):
    """The window of the whole of model space as ezdxf bounds it, a twentieth of its size wider on every
    side, as a line of the windows that areas reads."""
    from ezdxf import bbox
    box = bbox.extents(ezdxf.readfile(path).modelspace())
    size = max(box.extmax.x - box.extmin.x, box.extmax.y - box.extmin.y)
    m = 0.05 * size
    print("area all %r,%r,%r,%r" % (box.extmin.x - m, box.extmin.y - m, box.extmax.x + m, box.extmax.y + m))
    return 0


def wraps(path):
    """Each model space MTEXT: its handle and the lines ezdxf's drawing add-on wraps it into (measured by
    its matplotlib backend), one a line after a tab."""
    import matplotlib

    matplotlib.use("Agg")
    from ezdxf.addons.drawing.text import _split_into_lines, _get_cap_height, _get_text_width
    from ezdxf.addons.drawing.mpl_text_renderer import MplTextRenderer

    renderer = MplTextRenderer()
    for e in ezdxf.readfile(path).modelspace().query("MTEXT"):
        height = _get_cap_height(e)
        lines = _split_into_lines(e, _get_text_width(e), lambda t: renderer.get_text_line_width(t, height))
        print(e.dxf.handle, len(lines), *("\t" + line for line in lines))
    return 0


def frames(path):
    for e in ezdxf.readfile(path).modelspace().query("IMAGE"):
        print(e.dxf.handle, *(",".join(repr(float(c)) for c in p) for p in e.boundary_path_wcs()))
    return 0


def kept(path):
    """Each SHAPE's and VIEWPORT's own values, as ezdxf reads them."""
    doc = ezdxf.readfile(path)
    for e in doc.entitydb.values():
        if e.dxftype() == "SHAPE":
            print("SHAPE", tuple(e.dxf.insert), e.dxf.size, e.dxf.name, e.dxf.get("rotation", 0))
        if e.dxftype() == "VIEWPORT":
            print("VIEWPORT", tuple(e.dxf.get("center", (0, 0, 0))), e.dxf.get("width"), e.dxf.get("height"),
                  e.dxf.get("status"), e.dxf.get("id"))
    return 0


def readable(folder):
    import os

    names = sorted(n for n in os.listdir(folder) if n.endswith(".dxf"))
    refused = 0
    for name in names:
        try:
            ezdxf.readfile(os.path.join(folder, name))
        except Exception as e:  # what ezdxf refuses, whatever it raises
            refused += 1
            print(name, type(e).__name__, str(e)[:200])
    print("refused", refused, "of", len(names))
    return 1 if refused or not names else 0


def linetypes(path):
    doc = ezdxf.readfile(path)
    for lt in doc.linetypes:
        tags = lt.pattern_tags.tags if lt.pattern_tags.tags is not None else []
        groups = []
        for t in tags:
            value = t.value
            if t.code == 340:  # the style, by its name
                style = doc.entitydb.get(value)
                value = style.dxf.name if style is not None else "-"
            groups.append("%d=%r" % (t.code, value))
        print(lt.dxf.name, repr(lt.dxf.get("description", "")), *groups)
    return 0


def header(path, again):
    a, b = ezdxf.readfile(path), ezdxf.readfile(again)
    names = list(a.header.varnames())
    # A file written with its metadata fixed holds the null GUID, for which ezdxf makes a new one each
    # time it reads the file.
    with open(path, "rb") as stream:
        raw = stream.read()
    null_guids = set()
    for name in ("$FINGERPRINTGUID", "$VERSIONGUID"):
        at = raw.find(name.encode())
        if at >= 0 and b"{00000000-0000-0000-0000-000000000000}" in raw[at:at + 64]:
            null_guids.add(name)
    differing = 0
    for name in names:
        # ezdxf sets $TDCREATE to the time it reads a file, so neither side holds the file's own.
        if name in ("$ACADVER", "$DWGCODEPAGE", "$HANDSEED", "$TDCREATE") or name in null_guids:
            continue
        if name not in b.header:
            print("missing", name)
            differing += 1
        elif a.header[name] != b.header[name]:
            print("differs", name, a.header[name], b.header[name])
            differing += 1
    print("differing", differing, "of", len(names))
    return 1 if differing else 0


def forms(path, version, form):
    doc, msp = new_drawing(version)
    doc.layers.add("Стены", color=1, linetype="DASHED")
    doc.layers.add("Оси", color=5, linetype="CENTER")
    doc.styles.new("Узкий", dxfattribs={"font": "txt", "width": 0.8})
    msp.add_line((0, 0), (100, 0.5), dxfattribs={"layer": "Стены"})
    msp.add_line((0, 10), (100, 10), dxfattribs={"color": 3, "linetype": "DASHED"})
    msp.add_arc((75, 0), 25, 0, 180, dxfattribs={"layer": "Оси"})
    msp.add_circle((25, 25), 15, dxfattribs={"color": 3})
    msp.add_point((50, 50))
    msp.add_text("Чертёж № 1/3", dxfattribs={"height": 5, "insert": (10, -30), "rotation": 30, "layer": "Оси",
                                            "style": "Узкий"})
    msp.add_text("Середина", dxfattribs={"height": 2.5, "insert": (60, -30), "align_point": (60, -30),
                                        "halign": 1, "valign": 2})
    closed = msp.add_polyline2d([(0, -10), (100, -10), (100, -40), (0, -40)], close=True,
                                dxfattribs={"layer": "Стены"})
    vertices = list(closed.vertices)
    vertices[1].dxf.start_width = 0.5
    vertices[1].dxf.end_width = 1.5
    vertices[3].dxf.bulge = -1
    msp.add_polyline3d([(0, 0, 1), (10, 0, 2), (10, 5, 3)], dxfattribs={"layer": "Оси"})
    face = msp.add_polyface()
    cube = [(200, 0, 0), (210, 0, 0), (210, 10, 0), (200, 10, 0), (200, 0, 10), (210, 0, 10), (210, 10, 10),
            (200, 10, 10)]
    for f in ((0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)):
        face.append_face([cube[i] for i in f])
    face.optimize()
    mesh = msp.add_polymesh((3, 4))
    for m in range(3):
        for n in range(4):
            mesh.set_mesh_vertex((m, n), (220 + 5 * n, 10 * m, m * n))
    mesh.close(m_close=False, n_close=True)
    msp.add_solid([(130, 0), (134, 0), (130, 3), (134, 3)], dxfattribs={"color": 1})
    msp.add_trace([(140, 0), (144, 0), (140, 1), (144, 1)], dxfattribs={"color": 2})
    msp.add_3dface([(150, 0, 0), (160, 0, 0), (160, 10, 5), (150, 10, 5)])
    block = doc.blocks.new("ЗНАК", base_point=(1, 1))
    block.add_circle((1, 1), 3)
    block.add_line((0, 10), (10, 10), dxfattribs={"color": 0, "linetype": "BYBLOCK"})
    block.add_attdef("НОМЕР", (1, -3), dxfattribs={"height": 1})
    ref = msp.add_blockref("ЗНАК", (100, 100), dxfattribs={"color": 1, "xscale": 2, "yscale": 1.5,
                                                          "rotation": 45})
    ref.add_attrib("НОМЕР", "17", (100, 97), dxfattribs={"height": 1})
    if form == "asc-nohandles":
        doc.header["$HANDLING"] = 0
    doc.saveas(path, fmt="bin" if form == "bin" else "asc")
    return 0


def variable(path, name):
    """The value of the header variable as ezdxf reads it."""
    print(ezdxf.readfile(path).header.get(name))
    return 0


if __name__ == "__main__":
    modes = {"audit": audit, "entities": entities, "classes": classes, "make": make, "draw": draw,
             "proxies": proxies, "tables": tables, "outside": outside, "summary": summary,
             "picture": picture, "areas": areas, "looks": looks,
             "pictures": pictures, "case": case, "geometry": geometry, "header": header,
             "kinds": kinds, "same": same, "linetypes": linetypes, "mtexts": mtexts,
             "hatches": hatches, "columns": columns, "forms": forms, "curves": curves, "frames": frames,
             "readable": readable, "kept": kept, "variable": variable, "extents": extents, "wraps": wraps}
    sys.exit(modes[sys.argv[1]](*sys.argv[2:]))
