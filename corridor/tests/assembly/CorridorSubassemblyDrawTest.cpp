// The subassembly on its assembly's drawing: its position from the link (an assembly offset, a point of
// another subassembly, or neither), its drawing with graphics markers in plan only, its snaps and
// extents, and its grips: the position grip moving the shift with the dimension's text following, the
// base-point grip, and the kind's grips only while the settings show them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CorridorAssemblySupport.h"
#include "RvAgObjectsApp.h"
#include "RvDbSettingsCorridor.h"
#include "RvRsAppliedSubassembly.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbdim.h"
#include "gemat3d.h"
#include "girecord.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

void subDrawViewDirection(double x, double y, double z) {
  resbuf view{};
  view.restype = RT3DPOINT;
  view.resval.rpoint[0] = x;
  view.resval.rpoint[1] = y;
  view.resval.rpoint[2] = z;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
}

CString subDrawDimensionText(const AcDbDimData* data) {
  const auto* dimension = AcDbAlignedDimension::cast(data->dimension());
  if (dimension == nullptr) return CString();
  ACHAR* text = dimension->dimensionText();
  const CString result = text != nullptr ? text : u"";
  acutDelString(text);
  return result;
}

class CorridorSubassemblyDraw : public AssemblyDocumentTest {
protected:
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    subDrawViewDirection(0, 0, 1);
    assemblyId = addAssembly(u"Дорога", AcGePoint2d(100, 50));
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(AcGePoint2d(-3, 0.5));
    assembly->appendAssemblyOffset(AcGePoint2d(5, 1));
  }
  // The markers of the elements drawn, in drawing order: (marker, element type, index).
  std::vector<std::vector<int>> drawnMarkers(const AcDbObjectId& id, bool dragging) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = dragging;
    RvGiRecordingContext context(list, options);
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    context.draw(sub.object());
    std::vector<std::vector<int>> markers;
    RvDbSubassembly::GsMarkerData data;
    for (int m = 0; sub->getMarkerData(m, data) != 0; ++m)
      markers.push_back({data.marker, data.elementType, data.index});
    drawnPrimitives = list.size();
    return markers;
  }
  AcDbObjectId assemblyId;
  size_t drawnPrimitives = 0;
};

TEST_F(CorridorSubassemblyDraw, PositionIsTheLinkedPointPlusTheShift) {
  struct Case {
    int offset;
    AcGePoint2d shift;
    AcGePoint2d expected;
  } cases[] = {{1, AcGePoint2d(0.25, -0.1), AcGePoint2d(97.25, 50.4)},
               {2, AcGePoint2d(1.5, -0.2), AcGePoint2d(106.5, 50.8)},
               {0, AcGePoint2d(0, 0), AcGePoint2d(100, 50)}};
  for (const Case& c : cases) {
    const AcDbObjectId id = addSubassembly(assemblyId, u"П", onOffset(c.offset, c.shift));
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    EXPECT_NEAR(sub->position().x, c.expected.x, 1e-12) << c.offset;
    EXPECT_NEAR(sub->position().y, c.expected.y, 1e-12) << c.offset;
    // Its first point is the position, its second 3.5 to the right at -2 %.
    EXPECT_EQ(sub->point2dByNumber(1), sub->position());
    EXPECT_NEAR(sub->point2dByNumber(2).x - sub->position().x, 3.5, 1e-12);
    EXPECT_NEAR(sub->point2dByNumber(2).y - sub->position().y, -0.07, 1e-12);
    EXPECT_EQ(sub->appliedSubassembly()->idBaseSubassembly(), id);
  }
  // Without assembly and base the position is the shift itself.
  RvDbSubassembly free;
  free.setSubassemblyBaseClassName(u"Lane");
  free.setBasePointLink(onOffset(0, AcGePoint2d(1.5, -0.2)));
  free.calculate();
  EXPECT_EQ(free.position(), AcGePoint2d(1.5, -0.2));
  // Without a registered kind nothing is done.
  RvDbSubassembly unknown;
  unknown.setSubassemblyBaseClassName(u"Nowhere");
  unknown.setBasePointLink(onOffset(0, AcGePoint2d(1, 1)));
  unknown.calculate();
  EXPECT_EQ(unknown.position(), AcGePoint2d(0, 0));
  EXPECT_TRUE(unknown.appliedSubassembly()->points().isEmpty());
}

