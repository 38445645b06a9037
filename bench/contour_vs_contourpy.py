#!/usr/bin/python3
"""Times contourpy's line tracer on the surface of the engine's contour benchmarks, for comparison.

bench/engine_triangulation.cpp traces twenty levels (6, 12, ..., 120) over a side x side grid on the
paraboloid bowl z = (x^2 + y^2) / 100, with x, y = (i - side / 2) * 224 / side, i = 0 .. side - 1
(side 316: 10^5 points, side 1000: 10^6 points). This script builds the same points, in the same
floating-point operations, and times contourpy on them. What differs: contourpy contours the grid's
quads (one straight piece per quad, or two at a saddle) where the engine contours the triangles of its
triangulation of the points (two per quad), and contourpy needs no links or band index (the engine's
per-series index is timed apart, BM_ContourSeriesIndex). With --quad-as-tri contourpy cuts every quad
into four triangles around its centre instead, which is more work than the engine's two.

Benchmarking only: contourpy is no dependency of the project (Debian: apt-get install python3-contourpy).
Pin it to one processor as the C++ benchmark is pinned, e.g.
    taskset -c 7 /usr/bin/python3 bench/contour_vs_contourpy.py
"""

import argparse
import statistics
import time

import numpy as np
import contourpy


def bowl(side):
    coords = (np.arange(side, dtype=np.float64) - side / 2.0) * 224.0 / side
    # z[j, i] belongs to the point (x = coords[i], y = coords[j]); the bowl is symmetric in x and y.
    x2 = coords * coords
    z = (x2[np.newaxis, :] + x2[:, np.newaxis]) / 100.0
    return coords, coords, z


LEVELS = [6.0 * k for k in range(1, 21)]


def trace(generator):
    points = 0
    for level in LEVELS:
        lines = generator.lines(level)
        points += sum(len(piece) for piece in lines[0]) if isinstance(lines, tuple) else sum(len(p) for p in lines)
    return points


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sides", type=int, nargs="+", default=[316, 1000])
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--name", default="serial", help="contourpy algorithm (serial, mpl2014, ...)")
    parser.add_argument("--quad-as-tri", action="store_true")
    args = parser.parse_args()
    print(f"contourpy {contourpy.__version__}, algorithm {args.name}, quad_as_tri={args.quad_as_tri}, "
          f"process time, median (min-max) of {args.repetitions}")
    for side in args.sides:
        x, y, z = bowl(side)
        setup, levels, points = [], [], 0
        for _ in range(args.repetitions):
            t0 = time.process_time()
            kwargs = {"quad_as_tri": True} if args.quad_as_tri else {}
            generator = contourpy.contour_generator(x, y, z, name=args.name, line_type="SeparateCode", **kwargs)
            t1 = time.process_time()
            points = trace(generator)
            t2 = time.process_time()
            setup.append(t1 - t0)
            levels.append(t2 - t1)

        def ms(values):
            return f"{1e3 * statistics.median(values):.2f} ms ({1e3 * min(values):.2f}-{1e3 * max(values):.2f})"

        print(f"side {side} ({side * side} points): generator {ms(setup)}, 20 levels {ms(levels)}, "
              f"{points} line points")


if __name__ == "__main__":
    main()
