// DXF files of outside writers: ezdxf (R2000, R2010, R2018) and GDAL's ogr2ogr. Their 2D and 3D
// polylines (vertices owned by the layout or by nobody), a reference with its attribute, a block with
// an attribute definition, a dimension, a solid, a trace, a multiline text turned by 30 degrees, and
// integers padded with spaces, open with every entity where it belongs, DXF's own kinds this host does
// not read reported as proxies, and save back into files that ezdxf and GDAL read the same. Outside
// drawings of what the host once drew wrong are drawn as their writer meant them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../rx/RunHostProgram.h"
#include "OutsideDxfFolderTest.h"
#include "acutads.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvdbaudit.h"
#include "rvdamage.h"
#include "rvdxftest.h"
#include "rvtext.h"

namespace dxfoutside_test {
namespace fs = std::filesystem;
using hostprogram::RunResult;
using outsidedxf::kPi;

class DxfOutsideFiles : public outsidedxf::FolderTest {
protected:
  DxfOutsideFiles() : FolderTest("rv_dxf_outside_") {}

  // GDAL's reading of a file: each feature's entity handle and geometry, one a line. (GDAL takes the
  // texts of every DXF file in the code page its header names, UTF-8 or not, so names are left out.)
  // A point is a point in the plane where its height is 0: DXF keeps no difference.
  RunResult ogrinfo(const std::string& name) const {
    return hostprogram::runCommand(
        "ogrinfo -ro -al -q '" + path(name) +
        "' | awk '/EntityHandle/ {h = $4} /^  (LINESTRING|POINT|POLYGON|MULTI)/ {print h, $0}'"
        " | sed -E 's/POINT Z \\(([^ ]+) ([^ ]+) 0\\)/POINT (\\1 \\2)/'");
  }
  // Opens the file into `db`, then writes it again as `again`.
  void openAndWriteAgain(AcDbDatabase& db, const std::string& name, const std::string& again) const {
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(name)).c_str()), Acad::eOk);
    std::string text;
    std::u16string message;
    ASSERT_EQ(db.dxfOutToText(text, 16, &message), Acad::eOk) << rv::toUtf8(message);
    std::ofstream(path(again), std::ios::binary) << text;
  }
};

using outsidedxf::classOf;
using outsidedxf::modelSpaceOf;