TEST_F(CorridorSubassemblyDraw, HangingOnAPointOfAnotherAndKeepingTheResultWithoutIt) {
  const AcDbObjectId base = addSubassembly(assemblyId, u"Основа", onOffset(0));
  RvDbSubassembly::BasePointLink onEdge = onPoint(base, 2);
  onEdge.shift = AcGePoint2d(0, 0.15);
  const AcDbObjectId hung = addSubassembly(assemblyId, u"Край", onEdge);
  AcDbObjectPointer<RvDbSubassembly> sub(hung, AcDb::kForWrite);
  EXPECT_NEAR(sub->position().x, 103.5, 1e-12);
  EXPECT_NEAR(sub->position().y, 49.93 + 0.15, 1e-12);
  // A point number the base lacks falls back to its point 10000; it has none: nothing changes.
  RvDbSubassembly::BasePointLink missing = onEdge;
  missing.pointNumber = 42;
  sub->setBasePointLink(missing);
  lane->calculations = 0;
  sub->calculate();
  EXPECT_EQ(lane->calculations, 0);
  EXPECT_NEAR(sub->position().x, 103.5, 1e-12);
  EXPECT_EQ(sub->appliedSubassembly()->points().length(), 4);
}

TEST_F(CorridorSubassemblyDraw, MarkersShapesFirstOrLinksThenPointsWhileDragging) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"П", onOffset(0));
  const std::vector<std::vector<int>> drawn = drawnMarkers(id, false);
  const std::vector<std::vector<int>> expected = {
      {0, RvCr::kElementShape, 0}, {1, RvCr::kElementLink, 0},  {2, RvCr::kElementLink, 1}, {3, RvCr::kElementPoint, 0},
      {4, RvCr::kElementPoint, 1}, {5, RvCr::kElementPoint, 2}, {6, RvCr::kElementPoint, 3}};
  EXPECT_EQ(drawn, expected);
  EXPECT_GT(drawnPrimitives, 0u);
  const std::vector<std::vector<int>> dragged = drawnMarkers(id, true);
  const std::vector<std::vector<int>> expectedDragged = {{0, RvCr::kElementLink, 0},  {1, RvCr::kElementLink, 1},
                                                         {2, RvCr::kElementPoint, 0}, {3, RvCr::kElementPoint, 1},
                                                         {4, RvCr::kElementPoint, 2}, {5, RvCr::kElementPoint, 3}};
  EXPECT_EQ(dragged, expectedDragged);
  // Not in plan: nothing drawn and no markers.
  subDrawViewDirection(-1, -1, 1);
  EXPECT_TRUE(drawnMarkers(id, false).empty());
  EXPECT_EQ(drawnPrimitives, 0u);
}

TEST_F(CorridorSubassemblyDraw, ATransformationRecalculatesItAndTheAssemblyAtTheNextDrawing) {
  const AcDbObjectId first = addSubassembly(assemblyId, u"П", onOffset(0));
  addSubassembly(assemblyId, u"Д", onPoint(first, 2));
  lane->calculations = 0;
  {
    AcDbObjectPointer<RvDbSubassembly> sub(first, AcDb::kForWrite);
    ASSERT_EQ(sub->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 10, 0))), Acad::eOk);
    // The position follows the link, not the matrix.
    EXPECT_EQ(sub->position(), AcGePoint2d(100, 50));
  }
  EXPECT_EQ(lane->calculations, 1);
  drawnMarkers(first, true);
  EXPECT_EQ(lane->calculations, 1);
  // The next drawing that is no drag recalculates the assembly: the other subassembly (the one drawn
  // is open for drawing), and only once.
  drawnMarkers(first, false);
  EXPECT_EQ(lane->calculations, 2);
  drawnMarkers(first, false);
  EXPECT_EQ(lane->calculations, 2);
}

TEST_F(CorridorSubassemblyDraw, SnapsAndExtentsOfTheResult) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"П", onOffset(0));
  AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
  AcGePoint3dArray points;
  AcDbIntArray geometry;
  const AcGePoint3d pick(101, 50, 0);
  ASSERT_EQ(sub->getOsnapPoints(AcDb::kOsModeNode, 0, pick, pick, AcGeMatrix3d(), points, geometry), Acad::eOk);
  // Four points: (100, 50), (103.5, 49.93), (103.5, 49.43), (100, 49.5).
  const AcGePoint3d corners[] = {AcGePoint3d(100, 50, 0), AcGePoint3d(103.5, 49.93, 0), AcGePoint3d(103.5, 49.43, 0),
                                 AcGePoint3d(100, 49.5, 0)};
  for (const AcGePoint3d& corner : corners) {
    bool found = false;
    for (const AcGePoint3d& p : points) found = found || p.distanceTo(corner) < 1e-9;
    EXPECT_TRUE(found) << corner.x << " " << corner.y;
  }
  // Midpoints: the links' own, (101.75, 49.965) and (101.75, 49.465).
  ASSERT_EQ(sub->getOsnapPoints(AcDb::kOsModeMid, 0, pick, pick, AcGeMatrix3d(), points, geometry), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  rvcrtest::expectPoint(points[0], 101.75, 49.965);
  rvcrtest::expectPoint(points[1], 101.75, 49.465);
  AcDbExtents extents;
  ASSERT_EQ(sub->getGeomExtents(extents), Acad::eOk);
  rvcrtest::expectPoint(extents.minPoint(), 100, 49.43);
  rvcrtest::expectPoint(extents.maxPoint(), 103.5, 50);
}

