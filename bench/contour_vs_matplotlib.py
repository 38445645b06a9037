#!/usr/bin/python3
"""Times matplotlib's triangle contours on the surface of the engine's contour benchmarks, for comparison.

BM_ContoursFromPoints (bench/engine_triangulation.cpp) goes from the points of a side x side grid on the
paraboloid bowl z = (x^2 + y^2) / 100, x, y = (i - side / 2) * 224 / side, i = 0 .. side - 1 (side 316:
10^5 points, side 1000: 10^6 points), to the contours of twenty levels (6, 12, ..., 120): it triangulates
the points, links the faces, indexes the points and the series, and traces the levels. This script builds
the same points, in the same floating-point operations, and times matplotlib from the points to the same
levels' lines: its triangulation object (matplotlib.tri.Triangulation), the contour generator that
tricontour uses, and the twenty levels' lines.

By default matplotlib is given the grid's triangles (two per cell) and computes no Delaunay
triangulation at all: the comparison in bench/README.md. With --delaunay it triangulates the points
itself (qhull), as tricontour on bare points does; that takes far longer. With --axes the lines come from
Axes.tricontour on an Agg figure (nothing drawn) instead of the generator alone.

Benchmarking only: matplotlib is no dependency of the project (Debian: apt-get install python3-matplotlib).
Pin it to one processor as the C++ benchmark is pinned, e.g.
    taskset -c 7 /usr/bin/python3 bench/contour_vs_matplotlib.py
"""

import argparse
import statistics
import time

import numpy as np
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.tri as mtri  # noqa: E402
from matplotlib import _tri  # noqa: E402

LEVELS = [6.0 * k for k in range(1, 21)]


def bowl(side):
    # Point i * side + j is (coords[i], coords[j]), as the C++ benchmark lays them out.
    coords = (np.arange(side, dtype=np.float64) - side / 2.0) * 224.0 / side
    x = np.repeat(coords, side)
    y = np.tile(coords, side)
    return x, y, (x * x + y * y) / 100.0


def grid_triangles(side):
    i, j = np.meshgrid(np.arange(side - 1), np.arange(side - 1), indexing="ij")
    a = (i * side + j).ravel()
    b, c, d = a + side, a + side + 1, a + 1
    return np.concatenate([np.stack([a, b, c], 1), np.stack([a, c, d], 1)]).astype(np.int32)


def lines_by_generator(x, y, z, triangles):
    triangulation = mtri.Triangulation(x, y, triangles)
    generator = _tri.TriContourGenerator(triangulation.get_cpp_triangulation(), z)
    points = 0
    for level in LEVELS:
        segments, _ = generator.create_contour(level)
        points += sum(len(s) for s in segments)
    return points


def lines_by_axes(x, y, z, triangles):
    figure, axes = plt.subplots()
    contours = axes.tricontour(mtri.Triangulation(x, y, triangles), z, levels=LEVELS)
    points = sum(len(p.vertices) for collection in contours.collections for p in collection.get_paths())
    plt.close(figure)
    return points


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sides", type=int, nargs="+", default=[316, 1000])
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--delaunay", action="store_true", help="let matplotlib triangulate the points (qhull)")
    parser.add_argument("--axes", action="store_true", help="Axes.tricontour instead of the generator alone")
    args = parser.parse_args()
    trace = lines_by_axes if args.axes else lines_by_generator
    print(f"matplotlib {matplotlib.__version__}, {'Axes.tricontour' if args.axes else 'TriContourGenerator'}, "
          f"triangles {'by qhull' if args.delaunay else 'given'}, process time, median (min-max) of "
          f"{args.repetitions}")
    for side in args.sides:
        x, y, z = bowl(side)
        triangles = None if args.delaunay else grid_triangles(side)
        times, points = [], 0
        for _ in range(args.repetitions):
            start = time.process_time()
            points = trace(x, y, z, triangles)
            times.append(time.process_time() - start)
        print(f"side {side} ({side * side} points): points to 20 levels {1e3 * statistics.median(times):.1f} ms "
              f"({1e3 * min(times):.1f}-{1e3 * max(times):.1f}), {points} line points")


if __name__ == "__main__":
    main()
