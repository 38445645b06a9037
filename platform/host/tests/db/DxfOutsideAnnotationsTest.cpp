// Annotations of outside DXF files (written by ezdxf: platform/testing/ezdxf_annotations.py): angular,
// ordinate and arc-length dimensions beside rotated and diameter ones, leaders, multilines and
// wipeouts. Each drawing opens with its annotations as host entities (none kept as a proxy), the
// host's pictures of its windows look as ezdxf's drawing add-on draws them, and the file the host
// writes back gives ezdxf every attribute of every entity as the original did.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "dbdim.h"
#include "dbproxy.h"
#include "girecord.h"
#include "dbsymtb.h"
#include "dbwipeout.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfannotations_test {
namespace fs = std::filesystem;
using hostprogram::RunResult;
using outsidedxf::kPi;

struct AnnotationDrawing {
  const char* name;
  const char* version;
  // The classes of model space, in order.
  std::vector<std::string> classes;
};

std::ostream& operator<<(std::ostream& out, const AnnotationDrawing& d) { return out << d.name << "-" << d.version; }

const std::vector<std::string> kDimensionsWithArc = {
    "AcDb2LineAngularDimension", "AcDb3PointAngularDimension", "AcDbOrdinateDimension", "AcDbOrdinateDimension",
    "AcDbArcDimension",          "AcDbRotatedDimension",       "AcDbDiametricDimension"};
const std::vector<std::string> kDimensionsWithoutArc = {"AcDb2LineAngularDimension", "AcDb3PointAngularDimension",
                                                        "AcDbOrdinateDimension",     "AcDbOrdinateDimension",
                                                        "AcDbRotatedDimension",      "AcDbDiametricDimension"};

class DxfOutsideAnnotations : public outsidedxf::FolderTest, public ::testing::WithParamInterface<AnnotationDrawing> {
protected:
  DxfOutsideAnnotations() : FolderTest("rv_dxf_annotations_", {"host", "outside"}) {}
  // Named by the drawing and its version.
  std::string folderName() const override {
    std::ostringstream name;
    name << GetParam();
    return name.str();
  }

  std::string quoted(const std::string& name) const { return "'" + path(name) + "'"; }
  RunResult annotations(const std::string& mode, const std::string& file, const std::string& more = "") const {
    return ezdxf(mode, file, more, "ezdxf_annotations.py");
  }
  std::string classOf(const AcDbObjectId& id) const {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return "?";
    std::string name = rv::toUtf8(obj->isA()->name());
    obj->close();
    return name;
  }
  std::vector<std::string> modelSpaceClasses(AcDbDatabase& db) const {
    AcDbBlockTableRecord* space = nullptr;
    std::vector<std::string> classes;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return classes;
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) classes.push_back(classOf(id));
    return classes;
  }
  void writeDxf(AcDbDatabase& db, const std::string& name) const {
    std::string text;
    std::u16string message;
    ASSERT_EQ(db.dxfOutToText(text, 16, &message), Acad::eOk) << rv::toUtf8(message);
    std::ofstream(path(name), std::ios::binary) << text;
  }
};

