#!/usr/bin/env python3
"""Runs every benchmark once, as bench/README.md states its figures, and writes the README's tables.

Each program of build-bench/bin runs pinned to one processor (taskset), with Google Benchmark's JSON
reporter and repetitions: the rows that time run in one process per program; every row that measures peak
memory runs in a process of its own, so that no row before it leaves memory behind that its peak would
count. The peers' scripts (bench/contour_vs_peers.py: matplotlib, contourpy) run pinned the same way. A row
that reports an error (every benchmark checks what it made against its reference) fails the run, and the
README is then left as it was.

The README keeps its prose; the script replaces what stands between each pair of markers
    <!-- table: NAME -->  ...  <!-- end table -->
with the table NAME: "run" (commit, date, machine, load), a program's name (its rows) or "ratios" (the
peers and the growth with size). Every row must have a description in ROWS below: a benchmark added
without one fails the run, so that the README says what each row times.

    bench/run_all.py --build build-bench [--cpu 7] [--repetitions 5] [--readme bench/README.md]
    bench/run_all.py --build build-bench --only bench_host_picture   # print one program's table only
"""

import argparse
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import time

# The programs in the README's order, and what each row of each times: by the row's family (its name
# before the first "/"), then, where the family's arguments need saying, by its arguments.
PROGRAMS = [
    "bench_engine_triangulation",
    "bench_triangulation_vs_cgal",
    "bench_engine_triangulation_memory",
    "bench_engine_clothoid",
    "bench_ground_sampling",
    "bench_corridor_chain",
    "bench_earthwork_volumes",
    "bench_road_scale",
    "bench_host_drawing_file",
    "bench_host_dxf_blocks",
    "bench_host_picture",
]

ROWS = {
    "BM_TriangulateRandomPoints": "triangulation of N uniform random points",
    "BM_TriangulateGrid": "triangulation of an N x N lattice",
    "BM_TriangulateTerrainWithBreaklines": "triangulation of N points with 1000 breaklines",
    "BM_ContourLinksAndIndex": "the faces' links and the point index of the bowl grid of side N",
    "BM_ContoursOfLargeSurface": "20 contour levels with the series' banding, bowl of side N",
    "BM_ContourSeriesIndex": "of which the banding once",
    "BM_ContourLevelsTraced": "of which the 20 levels traced",
    "BM_ContoursFromPoints": "from the bowl's points to its 20 levels' lines (triangulation included)",
    "BM_ContourPeakMemoryAgainstMatplotlib": "peak memory of the contours against matplotlib's (side; 1: matplotlib "
                                             "triangulates the points itself)",
    "BM_Engine": "the engine's triangulation: 0 lattice 1000 x 1000, 1 10^6 uniform, 2 10^5 with breaklines",
    "BM_Cgal": "CGAL's constrained Delaunay triangulation of the same inputs",
    "BM_CgalPeakMemory": "CGAL's peak memory, N uniform points",
    "BM_PeakMemoryAgainstCgal": "the engine's peak memory against CGAL's",
    "BM_TriangulationPeakMemory": "the triangulation's peak memory, N uniform points",
    "pointAtDistance": "a clothoid's point at a distance",
    "pointOnTurningSpiral": "a point on a spiral turning N/10 rad",
    "tangentAtDistance": "a clothoid's tangent at a distance",
    "closestPoint": "the point of a clothoid closest to a point",
    "polyline": "a clothoid as a polyline of chord N cm",
    "spiralCrossings": "the crossings of two clothoids",
    "tangentPoints": "the tangent points of a clothoid from a point",
    "spiralThroughPoint": "the clothoid through a point",
    "spiralBetweenPoints": "the clothoid between two points",
    "BM_GroundTriangulation": "triangulating a surveyed ground of N points",
    "BM_DrapeIndexOfGround": "the ground's draping index, N points",
    "BM_SampleLinesOnGround": "sampling lines on the ground (points, lines, 0: every line)",
    "BM_GradeFootprintOntoGround": "grading a 1000-vertex pad onto N points",
    "BM_DesignSections": "design sections every M m of 10 km (M, ground)",
    "BM_SurfaceDescription": "the corridor's surface description (M, imaginary sections)",
    "BM_EditOneStation": "one station edited (ground, only the changed sections)",
    "BM_CorridorChain": "the whole chain, 10 km at 10 m, on ground N",
    "BM_MaterialSections": "material sections of N lines",
    "BM_VolumeTable": "the volume table of N lines",
    "BM_SectionsAndVolumeTable": "material sections and volume table of N lines",
    "BM_BandChainMemory": "the band's chain at L km in a process of its own (L, ground, seed): peak memory",
    "BM_BandDrapeIndex": "the band's draping index at L km (L, ground, seed)",
    "BM_DiagonalDrapeIndex": "the draping index of a road across its grid, L km",
    "BM_ChainAtLength": "the chain at L km (L, ground, seed)",
    "BM_LinePlacement": "placing the sample lines every 10 m of L km",
    "BM_DrawingSave": "saving the chain's drawing of L km",
    "BM_DrawingOpen": "opening it",
    "BM_DrawingPicture": "drawing it (--svg)",
    "BM_AlignmentRead": "reading its alignment",
    "buildDrawing": "building a drawing of N entities",
    "saveDrawing": "saving a drawing of 10^5 entities (layout 2 compact, 1 tagged)",
    "openDrawing": "opening it",
    "openChainOfBlocks": "opening a DXF file of N blocks nested in a chain",
    "BM_PictureSvg": "the SVG picture of N polylines",
}

