// The geology database reactor: sites re-analysed, the geology data and section line of a modified
// borehole, the form and profile list callbacks, the data of an erased alignment, the section switch
// left as it was, and the main switch that silences everything.
#include "GeologyFrameTestSupport.h"
#include "RvDbGeologySection.h"
#include "RvDbAlignment.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbProfileView.h"
#include "RvGoDatabaseReactor.h"
#include "RvGoExports.h"
#include "RvStClassRegistration.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvmessagebox.h"

namespace {

// A borehole of a class of its own: not a borehole by its exact class.
class GoReactorTestBorehole : public RvDbGeologyBorehole {
public:
  ACRX_DECLARE_MEMBERS(GoReactorTestBorehole);
};

}  // namespace

RVST_DEFINE_MEMBERS(GoReactorTestBorehole,
                    rvstClass(u"RvDbGeologyBorehole", u"GOREACTORTESTBOREHOLE", u"\"RvSubsoilTests\""))

namespace {

// What the outside forms were told.
struct GoReactorHeard {
  AcDbObjectIdArray boreholes;
  AcDbObjectIdArray owners;
};
GoReactorHeard gGoReactorHeard;

// Two boreholes 100 apart listed by a geology section line's data object; the reactor on the drawing,
// both switches on and the two callbacks installed; everything undone afterwards.
class GeologyReactor : public goframetest::GeologyDocumentTest {
protected:
  static void SetUpTestSuite() {
    GeologyDocumentTest::SetUpTestSuite();
    if (acrxFindClass(u"GoReactorTestBorehole") == nullptr) GoReactorTestBorehole::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    GeologyDocumentTest::SetUp();
    gGoReactorHeard = {};
    site = goframetest::addRootSite(db(), u"Площадка");
    a = rvgotest::addBorehole(db(), site, u"1", AcGePoint3d(0, 0, 100));
    b = rvgotest::addBorehole(db(), site, u"2", AcGePoint3d(100, 0, 100));
    auto* line = new RvDbGeologySampleLine;
    line->setName(u"1-1");
    ASSERT_EQ(rvdbAppendEntityWithID(line, lineId, kRvdbModelSpace), Acad::eOk);
    line->setGeologySiteId(site);
    line->close();
    lineData = goframetest::addData(db(), site, lineId);
    {
      AcDbObjectPointer<RvDbGeologyExtendedData> data(lineData, AcDb::kForWrite);
      data->boreholeAppend(a);
      data->boreholeAppend(b);
      data->setIsNeedRecalculateSection(false);
    }
    {
      AcDbObjectPointer<RvDbGeologySampleLine> made(lineId, AcDb::kForWrite);
      made->updateLine();
    }
    reactor.attach(&db());
    rvgoSetGeologyUpdateBoreholeFormFunc([](const AcDbObjectId& id) { gGoReactorHeard.boreholes.append(id); });
    rvgoSetGeologyUpdateProfileListSampleLineForm([](const AcDbObjectId& id) { gGoReactorHeard.owners.append(id); });
  }
  void TearDown() override {
    reactor.detach(&db());
    rvgoSetGeologyUpdateBoreholeFormFunc(nullptr);
    rvgoSetGeologyUpdateProfileListSampleLineForm(nullptr);
    rvgoSetRactorActive(1);
    rvgoSetSectionRactorActive(1);
    GeologyDocumentTest::TearDown();
  }
  void moveBorehole(const AcDbObjectId& id, const AcGePoint3d& to) {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(id, AcDb::kForWrite);
    ASSERT_EQ(borehole.openStatus(), Acad::eOk);
    borehole->setPosition(to);
  }
  bool needsRecalculation(const AcDbObjectId& data) {
    AcDbObjectPointer<RvDbGeologyExtendedData> object(data, AcDb::kForRead);
    return object.openStatus() == Acad::eOk && object->isNeedRecalculateSection();
  }
  AcGePoint3d lineEnd() {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    AcGePoint3d end;
    line->getEndPoint(end);
    return end;
  }
  RvGoDatabaseReactor reactor;
  AcDbObjectId site, a, b, lineId, lineData;
};

TEST_F(GeologyReactor, AModifiedBoreholeRebuildsItsLineAndTellsItsForm) {
  EXPECT_EQ(lineEnd(), AcGePoint3d(100, 0, 0));
  moveBorehole(b, AcGePoint3d(100, 40, 100));
  EXPECT_TRUE(needsRecalculation(lineData));
  EXPECT_EQ(lineEnd(), AcGePoint3d(100, 40, 0));
  EXPECT_EQ(gGoReactorHeard.boreholes, AcDbObjectIdArray{b});
}

TEST_F(GeologyReactor, ABoreholeAlongAnAlignmentOnlyMarksItsData) {
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  const AcDbObjectId alignmentData = goframetest::addData(db(), site, along.alignment);
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(alignmentData, AcDb::kForWrite);
    data->boreholeAppend(a);
    data->setIsNeedRecalculateSection(false);
  }
  moveBorehole(a, AcGePoint3d(0, 30, 100));
  EXPECT_TRUE(needsRecalculation(alignmentData));
  EXPECT_TRUE(needsRecalculation(lineData));
}

