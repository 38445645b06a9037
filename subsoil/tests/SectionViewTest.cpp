// The geology section view: its station-elevation transform and frame, the range and scale setters,
// faults and their sub-views, anchors, extents, erasing with its labels and line, and filing.
#include <cmath>
#include <memory>

#include "GeologyFrameTestSupport.h"
#include "GeologyViewTestSupport.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "dbobjptr.h"

using rvgotest::GeologyViewTest;

namespace {

using GsvView = RvDbGeologySectionView;

// Allows 1e-9 per coordinate, since a scaled sum need not match to the last bit. Without a given z
// the point has to lie at 0.
void gsvExpectPoint(const AcGePoint3d& p, double x, double y, double z = 0.0) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

TEST(SectionViewTransform, NewViewMapsItsDefaultFrame) {
  // Mapping to the drawing adds the scaled distance from the range start to the position: station
  // 2000 at scale 0.5 gives 1000, elevation 50 at scale 1 gives 50. The inverse has to return the
  // same pair.
  GsvView view;
  // The position has a z of 42, but the mapped points below are expected at z 0: the transform
  // does not carry the height of the view.
  const AcGePoint3d p(500.0, 700.0, 42.0);
  view.setPosition(p);
  // Defaults: stations 0-2000, elevations 0-50, scales 0.5 and 1.
  gsvExpectPoint(view.transToAcadForGeology(2000.0, 50.0), p.x + 1000.0, p.y + 50.0);
  gsvExpectPoint(view.transToAcadForGeology(0.0, 0.0), p.x, p.y);
  const AcGePoint2d back = view.transToViewForGeology(AcGePoint3d(p.x + 1000.0, p.y + 50.0, 0.0));
  EXPECT_NEAR(back.x, 2000.0, 1e-9);
  EXPECT_NEAR(back.y, 50.0, 1e-9);
  EXPECT_EQ(view.transToView(AcGePoint3d(731, 733, 5)), view.transToViewForGeology(AcGePoint3d(731, 733, 5)));
  // No fault has been added here, so the flag must not change the result.
  EXPECT_EQ(view.transToAcad(10.0, 20.0, true), view.transToAcad(10.0, 20.0, false));
  EXPECT_EQ(view.transToAcad(AcGePoint2d(10.0, 20.0), true), view.transToAcadForGeology(10.0, 20.0));
  EXPECT_EQ(static_cast<int>(view.type()), 2);
  EXPECT_TRUE(view.showGeology());
  EXPECT_EQ(view.scaleGround(), view.scaleVertical());
}

// The setters of a single end compare the new value with the opposite end and keep the old one
// when the range would turn. The setter of all four values makes no such check.
TEST(SectionViewTransform, RangeSettersRefuseATurnedRange) {
  GsvView view;
  // Start equal to end is accepted, so a range may have zero length. The next line puts the start
  // back to 0, the value that has to survive the refused 2000.001.
  EXPECT_TRUE(view.setStartStation(2000.0));
  EXPECT_TRUE(view.setStartStation(0.0));
  EXPECT_FALSE(view.setStartStation(2000.001));
  EXPECT_EQ(view.startStation(), 0.0);
  EXPECT_FALSE(view.setEndStation(-1.0));
  EXPECT_FALSE(view.setStartElevation(50.5));
  EXPECT_FALSE(view.setEndElevation(-0.5));
  EXPECT_EQ(view.endElevation(), 50.0);
  // The arguments are start station, start elevation, end station, end elevation. A start of 10
  // with an end of 0 is stored as given, so code that uses the range can't rely on start lying
  // below end.
  EXPECT_TRUE(view.setStationElevation(10.0, 5.0, 0.0, 1.0));
  EXPECT_EQ(view.startStation(), 10.0);
  EXPECT_EQ(view.endStation(), 0.0);
  EXPECT_TRUE(view.setStationElevation(0.0, 0.0, 100.0, 10.0));
  // The two checks differ at the end of the range: a station 1e-12 past it still counts as inside,
  // an elevation 1e-9 past it does not.
  EXPECT_TRUE(view.isStationValid(100.0 + 1e-12));
  EXPECT_FALSE(view.isStationValid(100.1));
  EXPECT_TRUE(view.isElevationValid(10.0));
  EXPECT_FALSE(view.isElevationValid(10.0 + 1e-9));
  // With numbers in the range the call reports false; with NaN as the start station it reports
  // true. NaN gets in through the four-value setter, which does not refuse it.
  EXPECT_FALSE(view.updateStationDynamic());
  view.setStationElevation(std::nan(""), 0.0, 100.0, 10.0);
  EXPECT_TRUE(view.updateStationDynamic());
}

// The inverse divides by the scales: setters refuse a scale not above 0, a stored 0 gives no value.
TEST(SectionViewTransform, ScalesNotAboveZeroAreRefused) {
  GsvView view;
  // NaN is false in every comparison, so a check written as "scale <= 0" would let it through, and
  // infinity is above 0. Both need a refusal of their own beside 0 and -1.
  for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    EXPECT_FALSE(view.setScaleHorizontal(bad));
    EXPECT_FALSE(view.setScaleVertical(bad));
    // One bad value refuses the pair as a whole. If the good 1.0 of the second call were stored,
    // the horizontal scale would read 1.0 below and not 0.5.
    EXPECT_FALSE(view.setScale(bad, 1.0));
    EXPECT_FALSE(view.setScale(1.0, bad));
  }
  EXPECT_EQ(view.scaleHorizontal(), 0.5);
  EXPECT_EQ(view.scaleVertical(), 1.0);
  // The two scales differ so that the search for the bytes of 2.0 cannot stop at the vertical
  // scale.
  EXPECT_TRUE(view.setScale(2.0, 4.0));
  EXPECT_EQ(view.scaleHorizontal(), 2.0);
  EXPECT_EQ(view.scaleVertical(), 4.0);
  // A record that holds a horizontal scale of 0: its bytes are changed where the scale stands.
  AcDbBinaryDwgFiler out(AcDb::kFileFiler);
  view.dwgOutFields(&out);
  std::string bytes(reinterpret_cast<const char*>(out.data()), out.size());
  const double two = 2.0, zero = 0.0;
  const std::string twoBytes(reinterpret_cast<const char*>(&two), sizeof two);
  // The search takes the first eight bytes equal to 2.0, so no field filed ahead of the horizontal
  // scale may hold that pattern. The read of 0.0 below shows that the right place was hit.
  const size_t at = bytes.find(twoBytes);
  ASSERT_NE(at, std::string::npos);
  // The replacement is as long as the value it replaces, so the fields behind it keep their
  // offsets.
  bytes.replace(at, sizeof zero, std::string(reinterpret_cast<const char*>(&zero), sizeof zero));
  GsvView read;
  // Reading takes the record as it is, without the check of the setters. The inverse therefore has
  // to handle a scale of 0 itself, and gives -1e20 in both coordinates as its mark for no value.
  ASSERT_EQ(rvgotest::readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.scaleHorizontal(), 0.0);
  EXPECT_EQ(read.transToViewForGeology(AcGePoint3d(1, 1, 0)), AcGePoint2d(-1e20, -1e20));
}