# Ratios the README states, each of two rows' medians: (what, numerator, denominator, aim or "").
# A row's counter is named after the row as "row#counter".
RATIOS = [
    ("triangulation, lattice 1000 x 1000: engine / CGAL", "BM_Engine/0", "BM_Cgal/0", ""),
    ("triangulation, 10^6 uniform points: engine / CGAL", "BM_Engine/1", "BM_Cgal/1", ""),
    ("triangulation, 10^5 points with 1000 breaklines: engine / CGAL", "BM_Engine/2", "BM_Cgal/2", ""),
    ("from 10^5 points to 20 contour levels: engine / matplotlib", "BM_ContoursFromPoints/316",
     "matplotlib/316", ""),
    ("from 10^6 points to 20 contour levels: engine / matplotlib", "BM_ContoursFromPoints/1000",
     "matplotlib/1000", ""),
    ("20 levels traced, 10^5 points: engine / contourpy's tracer", "BM_ContourLevelsTraced/316",
     "contourpy/316", ""),
    ("20 levels traced, 10^6 points: engine / contourpy's tracer", "BM_ContourLevelsTraced/1000",
     "contourpy/1000", ""),
    ("1000 lines against 500, design sections", "BM_DesignSections/10/0", "BM_DesignSections/20/0", "at most 2.2"),
    ("1000 lines against 500, surface description", "BM_SurfaceDescription/10/0", "BM_SurfaceDescription/20/0",
     "at most 2.2"),
    ("1000 lines against 500, material sections and volumes", "BM_SectionsAndVolumeTable/1000",
     "BM_SectionsAndVolumeTable/500", "at most 2.2"),
    ("sampling 1000 lines, 10^6 points against 10^5", "BM_SampleLinesOnGround/1000000/1000/0",
     "BM_SampleLinesOnGround/100000/1000/0", "under 10"),
    ("the chain, 100 km against 10 km, ground 0", "BM_ChainAtLength/100/0/0", "BM_ChainAtLength/10/0/0",
     "at most 12"),
    ("the chain on the band with every face, 100 km against 10 km", "BM_ChainAtLength/100/2/0",
     "BM_ChainAtLength/10/2/0", "at most 11"),
    ("placing the sample lines, 400 km against 10 km", "BM_LinePlacement/400", "BM_LinePlacement/10",
     "at most 45"),
    ("saving the drawing, 100 km against 10 km", "BM_DrawingSave/100", "BM_DrawingSave/10", "at most 12"),
    ("opening the drawing, 100 km against 10 km", "BM_DrawingOpen/100", "BM_DrawingOpen/10", "at most 12"),
    ("drawing it, 100 km against 10 km", "BM_DrawingPicture/100", "BM_DrawingPicture/10", "at most 12"),
    ("reading the alignment, 100 km against 10 km", "BM_AlignmentRead/100", "BM_AlignmentRead/10", "at most 12"),
    ("opening against saving, compact drawing of 10^5 entities", "openDrawing/entities:100000/layout:2",
     "saveDrawing/entities:100000/layout:2", ""),
    ("peak memory, 10^6 uniform points: engine / CGAL", "BM_PeakMemoryAgainstCgal/1000000/0#engine_peak_MB",
     "BM_PeakMemoryAgainstCgal/1000000/0#cgal_peak_MB", ""),
    ("peak memory, 10^5 points with 1000 breaklines: engine / CGAL",
     "BM_PeakMemoryAgainstCgal/100000/1000#engine_peak_MB", "BM_PeakMemoryAgainstCgal/100000/1000#cgal_peak_MB", ""),
    ("peak memory, 10^6 points with 1000 breaklines: engine / CGAL",
     "BM_PeakMemoryAgainstCgal/1000000/1000#engine_peak_MB", "BM_PeakMemoryAgainstCgal/1000000/1000#cgal_peak_MB",
     ""),
    ("peak memory, from 10^6 points to 20 contour levels: engine / matplotlib",
     "BM_ContourPeakMemoryAgainstMatplotlib/1000/0#engine_peak_MB",
     "BM_ContourPeakMemoryAgainstMatplotlib/1000/0#matplotlib_peak_MB", ""),
]

