// Filing of the corridor data records: a station interval with its targets and sampling settings, the
// sampling settings in the stated layout, surface and slope descriptions; every field read back, an older
// version number read in the same layout, a newer one refused with the record kept, and damaged records
// (every cut, every changed byte) refused or read without a crash, the record as it was. The valid
// records are the seeds of the fuzz target corridor_data_records.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorDataFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "CorridorDataTestSupport.h"
#include "rvdamage.h"

namespace {

constexpr const char* kRecordSeeds = "corridor_data_records";

const uint8_t* recBytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

class CorridorDataRecordFiling : public rvcrtest::CorridorDrawingTest {
protected:
  RvRsCorridorInterval sampleInterval() {
    RvRsCorridorInterval interval(12.5, 240.0);
    interval.setNumber(7);
    interval.setName(u"Съезд (2)");
    interval.setIsTransition(true);
    interval.setAssemblyId(rvcrtest::appendLine(db));  // no assembly: the id stays
    auto* target = new RvRsTarget(u"Кромка", u"Левая", RvRsTarget::kOffsetTarget, u"W");
    target->addObjectId(rvcrtest::appendLine(db));
    interval.targets().append(target);
    interval.targets().append(new RvRsTarget(u"Дно", u"", RvRsTarget::kElevationTarget, u"E"));
    RvRsCorridorIntervalSampleData& sampling = interval.intervalSampleData();
    sampling.setCurveStep(5.0);
    sampling.setTangentStep(10.0);
    sampling.setSpiralStep(2.5);
    sampling.setVerticalCurveStep(0.0);
    sampling.setUsePlanGeomPoints(false);
    sampling.setUsePVIPoints(true);
    sampling.setUseVerticalTargetGeomPoints(true);
    sampling.setInterpolate(false);
    sampling.addAdditionalStaion(100.0, u"Мост");
    sampling.addAdditionalStaion(50.0, u"");
    return interval;
  }
  RvRsCorridorSurfaceDescription sampleSurface() {
    RvRsCorridorSurfaceDescription surface;
    surface.setNameNoCheck(u"Верх");
    surface.setDescription(u"Покрытие");
    surface.setStyleId(rvcrtest::appendLine(db));
    surface.setDrawBreaklines(true);
    surface.setAutoUpdate(false);
    surface.setBoundaryType(RvRsCorridorSurfaceDescription::kBoundaryByCodes);
    surface.setDirectionType(RvRsCorridorSurfaceDescription::kDirectionRight);
    surface.setPriorityLink(1);
    surface.setUseDifferentTypeLinks(0);
    RvCrSelectedCode link(u"Верх", RvCrSelectedCode::kLinkCode);
    link.setSecondFlag(true);
    surface.appendCode(link);
    surface.appendCode(RvCrSelectedCode(u"Кромка", RvCrSelectedCode::kPointCode));
    return surface;
  }
  RvRsCorridorSlopeDescription sampleSlope() {
    RvRsCorridorSlopeDescription slope;
    slope.setNameNoCheck(u"Откос");
    slope.setDescription(u"Насыпь");
    slope.setStyleId(rvcrtest::appendLine(db));
    slope.setDirectionType(RvRsCorridorSlopeDescription::kDirectionLeft);
    slope.setPriorityLink(1);
    slope.setAutoUpdate(false);
    slope.appendSlopeCodeMin(u"Бровка");
    slope.appendSlopeCodeMin(AcArray<CString>{CString(u"Подошва"), CString(u"Низ")});
    slope.appendSlopeCodeMax(u"Верх");
    slope.setSlopeDirectionTypeMin(1);
    slope.setSlopeCalculateDirectionMin(3);
    slope.setSlopeLineNumberMin(2);
    slope.setSlopeDirectionTypeMax(2);
    slope.setSlopeCalculateDirectionMax(0);
    slope.setSlopeLineNumberMax(1);
    return slope;
  }
};

// Where the interval lists of a description start: after the version, the name and the description.
size_t recListOffset(const CString& name, const CString& description) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  filer.writeUInt32(1);
  filer.writeString(name);
  filer.writeString(description);
  return filer.size();
}

template <class Description>
std::string recWithIntervals(const Description& d, AcDbDatabase* db, const std::vector<std::pair<int, int>>& list) {
  return rvcrdatatest::withIntervalLists(rvcrtest::recordBytes(d, db), d.name(), d.description(), list);
}

