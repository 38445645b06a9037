// Filing of the asymmetric curve: save and reload of every field, hand-built records of each version,
// a newer version refused, and damaged records.
#include <gtest/gtest.h>

#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityTangent.h"
#include "SegmentTestSupport.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace rvpfasymtest {
void registerAsymmetricClass();
}  // namespace rvpfasymtest

namespace {

using Asym = RvDbProfileEntityCurveAsymmetric;

class AsymmetricCurveFilingTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  static void SetUpTestSuite() { rvpfasymtest::registerAsymmetricClass(); }

  // Borrows the styled part from a fresh tangent by calling the base class's writer directly. This
  // fits the curve's record as long as both classes leave their styled fields with the same
  // construction values. The string is built with an explicit size because the bytes may include
  // zeros.
  std::string styledPartOfAsym() {
    RvDbProfileEntityTangent fresh;
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    EXPECT_EQ(fresh.RvDbStyleCurve::dwgOutFields(&filer), Acad::eOk);
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }

  // The record after the styled part, written by hand: arrow off, start (7, 8), grades 0.25, −0.5,
  // 0.125, lengths 12 and 30, count 64.
  std::string asymRecord(Adesk::UInt32 version) {
    // The order and the width of each write are the record's layout. The version stands after the
    // view reference and the arrow flag, so these are read before the version can be judged.
    return styledPartOfAsym() + handBytes(&db, [&](AcDbDwgFiler& f) {
             f.writeUInt32(1);
             f.writeHardPointerId(AcDbHardPointerId(viewId));
             f.writeBool(false);
             f.writeUInt32(version);
             f.writePoint2d(AcGePoint2d(7, 8));
             f.writeDouble(0.25);
             f.writeDouble(-0.5);
             f.writeDouble(0.125);
             f.writeDouble(12);
             f.writeDouble(30);
             f.writeUInt32(64);
           });
  }

  void fillAsym(Asym& c) {
    c.setName(u"Асимметричная 4");
    c.setOwnerView(viewId);
    c.setArrowVisible(false);
    // The parabola supplies the start, the first two grades and the first length. The other two
    // arguments are the second half's length 90.5 and its end grade 0.02.
    c.set(RvGeParabola(AcGePoint2d(250.5, 41.25), 0.035, -0.0125, 180.75), 90.5, 0.02);
    // The count is filed as an unsigned 32-bit number, so -3 goes out as 4294967293 and must come
    // back as -3.
    c.setSegmentCount(-3);  // stored unchanged
  }
};

