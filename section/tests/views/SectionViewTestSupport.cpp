#include "SectionViewTestSupport.h"

#include "RvScExports.h"
#include "dbobjptr.h"

namespace rvscviewtest {

void ViewDrawingTest::SetUp() {
  SectionDrawingTest::SetUp();
  branch = rvsctest::addStyleBranch(db);
  alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
  lineId = rvsctest::addLine(db, rootId, 40.0, 1.5707963267948966, 10.0, 20.0, u"ПК 0+40");
  groundId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  designId = rvsctest::addSource(db, u"Проект", RvSc::kSourceDesignSection, rootId);
}

void ViewDrawingTest::TearDown() {
  rvscSetRedSectionBoundFunc(nullptr);
  rvscSetSectionViewGetGeologySectionBorderFunc(nullptr);
  RvDbSectionViewStyle::layout_data = RvDbSectionViewStyle::LayoutData();
  SectionDrawingTest::TearDown();
}

AcDbObjectId ViewDrawingTest::addSection(const AcGePoint2dArray& points, bool design) {
  return rvsctest::addSection(db, design ? designId : groundId, lineId, points);
}

AcDbObjectId ViewDrawingTest::addView(const AcGePoint3d& position, const CString& name) {
  auto* view = new RvDbSectionView;
  view->setPosition(position);
  view->setSampleLineId(lineId);
  if (!name.IsEmpty()) view->setName(name);
  const AcDbObjectId id = rvsctest::appendEntity(db, view);
  AcDbObjectPointer<RvDbSectionView> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) {
    EXPECT_TRUE(opened->updateReferences());
  }
  return id;
}

AcDbObjectId ViewDrawingTest::addViewStyle() {
  AcDbObjectId id;
  auto* style = new RvDbSectionViewStyle;
  if (db.addAcDbObject(id, style) != Acad::eOk) {
    delete style;
    return AcDbObjectId::kNull;
  }
  style->close();
  return id;
}

}  // namespace rvscviewtest