// The positions of a polyline's vertices, each owned by the polyline.
template <class Polyline, class Vertex>
std::vector<AcGePoint3d> verticesOf(const AcDbObjectId& id) {
  std::vector<AcGePoint3d> points;
  Polyline* pl = nullptr;
  if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk) return points;
  AcDbObjectIterator* it = pl->vertexIterator();
  for (; !it->done(); it->step()) {
    Vertex* v = nullptr;
    if (acdbOpenObject(v, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    EXPECT_EQ(v->ownerId(), id);
    points.push_back(v->position());
    v->close();
  }
  delete it;
  pl->close();
  return points;
}

bool anyProxyEntity(AcDbDatabase& db) {
  for (const AcDbObjectId& id : db.objectIds())
    if (classOf(id) == "AcDbProxyEntity") return true;
  return false;
}

class DxfOutsideVersions : public DxfOutsideFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(DxfOutsideVersions, EzdxfFileOpensWithEveryEntityWhereItBelongsAndSavesBackTheSame) {
  const RunResult made = ezdxf("outside", "ezdxf.dxf", std::string(" ") + GetParam());
  ASSERT_EQ(made.status, 0) << made.output;
  AcDbDatabase db(false, true);
  openAndWriteAgain(db, "ezdxf.dxf", "again.dxf");
  if (HasFatalFailure()) return;

  // Model space holds the eight entities as the host's own, no vertex or attribute among them.
  const std::vector<AcDbObjectId> ids = modelSpaceOf(db);
  std::vector<std::string> classes;
  for (const AcDbObjectId& id : ids) classes.push_back(classOf(id));
  EXPECT_EQ(classes,
            (std::vector<std::string>{"AcDb2dPolyline", "AcDb3dPolyline", "AcDbBlockReference", "AcDbRotatedDimension",
                                      "AcDbSolid", "AcDbTrace", "AcDbMText", "AcDbLine"}));
  ASSERT_EQ(ids.size(), 8u);
  EXPECT_EQ((verticesOf<AcDb2dPolyline, AcDb2dVertex>(ids[0])),
            (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)}));
  EXPECT_EQ((verticesOf<AcDb3dPolyline, AcDb3dPolylineVertex>(ids[1])),
            (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(10, 5, 3)}));

  // The reference owns its attribute; its block holds the attribute's definition.
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, ids[2], AcDb::kForRead), Acad::eOk);
  AcDbObjectIterator* attributes = ref->attributeIterator();
  int count = 0;
  for (; !attributes->done(); attributes->step(), ++count) {
    AcDbAttribute* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, attributes->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(rv::toUtf8(a->tagConst()), "НОМЕР");
    EXPECT_EQ(rv::toUtf8(a->textStringConst()), "17");
    EXPECT_EQ(a->ownerId(), ids[2]);
    a->close();
  }
  delete attributes;
  EXPECT_EQ(count, 1);
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, ref->blockTableRecord(), AcDb::kForRead), Acad::eOk);
  ref->close();
  std::vector<std::string> inBlock;
  for (const AcDbObjectId& id : block->entityIds()) inBlock.push_back(classOf(id));
  block->close();
  EXPECT_EQ(inBlock, (std::vector<std::string>{"AcDbCircle", "AcDbAttributeDefinition"}));

  // The dimension measures 10; the solid keeps its corners; the text is turned by 30 degrees.
  AcDbRotatedDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, ids[3], AcDb::kForRead), Acad::eOk);
  double measured = 0;
  EXPECT_EQ(dim->measurement(measured), Acad::eOk);
  EXPECT_NEAR(measured, 10.0, 1e-12);
  dim->close();
  AcDbSolid* solid = nullptr;
  ASSERT_EQ(acdbOpenObject(solid, ids[4], AcDb::kForRead), Acad::eOk);
  const AcGePoint3d corners[4] = {AcGePoint3d(30, 0, 0), AcGePoint3d(34, 0, 0), AcGePoint3d(30, 3, 0),
                                  AcGePoint3d(34, 3, 0)};
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d p;
    EXPECT_EQ(solid->getPointAt(i, p), Acad::eOk);
    EXPECT_EQ(p, corners[i]) << i;
  }
  solid->close();
  AcDbMText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, ids[6], AcDb::kForRead), Acad::eOk);
  const AcGeVector3d direction = text->direction();
  text->close();
  EXPECT_NEAR(std::atan2(direction.y, direction.x), 30 * kPi / 180, 1e-12);

  // Nothing of the file is an entity kept as a proxy; the objects that are (DXF's own kinds this host
  // does not read) are reported under the host's class names.
  EXPECT_FALSE(anyProxyEntity(db));
  for (const RvDbOpenReport::Proxies& p : rvdbOpenReport(&db).proxies)
    EXPECT_EQ(rv::toUtf8(p.className).rfind("AcDb", 0), 0u) << rv::toUtf8(p.className);

  // Written back, ezdxf and GDAL read the same entities.
  const RunResult summary = ezdxf("summary", "ezdxf.dxf"), summaryAgain = ezdxf("summary", "again.dxf");
  ASSERT_EQ(summary.status, 0) << summary.output;
  EXPECT_EQ(summaryAgain.output, summary.output);
  const RunResult audit = ezdxf("audit", "again.dxf");
  EXPECT_EQ(audit.status, 0) << audit.output;
  // GDAL draws the dimension by its block, which the host makes anew from its own drawing of it: the
  // other features are the same, and the dimension is drawn in both.
  ACHAR handle[20] = u"";
  ids[3].handle().getIntoAsciiBuffer(handle, 20);
  auto withoutDimension = [&](const std::string& output, int& dimensionFeatures) {
    std::istringstream in(output);
    std::string kept;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind(rv::toUtf8(handle) + " ", 0) == 0) ++dimensionFeatures;
      else kept += l + "\n";
    }
    return kept;
  };
  int before = 0, after = 0;
  EXPECT_EQ(withoutDimension(ogrinfo("again.dxf").output, after),
            withoutDimension(ogrinfo("ezdxf.dxf").output, before));
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, DxfOutsideVersions, ::testing::Values("R2000", "R2010", "R2018"));

