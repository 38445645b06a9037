// Style selectors and label marker factories: selection by range, list edits, marker numbering and
// filing at each version.
#include <climits>
#include <functional>

#include "LabelsTestSupport.h"
#include "RvRsLabelMarkerFactory.h"
#include "RvRsStyleSelector.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
class SelectorFactoryTest : public rvlabelstest::WorkingDrawingTest {
protected:
  // The selector needs nothing but two different ids from db. The model space and paper space
  // records supply them, so no style objects have to be created.
  AcDbObjectId styleA() { return db.modelSpaceId(); }
  AcDbObjectId styleB() { return db.paperSpaceId(); }
};

// Builds a record field by field, which allows versions and counts that the classes' own writers
// would not be made to produce.
std::string handBytes(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& write) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  write(filer);
  // The size is passed along because the bytes contain zeros, at which a plain C string would end.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

RvStLabelMarkerData markerData(Adesk::Int32 marker, Adesk::Int32 d1, double value) {
  RvStLabelMarkerData d;
  d.marker = marker;
  d.data1 = d1;
  // The three numbers run on from d1, so 1 gives 1, 2 and 3, and fields exchanged in filing would
  // show up.
  d.data2 = d1 + 1;
  d.data3 = d1 + 2;
  d.value = value;
  return d;
}
}  // namespace

TEST_F(SelectorFactoryTest, SelectorPicksTheFirstRangeHoldingTheValue) {
  RvRsStyleSelector selector;
  // The switch is off by default and stays off in this test, yet the ranges below are still found:
  // getStyleId does not consult it.
  EXPECT_FALSE(selector.useSelector());
  AcDbObjectId id;
  EXPECT_FALSE(selector.getStyleId(5, id));
  ASSERT_TRUE(selector.append(0, 10, styleA()));
  ASSERT_TRUE(selector.append(10, 20, styleB()));
  ASSERT_TRUE(selector.append(30, 25, styleB()));  // upside down: never matches
  struct Case {
    double value;
    bool found;
    // Both bounds belong to a range. The value 10 lies in the first two and goes to A, which was
    // added first; 20 still goes to B. 27 would match the third range only if its bounds were
    // exchanged.
    int style;  // 0 none, 1 A, 2 B
  } cases[] = {{10, true, 1}, {0, true, 1}, {15, true, 2}, {20, true, 2}, {-1, false, 0}, {27, false, 0}};
  for (const Case& c : cases) {
    // Set to null for each case, so that a miss can be seen to leave the id alone.
    AcDbObjectId picked = AcDbObjectId::kNull;
    EXPECT_EQ(selector.getStyleId(c.value, picked), c.found) << c.value;
    EXPECT_EQ(picked, c.style == 1 ? styleA() : c.style == 2 ? styleB() : AcDbObjectId::kNull) << c.value;
  }
}

TEST_F(SelectorFactoryTest, SelectorListEditsAndIndexesOutsideTheList) {
  RvRsStyleSelector selector;
  selector.append(0, 1, styleA());
  selector.append(1, 2, styleB());
  EXPECT_EQ(selector.at(1).styleId, styleB());
  // Reading outside the list gives an entry with a null style instead of failing.
  EXPECT_TRUE(selector.at(2).styleId.isNull());
  EXPECT_TRUE(selector.at(-1).styleId.isNull());
  // With two entries, index 2 is one past the end. setAt replaces and does not extend the list, so
  // it refuses.
  EXPECT_FALSE(selector.setAt(2, RvRsStyleSelector::Range(5, 6, styleA())));
  EXPECT_FALSE(selector.setAt(-1, RvRsStyleSelector::Range(5, 6, styleA())));
  ASSERT_TRUE(selector.setAt(0, RvRsStyleSelector::Range(5, 6, styleB())));
  EXPECT_EQ(selector.at(0).lower, 5.0);
  // An index equal to the count is ignored. Removing index 0 afterwards moves the second range,
  // which starts at 1, to the front.
  selector.removeAt(selector.count());
  EXPECT_EQ(selector.count(), 2);
  selector.removeAt(0);
  ASSERT_EQ(selector.count(), 1);
  EXPECT_EQ(selector.at(0).lower, 1.0);
  RvRsStyleSelector copy(selector);
  EXPECT_EQ(copy.count(), 1);
}

