#!/usr/bin/python3
"""Times two other libraries' contour lines on the surface of the engine's contour benchmarks, for comparison.

bench/engine_triangulation.cpp traces twenty levels (6, 12, ..., 120) over a side x side grid on the
paraboloid bowl z = (x^2 + y^2) / 100, with x, y = (i - side / 2) * 224 / side, i = 0 .. side - 1
(side 316: 10^5 points, side 1000: 10^6 points). This script builds the same points, in the same
floating-point operations, and times a peer on them (process time):

--peer matplotlib (the default): from the points to the twenty levels' lines, as BM_ContoursFromPoints
  goes from the points (triangulation, links, point index, the series' index and the levels traced):
  matplotlib's triangulation object (matplotlib.tri.Triangulation), the contour generator that
  tricontour uses and the twenty levels' lines. matplotlib is given the grid's triangles (two per cell),
  so it computes no Delaunay triangulation at all; with --delaunay it triangulates the points itself
  (qhull), as tricontour on bare points does, which takes far longer. With --axes the lines come from
  Axes.tricontour on an Agg figure (nothing drawn) instead of the generator alone.
--peer contourpy: contourpy's tracer of the grid's quads (one straight piece per quad, or two at a
  saddle) where the engine contours the triangles of its triangulation of the points (two per quad);
  contourpy needs no links or index (the engine's per-series index is timed apart,
  BM_ContourSeriesIndex), and its generator is timed apart from the levels. With --quad-as-tri it cuts
  every quad into four triangles around its centre instead, which is more work than the engine's two.

Benchmarking only: neither is a dependency of the project (Debian: apt-get install python3-matplotlib
python3-contourpy). Pin it to one processor as the C++ benchmark is pinned, e.g.
    taskset -c 7 /usr/bin/python3 bench/contour_vs_peers.py --peer matplotlib
"""

import argparse
import json
import statistics
import time

import numpy as np

LEVELS = [6.0 * k for k in range(1, 21)]


def bowl(side):
    # Point i * side + j is (coords[i], coords[j]), as the C++ benchmark lays them out; the bowl is
    # symmetric in x and y.
    coords = (np.arange(side, dtype=np.float64) - side / 2.0) * 224.0 / side
    x = np.repeat(coords, side)
    y = np.tile(coords, side)
    return coords, x, y, (x * x + y * y) / 100.0


def grid_triangles(side):
    i, j = np.meshgrid(np.arange(side - 1), np.arange(side - 1), indexing="ij")
    a = (i * side + j).ravel()
    b, c, d = a + side, a + side + 1, a + 1
    return np.concatenate([np.stack([a, b, c], 1), np.stack([a, c, d], 1)]).astype(np.int32)


class Matplotlib:
    def __init__(self, args):
        import matplotlib

        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        import matplotlib.tri as mtri
        from matplotlib import _tri

        self.plt, self.mtri, self.tri, self.args = plt, mtri, _tri, args
        self.title = (f"matplotlib {matplotlib.__version__}, "
                      f"{'Axes.tricontour' if args.axes else 'TriContourGenerator'}, "
                      f"triangles {'by qhull' if args.delaunay else 'given'}")
        self.parts = ["points to 20 levels"]

    def prepare(self, side):
        _, x, y, z = bowl(side)
        return x, y, z, None if self.args.delaunay else grid_triangles(side)

    def run(self, prepared):
        """Process times of the parts and the line points."""
        x, y, z, triangles = prepared
        start = time.process_time()
        triangulation = self.mtri.Triangulation(x, y, triangles)
        if self.args.axes:
            figure, axes = self.plt.subplots()
            contours = axes.tricontour(triangulation, z, levels=LEVELS)
            points = sum(len(p.vertices) for c in contours.collections for p in c.get_paths())
            self.plt.close(figure)
        else:
            generator = self.tri.TriContourGenerator(triangulation.get_cpp_triangulation(), z)
            points = sum(sum(len(s) for s in generator.create_contour(level)[0]) for level in LEVELS)
        return [time.process_time() - start], points


class Contourpy:
    def __init__(self, args):
        import contourpy

        self.contourpy, self.args = contourpy, args
        self.title = f"contourpy {contourpy.__version__}, algorithm {args.name}, quad_as_tri={args.quad_as_tri}"
        self.parts = ["generator", "20 levels"]

    def prepare(self, side):
        coords, _, _, z = bowl(side)
        # z[j, i] belongs to the point (x = coords[i], y = coords[j]); the bowl is symmetric in x and y.
        return coords, z.reshape(side, side)

    def run(self, prepared):
        coords, z = prepared
        start = time.process_time()
        kwargs = {"quad_as_tri": True} if self.args.quad_as_tri else {}
        generator = self.contourpy.contour_generator(coords, coords, z, name=self.args.name,
                                                     line_type="SeparateCode", **kwargs)
        made = time.process_time()
        points = 0
        for level in LEVELS:
            lines = generator.lines(level)
            points += sum(len(piece) for piece in (lines[0] if isinstance(lines, tuple) else lines))
        return [made - start, time.process_time() - made], points


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--peer", choices=["matplotlib", "contourpy"], default="matplotlib")
    parser.add_argument("--sides", type=int, nargs="+", default=[316, 1000])
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--delaunay", action="store_true", help="matplotlib: triangulate the points (qhull)")
    parser.add_argument("--axes", action="store_true", help="matplotlib: Axes.tricontour, not the generator alone")
    parser.add_argument("--name", default="serial", help="contourpy: the algorithm (serial, mpl2014, ...)")
    parser.add_argument("--quad-as-tri", action="store_true", help="contourpy: four triangles per quad")
    parser.add_argument("--json", action="store_true", help="print the times as JSON (bench/run_all.py reads it)")
    args = parser.parse_args()
    peer = Matplotlib(args) if args.peer == "matplotlib" else Contourpy(args)
    if not args.json:
        print(f"{peer.title}, process time, median (min-max) of {args.repetitions}")
    found = {}
    for side in args.sides:
        prepared = peer.prepare(side)
        times, points = [[] for _ in peer.parts], 0
        for _ in range(args.repetitions):
            parts, points = peer.run(prepared)
            for values, value in zip(times, parts):
                values.append(value)

        def ms(values):
            return f"{1e3 * statistics.median(values):.1f} ms ({1e3 * min(values):.1f}-{1e3 * max(values):.1f})"

        spent = ", ".join(f"{part} {ms(values)}" for part, values in zip(peer.parts, times))
        found[str(side)] = [list(parts) for parts in zip(*times)]
        if not args.json:
            print(f"side {side} ({side * side} points): {spent}, {points} line points")
    if args.json:
        # Each side's repetitions, each the seconds of the peer's parts in their order.
        print(json.dumps({"peer": peer.title, "parts": list(peer.parts), "sides": found}))


if __name__ == "__main__":
    main()
