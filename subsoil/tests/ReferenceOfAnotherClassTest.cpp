// References that keep objects of one class, saved pointing at a layer: the drawing opens with the
// audit's report of the reference and the reference null. The geology data object's profile, and the
// sample line's label style and geology data (the latter a class of this module, which the section
// module names by its registered name).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GeologyTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbSampleLine.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"
#include "rvdbtest.h"
#include "rvdwgchanges.h"

namespace {

class GeologyReferenceOfAnotherClass : public rvgotest::GeologyDrawingTest {};

struct Case {
  const char* what;
  std::string holderClass, keptClass;
  // The object holding the reference at `wrong`, not yet in the drawing.
  std::function<AcDbObject*(const AcDbObjectId& site, const AcDbObjectId& wrong)> make;
  // The reference as the object opened again holds it.
  std::function<AcDbObjectId(const AcDbObject&)> reference;
};

TEST_F(GeologyReferenceOfAnotherClass, IsReportedAndSetToNull) {
  const Case cases[] = {
      {"a geology data object's profile", "RvDbGeologyExtendedData", "RvDbProfile",
       [](const AcDbObjectId& site, const AcDbObjectId& wrong) {
         auto* data = new RvDbGeologyExtendedData(site, AcDbObjectId::kNull);
         data->setAlignmentProfileId(wrong);
         return data;
       },
       [](const AcDbObject& o) { return RvDbGeologyExtendedData::cast(&o)->alignmentProfileId(); }},
      {"a sample line's label style", "RvDbSampleLine", "RvDbLabelStyle",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* line = new RvDbSampleLine;
         line->setLabelStyleId(wrong);
         return line;
       },
       [](const AcDbObject& o) { return RvDbSampleLine::cast(&o)->labelStyleId(); }},
      {"a sample line's geology data", "RvDbSampleLine", "RvDbGeologyExtendedData",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* line = new RvDbSampleLine;
         line->setGeologyExtendedDataId(wrong);
         return line;
       },
       [](const AcDbObject& o) { return RvDbSampleLine::cast(&o)->geologyExtendedDataId(); }},
  };
  const AcDbObjectId site = rvgotest::addSite(db);
  // The drawing keeps the records of the cases before: each case's finding is told by its holder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObject* made = c.make(site, db.layerZero());
    AcDbObjectId holder;
    ASSERT_EQ(db.addAcDbObject(holder, made), Acad::eOk);
    made->close();
    AcDbDatabase read(false, true);
    EXPECT_EQ(rvdwg::loadDrawing(read, rvdwg::fileOf(db)), Acad::eDwgObjectImproperlyRead);
    std::string report;
    for (const std::u16string& line : rvdbOpenReport(&read).lines()) report += rv::toUtf8(line) + "\n";
    const std::string finding =
        rvdbtest::wrongClassFinding(holder, c.holderClass, db.layerZero(), "AcDbLayerTableRecord", c.keptClass);
    EXPECT_NE(report.find(finding), std::string::npos) << report;
    AcDbObjectId readHolder;
    ASSERT_EQ(read.getAcDbObjectId(readHolder, false, holder.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbObject> object(readHolder, AcDb::kForRead);
    ASSERT_EQ(object.openStatus(), Acad::eOk);
    EXPECT_TRUE(c.reference(*object).isNull());
  }
}

}  // namespace