// The host program opens a clean file of ezdxf's (R2010 with six entities, and R2018): nothing is
// printed beyond the drawing's name and the listing asked for. The objects its dictionaries hold
// (placeholders, materials, visual styles, dictionary variables, layouts) are reached through them and
// kept as read, unreported; the audit finds nothing and exits 0; the listing counts none of DXF's own
// kinds as the system's. Its header variables come back from `--dxf` as read.
TEST_F(DxfOutsideFiles, CleanFileOpensWithNothingReportedAndItsHeaderKept) {
  for (const char* version : {"R2010", "R2018"}) {
    SCOPED_TRACE(version);
    const RunResult made = ezdxf(std::string(version) == "R2010" ? "make" : "outside", "ezdxf.dxf",
                                 std::string(version) == "R2010" ? "" : " R2018");
    ASSERT_EQ(made.status, 0) << made.output;
    const RunResult audit = ezdxf("audit", "ezdxf.dxf");
    ASSERT_EQ(audit.status, 0) << audit.output;
    const std::string host = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + hostprogram::kSfx;
    const RunResult opened = hostprogram::runCommand(host + " --open '" + path("ezdxf.dxf") + "' --list");
    ASSERT_EQ(opened.status, 0) << opened.output;
    std::istringstream lines(opened.output);
    for (std::string l; std::getline(lines, l);)
      EXPECT_TRUE(l.rfind("drawing:", 0) == 0 || l.rfind("objects:", 0) == 0 || l.rfind("entities:", 0) == 0) << l;
    EXPECT_NE(opened.output.find(" 0 of the system's in 0 classes"), std::string::npos) << opened.output;
    const RunResult audited =
        hostprogram::runCommand(host + " --audit '" + path("ezdxf.dxf") + "' --dxf '" + path("again.dxf") + "'");
    EXPECT_EQ(audited.status, 0) << audited.output;
    EXPECT_NE(audited.output.find("audit:      nothing found"), std::string::npos) << audited.output;
    const RunResult header = ezdxf("header", "ezdxf.dxf", " '" + path("again.dxf") + "'");
    EXPECT_EQ(header.status, 0) << header.output;
    EXPECT_NE(header.output.find("differing 0 of "), std::string::npos) << header.output;
  }
}

// GDAL writes no owner handles and pads its integers with spaces ("     0" in its class entries):
// its 3D polyline keeps its vertices, its dictionaries stay objects, and the file written back reads
// the same in GDAL.
TEST_F(DxfOutsideFiles, GdalFileOpensWithItsVerticesAndObjectsAndSavesBackTheSame) {
  {
    std::ofstream geo(path("features.geojson"));
    geo << R"({"type":"FeatureCollection","features":[)"
        << R"({"type":"Feature","properties":{"Layer":"Дороги"},)"
           R"("geometry":{"type":"LineString","coordinates":[[0,0],[10,0],[10,5]]}},)"
        << R"({"type":"Feature","properties":{"Layer":"Рельеф"},)"
           R"("geometry":{"type":"LineString","coordinates":[[0,0,1],[10,0,2],[10,5,3]]}},)"
        << R"({"type":"Feature","properties":{"Layer":"Точки"},"geometry":{"type":"Point","coordinates":[5,5]}}]})";
  }
  const RunResult made =
      hostprogram::runCommand("ogr2ogr -f DXF '" + path("gdal.dxf") + "' '" + path("features.geojson") + "'");
  ASSERT_EQ(made.status, 0) << made.output << "\n(scripts/deps.sh installs gdal-bin)";
  {
    std::ifstream in(path("gdal.dxf"));
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_NE(text.str().find("281\n     0\n"), std::string::npos) << "GDAL no longer pads its class entries";
  }
  AcDbDatabase db(false, true);
  openAndWriteAgain(db, "gdal.dxf", "again.dxf");
  if (HasFatalFailure()) return;
  const std::vector<AcDbObjectId> ids = modelSpaceOf(db);
  std::vector<std::string> classes;
  for (const AcDbObjectId& id : ids) classes.push_back(classOf(id));
  EXPECT_EQ(classes, (std::vector<std::string>{"AcDbPolyline", "AcDb3dPolyline", "AcDbPoint"}));
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ((verticesOf<AcDb3dPolyline, AcDb3dPolylineVertex>(ids[1])),
            (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(10, 5, 3)}));
  EXPECT_FALSE(anyProxyEntity(db));
  // GDAL writes UTF-8 into a file of a version before UTF-8 whatever code page it names: the texts are
  // read as what they are.
  AcDbEntity* road = nullptr;
  ASSERT_EQ(acdbOpenObject(road, ids[0], AcDb::kForRead), Acad::eOk);
  ACHAR* layer = road->layer();
  EXPECT_EQ(rv::toUtf8(layer), "Дороги");
  acutDelString(layer);
  road->close();
  const RunResult before = ogrinfo("gdal.dxf"), after = ogrinfo("again.dxf");
  EXPECT_NE(before.output.find(" LINESTRING Z (0 0 1,10 0 2,10 5 3)"), std::string::npos) << before.output;
  EXPECT_EQ(after.output, before.output);
}