// Opened, the drawing holds its annotations as the host's own entities, and nothing of them is
// reported as kept as a proxy.
TEST_P(DxfOutsideAnnotations, OpensWithItsAnnotationsAsHostEntities) {
  const AnnotationDrawing& d = GetParam();
  const RunResult made = annotations("make", "made.dxf", std::string(" ") + d.name + " " + d.version);
  ASSERT_EQ(made.status, 0) << made.output;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("made.dxf")).c_str()), Acad::eOk);
  EXPECT_EQ(modelSpaceClasses(db), d.classes);
  // A seed of the fuzzing of DXF files (rvdamage.h).
  {
    std::ifstream in(path("made.dxf"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rvdamage::writeSeed("dxf_file", (std::string(d.name) + "-" + d.version + ".dxf").c_str(), bytes);
  }
  const std::set<std::string> kinds(d.classes.begin(), d.classes.end());
  for (const RvDbOpenReport::Proxies& p : rvdbOpenReport(&db).proxies)
    EXPECT_EQ(kinds.count(rv::toUtf8(p.className)), 0u) << rv::toUtf8(p.className) << " kept as a proxy";
  if (std::string(d.name) != "dimensions") return;
  // What each measures: 45 degrees between the lines, 90 degrees about (30, 0), the feature's X 60
  // and Y 10 from the origin, the quarter arc of radius 20 (10 pi), 40 between the points and the
  // diameter 30.
  std::vector<double> expected = {kPi / 4, kPi / 2, 60, 10, 10 * kPi, 40, 30};
  if (d.classes.size() < expected.size()) expected.erase(expected.begin() + 4);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.size(), expected.size());
  for (size_t k = 0; k < ids.size(); ++k) {
    AcDbDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, ids[k], AcDb::kForRead), Acad::eOk);
    double measured = 0;
    EXPECT_EQ(dim->measurement(measured), Acad::eOk);
    // Angles are shown in degrees (as the host draws a dimension its file's block no longer draws).
    const std::string shown = rv::toUtf8(dim->displayedText());
    dim->close();
    EXPECT_NEAR(measured, expected[k], 1e-9) << d.classes[k];
    if (k < 2) {
      EXPECT_EQ(shown.rfind(k == 0 ? "45" : "90", 0), 0u) << shown;
      EXPECT_EQ(shown.substr(shown.size() - 2), "°") << shown;
    }
  }
}

// Written back, and saved to a drawing file, reopened and written again: ezdxf reads every attribute
// of every entity as it read the original's.
TEST_P(DxfOutsideAnnotations, WrittenBackEzdxfReadsEveryAttributeAsInTheOriginal) {
  const AnnotationDrawing& d = GetParam();
  const RunResult made = annotations("make", "made.dxf", std::string(" ") + d.name + " " + d.version);
  ASSERT_EQ(made.status, 0) << made.output;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(path("made.dxf")).c_str()), Acad::eOk);
  writeDxf(db, "again.dxf");
  if (HasFatalFailure()) return;
  const RunResult same = annotations("same", "made.dxf", " " + quoted("again.dxf"));
  EXPECT_EQ(same.status, 0) << same.output;
  const RunResult audit = hostprogram::runCommand(rvdxftest::ezdxfCommand("audit", path("again.dxf")));
  EXPECT_EQ(audit.status, 0) << audit.output;
  // The host's own drawing file keeps them as well.
  const std::u16string saved = rv::fromUtf8(path("saved.dwg"));
  ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk);
  AcDbDatabase reopened(false, true);
  // What the audit reports of the file's other objects (as of the original file) is no concern here;
  // nothing of the annotations is reported.
  const Acad::ErrorStatus es = reopened.readDwgFile(saved.c_str());
  ASSERT_TRUE(es == Acad::eOk || es == Acad::eDwgObjectImproperlyRead) << rv::toUtf8(acadErrorStatusText(es));
  for (const std::u16string& finding : rvdbOpenReport(&reopened).findings)
    for (const std::string& kind : d.classes)
      EXPECT_EQ(rv::toUtf8(finding).find(kind), std::string::npos) << rv::toUtf8(finding);
  EXPECT_EQ(modelSpaceClasses(reopened), d.classes);
  // A dimension saved while its file's block drew it is drawn by that block again, and written back
  // with its groups and text middle as read.
  writeDxf(reopened, "reopened.dxf");
  if (HasFatalFailure()) return;
  const RunResult sameReopened = annotations("same", "made.dxf", " " + quoted("reopened.dxf"));
  EXPECT_EQ(sameReopened.status, 0) << sameReopened.output;
}