TEST_F(SelectorFactoryTest, SelectorFiling) {
  RvRsStyleSelector selector;
  selector.setUseSelector(true);
  selector.append(0, 10, styleA());
  selector.append(-5.5, 2.25, styleB());
  RvRsStyleSelector read;
  ASSERT_EQ(readRecord(read, recordBytes(selector, &db), &db), Acad::eOk);
  EXPECT_TRUE(read.useSelector());
  ASSERT_EQ(read.count(), 2);
  EXPECT_EQ(read.at(1).lower, -5.5);
  EXPECT_EQ(read.at(1).upper, 2.25);
  EXPECT_EQ(read.at(1).styleId, styleB());
  EXPECT_EQ(read.at(0).styleId, styleA());
  // Version 1 with count 0: an empty list and the stored switch.
  RvRsStyleSelector emptied(selector);
  ASSERT_EQ(readRecord(emptied,
                       handBytes(&db,
                                 [](AcDbDwgFiler& f) {
                                   f.writeUInt32(1);
                                   f.writeBool(false);
                                   f.writeInt32(0);
                                 }),
                       &db),
            Acad::eOk);
  EXPECT_FALSE(emptied.useSelector());
  EXPECT_EQ(emptied.count(), 0);
  // Version 0 reads nothing; version 2 and a negative count are refused and change nothing.
  RvRsStyleSelector kept(selector);
  EXPECT_EQ(readRecord(kept, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db), Acad::eOk);
  EXPECT_EQ(readRecord(kept, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(2); }), &db), Acad::eMakeMeProxy);
  EXPECT_NE(readRecord(kept,
                       handBytes(&db,
                                 [](AcDbDwgFiler& f) {
                                   f.writeUInt32(1);
                                   f.writeBool(false);
                                   f.writeInt32(-1);
                                 }),
                       &db),
            Acad::eOk);
  // In the record with the negative count a switch of false comes before the count. Finding true
  // here shows that it was not applied before the whole record was accepted.
  EXPECT_TRUE(kept.useSelector());
  EXPECT_EQ(kept.count(), 2);
}

TEST_F(SelectorFactoryTest, FactoryNumbersFromTheSmallestAndWraps) {
  RvRsLabelMarkerFactory factory;
  EXPECT_GE(factory.bucketCount(), RvRsLabelMarkerFactory::kNewTableBuckets);
  // A marker is handed out first and the counter moved afterwards, so the smallest value itself is
  // used.
  EXPECT_EQ(factory.nextMarker(), INT_MIN);
  EXPECT_EQ(factory.nextMarker(), INT_MIN + 1);
  // Adding one to INT_MAX would overflow, which is undefined for signed numbers in C++, so the
  // wrap has to be handled explicitly.
  factory.append(markerData(INT_MAX, 1, 0.0));
  EXPECT_EQ(factory.nextMarker(), INT_MIN);  // one past the largest is the smallest again
}

TEST_F(SelectorFactoryTest, FactoryAppendMovesTheNextMarker) {
  RvRsLabelMarkerFactory factory;
  factory.append(markerData(10, 1, 0.5));
  RvStLabelMarkerData probe = markerData(0, 0, 0.0);
  // An appended marker moves the counter to one past itself when that is higher. Appending 10
  // gives 11, and the call leaves 12; appending 12 gives 13, and the call leaves 14, which the
  // smaller marker 5 does not pull back.
  EXPECT_EQ(factory.nextMarker(), 11);  // then 12
  factory.append(markerData(12, 2, 1.5));
  EXPECT_EQ(factory.nextMarker(), 13);
  factory.append(markerData(5, 3, 2.5));  // smaller: stays
  EXPECT_EQ(factory.nextMarker(), 14);
  // A repeated marker replaces the earlier data, so the entries are 10, 12 and 5 and data1 of
  // marker 5 becomes 4.
  factory.append(markerData(5, 4, 3.5));
  EXPECT_EQ(factory.count(), 3);
  ASSERT_TRUE(factory.find(5, probe));
  EXPECT_EQ(probe.data1, 4);
  RvStLabelMarkerData untouched = markerData(99, 9, 9.0);
  EXPECT_FALSE(factory.find(6, untouched));
  EXPECT_EQ(untouched.data1, 9);
  EXPECT_FALSE(factory.contains(6));
  // Indexing creates a missing entry with default data, whose marker field is 0 and not the key 7.
  // find and contains look without adding.
  EXPECT_EQ(factory[7].marker, 0);
  EXPECT_TRUE(factory.contains(7));
  factory.removeAll();
  EXPECT_EQ(factory.count(), 0);
  EXPECT_EQ(factory.nextMarker(), INT_MIN);
}

