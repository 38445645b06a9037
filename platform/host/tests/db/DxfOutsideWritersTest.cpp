// Files of the common outside DXF writers (data/writers, whose README says which writer made each and
// how), as each wrote them: its comments, group order and flags. Each opens with nothing kept as a proxy,
// is drawn as ezdxf's drawing add-on draws it, and the DXF written of it, directly and through the host's
// drawing file, reads back in ezdxf as the file does: every entity on its layer with its colour and line
// type, a hatch's pattern lines, a polyline's vertices and a polyface's faces, a reference's array. What
// the host draws of them is as fine as the file: a hatch by the pattern lines the file gives, curves to
// the picture's deviation, a line of no length as a dot, a multiline text wrapped as ezdxf wraps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbelipse.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbminsert.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbspline.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfoutsidewriters_test {
namespace fs = std::filesystem;
using hostprogram::RunResult;
using outsidedxf::kPi;

// The files, by the names data/writers/README.md gives them.
const char* const kWriterFiles[] = {"openscad",     "pstoedit-dxf", "pstoedit-dxf_14", "pstoedit-dxf_s",
                                    "inkscape-r12", "inkscape-r14", "dxflib-r12",      "dxflib-r2000",
                                    "gnuplot",      "tarikjabiri",  "jscad",           "makerjs"};

class DxfOutsideWriters : public outsidedxf::FolderTest {
protected:
  DxfOutsideWriters() : FolderTest("rv_dxf_writers_", {"host", "outside"}) {}

  RunResult host(const std::string& arguments) const {
    return hostprogram::runCommand("cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx +
                                   " " + arguments);
  }
  // The writer's file copied into the test's folder as NAME.dxf; its name there.
  std::string copied(const std::string& name) const {
    const std::string made = name + ".dxf";
    fs::copy_file(fs::path(RV_TEST_DATA_DIR) / "writers" / made, folder / made, fs::copy_options::overwrite_existing);
    return made;
  }
  // The file of the test's folder read into `db`.
  void read(const std::string& made, AcDbDatabase& db) const {
    std::u16string message;
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(made)).c_str()), Acad::eOk);
  }
  // ezdxf reads `again` as the file `made`, and its audit finds nothing to mend in it (an owner the host
  // left to mend: dxflib's placeholder, held by its dictionary with a default, names no owner).
  void expectReadBackAsWritten(const std::string& made, const std::string& again) const {
    const RunResult same = ezdxf("same", made, " '" + path(again) + "'");
    EXPECT_EQ(same.status, 0) << same.output;
    const RunResult audit = ezdxf("audit", again);
    EXPECT_EQ(audit.status, 0) << audit.output;
  }
};

// The entities of model space of a class, open for read (closed by the caller).
template <class T>
std::vector<T*> openedOf(AcDbDatabase& db) {
  std::vector<T*> found;
  for (const AcDbObjectId& id : outsidedxf::modelSpaceOf(db)) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    if (T* t = T::cast(e)) found.push_back(t);
    else e->close();
  }
  return found;
}

