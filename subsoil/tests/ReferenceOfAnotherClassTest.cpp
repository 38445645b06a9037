// References that keep objects of one class, saved pointing at a layer: the drawing opens with the
// audit's report of the reference and the reference null. The geology data object's profile, the
// sample line's label style and geology data (the latter a class of this module, which the section
// module names by its registered name), a borehole's column window, a geology section view's label
// and section style, an element's soil classes and geological index, and a geology sample line's view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GeologyTestSupport.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySectionView.h"
#include "RvDbSampleLine.h"
#include "rvdbtest.h"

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
      {"a borehole's column window", "RvDbGeologyBorehole", "RvDbGeologyBoreholeView",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* borehole = new RvDbGeologyBorehole;
         borehole->viewAppend(wrong);
         return borehole;
       },
       [](const AcDbObject& o) {
         const auto* borehole = RvDbGeologyBorehole::cast(&o);
         EXPECT_EQ(borehole->viewCount(), 1);
         return borehole->viewCount() > 0 ? borehole->viewAt(0) : AcDbObjectId::kNull;
       }},
      {"a geology section view's label", "RvDbGeologySectionView", "RvDbGeologyViewLabel",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* view = new RvDbGeologySectionView;
         view->labelSet().append(wrong);
         return view;
       },
       [](const AcDbObject& o) {
         const RvRsGeologySectionViewLabelSet& labels = RvDbGeologySectionView::cast(&o)->labelSet();
         EXPECT_EQ(labels.count(), 1);
         return labels.count() > 0 ? labels.at(0) : AcDbObjectId::kNull;
       }},
      {"a geology section view's section style", "RvDbGeologySectionView", "RvDbGeologySectionStyle",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* view = new RvDbGeologySectionView;
         view->setSectionStyleId(wrong);
         return view;
       },
       [](const AcDbObject& o) { return RvDbGeologySectionView::cast(&o)->sectionStyleId(); }},
      {"a geology element's main soil class", "RvDbGeologyElement", "RvDbGeologyClassGround",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* element = new RvDbGeologyElement;
         element->setGroundMain(wrong);
         return element;
       },
       [](const AcDbObject& o) { return RvDbGeologyElement::cast(&o)->groundMain(); }},
      {"a geology element's soil class of the inclusions", "RvDbGeologyElement", "RvDbGeologyClassGround",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* element = new RvDbGeologyElement;
         element->setGroundInclude(wrong);
         return element;
       },
       [](const AcDbObject& o) { return RvDbGeologyElement::cast(&o)->groundInclude(); }},
      {"a geology element's geological index", "RvDbGeologyElement", "RvDbGeologyClassGeoindex",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* element = new RvDbGeologyElement;
         element->setGeoindex(wrong);
         return element;
       },
       [](const AcDbObject& o) { return RvDbGeologyElement::cast(&o)->geoindex(); }},
      {"a geology sample line's view", "RvDbGeologySampleLine", "RvDbBaseView",
       [](const AcDbObjectId&, const AcDbObjectId& wrong) {
         auto* line = new RvDbGeologySampleLine;
         line->viewAppend(wrong);
         return line;
       },
       [](const AcDbObject& o) {
         const auto* line = RvDbGeologySampleLine::cast(&o);
         EXPECT_EQ(line->viewCount(), 1);
         return line->viewCount() > 0 ? line->viewIdAt(0) : AcDbObjectId::kNull;
       }},
  };
  const AcDbObjectId site = rvgotest::addSite(db);
  // The drawing keeps the records of the cases before: each case's finding is told by its holder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObject* made = c.make(site, db.layerZero());
    AcDbObjectId holder;
    ASSERT_EQ(db.addAcDbObject(holder, made), Acad::eOk);
    made->close();
    rvdbtest::expectReopenedWithWrongClassNull(db, holder, c.holderClass, db.layerZero(), "AcDbLayerTableRecord",
                                               c.keptClass, c.reference);
  }
}

// A geology sample line erases the views it lists with itself: an id of its list that names an object of
// another class (set by a command module, or damaged) leaves that object as it is.
TEST_F(GeologyReferenceOfAnotherClass, ErasingASampleLineLeavesAnObjectOfAnotherClassItListsAsAView) {
  const AcDbObjectId site = rvgotest::addSite(db);
  auto* other = new RvDbGeologySampleLine;
  AcDbObjectId otherId;
  ASSERT_EQ(db.addAcDbObject(otherId, other), Acad::eOk);
  other->close();
  auto* line = new RvDbGeologySampleLine;
  line->setGeologySiteId(site);
  line->viewAppend(otherId);
  AcDbObjectId lineId;
  ASSERT_EQ(db.addAcDbObject(lineId, line), Acad::eOk);
  line->close();
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, lineId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(opened->erase(), Acad::eOk);
  opened->close();
  EXPECT_TRUE(lineId.isErased());
  EXPECT_FALSE(otherId.isErased());
}

}  // namespace
