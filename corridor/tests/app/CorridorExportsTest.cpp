// The corridor module's exported functions: conversions with and without corridor settings, the
// no-value texts, the erase past the kernel's erase lock, the stored callbacks and the settings access.
#include <gtest/gtest.h>

#include <climits>

#include "../CorridorTestSupport.h"
#include "RvDbSettingsCorridor.h"
#include "dbents.h"
#include "dbobjptr.h"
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
  rvcrSetRiseEventFunc([](RvSt::EventType, const CString&, const CString&, const CString&, AcGePoint2d*,
                          const AcDbObjectId&) {});
  EXPECT_NE(rvcrApplication()->riseEventFunc(), nullptr);
}

}  // namespace
