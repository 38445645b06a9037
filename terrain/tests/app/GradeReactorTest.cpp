// The grading reactor: the drawing-load step ties each grading object to its curve; a change of the curve
// computes every grading object that follows it; erasing the curve detaches them all (un-erasing changes
// nothing), erasing a grading object lets its curve go unless another follows it; a grading object that
// does not open is passed over; closing one of two drawings drops only that drawing's pairs.
#include <gtest/gtest.h>

#include "../TerrainTestSupport.h"
#include "RvSfObjectsApp.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbpl.h"

namespace {

RvSfGrdReactor& reactor() { return *rvsfGetApplication()->gradeReactor(); }

// A lightweight polyline (0,0)-(10,0) in the drawing.
AcDbObjectId straightCurve(AcDbDatabase& db) {
  auto* plan = new AcDbPolyline;
  plan->addVertexAt(0, AcGePoint2d(0, 0));
  plan->addVertexAt(1, AcGePoint2d(10, 0));
  return rvsftest::appendEntity(db, plan);
}

// A grading object on the curve, fill slopes 3 beside it (relative target -2).
AcDbObjectId gradeOnCurve(AcDbDatabase& db, const AcDbObjectId& curveId) {
  AcDbObjectPointer<AcDbPolyline> curve(curveId, AcDb::kForRead);
  auto* grade = new RvDbGradeNew;
  grade->init(curve.object(), curveId);
  grade->setGradeSide(RvDbGradeNew::kSideRight);
  grade->setGradeTarget(RvDbGradeNew::kTargetElevation);
  grade->setTargetElevationType(RvDbGradeNew::kElevationRelative);
  grade->setTargetElevation(-2.0);
  grade->calculate();
  return rvsftest::appendEntity(db, grade);
}

void moveEnd(const AcDbObjectId& curveId, double x) {
  AcDbObjectPointer<AcDbPolyline> curve(curveId, AcDb::kForWrite);
  ASSERT_EQ(curve.openStatus(), Acad::eOk);
  curve->setPointAt(1, AcGePoint2d(x, 0));
}

// The x of the fill daylight's end, or -1 without one.
double daylightEnd(const AcDbObjectId& gradeId) {
  AcDbObjectPointer<RvDbGradeNew> grade(gradeId, AcDb::kForRead);
  if (grade.openStatus() != Acad::eOk || grade->fillDaylights().empty()) return -1.0;
  return grade->fillDaylights().front()->endPoint().x;
}

class GradeReactor : public rvsftest::TerrainDrawingTest {
protected:
  void TearDown() override {
    reactor().detachDatabase(&db);
    rvsftest::TerrainDrawingTest::TearDown();
  }
  void loadDrawing() { ASSERT_EQ(rvsfGetApplication()->OnkLoadDwgMsg(), AcRx::kRetOK); }
  int pairsOf(const AcDbObjectId& id) const {
    int count = 0;
    for (int i = 0; i < reactor().footprintIds().length(); ++i)
      count += reactor().footprintIds()[i] == id || reactor().gradeIds()[i] == id ? 1 : 0;
    return count;
  }
};

TEST_F(GradeReactor, TheDrawingLoadTiesEachGradingToItsCurve) {
  const AcDbObjectId curve = straightCurve(db);
  const AcDbObjectId grade = gradeOnCurve(db, curve);
  // A grading object whose curve was erased gets no pair.
  const AcDbObjectId lost = straightCurve(db);
  const AcDbObjectId orphan = gradeOnCurve(db, lost);
  {
    AcDbObjectPointer<AcDbPolyline> erased(lost, AcDb::kForWrite);
    erased->erase();
  }
  loadDrawing();
  EXPECT_EQ(pairsOf(curve), 1);
  EXPECT_EQ(pairsOf(grade), 1);
  EXPECT_EQ(pairsOf(orphan), 0);
  moveEnd(curve, 20.0);
  EXPECT_NEAR(daylightEnd(grade), 20.0, 1e-9);
}

// Two grading objects on one curve: a change computes both; one that does not follow its object, or
// that is open elsewhere, is passed over while the other is still computed.
TEST_F(GradeReactor, AChangeOfTheCurveComputesEveryGradingThatFollowsIt) {
  const AcDbObjectId curve = straightCurve(db);
  const AcDbObjectId first = gradeOnCurve(db, curve), second = gradeOnCurve(db, curve);
  loadDrawing();
  EXPECT_EQ(pairsOf(curve), 2);
  moveEnd(curve, 20.0);
  EXPECT_NEAR(daylightEnd(first), 20.0, 1e-9);
  EXPECT_NEAR(daylightEnd(second), 20.0, 1e-9);
  {
    AcDbObjectPointer<RvDbGradeNew> held(first, AcDb::kForRead);  // the reactor cannot open it for write
    moveEnd(curve, 30.0);
  }
  EXPECT_NEAR(daylightEnd(first), 20.0, 1e-9);
  EXPECT_NEAR(daylightEnd(second), 30.0, 1e-9);
  {
    AcDbObjectPointer<RvDbGradeNew> grade(second, AcDb::kForWrite);
    grade->setUpdateFromObject(false);
  }
  moveEnd(curve, 40.0);
  EXPECT_NEAR(daylightEnd(first), 40.0, 1e-9);
  EXPECT_NEAR(daylightEnd(second), 30.0, 1e-9);
}

// Erasing the curve detaches every grading object from it; un-erasing it changes nothing.
TEST_F(GradeReactor, ErasingTheCurveDetachesAllItsGradings) {
  const AcDbObjectId curve = straightCurve(db);
  const AcDbObjectId first = gradeOnCurve(db, curve), second = gradeOnCurve(db, curve);
  loadDrawing();
  for (const bool erasing : {true, false}) {
    {
      AcDbObjectPointer<AcDbPolyline> object(curve, AcDb::kForWrite, true);
      ASSERT_EQ(object->erase(erasing), Acad::eOk);
    }
    EXPECT_EQ(pairsOf(curve), 0) << erasing;
    for (const AcDbObjectId& id : {first, second}) {
      AcDbObjectPointer<RvDbGradeNew> grade(id, AcDb::kForRead);
      EXPECT_FALSE(grade->updateFromObject()) << erasing;
      EXPECT_TRUE(grade->footprintObjectId().isNull()) << erasing;
      EXPECT_EQ(grade->footprintStartParam(), RvDbGradeNew::kNoValue);
      EXPECT_EQ(grade->footprintEndParam(), RvDbGradeNew::kNoValue);
      EXPECT_EQ(grade->footprint()->numVerts(), 2) << "the footprint stays";
    }
  }
}

// Erasing one of two grading objects drops its pair; the curve still computes the other.
TEST_F(GradeReactor, ErasingAGradingLetsItsCurveGoUnlessAnotherFollowsIt) {
  const AcDbObjectId curve = straightCurve(db);
  const AcDbObjectId first = gradeOnCurve(db, curve), second = gradeOnCurve(db, curve);
  loadDrawing();
  {
    AcDbObjectPointer<RvDbGradeNew> grade(first, AcDb::kForWrite);
    ASSERT_EQ(grade->erase(), Acad::eOk);
  }
  EXPECT_EQ(pairsOf(first), 0);
  EXPECT_EQ(pairsOf(curve), 1);
  moveEnd(curve, 20.0);
  EXPECT_NEAR(daylightEnd(second), 20.0, 1e-9);
  {
    AcDbObjectPointer<RvDbGradeNew> grade(second, AcDb::kForWrite);
    ASSERT_EQ(grade->erase(), Acad::eOk);
  }
  EXPECT_EQ(pairsOf(curve), 0);
  AcDbObjectPointer<AcDbPolyline> object(curve, AcDb::kForRead);
  AcGePoint3d end;
  object->getPointAt(1, end);
  EXPECT_EQ(end.x, 20.0) << "the curve is not changed";
}

// append and remove: one pair at the end, the first pair of a curve removed.
TEST_F(GradeReactor, AppendAndRemove) {
  const AcDbObjectId curve = straightCurve(db), other = straightCurve(db);
  const AcDbObjectId a = gradeOnCurve(db, curve), b = gradeOnCurve(db, other);
  const int before = reactor().footprintIds().length();
  reactor().append(a, curve);
  reactor().append(b, other);
  reactor().append(b, curve);
  ASSERT_EQ(reactor().footprintIds().length(), before + 3);
  reactor().remove(curve);
  ASSERT_EQ(reactor().footprintIds().length(), before + 2);
  EXPECT_EQ(reactor().gradeIds()[before], b);
  EXPECT_EQ(reactor().footprintIds()[before + 1], curve);
  reactor().remove(AcDbObjectId::kNull);
  EXPECT_EQ(reactor().footprintIds().length(), before + 2);
}

// Two drawings open: closing one drops its pairs, even those whose curve does not open, and keeps the
// other's.
TEST(GradeReactorDocuments, ClosingOneOfTwoDrawingsKeepsTheOthersPairs) {
  rvsftest::registerClasses();
  AcApDocument* first = nullptr;
  AcApDocument* second = nullptr;
  ASSERT_EQ(acDocManager->newDocument(first), Acad::eOk);
  ASSERT_EQ(acDocManager->newDocument(second), Acad::eOk);
  AcDbObjectId curves[2], grades[2], held;
  AcApDocument* documents[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(acDocManager->setCurDocument(documents[i]), Acad::eOk);
    AcDbDatabase& db = *documents[i]->database();
    curves[i] = straightCurve(db);
    grades[i] = gradeOnCurve(db, curves[i]);
    if (i == 0) {
      held = straightCurve(db);
      gradeOnCurve(db, held);
    }
    ASSERT_EQ(rvsfGetApplication()->OnkLoadDwgMsg(), AcRx::kRetOK);
  }
  const int before = reactor().footprintIds().length();
  ASSERT_EQ(acDocManager->setCurDocument(first), Acad::eOk);
  {
    AcDbObjectPointer<AcDbPolyline> busy(held, AcDb::kForRead);  // the unload step cannot open it for write
    ASSERT_EQ(rvsfGetApplication()->OnkUnloadDwgMsg(), AcRx::kRetOK);
  }
  EXPECT_EQ(reactor().footprintIds().length(), before - 2);
  EXPECT_EQ(reactor().footprintIds().find(curves[0]), -1);
  EXPECT_EQ(reactor().footprintIds().find(held), -1);
  EXPECT_NE(reactor().footprintIds().find(curves[1]), -1);
  moveEnd(curves[0], 20.0);
  EXPECT_NEAR(daylightEnd(grades[0]), 10.0, 1e-9) << "no longer followed";
  ASSERT_EQ(acDocManager->setCurDocument(second), Acad::eOk);
  moveEnd(curves[1], 20.0);
  EXPECT_NEAR(daylightEnd(grades[1]), 20.0, 1e-9);
  ASSERT_EQ(rvsfGetApplication()->OnkUnloadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(reactor().footprintIds().find(curves[1]), -1);
  EXPECT_EQ(acDocManager->closeDocument(second), Acad::eOk);
  EXPECT_EQ(acDocManager->closeDocument(first), Acad::eOk);
}

}  // namespace