// The host's picture of each window of the drawing against ezdxf's drawing add-on's on white paper,
// with the tolerances of the system's own drawing: fonts and smoothing differ, an annotation drawn
// elsewhere, left out or filled in another colour does not pass.
TEST_P(DxfOutsideAnnotations, PicturesOfItsWindowsLookAsEzdxfDrawsThem) {
  const AnnotationDrawing& d = GetParam();
  const RunResult made = annotations("make", "made.dxf", std::string(" ") + d.name + " " + d.version);
  ASSERT_EQ(made.status, 0) << made.output;
  const RunResult windowsMade = annotations("windows", "drawing.windows", std::string(" ") + d.name + " " + d.version);
  ASSERT_EQ(windowsMade.status, 0) << windowsMade.output;
  std::ifstream in(path("drawing.windows"));
  std::string arguments;
  std::set<std::string> names;
  for (std::string kind, name, box; in >> kind >> name >> box;) {
    names.insert(name);
    arguments += " --window " + box + " " + quoted("host/" + name + ".png");
  }
  if (names.empty()) GTEST_SKIP() << d.name << ": ezdxf's drawing add-on does not draw it";
  const RunResult host = hostprogram::runCommand("cd '" + folder.string() + "' && '" +
                                                 (hostprogram::binFolder() / ("rvhost" + hostprogram::kSfx)).string() +
                                                 "' --quiet --open " + quoted("made.dxf") + arguments);
  ASSERT_EQ(host.status, 0) << host.output;
  const RunResult outside =
      hostprogram::runCommand(rvdxftest::ezdxfCommand("areas", path("made.dxf")) + " " + quoted("drawing.windows") +
                              " " + quoted("host") + " " + quoted("outside") + " 2>/dev/null");
  ASSERT_EQ(outside.status, 0) << outside.output;
  std::map<std::string, std::vector<double>> shares;
  std::istringstream lines(outside.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    std::vector<double> values;
    words >> name;
    for (double v; words >> v;) values.push_back(v);
    if (values.size() == 6) shares[name] = values;
  }
  for (const std::string& name : names) {
    ASSERT_TRUE(shares.count(name)) << "no picture of " << name << "\n" << outside.output;
    const std::vector<double>& s = shares[name];
    EXPECT_GT(s[0], 0.001) << name << " shows nothing";
    EXPECT_NEAR(s[1], s[0], 0.25 * s[0]) << name << ": ink";
    EXPECT_LE(s[4], 0.06) << name << ": ink of a cell";
    EXPECT_LE(s[5], 0.06) << name << ": black of a cell";
  }
}

