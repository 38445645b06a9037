// The band set's lists (append, insert, remove, both moves, refused indexes, lists by location, the
// default content, copies and the newer version) and the band rectangles stacked on the view's datum
// and maximum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../views/SectionViewTestSupport.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"

namespace {

using Band = RvRsSectionViewBand;
using BandSet = RvDbSectionViewBandSet;

// A band whose description names it, so that lists can be compared by their names.
Band* namedBand(const char16_t* name) {
  auto* band = new Band(Band::kBandSectionData);
  band->setDescription(name);
  return band;
}

std::u16string names(const BandSet& set, unsigned short location) {
  std::u16string text;
  for (int i = 0; i < set.count(location); ++i) text += set.at(i, location)->description().GetString();
  return text;
}

// Every band's links point at its neighbours in the list, and every band has the list's location.
void expectLinked(const BandSet& set, unsigned short location) {
  const int n = set.count(location);
  for (int i = 0; i < n; ++i) {
    const Band* band = set.at(i, location);
    EXPECT_EQ(band->prevBand(), i > 0 ? set.at(i - 1, location) : nullptr) << i;
    EXPECT_EQ(band->nextBand(), i + 1 < n ? set.at(i + 1, location) : nullptr) << i;
    EXPECT_EQ(band->location(), location == 0 ? Band::kBandTop : Band::kBandBottom) << i;
  }
}

TEST(SectionViewBandList, ListOperationsKeepTheLinks) {
  struct Case {
    const char* what;
    void (*change)(BandSet&, unsigned short);
    const char16_t* expected;
  };
  // Each case starts from the list "ABC".
  const Case cases[] = {
      {"append", [](BandSet& s, unsigned short l) { s.append(namedBand(u"D"), l); }, u"ABCD"},
      {"insert at 0", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.insertAt(0, namedBand(u"D"), l)); }, u"DABC"},
      {"insert in the middle", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.insertAt(2, namedBand(u"D"), l)); },
       u"ABDC"},
      {"insert at the count", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.insertAt(3, namedBand(u"D"), l)); },
       u"ABCD"},
      {"remove the first", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.removeAt(0, l)); }, u"BC"},
      {"remove the middle", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.removeAt(1, l)); }, u"AC"},
      {"remove the last", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.removeAt(2, l)); }, u"AB"},
      {"move up", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.moveBandUp(2, l)); }, u"ACB"},
      {"move down", [](BandSet& s, unsigned short l) { EXPECT_TRUE(s.moveBandDown(0, l)); }, u"BAC"},
      {"move the first up", [](BandSet& s, unsigned short l) { EXPECT_FALSE(s.moveBandUp(0, l)); }, u"ABC"},
      {"move the last down", [](BandSet& s, unsigned short l) { EXPECT_FALSE(s.moveBandDown(2, l)); }, u"ABC"},
      {"bad indexes",
       [](BandSet& s, unsigned short l) {
         Band* spare = namedBand(u"X");
         EXPECT_FALSE(s.insertAt(-1, spare, l));
         EXPECT_FALSE(s.insertAt(4, spare, l));
         delete spare;
         EXPECT_FALSE(s.removeAt(3, l));
         EXPECT_FALSE(s.removeAt(-1, l));
         EXPECT_FALSE(s.moveBandUp(3, l));
         EXPECT_FALSE(s.moveBandDown(-1, l));
         EXPECT_FALSE(s.moveBandDown(7, l));
         EXPECT_EQ(s.at(3, l), nullptr);
         EXPECT_EQ(s.at(-1, l), nullptr);
       },
       u"ABC"},
  };
  for (const Case& c : cases) {
    for (const unsigned short location : {0, 1}) {
      BandSet set;
      for (const char16_t* name : {u"A", u"B", u"C"}) set.append(namedBand(name), location);
      c.change(set, location);
      EXPECT_EQ(names(set, location), std::u16string(c.expected)) << c.what << " " << location;
      expectLinked(set, location);
      EXPECT_EQ(set.count(location == 0 ? 1 : 0), 0) << c.what;
    }
  }
}

