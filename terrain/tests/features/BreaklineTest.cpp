// The surface breakline: kinds and the fault's upper elevations, their interpolation and the lists kept in
// step with the vertices, offsets and split pieces, the host's copies, filing (DWG and DXF with the upper
// elevations, the readers' refusals), a fault's faces and edges in model and plan views, the labels,
// snaps and explode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FeatureTestSupport.h"
#include "RvDbBreakline.h"
#include "RvSfObjectsApp.h"
#include "RvStFrameworkTypes.h"
#include "acedads.h"
#include "gisvg.h"
#include "rvobServices.h"
#include "rvtext.h"
#include "rvutModule.h"

namespace rvsfbreaklinetest {

using rvsffeaturetest::elevationsOf;
using rvsffeaturetest::fillLine;
using rvsffeaturetest::Handed;
using rvsffeaturetest::planOf;

std::vector<double> upperOf(const RvDbBreakline& line) {
  std::vector<double> upper;
  for (int i = 0; i < line.numVerts(); ++i) upper.push_back(line.elevationUpAt(i));
  return upper;
}

class SurfaceBreakline : public rvsftest::TerrainDrawingTest {
protected:
  // A breakline of the surface "Рельеф", number 6, through the vertices; a fault kind gets the upper
  // elevations given.
  static std::unique_ptr<RvDbBreakline> lineOf(Adesk::UInt8 kind, std::initializer_list<rvsffeaturetest::Vertex> v,
                                               std::vector<double> upper = {}, bool closed = false) {
    auto line = std::make_unique<RvDbBreakline>(0);
    fillLine(*line, v, closed);
    line->setBreaklineType(kind);
    for (size_t i = 0; i < upper.size(); ++i) line->setElevationUpAt(static_cast<int>(i), upper[i]);
    line->setNumber(6);
    line->setDescription(u"Бровка");
    line->setSurfaceName(u"Рельеф");
    return line;
  }
};

void expectSameBreakline(const RvDbBreakline& read, const RvDbBreakline& was) {
  rvsftest::expectSamePolyline(read, was);
  EXPECT_EQ(read.breaklineType(), was.breaklineType());
  EXPECT_EQ(upperOf(read), upperOf(was));
  EXPECT_EQ(read.number(), was.number());
  EXPECT_EQ(read.description(), was.description());
  EXPECT_EQ(read.surfaceName(), was.surfaceName());
}

TEST_F(SurfaceBreakline, ANewBreaklineIsNoFault) {
  RvDbBreakline line(4);
  EXPECT_EQ(line.breaklineType(), 4);
  EXPECT_TRUE(line.isFault());
  EXPECT_EQ(line.number(), -1);
  EXPECT_TRUE(line.surfaceName().IsEmpty());
  EXPECT_TRUE(line.isValidFaultElevation());
  EXPECT_EQ(line.typeString(), CString(u"Структурная линия"));
  EXPECT_EQ(line.entityType(), RvSt::kEntityBreakline);
  CLSID id{};
  ASSERT_EQ(line.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xF752B7B3u);
  EXPECT_EQ(id.Data4[7], 0x70);
}

// Vertex elevations 10, 11: kind 3 raises upper elevations half a unit above them, kind 4 keeps them, 0
// drops them and keeps the vertices, 5 flattens the line; kinds above 6 change nothing but the kind.
TEST_F(SurfaceBreakline, KindsMakeAndDropTheUpperElevations) {
  auto line = lineOf(0, {{0, 0, 10}, {10, 0, 11}});
  const double none = RvDbBreakline::kNoValue;
  EXPECT_EQ(line->elevationUpAt(0), none);
  EXPECT_EQ(line->elevationDeltaAt(0), none);
  const struct {
    Adesk::UInt8 kind;
    std::vector<double> elevations, upper;
  } steps[] = {
      {3, {10, 11}, {10.5, 11.5}}, {4, {10, 11}, {10.5, 11.5}}, {0, {10, 11}, {none, none}}, {5, {0, 0}, {none, none}}};
  for (const auto& s : steps) {
    line->setBreaklineType(s.kind);
    EXPECT_EQ(line->breaklineType(), s.kind);
    EXPECT_EQ(elevationsOf(*line), s.elevations) << int(s.kind);
    EXPECT_EQ(upperOf(*line), s.upper) << int(s.kind);
  }
  for (Adesk::UInt8 flat : {1, 6}) {
    auto other = lineOf(3, {{0, 0, 10}, {10, 0, 11}});
    other->setBreaklineType(flat);
    EXPECT_EQ(elevationsOf(*other), (std::vector<double>{0, 0})) << int(flat);
    EXPECT_EQ(upperOf(*other), (std::vector<double>{none, none}));
  }
  auto fault = lineOf(4, {{0, 0, 10}, {10, 0, 11}}, {12, 13});
  EXPECT_DOUBLE_EQ(fault->elevationDeltaAt(1), 2.0);
  EXPECT_TRUE(fault->isValidFaultElevation());
  fault->setElevationUpAt(0, 9);
  EXPECT_FALSE(fault->isValidFaultElevation());
  fault->setBreaklineType(9);
  EXPECT_EQ(elevationsOf(*fault), (std::vector<double>{10, 11}));
}

// Open fault 10, 20, 30 along the X axis, closed two-vertex fault 10, 20 (its closing segment runs back
// to the first vertex).
TEST_F(SurfaceBreakline, UpperElevationsAreLinearBetweenTheVertices) {
  auto open = lineOf(3, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {10, 20, 30});
  EXPECT_DOUBLE_EQ(open->elevationUpAtParam(1.25), 22.5);
  EXPECT_DOUBLE_EQ(open->elevationUpAtParam(2.0), 30.0);
  EXPECT_DOUBLE_EQ(open->elevationUpAtPoint(AcGePoint3d(5, 0, 0)), 15.0);
  auto closed = lineOf(4, {{0, 0, 0}, {10, 0, 0, 1.0}}, {10, 20}, true);
  EXPECT_DOUBLE_EQ(closed->elevationUpAtParam(1.5), 15.0);
  EXPECT_DOUBLE_EQ(closed->elevationUpAtParam(2.0), 10.0);
  // Off the line, past its ends and past the list: no value, and nothing stored.
  const double none = RvDbBreakline::kNoValue;
  EXPECT_EQ(open->elevationUpAtPoint(AcGePoint3d(5, 1, 0)), none);
  EXPECT_EQ(open->elevationUpAtParam(2.5), none);
  EXPECT_EQ(open->elevationUpAtParam(-0.5), none);
  EXPECT_EQ(open->elevationUpAt(3), none);
  EXPECT_EQ(open->elevationUpAt(-1), none);
  open->setElevationUpAt(3, 99);
  EXPECT_EQ(upperOf(*open), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(lineOf(0, {{0, 0, 1}, {10, 0, 2}})->elevationUpAtParam(0.5), none);
  // Along the line: the sample points at the upper elevations.
  AcGeDoubleArray sampled;
  open->getSapmleElevationsUp(sampled);
  AcGePoint3dArray samples;
  open->getSamplePoints(samples);
  ASSERT_EQ(sampled.length(), samples.length());
  for (int i = 0; i < samples.length(); ++i) EXPECT_NEAR(sampled[i], 10.0 + samples[i].x, 1e-9);
  EXPECT_EQ(elevationsOf(*open), (std::vector<double>{0, 0, 0}));
}

TEST_F(SurfaceBreakline, VertexChangesKeepTheListsEqual) {
  auto fault = lineOf(3, {{0, 0, 1}, {10, 0, 2}}, {5, 6});
  ASSERT_EQ(fault->addVertexAt(2, AcGePoint3d(20, 0, 3), 0.0, 7), Acad::eOk);
  ASSERT_EQ(fault->addVertexAt(0, AcGePoint3d(-10, 0, 0), 0.0, 4), Acad::eOk);
  EXPECT_EQ(upperOf(*fault), (std::vector<double>{4, 5, 6, 7}));
  ASSERT_EQ(fault->removeVertexAt(0), Acad::eOk);
  EXPECT_EQ(upperOf(*fault), (std::vector<double>{5, 6, 7}));
  EXPECT_NE(fault->removeVertexAt(7), Acad::eOk);
  EXPECT_EQ(upperOf(*fault), (std::vector<double>{5, 6, 7}));
  fault->reset(2);
  EXPECT_EQ(fault->numVerts(), 2);
  EXPECT_EQ(upperOf(*fault), (std::vector<double>{5, 6}));
  // A new plan of another vertex count: every upper elevation is the plan's elevation.
  AcDbPolyline plan;
  plan.addVertexAt(0, AcGePoint2d(0, 0));
  plan.addVertexAt(1, AcGePoint2d(5, 5));
  plan.addVertexAt(2, AcGePoint2d(9, 0));
  plan.setElevation(2.5);
  ASSERT_EQ(fault->setPolyline(&plan), Acad::eOk);
  EXPECT_EQ(upperOf(*fault), (std::vector<double>{2.5, 2.5, 2.5}));
  auto plain = lineOf(0, {{0, 0, 1}});
  ASSERT_EQ(plain->addVertexAt(1, AcGePoint3d(1, 0, 0), 0.0, 7), Acad::eOk);
  EXPECT_EQ(plain->elevationUpAt(1), RvDbBreakline::kNoValue);
}

// A straight offset keeps both lists; the offset of a fault round an arc (see the boundary's case: four
// vertices, whose closest points are (0,0), the arc at the angle atan(1/5) past its start, (9,0) and
// (20,0)) takes both elevations at the closest points. A kind-1 line is not recomputed.
TEST_F(SurfaceBreakline, OffsetsCarryBothElevations) {
  auto straight = lineOf(3, {{0, 0, 5}, {10, 0, 6}, {20, 5, 7}}, {8, 9, 10});
  AcDbVoidPtrArray made;
  ASSERT_EQ(straight->getOffsetCurves(2.0, made), Acad::eOk);
  Handed beside(made);
  ASSERT_EQ(beside.size(), 1u);
  const RvDbBreakline* copy = beside.at<RvDbBreakline>(0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(elevationsOf(*copy), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(upperOf(*copy), (std::vector<double>{8, 9, 10}));
  EXPECT_EQ(copy->number(), -1);
  EXPECT_TRUE(copy->surfaceName().IsEmpty());
  EXPECT_EQ(copy->description(), CString(u"Бровка"));

  auto curved = lineOf(4, {{0, 0, 0}, {10, 0, 10, 1.0}, {20, 0, 20}}, {100, 110, 120});
  ASSERT_EQ(curved->getOffsetCurves(1.0, made), Acad::eOk);
  Handed round(made);
  ASSERT_EQ(round.size(), 1u);
  const RvDbBreakline* offset = round.at<RvDbBreakline>(0);
  ASSERT_EQ(offset->numVerts(), 4);
  const double onArc = 10.0 + 10.0 * std::atan(0.2) / M_PI;
  const double expected[] = {0.0, onArc, 9.0, 20.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(offset->elevationAt(i), expected[i], 1e-9) << i;
    EXPECT_NEAR(offset->elevationUpAt(i), expected[i] + 100.0, 1e-9) << i;
  }
  auto flat = lineOf(1, {{0, 0, 0}, {10, 0, 0, 1.0}, {20, 0, 0}});
  ASSERT_EQ(flat->getOffsetCurves(1.0, made), Acad::eOk);
  Handed flatOffsets(made);
  ASSERT_EQ(flatOffsets.size(), 1u);
  EXPECT_EQ(flatOffsets.at<RvDbBreakline>(0)->numVerts(), 4);
}

// The open fault (0,0) 0 / 5, (10,0) 10 / 15, (20,0) 20 / 25, number 6, split at parameter 0.5: the
// pieces stay open, on the line's layer, the first numbered 6 and the second cut off, with both
// elevations at the cut (5 and 10).
TEST_F(SurfaceBreakline, SplitPiecesCarryBothElevations) {
  RvSfObjectsApp& app = *rvsfGetApplication();
  const Adesk::Int32 number = app.lastSplitBreaklineNumber, closed = app.lastSplitClosed;
  auto fault = lineOf(3, {{0, 0, 0}, {10, 0, 10}, {20, 0, 20}}, {5, 15, 25});
  fault->setLayer(u"0");
  AcGeDoubleArray params;
  params.append(0.5);
  AcDbVoidPtrArray made;
  app.lastSplitBreaklineNumber = -3;
  app.lastSplitClosed = 1;
  ASSERT_EQ(fault->getSplitCurves(params, made), Acad::eOk);
  EXPECT_EQ(app.lastSplitBreaklineNumber, 6);
  EXPECT_EQ(app.lastSplitClosed, 0);
  Handed pieces(made);
  ASSERT_EQ(pieces.size(), 2u);
  const RvDbBreakline* first = pieces.at<RvDbBreakline>(0);
  const RvDbBreakline* second = pieces.at<RvDbBreakline>(1);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_EQ(first->number(), 6);
  EXPECT_EQ(second->number(), -2147483648);
  EXPECT_EQ(elevationsOf(*first), (std::vector<double>{0, 5}));
  EXPECT_EQ(upperOf(*first), (std::vector<double>{5, 10}));
  EXPECT_EQ(elevationsOf(*second), (std::vector<double>{5, 10, 20}));
  EXPECT_EQ(upperOf(*second), (std::vector<double>{10, 15, 25}));
  for (const RvDbBreakline* piece : {first, second}) {
    EXPECT_FALSE(piece->isClosed());
    EXPECT_EQ(piece->surfaceName(), CString(u"Рельеф"));
    EXPECT_EQ(piece->layerId(), fault->layerId());
  }
  app.lastSplitBreaklineNumber = number;
  app.lastSplitClosed = closed;
}

// The host's copies belong to no surface and keep the upper elevations; clone keeps all.
TEST_F(SurfaceBreakline, HostCopiesBelongToNoSurfaceAndACloneKeepsAll) {
  auto made = lineOf(4, {{0, 0, 1}, {10, 0, 2}}, {3, 4});
  const std::unique_ptr<RvDbBreakline> clone(RvDbBreakline::cast(made->clone()));
  ASSERT_NE(clone, nullptr);
  expectSameBreakline(*clone, *made);
  RvDbBreakline loaded;
  ASSERT_EQ(loaded.loadData(made.get()), Acad::eOk);
  expectSameBreakline(loaded, *made);
  const AcDbObjectId id = rvsftest::appendEntity(db, made.release());
  AcDbDatabase other;
  for (const AcDbObjectId& copyId : rvsffeaturetest::hostCopiesOf(db, other, id)) {
    AcDbObjectPointer<RvDbBreakline> copy(copyId, AcDb::kForRead);
    ASSERT_EQ(copy.openStatus(), Acad::eOk);
    EXPECT_EQ(copy->number(), -1);
    EXPECT_TRUE(copy->surfaceName().IsEmpty());
    EXPECT_EQ(upperOf(*copy.object()), (std::vector<double>{3, 4}));
  }
  AcDbObjectPointer<RvDbBreakline> original(id, AcDb::kForRead);
  AcDbObject* none = nullptr;
  AcDbIdMapping map;
  EXPECT_EQ(original->deepClone(nullptr, none, map), Acad::eNullObjectPointer);
}

// DWG and DXF keep every field, a fault's upper elevations among them; kind 2 comes back 0; a DXF record
// of an earlier writer (no upper elevations) gives a fault upper elevation 0 at every vertex.
TEST_F(SurfaceBreakline, FilingKeepsEveryField) {
  auto fault = lineOf(3, {{0, 0, 1.25}, {10, 0, 2, 0.5}, {10, 10, -3}}, {4.5, 6, -1}, true);
  fault->setNumber(RvDbBreakline::kSplitPieceNumber);
  RvDbBreakline fromDwg, fromDxf;
  ASSERT_EQ(rvsftest::readFiled(fromDwg, rvsftest::filedBytes(*fault, &db), &db), Acad::eOk);
  expectSameBreakline(fromDwg, *fault);
  const std::string text = rvsftest::dxfText(*fault, &db);
  ASSERT_EQ(rvsftest::readDxf(fromDxf, text, &db), Acad::eOk) << text;
  expectSameBreakline(fromDxf, *fault);

  const size_t surface = text.find("  2\nРельеф\n");
  ASSERT_NE(surface, std::string::npos) << text;
  RvDbBreakline earlier;
  ASSERT_EQ(rvsftest::readDxf(earlier, text.substr(0, surface + std::string("  2\nРельеф\n").size()), &db), Acad::eOk);
  EXPECT_EQ(upperOf(earlier), (std::vector<double>{0, 0, 0}));

  auto filedAsPlain = lineOf(2, {{0, 0, 1}, {10, 0, 2}});
  for (int viaDxf = 0; viaDxf < 2; ++viaDxf) {
    RvDbBreakline read(5);
    const Acad::ErrorStatus es = viaDxf ? rvsftest::readDxf(read, rvsftest::dxfText(*filedAsPlain, &db), &db)
                                        : rvsftest::readFiled(read, rvsftest::filedBytes(*filedAsPlain, &db), &db);
    ASSERT_EQ(es, Acad::eOk);
    EXPECT_EQ(read.breaklineType(), 0);
    EXPECT_EQ(elevationsOf(read), (std::vector<double>{1, 2}));
  }
}

TEST_F(SurfaceBreakline, ReadersRefuseGroupsOutOfOrderAndNewerVersions) {
  auto line = lineOf(4, {{0, 0, 0}, {10, 0, 0}}, {1, 2});
  const std::string text = rvsftest::dxfText(*line, &db);
  const size_t own = text.find("100\nRvDbBreakline\n");
  ASSERT_NE(own, std::string::npos);
  std::string tail = text.substr(own);
  const size_t number = tail.find(" 90\n6\n"), kind = tail.find("280\n4\n");
  ASSERT_TRUE(number != std::string::npos && kind != std::string::npos) << tail;
  tail.replace(kind, 6, " 90\n6\n");
  tail.replace(number, 6, "280\n4\n");
  RvDbBreakline read(0);
  const std::u16string wide = rv::fromUtf8(text.substr(0, own) + tail);
  AcDbDxfFiler in(wide.c_str(), &db);
  EXPECT_EQ(read.dxfInFields(&in), Acad::eInvalidDxfCode);
  EXPECT_EQ(std::u16string(in.errorMessage()), u"\nError: expected group code 90");

  AcDbBinaryDwgFiler record(AcDb::kFileFiler, &db);
  line->RvDb3dPolyline::dwgOutFields(&record);
  record.writeUInt16(2);
  RvDbBreakline newer;
  EXPECT_EQ(rvsftest::readFiled(newer, rvsftest::writtenBytes(record), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.numVerts(), 0);
}

void setViewDirection(double z) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = z > 0 ? 0.0 : 1.0;
  rb.resval.rpoint[1] = 0.0;
  rb.resval.rpoint[2] = z;
  acedSetVar(u"VIEWDIR", &rb);
}

// The fault (0,0) 1 / 4, (10,0) 2 / 6, (20,0) 3 / 5 in colour 3. In a model view: one face per segment
// between the edges, then the upper edge (marker 1) and the line itself (marker 0). In plan with the
// fault plan setting on: the upper edge 1.5 to the negative side (y = 1.5) in the plan colour 6, no
// faces; with it off only the line. The negative side is that of a negative host offset: to the left.
TEST_F(SurfaceBreakline, AFaultShowsItsEdges) {
  auto fault = lineOf(3, {{0, 0, 1}, {10, 0, 2}, {20, 0, 3}}, {4, 6, 5});
  fault->setColorIndex(3);
  const AcDbObjectId id = rvsftest::appendEntity(db, fault.release());
  setViewDirection(-1.0);
  RvGiRecordingOptions model;
  model.regenType = kAcGiHideOrShadeCommand;
  const RvGiDisplayList inModel = rvsffeaturetest::drawnEntity<RvDbBreakline>(id, model);
  const auto faces = rvsffeaturetest::primitivesOf(inModel, RvGiPrimitive::kShell);
  ASSERT_EQ(faces.size(), 2u);
  const std::vector<AcGePoint3d> firstFace = {{0, 0, 1}, {0, 0, 4}, {10, 0, 6}, {10, 0, 2}};
  ASSERT_EQ(faces[0]->points.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(faces[0]->points[i].isEqualTo(firstFace[i])) << i;
  EXPECT_EQ(faces[0]->faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
  const auto lines = rvsffeaturetest::primitivesOf(inModel, RvGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->traits.selectionMarker, 1);
  EXPECT_TRUE(lines[0]->points.back().isEqualTo(AcGePoint3d(20, 0, 5)));
  EXPECT_EQ(lines[1]->traits.selectionMarker, 0);
  EXPECT_TRUE(lines[1]->points.back().isEqualTo(AcGePoint3d(20, 0, 3)));
  // Seen from the south-west the faces are filled polygons in the line's colour 3.
  RvGiSvgOptions southWest;
  southWest.viewDirection = AcGeVector3d(-1, -1, 1);
  const std::string picture = rvgiToSvg(inModel, southWest);
  EXPECT_NE(picture.find("<polygon"), std::string::npos) << picture;
  EXPECT_NE(picture.find("#00ff00"), std::string::npos);

  setViewDirection(1.0);
  RvObSettingsDrawing& settings = rvobSettingsDrawing(&db);
  EXPECT_EQ(
      rvsffeaturetest::primitivesOf(rvsffeaturetest::drawnEntity<RvDbBreakline>(id), RvGiPrimitive::kPolyline).size(),
      1u);
  settings.faultPlan = true;
  settings.faultPlanOffset = 1.5;
  settings.faultPlanColor = u"6";
  const RvGiDisplayList inPlan = rvsffeaturetest::drawnEntity<RvDbBreakline>(id);
  EXPECT_TRUE(rvsffeaturetest::primitivesOf(inPlan, RvGiPrimitive::kShell).empty());
  const auto planLines = rvsffeaturetest::primitivesOf(inPlan, RvGiPrimitive::kPolyline);
  ASSERT_EQ(planLines.size(), 2u);
  ASSERT_EQ(planLines[0]->points.size(), 3u);
  EXPECT_TRUE(planLines[0]->points[0].isEqualTo(AcGePoint3d(0, 1.5, 4)));
  EXPECT_TRUE(planLines[0]->points[1].isEqualTo(AcGePoint3d(10, 1.5, 6)));
  EXPECT_EQ(planLines[0]->traits.colorIndex, 6);
  EXPECT_EQ(planLines[0]->traits.selectionMarker, 1);
  EXPECT_NE(rvgiToSvg(inPlan).find("#ff00ff"), std::string::npos);  // colour 6
  // A ByBlock plan colour is the line's own.
  settings.faultPlanColor = u"BYBLOCK";
  const RvGiDisplayList byBlock = rvsffeaturetest::drawnEntity<RvDbBreakline>(id);
  EXPECT_EQ(rvsffeaturetest::primitivesOf(byBlock, RvGiPrimitive::kPolyline)[0]->traits.colorIndex, 3);
  // A kind-4 fault's upper edge lies on the positive side.
  AcDbObjectPointer<RvDbBreakline> line(id, AcDb::kForWrite);
  line->setBreaklineType(4);
  RvDb3dPolyline upper(1.0, 0.0);
  ASSERT_TRUE(line->getUpPolyline(upper, 1.5));
  AcGePoint3d start;
  upper.getPointAt(0, start);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, -1.5, 4)));
  line->setBreaklineType(0);
  EXPECT_FALSE(line->getUpPolyline(upper, 0.0));
}

// A fault labels each vertex with its elevation at the offset and its upper elevation a line step
// (the height of a text plus a tenth) above; other kinds only the vertex elevation.
TEST_F(SurfaceBreakline, LabelsShowBothElevationsOfAFault) {
  db.setLuprec(1);
  RvObSettingsDrawing& settings = rvobSettingsDrawing(&db);
  settings.breaklineLabels = true;
  settings.breaklineLabelHeight = 2.0;
  settings.breaklineLabelOffsetX = 0.5;
  settings.breaklineLabelOffsetY = 1.0;
  settings.breaklineLabelColor = u"2";
  const AcDbObjectId faultId = rvsftest::appendEntity(db, lineOf(4, {{0, 0, 1}, {10, 0, 2}}, {3, 4.25}).release());
  const AcDbObjectId plainId = rvsftest::appendEntity(db, lineOf(0, {{0, 0, 1}, {10, 0, 2}}).release());
  const RvGiDisplayList drawn = rvsffeaturetest::drawnEntity<RvDbBreakline>(faultId);
  const auto texts = rvsffeaturetest::primitivesOf(drawn, RvGiPrimitive::kText);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0]->text, u"1.0");
  EXPECT_EQ(texts[1]->text, u"3.0");
  EXPECT_EQ(texts[3]->text, u"4.3");
  EXPECT_TRUE(texts[0]->position.isEqualTo(AcGePoint3d(0.5, 1.0, 1)));
  const double step = texts[1]->position.y - texts[0]->position.y;
  EXPECT_NEAR(step, 1.1 * texts[0]->height, 1e-9);  // the sample text is as high as the text size
  EXPECT_EQ(texts[1]->position.x, 0.5);
  EXPECT_EQ(texts[0]->traits.colorIndex, 2);
  EXPECT_EQ(texts[0]->traits.selectionMarker, 3);
  EXPECT_EQ(
      rvsffeaturetest::primitivesOf(rvsffeaturetest::drawnEntity<RvDbBreakline>(plainId), RvGiPrimitive::kText).size(),
      2u);
}

// Explode: the lower and the upper edge as plain 3D polylines; without an upper edge (not a fault) the
// lower one alone. Snaps on the upper edge's marker take the upper edge.
TEST_F(SurfaceBreakline, ExplodeAndSnapsTakeTheEdges) {
  auto fault = lineOf(3, {{0, 0, 1}, {10, 0, 2}}, {4, 6});
  fault->setColorIndex(5);
  AcDbVoidPtrArray made;
  ASSERT_EQ(fault->explode(made), Acad::eOk);
  Handed edges(made);
  ASSERT_EQ(edges.size(), 2u);
  const RvDb3dPolyline* lower = edges.at<RvDb3dPolyline>(0);
  const RvDb3dPolyline* upper = edges.at<RvDb3dPolyline>(1);
  ASSERT_TRUE(lower != nullptr && upper != nullptr);
  EXPECT_EQ(lower->isA(), RvDb3dPolyline::desc());
  EXPECT_EQ(elevationsOf(*lower), (std::vector<double>{1, 2}));
  EXPECT_EQ(elevationsOf(*upper), (std::vector<double>{4, 6}));
  EXPECT_EQ(upper->colorIndex(), 5);
  fault->setBreaklineType(0);
  ASSERT_EQ(fault->explode(made), Acad::eOk);
  Handed alone(made);
  EXPECT_EQ(alone.size(), 1u);

  fault->setBreaklineType(3);
  fault->setElevationUpAt(0, 4);
  fault->setElevationUpAt(1, 6);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  ASSERT_EQ(
      fault->getOsnapPoints(AcDb::kOsModeEnd, 1, AcGePoint3d(9, 0, 6), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds),
      Acad::eOk);
  bool upperEnd = false;
  for (const AcGePoint3d& p : snaps) upperEnd = upperEnd || p.isEqualTo(AcGePoint3d(10, 0, 6));
  EXPECT_TRUE(upperEnd);

  // On the line's marker: its own snaps (an arc's centre) with the breakline snap on, those of the lower
  // edge through the sample points (no centre) with it off.
  auto curved = lineOf(0, {{0, 0, 0, 1.0}, {10, 0, 0}});
  const AcDbObjectId id = rvsftest::appendEntity(db, curved.release());
  AcDbObjectPointer<RvDbBreakline> line(id, AcDb::kForRead);
  const auto centres = [&] {
    AcGePoint3dArray found;
    AcDbIntArray geomIds;
    line->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(5, -5, 0), AcGePoint3d(), AcGeMatrix3d(), found, geomIds);
    return found;
  };
  ASSERT_EQ(centres().length(), 1);
  EXPECT_TRUE(centres()[0].isEqualTo(AcGePoint3d(5, 0, 0)));
  rvobSettingsDrawing(&db).breaklineSnap = false;
  EXPECT_EQ(centres().length(), 0);
}

}  // namespace rvsfbreaklinetest