// Every writer's file: opened with nothing kept as a proxy or refused; the whole of it (as ezdxf bounds it)
// drawn as ezdxf draws it; written back as DXF and through the drawing file, each read by ezdxf as the
// file and passing its audit. The files are seeds of the DXF reader's fuzz target.
TEST_F(DxfOutsideWriters, EachWritersFileOpensDrawsAndReadsBackAsWritten) {
  for (const char* name : kWriterFiles) {
    SCOPED_TRACE(name);
    const std::string made = copied(name);
    const RunResult box = ezdxf("extents", made);
    ASSERT_EQ(box.status, 0) << box.output;
    std::ofstream(path("windows")) << box.output;
    std::istringstream in(box.output);
    std::string kind, window, corners;
    ASSERT_TRUE(in >> kind >> window >> corners) << box.output;
    const RunResult opened =
        host("--open '" + path(made) + "' --dxf '" + path("again.dxf") + "' --save '" + path("drawing.dwg") +
             "' --window " + corners + " '" + path("host/" + window + ".png") + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_EQ(opened.output.find("proxy:"), std::string::npos) << opened.output;
    EXPECT_EQ(opened.output.find("kept as a proxy"), std::string::npos) << opened.output;
    expectPicturesAsEzdxfDraws(made, 1);
    {
      SCOPED_TRACE("written");
      expectReadBackAsWritten(made, "again.dxf");
    }
    const RunResult reopened = host("--open '" + path("drawing.dwg") + "' --dxf '" + path("through.dxf") + "'");
    ASSERT_EQ(reopened.status, 0) << reopened.output;
    {
      SCOPED_TRACE("through the drawing file");
      expectReadBackAsWritten(made, "through.dxf");
    }
    rvdamage::writeSeed("dxf_file", (std::string("writer-") + name + ".dxf").c_str(), textOf(made));
  }
}

// The distances between the neighbouring lines a hatch explodes into that run at `angle` (radians), as
// found across them: each line's distance from the origin across its direction, sorted, and the steps
// between them (without repeats: a line cut by an island is two pieces on one line).
std::vector<double> spacingsAt(AcDbHatch* hatch, double angle) {
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(hatch->explode(pieces), Acad::eOk);
  const AcGeVector3d across(-std::sin(angle), std::cos(angle), 0);
  std::vector<double> at;
  for (int i = 0; i < pieces.length(); ++i) {
    auto* line = static_cast<AcDbLine*>(pieces[i]);
    const AcGeVector3d d = line->endPoint() - line->startPoint();
    if (d.length() > 1e-9 && std::fabs(d.normal().dotProduct(across)) < 1e-9)
      at.push_back(line->startPoint().asVector().dotProduct(across));
    delete line;
  }
  std::sort(at.begin(), at.end());
  std::vector<double> steps;
  for (size_t k = 1; k < at.size(); ++k)
    if (at[k] - at[k - 1] > 1e-9) steps.push_back(at[k] - at[k - 1]);
  return steps;
}

// The hatches' pattern lines are the files' own: @tarikjabiri/dxf's ANSI31 (45 degrees, offset (0, 1.25):
// 1.25 cos 45 across) and dxflib's inch ANSI31 (offset (-0.0884, 0.0884): 0.125 across), not the host's
// metric ANSI31 (3.175); the BRICK of @tarikjabiri/dxf's two lines at 0 degrees 6.35 apart, the second from
// (0, 3.175): 3.175 between neighbours. Turned and scaled by the hatch's angle and scale they turn and
// scale; another pattern set is the host's.
TEST_F(DxfOutsideWriters, AHatchIsDrawnByThePatternLinesItsFileGives) {
  const struct Case {
    const char* file;
    const char* pattern;
    double angle, spacing;  // degrees, across the lines
  } cases[] = {
      {"tarikjabiri", "ANSI31", 45, 1.25 * std::cos(kPi / 4)},
      {"tarikjabiri", "BRICK", 0, 3.175},
      {"dxflib-r2000", "ANSI31", 45, 0.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.pattern);
    AcDbDatabase db(false, true);
    read(copied(c.file), db);
    std::vector<AcDbHatch*> hatches = openedOf<AcDbHatch>(db);
    AcDbHatch* hatch = nullptr;
    for (AcDbHatch* h : hatches) {
      if (!hatch && rv::toUtf8(h->patternName()) == c.pattern) hatch = h;
      else h->close();
    }
    ASSERT_NE(hatch, nullptr);
    const AcDbObjectId id = hatch->objectId();
    const double angle = c.angle * kPi / 180;
    std::vector<double> steps = spacingsAt(hatch, angle);
    ASSERT_GT(steps.size(), 2u);
    for (double s : steps) EXPECT_NEAR(s, c.spacing, 1e-9);
    hatch->close();
    // Turned by 30 degrees and scaled by 2.
    ASSERT_EQ(acdbOpenObject(hatch, id, AcDb::kForWrite), Acad::eOk);
    hatch->setPatternAngle(hatch->patternAngle() + kPi / 6);
    hatch->setPatternScale(hatch->patternScale() * 2);
    steps = spacingsAt(hatch, angle + kPi / 6);
    ASSERT_GT(steps.size(), 1u);
    for (double s : steps) EXPECT_NEAR(s, 2 * c.spacing, 1e-9);
    // Another pattern: the host's ANSI31 at the hatch's angle and scale, 3.175 apart at scale 1.
    hatch->setPatternAngle(0);
    hatch->setPatternScale(1);
    ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, u"ANSI31"), Acad::eOk);
    steps = spacingsAt(hatch, kPi / 4);
    ASSERT_GT(steps.size(), 1u);
    for (double s : steps) EXPECT_NEAR(s, 3.175, 1e-9);
    hatch->close();
  }
}