// A fault pairs a station with the elevation that stands at the frame's bottom from there on. Each
// part keeps the height of the whole range, here 30 - 10 = 20.
TEST(SectionViewFaults, SortedByStationAndSplitIntoSubViews) {
  GsvView view;
  view.setStationElevation(0.0, 10.0, 100.0, 30.0);
  const AcGePoint3d p(1000.0, 100.0, 0.0);
  view.setPosition(p);
  view.setScale(1.0, 2.0);
  // Faults may be added in any order: 40 goes in front of 70. A second fault at 70 is refused with
  // -1 even though its elevation differs, so the count stays 2.
  EXPECT_EQ(view.faultNew(70.0, 60.0), 0);
  EXPECT_EQ(view.faultNew(40.0, 50.0), 0);
  EXPECT_EQ(view.faultNew(70.0, 1.0), -1);
  ASSERT_EQ(view.faultCount(), 2);
  EXPECT_EQ(view.faultAt(0), AcGePoint2d(40.0, 50.0));
  EXPECT_EQ(view.faultAt(1), AcGePoint2d(70.0, 60.0));
  // Index 1 is the fault at 70 after sorting, not the one added second. The one at 40 stays and
  // cuts the range into two parts.
  view.faultDelete(1);
  AcArray<void*> parts;
  // The result is 1 although two parts are appended; the number of parts has to be taken from the
  // array.
  EXPECT_EQ(view.getFaultViews(parts), 1);
  ASSERT_EQ(parts.length(), 2);
  // The array holds untyped pointers to new views that the caller must delete. They are cast to
  // GsvView first, because deleting through void* would run no destructor.
  std::unique_ptr<GsvView> first(static_cast<GsvView*>(parts[0])), second(static_cast<GsvView*>(parts[1]));
  EXPECT_EQ(first->bound().minPoint(), AcGePoint2d(0.0, 10.0));
  EXPECT_EQ(first->bound().maxPoint(), AcGePoint2d(40.0, 30.0));
  EXPECT_EQ(first->position(), p);
  // Right of the fault the bottom is 50 and the top 50 + 20 = 70. The position moves 40 * 1.0 to
  // the right and keeps its y, so the parts stand side by side in one frame.
  EXPECT_EQ(second->bound().minPoint(), AcGePoint2d(40.0, 50.0));
  EXPECT_EQ(second->bound().maxPoint(), AcGePoint2d(100.0, 70.0));
  gsvExpectPoint(second->position(), p.x + 40.0, p.y);
  // The second part's bottom stands for 50 at the frame's bottom.
  gsvExpectPoint(second->transToAcadForGeology(100.0, 70.0), p.x + 100.0, p.y + 40.0);
}

