// The surface boundary: kinds and elevations, offsets with their elevations, split pieces and their
// numbers, the host's copies, filing (DWG and DXF, the readers' refusals), the vertex elevation labels
// (recorded and in the picture), snaps and explode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FeatureTestSupport.h"
#include "RvDbBoundary.h"
#include "RvSfObjectsApp.h"
#include "RvStFrameworkTypes.h"
#include "gisvg.h"
#include "rvobServices.h"
#include "rvtext.h"
#include "rvutModule.h"

namespace rvsfboundarytest {

using rvsffeaturetest::elevationsOf;
using rvsffeaturetest::fillLine;
using rvsffeaturetest::Handed;
using rvsffeaturetest::planOf;

class SurfaceBoundary : public rvsftest::TerrainDrawingTest {
protected:
  // A boundary of the surface "Рельеф", number 4, through the vertices.
  static std::unique_ptr<RvDbBoundary> boundaryOf(Adesk::UInt8 kind, std::initializer_list<rvsffeaturetest::Vertex> v,
                                                  bool closed = false) {
    auto boundary = std::make_unique<RvDbBoundary>(kind);
    fillLine(*boundary, v, closed);
    boundary->setNumber(4);
    boundary->setDescription(u"Внешняя");
    boundary->setSurfaceName(u"Рельеф");
    return boundary;
  }
};

void expectSameBoundary(const RvDbBoundary& read, const RvDbBoundary& was) {
  rvsftest::expectSamePolyline(read, was);
  EXPECT_EQ(read.boundaryType(), was.boundaryType());
  EXPECT_EQ(read.number(), was.number());
  EXPECT_EQ(read.description(), was.description());
  EXPECT_EQ(read.surfaceName(), was.surfaceName());
}

TEST_F(SurfaceBoundary, ANewBoundaryBelongsToNoSurface) {
  RvDbBoundary boundary(1);
  EXPECT_EQ(boundary.boundaryType(), 1);
  EXPECT_EQ(boundary.number(), -1);
  EXPECT_TRUE(boundary.description().IsEmpty());
  EXPECT_TRUE(boundary.surfaceName().IsEmpty());
  EXPECT_EQ(boundary.approximate(), 1.0);
  EXPECT_EQ(boundary.approximateArc(), 0.0);
  EXPECT_EQ(boundary.typeString(), CString(u"Граница поверхности"));
  EXPECT_EQ(boundary.entityType(), RvSt::kEntitySurfaceBoundary);
  CLSID id{};
  ASSERT_EQ(boundary.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x5ED3B7F0u);
  EXPECT_EQ(id.Data4[7], 0xE6);
}

// Plan boundaries (kinds 0 and 3) lie at elevation 0; the other kinds keep their elevations.
TEST_F(SurfaceBoundary, PlanKindsFlattenTheBoundary) {
  const struct {
    Adesk::UInt8 kind;
    std::vector<double> elevations;
  } cases[] = {{0, {0, 0, 0}}, {3, {0, 0, 0}}, {1, {5, 6, 7}}, {2, {5, 6, 7}}, {9, {5, 6, 7}}};
  for (const auto& c : cases) {
    auto boundary = boundaryOf(1, {{0, 0, 5}, {10, 0, 6}, {10, 10, 7}});
    EXPECT_EQ(boundary->setBoundaryType(c.kind), Acad::eOk);
    EXPECT_EQ(boundary->boundaryType(), c.kind);
    EXPECT_EQ(elevationsOf(*boundary), c.elevations) << int(c.kind);
  }
}

// A straight segment from (0,0) at 0 to (10,0) at 10, then a half circle round (15,0) of radius 5 below
// the axis to (20,0) at 20. Offset 1 to the right, the straight segment lies on y = -1 and the arc has
// radius 6: their ends (10,-1) and (9,0) are joined by a straight piece, so the offset has four vertices.
// Their closest points: (0,0) at 0; on the arc at the angle atan(1/5) past its start, at 10 + 10 atan(0.2)
// / pi; (9,0) on the straight segment at 9; (20,0) at 20.
TEST_F(SurfaceBoundary, A3dBoundaryOffsetToOtherVerticesTakesTheElevationsOfTheClosestPoints) {
  auto boundary = boundaryOf(1, {{0, 0, 0}, {10, 0, 10, 1.0}, {20, 0, 20}});
  boundary->setLayer(u"0");
  AcDbVoidPtrArray made;
  ASSERT_EQ(boundary->getOffsetCurves(1.0, made), Acad::eOk);
  Handed curves(made);
  ASSERT_EQ(curves.size(), 1u);
  const RvDbBoundary* offset = curves.at<RvDbBoundary>(0);
  ASSERT_NE(offset, nullptr);
  const std::vector<AcGePoint2d> plan = planOf(*offset);
  ASSERT_EQ(plan.size(), 4u);
  const AcGePoint2d expectedPlan[] = {{0, -1}, {10, -1}, {9, 0}, {21, 0}};
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(plan[i].isEqualTo(expectedPlan[i])) << i;
  const double expected[] = {0.0, 10.0 + 10.0 * std::atan(0.2) / M_PI, 9.0, 20.0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(offset->elevationAt(i), expected[i], 1e-9) << i;
  EXPECT_EQ(offset->boundaryType(), 1);
  EXPECT_EQ(offset->description(), CString(u"Внешняя"));
  EXPECT_EQ(offset->number(), -1);
  EXPECT_TRUE(offset->surfaceName().IsEmpty());
}

// A straight offset has as many vertices: the elevations copied stay, for a 3D boundary and any other.
TEST_F(SurfaceBoundary, AnOffsetWithAsManyVerticesKeepsTheElevations) {
  for (Adesk::UInt8 kind : {1, 2}) {
    auto boundary = boundaryOf(kind, {{0, 0, 5}, {10, 0, 6}, {20, 5, 7}});
    AcDbVoidPtrArray made;
    ASSERT_EQ(boundary->getOffsetCurves(-2.0, made), Acad::eOk);
    Handed curves(made);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(elevationsOf(*curves.at<RvDbBoundary>(0)), (std::vector<double>{5, 6, 7})) << int(kind);
    EXPECT_NEAR(planOf(*curves.at<RvDbBoundary>(0))[0].y, 2.0, 1e-12);
  }
  RvDbBoundary single(1);
  fillLine(single, {{0, 0, 1}});
  AcDbVoidPtrArray none;
  EXPECT_EQ(single.getOffsetCurves(1.0, none), Acad::eNotImplementedYet);
  EXPECT_EQ(none.length(), 0);
}

// The closed square (0,0) at 1, (10,0) at 2, (10,10) at 3, (0,10) at 4, number 4, split at parameter 1.5
// (the point (10,5), elevation 2.5): two closed pieces of the surface, the first numbered 4, the second
// cut off; the application object holds 4 and "closed". The same by the point.
TEST_F(SurfaceBoundary, SplittingGivesClosedPiecesOfTheSurface) {
  RvSfObjectsApp& app = *rvsfGetApplication();
  const Adesk::Int32 number = app.lastSplitBoundaryNumber, closed = app.lastSplitClosed;
  auto boundary = boundaryOf(1, {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}, true);
  boundary->setColorIndex(3);
  AcGeDoubleArray params;
  params.append(1.5);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(10, 5, 99));
  AcDbVoidPtrArray byParams, byPoints;
  app.lastSplitBoundaryNumber = -7;
  ASSERT_EQ(boundary->getSplitCurves(params, byParams), Acad::eOk);
  EXPECT_EQ(app.lastSplitBoundaryNumber, 4);
  EXPECT_EQ(app.lastSplitClosed, 1);
  ASSERT_EQ(boundary->getSplitCurves(points, byPoints), Acad::eOk);
  for (AcDbVoidPtrArray* made : {&byParams, &byPoints}) {
    Handed pieces(*made);
    ASSERT_EQ(pieces.size(), 2u);
    const RvDbBoundary* first = pieces.at<RvDbBoundary>(0);
    const RvDbBoundary* second = pieces.at<RvDbBoundary>(1);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->number(), 4);
    EXPECT_EQ(second->number(), -2147483648);
    for (const RvDbBoundary* piece : {first, second}) {
      EXPECT_TRUE(piece->isClosed());
      EXPECT_EQ(piece->surfaceName(), CString(u"Рельеф"));
      EXPECT_EQ(piece->colorIndex(), 3);
    }
    EXPECT_EQ(elevationsOf(*first), (std::vector<double>{1, 2, 2.5}));
    EXPECT_EQ(elevationsOf(*second), (std::vector<double>{2.5, 3, 4, 1}));
  }
  app.lastSplitBoundaryNumber = number;
  app.lastSplitClosed = closed;
}