// The drawing file of a hatch with its file's pattern lines: a line's offset or a dash made no number
// is refused; single-byte changes around them are refused or open a drawing that draws and writes DXF.
TEST_F(DxfOutsideWriters, DamagedPatternLinesInTheDrawingFileAreRefused) {
  constexpr size_t kFilePrefix = 8 + 4 + 8;  // magic, format version, body length
  using outsidedxf::bitsOf;
  AcDbDatabase db(false, true);
  read(copied("tarikjabiri"), db);
  std::vector<Adesk::UInt8> buffer;
  ASSERT_EQ(db.writeToBuffer(buffer), Acad::eOk);
  const std::string valid(buffer.begin(), buffer.end());
  rvdamage::writeSeed("drawing_file", "writer-hatch-pattern-lines.dwg", valid);
  const auto load = [](AcDbDatabase& into, const std::string& file) {
    return into.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
  };
  {
    AcDbDatabase whole(false, true);
    ASSERT_EQ(load(whole, valid), Acad::eOk);
  }
  const std::string nan = bitsOf({std::numeric_limits<double>::quiet_NaN()});
  const struct Case {
    const char* what;
    std::string found;  // bytes of the field in the drawing file
    size_t at;          // the byte changed, within them
  } cases[] = {
      // ANSI31's offset (0, 1.25): its y (a zero is filed by its tag alone).
      {"an offset no number", bitsOf({1.25}), 0},
      // BRICK's second line's gap.
      {"a dash no number", bitsOf({-1.5875}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t field = valid.find(c.found);
    ASSERT_NE(field, std::string::npos);
    std::string damaged = valid;
    damaged.replace(field + c.at, nan.size(), nan);
    AcDbDatabase refused(false, true);
    EXPECT_NE(load(refused, rvdamage::withBodyChecksum(damaged, kFilePrefix)), Acad::eOk);
    outsidedxf::expectByteChangesRefusedOrOpen(valid, kFilePrefix, field > 120 ? field - 120 : kFilePrefix, field + 120,
                                               2);
  }
}

// The points of a polyline drawn: every primitive's points one after another.
std::vector<AcGePoint3d> drawnPoints(AcDbEntity* entity, double deviation) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.deviation = deviation;
  RvGiRecordingContext context(list, options);
  context.draw(entity);
  std::vector<AcGePoint3d> points;
  for (const RvGiPrimitive& p : list.primitives()) points.insert(points.end(), p.points.begin(), p.points.end());
  return points;
}

// The distance of a point from a chain of chords.
double distanceToChords(const AcGePoint3d& p, const std::vector<AcGePoint3d>& chain) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    const AcGeVector3d d = chain[k + 1] - chain[k];
    const double t = d.lengthSqrd() > 0 ? std::clamp((p - chain[k]).dotProduct(d) / d.lengthSqrd(), 0.0, 1.0) : 0.0;
    best = std::min(best, p.distanceTo(chain[k] + d * t));
  }
  return best;
}