TEST_F(CorridorSubassemblyDraw, PositionGripMovesTheShiftAndItsDimensionFollows) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"П", onOffset(1, AcGePoint2d(0.25, -0.1)));
  AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(sub->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  // Position, base point (offset 1 at (97, 50.5)) and the kind's grip at point 2.
  ASSERT_EQ(grips.length(), 3);
  rvcrtest::expectPoint(grips[0]->gripPoint(), 97.25, 50.4);
  rvcrtest::expectPoint(grips[1]->gripPoint(), 97, 50.5);
  rvcrtest::expectPoint(grips[2]->gripPoint(), 100.75, 50.33);
  EXPECT_EQ(grips[0]->hotGripDimensionFunc(), grips[0]->hoverDimensionFunc());
  EXPECT_EQ(grips[0]->toolTipFunc(), nullptr);
  AcDbDimDataPtrArray dimensions;
  grips[0]->hotGripDimensionFunc()(grips[0], id, 1.0, dimensions);
  ASSERT_EQ(dimensions.length(), 1);
  EXPECT_TRUE(dimensions[0]->isDimEditable());
  EXPECT_TRUE(dimensions[0]->isDimFocal());
  EXPECT_FALSE(dimensions[0]->isDimHideIfValueIsZero());
  EXPECT_EQ(dimensions[0]->ownerId(), id);
  const auto textOf = [](double x, double y) {
    CString text;
    text.Format(u"Смещение: %s, Отметка: %s", static_cast<const ACHAR*>(rvagDistanceToString(x, true)),
                static_cast<const ACHAR*>(rvagDistanceToString(y, true)));
    return text;
  };
  EXPECT_EQ(subDrawDimensionText(dimensions[0]), textOf(0.25, -0.1));
  // A zero move changes nothing, not even the modified flag.
  AcDbVoidPtrArray position;
  position.append(grips[0]->appData());
  ASSERT_EQ(sub->moveGripPointsAt(position, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_FALSE(sub->isGripPointModified());
  ASSERT_EQ(sub->moveGripPointsAt(position, AcGeVector3d(0.5, 0.1, 0), 0), Acad::eOk);
  EXPECT_NEAR(sub->basePointLink().shift.x, 0.75, 1e-12);
  EXPECT_NEAR(sub->basePointLink().shift.y, 0.0, 1e-12);
  EXPECT_NEAR(sub->position().x, 97.75, 1e-12);
  EXPECT_NEAR(sub->position().y, 50.5, 1e-12);
  EXPECT_NEAR(sub->point2dByNumber(2).x, 101.25, 1e-12);
  EXPECT_TRUE(sub->isGripPointModified());
  EXPECT_EQ(subDrawDimensionText(dimensions[0]), textOf(0.75, 0.0));
  // A value typed into the position dimension changes nothing.
  const AcGeVector3d back = dimensions[0]->dimSetFunc()(dimensions[0], sub.object(), 9.0, AcGeVector3d(1, 2, 0));
  EXPECT_EQ(back, AcGeVector3d(1, 2, 0));
  EXPECT_NEAR(sub->basePointLink().shift.x, 0.75, 1e-12);
  // The kind's grip widens the lane by the move.
  AcDbVoidPtrArray kindGrip;
  kindGrip.append(grips[2]->appData());
  ASSERT_EQ(sub->moveGripPointsAt(kindGrip, AcGeVector3d(0.5, 0, 0), 0), Acad::eOk);
  EXPECT_NEAR(sub->point2dByNumber(2).x - sub->position().x, 4.0, 1e-12);
  for (AcDbDimData* data : dimensions) {
    delete data->dimension();
    delete data;
  }
  sub->gripStatus(AcDb::kGripsToBeDeleted);
  for (AcDbGripData* grip : grips) delete grip;
}

TEST_F(CorridorSubassemblyDraw, KindGripsOnlyWhileTheSettingsShowThem) {
  const AcDbObjectId id = addSubassembly(assemblyId, u"П", onOffset(0));
  {
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    settings->setShowSubassemblyGripPoints(0);
    settings->close();
  }
  AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(sub->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 2);
  // Base point and position coincide at the offset 0 with no shift; the two glyphs differ.
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  for (AcDbGripData* grip : grips) {
    EXPECT_TRUE(grip->worldDraw()(grip, context.worldDraw(), id, AcDbGripOperations::kWarmGrip, nullptr, 0.2));
  }
  EXPECT_GT(list.size(), 0u);
  sub->gripStatus(AcDb::kGripsToBeDeleted);
  for (AcDbGripData* grip : grips) delete grip;
}

}  // namespace