// A moved band is a new record of the same content; location 7 selects the lower list.
TEST(SectionViewBandList, MovesCopyAndAnyOtherLocationIsTheLowerList) {
  BandSet set;
  set.bandTopAppend(namedBand(u"A"));
  Band* second = namedBand(u"B");
  second->setGap(3.5);
  second->setSectionCode1(u"Земля");
  set.bandTopAppend(second);
  ASSERT_TRUE(set.moveBandDown(0, 0));
  ASSERT_TRUE(set.moveBandUp(1, 0));
  EXPECT_EQ(names(set, 0), u"AB");
  const Band* moved = set.bandTopAt(1);
  EXPECT_EQ(moved->gap(), 3.5);
  EXPECT_EQ(moved->sectionCode1(), u"Земля");
  EXPECT_EQ(moved->ownerBandSet(), &set);

  set.append(namedBand(u"C"), 7);
  EXPECT_EQ(set.count(1), 1);
  EXPECT_EQ(set.count(7), 1);
  EXPECT_EQ(set.bandBottomFirst()->description(), u"C");
  EXPECT_EQ(set.at(0, 7)->location(), Band::kBandBottom);
  EXPECT_TRUE(set.bandBottomRemoveAt(0));
  EXPECT_EQ(set.bandBottomCount(), 0);
  // A new band, before any set takes it, lies above the grid.
  EXPECT_EQ(Band().location(), Band::kBandTop);
}

class SectionViewBands : public rvscviewtest::ViewDrawingTest {
protected:
  // A section-data band style of the height in the drawing; its id.
  AcDbObjectId addBandStyle(double height) {
    auto* style = new RvDbSectionViewBandStyleSection;
    style->setHeight(height);
    AcDbObjectId id;
    if (db.addAcDbObject(id, style) != Acad::eOk) {
      delete style;
      return AcDbObjectId::kNull;
    }
    style->close();
    return id;
  }
  Band* band(const AcDbObjectId& style, double gap) {
    auto* b = new Band(Band::kBandSectionData);
    b->setStyle(style);
    b->setGap(gap);
    return b;
  }
};

// The default content: one lower section-data band of gap 5 with the "Стандартный" style of the node;
// nothing removed.
TEST_F(SectionViewBands, TheDefaultContent) {
  BandSet set;
  set.bandTopAppend(new Band);
  set.createDefault();
  ASSERT_EQ(set.bandTopCount(), 1);
  ASSERT_EQ(set.bandBottomCount(), 1);
  const Band* made = set.bandBottomFirst();
  EXPECT_EQ(made->type(), Band::kBandSectionData);
  EXPECT_EQ(made->gap(), 5.0);
  EXPECT_EQ(made->style(), branch.standards.at(RvSc::kStyleViewBandSection));
  EXPECT_FALSE(made->style().isNull());
}

