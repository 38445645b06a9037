// Filing of the PVI record: save and reload of every field, records of every older layout built by
// hand, newer and damaged records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../ProfileViewTestObjects.h"
#include "PVITestSupport.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "rvdamage.h"

using rvpfpvitest::pviBytes;
using rvpfpvitest::PVIChain;
using rvpfpvitest::PVITestRecord;
using rvpfpvitest::readPVI;

namespace {

std::string pviHandBytes(const std::function<void(AcDbDwgFiler&)>& write) {
  return rvpfviewtest::handBytes(nullptr, write);
}

// A record with every field away from its default and computed curves of every kind.
void fillFilingPVI(PVITestRecord& pvi) {
  const AcGeCircArc2d arc(AcGePoint2d(100, -900), 1000, 1.2, 1.7, AcGeVector2d(1, 0), false);
  const RvGeParabola parabolic(AcGePoint2d(80, 9.6), 0.02, -0.02, 40);
  const RvGeParabola first(AcGePoint2d(60, 48.8), 0.03, 0.01 / 3, 40);
  const RvGeParabola second(AcGePoint2d(100, 49.4), 0.01 / 3, -0.01, 80);
  // Neighbouring arguments differ (40.5, 41.5 and 42.5 for the three lengths), so two fields
  // swapped on one side of the round trip show up in the comparison. Both flags are 0 because a
  // new record has them on.
  pvi.setData(0, 0, 100.125, 10.5, 2, 1, 40.5, 41.5, 42.5, 1500.25, AcGePoint2d(99.5, 10.25), -1.75,
              AcGePoint2d(5000.5, 7000.25), arc, parabolic, first, second);
  pvi.setNumber(17);
  pvi.setDescription(u"Вершина \"А\"");
}

// The arc of the older records: centre (50, -100), radius 100, from angle 0 to π/2 (stations 150 to 50).
AcGeCircArc2d filingOldArc() {
  // The arc runs from (150, -100) to (50, 0), with falling stations, so a length taken as end
  // minus start would be -100; the tests expect 100.
  return AcGeCircArc2d(AcGePoint2d(50, -100), 100, 0, M_PI / 2, AcGeVector2d(1, 0), false);
}

// A record of versions 0 to 4, written by hand.
std::string filingOldRecord(uint32_t version, uint8_t curveType) {
  // Versions 2, 3 and 4 each add one field at the end: visibility, plan point, report flag. Both
  // flags are written as false, the opposite of a new record's value, so a reader that skips one
  // is noticed.
  return pviHandBytes([&](AcDbDwgFiler& f) {
    f.writeUInt32(version);
    f.writeUInt32(4);
    f.writeDouble(250.5);
    f.writeDouble(12.75);
    f.writeUInt8(curveType);
    f.writeUInt8(1);
    f.writeDouble(100);
    f.writePoint2d(AcGePoint2d(51, -1));
    AcGeDwgIO::outFields(&f, filingOldArc());
    // 11, 12 and the two full circles must be read to stay in step with what follows, yet the test
    // of these records expects the first asymmetric length and the mid shift to keep their earlier
    // values.
    f.writeDouble(11);
    f.writeDouble(12);
    AcGeDwgIO::outFields(&f, AcGeCircArc2d(AcGePoint2d(1, 1), 3));
    AcGeDwgIO::outFields(&f, AcGeCircArc2d(AcGePoint2d(2, 2), 4));
    if (version >= 2) f.writeBool(false);
    if (version >= 3) f.writePoint2d(AcGePoint2d(6000, 7000));
    if (version >= 4) f.writeBool(false);
  });
}

// A record of versions 5 and 6, written by hand; the parabolas as three points each.
std::string filingNewRecord(uint32_t version, int asymmetricCount = 3) {
  // asymmetricCount sets the length of the first asymmetric list only; the lists around it keep
  // three points. With the default 3 its points are (60, 5), (70, 5) and (80, 5).
  return pviHandBytes([&](AcDbDwgFiler& f) {
    f.writeUInt32(version);
    f.writeUInt32(9);
    f.writeDouble(100);
    f.writeDouble(10);
    f.writeUInt8(3);
    f.writeUInt8(0);
    f.writeBool(false);
    f.writePoint2d(AcGePoint2d(1, 2));
    f.writeDouble(30);
    f.writeDouble(40);
    f.writeDouble(80);
    f.writeDouble(0.5);
    f.writeDouble(2000);
    f.writePoint2d(AcGePoint2d(3, 4));
    f.writeBool(false);
    AcGeDwgIO::outFields(&f, filingOldArc());
    // y = 9.6 + 0.02x − 0.0005x² from (80, 9.6) over 40.
    AcGePoint2dArray parabola;
    // The points are the start, middle and end of the curve. At 20 from the start y = 9.6 + 0.4 -
    // 0.2 = 9.8, at 40 it is 9.6 + 0.8 - 0.8 = 9.6, and the slope there is 0.02 - 0.001 * 40 =
    // -0.02.
    parabola.append(AcGePoint2d(80, 9.6));
    parabola.append(AcGePoint2d(100, 9.8));
    parabola.append(AcGePoint2d(120, 9.6));
    AcGeDwgIO::outFields(&f, parabola);
    AcGePoint2dArray flat;
    for (int i = 0; i < asymmetricCount; ++i) flat.append(AcGePoint2d(60 + 10 * i, 5));
    AcGeDwgIO::outFields(&f, flat);
    AcGeDwgIO::outFields(&f, parabola);
    if (version >= 6) f.writeString(u"Своя");
  });
}

TEST(PVIFilingTest, SaveAndReloadKeepsEveryField) {
  PVITestRecord saved(0, 0);
  fillFilingPVI(saved);
  PVITestRecord loaded(1, 1);
  ASSERT_EQ(readPVI(loaded, pviBytes(saved)), Acad::eOk);
  rvpfpvitest::expectSamePVI(loaded, saved);
  // Computed curves of a chain come back as they were, without recomputation.
  PVIChain chain{{0, 8}, {100, 10}, {200, 8}};
  // The curve of length 40 runs from (80, 9.6) to (120, 9.6). The copy has no neighbours, so it
  // could not compute that curve itself and must take it from the bytes.
  ASSERT_TRUE(chain[1].setCurveParabolic(0, 40, 0));
  PVITestRecord copy(0, 0);
  ASSERT_EQ(readPVI(copy, pviBytes(chain[1])), Acad::eOk);
  rvpfpvitest::expectSamePVI(copy, chain[1]);
}

TEST(PVIFilingTest, CurrentLayoutIsTheHandBuiltOne) {
  PVITestRecord pvi(0, 0);
  ASSERT_EQ(readPVI(pvi, filingNewRecord(6)), Acad::eOk);
  // Saving the record again must give the same bytes, so the samples taken from the rebuilt
  // parabolas have to match the filed points to the last bit, not just within a tolerance.
  EXPECT_EQ(pviBytes(pvi), filingNewRecord(6));
  EXPECT_EQ(pvi.number(), 9u);
  EXPECT_EQ(pvi.station(), 100);
  EXPECT_EQ(pvi.elevation(), 10);
  EXPECT_EQ(pvi.curveType(), RvRsProfilePVI::kCurveAsymmetric);
  EXPECT_FALSE(pvi.visibility());
  EXPECT_EQ(pvi.coordinatePlan(), AcGePoint2d(1, 2));
  EXPECT_EQ(pvi.curveConditionalLengthProjection(), 30);
  EXPECT_EQ(pvi.curveConditionalAsymmetricLengthProjection1(), 40);
  EXPECT_EQ(pvi.curveConditionalAsymmetricLengthProjection2(), 80);
  EXPECT_EQ(pvi.curveConditionalAsymmetricMidShift(), 0.5);
  EXPECT_EQ(pvi.curveConditionalRadius(), 2000);
  EXPECT_EQ(pvi.curveConditionalThroughPoint(), AcGePoint2d(3, 4));
  EXPECT_FALSE(pvi.useInReport());
  EXPECT_EQ(pvi.descriptionFormatString(), CString(u"Своя"));
  // The parabola through the three points.
  rvpfpvitest::expectSameParabola(pvi.curveParabolic(), RvGeParabola(AcGePoint2d(80, 9.6), 0.02, -0.02, 40), 1e-9);
  rvpfpvitest::expectSameParabola(pvi.curveAsymmetric1(), RvGeParabola(AcGePoint2d(60, 5), 0, 0, 20), 1e-9);
}

TEST(PVIFilingTest, VersionFiveHasNoDescription) {
  PVITestRecord pvi(0, 0);
  ASSERT_EQ(readPVI(pvi, filingNewRecord(5)), Acad::eOk);
  // The description keeps the value a new record starts with. The second asymmetric curve, last in
  // a version 5 record, is checked below to show that the reader was still in step at the end.
  EXPECT_EQ(pvi.descriptionFormatString(), CString(u"%def%"));
  EXPECT_EQ(pvi.number(), 9u);
  rvpfpvitest::expectSameParabola(pvi.curveAsymmetric2(), RvGeParabola(AcGePoint2d(80, 9.6), 0.02, -0.02, 40), 1e-9);
}

TEST(PVIFilingTest, PointListsOfAnotherCountLeaveTheParabola) {
  PVITestRecord pvi(0, 0);
  const RvGeParabola kept(AcGePoint2d(7, 7), 0.01, 0.02, 9);
  // All three parabolas start as kept, but only the first asymmetric one is checked: its list
  // alone has another count, and the other two are replaced by the filed points.
  pvi.setData(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, AcGePoint2d(), 0, AcGePoint2d(), AcGeCircArc2d(), kept, kept, kept);
  for (int count : {0, 2, 4}) {
    // The read succeeds in spite of the count, and the same record goes through 0, 2 and 4 points
    // in turn, so the curve has to survive each read.
    ASSERT_EQ(readPVI(pvi, filingNewRecord(6, count)), Acad::eOk) << count;
    rvpfpvitest::expectSameParabola(pvi.curveAsymmetric1(), kept, 0);
  }
}

TEST(PVIFilingTest, OlderLayoutsReadWhatTheyHold) {
  struct Case {
    uint32_t version;
    bool visibility;
    AcGePoint2d plan;
    bool useInReport;
  };
  // A field the version lacks is expected to hold its default: flags on and plan point (-1e20,
  // -1e20). From the first version that has the field, the written value is expected instead, as
  // with plan (6000, 7000) from 3 on.
  const Case cases[] = {
      {0, true, AcGePoint2d(-1e20, -1e20), true},  {1, true, AcGePoint2d(-1e20, -1e20), true},
      {2, false, AcGePoint2d(-1e20, -1e20), true}, {3, false, AcGePoint2d(6000, 7000), true},
      {4, false, AcGePoint2d(6000, 7000), false},
  };
  for (const Case& c : cases) {
    PVITestRecord pvi(0, 0);
    pvi.setCurveCondition(RvRsProfilePVI::kByThroughPoint);
    const RvGeParabola kept(AcGePoint2d(7, 7), 0.01, 0.02, 9);
    pvi.setData(1, 1, 0, 0, 0, 0, 0, 33, 0, 0, AcGePoint2d(), 0.25, AcGePoint2d(-1e20, -1e20), AcGeCircArc2d(), kept,
                kept, kept);
    ASSERT_EQ(readPVI(pvi, filingOldRecord(c.version, 1)), Acad::eOk) << c.version;
    EXPECT_EQ(pvi.number(), 4u);
    EXPECT_EQ(pvi.station(), 250.5);
    EXPECT_EQ(pvi.elevation(), 12.75);
    EXPECT_EQ(pvi.curveType(), RvRsProfilePVI::kCurveCircular);
    EXPECT_EQ(pvi.curveCondition(), RvRsProfilePVI::kByRadius);
    EXPECT_EQ(pvi.curveConditionalRadius(), 100);
    EXPECT_EQ(pvi.curveConditionalThroughPoint(), AcGePoint2d(51, -1));
    EXPECT_EQ(pvi.curveCircular().center(), AcGePoint2d(50, -100));
    EXPECT_EQ(pvi.curveCircular().radius(), 100);
    EXPECT_EQ(pvi.visibility(), c.visibility) << c.version;
    EXPECT_EQ(pvi.coordinatePlan(), c.plan) << c.version;
    EXPECT_EQ(pvi.useInReport(), c.useInReport) << c.version;
    // The projected length comes from the arc's ends; the rest keeps what the record held.
    EXPECT_NEAR(pvi.curveConditionalLengthProjection(), 100, 1e-12) << c.version;
    EXPECT_EQ(pvi.curveConditionalAsymmetricLengthProjection1(), 33);
    EXPECT_EQ(pvi.curveConditionalAsymmetricMidShift(), 0.25);
    rvpfpvitest::expectSameParabola(pvi.curveParabolic(), kept, 0);
    EXPECT_EQ(pvi.descriptionFormatString(), CString(u"%def%"));
  }
  // Without a curve the projected length stays.
  PVITestRecord plain(0, 0);
  // The arc in the record still spans 100, but curve type 0 keeps the reader from taking the
  // length from it.
  ASSERT_EQ(readPVI(plain, filingOldRecord(3, 0)), Acad::eOk);
  EXPECT_EQ(plain.curveConditionalLengthProjection(), 0);
}

TEST(PVIFilingTest, ZeroLengthParabolaIsFiledAsItsStart) {
  PVITestRecord pvi(0, 0);
  const RvGeParabola empty(AcGePoint2d(5, 6), 0, 0, 0);
  pvi.setData(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, AcGePoint2d(), 0, AcGePoint2d(), AcGeCircArc2d(), empty, empty, empty);
  const std::string bytes = pviBytes(pvi);
  // The three samples are finite: the start point three times.
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  // Throwaway variables: the reads below step over the fields in filing order up to the parabolic
  // curve's points, which come right after the arc.
  Adesk::UInt32 u = 0;
  Adesk::UInt8 b = 0;
  bool flag = false;
  double d = 0;
  AcGePoint2d p;
  filer.readUInt32(&u);
  filer.readUInt32(&u);
  filer.readDouble(&d);
  filer.readDouble(&d);
  filer.readUInt8(&b);
  filer.readUInt8(&b);
  filer.readBool(&flag);
  filer.readPoint2d(&p);
  for (int i = 0; i < 5; ++i) filer.readDouble(&d);
  filer.readPoint2d(&p);
  filer.readBool(&flag);
  AcGeCircArc2d arc;
  ASSERT_EQ(AcGeDwgIO::inFields(&filer, arc), Acad::eOk);
  AcGePoint2dArray samples;
  ASSERT_EQ(AcGeDwgIO::inFields(&filer, samples), Acad::eOk);
  ASSERT_EQ(samples.length(), 3);
  for (const AcGePoint2d& s : samples) EXPECT_EQ(s, AcGePoint2d(5, 6));
  PVITestRecord loaded(1, 1);
  ASSERT_EQ(readPVI(loaded, bytes), Acad::eOk);
  rvpfpvitest::expectSamePVI(loaded, pvi);
  // Samples that are not numbers, as earlier writers left them, read as the reset parabola.
  const std::string older = pviHandBytes([](AcDbDwgFiler& f) {
    f.writeUInt32(5);
    f.writeUInt32(1);
    for (int i = 0; i < 2; ++i) f.writeDouble(0);
    f.writeUInt8(0);
    f.writeUInt8(0);
    f.writeBool(true);
    f.writePoint2d(AcGePoint2d());
    for (int i = 0; i < 5; ++i) f.writeDouble(0);
    f.writePoint2d(AcGePoint2d());
    f.writeBool(true);
    AcGeDwgIO::outFields(&f, AcGeCircArc2d());
    AcGePoint2dArray nan;
    for (int i = 0; i < 3; ++i) nan.append(AcGePoint2d(0, std::nan("")));
    for (int i = 0; i < 3; ++i) AcGeDwgIO::outFields(&f, nan);
  });
  // loaded still holds the curve at (5, 6) from the read above. The expected parabola at the
  // origin shows that NaN points reset it, unlike a list of another count, which leaves it alone.
  ASSERT_EQ(readPVI(loaded, older), Acad::eOk);
  rvpfpvitest::expectSameParabola(loaded.curveParabolic(), RvGeParabola(AcGePoint2d(0, 0), 0, 0, 0), 0);
}

TEST(PVIFilingTest, NewerVersionIsRefused) {
  PVITestRecord pvi(3, 4);
  // A newer version is refused before anything else is read.
  const std::string rest = filingNewRecord(6).substr(pviHandBytes([](AcDbDwgFiler& f) { f.writeUInt32(6); }).size());
  // The body after the version number is that of a complete version 6 record, so the number 7
  // alone causes the refusal. Station 3 instead of the body's 100 shows that nothing was taken
  // over.
  EXPECT_EQ(readPVI(pvi, pviHandBytes([](AcDbDwgFiler& f) { f.writeUInt32(7); }) + rest), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(pvi.station(), 3);
  EXPECT_NE(readPVI(pvi, ""), Acad::eOk);
  EXPECT_EQ(pvi.station(), 3);
}

TEST(PVIFilingTest, DamagedRecordsChangeNothing) {
  PVITestRecord filled(0, 0);
  fillFilingPVI(filled);
  const std::string current = pviBytes(filled);
  const std::string older = filingOldRecord(4, 1);
  rvdamage::writeSeed("profile_pvi_records", "current", current);
  rvdamage::writeSeed("profile_pvi_records", "version4", older);
  rvdamage::writeSeed("profile_pvi_records", "version5", filingNewRecord(5));
  const PVITestRecord fresh(1, 2);
  for (const std::string* bytes : {&current, &older}) {
    rvdamage::forEachPrefix(*bytes, [&](const std::string& prefix) {
      // A new record for each prefix keeps a change made by one failed read from affecting the
      // next. A cut may fall in the last field, so the reader has to hold back every value until
      // all of them have been read.
      PVITestRecord pvi(1, 2);
      EXPECT_NE(readPVI(pvi, prefix), Acad::eOk) << prefix.size();
      rvpfpvitest::expectSamePVI(pvi, fresh);
    });
  }
  // A changed byte may still give a readable record, for example with another station, so success
  // and failure are both accepted here. What counts is that the calls on the odd values return.
  rvdamage::forEachByteChange(current, [&](const std::string& changed) {
    PVIChain chain{{0, 8}, {100, 10}, {200, 8}};
    if (readPVI(chain[1], changed) != Acad::eOk) return;
    double elevation = 0, grade = 0;
    (void)chain[1].getDataAt(100, elevation, grade);
    (void)chain[1].areaAt(0, 200, 0);
    (void)chain[1].curveHighPoint();
    (void)chain[1].curveDimension();
    (void)chain[1].lengthFull();
    (void)chain[1].curveMidPoint();
    (void)pviBytes(chain[1]);
  });
}

}  // namespace
