// The cross section's subentities and grips: a path per drawn view, grips of every point inside every
// view, moves kept inside the view, several grips dragged at once, grips only in the section's current
// project, and what answers status 1.
#include <gtest/gtest.h>

#include <vector>

#include "RvDbCrossSection.h"
#include "RvDbSectionView.h"
#include "SectionViewTestSupport.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "rvutModule.h"

namespace {

class CrossSectionGrips : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    sectionId = addSection({AcGePoint2d(-5, 100), AcGePoint2d(0, 101), AcGePoint2d(5, 102)});
    firstView = addView(AcGePoint3d(0, 0, 0));
    secondView = addView(AcGePoint3d(0, 1000, 0));
    for (const AcDbObjectId& id : {firstView, secondView}) {
      AcDbObjectPointer<RvDbSectionView> view(id, AcDb::kForWrite);
      ASSERT_TRUE(view->setOffsetElevation(-10.0, 10.0, 90.0, 110.0));
    }
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    section->setIsDinamicMode(false);
    section->setStyleId(branch.standards[RvSc::kStyleSectionObject]);
  }
  static void release(RvDbCrossSection& section, AcDbGripDataPtrArray& grips) {
    for (AcDbGripData* grip : grips) delete grip;
    grips.removeAll();
    section.gripStatus(AcDb::kGripsToBeDeleted);
  }
  AcDbObjectId sectionId, firstView, secondView;
};