TEST_F(AsymmetricCurveFilingTest, SavedAndReloadedKeepsEveryField) {
  Asym source;
  fillAsym(source);
  // Set to something other than the construction value 0, so that the check for 0 after the reload
  // shows the index was left out of the record.
  source.setIndexPVI(3);  // not filed
  Asym back;
  ASSERT_EQ(readRecord(back, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(back.name(), CString(u"Асимметричная 4"));
  EXPECT_EQ(back.ownerView(), viewId);
  EXPECT_FALSE(back.isArrowVisible());
  EXPECT_EQ(back.startStationElevation(), AcGePoint2d(250.5, 41.25));
  EXPECT_EQ(back.startGrade(), 0.035);
  EXPECT_EQ(back.shiftGrade(), -0.0125);
  EXPECT_EQ(back.endGrade(), 0.02);
  EXPECT_EQ(back.lengthProj1(), 180.75);
  EXPECT_EQ(back.lengthProj2(), 90.5);
  EXPECT_EQ(back.segmentCount(), -3);
  EXPECT_EQ(back.indexPVI(), 0);
  EXPECT_EQ(back.gripRecordCount(), 0);
  // Writing the reloaded curve again must give the same bytes, which also covers filed fields that
  // have no check of their own above.
  EXPECT_EQ(recordBytes(back, &db), recordBytes(source, &db));
}

TEST_F(AsymmetricCurveFilingTest, RecordLayoutAndVersions) {
  // The current record is the hand-built one of version 1.
  Asym c;
  ASSERT_EQ(readRecord(c, asymRecord(1), &db), Acad::eOk);
  EXPECT_EQ(c.startStationElevation(), AcGePoint2d(7, 8));
  EXPECT_EQ(c.startGrade(), 0.25);
  EXPECT_EQ(c.shiftGrade(), -0.5);
  EXPECT_EQ(c.endGrade(), 0.125);
  EXPECT_EQ(c.lengthProj1(), 12);
  EXPECT_EQ(c.lengthProj2(), 30);
  EXPECT_EQ(c.segmentCount(), 64);
  EXPECT_FALSE(c.isArrowVisible());
  EXPECT_EQ(c.ownerView(), viewId);
  // Reading alone would not show a field written in another order or width; comparing the bytes
  // does.
  EXPECT_EQ(recordBytes(c, &db), asymRecord(1));
  // Version 0 reads alike and is written back as the current one.
  Asym older;
  ASSERT_EQ(readRecord(older, asymRecord(0), &db), Acad::eOk);
  EXPECT_EQ(older.lengthProj2(), 30);
  // The version written does not depend on the one read: a curve from a version 0 record is saved
  // as version 1.
  EXPECT_EQ(recordBytes(older, &db), asymRecord(1));
  // A newer version is refused before any field of its own.
  Asym newer;
  EXPECT_EQ(static_cast<int>(readRecord(newer, asymRecord(2), &db)), 301);
  // The curve's own fields must still have their construction values. The view and the arrow flag
  // come before the version in the record, so they are not compared.
  EXPECT_EQ(newer.startStationElevation(), AcGePoint2d(0, 0));
  EXPECT_EQ(newer.lengthProj1(), 1);
  EXPECT_EQ(newer.segmentCount(), Asym::kDefaultSegmentCount);
}

TEST_F(AsymmetricCurveFilingTest, DamagedRecordsChangeNothing) {
  Asym source;
  fillAsym(source);
  const std::string bytes = recordBytes(source, &db);
  rvdamage::writeSeed("profile_asymmetric_records", "asymmetric", bytes);
  const Asym fresh;
  // A record cut off anywhere must fail and leave the curve's own fields alone. Even when only the
  // last bytes of the count are missing, the start point read long before must not have been taken
  // over, so the fields may be set only after everything has been read.
  rvdamage::forEachPrefix(bytes, [&](const std::string& prefix) {
    Asym c;
    EXPECT_NE(readRecord(c, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(c.startStationElevation(), fresh.startStationElevation());
    EXPECT_EQ(c.startGrade(), fresh.startGrade());
    EXPECT_EQ(c.shiftGrade(), fresh.shiftGrade());
    EXPECT_EQ(c.endGrade(), fresh.endGrade());
    EXPECT_EQ(c.lengthProj1(), fresh.lengthProj1());
    EXPECT_EQ(c.lengthProj2(), fresh.lengthProj2());
    EXPECT_EQ(c.segmentCount(), fresh.segmentCount());
  });
  // Changed bytes read or are refused; what reads can be measured, edited and split.
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    Asym c;
    // A changed byte may still give a readable record with odd numbers in it. The results of the
    // calls below are dropped, because no particular values can be expected; the calls only have
    // to return.
    if (readRecord(c, changed, &db) != Acad::eOk) return;
    (void)c.areaAt(0, 1000, 0);
    (void)c.minElevation();
    (void)c.maxElevation();
    (void)c.lengthFull();
    (void)c.setShiftPoint(AcGePoint2d(300, 40));
    AcGeDoubleArray params;
    params.append(50);
    params.append(200);
    AcDbVoidPtrArray pieces;
    (void)c.getSplitCurves(params, pieces);
    // The pieces belong to the caller and are freed whatever status the split gave, since it may
    // have put some into the array.
    for (void* piece : pieces) delete static_cast<AcDbObject*>(piece);
  });
}

}  // namespace
