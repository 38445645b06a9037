// The grading object in the drawing: what a plan, a model view and a drag draw by the style's
// components (as recorded and in the picture), explode, the grips with the recomputation at the end of a
// drag, the snaps on the daylight lines and the grading editor's members.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../TerrainTestSupport.h"
#include "GradeComputeSupport.h"
#include "RvSfObjectsApp.h"
#include "axboiler.h"
#include "dbobjptr.h"
#include "gisvg.h"
#include "rvgripedit.h"
#include "rvtestfolder.h"

namespace {

using namespace rvsfcompute;

class GradeNewDraw : public rvsftest::TerrainDrawingTest {
protected:
  // The distance case: the footprint (0,0)-(10,0), fill slopes 1:1.5 to 6 beside it (4 down), in the
  // drawing.
  AcDbObjectId distanceGrade() {
    auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}}, false), RvDbGradeNew::kSideRight);
    grade->setGradeTarget(RvDbGradeNew::kTargetDistance);
    grade->setTargetDistanceType(RvDbGradeNew::kDistanceFill);
    grade->setTargetDistance(6.0);
    EXPECT_TRUE(grade->calculate());
    return rvsftest::appendEntity(db, grade.release());
  }

  RvGiDisplayList drawn(const AcDbObjectId& id, const RvGiRecordingOptions& options) {
    RvGiDisplayList list;
    AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForRead);
    EXPECT_EQ(grade.openStatus(), Acad::eOk);
    RvGiRecordingContext context(list, options);
    context.draw(grade.object());
    return list;
  }

  static size_t countOf(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
    return static_cast<size_t>(std::count_if(list.primitives().begin(), list.primitives().end(),
                                             [kind](const RvGiPrimitive& p) { return p.kind == kind; }));
  }
  // Two-point polylines drawn with the colour index (the hatching).
  static size_t strokesOf(const RvGiDisplayList& list, Adesk::UInt16 color) {
    return static_cast<size_t>(
        std::count_if(list.primitives().begin(), list.primitives().end(), [color](const auto& p) {
          return p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.traits.colorIndex == color;
        }));
  }
  // The polyline whose points all lie 6 south of the footprint.
  static const RvGiPrimitive* daylightOf(const RvGiDisplayList& list) {
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.kind != RvGiPrimitive::kPolyline || p.points.size() < 3) continue;
      if (std::all_of(p.points.begin(), p.points.end(), [](const AcGePoint3d& q) { return std::fabs(q.y + 6) < 1e-9; }))
        return &p;
    }
    return nullptr;
  }
};

// In plan: the footprint, the fill daylight 6 beside it in the fill daylight colour (red, 1), its
// hatching in the same colour and a label of each footprint vertex; no surfaces.
TEST_F(GradeNewDraw, APlanShowsTheDaylightItsHatchingAndTheLabels) {
  const AcDbObjectId id = distanceGrade();
  const RvGiDisplayList list = drawn(id, {});
  const RvGiPrimitive* daylight = daylightOf(list);
  ASSERT_NE(daylight, nullptr);
  EXPECT_EQ(daylight->traits.colorIndex, 1);
  EXPECT_EQ(daylight->traits.selectionMarker, 3);
  size_t strokes = 0;
  {
    AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForRead);
    strokes = grade->fillProjections().size();
  }
  EXPECT_GT(strokes, 0u);
  EXPECT_EQ(strokesOf(list, 1), strokes);
  EXPECT_EQ(countOf(list, RvGiPrimitive::kShell), 0u);
  ASSERT_EQ(countOf(list, RvGiPrimitive::kText), 2u);
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kText) continue;
    EXPECT_EQ(p.text, u"0.0000");  // the elevation to the drawing's four decimals
    EXPECT_EQ(p.traits.selectionMarker, 3);
  }
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find(">0.0000<"), std::string::npos);
}