TEST_F(CrossSectionGrips, EveryPointInEveryViewAndMovesStayInTheView) {
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(section->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 6);
  EXPECT_EQ(section->gripRecordCount(), 6);
  AcDbObjectPointer<RvDbSectionView> view(firstView, AcDb::kForRead);
  EXPECT_TRUE(grips[1]->gripPoint().isEqualTo(view->transToAcad(0.0, 101.0)));
  view.close();
  // Up by 2 in elevation (20 drawing units at scale 10): inside the view.
  AcDbVoidPtrArray one;
  one.append(grips[1]->appData());
  ASSERT_EQ(section->moveGripPointsAt(one, AcGeVector3d(0, 20, 0), 0), Acad::eOk);
  EXPECT_NEAR(section->pointAt(1)->elevation(), 103.0, 1e-9);
  // Up by 10 more would leave the view: refused, the point still listed as dragged.
  ASSERT_EQ(section->moveGripPointsAt(one, AcGeVector3d(0, 100, 0), 0), Acad::eOk);
  EXPECT_NEAR(section->pointAt(1)->elevation(), 103.0, 1e-9);
  EXPECT_EQ(section->draggedPoints(), std::vector<int>{1});
  // Two grips dragged together past each other: each moves its own point, the list sorted once.
  AcDbVoidPtrArray two;
  two.append(grips[0]->appData());
  two.append(grips[1]->appData());
  ASSERT_EQ(section->moveGripPointsAt(two, AcGeVector3d(70, 0, 0), 0), Acad::eOk);
  ASSERT_EQ(section->pointCount(), 3);
  EXPECT_NEAR(section->pointAt(0)->offset(), 2.0, 1e-9);
  EXPECT_NEAR(section->pointAt(0)->elevation(), 100.0, 1e-9);
  EXPECT_NEAR(section->pointAt(1)->offset(), 5.0, 1e-9);
  EXPECT_NEAR(section->pointAt(1)->elevation(), 102.0, 1e-9);
  EXPECT_NEAR(section->pointAt(2)->offset(), 7.0, 1e-9);
  EXPECT_NEAR(section->pointAt(2)->elevation(), 103.0, 1e-9);
  release(*section.object(), grips);
  EXPECT_EQ(section->gripRecordCount(), 0);
  // In dynamic mode no grips.
  section->setIsDinamicMode(true);
  ASSERT_EQ(section->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
}

TEST_F(CrossSectionGrips, SubentitiesAreTheDrawnViews) {
  {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(section.object());
  }
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  int count = 0;
  AcDbFullSubentPath* paths = nullptr;
  EXPECT_EQ(section->getSubentPathsAtGsMarker(AcDb::kClassSubentType, 3, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity,
                                              count, paths, 0, nullptr),
            Acad::eOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(paths[0].subentId().index(), 3);
  delete[] paths;
  EXPECT_EQ(section->getSubentPathsAtGsMarker(AcDb::kClassSubentType, 0, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity,
                                              count, paths, 0, nullptr),
            Acad::eInvalidIndex);
  EXPECT_EQ(section->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 1, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity,
                                              count, paths, 0, nullptr),
            Acad::eWrongSubentityType);
  // The second drawn view's grips: three; a marker the draw did not hand out answers 1.
  AcDbGripDataPtrArray grips;
  const AcDbFullSubentPath second(sectionId, AcDbSubentId(RvDbCrossSection::desc(), 2));
  ASSERT_EQ(section->getGripPointsAtSubentPath(second, grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  AcDbObjectPointer<RvDbSectionView> view(secondView, AcDb::kForRead);
  EXPECT_TRUE(grips[0]->gripPoint().isEqualTo(view->transToAcad(-5.0, 100.0)));
  const AcDbFullSubentPath unknown(sectionId, AcDbSubentId(RvDbCrossSection::desc(), 7));
  EXPECT_EQ(section->getGripPointsAtSubentPath(unknown, grips, 1.0, 3, AcGeVector3d::kZAxis, 0),
            Acad::eNotImplementedYet);
  for (AcDbGripData* grip : grips) delete grip;
  section->subentGripStatus(AcDb::kGripsToBeDeleted, second);
  EXPECT_EQ(section->gripRecordCount(), 0);
  // An end snap near the second point in the second view: that point's drawing position there.
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  const AcGePoint3d near = view->transToAcad(-0.2, 101.1);
  ASSERT_EQ(section->getOsnapPoints(AcDb::kOsModeEnd, 2, near, near, AcGeMatrix3d::kIdentity, snaps, ids), Acad::eOk);
  bool atPoint = false;
  for (const AcGePoint3d& p : snaps) atPoint |= p.isEqualTo(view->transToAcad(0.0, 101.0));
  EXPECT_TRUE(atPoint);
  snaps.removeAll();
  EXPECT_EQ(section->getOsnapPoints(AcDb::kOsModeEnd, 9, near, near, AcGeMatrix3d::kIdentity, snaps, ids),
            Acad::eNotImplementedYet);
  EXPECT_TRUE(snaps.isEmpty());
}

TEST_F(CrossSectionGrips, TwoSectionsCrossOnceInTheView) {
  const AcDbObjectId designSection = addSection({AcGePoint2d(-5, 102), AcGePoint2d(5, 100)}, true);
  for (const AcDbObjectId& id : {sectionId, designSection}) {
    AcDbObjectPointer<RvDbCrossSection> section(id, AcDb::kForWrite);
    section->setStyleId(branch.standards[RvSc::kStyleSectionObject]);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(section.object());
  }
  AcDbObjectPointer<RvDbCrossSection> ground(sectionId, AcDb::kForRead);
  AcDbObjectPointer<RvDbCrossSection> design(designSection, AcDb::kForRead);
  AcGePoint3dArray points;
  // The ground rises from (-5, 100) to (5, 102), the design falls from (-5, 102) to (5, 100): they
  // cross at (0, 101), drawn in the second view for marker 2.
  EXPECT_EQ(ground->intersectWith(design.object(), AcDb::kOnBothOperands, points, 2, 1), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  AcDbObjectPointer<RvDbSectionView> view(secondView, AcDb::kForRead);
  EXPECT_TRUE(points[0].isEqualTo(view->transToAcad(0.0, 101.0)));
  points.removeAll();
  EXPECT_EQ(ground->intersectWith(nullptr, AcDb::kOnBothOperands, points, 1, 1), Acad::eNullEntityPointer);
  EXPECT_EQ(ground->intersectWith(design.object(), AcDb::kOnBothOperands, points, 5, 1), Acad::eNotImplementedYet);
  EXPECT_EQ(ground->intersectWith(design.object(), AcDb::kOnBothOperands, points, 0, 1), Acad::eNotImplementedYet);
  EXPECT_TRUE(points.isEmpty());
}

// A section of a project offers grips, of the entity and of a drawn view, only while its project is the
// current one and it is not erased from it; otherwise it answers 1 with none.
TEST_F(CrossSectionGrips, OnlyTheCurrentProjectsSectionOffersGrips) {
  constexpr GUID kGripProject = {0x6a1d0110, 0x27, 0x109, {1, 1, 0, 2, 7, 1, 0, 9}};
  int previousState = 0;
  GUID previousProject{};
  rvutGetProjectData(previousState, previousProject);
  rvutSetProjectData(1, kGripProject);
  {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    section->setProjectGUID(kGripProject);
    section->setHasProject(true);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(section.object());
  }
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
  const AcDbFullSubentPath firstDrawn(sectionId, AcDbSubentId(RvDbCrossSection::desc(), 1));
  // The status and the number of grips of the entity, then of its first drawn view.
  const auto grips = [&] {
    AcDbGripDataPtrArray entity, view;
    const Acad::ErrorStatus entityStatus = section->getGripPoints(entity, 1.0, 3, AcGeVector3d::kZAxis, 0);
    const Acad::ErrorStatus viewStatus =
        section->getGripPointsAtSubentPath(firstDrawn, view, 1.0, 3, AcGeVector3d::kZAxis, 0);
    const int records = section->gripRecordCount();
    const std::vector<int> answer{entityStatus, entity.length(), viewStatus, view.length(), records};
    for (AcDbGripData* grip : entity) delete grip;
    for (AcDbGripData* grip : view) delete grip;
    section->gripStatus(AcDb::kGripsToBeDeleted);
    section->subentGripStatus(AcDb::kGripsToBeDeleted, AcDbFullSubentPath());
    return answer;
  };
  const std::vector<int> none{Acad::eNotImplementedYet, 0, Acad::eNotImplementedYet, 0, 0};
  const std::vector<int> all{Acad::eOk, 6, Acad::eOk, 3, 9};
  rvutSetProjectData(0, GUID{});
  EXPECT_EQ(grips(), none) << "no project current";
  rvutSetProjectData(0, kGripProject);
  EXPECT_EQ(grips(), none) << "its project known but not open";
  rvutSetProjectData(1, GUID{7, 7, 7, {7}});
  EXPECT_EQ(grips(), none) << "another project current";
  rvutSetProjectData(1, kGripProject);
  EXPECT_EQ(grips(), all) << "its own project current";
  section->setErasedFromProject(true);
  EXPECT_EQ(grips(), none) << "erased from its project";
  section->setErasedFromProject(false);
  section->setHasProject(false);
  rvutSetProjectData(1, GUID{7, 7, 7, {7}});
  EXPECT_EQ(grips(), all) << "a section of no project, whatever is current";
  rvutSetProjectData(previousState, previousProject);
}

}  // namespace