# Counters shown beside a row's time, in this order, where a row has them (the others are in the JSON).
SHOWN_COUNTERS = ["peak_MB", "engine_peak_MB", "cgal_peak_MB", "matplotlib_peak_MB", "over_cgal",
                  "over_matplotlib", "chain_peak_MB", "ground_MB", "chain_s", "triangulation_s", "file_MB",
                  "faces", "sections"]


def family(name):
    return name.split("/", 1)[0]


def plain(name):
    """A row's name without Google Benchmark's fixed-iterations suffix."""
    return re.sub(r"/iterations:\d+$", "", name)


def run(command, cpu, env=None):
    """Runs a command pinned to the processor; its standard output (stderr goes through)."""
    done = subprocess.run(["taskset", "-c", str(cpu)] + command, stdout=subprocess.PIPE, env=env, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} exited with {done.returncode}")
    return done.stdout.decode()


def rows_of(report):
    """Each row's repetitions (its iteration runs) from one JSON report: {name: [run, ...]}."""
    rows = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "aggregate":
            continue
        rows.setdefault(plain(b["run_name"]), []).append(b)
    return rows


def run_program(path, cpu, repetitions, memory_repetitions):
    """Every row of one program: the timing rows in one process, each memory row in a process of its own."""
    names = [plain(n) for n in run([path, "--benchmark_list_tests"], cpu).split()]
    results, contexts = {}, []
    timing = [n for n in names if "Memory" not in family(n)]
    memory = [n for n in names if "Memory" in family(n)]
    base = ["--benchmark_format=json", "--benchmark_report_aggregates_only=false"]
    if timing:
        out = run([path, f"--benchmark_repetitions={repetitions}", "--benchmark_filter=-Memory"] + base, cpu)
        report = json.loads(out)
        contexts.append(report["context"])
        results.update(rows_of(report))
    for name in memory:
        pattern = "^" + re.escape(name).replace("\\/", "/") + "(/iterations:[0-9]+)?$"
        out = run([path, f"--benchmark_repetitions={memory_repetitions}", f"--benchmark_filter={pattern}"] + base,
                  cpu)
        report = json.loads(out)
        contexts.append(report["context"])
        results.update(rows_of(report))
    missing = [n for n in names if n not in results]
    if missing:
        raise RuntimeError(f"{os.path.basename(path)}: no result for {', '.join(missing)}")
    return results, contexts


def run_peer(script, peer, cpu, repetitions):
    """The peer script's process times of its last part, the levels' lines: {"matplotlib/316": [seconds, ...],
    ...} (contourpy's generator, made before the levels, is apart: the engine's rows it is set beside do not
    make the surface either)."""
    out = run(["/usr/bin/python3", script, "--peer", peer, "--repetitions", str(repetitions), "--json"], cpu)
    found = {}
    for side, runs in json.loads(out)["sides"].items():
        found[f"{peer}/{side}"] = [parts[-1] for parts in runs]
    return found