// A feature control frame of two rows at (10, 20), "{\Fgdt;j}%%v0.5%%vA" and "{\Fgdt;e}%%v0.1", which
// ezdxf does not draw: each box a closed rectangle twice the text's height (its style's DIMTXT by
// DIMSCALE) high, the first row's middle on the insertion point and its left side there, the second
// row below it, each row's boxes side by side, each text ("0.5", "A", "0.1") inside its box at the
// style's height; the symbols' letters "j" (position) and "e" (circularity) drawn as their symbols,
// circles about their boxes' middles.
TEST(DxfOutsideAnnotationFrames, FeatureControlFrameIsDrawnAsRowsOfBoxesWithTheirTexts) {
  const fs::path folder = fs::temp_directory_path() / ("rv_dxf_fcf_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string file = (folder / "tolerance.dxf").string();
  const RunResult made =
      hostprogram::runCommand(rvdxftest::ezdxfCommand("make", file, "ezdxf_annotations.py") + " tolerance R2018");
  ASSERT_EQ(made.status, 0) << made.output;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(file).c_str()), Acad::eOk);
  fs::remove_all(folder);
  double height = 0;
  {
    AcDbDimStyleTable* table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbDimStyleTableRecord* style = nullptr;
    ASSERT_EQ(table->getAt(u"EZDXF", style, AcDb::kForRead), Acad::eOk);
    table->close();
    height = style->dimtxt() * style->dimscale();
    style->close();
  }
  ASSERT_GT(height, 0);
  RvGiDisplayList drawn;
  ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  std::vector<const RvGiPrimitive*> texts, circles;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.kind == RvGiPrimitive::kText) texts.push_back(&p);
    if (p.kind == RvGiPrimitive::kCircle) circles.push_back(&p);
    // The boxes; the symbols' strokes are lines of two or three points.
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() < 4) continue;
    ASSERT_EQ(p.points.size(), 5u);
    EXPECT_TRUE(p.points.front().isEqualTo(p.points.back()));
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const AcGePoint3d& q : p.points)
      b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
    boxes.push_back(b);
  }
  ASSERT_EQ(boxes.size(), 5u);
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_EQ(circles.size(), 2u);
  const char* shown[] = {nullptr, "0.5", "A", nullptr, "0.1"};
  size_t text = 0, circle = 0;
  const double tops[] = {20 + height, 20 + height, 20 + height, 20 - height, 20 - height};
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(boxes[k].y1, tops[k], 1e-9);
    EXPECT_NEAR(boxes[k].y1 - boxes[k].y0, 2 * height, 1e-9);
    EXPECT_GE(boxes[k].x1 - boxes[k].x0, 2 * height - 1e-9);
    // Each row starts at the insertion point; a box starts where the one before it ends.
    EXPECT_NEAR(boxes[k].x0, k == 0 || k == 3 ? 10.0 : boxes[k - 1].x1, 1e-9);
    if (!shown[k]) {
      // A symbol alone in its box of 2 heights: its circle about the box's middle, inside it.
      const RvGiPrimitive* c = circles[circle++];
      EXPECT_NEAR(c->center.x, (boxes[k].x0 + boxes[k].x1) / 2, 1e-9);
      EXPECT_NEAR(c->center.y, (boxes[k].y0 + boxes[k].y1) / 2, 1e-9);
      EXPECT_LT(c->radius, height);
      continue;
    }
    const RvGiPrimitive* t = texts[text++];
    EXPECT_EQ(rv::toUtf8(t->text), shown[k]);
    EXPECT_NEAR(t->height, height, 1e-12);
    EXPECT_GT(t->position.x, boxes[k].x0);
    EXPECT_LT(t->position.x, boxes[k].x1);
    EXPECT_GT(t->position.y, boxes[k].y0);
    EXPECT_LT(t->position.y, boxes[k].y1);
  }
}

// The multiline through (0, 0), (30, 0) and (30, 20) of the style "ДВОЙНАЯ" (elements at offsets 1 in
// red and -1 in blue), scaled 2 and justified to its top (ezdxf's default): the red element through
// the vertices, the blue one (1 - (-1)) * 2 = 4 off it on the outside of the corner at (30, 0), each
// in its colour.
TEST(DxfOutsideAnnotationFrames, MultilineElementsAreDrawnAtTheirOffsetsInTheirColours) {
  const fs::path folder = fs::temp_directory_path() / ("rv_dxf_mline_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string file = (folder / "mline.dxf").string();
  const RunResult made =
      hostprogram::runCommand(rvdxftest::ezdxfCommand("make", file, "ezdxf_annotations.py") + " mline R2018");
  ASSERT_EQ(made.status, 0) << made.output;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(file).c_str()), Acad::eOk);
  fs::remove_all(folder);
  RvGiDisplayList drawn;
  ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
  const std::vector<AcGePoint3d> red = {AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0), AcGePoint3d(30, 20, 0)};
  const std::vector<AcGePoint3d> blue = {AcGePoint3d(0, -4, 0), AcGePoint3d(34, -4, 0), AcGePoint3d(34, 20, 0)};
  int found = 0;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 3) continue;
    const int color = p.traits.colorIndex;
    const std::vector<AcGePoint3d>* expected = color == 1 ? &red : color == 5 ? &blue : nullptr;
    if (!expected) continue;
    ++found;
    for (size_t k = 0; k < 3; ++k)
      EXPECT_TRUE(p.points[k].isEqualTo((*expected)[k], AcGeTol(1e-9, 1e-9))) << color << " " << k;
  }
  EXPECT_EQ(found, 2);
}