TEST_F(GeologyReactor, TheMainSwitchOffSilencesEverything) {
  rvgoSetRactorActive(0);
  moveBorehole(b, AcGePoint3d(100, 40, 100));
  EXPECT_FALSE(needsRecalculation(lineData));
  EXPECT_EQ(lineEnd(), AcGePoint3d(100, 0, 0));
  EXPECT_TRUE(gGoReactorHeard.boreholes.isEmpty());
}

TEST_F(GeologyReactor, ABoreholeOfADerivedClassIsIgnored) {
  auto* derived = new GoReactorTestBorehole;
  derived->setGeologySiteId(site);
  AcDbObjectId id;
  ASSERT_EQ(rvdbAppendEntityWithID(derived, id, kRvdbModelSpace), Acad::eOk);
  derived->close();
  moveBorehole(id, AcGePoint3d(5, 5, 100));
  EXPECT_TRUE(gGoReactorHeard.boreholes.isEmpty());
}

// Both data objects of the alignment lose the erased profile and their forms hear of it once each.
TEST_F(GeologyReactor, AnErasedProfileIsForgottenByTheDataThatUseIt) {
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  const goframetest::AlignmentWithProfile other = goframetest::addAlignment(db());
  const AcDbObjectId first = goframetest::addData(db(), site, along.alignment, along.profile);
  const AcDbObjectId second = goframetest::addData(db(), site, other.alignment, along.profile);
  const AcDbObjectId unrelated = goframetest::addData(db(), site, other.alignment, other.profile);
  // The sections are analysed again without the profile: the borehole each holds has no layers, so
  // each analysis that runs shows the lithology message once.
  for (const AcDbObjectId& data : {first, second, unrelated}) {
    goframetest::addSection(db(), data);
    AcDbObjectPointer<RvDbGeologyExtendedData> object(data, AcDb::kForWrite);
    object->boreholeAppend(a);
  }
  rvMessageBoxes::clearRecords();
  {
    AcDbObjectPointer<AcDbObject> profile(along.profile, AcDb::kForWrite);
    ASSERT_EQ(profile->erase(), Acad::eOk);
  }
  EXPECT_EQ(rvMessageBoxes::records().size(), 2u);
  for (const AcDbObjectId& data : {first, second}) {
    AcDbObjectPointer<RvDbGeologyExtendedData> object(data, AcDb::kForRead);
    EXPECT_TRUE(object->alignmentProfileId().isNull());
  }
  AcDbObjectPointer<RvDbGeologyExtendedData> kept(unrelated, AcDb::kForRead);
  EXPECT_EQ(kept->alignmentProfileId(), other.profile);
  EXPECT_EQ(gGoReactorHeard.owners, (AcDbObjectIdArray{along.alignment, other.alignment}));
}

// The data object of an alignment goes with it; undoing the erase does not bring it back here.
TEST_F(GeologyReactor, AnErasedAlignmentTakesItsDataWithIt) {
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  const AcDbObjectId data = goframetest::addData(db(), site, along.alignment);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(along.alignment, AcDb::kForRead);
    ASSERT_EQ(alignment->geologyExtendedDataId(), data);
  }
  ASSERT_TRUE(rvdbEraseEntity(along.alignment));
  EXPECT_TRUE(rvgotest::isErased(data));
  EXPECT_FALSE(rvgotest::isErased(lineData));
}

// A profile view redraws the section through its alignment with the section switch off and leaves the
// switch on, whatever it was before.
TEST_F(GeologyReactor, TheSectionSwitchIsOnAfterARedraw) {
  const goframetest::AlignmentWithProfile along = goframetest::addAlignment(db());
  goframetest::addSection(db(), goframetest::addData(db(), site, along.alignment));
  auto* view = new RvDbProfileView;
  view->setAlignmentId(along.alignment);
  AcDbObjectId viewId;
  ASSERT_EQ(rvdbAppendEntityWithID(view, viewId, kRvdbModelSpace), Acad::eOk);
  view->close();
  for (int before : {0, 1}) {
    rvgoSetSectionRactorActive(before);
    {
      AcDbObjectPointer<RvDbProfileView> modified(viewId, AcDb::kForWrite);
      ASSERT_EQ(modified.openStatus(), Acad::eOk);
      // A change the host records (graphics alone are no modification).
      modified->setAlignmentId(along.alignment);
    }
    EXPECT_EQ(rvgoIsSectionRactorActive(), 1) << before;
  }
}

}  // namespace

namespace {

// A section closed in the middle of a column drag has its drag written back and leaves the dragging;
// a write-back that finds no borehole leaves the main switch on.
TEST_F(GeologyReactor, ADraggedSectionLeavesTheDraggingWhenItCloses) {
  const AcDbObjectId sectionId = goframetest::addSection(db(), lineData);
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->setBoreholeElementDraging(true);
  }
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
  EXPECT_FALSE(section->isBoreholeElementDraging());
  EXPECT_EQ(rvgoIsRactorActive(), 1);
  EXPECT_EQ(rvgoIsSectionRactorActive(), 1);
}

}  // namespace