// Outside drawings (written by ezdxf) that the host must draw as their writer meant them: each is read,
// drawn into a recording (checked against the entity's own geometry: extents, directions, widths,
// pattern line angles), and written back into a file that ezdxf reads with the same entities and
// geometry.
class DxfOutsideDrawn : public DxfOutsideFiles, public ::testing::WithParamInterface<const char*> {
protected:
  // ezdxf writes the case's drawing in the version of the test; the host opens it, draws its model
  // space into `drawn` and writes it back; ezdxf reads the same geometry from both files.
  void openDrawAndWriteBack(const std::string& name) {
    const std::string version = GetParam();
    const std::string made = name + "-" + version + ".dxf", again = name + "-again.dxf";
    const RunResult written = ezdxf("case", made, " " + name + " " + version);
    ASSERT_EQ(written.status, 0) << written.output;
    std::u16string message;
    ASSERT_EQ(db.dxfIn(rv::fromUtf8(path(made)).c_str()), Acad::eOk);
    ASSERT_EQ(rvgiDrawModelSpace(&db, drawn), Acad::eOk);
    std::string text;
    ASSERT_EQ(db.dxfOutToText(text, 16, &message), Acad::eOk) << rv::toUtf8(message);
    std::ofstream(path(again), std::ios::binary) << text;
    const RunResult before = ezdxf("geometry", made), after = ezdxf("geometry", again);
    ASSERT_EQ(before.status, 0) << before.output;
    ASSERT_EQ(after.status, 0) << after.output;
    EXPECT_EQ(after.output, before.output);
    const RunResult audit = ezdxf("audit", again);
    EXPECT_EQ(audit.status, 0) << audit.output;
  }

  // The primitives drawn of that kind, in their order.
  std::vector<const RvGiPrimitive*> drawnOf(RvGiPrimitive::Kind kind) const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& p : drawn.primitives())
      if (p.kind == kind) found.push_back(&p);
    return found;
  }

  AcDbDatabase db{false, true};
  RvGiDisplayList drawn;
};