// Splines are drawn to the deviation the picture asks, not by a count of chords: each point of the
// curves of @tarikjabiri/dxf's spline and Inkscape's as ezdxf lays them (401 along each) lies within the
// deviation of the chords drawn, at 0.01 and at 0.0005 (16 chords a span stray by a tenth of a unit); so
// does every point of a long ellipse arc by its formula.
TEST_F(DxfOutsideWriters, CurvesAreDrawnWithinTheDeviationOfThePicture) {
  for (const char* file : {"tarikjabiri", "inkscape-r14"}) {
    SCOPED_TRACE(file);
    const std::string made = copied(file);
    const RunResult curves = ezdxf("curves", made);
    ASSERT_EQ(curves.status, 0) << curves.output;
    std::vector<std::vector<AcGePoint3d>> outside;
    std::istringstream lines(curves.output);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string handle, point;
      words >> handle;
      outside.emplace_back();
      while (words >> point) {
        double x = 0, y = 0, z = 0;
        ASSERT_EQ(std::sscanf(point.c_str(), "%lf,%lf,%lf", &x, &y, &z), 3) << point;
        outside.back().emplace_back(x, y, z);
      }
    }
    AcDbDatabase db(false, true);
    read(made, db);
    std::vector<AcDbSpline*> splines = openedOf<AcDbSpline>(db);
    ASSERT_EQ(splines.size(), outside.size());
    ASSERT_FALSE(splines.empty());
    for (double deviation : {0.01, 0.0005}) {
      for (size_t k = 0; k < splines.size(); ++k) {
        const std::vector<AcGePoint3d> drawn = drawnPoints(splines[k], deviation);
        double worst = 0;
        for (const AcGePoint3d& p : outside[k]) worst = std::max(worst, distanceToChords(p, drawn));
        EXPECT_LE(worst, deviation) << "spline " << k << " at " << deviation;
      }
    }
    for (AcDbSpline* s : splines) s->close();
  }
  // An ellipse arc of semi-axes 400 and 100 about (5, 7), from the angle 0.3 to 5 (radians): from the
  // parameter atan2(sin 0.3 / 0.25, cos 0.3) to atan2(sin 5 / 0.25, cos 5) + 2 pi.
  AcDbEllipse ellipse(AcGePoint3d(5, 7, 0), AcGeVector3d::kZAxis, AcGeVector3d(400, 0, 0), 0.25, 0.3, 5.0);
  const double from = std::atan2(std::sin(0.3) / 0.25, std::cos(0.3));
  const double to = std::atan2(std::sin(5.0) / 0.25, std::cos(5.0)) + 2 * kPi;
  for (double deviation : {0.01, 0.0005}) {
    const std::vector<AcGePoint3d> drawn = drawnPoints(&ellipse, deviation);
    double worst = 0;
    for (int i = 0; i <= 1000; ++i) {
      const double t = from + (to - from) * i / 1000;
      worst = std::max(worst, distanceToChords(AcGePoint3d(5 + 400 * std::cos(t), 7 + 100 * std::sin(t), 0), drawn));
    }
    EXPECT_LE(worst, deviation) << "ellipse at " << deviation;
  }
}