// In a model view (hide): the slope surface, no hatching, no labels.
TEST_F(GradeNewDraw, AModelViewShowsTheSurfacesWithoutHatching) {
  const AcDbObjectId id = distanceGrade();
  RvGiRecordingOptions options;
  options.regenType = kAcGiHideOrShadeCommand;
  const RvGiDisplayList list = drawn(id, options);
  ASSERT_EQ(countOf(list, RvGiPrimitive::kShell), 1u);
  EXPECT_EQ(strokesOf(list, 1), 0u);
  EXPECT_EQ(countOf(list, RvGiPrimitive::kText), 0u);
  EXPECT_NE(daylightOf(list), nullptr);
  const auto shell = std::find_if(list.primitives().begin(), list.primitives().end(),
                                  [](const RvGiPrimitive& p) { return p.kind == RvGiPrimitive::kShell; });
  EXPECT_EQ(shell->faceList.size() % 4, 0u);
  EXPECT_FALSE(rvgiToSvg(list).empty());
}

// While dragged: the footprint, the daylight lines and the hatching only.
TEST_F(GradeNewDraw, ADragShowsTheDaylightsAndTheHatchingOnly) {
  const AcDbObjectId id = distanceGrade();
  RvGiRecordingOptions options;
  options.dragging = true;
  const RvGiDisplayList list = drawn(id, options);
  EXPECT_NE(daylightOf(list), nullptr);
  EXPECT_GT(strokesOf(list, 1), 0u);
  EXPECT_EQ(countOf(list, RvGiPrimitive::kShell), 0u);
  EXPECT_EQ(countOf(list, RvGiPrimitive::kText), 0u);
  // Other regeneration kinds draw nothing.
  options.dragging = false;
  options.regenType = eAcGiRegenTypeInvalid;
  EXPECT_EQ(drawn(id, options).size(), 0u);
}

// Explode gives what a plan shows as host entities: the footprint, the daylight, the strokes, the labels.
TEST_F(GradeNewDraw, ExplodeGivesWhatThePlanShows) {
  const AcDbObjectId id = distanceGrade();
  AcDbVoidPtrArray entities;
  size_t strokes = 0;
  {
    AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForRead);
    ASSERT_EQ(grade->explode(entities), Acad::eOk);
    strokes = grade->fillProjections().size();
  }
  size_t texts = 0;
  for (void* made : entities) {
    auto* entity = static_cast<AcDbEntity*>(made);
    if (AcDbText::cast(entity) != nullptr) ++texts;
    EXPECT_TRUE(entity->objectId().isNull());
    delete entity;
  }
  EXPECT_EQ(texts, 2u);
  EXPECT_EQ(static_cast<size_t>(entities.length()), 1 + 1 + strokes + 2);
}

// No grips while the footprint follows an object; its own grips otherwise. Moving a grip during the
// drag only moves the footprint; the move that ends the drag computes the object again, once.
TEST_F(GradeNewDraw, AGripDragMovesTheFootprintAndRecomputesOnceAtItsEnd) {
  const rvtest::TestFolder folder("rvsf-grade-draw");
  FolderGradingComponent counting(folder / "no-surfaces");
  rvsfSetMathematicsGrade(&counting);
  const AcDbObjectId id = distanceGrade();
  EXPECT_EQ(counting.asked, 1);
  {
    AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForWrite);
    grade->setUpdateFromObject(true);
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    ASSERT_EQ(grade->getGripPoints(points, modes, ids), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());
    grade->setUpdateFromObject(false);
    ASSERT_EQ(grade->getGripPoints(points, modes, ids), Acad::eOk);
    EXPECT_FALSE(points.isEmpty());
  }
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  int endGrip = -1;
  for (int i = 0; i < edit.grips().length(); ++i)
    if (edit.grips()[i]->gripPoint().isEqualTo(AcGePoint3d(10, 0, 0))) endGrip = i;
  ASSERT_GE(endGrip, 0);
  ASSERT_EQ(edit.hot(endGrip), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(20, 0, 0)), Acad::eOk);
  EXPECT_EQ(counting.asked, 1) << "a move during the drag computes nothing";
  ASSERT_EQ(edit.release(AcGePoint3d(20, 0, 0)), Acad::eOk);
  EXPECT_EQ(counting.asked, 2) << "the end of the drag computes once";
  edit.end();
  rvsfSetMathematicsGrade(nullptr);
  AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForRead);
  AcGePoint3d end;
  grade->footprint()->getPointAt(1, end);
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(20, 0, 0)));
  ASSERT_EQ(grade->fillDaylights().size(), 1u);
  EXPECT_NEAR(grade->fillDaylights()[0]->endPoint().x, 20.0, 1e-9);
}