// The entities of the model space of `db`, in order.
std::vector<AcDbObjectId> modelSpaceIds(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return {};
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  return ids;
}

// ezdxf's R2018 file of the drawing `name` written as `file`.
RunResult madeDrawing(const std::string& file, const std::string& name) {
  return hostprogram::runCommand(rvdxftest::ezdxfCommand("make", file, "ezdxf_annotations.py") + " " + name + " R2018");
}

// Moved, turned, scaled and mirrored as any entity: each drawing's entities transformed by the host and
// written back give ezdxf the geometry of the original's transformed by the same matrix (points, unit
// directions, sizes by the scale), each annotation of the kinds kept by their groups among them.
TEST(DxfOutsideAnnotationEditing, TransformedAnnotationsWriteTheOriginalsGeometryTransformed) {
  const fs::path folder = fs::temp_directory_path() / ("rv_dxf_moved_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  struct Placement {
    const char* name;
    double rows[3][4];
  };
  // By 30 degrees about (5, 3); by 2 about (1, 1, 0); in the line x = 10.
  const Placement placements[] = {
      {"move", {{1, 0, 0, 12}, {0, 1, 0, -7}, {0, 0, 1, 0}}},
      {"rotate", {{c, -s, 0, 5 - 5 * c + 3 * s}, {s, c, 0, 3 - 5 * s - 3 * c}, {0, 0, 1, 0}}},
      {"scale", {{2, 0, 0, -1}, {0, 2, 0, -1}, {0, 0, 2, 0}}},
      {"mirror", {{-1, 0, 0, 20}, {0, 1, 0, 0}, {0, 0, 1, 0}}},
  };
  for (const char* drawing : {"leader", "mline", "multileader", "multileader-block", "tolerance", "wipeout"}) {
    const std::string made = (folder / (std::string(drawing) + ".dxf")).string();
    const RunResult written = madeDrawing(made, drawing);
    ASSERT_EQ(written.status, 0) << written.output;
    for (const Placement& placement : placements) {
      SCOPED_TRACE(std::string(drawing) + " " + placement.name);
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.dxfIn(rv::fromUtf8(made).c_str()), Acad::eOk);
      AcGeMatrix3d xform;
      std::string values;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          xform.entry[i][j] = i < 3 ? placement.rows[i][j] : (j == 3 ? 1 : 0);
          std::ostringstream value;
          value.precision(17);
          value << xform.entry[i][j];
          values += " " + value.str();
        }
      for (const AcDbObjectId& id : modelSpaceIds(db)) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(entity->transformBy(xform), Acad::eOk) << rv::toUtf8(entity->isA()->name());
        entity->close();
      }
      std::string text;
      std::u16string message;
      ASSERT_EQ(db.dxfOutToText(text, 16, &message), Acad::eOk) << rv::toUtf8(message);
      const std::string again = (folder / "again.dxf").string();
      std::ofstream(again, std::ios::binary) << text;
      const RunResult moved = hostprogram::runCommand(rvdxftest::ezdxfCommand("moved", made, "ezdxf_annotations.py") +
                                                      " '" + again + "'" + values);
      EXPECT_EQ(moved.status, 0) << moved.output;
    }
  }
  fs::remove_all(folder);
}

// An empty folder of the test's own, named by `prefix` and the process.
fs::path freshFolder(const std::string& prefix) {
  const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The matrix's 16 values row by row, as ezdxf_annotations.py's `moved` takes them.
std::string matrixValues(const AcGeMatrix3d& xform) {
  std::string values;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      std::ostringstream value;
      value.precision(17);
      value << xform.entry[i][j];
      values += " " + value.str();
    }
  return values;
}