TEST(SectionViewFaults, FaultsOutsideOrAtTheStart) {
  GsvView view;
  view.setStationElevation(0.0, 10.0, 100.0, 30.0);
  // Station 150 lies past the end at 100, so the fault cuts nothing and the single part has the
  // bounds of the view.
  view.faultNew(150.0, 0.0);
  AcArray<void*> parts;
  view.getFaultViews(parts);
  ASSERT_EQ(parts.length(), 1);
  std::unique_ptr<GsvView> only(static_cast<GsvView*>(parts[0]));
  EXPECT_EQ(only->bound().minPoint(), view.bound().minPoint());
  EXPECT_EQ(only->bound().maxPoint(), view.bound().maxPoint());
  GsvView atStart;
  atStart.setStationElevation(0.0, 10.0, 100.0, 30.0);
  // A fault at the start station leaves no empty part in front of it. It still sets the
  // elevations: the one part runs from 15 to 15 + 20 = 35.
  atStart.faultNew(0.0, 15.0);
  AcArray<void*> startParts;
  atStart.getFaultViews(startParts);
  ASSERT_EQ(startParts.length(), 1);
  std::unique_ptr<GsvView> part(static_cast<GsvView*>(startParts[0]));
  EXPECT_EQ(part->bound().minPoint(), AcGePoint2d(0.0, 15.0));
  EXPECT_EQ(part->bound().maxPoint(), AcGePoint2d(100.0, 35.0));
}

TEST(SectionViewFrame, AnchorsSidesAndDiagonal) {
  GsvView view;
  // Stations 0 to 100 at scale 1 and elevations 10 to 30 at scale 2 give a frame 100 wide and 40
  // high, from (1000, 100) to (1100, 140).
  view.setStationElevation(0.0, 10.0, 100.0, 30.0);
  view.setPosition(AcGePoint3d(1000.0, 100.0, 0.0));
  view.setScale(1.0, 2.0);
  struct Case {
    int anchor;
    AcGePoint2d point;
  };
  // Several codes share a point: 0 and 9 the lower left corner, 1 and 7 the centre, 2 and 5 the
  // upper right corner. The values 12 and -1 on either side of the table give (0, 0).
  const Case cases[] = {{0, {1000, 100}},  {9, {1000, 100}},  {1, {1050, 120}}, {7, {1050, 120}}, {2, {1100, 140}},
                        {5, {1100, 140}},  {3, {1000, 140}},  {4, {1050, 140}}, {6, {1000, 120}}, {8, {1100, 120}},
                        {10, {1050, 100}}, {11, {1100, 100}}, {12, {0, 0}},     {-1, {0, 0}}};
  for (const Case& c : cases)
    EXPECT_EQ(view.acadLocationPoint(static_cast<RvSt::AnchorLocationType>(c.anchor)), c.point) << c.anchor;
  // Side axes run from bottom to top, the top and bottom ones from left to right. Code that places
  // ticks or texts along an axis depends on this direction.
  EXPECT_EQ(view.acadLeftAxe().endPoint(), AcGePoint2d(1000, 140));
  EXPECT_EQ(view.acadRightAxe().startPoint(), AcGePoint2d(1100, 100));
  EXPECT_EQ(view.acadTopAxe().startPoint(), AcGePoint2d(1000, 140));
  EXPECT_EQ(view.acadBottomAxe().endPoint(), AcGePoint2d(1100, 100));
  EXPECT_EQ(view.acadBound().maxPoint(), AcGePoint2d(1100, 140));
  EXPECT_EQ(view.acadBoundFull().minPoint(), AcGePoint2d(1000, 100));
  // A translation moves the position in all three coordinates and leaves the scales alone.
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, -5, 1));
  EXPECT_EQ(view.transformBy(move), Acad::eOk);
  EXPECT_EQ(view.position(), AcGePoint3d(1005, 95, 1));
  EXPECT_EQ(view.scaleHorizontal(), 1.0);
}