TEST_F(CorridorDataRecordFiling, SampleDataFilesTheStatedLayout) {
  const RvRsCorridorInterval interval = sampleInterval();
  AcDbBinaryDwgFiler hand(AcDb::kFileFiler, nullptr);
  hand.writeUInt32(1);
  for (double step : {5.0, 10.0, 2.5, 0.0}) hand.writeDouble(step);
  for (bool flag : {false, true, true, false, true, false}) hand.writeBool(flag);
  hand.writeUInt32(2);
  hand.writeDouble(50.0);
  hand.writeDouble(100.0);
  hand.writeString(u"");
  hand.writeString(u"Мост");
  const std::string expected(reinterpret_cast<const char*>(hand.data()), hand.size());
  EXPECT_EQ(rvcrtest::recordBytes(interval.intervalSampleData()), expected);
  RvRsCorridorIntervalSampleData read;
  read.addAdditionalStaion(1.0, u"был");
  ASSERT_EQ(rvcrtest::readRecord(read, expected), Acad::eOk);
  EXPECT_TRUE(rvcrdatafuzz::sameSampleData(read, interval.intervalSampleData()));
}

TEST_F(CorridorDataRecordFiling, IntervalReadsBackEveryField) {
  const RvRsCorridorInterval interval = sampleInterval();
  const std::string bytes = rvcrtest::recordBytes(interval, &db);
  RvRsCorridorInterval read;
  read.targets().append(new RvRsTarget);  // replaced by the filed ones
  ASSERT_EQ(rvcrtest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_TRUE(rvcrdatafuzz::sameInterval(read, interval));
  EXPECT_EQ(read.intervalSampleData().parentInterval(), &read);
  EXPECT_EQ(read.targets()[0]->objectIdAt(0), interval.targets()[0]->objectIdAt(0));
}

TEST_F(CorridorDataRecordFiling, DescriptionsReadBackEveryField) {
  const RvRsCorridorSurfaceDescription surface = sampleSurface();
  const std::string surfaceBytes = recWithIntervals(surface, &db, {{3, 1}, {5, 0}});
  RvRsCorridorSurfaceDescription readSurface;
  ASSERT_EQ(rvcrtest::readRecord(readSurface, surfaceBytes, &db), Acad::eOk);
  ASSERT_EQ(readSurface.intervalCount(), 2);
  EXPECT_EQ(readSurface.intervalNumberAt(1), 5);
  EXPECT_TRUE(readSurface.useImplicitStationsAtNumber(3));
  EXPECT_FALSE(readSurface.useImplicitStationsAt(1));
  EXPECT_EQ(rvcrtest::recordBytes(readSurface, &db), surfaceBytes);
  RvRsCorridorSurfaceDescription listless(readSurface);
  listless.removeIntervalAtNumber(3);
  listless.removeIntervalAt(0);
  EXPECT_TRUE(rvcrdatafuzz::sameSurface(listless, surface));
  EXPECT_EQ(readSurface.getCodeAt(0)->codeType(), RvCrSelectedCode::kLinkCode);

  const RvRsCorridorSlopeDescription slope = sampleSlope();
  const std::string slopeBytes = recWithIntervals(slope, &db, {{9, 1}});
  RvRsCorridorSlopeDescription readSlope;
  ASSERT_EQ(rvcrtest::readRecord(readSlope, slopeBytes, &db), Acad::eOk);
  EXPECT_EQ(readSlope.intervalNumberAt(0), 9);
  EXPECT_TRUE(readSlope.useImplicitStationsAt(0));
  EXPECT_EQ(rvcrtest::recordBytes(readSlope, &db), slopeBytes);
  readSlope.removeIntervalAtNumber(9);
  EXPECT_TRUE(rvcrdatafuzz::sameSlope(readSlope, slope));
}

TEST_F(CorridorDataRecordFiling, AnOlderVersionReadsTheSameLayoutANewerOneIsRefused) {
  const RvRsCorridorInterval interval = sampleInterval();
  const RvRsCorridorSurfaceDescription surface = sampleSurface();
  const RvRsCorridorSlopeDescription slope = sampleSlope();
  const std::string intervalBytes = rvcrtest::recordBytes(interval, &db);
  const std::string samplingBytes = rvcrtest::recordBytes(interval.intervalSampleData(), &db);
  const std::string surfaceBytes = rvcrtest::recordBytes(surface, &db);
  const std::string slopeBytes = rvcrtest::recordBytes(slope, &db);
  {
    RvRsCorridorInterval older, newer;
    ASSERT_EQ(rvcrtest::readRecord(older, rvcrtest::withVersion(intervalBytes, 1, 0), &db), Acad::eOk);
    EXPECT_TRUE(rvcrdatafuzz::sameInterval(older, interval));
    EXPECT_EQ(rvcrtest::readRecord(newer, rvcrtest::withVersion(intervalBytes, 1, 2), &db), Acad::eMakeMeProxy);
    EXPECT_TRUE(rvcrdatafuzz::sameInterval(newer, RvRsCorridorInterval()));
    // A newer sampling record inside the interval refuses the interval.
    const size_t at = intervalBytes.size() - samplingBytes.size();
    EXPECT_EQ(rvcrtest::readRecord(newer, rvcrtest::withVersion(intervalBytes, 1, 5, at), &db), Acad::eMakeMeProxy);
    EXPECT_EQ(newer.number(), 0u);
  }
  {
    RvRsCorridorSurfaceDescription older, newer;
    ASSERT_EQ(rvcrtest::readRecord(older, rvcrtest::withVersion(surfaceBytes, 1, 0), &db), Acad::eOk);
    EXPECT_TRUE(rvcrdatafuzz::sameSurface(older, surface));
    EXPECT_EQ(rvcrtest::readRecord(newer, rvcrtest::withVersion(surfaceBytes, 1, 2), &db), Acad::eMakeMeProxy);
    EXPECT_TRUE(rvcrdatafuzz::sameSurface(newer, RvRsCorridorSurfaceDescription()));
  }
  {
    RvRsCorridorSlopeDescription older, newer;
    ASSERT_EQ(rvcrtest::readRecord(older, rvcrtest::withVersion(slopeBytes, 1, 0), &db), Acad::eOk);
    EXPECT_TRUE(rvcrdatafuzz::sameSlope(older, slope));
    EXPECT_EQ(rvcrtest::readRecord(newer, rvcrtest::withVersion(slopeBytes, 1, 7), &db), Acad::eMakeMeProxy);
    EXPECT_TRUE(rvcrdatafuzz::sameSlope(newer, RvRsCorridorSlopeDescription()));
  }
}

// Lists of a description whose lengths differ cannot keep a flag per interval.
TEST_F(CorridorDataRecordFiling, DescriptionListsOfDifferentLengthsAreRefused) {
  const RvRsCorridorSurfaceDescription surface = sampleSurface();
  std::string bytes = rvcrtest::recordBytes(surface, &db);
  AcDbBinaryDwgFiler uneven(AcDb::kFileFiler, nullptr);
  uneven.writeUInt32(1);
  uneven.writeUInt32(4);
  uneven.writeUInt32(0);
  AcDbBinaryDwgFiler empty(AcDb::kFileFiler, nullptr);
  empty.writeUInt32(0);
  empty.writeUInt32(0);
  bytes.replace(recListOffset(surface.name(), surface.description()), empty.size(),
                reinterpret_cast<const char*>(uneven.data()), uneven.size());
  RvRsCorridorSurfaceDescription read;
  EXPECT_NE(rvcrtest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.intervalCount(), 0);
  EXPECT_TRUE(read.name().IsEmpty());
}

TEST_F(CorridorDataRecordFiling, AFailedWriteIsReported) {
  const RvRsCorridorInterval interval = sampleInterval();
  const RvRsCorridorSurfaceDescription surface = sampleSurface();
  const RvRsCorridorSlopeDescription slope = sampleSlope();
  const RvCrSelectedCode code(u"Верх");
  const auto failedWrite = [&](const auto& record) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    filer.setFilerStatus(Acad::eFilerError);
    return record.dwgOutFields(&filer);
  };
  EXPECT_EQ(failedWrite(interval), Acad::eFilerError);
  EXPECT_EQ(failedWrite(interval.intervalSampleData()), Acad::eFilerError);
  EXPECT_EQ(failedWrite(surface), Acad::eFilerError);
  EXPECT_EQ(failedWrite(slope), Acad::eFilerError);
  EXPECT_EQ(failedWrite(code), Acad::eFilerError);
}