// A wipeout of ezdxf's file edited by its vertices, its normal and its frame: the file written gives
// ezdxf the boundary the edit made (the original's moved by (12, -7); turned by 90 degrees about the
// X axis, its vertices and normal set to the turned ones; the same world points under the reversed
// normal), and the host reads back the normal and the frame that were set.
TEST(DxfOutsideAnnotationEditing, EditedWipeoutsWriteWhatTheEditMade) {
  const fs::path folder = freshFolder("rv_dxf_wipeout_edit_");
  const std::string made = (folder / "wipeout.dxf").string();
  ASSERT_EQ(madeDrawing(made, "wipeout").status, 0);
  AcGeMatrix3d moved, turned;
  moved.setToTranslation(AcGeVector3d(12, -7, 0));
  // (x, y, z) to (x, -z, y).
  turned.entry[1][1] = 0;
  turned.entry[1][2] = -1;
  turned.entry[2][1] = 1;
  turned.entry[2][2] = 0;
  struct Edit {
    const char* name;
    AcGeMatrix3d xform;  // the world points of the boundary written: the original's by it
    AcGeVector3d normal;
    bool frame;
  };
  const Edit edits[] = {{"moved vertices", moved, AcGeVector3d(0, 0, 1), false},
                        {"turned vertices and normal", turned, AcGeVector3d(0, -1, 0), false},
                        {"reversed normal", AcGeMatrix3d(), AcGeVector3d(0, 0, -1), false},
                        {"frame shown", AcGeMatrix3d(), AcGeVector3d(0, 0, 1), true}};
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(made).c_str()), Acad::eOk);
    const std::vector<AcDbObjectId> ids = modelSpaceIds(db);
    ASSERT_EQ(ids.size(), 2u);
    AcDbWipeout* wipeout = nullptr;
    ASSERT_EQ(acdbOpenObject(wipeout, ids[1], AcDb::kForWrite), Acad::eOk);
    ASSERT_FALSE(wipeout->isFrameVisible());
    AcGePoint3dArray vertices;
    ASSERT_EQ(wipeout->getVertices(vertices), Acad::eOk);
    for (int k = 0; k < vertices.length(); ++k) vertices[k].transformBy(edit.xform);
    EXPECT_EQ(wipeout->setVertices(vertices), Acad::eOk);
    EXPECT_EQ(wipeout->setNormal(edit.normal), Acad::eOk);
    EXPECT_EQ(wipeout->setFrameVisible(edit.frame), Acad::eOk);
    wipeout->close();
    std::string text;
    ASSERT_EQ(db.dxfOutToText(text, 16, nullptr), Acad::eOk);
    const std::string again = (folder / "again.dxf").string();
    std::ofstream(again, std::ios::binary) << text;
    const RunResult read = hostprogram::runCommand(rvdxftest::ezdxfCommand("moved", made, "ezdxf_annotations.py") +
                                                   " '" + again + "'" + matrixValues(edit.xform));
    EXPECT_EQ(read.status, 0) << read.output;
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.dxfIn(rv::fromUtf8(again).c_str()), Acad::eOk);
    const std::vector<AcDbObjectId> backIds = modelSpaceIds(back);
    ASSERT_EQ(backIds.size(), 2u);
    ASSERT_EQ(acdbOpenObject(wipeout, backIds[1], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(wipeout->normal().isEqualTo(edit.normal))
        << wipeout->normal().x << " " << wipeout->normal().y << " " << wipeout->normal().z;
    EXPECT_EQ(wipeout->isFrameVisible(), edit.frame);
    wipeout->close();
  }
  fs::remove_all(folder);
}

// The entity's DXF groups as the host writes them.
std::string dxfGroupsOf(AcDbDatabase& db, const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return "not opened";
  AcDbDxfFiler filer(&db);
  const Acad::ErrorStatus es = entity->dxfOutFields(&filer);
  entity->close();
  return es == Acad::eOk ? rv::toUtf8(filer.text()) : "not written";
}