def seconds(b):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    return b["cpu_time"] * scale


def fmt_time(s):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if s >= scale or unit == "ns":
            v = s / scale
            return f"{v:.3g} {unit}" if v < 1000 else f"{v:.0f} {unit}"
    return f"{s} s"


def fmt_range(low, high):
    a, b = fmt_time(low), fmt_time(high)
    unit_a, unit_b = a.split()[1], b.split()[1]
    return f"{a.split()[0]}-{b}" if unit_a == unit_b else f"{a}-{b}"


def fmt_number(v):
    if abs(v) >= 1000:
        return f"{v:,.0f}".replace(",", " ")
    return f"{v:.3g}"


def describe(name):
    text = ROWS.get(family(name))
    if text is None:
        raise RuntimeError(f"row {name} has no description in bench/run_all.py's ROWS")
    return text


def errors_of(results):
    bad = []
    for name, runs in results.items():
        for b in runs:
            if b.get("error_occurred"):
                bad.append(f"{name}: {b.get('error_message', 'error')}")
                break
    return bad


def program_table(results):
    lines = ["| row | what it times | median | range of the repetitions | counters (median) | label |",
             "|---|---|---|---|---|---|"]
    for name, runs in results.items():
        times = [seconds(b) for b in runs]
        counters = []
        for c in SHOWN_COUNTERS:
            values = [b[c] for b in runs if c in b]
            if values:
                counters.append(f"{c} {fmt_number(statistics.median(values))}")
        label = runs[0].get("label", "")
        # A row of peak memory does its work in a child process: its own processor time is not the work's
        # (the counters give the work's seconds).
        if "Memory" in family(name):
            median, spread = "", ""
        else:
            median, spread = fmt_time(statistics.median(times)), fmt_range(min(times), max(times))
        lines.append(f"| `{name}` | {describe(name)} | {median} | {spread} | {', '.join(counters)} | {label} |")
    return "\n".join(lines)


def value_of(key, medians, results):
    if key in medians:
        return medians[key]
    row, _, counter = key.rpartition("#")
    if row in results and counter:
        return statistics.median(b[counter] for b in results[row] if counter in b)
    return None


def ratios_table(medians, results):
    lines = ["| ratio | of the medians | figure | aimed at |", "|---|---|---|---|"]
    for what, top, bottom, aim in RATIOS:
        a, b = value_of(top, medians, results), value_of(bottom, medians, results)
        if a is None or b is None:
            figure = "not run (" + ", ".join(k for k, v in ((top, a), (bottom, b)) if v is None) + ")"
        else:
            figure = f"{a / b:.2f}"
        lines.append(f"| {what} | `{top}` / `{bottom}` | {figure} | {aim} |")
    return "\n".join(lines)


def git(*args):
    try:
        return subprocess.run(["git"] + list(args), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              check=True).stdout.decode().strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


def machine():
    model = ""
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    memory = ""
    try:
        with open("/proc/meminfo") as f:
            memory = f"{int(f.readline().split()[1]) / 2**20:.0f} GiB"
    except (OSError, ValueError, IndexError):
        pass
    return f"{model}, {os.cpu_count()} processors, {memory}, Linux {platform.release()}"


def run_table(info):
    return "\n".join([
        "| | |", "|---|---|",
        f"| commit | {info['commit']} |",
        f"| date (UTC) | {info['start']} to {info['end']} |",
        f"| machine | {info['machine']} |",
        f"| pinned to processor | {info['cpu']} |",
        f"| repetitions | {info['repetitions']} (rows of peak memory {info['memory_repetitions']}, each row in a"
        " process of its own) |",
        f"| build | {info['build']} |",
        "",
        "| program | load (1 minute) before | after |",
        "|---|---|---|",
    ] + [f"| `{program}` | {before} | {after} |" for program, before, after in info["load"]])


