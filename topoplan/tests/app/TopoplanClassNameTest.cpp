// Every class of the topoplan module answers its own name through its static className, the name it is
// registered under.
#include <gtest/gtest.h>

#include "../TopoplanTestSupport.h"
#include "RvDb3dPolylineParam.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbPolylineParam.h"
#include "RvDbRule.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableDataCurveEntityPointOn.h"
#include "RvDbTableDataCurveEntitySegment.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvDbTrait.h"
#include "RvTcEventLineType.h"
#include "rvtesttext.h"
#include "rxclass.h"

namespace {

// A table-driven check that compares three sources of a class name: the static className(), the
// literal written in the table and the name held by the run-time class that desc() returns. A row
// carries the first two as text and desc as a function pointer, so the descriptor is fetched
// later, inside the loop. Registration has to run before that, because desc() has no descriptor to
// give until the class is initialised. A class left out of the table goes unchecked, and the
// line-type event sink is compared by text alone in a test of its own.
struct TopoplanClassName {
  const ACHAR* answered;  // the class's className()
  const ACHAR* name;      // its name, as written here
  AcRxClass* (*desc)();   // the class's desc
};

// className() is compared with the literal, then the descriptor's name with className(), so a pass
// means that all three agree. A class added to the module needs its own row here.
TEST(TopoplanClassNames, EachRegisteredClassAnswersTheNameItIsRegisteredUnder) {
  rvtctest::registerTopoplanClasses();
  const TopoplanClassName cases[] = {
      {RvDbGeneralLabelNote::className(), u"RvDbGeneralLabelNote", &RvDbGeneralLabelNote::desc},
      {RvDbGeneralLabelTwoPoints::className(), u"RvDbGeneralLabelTwoPoints", &RvDbGeneralLabelTwoPoints::desc},
      {RvDbGeneralLabelEntity::className(), u"RvDbGeneralLabelEntity", &RvDbGeneralLabelEntity::desc},
      {RvDbTableDataCommonEntityPoint::className(), u"RvDbTableDataCommonEntityPoint",
       &RvDbTableDataCommonEntityPoint::desc},
      {RvDbTableDataCommonEntityLine::className(), u"RvDbTableDataCommonEntityLine",
       &RvDbTableDataCommonEntityLine::desc},
      {RvDbTableDataCommonEntityArea::className(), u"RvDbTableDataCommonEntityArea",
       &RvDbTableDataCommonEntityArea::desc},
      {RvDbTableDataCommonEntitySummary::className(), u"RvDbTableDataCommonEntitySummary",
       &RvDbTableDataCommonEntitySummary::desc},
      {RvDbTableDataCommonLayerSummary::className(), u"RvDbTableDataCommonLayerSummary",
       &RvDbTableDataCommonLayerSummary::desc},
      {RvDbTableDataCurveEntitySegment::className(), u"RvDbTableDataCurveEntitySegment",
       &RvDbTableDataCurveEntitySegment::desc},
      {RvDbTableDataCurveEntityPointOn::className(), u"RvDbTableDataCurveEntityPointOn",
       &RvDbTableDataCurveEntityPointOn::desc},
      {RvDbTableDataQuantitySummary::className(), u"RvDbTableDataQuantitySummary", &RvDbTableDataQuantitySummary::desc},
      {RvDbTableDataQuantityDetailed::className(), u"RvDbTableDataQuantityDetailed",
       &RvDbTableDataQuantityDetailed::desc},
      {RvDbTableDataCommonComplex::className(), u"RvDbTableDataCommonComplex", &RvDbTableDataCommonComplex::desc},
      {RvDbTrait::className(), u"RvDbTrait", &RvDbTrait::desc},
      {RvDbRule::className(), u"RvDbRule", &RvDbRule::desc},
      {RvDbPolylineParam::className(), u"RvDbPolylineParam", &RvDbPolylineParam::desc},
      {RvDb3dPolylineParam::className(), u"RvDb3dPolylineParam", &RvDb3dPolylineParam::desc},
      {RvDbSlope2d::className(), u"RvDbSlope2d", &RvDbSlope2d::desc},
      {RvDbSlope2dStyle::className(), u"RvDbSlope2dStyle", &RvDbSlope2dStyle::desc},
      {RvDbSettingsGeneral::className(), u"RvDbSettingsGeneral", &RvDbSettingsGeneral::desc},
      {RvDbSettingsTopoplan::className(), u"RvDbSettingsTopoplan", &RvDbSettingsTopoplan::desc},
  };
  for (const TopoplanClassName& c : cases) {
    // The UTF-8 copy of the name goes into the failure messages, to tell which row failed.
    const std::string name = rv::toUtf8(c.name);
    // CString compares the characters; a bare == on the two ACHAR pointers would compare
    // addresses.
    EXPECT_EQ(CString(c.answered), CString(c.name)) << name;
    const AcRxClass* registered = c.desc();
    // A null descriptor ends the whole test here, since the next check reads through the pointer;
    // the rows after it are then not tried.
    ASSERT_NE(registered, nullptr) << name;
    EXPECT_EQ(CString(registered->name()), CString(c.answered)) << name;
  }
}

// The line-type event sink's run-time class, which the module does not register itself.
TEST(TopoplanClassNames, TheLineTypeEventSinkAnswersItsName) {
  // No descriptor is fetched, so this check does not depend on registration.
  EXPECT_EQ(CString(RvTcEventLineType::className()), CString(u"RvTcEventLineType"));
}

}  // namespace