// Datum at y 100 (the view placed at y 100, datum elevation 100, scale 1): the first lower band, gap 2, height 10,
// spans 88..98, the next, gap 1, height 5, 82..87; maximum at y 150: an upper band, gap 0, height 10, spans 150..160. A
// band whose style is gone keeps its place with height 0.
TEST_F(SectionViewBands, BandsStackOnTheDatumAndTheMaximum) {
  const AcDbObjectId ten = addBandStyle(10), five = addBandStyle(5);
  const AcDbObjectId viewId = addView(AcGePoint3d(0, 100, 0));
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  view->setOffsetDynamic(false);
  view->setElevationDynamic(false);
  ASSERT_TRUE(view->setScale(1, 1));
  ASSERT_TRUE(view->setOffsetElevation(-10, 20, 100, 150));
  ASSERT_NEAR(view->transToAcad(-10, 100).y, 100, 1e-9);
  ASSERT_NEAR(view->transToAcad(-10, 150).y, 150, 1e-9);
  BandSet& set = view->bandSet();
  set.bandBottomAppend(band(ten, 2));
  set.bandBottomAppend(band(five, 1));
  set.bandTopAppend(band(ten, 0));
  const double x0 = view->transToAcad(-10, 100).x, x1 = view->transToAcad(20, 100).x;
  struct Expected {
    const Band* band;
    double bottom, top;
  } expected[] = {{set.bandBottomAt(0), 88, 98}, {set.bandBottomAt(1), 82, 87}, {set.bandTopAt(0), 150, 160}};
  for (const Expected& e : expected) {
    const AcGeBoundBlock2d box = e.band->acadBound();
    EXPECT_NEAR(box.minPoint().y, e.bottom, 1e-9);
    EXPECT_NEAR(box.maxPoint().y, e.top, 1e-9);
    EXPECT_NEAR(e.band->bottom(), e.bottom, 1e-9);
    EXPECT_NEAR(e.band->top(), e.top, 1e-9);
    EXPECT_NEAR(box.minPoint().x, x0, 1e-9);
    EXPECT_NEAR(box.maxPoint().x, x1, 1e-9);
  }
  EXPECT_EQ(set.bandBottomAt(1)->height(), 5.0);
  // The full bound reaches from the last lower band's bottom to the last upper band's top.
  const AcGeBoundBlock2d full = view->acadBoundFull();
  EXPECT_NEAR(full.minPoint().y, 82, 1e-9);
  EXPECT_NEAR(full.maxPoint().y, 160, 1e-9);
  EXPECT_NEAR(full.minPoint().x, view->acadBound().minPoint().x, 1e-9);
  // The first lower band's style erased: it keeps its gap with height 0, the next stacks under it.
  {
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> style(ten, AcDb::kForWrite);
    ASSERT_EQ(style->erase(), Acad::eOk);
  }
  EXPECT_EQ(set.bandBottomAt(0)->height(), 0.0);
  EXPECT_NEAR(set.bandBottomAt(0)->bottom(), 98, 1e-9);
  EXPECT_NEAR(set.bandBottomAt(0)->top(), 98, 1e-9);
  EXPECT_NEAR(set.bandBottomAt(1)->bottom(), 92, 1e-9);
  EXPECT_NEAR(set.bandBottomAt(1)->top(), 97, 1e-9);
}

// A stored band set survives reopening with both lists; a record of version 2 is kept as a proxy.
TEST_F(SectionViewBands, AStoredSetSurvivesReopening) {
  auto* set = new BandSet;
  set->setInsertBlock(true);
  set->setBlockName(u"Штамп");
  set->bandTopAppend(namedBand(u"A"));
  set->bandBottomAppend(namedBand(u"B"));
  Band* segment = new Band(Band::kBandSectionSegment);
  segment->setSectionCode1(u"Проект");
  segment->setWeeding(0.5);
  set->bandBottomAppend(segment);
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, set), Acad::eOk);
  set->close();
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvsctest::saveAndReopen(db, back, id);
  ASSERT_FALSE(backId.isNull());
  AcDbObjectPointer<BandSet> read(backId, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  EXPECT_TRUE(read->insertBlock());
  EXPECT_EQ(read->blockName(), u"Штамп");
  EXPECT_EQ(names(*read.object(), 0), u"A");
  ASSERT_EQ(read->bandBottomCount(), 2);
  expectLinked(*read.object(), 1);
  EXPECT_EQ(read->bandBottomAt(1)->type(), Band::kBandSectionSegment);
  EXPECT_EQ(read->bandBottomAt(1)->sectionCode1(), u"Проект");
  EXPECT_EQ(read->bandBottomAt(1)->weeding(), 0.5);

  BandSet newer;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  newer.RvDbLabelSet::dwgOutFields(&filer);
  filer.writeUInt32(2);
  EXPECT_EQ(rvsctest::readRecord(newer, rvsctest::filedBytes(filer), &db), Acad::eMakeMeProxy);
}

}  // namespace