def replace_tables(text, tables):
    def put(match):
        name = match.group(1)
        if name not in tables:
            raise RuntimeError(f"the README has a table {name} that the run did not make")
        return f"<!-- table: {name} -->\n{tables.pop(name)}\n<!-- end table -->"

    text = re.sub(r"<!-- table: ([\w.-]+) -->\n.*?<!-- end table -->", put, text, flags=re.S)
    if tables:
        raise RuntimeError(f"the README has no place for the tables {', '.join(sorted(tables))}")
    return text


def loadavg():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build-bench", help="the Release folder holding bin/bench_*")
    parser.add_argument("--cpu", type=int, default=int(os.environ.get("RV_BENCH_CPU", "7")))
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--memory-repetitions", type=int, default=3)
    parser.add_argument("--readme", default=os.path.join(os.path.dirname(__file__), "README.md"))
    parser.add_argument("--only", help="run one program and print its table instead of writing the README")
    parser.add_argument("--json", help="write every row's repetitions as JSON into this file too")
    args = parser.parse_args()

    bin_dir = os.path.join(args.build, "bin")
    built = sorted(f for f in os.listdir(bin_dir) if f.startswith("bench_")) if os.path.isdir(bin_dir) else []
    unknown = [f for f in built if f not in PROGRAMS]
    if unknown:
        raise RuntimeError(f"{', '.join(unknown)}: not among bench/run_all.py's PROGRAMS (nor the README's tables)")
    programs = [args.only] if args.only else PROGRAMS
    info = {"commit": git("rev-parse", "--short=8", "HEAD") + (" (with changes not committed)"
                                                               if git("status", "--porcelain", "-uno") else ""),
            "start": time.strftime("%Y-%m-%d %H:%M", time.gmtime()), "machine": machine(), "cpu": args.cpu,
            "repetitions": args.repetitions, "memory_repetitions": args.memory_repetitions,
            "build": "Release (-DCMAKE_BUILD_TYPE=Release -DRV_BUILD_BENCH=ON -DRV_HOST_FAMILIES=21), "
                     f"{git('log', '-1', '--format=%cd', '--date=short')}"}
    loads, tables, everything, medians, errors = [], {}, {}, {}, []
    for program in programs:
        path = os.path.join(bin_dir, program)
        if not os.path.exists(path):
            # Only the comparison with CGAL is optional: it is built where libcgal-dev is installed.
            if program == "bench_triangulation_vs_cgal":
                tables[program] = "Not built: libcgal-dev is not installed."
                continue
            raise RuntimeError(f"{path} is not built")
        before = loadavg()
        print(f"running {program}", file=sys.stderr, flush=True)
        results, _ = run_program(path, args.cpu, args.repetitions, args.memory_repetitions)
        loads.append((program, before, loadavg()))
        errors += errors_of(results)
        tables[program] = program_table(results)
        everything.update(results)
        for name, runs in results.items():
            medians[name] = statistics.median(seconds(b) for b in runs)
    if not args.only:
        script = os.path.join(os.path.dirname(__file__), "contour_vs_peers.py")
        for peer in ("matplotlib", "contourpy"):
            print(f"running {peer}", file=sys.stderr, flush=True)
            try:
                medians.update({k: statistics.median(v) for k, v in run_peer(script, peer, args.cpu,
                                                                              args.repetitions).items()})
            except RuntimeError as failed:
                print(f"{peer}: {failed} (its ratios are not run)", file=sys.stderr)
        tables["ratios"] = ratios_table(medians, everything)
    info["end"] = time.strftime("%Y-%m-%d %H:%M", time.gmtime())
    info["load"] = loads
    tables["run"] = run_table(info)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"run": info, "rows": everything}, f, indent=1)
    if errors:
        print("rows that reported an error (the README is left as it was):", file=sys.stderr)
        for e in errors:
            print("  " + e, file=sys.stderr)
        return 1
    if args.only:
        print(tables[args.only])
        return 0
    with open(args.readme) as f:
        text = f.read()
    text = replace_tables(text, tables)
    with open(args.readme, "w") as f:
        f.write(text)
    print(f"wrote {args.readme}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as failed:
        print(f"run_all.py: {failed}", file=sys.stderr)
        sys.exit(1)