// The nearest point on the daylight lines is the one of the nearer line; end points are every fit point.
TEST_F(GradeNewDraw, SnapsOnTheDaylightLines) {
  auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}}, false), RvDbGradeNew::kSideRight);
  AcGePoint3dArray near, far;
  near.append(AcGePoint3d(0, -2, 1));
  near.append(AcGePoint3d(10, -2, 1));
  far.append(AcGePoint3d(0, -8, 1));
  far.append(AcGePoint3d(10, -8, 1));
  grade->cutDaylights().emplace_back(new AcGePolyline3d(far));
  grade->cutDaylights().emplace_back(new AcGePolyline3d(near));
  const struct {
    AcDb::OsnapMode mode;
    Adesk::GsMarker marker;
    size_t count;
  } cases[] = {
      {AcDb::kOsModeNear, 2, 1}, {AcDb::kOsModeEnd, 2, 4}, {AcDb::kOsModeNear, 3, 0}, {AcDb::kOsModeNear, 7, 0}};
  for (const auto& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    ASSERT_EQ(grade->getOsnapPoints(c.mode, c.marker, AcGePoint3d(4, -3, 1), AcGePoint3d(), AcGeMatrix3d(), snaps, ids),
              Acad::eOk);
    ASSERT_EQ(static_cast<size_t>(snaps.length()), c.count) << c.mode << " " << c.marker;
    if (c.mode == AcDb::kOsModeNear && c.count == 1) { EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(4, -2, 1))); }
  }
  // Marker 1 snaps on the whole footprint: the ends of its segments.
  auto bent = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), RvDbGradeNew::kSideRight);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(bent->getOsnapPoints(AcDb::kOsModeEnd, 1, AcGePoint3d(9, 9, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids),
            Acad::eOk);
  EXPECT_TRUE(std::any_of(snaps.begin(), snaps.end(),
                          [](const AcGePoint3d& p) { return p.isEqualTo(AcGePoint3d(10, 10, 0)); }));
}

// The editor object: its footprint replaced and computed again, the host's ActiveX layer told; nothing
// without one; an object that goes is no longer the editor's.
TEST_F(GradeNewDraw, TheEditorRecomputesItsObjectAndForgetsItWhenItGoes) {
  const RvDb3dPolyline edited = footprintOf({{0, 0, 0}, {20, 0, 0}}, false);
  RvDbGradeNew::SetRecalculateForEditor(nullptr);
  RvDbGradeNew::ReCalculateGrade(&edited);  // nothing to do
  const AcDbObjectId id = distanceGrade();
  rvClearAxUpdates();
  {
    AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForWrite);
    RvDbGradeNew::SetRecalculateForEditor(grade.object());
    RvDbGradeNew::ReCalculateGrade(&edited);
    ASSERT_EQ(grade->fillDaylights().size(), 1u);
    EXPECT_NEAR(grade->fillDaylights()[0]->endPoint().x, 20.0, 1e-9);
    EXPECT_EQ(grade->footprint()->numVerts(), 2);
  }
  ASSERT_EQ(rvAxUpdates().size(), 1u);
  EXPECT_EQ(rvAxUpdates()[0], id);
  RvDbGradeNew::SetRecalculateForEditor(nullptr);
  {
    auto gone = std::make_unique<RvDbGradeNew>();
    RvDbGradeNew::SetRecalculateForEditor(gone.get());
  }
  EXPECT_EQ(RvDbGradeNew::recalculateForEditor(), nullptr);
  RvDbGradeNew::calculateForEditor();
  EXPECT_EQ(rvAxUpdates().size(), 1u);
}

}  // namespace
