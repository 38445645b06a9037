// The surface and slope description records: defaults, codes with checked indexes, the covered-interval
// lists, the Min and Max point codes, copies and the corridor-data back pointer.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorDataFuzzRecords.h"
#include "CorridorDataTestSupport.h"

namespace {

// Checks a description built with no arguments, so the expected values are those an entry has
// before any setter or record touches it.
TEST(CorridorSurfaceDescription, DefaultsAndProperties) {
  RvRsCorridorSurfaceDescription surface;
  EXPECT_TRUE(surface.name().IsEmpty());
  EXPECT_EQ(surface.corridorData(), nullptr);
  EXPECT_FALSE(surface.drawBreaklines());
  EXPECT_TRUE(surface.styleId().isNull());
  EXPECT_EQ(surface.boundaryType(), 0);
  EXPECT_EQ(surface.directionType(), 0);
  EXPECT_EQ(surface.priorityLink(), 0);
  EXPECT_TRUE(surface.autoUpdate());
  EXPECT_EQ(surface.useDifferentTypeLinks(), 1);
  EXPECT_EQ(surface.numCodes(), 0);
  EXPECT_EQ(surface.intervalCount(), 0);
  // The value is 1 before this call and still 1 after a 5, so the 5 is never handed back. The 0
  // that follows does come back as 0.
  surface.setUseDifferentTypeLinks(5);
  EXPECT_EQ(surface.useDifferentTypeLinks(), 1);
  surface.setUseDifferentTypeLinks(0);
  EXPECT_EQ(surface.useDifferentTypeLinks(), 0);
}

TEST(CorridorSurfaceDescription, CodesWithCheckedIndexes) {
  RvRsCorridorSurfaceDescription surface;
  // Builds the list А, Б, В through both overloads: one code at a time, then an array whose codes
  // keep their order.
  surface.appendCode(RvCrSelectedCode(u"А", RvCrSelectedCode::kPointCode));
  surface.appendCode(AcArray<RvCrSelectedCode>{RvCrSelectedCode(u"Б", RvCrSelectedCode::kLinkCode),
                                               RvCrSelectedCode(u"В", RvCrSelectedCode::kPointCode)});
  ASSERT_EQ(surface.numCodes(), 3);
  RvCrSelectedCode replacement(u"Г", RvCrSelectedCode::kLinkCode);
  replacement.setFirstFlag(true);
  replacement.setSpareValue(9);
  // Valid indexes run from 0 to the count minus one. With three codes, index 3 equals the count
  // and does not append, unlike setSlopeCodeMinAt of the slope description. The null from
  // getCodeAt(3) below confirms that no fourth code appeared.
  surface.setCodeAt(2, replacement);
  surface.setCodeAt(3, replacement);  // outside: nothing
  EXPECT_EQ(surface.getCodeAt(2)->spareValue(), 9);
  EXPECT_TRUE(surface.getCodeAt(2)->firstFlag());
  EXPECT_EQ(surface.getCodeAt(3), nullptr);
  EXPECT_EQ(surface.getCodeAt(-1), nullptr);
  // Removing index 0 turns А, Б, Г into Б, Г. Index 5 is then outside and leaves the list alone.
  surface.removeCodeAt(0);
  surface.removeCodeAt(5);
  // The array starts with one code that does not belong there. A length of 2 after getCodes shows
  // that its content is replaced; appending would give 3.
  AcArray<RvCrSelectedCode> codes{RvCrSelectedCode(u"лишний")};
  surface.getCodes(codes);
  ASSERT_EQ(codes.length(), 2);
  EXPECT_EQ(codes[0].code(), CString(u"Б"));
  EXPECT_EQ(codes[1].code(), CString(u"Г"));
  surface.removeAllCodes();
  EXPECT_EQ(surface.numCodes(), 0);
}

// The interval lists are filled by the descriptions' work on the corridor; here through a filed record.
template <class Description>
Description cdrWithIntervals(const std::vector<std::pair<int, int>>& list) {
  const Description empty;
  Description read;
  // EXPECT is used because the function returns a value, and a gtest ASSERT can only stand in a
  // function returning void.
  EXPECT_EQ(rvcrtest::readRecord(
                read, rvcrdatatest::withIntervalLists(rvcrtest::recordBytes(empty), CString(), CString(), list)),
            Acad::eOk);
  return read;
}

// Runs the same steps on either description type, since both offer the same interval calls. Some
// calls take a position in the list and others an interval number; the list is chosen so that
// mixing the two gives a different answer.
template <class Description>
void cdrCheckIntervalList() {
  // Each pair is an interval number and its implicit-stations flag. Number 3 stands at positions 0
  // and 2 with different flags, which separates calls acting on the first match from calls acting
  // on all matches.
  Description d = cdrWithIntervals<Description>({{3, 1}, {5, 0}, {3, 0}, {8, 1}});
  EXPECT_EQ(d.intervalCount(), 4);
  EXPECT_EQ(d.intervalNumberAt(1), 5);
  // Position 4 is one past the end. Positions outside the list give -1 as the number.
  EXPECT_EQ(d.intervalNumberAt(4), -1);
  EXPECT_EQ(d.intervalNumberAt(-1), -1);
  EXPECT_TRUE(d.isIntervalExists(8));
  EXPECT_FALSE(d.isIntervalExists(4));
  EXPECT_TRUE(d.useImplicitStationsAtNumber(3));  // the first entry of the number
  EXPECT_FALSE(d.useImplicitStationsAtNumber(4));
  EXPECT_FALSE(d.useImplicitStationsAt(4));
  // Position 2 held 3 with the flag off, so reading true there shows that the write went past the
  // first match.
  d.setUseImplicitStationsAtNumber(3, true);
  EXPECT_TRUE(d.useImplicitStationsAt(2));  // every entry of the number
  d.setUseImplicitStationsAtNumber(8, false);
  EXPECT_FALSE(d.useImplicitStationsAt(3));
  // Only the first entry of the number goes: 3, 5, 3, 8 becomes 5, 3, 8. Number 42 and position 7
  // match nothing, so the count stops at 3.
  d.removeIntervalAtNumber(3);
  d.removeIntervalAtNumber(42);
  d.removeIntervalAt(7);
  ASSERT_EQ(d.intervalCount(), 3);
  EXPECT_EQ(d.intervalNumberAt(0), 5);
  EXPECT_FALSE(d.useImplicitStationsAt(0));
  EXPECT_EQ(d.intervalNumberAt(1), 3);
  // Now 3, 8 remain. The true flag at position 0 is the one set by number earlier, so flags move
  // together with their numbers when an entry before them is removed.
  d.removeIntervalAt(0);
  EXPECT_EQ(d.intervalNumberAt(0), 3);
  EXPECT_TRUE(d.useImplicitStationsAt(0));
  const Description copy(d);
  EXPECT_TRUE(rvcrdatafuzz::sameIntervalList(copy, d));
}

TEST(CorridorSurfaceDescription, IntervalLists) { cdrCheckIntervalList<RvRsCorridorSurfaceDescription>(); }
TEST(CorridorSlopeDescription, IntervalLists) { cdrCheckIntervalList<RvRsCorridorSlopeDescription>(); }

TEST(CorridorSlopeDescription, DefaultsAndPointCodes) {
  RvRsCorridorSlopeDescription slope;
  EXPECT_EQ(slope.slopeCalculateDirectionMin(), 2);
  EXPECT_EQ(slope.slopeCalculateDirectionMax(), 2);
  EXPECT_EQ(slope.slopeDirectionTypeMin(), 0);
  EXPECT_EQ(slope.slopeLineNumberMax(), 0);
  EXPECT_TRUE(slope.autoUpdate());
  // Traced through the calls: Б; then А, Б; then А, Б, В, because index 2 equals the count. Index
  // 4 lies past the count of 3 and -1 below it, so Д and Е are dropped. The array overload then
  // adds Г.
  slope.appendSlopeCodeMin(u"Б");
  slope.setSlopeCodeMinAt(0, u"А");  // inserted before
  slope.setSlopeCodeMinAt(2, u"В");  // the count appends
  slope.setSlopeCodeMinAt(4, u"Д");  // past the count: nothing
  slope.setSlopeCodeMinAt(-1, u"Е");
  slope.appendSlopeCodeMin(AcArray<CString>{CString(u"Г")});
  const char16_t* expected[] = {u"А", u"Б", u"В", u"Г"};
  ASSERT_EQ(slope.numSlopeCodesMin(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slope.slopeCodeMinAt(i), CString(expected[i]));
  EXPECT_TRUE(slope.slopeCodeMinAt(4).IsEmpty());
  // Б goes and В moves from index 2 to 1. Index 9 is outside and removes nothing.
  slope.removeSlopeCodeMinAt(1);
  slope.removeSlopeCodeMinAt(9);
  EXPECT_EQ(slope.slopeCodeMinAt(1), CString(u"В"));
  EXPECT_EQ(slope.numSlopeCodesMax(), 0);
  // The list is empty, so index 0 equals the count and the call appends.
  slope.setSlopeCodeMaxAt(0, u"Верх");
  EXPECT_EQ(slope.slopeCodeMaxAt(0), CString(u"Верх"));
  slope.removeAllSlopeCodesMin();
  slope.removeAllSlopeCodesMax();
  EXPECT_EQ(slope.numSlopeCodesMin() + slope.numSlopeCodesMax(), 0);
}

class CorridorDescriptionOwner : public rvcrdatatest::CorridorDataTest {};

TEST_F(CorridorDescriptionOwner, TheCorridorDataBecomesTheBackPointer) {
  RvDbCorridorData data(AcDbObjectId::kNull, 0);
  RvRsCorridorSurfaceDescription surface(&data);
  RvRsCorridorSlopeDescription slope(&data);
  EXPECT_EQ(surface.corridorData(), &data);
  EXPECT_EQ(slope.ownerDbObject(), &data);
  AcDbLine line;
  RvRsCorridorSurfaceDescription other;
  // Any database object may be the owner, but corridorData answers only with a corridor data. A
  // line is therefore kept as owner while the back pointer remains null.
  other.setOwnerDbObject(&line);  // not a corridor data: the back pointer stays
  EXPECT_EQ(other.corridorData(), nullptr);
  EXPECT_EQ(other.ownerDbObject(), &line);
  other.setOwnerDbObject(&data);
  EXPECT_EQ(other.corridorData(), &data);
  // The copy takes over both pointers and refers to the same corridor data as its source.
  const RvRsCorridorSlopeDescription copied(slope);
  EXPECT_EQ(copied.corridorData(), &data);
  EXPECT_EQ(copied.ownerDbObject(), &data);
}

TEST_F(CorridorDescriptionOwner, TheCorridorDataClassIsRegistered) {
  AcRxClass* desc = RvDbCorridorData::desc();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(CString(desc->name()), CString(u"RvDbCorridorData"));
  EXPECT_EQ(CString(desc->dxfName()), CString(u"RVDBCORRIDORDATA"));
  EXPECT_EQ(desc->myParent(), RvDbStyleEntity::desc());
  EXPECT_EQ(desc->proxyFlags(), 3071);
  // Find returns a position, or -1 when the text is absent. This text may stand anywhere in the
  // application name, while the next one must open it at position 0.
  EXPECT_NE(CString(desc->appName()).Find(u"Object of RvDbCorridorData"), -1);
  EXPECT_EQ(CString(desc->appName()).Find(u"RvCrObjects"), 0);
  // The created object is in no drawing and belongs to the caller, hence the delete at the end.
  AcRxObject* made = desc->create();
  auto* data = RvDbCorridorData::cast(made);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->checkDrawingVersion());
  EXPECT_TRUE(data->alignmentId().isNull());
  delete made;
}

// Stations of several intervals, with the additional ones, merged when closer than the tolerance.
TEST_F(CorridorDescriptionOwner, ImplicitStationsOfSeveralIntervalsAreMerged) {
  const AcDbObjectId alignmentId = addAlignment(rvcrdatatest::tangentCurvePlan());
  const AcDbObjectId dataId = addCorridorData(alignmentId);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  RvRsCorridorInterval* first = data->appendInterval();
  first->setStationEnd(50.0);
  // A zero step adds no stepped stations on the tangent, so 0 and 50 come from the ends.
  first->intervalSampleData().setTangentStep(0.0);
  first->intervalSampleData().addAdditionalStaion(12.0, u"");
  // This station lies inside the interval but only 1e-12 from its end. It melts into 50, which
  // leaves four stations and not five.
  first->intervalSampleData().addAdditionalStaion(50.0 - 1e-12, u"почти конец");
  RvRsCorridorInterval* second = data->appendInterval();
  second->setStationEnd(120.0);
  // With no curve step and no plan points the curve adds nothing here, so 120 comes from the end
  // of the interval itself.
  second->intervalSampleData().setCurveStep(0.0);
  second->intervalSampleData().setUsePlanGeomPoints(false);
  // The numbers are given out of order, yet the result ascends. Number 99 has no interval and is
  // passed over.
  AcArray<int> numbers{2, 1, 99};
  const AcArray<double> stations = data->implicitStations(numbers);
  const double expected[] = {0.0, 12.0, 50.0, 120.0};
  ASSERT_EQ(stations.length(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(stations[k], expected[k], 1e-9) << k;
  // An empty list of numbers gives no stations; it does not stand for all intervals.
  EXPECT_EQ(data->implicitStations(AcArray<int>{}).length(), 0);
}

}  // namespace