TEST_F(SelectorFactoryTest, FactoryCopiesNeverCarryMarkers) {
  RvRsLabelMarkerFactory source, target;
  source.append(markerData(1, 1, 1.0));
  target.append(markerData(50, 2, 2.0));
  // Assignment leaves the target as it was, with its own marker 50 and its own numbering, and
  // takes nothing from the source.
  target = source;
  EXPECT_TRUE(target.contains(50));
  EXPECT_FALSE(target.contains(1));
  EXPECT_EQ(target.nextMarker(), 51);
  const RvRsLabelMarkerFactory copy(source);
  EXPECT_EQ(copy.count(), 0);
}

TEST_F(SelectorFactoryTest, FactoryFiling) {
  RvRsLabelMarkerFactory source;
  source.append(markerData(-4, 1, 0.25));
  source.append(markerData(0, 2, -1.5));
  source.append(markerData(300, 3, 8.0));
  RvRsLabelMarkerFactory read;
  // Present before the read to show that a successful read replaces the content and does not merge
  // into it.
  read.append(markerData(77, 7, 7.0));
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.count(), 3);
  EXPECT_FALSE(read.contains(77));
  for (Adesk::Int32 marker : {-4, 0, 300}) {
    RvStLabelMarkerData a, b;
    ASSERT_TRUE(source.find(marker, a));
    ASSERT_TRUE(read.find(marker, b));
    EXPECT_EQ(a.data1, b.data1);
    EXPECT_EQ(a.data2, b.data2);
    EXPECT_EQ(a.data3, b.data3);
    EXPECT_EQ(a.value, b.value);
  }
  EXPECT_EQ(read.nextMarker(), 301);
  // The table is sized with room to grow: (3 + 1000) x 1.2 = 1203.6, cut to 1203 by the cast.
  EXPECT_GE(read.bucketCount(), size_t((3 + 1000) * 1.2));
  // Version 0 empties; version 2 changes nothing.
  RvRsLabelMarkerFactory kept;
  kept.append(markerData(5, 5, 5.0));
  EXPECT_EQ(readRecord(kept, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(2); }), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(kept.contains(5));
  // Version 0 clears a factory, whereas a selector keeps its list on the same record.
  EXPECT_EQ(readRecord(kept, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db), Acad::eOk);
  EXPECT_EQ(kept.count(), 0);
}

TEST_F(SelectorFactoryTest, FactoryRefusesCountsTheStreamDoesNotHold) {
  // One count is negative, one is huge, and 2 looks plausible but exceeds the data that follows.
  for (Adesk::Int32 count : {-1, INT_MAX, 2}) {
    RvRsLabelMarkerFactory factory;
    factory.append(markerData(5, 5, 5.0));
    const std::string bytes = handBytes(&db, [count](AcDbDwgFiler& f) {
      f.writeUInt32(1);
      f.writeInt32(100);
      f.writeInt32(count);
      f.writeInt32(1);  // one record only, and not whole
    });
    EXPECT_NE(readRecord(factory, bytes, &db), Acad::eOk) << count;
    EXPECT_TRUE(factory.contains(5));
    // The count must be checked before it sizes the table: INT_MAX with the usual growth would ask
    // for over two billion buckets, far above this limit of about 16.8 million.
    EXPECT_LT(factory.bucketCount(), size_t(1) << 24);
  }
}

TEST_F(SelectorFactoryTest, DamagedSelectorsAndFactories) {
  RvRsStyleSelector selector;
  selector.append(0, 10, styleA());
  RvRsLabelMarkerFactory factory;
  factory.append(markerData(3, 1, 1.0));
  const std::string validSelector = recordBytes(selector, &db), validFactory = recordBytes(factory, &db);
  // Each damaged record is given to both readers, including the one it was not written for. The
  // results are not checked; the reads only have to come to an end.
  for (const std::string& valid : {validSelector, validFactory}) {
    rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
      RvRsStyleSelector s;
      RvRsLabelMarkerFactory f;
      readRecord(s, bytes, &db);
      readRecord(f, bytes, &db);
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
      RvRsStyleSelector s;
      RvRsLabelMarkerFactory f;
      readRecord(s, bytes, &db);
      readRecord(f, bytes, &db);
    });
  }
  rvdamage::forEachPrefix(validSelector, [&](const std::string& bytes) {
    RvRsStyleSelector s;
    EXPECT_NE(readRecord(s, bytes, &db), Acad::eOk);
  });
  rvdamage::writeSeed("label_records", "style_selector", validSelector);
  rvdamage::writeSeed("label_records", "marker_factory", validFactory);
}