TEST_F(SurfaceBoundary, SplittingABoundaryWithoutANumberLeavesTheApplicationAlone) {
  RvSfObjectsApp& app = *rvsfGetApplication();
  const Adesk::Int32 number = app.lastSplitBoundaryNumber, closed = app.lastSplitClosed;
  app.lastSplitBoundaryNumber = 77;
  app.lastSplitClosed = 5;
  for (Adesk::Int32 none : {0, -1}) {
    auto boundary = boundaryOf(1, {{0, 0, 1}, {10, 0, 2}});
    boundary->setNumber(none);
    AcGeDoubleArray params;
    params.append(0.5);
    AcDbVoidPtrArray made;
    ASSERT_EQ(boundary->getSplitCurves(params, made), Acad::eOk);
    Handed pieces(made);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.at<RvDbBoundary>(0)->number(), none);
    EXPECT_EQ(app.lastSplitBoundaryNumber, 77);
    EXPECT_EQ(app.lastSplitClosed, 5);
  }
  app.lastSplitBoundaryNumber = number;
  app.lastSplitClosed = closed;
}

// The host's copy, into the same drawing or another, belongs to no surface; clone keeps all. A copy the
// host refuses reports the host's status.
TEST_F(SurfaceBoundary, HostCopiesBelongToNoSurfaceAndACloneKeepsAll) {
  auto made = boundaryOf(2, {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}});
  const std::unique_ptr<RvDbBoundary> clone(RvDbBoundary::cast(made->clone()));
  ASSERT_NE(clone, nullptr);
  expectSameBoundary(*clone, *made);
  const AcDbObjectId id = rvsftest::appendEntity(db, made.release());
  AcDbDatabase other;
  for (const AcDbObjectId& copyId : rvsffeaturetest::hostCopiesOf(db, other, id)) {
    AcDbObjectPointer<RvDbBoundary> copy(copyId, AcDb::kForRead);
    ASSERT_EQ(copy.openStatus(), Acad::eOk);
    EXPECT_EQ(copy->number(), -1);
    EXPECT_TRUE(copy->surfaceName().IsEmpty());
    EXPECT_EQ(copy->boundaryType(), 2);
    EXPECT_EQ(copy->description(), CString(u"Внешняя"));
    EXPECT_EQ(copy->numVerts(), 3);
  }
  AcDbObjectPointer<RvDbBoundary> original(id, AcDb::kForRead);
  AcDbObject* none = nullptr;
  AcDbIdMapping map;
  EXPECT_EQ(original->deepClone(nullptr, none, map), Acad::eNullObjectPointer);
  EXPECT_EQ(none, nullptr);
}