// Multiline texts wrap at their width as ezdxf's drawing add-on wraps them in the same font: @tarikjabiri's
// two texts of width 40, one with many kerned pairs ("To Yvonne, LaVa Wave Tower", two lines).
TEST_F(DxfOutsideWriters, MTextWrapsAtItsWidthAsEzdxfWrapsIt) {
  const std::string made = copied("tarikjabiri");
  const RunResult wraps = ezdxf("wraps", made);
  ASSERT_EQ(wraps.status, 0) << wraps.output;
  std::vector<std::vector<std::string>> outside;
  std::istringstream lines(wraps.output);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> parts;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab + 1)) {
      const size_t next = line.find('\t', tab + 1);
      std::string part = line.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1);
      while (!part.empty() && part.back() == ' ') part.pop_back();
      parts.push_back(part);
    }
    outside.push_back(parts);
  }
  ASSERT_EQ(outside.size(), 2u) << wraps.output;
  EXPECT_EQ(outside[1].size(), 2u) << wraps.output;
  AcDbDatabase db(false, true);
  read(made, db);
  std::vector<AcDbMText*> texts = openedOf<AcDbMText>(db);
  ASSERT_EQ(texts.size(), outside.size());
  for (size_t k = 0; k < texts.size(); ++k) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(texts[k]);
    std::vector<std::string> drawn;
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == RvGiPrimitive::kText && !p.text.empty()) drawn.push_back(rv::toUtf8(p.text));
    EXPECT_EQ(drawn, outside[k]) << k;
    texts[k]->close();
  }
}

// A line of no length (gnuplot's dots: polylines of two vertices at one point, of the line type DASHED)
// is drawn as a dot: its round cap, without the dashes that would leave nothing of it.
TEST_F(DxfOutsideWriters, ALineOfNoLengthIsDrawnAsADot) {
  AcDbDatabase db(false, true);
  read(copied("gnuplot"), db);
  RvGiDisplayList all;
  ASSERT_EQ(rvgiDrawModelSpace(&db, all), Acad::eOk);
  RvGiDisplayList dots;
  for (const RvGiPrimitive& p : all.primitives())
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.points[0] == p.points[1]) dots.add(p);
  ASSERT_EQ(dots.size(), 21u);  // cos(x) at its 21 samples
  RvGiSvgOptions options;
  options.lineTypePattern = [](const AcDbObjectId&, const AcDbObjectId&) { return std::vector<double>{0.5, -0.25}; };
  const std::string svg = rvgiToSvg(dots, options);
  size_t undashed = 0;
  for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1))
    undashed += svg.substr(at, svg.find('>', at) - at).find("stroke-dasharray") == std::string::npos;
  EXPECT_EQ(undashed, 21u) << svg;
  EXPECT_NE(svg.find("stroke-linecap=\"round\""), std::string::npos);
}

// dxflib's array insert of R12 (70, 71, 44, 45): 3 columns 6 apart by 2 rows 8 apart of the block "post".
TEST_F(DxfOutsideWriters, AnR12ArrayInsertKeepsItsCounts) {
  for (const char* file : {"dxflib-r12", "dxflib-r2000"}) {
    SCOPED_TRACE(file);
    AcDbDatabase db(false, true);
    read(copied(file), db);
    std::vector<AcDbMInsertBlock*> arrays = openedOf<AcDbMInsertBlock>(db);
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(arrays[0]->columns(), 3u);
    EXPECT_EQ(arrays[0]->rows(), 2u);
    EXPECT_EQ(arrays[0]->columnSpacing(), 6);
    EXPECT_EQ(arrays[0]->rowSpacing(), 8);
    arrays[0]->close();
  }
}

// @jscad/dxf-serializer's cube: a polyface mesh (flag 64) under the 3D polyline's marker, read by its
// flags: 36 vertices and 12 faces (its 6 sides as two triangles each, every corner a vertex of its own),
// which ezdxf reads of it too.
TEST_F(DxfOutsideWriters, APolyfaceIsReadByItsFlags) {
  AcDbDatabase db(false, true);
  read(copied("jscad"), db);
  const std::vector<std::string> meshes = outsidedxf::meshesOf(db);
  ASSERT_FALSE(meshes.empty());
  EXPECT_EQ(meshes.back(), "AcDbPolyFaceMesh 48") << ::testing::PrintToString(meshes);
}

}  // namespace dxfoutsidewriters_test