using CorridorDataRecordDamage = CorridorDataRecordFiling;

// Every cut is refused with the record as it was; every changed byte is refused (the record as it was)
// or read, and what is read answers and files itself again.
template <class Record, class Same, class Ask>
void recDamage(const std::string& bytes, const Record& untouched, Same&& same, Ask&& ask, AcDbDatabase* db) {
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    Record read(untouched);
    EXPECT_NE(rvcrdatafuzz::readDrawingRecord(recBytesOf(cut), cut.size(), read, db), Acad::eOk) << cut.size();
    EXPECT_TRUE(same(read, untouched)) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    Record read(untouched);
    if (rvcrdatafuzz::readDrawingRecord(recBytesOf(changed), changed.size(), read, db) == Acad::eOk) {
      ask(read, db);
    } else {
      EXPECT_TRUE(same(read, untouched));
    }
  });
}

std::string recSeed(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

TEST_F(CorridorDataRecordDamage, EveryCutOrChangedInterval) {
  const RvRsCorridorInterval interval = sampleInterval();
  const std::string bytes = rvcrtest::recordBytes(interval, &db);
  rvdamage::writeSeed(kRecordSeeds, "interval", recSeed('i', rvcrtest::recordBytes(interval)));
  RvRsCorridorInterval untouched(1.0, 2.0);
  untouched.setName(u"Был");
  recDamage(
      bytes, untouched, rvcrdatafuzz::sameInterval,
      [](const RvRsCorridorInterval& r, AcDbDatabase* d) { rvcrdatafuzz::askInterval(r, d); }, &db);
}

TEST_F(CorridorDataRecordDamage, EveryCutOrChangedSampleData) {
  const RvRsCorridorInterval interval = sampleInterval();
  const std::string bytes = rvcrtest::recordBytes(interval.intervalSampleData());
  rvdamage::writeSeed(kRecordSeeds, "sampling", recSeed('d', bytes));
  RvRsCorridorIntervalSampleData untouched;
  untouched.setCurveStep(1.0);
  recDamage(
      bytes, untouched, rvcrdatafuzz::sameSampleData,
      [](const RvRsCorridorIntervalSampleData& r, AcDbDatabase* d) { rvcrdatafuzz::askSampleData(r, d); }, &db);
}

TEST_F(CorridorDataRecordDamage, EveryCutOrChangedDescription) {
  const RvRsCorridorSurfaceDescription surface = sampleSurface();
  const std::string surfaceBytes = recWithIntervals(surface, &db, {{3, 1}});
  rvdamage::writeSeed(kRecordSeeds, "surface", recSeed('s', surfaceBytes));
  RvRsCorridorSurfaceDescription untouchedSurface;
  untouchedSurface.setNameNoCheck(u"Была");
  recDamage(
      surfaceBytes, untouchedSurface, rvcrdatafuzz::sameSurface,
      [](const RvRsCorridorSurfaceDescription& r, AcDbDatabase* d) { rvcrdatafuzz::askSurface(r, d); }, &db);

  const RvRsCorridorSlopeDescription slope = sampleSlope();
  const std::string slopeBytes = recWithIntervals(slope, &db, {{2, 0}});
  rvdamage::writeSeed(kRecordSeeds, "slope", recSeed('l', slopeBytes));
  RvRsCorridorSlopeDescription untouchedSlope;
  untouchedSlope.setNameNoCheck(u"Был");
  recDamage(
      slopeBytes, untouchedSlope, rvcrdatafuzz::sameSlope,
      [](const RvRsCorridorSlopeDescription& r, AcDbDatabase* d) { rvcrdatafuzz::askSlope(r, d); }, &db);
}

// Counts past any list, as a damaged record or a reader of signed counts would see them.
TEST_F(CorridorDataRecordDamage, OversizedCountsAreRefused) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  filer.writeUInt32(1);
  filer.writeUInt32(3);
  filer.writeString(u"И");
  filer.writeDouble(0.0);
  filer.writeDouble(10.0);
  filer.writeBool(false);
  filer.writeHardPointerId(AcDbObjectId());
  filer.writeUInt32(0xFFFFFFF0u);
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvRsCorridorInterval read;
  EXPECT_NE(rvcrdatafuzz::readDrawingRecord(recBytesOf(bytes), bytes.size(), read, &db), Acad::eOk);
  EXPECT_EQ(read.number(), 0u);

  AcDbBinaryDwgFiler codes(AcDb::kFileFiler, &db);
  codes.writeUInt32(1);
  codes.writeString(u"П");
  codes.writeString(u"");
  codes.writeUInt32(0);
  codes.writeUInt32(0);
  codes.writeUInt32(0x7FFFFFFFu);
  const std::string codeBytes(reinterpret_cast<const char*>(codes.data()), codes.size());
  RvRsCorridorSurfaceDescription surface;
  EXPECT_NE(rvcrdatafuzz::readDrawingRecord(recBytesOf(codeBytes), codeBytes.size(), surface, &db), Acad::eOk);
  EXPECT_TRUE(surface.name().IsEmpty());
}

}  // namespace