// Save and reopen, and DXF, keep every field, the cut-off number among them.
TEST_F(SurfaceBoundary, FilingKeepsEveryField) {
  auto boundary = boundaryOf(2, {{0, 0, 1.25}, {10, 0, 2, 0.5}, {10, 10, -3}}, true);
  boundary->setNumber(RvDbBoundary::kSplitPieceNumber);
  RvDbBoundary fromDwg, fromDxf;
  ASSERT_EQ(rvsftest::readFiled(fromDwg, rvsftest::filedBytes(*boundary, &db), &db), Acad::eOk);
  expectSameBoundary(fromDwg, *boundary);
  const std::string text = rvsftest::dxfText(*boundary, &db);
  EXPECT_NE(text.find("100\nRvDbBoundary\n"), std::string::npos) << text;
  ASSERT_EQ(rvsftest::readDxf(fromDxf, text, &db), Acad::eOk) << text;
  expectSameBoundary(fromDxf, *boundary);
}

std::string boundaryReplaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from << " in " << text;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The boundary's groups out of order stop the reading at the group expected; a newer version is a proxy,
// in DXF and DWG.
TEST_F(SurfaceBoundary, ReadersRefuseGroupsOutOfOrderAndNewerVersions) {
  auto boundary = boundaryOf(3, {{0, 0, 0}, {10, 0, 0}});
  const std::string text = rvsftest::dxfText(*boundary, &db);
  const size_t own = text.find("100\nRvDbBoundary\n");
  ASSERT_NE(own, std::string::npos);
  const std::string head = text.substr(0, own), tail = text.substr(own);
  const size_t number = tail.find(" 90\n4\n"), kind = tail.find("280\n3\n");
  ASSERT_TRUE(number != std::string::npos && kind != std::string::npos) << tail;
  // The kind's group before the number's.
  std::string swapped = tail;
  swapped.replace(kind, 6, " 90\n4\n");
  swapped.replace(number, 6, "280\n3\n");
  const struct {
    std::string record;
    Acad::ErrorStatus status;
    std::u16string message;
  } cases[] = {
      {head + swapped, Acad::eInvalidDxfCode, u"\nError: expected group code 90"},
      {head + boundaryReplaced(tail, " 70\n1\n", ""), Acad::eInvalidDxfCode,
       u"\nError: expected object version group code 70"},
      {head + boundaryReplaced(tail, " 70\n1\n", " 70\n2\n"), Acad::eMakeMeProxy, u""},
  };
  for (const auto& c : cases) {
    RvDbBoundary read(0);
    const std::u16string wide = rv::fromUtf8(c.record);
    AcDbDxfFiler in(wide.c_str(), &db);
    EXPECT_EQ(read.dxfInFields(&in), c.status) << c.record;
    if (!c.message.empty()) { EXPECT_EQ(std::u16string(in.errorMessage()), c.message); }
  }
  // DWG: the version follows the 3D polyline's fields.
  AcDbBinaryDwgFiler record(AcDb::kFileFiler, &db);
  boundary->RvDb3dPolyline::dwgOutFields(&record);
  record.writeUInt16(2);
  RvDbBoundary newer;
  EXPECT_EQ(rvsftest::readFiled(newer, rvsftest::writtenBytes(record), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.numVerts(), 0);
}

// With the labels on, each vertex's elevation at the offset of the settings (scaled by the output scale
// 2), in the label colour, to the drawing's decimals; with them off the boundary draws as its 3D polyline.
TEST_F(SurfaceBoundary, LabelsShowTheVertexElevationsAtTheirOffset) {
  auto boundary = boundaryOf(1, {{0, 0, 101.5}, {20, 0, 102.25}});
  RvDb3dPolyline plain(*boundary);
  const AcDbObjectId id = rvsftest::appendEntity(db, boundary.release());
  const AcDbObjectId plainId = rvsftest::appendEntity(db, new RvDb3dPolyline(plain));
  const RvGiDisplayList unlabelled = rvsffeaturetest::drawnEntity<RvDbBoundary>(id);
  const RvGiDisplayList polyline = rvsffeaturetest::drawnEntity<RvDb3dPolyline>(plainId);
  ASSERT_EQ(unlabelled.size(), polyline.size());
  EXPECT_EQ(unlabelled[0].points, polyline[0].points);

  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  rvutSetGetOutputScaleFunc(&rvobGetOutputScale);
  db.setLuprec(2);
  RvObSettingsDrawing& settings = rvobSettingsDrawing(&db);
  settings.boundaryLabels = true;
  settings.boundaryLabelHeight = 1.5;
  settings.boundaryLabelOffsetX = 1.0;
  settings.boundaryLabelOffsetY = -0.5;
  settings.boundaryLabelColor = u"4";
  const RvGiDisplayList labelled = rvsffeaturetest::drawnEntity<RvDbBoundary>(id);
  const auto texts = rvsffeaturetest::primitivesOf(labelled, RvGiPrimitive::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, u"101.50");
  EXPECT_EQ(texts[1]->text, u"102.25");
  EXPECT_TRUE(texts[0]->position.isEqualTo(AcGePoint3d(2, -1, 101.5)));
  EXPECT_TRUE(texts[1]->position.isEqualTo(AcGePoint3d(22, -1, 102.25)));
  EXPECT_NEAR(texts[0]->height, 3.0, 1e-12);
  EXPECT_EQ(texts[0]->traits.colorIndex, 4);
  rvutSetGetOutputScaleFunc(nullptr);
  const std::string svg = rvgiToSvg(labelled);
  EXPECT_NE(svg.find(">101.50<"), std::string::npos);
  EXPECT_NE(svg.find("#00ffff"), std::string::npos);  // colour 4
  // The explode regeneration labels too; a regeneration of no real kind draws the line alone.
  RvGiRecordingOptions invalid;
  invalid.regenType = eAcGiRegenTypeInvalid;
  EXPECT_TRUE(
      rvsffeaturetest::primitivesOf(rvsffeaturetest::drawnEntity<RvDbBoundary>(id, invalid), RvGiPrimitive::kText)
          .empty());
}

// Snaps: the 3D polyline's own (its arc's centre among them) with the boundary snap on, those of its
// sample points (straight pieces: no centre) with it off. Explode: one 3D polyline through the sample
// points.
TEST_F(SurfaceBoundary, SnapsAndExplodeFollowTheSamplePoints) {
  auto boundary = boundaryOf(1, {{0, 0, 0, 1.0}, {10, 0, 0}});
  const AcDbObjectId id = rvsftest::appendEntity(db, boundary.release());
  AcDbObjectPointer<RvDbBoundary> line(id, AcDb::kForRead);
  const auto centres = [&] {
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    line->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(5, -5, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds);
    return snaps;
  };
  const AcGePoint3dArray own = centres();
  ASSERT_EQ(own.length(), 1);
  EXPECT_TRUE(own[0].isEqualTo(AcGePoint3d(5, 0, 0)));
  rvobSettingsDrawing(&db).boundarySnap = false;
  EXPECT_EQ(centres().length(), 0);
  AcGePoint3dArray samples;
  line->getSamplePoints(samples);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(line->explode(pieces), Acad::eOk);
  Handed exploded(pieces);
  ASSERT_EQ(exploded.size(), 1u);
  const RvDb3dPolyline* made = exploded.at<RvDb3dPolyline>(0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), RvDb3dPolyline::desc());
  ASSERT_EQ(made->numVerts(), samples.length());
  for (int i = 0; i < samples.length(); ++i) {
    AcGePoint3d p;
    double bulge = 1;
    made->getPointAt(i, p);
    made->getBulgeAt(i, bulge);
    EXPECT_TRUE(p.isEqualTo(samples[i]));
    EXPECT_EQ(bulge, 0.0);
  }
}

}  // namespace rvsfboundarytest