// The plan box of primitives.
struct DrawnBox {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void add(const RvGiPrimitive& p) {
    for (const AcGePoint3d& q : p.outline(1e-4)) {
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
  }
};

// An ellipse arc from parameter 3 pi / 2 to pi / 2 runs through parameter 0: the right half of the
// ellipse of axes 20 and 10, from (0, -10) through (20, 0) to (0, 10).
TEST_P(DxfOutsideDrawn, EllipseArcAcrossParameterZeroIsDrawnAsItsRightHalf) {
  openDrawAndWriteBack("ellipse");
  if (HasFatalFailure()) return;
  DrawnBox box;
  for (const RvGiPrimitive& p : drawn.primitives()) box.add(p);
  ASSERT_GT(drawn.size(), 0u);
  EXPECT_NEAR(box.x0, 0, 1e-6);
  EXPECT_NEAR(box.x1, 20, 1e-3);
  EXPECT_NEAR(box.y0, -10, 1e-3);
  EXPECT_NEAR(box.y1, 10, 1e-3);
}

// The id of a record of one of the drawing's symbol tables, by name.
template <class Table>
AcDbObjectId recordOfDrawn(AcDbDatabase& db, const char16_t* name) {
  Table* table = nullptr;
  AcDbObjectId id;
  if (db.getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

// A red reference drawn DASHED of a block of a white line, a circle ByLayer on the block's layer
// "Блоки" (continuous), a ByBlock line and an attribute definition: each entity keeps its own colour
// and line type, only the ByBlock line takes the reference's; the definition is not drawn, the
// reference's attribute is.
TEST_P(DxfOutsideDrawn, BlockEntitiesKeepTheirOwnPropertiesAndOnlyTheAttributeIsDrawn) {
  openDrawAndWriteBack("block");
  if (HasFatalFailure()) return;
  const AcDbObjectId dashed = recordOfDrawn<AcDbLinetypeTable>(db, u"DASHED");
  const AcDbObjectId blockLayer = recordOfDrawn<AcDbLayerTable>(db, u"Блоки");
  ASSERT_FALSE(dashed.isNull());
  ASSERT_FALSE(blockLayer.isNull());
  const std::vector<const RvGiPrimitive*> lines = drawnOf(RvGiPrimitive::kPolyline);
  const std::vector<const RvGiPrimitive*> circles = drawnOf(RvGiPrimitive::kCircle);
  const std::vector<const RvGiPrimitive*> texts = drawnOf(RvGiPrimitive::kText);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(circles.size(), 1u);
  // The white line (0, 0)-(10, 0) at (100, 100).
  EXPECT_TRUE(lines[0]->points.front().isEqualTo(AcGePoint3d(100, 100, 0)));
  EXPECT_EQ(lines[0]->traits.colorIndex, 7);
  EXPECT_NE(lines[0]->traits.lineTypeId, dashed);
  // The circle by its layer's colour and line type.
  EXPECT_TRUE(circles[0]->center.isEqualTo(AcGePoint3d(105, 105, 0)));
  EXPECT_EQ(circles[0]->traits.colorIndex, 256);
  EXPECT_EQ(circles[0]->traits.layerId, blockLayer);
  EXPECT_EQ(circles[0]->traits.lineTypeId, db.byLayerLinetype());
  // The ByBlock line (0, 10)-(10, 10) in the reference's red and dashes.
  EXPECT_TRUE(lines[1]->points.front().isEqualTo(AcGePoint3d(100, 110, 0)));
  EXPECT_EQ(lines[1]->traits.colorIndex, 1);
  EXPECT_EQ(lines[1]->traits.lineTypeId, dashed);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(rv::toUtf8(texts[0]->text), "17");
}

// The up direction of a drawn text: its normal across its direction.
AcGeVector3d drawnUp(const RvGiPrimitive& text) { return text.normal.normal().crossProduct(text.direction.normal()); }

// A text seen from below (extrusion (0, 0, -1)) and one in a reference mirrored in x both run to the
// left and stand upright: mirrored, not turned half round. In a reference scaled 2 by 0.5 a text of
// height 2 is 1 high and its characters twice as wide as before (width factor 4).
TEST_P(DxfOutsideDrawn, TextsSeenFromBelowMirroredAndStretchedAreDrawnSo) {
  openDrawAndWriteBack("text");
  if (HasFatalFailure()) return;
  const std::vector<const RvGiPrimitive*> texts = drawnOf(RvGiPrimitive::kText);
  ASSERT_EQ(texts.size(), 3u);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(texts[size_t(i)]->direction.normal().isEqualTo(AcGeVector3d(-1, 0, 0), AcGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(drawnUp(*texts[size_t(i)]).isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol(1e-9, 1e-9)));
    EXPECT_NEAR(texts[size_t(i)]->height, 2, 1e-9);
  }
  // From below, (-10, 0) of its own plane is (10, 0) of the world's.
  EXPECT_TRUE(texts[0]->position.isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(texts[1]->position.isEqualTo(AcGePoint3d(0, 20, 0)));
  EXPECT_TRUE(texts[2]->direction.normal().isEqualTo(AcGeVector3d(1, 0, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(drawnUp(*texts[2]).isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_NEAR(texts[2]->height, 1, 1e-9);
  EXPECT_NEAR(texts[2]->widthFactor, 4, 1e-9);
  // The picture mirrors the two (their characters stand the other way up across the line, which runs
  // to the left) and widens the third.
  const std::string svg = rvgiToSvg(drawn);
  std::vector<std::string> transforms;
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t from = svg.find("transform=\"", at) + 11;
    transforms.push_back(svg.substr(from, svg.find('"', from) - from));
  }
  ASSERT_EQ(transforms.size(), 3u) << svg;
  EXPECT_NE(transforms[0].find("rotate(-180) scale(1 -1)"), std::string::npos) << transforms[0];
  EXPECT_NE(transforms[1].find("rotate(-180) scale(1 -1)"), std::string::npos) << transforms[1];
  EXPECT_NE(transforms[2].find("rotate(0) scale(4 1)"), std::string::npos) << transforms[2];
}

// A polyline widening from 1 to 6 along (0, 0)-(50, 0) is drawn filled, 1 wide at its start and 6 at
// its end.
TEST_P(DxfOutsideDrawn, PolylineOfChangingWidthIsDrawnAtItsWidths) {
  openDrawAndWriteBack("widths");
  if (HasFatalFailure()) return;
  double startWidth = 0, endWidth = 0;
  DrawnBox box;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    box.add(p);
    if (p.kind != RvGiPrimitive::kPolygon) continue;
    EXPECT_EQ(p.traits.fillType, kAcGiFillAlways);
    for (const AcGePoint3d& q : p.points) {
      if (std::fabs(q.x) < 1e-9) startWidth = std::max(startWidth, 2 * std::fabs(q.y));
      if (std::fabs(q.x - 50) < 1e-9) endWidth = std::max(endWidth, 2 * std::fabs(q.y));
    }
  }
  EXPECT_NEAR(startWidth, 1, 1e-9);
  EXPECT_NEAR(endWidth, 6, 1e-9);
  EXPECT_NEAR(box.x0, 0, 1e-9);
  EXPECT_NEAR(box.x1, 50, 1e-9);
  EXPECT_NEAR(box.y0, -3, 1e-9);
  EXPECT_NEAR(box.y1, 3, 1e-9);
}

// "Ab{\H2x;Cd}": "Cd" twice the height of "Ab". The lines of a text attached middle-centre at
// (50, 0) are each centred on x = 50, and the two lines together on y = 0.
TEST_P(DxfOutsideDrawn, MTextHeightChangeAndCentredLinesAreDrawnSo) {
  openDrawAndWriteBack("mtext");
  if (HasFatalFailure()) return;
  const std::vector<const RvGiPrimitive*> texts = drawnOf(RvGiPrimitive::kText);
  double ab = 0, cd = 0;
  std::vector<const RvGiPrimitive*> centred;
  for (const RvGiPrimitive* t : texts) {
    const std::string text = rv::toUtf8(t->text);
    if (text == "Ab") ab = t->height;
    if (text == "Cd") cd = t->height;
    if (text == "Одна" || text == "Длинная строка") centred.push_back(t);
  }
  EXPECT_NEAR(ab, 2, 1e-9);
  EXPECT_NEAR(cd, 4, 1e-9);
  ASSERT_EQ(centred.size(), 2u);
  DrawnBox both;
  for (const RvGiPrimitive* t : centred) {
    DrawnBox line;
    line.add(*t);
    both.add(*t);
    EXPECT_NEAR((line.x0 + line.x1) / 2, 50, 1e-6) << rv::toUtf8(t->text);
  }
  EXPECT_GT(centred[0]->position.y, centred[1]->position.y);
  EXPECT_LT(both.y0, 0);
  EXPECT_GT(both.y1, 0);
}

// The predefined pattern BRICK is drawn from its definition: lines at 0 and 90 degrees only, inside
// the hatch's rectangle (0, 0)-(40, 30), and some of each.
TEST_P(DxfOutsideDrawn, BrickPatternIsDrawnAtItsOwnAngles) {
  openDrawAndWriteBack("hatch");
  if (HasFatalFailure()) return;
  int across = 0, up = 0;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    const AcGeVector3d d = p.points[1] - p.points[0];
    if (d.isZeroLength()) continue;
    const double angle = std::atan2(d.y, d.x) * 180 / kPi;
    const bool level = std::fabs(std::sin(angle * kPi / 180)) < 1e-9;
    const bool upright = std::fabs(std::cos(angle * kPi / 180)) < 1e-9;
    EXPECT_TRUE(level || upright) << angle;
    across += level;
    up += upright;
    for (const AcGePoint3d& q : p.points) {
      EXPECT_GE(q.x, -1e-9);
      EXPECT_LE(q.x, 40 + 1e-9);
      EXPECT_GE(q.y, -1e-9);
      EXPECT_LE(q.y, 30 + 1e-9);
    }
  }
  EXPECT_GT(across, 0);
  EXPECT_GT(up, 0);
}

// A linear dimension from (0, 0) to (60, 40) turned along them (33.69 degrees) measures 72.111 and is
// drawn by its block as ezdxf drew it: its text "7211.1" (ezdxf's style shows hundredths of a unit),
// its dimension line along the measured direction, its arrowheads. A diameter dimension of a circle
// of radius 20 about (100, 0) measures 40 and is drawn by its block about the circle. Written back,
// their blocks hold what they held (ezdxf compares the kinds of their entities), with the rotation
// and the definition points.
TEST_P(DxfOutsideDrawn, DimensionsAreDrawnByTheirBlocksAndWrittenBackAsRead) {
  openDrawAndWriteBack("dimensions");
  if (HasFatalFailure()) return;
  const std::vector<AcDbObjectId> ids = modelSpaceOf(db);
  ASSERT_EQ(ids.size(), 2u);
  AcDbDiametricDimension* diameter = nullptr;
  ASSERT_EQ(acdbOpenObject(diameter, ids[1], AcDb::kForRead), Acad::eOk);
  double across = 0;
  EXPECT_EQ(diameter->measurement(across), Acad::eOk);
  EXPECT_NEAR(across, 40, 1e-9);
  diameter->close();
  // ezdxf drew its arrowhead on the circle at the chord point, 210 degrees round, and its text "%%c4000"
  // (the diameter sign and hundredths of a unit) beside it.
  const AcGePoint3d chord(100 + 20 * std::cos(210 * kPi / 180), 20 * std::sin(210 * kPi / 180), 0);
  bool arrowAtChord = false, diameterText = false;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    for (const AcGePoint3d& q : p.points) arrowAtChord = arrowAtChord || q.distanceTo(chord) < 1e-6;
    if (p.kind == RvGiPrimitive::kText && rv::toUtf8(p.text).find("4000") != std::string::npos)
      diameterText = p.position.distanceTo(chord) < 5;
  }
  EXPECT_TRUE(arrowAtChord);
  EXPECT_TRUE(diameterText);
  AcDbRotatedDimension* dim = nullptr;
  ASSERT_EQ(acdbOpenObject(dim, ids[0], AcDb::kForRead), Acad::eOk);
  double measured = 0;
  EXPECT_EQ(dim->measurement(measured), Acad::eOk);
  EXPECT_NEAR(measured, std::sqrt(60.0 * 60 + 40 * 40), 1e-9);
  EXPECT_NEAR(dim->rotation(), std::atan2(40.0, 60.0), 1e-12);
  dim->close();
  bool text = false, alongLine = false;
  int primitives = 0;
  for (const RvGiPrimitive& p : drawn.primitives()) {
    if (p.position.x > 50 || (!p.points.empty() && p.points[0].x > 70)) continue;  // the other dimension
    ++primitives;
    if (p.kind == RvGiPrimitive::kText && rv::toUtf8(p.text) == "7211.1") text = true;
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2) {
      const AcGeVector3d d = p.points[1] - p.points[0];
      if (d.length() > 50 && std::fabs(d.x * 40 - d.y * 60) < 1e-6 * d.length()) alongLine = true;
    }
  }
  EXPECT_TRUE(text);
  EXPECT_TRUE(alongLine);
  EXPECT_GT(primitives, 5);
}

// A segment drawn by a polyline, either way round.
struct DrawnSegment {
  AcGePoint3d a, b;
  bool is(const AcGePoint3d& p, const AcGePoint3d& q) const {
    return (a.isEqualTo(p) && b.isEqualTo(q)) || (a.isEqualTo(q) && b.isEqualTo(p));
  }
};

// A polyface cube of side 10 (8 corners, 6 faces of four) whose bottom face hides its edges
// (0, 0, 0)-(10, 0, 0) and (10, 10, 0)-(0, 10, 0), and a polygon mesh of 3 rows of 4 corners
// (20 + 5n, 10m, mn) closed along its rows. Both are read as meshes whose corners and faces they own
// (the boxes of their corners (0, 0, 0)-(10, 10, 10) and (20, 0, 0)-(35, 20, 6));
// each face draws its visible edges (24 edges of the six faces less the two hidden, each of those then
// drawn only by the side face that shares it), and the mesh draws its 3 rows of 4 corners and the
// first corner again.
TEST_P(DxfOutsideDrawn, PolyfaceAndPolygonMeshesAreReadAndDrawnByTheirCornersAndFaces) {
  openDrawAndWriteBack("meshes");
  if (HasFatalFailure()) return;
  const std::vector<AcDbObjectId> ids = modelSpaceOf(db);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(classOf(ids[0]), "AcDbPolyFaceMesh");
  EXPECT_EQ(classOf(ids[1]), "AcDbPolygonMesh");
  EXPECT_FALSE(anyProxyEntity(db));
  for (const std::u16string& finding : rvdbOpenReport(&db).findings)
    EXPECT_EQ(finding.find(u"Vertex"), std::u16string::npos) << rv::toUtf8(finding);

  AcDbPolyFaceMesh* faces = nullptr;
  ASSERT_EQ(acdbOpenObject(faces, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(faces->numVertices(), 8);
  EXPECT_EQ(faces->numFaces(), 6);
  AcDbObjectIterator* parts = faces->vertexIterator();
  int owned = 0;
  for (; !parts->done(); parts->step(), ++owned) {
    AcDbEntity* part = nullptr;
    ASSERT_EQ(acdbOpenObject(part, parts->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(part->ownerId(), ids[0]);
    part->close();
  }
  delete parts;
  AcDbExtents box;
  ASSERT_EQ(faces->getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(10, 10, 10));
  faces->close();
  EXPECT_EQ(owned, 14);

  std::vector<DrawnSegment> segments;
  DrawnBox cube;
  double zLow = 1e300, zHigh = -1e300;
  for (const RvGiPrimitive* p : drawnOf(RvGiPrimitive::kPolyline)) {
    cube.add(*p);
    for (size_t k = 0; k + 1 < p->points.size(); ++k) segments.push_back({p->points[k], p->points[k + 1]});
    for (const AcGePoint3d& q : p->points) {
      zLow = std::min(zLow, q.z);
      zHigh = std::max(zHigh, q.z);
    }
  }
  EXPECT_EQ(segments.size(), 22u);
  auto timesDrawn = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
    int n = 0;
    for (const DrawnSegment& s : segments) n += s.is(p, q);
    return n;
  };
  EXPECT_EQ(timesDrawn(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), 1);
  EXPECT_EQ(timesDrawn(AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)), 1);
  EXPECT_EQ(timesDrawn(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)), 2);
  EXPECT_EQ(timesDrawn(AcGePoint3d(0, 0, 10), AcGePoint3d(0, 0, 0)), 2);
  EXPECT_EQ(timesDrawn(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), 0);
  EXPECT_NEAR(cube.x0, 0, 1e-12);
  EXPECT_NEAR(cube.x1, 10, 1e-12);
  EXPECT_NEAR(cube.y0, 0, 1e-12);
  EXPECT_NEAR(cube.y1, 10, 1e-12);
  EXPECT_NEAR(zLow, 0, 1e-12);
  EXPECT_NEAR(zHigh, 10, 1e-12);

  const std::vector<const RvGiPrimitive*> meshes = drawnOf(RvGiPrimitive::kMesh);
  ASSERT_EQ(meshes.size(), 1u);
  const RvGiPrimitive& mesh = *meshes[0];
  ASSERT_EQ(mesh.rows, 3u);
  ASSERT_EQ(mesh.columns, 5u);
  ASSERT_EQ(mesh.points.size(), 15u);
  for (int m = 0; m < 3; ++m)
    for (int c = 0; c < 5; ++c) {
      const int n = c % 4;
      EXPECT_TRUE(mesh.points[size_t(m * 5 + c)].isEqualTo(AcGePoint3d(20 + 5 * n, 10 * m, m * n))) << m << " " << c;
    }
  AcDbPolygonMesh* grid = nullptr;
  ASSERT_EQ(acdbOpenObject(grid, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(grid->mSize(), 3);
  EXPECT_EQ(grid->nSize(), 4);
  EXPECT_FALSE(grid->isMClosed());
  EXPECT_TRUE(grid->isNClosed());
  EXPECT_EQ(grid->polyMeshType(), AcDb::kSimpleMesh);
  ASSERT_EQ(grid->getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(20, 0, 0));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(35, 20, 6));
  grid->close();
}

using outsidedxf::meshesOf;

// Random single-byte changes of the meshes' entities in ezdxf's file: each damaged copy is refused
// with a message that names a line, or opens with a report the valid file does not have, or opens
// with the same entities owning as many corners and faces.
TEST_P(DxfOutsideDrawn, ByteChangesOfTheMeshesOpenNothingSilentlyDifferent) {
  const std::string made = std::string("meshes-") + GetParam() + ".dxf";
  const RunResult written = ezdxf("case", made, std::string(" meshes ") + GetParam());
  ASSERT_EQ(written.status, 0) << written.output;
  std::ifstream in(path(made), std::ios::binary);
  const std::string valid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t from = valid.find("ENTITIES"), to = valid.find("ENDSEC", from);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  std::vector<std::string> meshes;
  {
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.dxfInFromText(valid.data(), valid.size()), Acad::eOk);
    meshes = meshesOf(db);
  }
  EXPECT_EQ(meshes, (std::vector<std::string>{"AcDbPolyFaceMesh 14", "AcDbPolygonMesh 12"}));
  rvdamage::writeSeed("dxf_file", made.c_str(), valid);
  // Cut after each line of the meshes' entities: refused, or read as far as the cut allows and drawn.
  for (size_t at = valid.find('\n', from); at != std::string::npos && at < to; at = valid.find('\n', at + 1)) {
    AcDbDatabase db(false, true);
    if (db.dxfInFromText(valid.data(), at + 1) != Acad::eOk) continue;
    RvGiDisplayList list;
    EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk) << "cut after byte " << at;
  }
  rvdxftest::expectByteChangesRefusedReportedOrSame(
      valid, from, to, 300, 64, [&](AcDbDatabase& db, const std::string& what) {
        EXPECT_EQ(meshesOf(db), meshes) << what << " opens silently different";
        RvGiDisplayList list;
        EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk) << what;
      });
}

INSTANTIATE_TEST_SUITE_P(Versions, DxfOutsideDrawn, ::testing::Values("R2000", "R2018"));

}  // namespace dxfoutside_test