// ezdxf's leader leaves its horizontal direction to its default, the X axis. A transformation that
// flattens that axis (onto the plane x = 0) is refused and leaves the leader as it was read: its groups
// written the same. Turned by 90 degrees instead, it is given the turned direction, the Y axis.
TEST(DxfOutsideAnnotationEditing, RefusedTransformationLeavesTheLeaderAsRead) {
  const fs::path folder = freshFolder("rv_dxf_leader_refused_");
  const std::string made = (folder / "leader.dxf").string();
  ASSERT_EQ(madeDrawing(made, "leader").status, 0);
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(made).c_str()), Acad::eOk);
  const std::vector<AcDbObjectId> ids = modelSpaceIds(db);
  ASSERT_EQ(ids.size(), 2u);
  const std::string before = dxfGroupsOf(db, ids[1]);
  ASSERT_EQ(before.find("\n211\n"), std::string::npos);
  AcGeMatrix3d flat, turned;
  flat.entry[0][0] = 0;
  turned.setToRotation(kPi / 2, AcGeVector3d::kZAxis);
  AcDbEntity* leader = nullptr;
  ASSERT_EQ(acdbOpenObject(leader, ids[1], AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(leader->transformBy(flat), Acad::eInvalidInput);
  leader->close();
  EXPECT_EQ(dxfGroupsOf(db, ids[1]), before);
  ASSERT_EQ(acdbOpenObject(leader, ids[1], AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(leader->transformBy(turned), Acad::eOk);
  leader->close();
  std::string text;
  ASSERT_EQ(db.dxfOutToText(text, 16, nullptr), Acad::eOk);
  const std::string again = (folder / "again.dxf").string();
  std::ofstream(again, std::ios::binary) << text;
  const RunResult read = hostprogram::runCommand(rvdxftest::ezdxfCommand("moved", made, "ezdxf_annotations.py") + " '" +
                                                 again + "'" + matrixValues(turned));
  EXPECT_EQ(read.status, 0) << read.output;
  fs::remove_all(folder);
}

// A leader's grips are its vertices ((0, 0), (10, 10), (20, 10)); moving the middle one by (0, 5)
// moves that vertex alone, and the file written gives ezdxf the leader through (10, 15). The end snaps
// are the vertices too.
TEST(DxfOutsideAnnotationEditing, LeaderGripsAreItsVerticesAndMoveThem) {
  const fs::path folder = fs::temp_directory_path() / ("rv_dxf_grips_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string made = (folder / "leader.dxf").string();
  const RunResult written = madeDrawing(made, "leader");
  ASSERT_EQ(written.status, 0) << written.output;
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.dxfIn(rv::fromUtf8(made).c_str()), Acad::eOk);
  const std::vector<AcDbObjectId> ids = modelSpaceIds(db);
  ASSERT_EQ(ids.size(), 2u);
  AcDbEntity* leader = nullptr;
  ASSERT_EQ(acdbOpenObject(leader, ids[1], AcDb::kForWrite), Acad::eOk);
  const AcGePoint3d vertices[3] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(20, 10, 0)};
  AcGePoint3dArray grips, snaps;
  AcDbIntArray modes, geomIds;
  EXPECT_EQ(leader->getGripPoints(grips, modes, geomIds), Acad::eOk);
  EXPECT_EQ(leader->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds),
            Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  ASSERT_EQ(snaps.length(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(grips[k].isEqualTo(vertices[k])) << k;
    EXPECT_TRUE(snaps[k].isEqualTo(vertices[k])) << k;
  }
  AcDbIntArray moved;
  moved.append(1);
  EXPECT_EQ(leader->moveGripPointsAt(moved, AcGeVector3d(0, 5, 0)), Acad::eOk);
  leader->close();
  std::string text;
  ASSERT_EQ(db.dxfOutToText(text, 16, nullptr), Acad::eOk);
  std::ofstream((folder / "again.dxf").string(), std::ios::binary) << text;
  const RunResult read = hostprogram::runCommand(
      rvdxftest::ezdxfCommand("vertices", (folder / "again.dxf").string(), "ezdxf_annotations.py"));
  EXPECT_EQ(read.status, 0) << read.output;
  EXPECT_EQ(read.output, "LEADER (0, 0, 0) (10, 15, 0) (20, 10, 0)\n");
  fs::remove_all(folder);
}

// Random single-byte changes of the annotations' entities in ezdxf's file: each damaged copy is refused
// with a message that names a line, or opens with a report the valid file does not have, or opens with
// the same entities, which draw.
TEST_P(DxfOutsideAnnotations, ByteChangesOfTheAnnotationsOpenNothingSilentlyDifferent) {
  const AnnotationDrawing& d = GetParam();
  const RunResult made = annotations("make", "made.dxf", std::string(" ") + d.name + " " + d.version);
  ASSERT_EQ(made.status, 0) << made.output;
  std::ifstream in(path("made.dxf"), std::ios::binary);
  const std::string valid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t from = valid.find("ENTITIES"), to = valid.find("ENDSEC", from);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  rvdxftest::expectByteChangesRefusedReportedOrSame(
      valid, from, to, 120, 175, [&](AcDbDatabase& db, const std::string& what) {
        EXPECT_EQ(modelSpaceClasses(db), d.classes) << what << " opens silently different";
        RvGiDisplayList list;
        EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk) << what;
      });
}

INSTANTIATE_TEST_SUITE_P(Drawings, DxfOutsideAnnotations,
                         ::testing::Values(AnnotationDrawing{"dimensions", "R2000", kDimensionsWithoutArc},
                                           AnnotationDrawing{"dimensions", "R2018", kDimensionsWithArc},
                                           AnnotationDrawing{"leader", "R2000", {"AcDbMText", "AcDbLeader"}},
                                           AnnotationDrawing{"leader", "R2018", {"AcDbMText", "AcDbLeader"}},
                                           AnnotationDrawing{"leader-spline", "R2018", {"AcDbLeader"}},
                                           AnnotationDrawing{"leader-arrows", "R2018", {"AcDbLeader", "AcDbLeader"}},
                                           AnnotationDrawing{"mline", "R2000", {"AcDbMline", "AcDbMline", "AcDbMline"}},
                                           AnnotationDrawing{"mline", "R2018", {"AcDbMline", "AcDbMline", "AcDbMline"}},
                                           AnnotationDrawing{"mline-arcs", "R2018", {"AcDbMline"}},
                                           AnnotationDrawing{"wipeout", "R2000", {"AcDbSolid", "AcDbWipeout"}},
                                           AnnotationDrawing{"wipeout", "R2018", {"AcDbSolid", "AcDbWipeout"}},
                                           AnnotationDrawing{"multileader", "R2000", {"AcDbMLeader"}},
                                           AnnotationDrawing{"multileader", "R2018", {"AcDbMLeader"}},
                                           AnnotationDrawing{"multileader-block", "R2018", {"AcDbMLeader"}},
                                           AnnotationDrawing{"multileader-spline", "R2018", {"AcDbMLeader"}},
                                           AnnotationDrawing{
                                               "multileader-arrows", "R2018", {"AcDbMLeader", "AcDbMLeader"}},
                                           AnnotationDrawing{"tolerance", "R2000", {"AcDbFcf"}},
                                           AnnotationDrawing{"tolerance", "R2018", {"AcDbFcf"}}),
                         [](const ::testing::TestParamInfo<AnnotationDrawing>& info) {
                           std::string name = std::string(info.param.name) + "_" + info.param.version;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace dxfannotations_test
