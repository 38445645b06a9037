// The corridor module's exported functions: conversions with and without corridor settings, the
// no-value texts, the erase past the kernel's erase lock, the stored callbacks with the surface
// answers kept, and the settings access.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "../CorridorTestSupport.h"
#include "RvCrObjectsApp.h"
#include "RvDbSettingsCorridor.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "rvcrExports.h"
#include "rvobServices.h"

namespace {

using rvcrtest::CorridorDocumentTest;

class CorridorExports : public CorridorDocumentTest {
protected:
  void TearDown() override {
    rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
    rvcrSetRiseEventFunc(nullptr);
    CorridorDocumentTest::TearDown();
  }
};

TEST_F(CorridorExports, NoValueTextsWithoutSettings) {
  ASSERT_EQ(rvcrOpenCorridorSettings(AcDb::kForRead), nullptr);
  EXPECT_EQ(rvcrUseAutomaticalUpdate(), 0);
  EXPECT_EQ(rvcrIntegerToString(INT_MIN), CString(u"."));
  EXPECT_EQ(rvcrGradeToString(3e20, 1), CString(u"."));
  EXPECT_EQ(rvcrGradeToString(-3e20, 1), CString(u"."));
  EXPECT_EQ(rvcrDistanceToString(-1e20, 1), CString(u"."));
  // A grade below the point tolerance is formatted as 0.
  EXPECT_EQ(rvcrGradeToString(1e-12), rvcrGradeToString(0.0));
  EXPECT_EQ(rvcrSlopeToString(-1e-12), rvcrSlopeToString(0.0));
  int number = 0;
  EXPECT_EQ(rvcrStringToInteger(u".", number), 1);
  EXPECT_EQ(number, INT_MIN);
  EXPECT_EQ(rvcrStringToInteger(u"42", number), 1);
  EXPECT_EQ(number, 42);
}

TEST_F(CorridorExports, ConversionsFollowTheSettingsFormats) {
  ASSERT_EQ(rvcrStyleManager()->createDatabase(db), 1);
  EXPECT_EQ(rvcrUseAutomaticalUpdate(), 1);
  const CString before = rvcrDistanceToString(12.3456);
  double back = 0.0;
  ASSERT_EQ(rvcrStringToDistance(before, back), 1);
  EXPECT_NEAR(back, 12.3456, 0.01);
  // Another distance format in the settings changes the text; a format argument overrides the setting.
  const CString own = rvcrDistanceToString(12.3456, 0, u"P1");
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
  ASSERT_NE(settings, nullptr);
  settings->setValueFormat(RvSt::kValueDistance, u"P1");
  settings->setUpdateAutomatically(0);
  settings->close();
  EXPECT_EQ(rvcrUseAutomaticalUpdate(), 0);
  EXPECT_EQ(rvcrDistanceToString(12.3456), rvcrDistanceToString(12.3456, 0, u"P1"));
  EXPECT_EQ(rvcrDistanceToString(12.3456, 0, u"P1"), own);
  ASSERT_EQ(rvcrStringToGrade(rvcrGradeToString(0.025), back), 1);
  EXPECT_NEAR(back, 0.025, 1e-3);
}

TEST_F(CorridorExports, EraseRestoresTheKernelSwitch) {
  AcDbObjectId id;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(db->addAcDbObject(id, line), Acad::eOk);
  line->close();
  const bool was = rvobIsEraseEnabled();
  rvobSetEraseEnabled(false);
  EXPECT_EQ(rvcrEraseEntity(id), 1);
  EXPECT_FALSE(rvobIsEraseEnabled());
  {
    AcDbObjectPointer<AcDbLine> erased(id, AcDb::kForRead, true);
    ASSERT_EQ(erased.openStatus(), Acad::eOk);
    EXPECT_TRUE(erased->isErased());
  }
  EXPECT_EQ(rvcrEraseEntity(AcDbObjectId::kNull), 0);
  EXPECT_FALSE(rvobIsEraseEnabled());
  rvobSetEraseEnabled(was);
}

int gSurfaceCalls = 0;

TEST_F(CorridorExports, CallbacksPassThroughOrGiveZero) {
  AcArray<void*> first, second;
  first.append(&gSurfaceCalls);
  EXPECT_EQ(rvcrGetSurfaceSectionPtr(u"Рельеф", nullptr, first, second), 0);
  EXPECT_EQ(first.length(), 1);
  EXPECT_EQ(second.length(), 0);
  rvcrSetCorridorGetSurfaceSectionFunc(
      [](const CString& name, AcGePolyline2d*, AcArray<void*>&, AcArray<void*>& out) -> int {
        ++gSurfaceCalls;
        out.append(nullptr);
        return name == CString(u"Рельеф") ? 7 : 1;
      });
  EXPECT_EQ(rvcrGetSurfaceSectionPtr(u"Рельеф", nullptr, first, second), 7);
  EXPECT_EQ(second.length(), 1);
  EXPECT_EQ(gSurfaceCalls, 1);
  EXPECT_EQ(rvcrApplication()->riseEventFunc(), nullptr);
  rvcrSetRiseEventFunc(
      [](RvSt::EventType, const CString&, const CString&, const CString&, AcGePoint2d*, const AcDbObjectId&) {});
  EXPECT_NE(rvcrApplication()->riseEventFunc(), nullptr);
}

// While answers are kept, the same surface along the same plan is answered with copies without asking
// the callback; another plan or surface asks it; switching the keeping off forgets the answers.
TEST_F(CorridorExports, KeptSurfaceSectionsAreAnsweredWithCopies) {
  rvcrSetCorridorGetSurfaceSectionFunc(
      [](const CString&, AcGePolyline2d* plan, AcArray<void*>& spatial, AcArray<void*>& along) -> int {
        ++gSurfaceCalls;
        const AcGePoint2d from = plan->fitPointAt(0), to = plan->fitPointAt(1);
        AcGePoint3dArray points;
        points.append(AcGePoint3d(from.x, from.y, gSurfaceCalls));
        points.append(AcGePoint3d(to.x, to.y, gSurfaceCalls));
        spatial.append(new AcGePolyline3d(points));
        AcGePoint2dArray distances;
        distances.append(AcGePoint2d(0.0, gSurfaceCalls));
        along.append(new AcGePolyline2d(distances));
        return 1;
      });
  const auto ask = [](const CString& name, double x) {
    AcGePoint2dArray ends;
    ends.append(AcGePoint2d(x, -5.0));
    ends.append(AcGePoint2d(x, 5.0));
    AcGePolyline2d plan(ends);
    AcArray<void*> spatial, along;
    EXPECT_EQ(rvcrGetSurfaceSectionPtr(name, &plan, spatial, along), 1);
    EXPECT_EQ(spatial.length(), 1);
    EXPECT_EQ(along.length(), 1);
    const double z = static_cast<AcGePolyline3d*>(spatial[0])->fitPointAt(1).z;
    EXPECT_EQ(static_cast<AcGePolyline2d*>(along[0])->fitPointAt(0).y, z);
    for (void* made : spatial) delete static_cast<AcGePolyline3d*>(made);
    for (void* made : along) delete static_cast<AcGePolyline2d*>(made);
    return z;
  };
  gSurfaceCalls = 0;
  rvcrApplication()->setKeepSurfaceSections(true);
  EXPECT_EQ(ask(u"Рельеф", 10.0), 1.0);
  EXPECT_EQ(ask(u"Рельеф", 10.0), 1.0);
  EXPECT_EQ(ask(u"Рельеф", 20.0), 2.0);
  EXPECT_EQ(ask(u"Кровля", 10.0), 3.0);
  EXPECT_EQ(gSurfaceCalls, 3);
  rvcrApplication()->setKeepSurfaceSections(false);
  EXPECT_EQ(ask(u"Рельеф", 10.0), 4.0);
  EXPECT_EQ(ask(u"Рельеф", 10.0), 5.0);
}

// A source carries what it answers from: the module's callers get polylines they own, the exported
// function hands out the same polylines for the caller to delete, kept answers are copies, an answer
// with a null entry is not kept, and a plain callback installed later replaces the source.
TEST_F(CorridorExports, ASourceAnswersFromWhatItCarries) {
  struct Ground {
    double elevation = 0.0;
    int calls = 0;
    bool nullEntry = false;
  } ground;
  rvcrSetCorridorSurfaceSectionSource([&ground](const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& out) {
    ++ground.calls;
    if (name != CString(u"Рельеф")) return 0;
    const AcGePoint2d from = plan->fitPointAt(0), to = plan->fitPointAt(1);
    AcGePoint3dArray points;
    points.append(AcGePoint3d(from.x, from.y, ground.elevation));
    points.append(AcGePoint3d(to.x, to.y, ground.elevation));
    out.spatial.push_back(std::make_unique<AcGePolyline3d>(points));
    AcGePoint2dArray distances;
    distances.append(AcGePoint2d(0.0, ground.elevation));
    distances.append(AcGePoint2d(from.distanceTo(to), ground.elevation));
    out.along.push_back(std::make_unique<AcGePolyline2d>(distances));
    if (ground.nullEntry) out.along.push_back(nullptr);
    return 1;
  });
  EXPECT_EQ(rvcrApplication()->surfaceSectionFunc(), nullptr);
  AcGePoint2dArray ends;
  ends.append(AcGePoint2d(0.0, -3.0));
  ends.append(AcGePoint2d(0.0, 4.0));
  AcGePolyline2d plan(ends);
  ground.elevation = 12.0;
  RvCrSurfaceSection section;
  ASSERT_EQ(rvcrGetSurfaceSection(u"Рельеф", &plan, section), 1);
  ASSERT_EQ(section.spatial.size(), 1u);
  ASSERT_EQ(section.along.size(), 1u);
  EXPECT_EQ(section.spatial[0]->fitPointAt(1).z, 12.0);
  EXPECT_EQ(section.along[0]->fitPointAt(1).x, 7.0);
  EXPECT_EQ(rvcrGetSurfaceSection(u"Кровля", &plan, section), 0);
  EXPECT_TRUE(section.spatial.empty());

  AcArray<void*> first, second;
  ASSERT_EQ(rvcrGetSurfaceSectionPtr(u"Рельеф", &plan, first, second), 1);
  ASSERT_EQ(first.length(), 1);
  ASSERT_EQ(second.length(), 1);
  EXPECT_EQ(static_cast<AcGePolyline3d*>(first[0])->fitPointAt(0).z, 12.0);
  for (void* made : first) delete static_cast<AcGePolyline3d*>(made);
  for (void* made : second) delete static_cast<AcGePolyline2d*>(made);

  // Kept: the second question is answered with copies of the first answer.
  ground.calls = 0;
  rvcrApplication()->setKeepSurfaceSections(true);
  ASSERT_EQ(rvcrGetSurfaceSection(u"Рельеф", &plan, section), 1);
  ground.elevation = 20.0;
  ASSERT_EQ(rvcrGetSurfaceSection(u"Рельеф", &plan, section), 1);
  EXPECT_EQ(section.spatial[0]->fitPointAt(0).z, 12.0);
  EXPECT_EQ(ground.calls, 1);
  // An answer with a null entry is handed over as it is, and asked again.
  rvcrApplication()->setKeepSurfaceSections(false);
  rvcrApplication()->setKeepSurfaceSections(true);
  ground.nullEntry = true;
  ASSERT_EQ(rvcrGetSurfaceSection(u"Рельеф", &plan, section), 1);
  ASSERT_EQ(section.along.size(), 2u);
  EXPECT_EQ(section.along[1], nullptr);
  ASSERT_EQ(rvcrGetSurfaceSection(u"Рельеф", &plan, section), 1);
  EXPECT_EQ(ground.calls, 3);
  rvcrApplication()->setKeepSurfaceSections(false);

  // A plain callback replaces the source.
  rvcrSetCorridorGetSurfaceSectionFunc(
      [](const CString&, AcGePolyline2d*, AcArray<void*>&, AcArray<void*>&) -> int { return 5; });
  EXPECT_NE(rvcrApplication()->surfaceSectionFunc(), nullptr);
  EXPECT_EQ(rvcrGetSurfaceSection(u"Рельеф", &plan, section), 5);
  EXPECT_EQ(ground.calls, 3);
}

// What the callback put into the lists without giving a section (answer 0), or into lists that were not
// empty, is no section: it is handed over as it is, never read or kept, and the callback is asked again.
TEST_F(CorridorExports, KeptSurfaceSectionsLeaveListsTheyCannotReadAlone) {
  static int* gCrKeptMarker = nullptr;
  rvcrSetCorridorGetSurfaceSectionFunc(
      [](const CString& name, AcGePolyline2d*, AcArray<void*>& spatial, AcArray<void*>& along) -> int {
        ++gSurfaceCalls;
        // Not polylines: whatever an outside module leaves in lists it answers no section for.
        gCrKeptMarker = new int(gSurfaceCalls);
        spatial.append(gCrKeptMarker);
        along.append(gCrKeptMarker);
        return name == CString(u"Нет сечения") ? 0 : 1;
      });
  AcGePoint2dArray ends;
  ends.append(AcGePoint2d(0.0, -5.0));
  ends.append(AcGePoint2d(0.0, 5.0));
  AcGePolyline2d plan(ends);
  gSurfaceCalls = 0;
  rvcrApplication()->setKeepSurfaceSections(true);
  for (int call = 1; call <= 2; ++call) {
    AcArray<void*> spatial, along;
    EXPECT_EQ(rvcrGetSurfaceSectionPtr(u"Нет сечения", &plan, spatial, along), 0);
    EXPECT_EQ(gSurfaceCalls, call);
    ASSERT_EQ(spatial.length(), 1);
    EXPECT_EQ(spatial[0], gCrKeptMarker);
    EXPECT_EQ(along[0], gCrKeptMarker);
    delete gCrKeptMarker;
  }
  // Lists that already hold something of the caller's: the answer is handed over and not kept.
  int callers = 0;
  for (int call = 3; call <= 4; ++call) {
    AcArray<void*> spatial, along;
    spatial.append(&callers);
    EXPECT_EQ(rvcrGetSurfaceSectionPtr(u"Рельеф", &plan, spatial, along), 1);
    EXPECT_EQ(gSurfaceCalls, call);
    ASSERT_EQ(spatial.length(), 2);
    EXPECT_EQ(spatial[0], &callers);
    EXPECT_EQ(spatial[1], gCrKeptMarker);
    delete gCrKeptMarker;
  }
  rvcrApplication()->setKeepSurfaceSections(false);
}

}  // namespace