TEST_F(GeologyViewTest, NothingDrawnOutsideAPlanView) {
  const AcDbObjectId id = addView();
  RvGiDisplayList list;
  // The third argument is the dragging switch, the fourth asks for a view direction other than
  // plan.
  draw(id, list, false, true);
  EXPECT_TRUE(list.primitives().empty());
}

TEST_F(GeologyViewTest, ExtentsAreTheFrameOnly) {
  const AcDbObjectId id = addView();
  // A band at the bottom does not enlarge the extents: they still end at the frame's lower edge, y
  // = 100.
  changeView(id, [&](GsvView& view) { view.bandSet().bandBottomAppend(new RvRsGeologySectionViewBand); });
  AcDbObjectPointer<GsvView> view(id, AcDb::kForRead);
  AcDbExtents extents;
  ASSERT_EQ(view->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(1000, 100, 0));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(1100, 140, 0));
}

// Erasing the view takes it out of its line's views and erases its labels; unerasing brings them back.
TEST_F(GeologyViewTest, ErasingTakesTheLabelsAlong) {
  const AcDbObjectId id = addView();
  const AcDbObjectId label = addLabel(id, 50.0, 20.0);
  {
    // The line is closed again at the end of this block. Erasing the view has to write to the
    // line, which would fail while it is open for reading.
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    ASSERT_EQ(line->viewCount(), 1);
  }
  {
    AcDbObjectPointer<GsvView> view(id, AcDb::kForWrite);
    ASSERT_EQ(view->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvgotest::isErased(label));
  {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    EXPECT_EQ(line->viewCount(), 0);
  }
  {
    // The third argument allows an erased object to be opened; without it the open fails and there
    // is nothing to unerase.
    AcDbObjectPointer<GsvView> view(id, AcDb::kForWrite, true);
    ASSERT_EQ(view->erase(false), Acad::eOk);
    // The view itself restores its labels: the list keeps its single id.
    EXPECT_EQ(view->labelSet().count(), 1);
  }
  EXPECT_FALSE(rvgotest::isErased(label));
}

// Every member, the bands and the label ids come back after saving and reopening.
TEST_F(GeologyViewTest, SavedAndReopenedFieldByField) {
  const AcDbObjectId id = addView();
  const AcDbObjectId label = addLabel(id, 50.0, 20.0);
  // The view's section and its own section style are objects of their classes.
  const AcDbObjectId sectionId = goframetest::addSection(db, dataId);
  AcDbObjectId sectionStyleId;
  {
    auto* style = new RvDbGeologySectionStyle();
    // The database takes over the new style but leaves it open for writing, hence the close. After
    // that only the id is used.
    ASSERT_EQ(db.addAcDbObject(sectionStyleId, style), Acad::eOk);
    style->close();
  }
  // A field lost in filing would come back as its default, so a value equal to the default proves
  // little. The bands show it: 12.5 is set as weeding on the bottom one, while the untouched top
  // one reads 100.
  changeView(id, [&](GsvView& view) {
    view.setShowTooltip(false);
    view.setClipLabels(false);
    view.setAutoUpdate(true);
    view.setUseFaults(true);
    view.faultNew(40.0, 50.0);
    view.setUseWipeoutInView(true);
    view.setUseWipeoutInBand(true);
    view.wipeoutNew(3.0, 1.0);
    view.setStationDynamic(true);
    view.setElevationDynamic(true);
    view.setSectionDrawMode(1);
    view.setOverloadStyle(true);
    view.setSectionStyleId(sectionStyleId);
    view.setSectionId(sectionId);
    // The band is created with new, filled in and handed to the band set as a raw pointer; the
    // test never deletes it.
    auto* band = new RvRsGeologySectionViewBand;
    band->setStyle(bandStyleId);
    band->setGap(5.0);
    band->setDescription(u"Данные");
    band->setVisibility(false);
    band->setWeeding(12.5);
    view.bandSet().bandBottomAppend(band);
    view.bandSet().bandTopAppend(new RvRsGeologySectionViewBand);
    view.bandSet().setInsertBlock(true);
    view.bandSet().setBlockName(u"Блок");
  });
  RvGiDisplayList list;
  // Drawing fills the view's lists of segment starts and ends, which are filed as well. It has to
  // come before saving, or there would be no segments to compare.
  draw(id, list);
  // The database is created without a default drawing, as one that a file is read into has to be,
  // and without a document.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<GsvView> a(id, AcDb::kForRead);
  // Object ids belong to one database, so an id of the first drawing never equals its counterpart
  // in the reopened one. The expected ids go through sameIn first.
  AcDbObjectPointer<GsvView> b(rvgotest::sameIn(back, id), AcDb::kForRead);
  ASSERT_EQ(b.openStatus(), Acad::eOk);
  EXPECT_EQ(b->sampleLineId(), rvgotest::sameIn(back, lineId));
  EXPECT_EQ(b->sectionId(), rvgotest::sameIn(back, sectionId));
  EXPECT_EQ(b->sectionStyleId(), rvgotest::sameIn(back, sectionStyleId));
  EXPECT_EQ(b->styleId(), rvgotest::sameIn(back, viewStyleId));
  EXPECT_EQ(b->showTooltip(), false);
  EXPECT_EQ(b->clipLabels(), false);
  EXPECT_EQ(b->autoUpdate(), true);
  EXPECT_EQ(b->useFaults(), true);
  ASSERT_EQ(b->faultCount(), 1);
  EXPECT_EQ(b->faultAt(0), AcGePoint2d(40.0, 50.0));
  EXPECT_EQ(b->useWipeoutInView(), true);
  EXPECT_EQ(b->useWipeoutInBand(), true);
  ASSERT_EQ(b->wipeoutCount(), 1);
  EXPECT_EQ(b->wipeoutAt(0), AcGePoint2d(3.0, 1.0));
  EXPECT_EQ(b->position(), a->position());
  EXPECT_EQ(b->bound().minPoint(), a->bound().minPoint());
  EXPECT_EQ(b->bound().maxPoint(), a->bound().maxPoint());
  EXPECT_EQ(b->scaleHorizontal(), 1.0);
  EXPECT_EQ(b->scaleVertical(), 2.0);
  EXPECT_TRUE(b->isStationDynamic());
  EXPECT_TRUE(b->isElevationDynamic());
  EXPECT_EQ(b->sectionDarwMode(), 1);
  EXPECT_TRUE(b->overloadStyle());
  ASSERT_GT(a->segmentStarts().length(), 0);
  EXPECT_EQ(b->segmentStarts(), a->segmentStarts());
  EXPECT_EQ(b->segmentEnds(), a->segmentEnds());
  ASSERT_EQ(b->labelSet().count(), 1);
  EXPECT_EQ(b->labelSet().at(0), rvgotest::sameIn(back, label));
  const RvDbGeologySectionViewBandSet& bands = b->bandSet();
  EXPECT_TRUE(bands.insertBlock());
  EXPECT_EQ(bands.blockName(), CString(u"Блок"));
  ASSERT_EQ(bands.bandTopCount(), 1);
  ASSERT_EQ(bands.bandBottomCount(), 1);
  const RvRsGeologySectionViewBand* band = bands.bandBottomAt(0);
  // The test never sets a location: it follows from appending the band at the bottom and has to be
  // there after reading too.
  EXPECT_EQ(band->location(), RvRsGeologySectionViewBand::kBandBottom);
  EXPECT_EQ(band->style(), rvgotest::sameIn(back, bandStyleId));
  EXPECT_EQ(band->gap(), 5.0);
  EXPECT_EQ(band->description(), CString(u"Данные"));
  EXPECT_FALSE(band->visibility());
  EXPECT_EQ(band->weeding(), 12.5);
  // The owner is the reopened view, not the one that was saved: reading has to tie the bands to
  // the object they are read into.
  EXPECT_EQ(band->ownerDbObject(), b.object());
  EXPECT_EQ(bands.bandTopAt(0)->weeding(), 100.0);
}

TEST(SectionViewFiling, NewerVersionsAreRefused) {
  GsvView view;
  AcDbBinaryDwgFiler base(AcDb::kFileFiler);
  // Only the base class part is written here, to measure it. The version of the view class follows
  // directly behind, so the size is the offset of the number to change.
  view.RvDbBaseView::dwgOutFields(&base);
  std::string bytes = rvgotest::recordBytes(view);
  const Adesk::UInt32 newer = GsvView::kCurrentVersionNumber + 1;
  bytes = rvgotest::withUInt32At(bytes, base.size(), newer);
  GsvView read;
  // With eMakeMeProxy the database keeps the object as a proxy with its data, so a record from a
  // newer program is not lost.
  EXPECT_EQ(rvgotest::readRecord(read, bytes), Acad::eMakeMeProxy);
  EXPECT_EQ(read.endStation(), 2000.0);
}

}  // namespace
