// The elevation table: its station list, its rows and values, its filing.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ProfileTableTestSupport.h"
#include "RvDbAlignment.h"
#include "dbfiler.h"
#include "rvdamage.h"

namespace {
using namespace rvpftabletest;

// The marker for a missing number. The tests expect it as the distance of the last row and as the
// range end of a table without an alignment, and feed it in as a manual station that must be
// dropped.
constexpr double kElevTestNoValue = -1e20;
// The turn expected at a right-angled corner, in radians.
constexpr double kElevTestHalfPi = 1.5707963267948966;

class ProfileTableElevation : public ProfileTableDrawing {
protected:
  // A table of the alignment with only intermediate stations every `step`.
  AcDbObjectId addStepTable(const AcDbObjectId& alignmentId, double step,
                            const std::function<void(RvDbTableDataProfileElevation&)>& adjust = {}) {
    // The table is set up completely before addTable puts it in the drawing; from then on the
    // tests reach it through the returned id.
    auto* table = new RvDbTableDataProfileElevation();
    table->setAlignmentId(alignmentId);
    // Major stations are on by default and would mix their own marks into the list, so they are
    // turned off to leave the step alone.
    table->setUseMajorStation(false);
    table->setAdditionalStationStep(step);
    // Runs last, so a test can override the settings above. An empty function counts as false and
    // is skipped.
    if (adjust) adjust(*table);
    return addTable(table);
  }
  // The station list the table makes for its alignment.
  std::vector<double> stationsOf(const AcDbObjectId& tableId) {
    std::vector<double> out;
    RvDbTableDataProfileElevation* table = nullptr;
    // EXPECT is used with an explicit return because ASSERT works only in functions that return
    // void.
    EXPECT_EQ(acdbOpenObject(table, tableId, AcDb::kForRead), Acad::eOk);
    if (table == nullptr) return out;
    RvDbAlignment* alignment = nullptr;
    // If this open fails, the pointer stays null. The failure is recorded, and the close below is
    // skipped.
    EXPECT_EQ(acdbOpenObject(alignment, table->alignmentId(), AcDb::kForRead), Acad::eOk);
    AcArray<double> list;
    table->makeStationList(alignment, list);
    // Objects opened by id must be closed by hand; one left open for reading would make a later
    // open for writing fail.
    if (alignment != nullptr) alignment->close();
    table->close();
    // Copied to a std::vector so that a whole list can be compared and printed by one EXPECT_EQ.
    for (int i = 0; i < list.length(); ++i) out.push_back(list[i]);
    return out;
  }
  // The named value of the row at the station, after a build; false when missing.
  bool valueAtStation(const AcDbObjectId& tableId, double station, const CString& name, double& number) {
    // Two flags keep two failures apart: found says that a row exists at the station, has says
    // that the row gives the named value. Only the second is returned; a missing row fails the
    // test itself.
    bool found = false;
    bool has = false;
    EXPECT_TRUE(buildRows(tableId, [&](int row) {
      // The comparison is exact, so callers must pass stations that the table produces bit for
      // bit, such as 20 or 100.
      if (written<RvDbTableDataProfileElevation>()->tableItems()[row].station != station) return;
      found = true;
      COleVariant value;
      has = profileTableValue(rowValues<RvDbTableDataProfileElevation>(), name, value);
      // Assigned even when the row has no such value, so callers may use the number only after a
      // true result.
      number = profileTableNumber(value);
    }));
    EXPECT_TRUE(found) << station;
    return has;
  }
};

TEST_F(ProfileTableElevation, StepStationsEndAtThePlanEndAndANewTableHasNoMarkerRow) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  const AcDbObjectId id = addStepTable(alignment, 20.0);
  // The multiples 0, 20 and 40 fit in the plan length of 50, and the end is added although it is
  // no multiple of 20.
  EXPECT_EQ(stationsOf(id), (std::vector<double>{0, 20, 40, 50}));
  RvDbTableDataProfileElevation* table = nullptr;
  ASSERT_EQ(acdbOpenObject(table, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->approximateItemCount(), 4);
  // No range end was set, so the automatic end answers with the end of the plan.
  EXPECT_DOUBLE_EQ(table->rangeEndValue(), 50.0);
  table->close();
}

TEST_F(ProfileTableElevation, StationMarksAreListedByTheirMagnitude) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(250, 0)});
  auto* table = new RvDbTableDataProfileElevation();
  table->setAlignmentId(alignment);
  // The table keeps its default settings here, with major stations on and a step of 20, as the
  // setter test further down also relies on.
  const std::vector<double> stations = stationsOf(addTable(table));
  // Marks every hundred with intermediate ones every 20 between them; none is negative.
  for (double expected : {0.0, 20.0, 40.0, 100.0, 120.0, 200.0})
    EXPECT_NE(std::find(stations.begin(), stations.end(), expected), stations.end()) << expected;
  for (double station : stations) EXPECT_GE(station, 0.0);
}

TEST_F(ProfileTableElevation, AStepThatIsNotPositiveGivesOnlyThePlanEnd) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  // NaN compares false with everything, so a check for a step at or below zero would not catch it
  // by itself. It is listed to make sure that it ends like the other two.
  for (double step : {0.0, -20.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(stationsOf(addStepTable(alignment, step)), (std::vector<double>{50})) << step;
}

TEST_F(ProfileTableElevation, StationsAreMultiplesOfTheStepNotRepeatedSums) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(1, 0)});
  const std::vector<double> stations = stationsOf(addStepTable(alignment, 0.1));
  // Ten steps of 0.1 plus the start give 11. Adding 0.1 ten times gives slightly less than 1,
  // which would be listed beside the true end and make 12.
  ASSERT_EQ(stations.size(), 11u);
  // Exact equality is intended: 8 * 0.1 gives 0.8, while adding 0.1 eight times falls just short
  // of it.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(stations[k], k * 0.1) << k;
}

TEST_F(ProfileTableElevation, FixedRangeEndsAreListedAndLimitManualStations) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  // Both ends are fixed inside the plan, at 10 and 45, which are neither multiples of the step nor
  // manual stations.
  const AcDbObjectId id = addStepTable(alignment, 20.0, [](RvDbTableDataProfileElevation& t) {
    t.setUseRangeAutoStart(false);
    t.setRangeStartValue(10.0);
    t.setUseRangeAutoEnd(false);
    t.setRangeEndValue(45.0);
    t.setUseManualStation(true);
    AcArray<double> manual;
    for (double s : {5.0, 30.0, 60.0}) manual.append(s);
    t.setArrayManualStation(manual);
  });
  // The ends 10 and 45 are listed themselves. The multiples count from zero, not from the range
  // start, so they are 20 and 40 and not 30. Of the manual stations, 5 and 60 lie outside the
  // range and just 30 stays.
  EXPECT_EQ(stationsOf(id), (std::vector<double>{10, 20, 30, 40, 45}));
}

TEST_F(ProfileTableElevation, MarkerValuesAreNeverListedEvenWithAutomaticEnds) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  const AcDbObjectId id = addStepTable(alignment, 20.0, [](RvDbTableDataProfileElevation& t) {
    t.setUseManualStation(true);
    AcArray<double> manual;
    // The marker is tried with both signs, because a check against one end of the range alone
    // would let the other sign through.
    for (double s : {kElevTestNoValue, -kElevTestNoValue, 30.0}) manual.append(s);
    t.setArrayManualStation(manual);
  });
  EXPECT_EQ(stationsOf(id), (std::vector<double>{0, 20, 30, 40, 50}));
}

TEST_F(ProfileTableElevation, OnlyExactlyEqualStationsMerge) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  // The next double above 20, about 3.6e-15 away, which a merge with even a tiny tolerance would
  // swallow.
  const double nearTwenty = std::nextafter(20.0, 100.0);
  const AcDbObjectId id = addStepTable(alignment, 20.0, [&](RvDbTableDataProfileElevation& t) {
    t.setUseManualStation(true);
    AcArray<double> manual;
    for (double s : {20.0, nearTwenty}) manual.append(s);
    t.setArrayManualStation(manual);
  });
  // The manual 20 is the same number as the step's 20 and appears once, while its neighbour stays
  // as a station of its own.
  EXPECT_EQ(stationsOf(id), (std::vector<double>{0, 20, nearTwenty, 40, 50}));
}

TEST_F(ProfileTableElevation, ProfileGeometryAddsPVIAndCurveStations) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(200, 0)});
  // A parabola of 40 at the middle PVI: its ends 80 and 120, its top at 100 (symmetric grades).
  const AcDbObjectId red =
      addProfileOf(alignment, {AcGePoint2d(0, 100), AcGePoint2d(100, 102), AcGePoint2d(200, 100)}, [](RvDbProfile& p) {
        // An ASSERT in a lambda leaves only the lambda, so the test body goes on and the station
        // list below shows the failure too.
        ASSERT_TRUE(p.pviAt(1)->setCurveParabolic(0, 40.0, 0.0));
        // The profile is calculated again after the curve is set, so that the table works from the
        // geometry with the parabola in it.
        ASSERT_TRUE(p.calculate());
      });
  const AcDbObjectId id = addStepTable(alignment, 0.0, [&](RvDbTableDataProfileElevation& t) {
    // With major and intermediate stations both off, the stations that remain come from the plan
    // ends and the red profile.
    t.setUseAdditionalStation(false);
    t.setProfileRedId(red);
    // Asks for the highest point of the parabola. The grades of +0.02 and -0.02 are equal in size,
    // so it lies in the middle of the curve, at 100.
    t.setUseRedExtremum(true);
  });
  EXPECT_EQ(stationsOf(id), (std::vector<double>{0, 80, 100, 120, 200}));
}

TEST_F(ProfileTableElevation, WorkElevationGoesToFillOrCut) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  const AcDbObjectId black = addProfileOf(alignment, {AcGePoint2d(0, 104.8), AcGePoint2d(50, 104.8)});
  // Both profiles are level, so any station gives the same difference. The work elevation is red
  // minus black: 105.3 - 104.8 = 0.5 is fill and 104.0 - 104.8 = -0.8 is cut, which keeps its
  // minus sign. A difference of zero counts as fill, so exactly one of the two columns has a
  // value.
  const struct {
    double red;
    bool hasFill;
    double fill;
    bool hasCut;
    double cut;
  } cases[] = {{105.3, true, 0.5, false, 0}, {104.0, false, 0, true, -0.8}, {104.8, true, 0.0, false, 0}};
  for (const auto& c : cases) {
    const AcDbObjectId red = addProfileOf(alignment, {AcGePoint2d(0, c.red), AcGePoint2d(50, c.red)});
    const AcDbObjectId id = addStepTable(alignment, 20.0, [&](RvDbTableDataProfileElevation& t) {
      t.setProfileBlackId(black);
      t.setProfileRedId(red);
    });
    double number = 0;
    ASSERT_TRUE(valueAtStation(id, 20.0, u"Отметка - Рабочая", number)) << c.red;
    // The difference of two decimals is not exact in binary, hence the tolerance.
    EXPECT_NEAR(number, c.red - 104.8, 1e-9);
    EXPECT_EQ(valueAtStation(id, 20.0, u"Отметка - Рабочая насыпь", number), c.hasFill) << c.red;
    // The number is compared only where a value is expected, since without one it means nothing.
    if (c.hasFill) { EXPECT_NEAR(number, c.fill, 1e-9); }
    EXPECT_EQ(valueAtStation(id, 20.0, u"Отметка - Рабочая выемка", number), c.hasCut) << c.red;
    if (c.hasCut) { EXPECT_NEAR(number, c.cut, 1e-9); }
    ASSERT_TRUE(valueAtStation(id, 20.0, u"Отметка - Существующая", number));
    EXPECT_NEAR(number, 104.8, 1e-9);
  }
}

TEST_F(ProfileTableElevation, RedGradesInAndOutOnlyAtARedPVI) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(200, 0)});
  // The grades are (102 - 100) / 100 = 0.02 up to the middle PVI and -0.02 after it.
  const AcDbObjectId red = addProfileOf(alignment, {AcGePoint2d(0, 100), AcGePoint2d(100, 102), AcGePoint2d(200, 100)});
  // A step of 50 gives rows at the PVI at 100 and also between PVIs, at 50 and 150.
  const AcDbObjectId id =
      addStepTable(alignment, 50.0, [&](RvDbTableDataProfileElevation& t) { t.setProfileRedId(red); });
  double number = 0;
  ASSERT_TRUE(valueAtStation(id, 100.0, u"Уклон - Проектный входной", number));
  EXPECT_NEAR(number, 0.02, 1e-12);
  ASSERT_TRUE(valueAtStation(id, 100.0, u"Уклон - Проектный выходной", number));
  EXPECT_NEAR(number, -0.02, 1e-12);
  // At 50 there is no PVI, so the incoming and outgoing grades are missing while the plain grade
  // is still given.
  EXPECT_FALSE(valueAtStation(id, 50.0, u"Уклон - Проектный входной", number));
  EXPECT_FALSE(valueAtStation(id, 50.0, u"Уклон - Проектный выходной", number));
  ASSERT_TRUE(valueAtStation(id, 50.0, u"Уклон - Проектный", number));
  EXPECT_NEAR(number, 0.02, 1e-12);
  ASSERT_TRUE(valueAtStation(id, 150.0, u"Отметка - Проектная", number));
  // 50 past the top at a grade of -0.02: 102 - 1 = 101.
  EXPECT_NEAR(number, 101.0, 1e-9);
  // No offset profiles: their columns have no value.
  EXPECT_FALSE(valueAtStation(id, 50.0, u"Отметка - Левый смещенный профиль", number));
}

TEST_F(ProfileTableElevation, ATurnIsGivenOnlyAtAPlainBreakOnAListedStation) {
  const struct {
    AcGePoint2d corner;
    AcGePoint2d end;
    const char16_t* side;
    const char16_t* otherSide;
  } cases[] = {{AcGePoint2d(100, 0), AcGePoint2d(100, 100), u"План - Поворот влево", u"План - Поворот вправо"},
               {AcGePoint2d(100, 0), AcGePoint2d(100, -100), u"План - Поворот вправо", u"План - Поворот влево"}};
  for (const auto& c : cases) {
    const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), c.corner, c.end});
    const AcDbObjectId id = addStepTable(alignment, 20.0);
    double number = 0;
    // The corner is the fifth multiple of the step, so it has a row.
    ASSERT_TRUE(valueAtStation(id, 100.0, c.side, number));
    // The turn is positive for both directions; the column it stands in tells the side, and the
    // other column stays empty.
    EXPECT_NEAR(number, kElevTestHalfPi, 1e-7);
    EXPECT_FALSE(valueAtStation(id, 100.0, c.otherSide, number));
    // The plan's start and end records never give a turn.
    for (double station : {0.0, 200.0}) {
      EXPECT_FALSE(valueAtStation(id, station, c.side, number)) << station;
      EXPECT_FALSE(valueAtStation(id, station, c.otherSide, number)) << station;
    }
  }
}

TEST_F(ProfileTableElevation, RowsCarryNumbersDistancesAndTheLastRowsMarker) {
  const AcDbObjectId alignment = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(50, 0)});
  const AcDbObjectId id = addStepTable(alignment, 20.0);
  // The gaps to the next station for 0, 20, 40 and 50. The last row has no next station, yet it
  // still gives a value, and that value is the marker.
  const double distances[] = {20, 20, 10, kElevTestNoValue};
  int rows = 0;
  ASSERT_TRUE(buildRows(id, [&](int row) {
    const auto get = rowValues<RvDbTableDataProfileElevation>();
    COleVariant value;
    ASSERT_TRUE(profileTableValue(get, u"Номер строки", value));
    // Rows are indexed from 0 but numbered from 1.
    EXPECT_EQ(profileTableNumber(value), row + 1);
    ASSERT_TRUE(profileTableValue(get, u"Расстояние", value)) << row;
    EXPECT_DOUBLE_EQ(profileTableNumber(value), distances[row]);
    ASSERT_TRUE(profileTableValue(get, u"Пикет", value));
    EXPECT_FALSE(profileTableText(value).empty());
    // A name the table does not know has no value.
    EXPECT_EQ(get(u"Неизвестное поле", value, nullptr), 0);
    ++rows;
  }));
  // Counts the callbacks that ran to their end. An ASSERT that fails inside the lambda leaves that
  // call early, so its row is missing here.
  EXPECT_EQ(rows, 4);
}

TEST_F(ProfileTableElevation, WithoutAnAlignmentNothingIsBuilt) {
  auto* table = new RvDbTableDataProfileElevation();
  const AcDbObjectId id = addTable(table);
  // A new table has no alignment, and the build must report failure instead of an empty success.
  EXPECT_FALSE(buildRows(id, [](int) {}));
  RvDbTableDataProfileElevation* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(open->approximateItemCount(), 0);
  // With no plan to take the automatic end from, the marker is returned and not zero, which would
  // be a valid station.
  EXPECT_EQ(open->rangeEndValue(), kElevTestNoValue);
  EXPECT_EQ(open->alignmentId(), AcDbObjectId::kNull);
  EXPECT_EQ(open->documentType(), RvSt::Profile_Table_Elevation);
  EXPECT_EQ(open->name(), CString(u"Ведомость отметок профиля"));
  open->close();
}

TEST_F(ProfileTableElevation, SettersMarkTheTableOnlyOnAChange) {
  RvDbTableDataProfileElevation table;
  // Clears the flag first, so that what follows is due to the setters alone.
  table.setNeedUpdate(false);
  // 20 and true are already the values of a new table, so setting them is no change.
  table.setAdditionalStationStep(20.0);
  table.setUseMajorStation(true);
  EXPECT_FALSE(table.isNeedUpdate());
  table.setUseRedPVI(true);
  EXPECT_TRUE(table.isNeedUpdate());
  table.setNeedUpdate(false);
  // The array setter does not compare: giving a table its own list back marks it all the same.
  table.setArrayManualStation(table.arrayManualStation());
  EXPECT_TRUE(table.isNeedUpdate());
}

// ---- filing ----

class ProfileTableElevationFiling : public ProfileTableDrawing {
protected:
  // A table with every field away from its default.
  void fillAll(RvDbTableDataProfileElevation& t) {
    // Three ids fill five places so that neighbours differ in this order. A reader that swapped
    // two adjacent ids would change the bytes of the second write.
    t.setAlignmentId(idA());
    t.setProfileBlackId(idB());
    t.setProfileRedId(idC());
    t.setProfileLeftId(idB());
    t.setProfileRightId(idA());
    t.setUseMajorStation(false);
    t.setUseAdditionalStation(false);
    t.setAdditionalStationStep(12.5);
    t.setUseHorizontalGeometry(true);
    t.setUseBlackGeometry(false);
    t.setUseBlackExtremum(true);
    t.setUseBlackPVI(true);
    t.setUseRedGeometry(false);
    t.setUseRedExtremum(true);
    t.setUseRedPVI(true);
    t.setUseManualStation(true);
    AcArray<double> manual;
    // Two different values, so that the count and the order of the list are both tested.
    for (double s : {3.5, 77.25}) manual.append(s);
    t.setArrayManualStation(manual);
  }
  // The fields the getters do not check, read through the record again.
  static void expectSameElevationFields(const RvDbTableDataProfileElevation& a,
                                        const RvDbTableDataProfileElevation& b) {
    // The five ids are left out here; the callers cover them by comparing the written bytes.
    EXPECT_EQ(a.useMajorStation(), b.useMajorStation());
    EXPECT_EQ(a.useAdditionalStation(), b.useAdditionalStation());
    EXPECT_EQ(a.additionalStationStep(), b.additionalStationStep());
    EXPECT_EQ(a.useHorizontalGeometry(), b.useHorizontalGeometry());
    EXPECT_EQ(a.useBlackGeometry(), b.useBlackGeometry());
    EXPECT_EQ(a.useBlackExtremum(), b.useBlackExtremum());
    EXPECT_EQ(a.useBlackPVI(), b.useBlackPVI());
    EXPECT_EQ(a.useRedGeometry(), b.useRedGeometry());
    EXPECT_EQ(a.useRedExtremum(), b.useRedExtremum());
    EXPECT_EQ(a.useRedPVI(), b.useRedPVI());
    EXPECT_EQ(a.useManualStation(), b.useManualStation());
    // The lengths must agree before the loop, which indexes both arrays by the length of the
    // first.
    ASSERT_EQ(a.arrayManualStation().length(), b.arrayManualStation().length());
    for (int i = 0; i < a.arrayManualStation().length(); ++i)
      EXPECT_EQ(a.arrayManualStation()[i], b.arrayManualStation()[i]);
  }
  // The bytes of a default table's base record followed by the hand-written fields.
  std::string baseThen(const std::function<void(AcDbDwgFiler&)>& write) {
    return rvpfviewtest::handBytes(&db, [&](AcDbDwgFiler& f) {
      RvDbTableDataProfileElevation base;
      // The qualified call bypasses the override and writes the base part alone. The callback then
      // starts exactly where the table's own version number belongs.
      ASSERT_EQ(base.RvDbTableData::dwgOutFields(&f), Acad::eOk);
      write(f);
    });
  }
};

TEST_F(ProfileTableElevationFiling, EveryFieldSurvivesSaveAndReload) {
  RvDbTableDataProfileElevation written;
  fillAll(written);
  const std::string bytes = rvpfviewtest::recordBytes(written, &db);
  RvDbTableDataProfileElevation read;
  ASSERT_EQ(rvpfviewtest::readRecord(read, bytes, &db), Acad::eOk);
  expectSameElevationFields(written, read);
  // The ids are compared through a second write: the getters answer only for profiles.
  EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), bytes);
}

TEST_F(ProfileTableElevationFiling, VersionOneReadsThreeIdsAndLeavesTheOffsetsNull) {
  const std::string bytes = baseThen([&](AcDbDwgFiler& f) {
    // Version 1 has the alignment, black and red ids and goes straight on to the settings, without
    // the two offset ids that version 2 adds.
    f.writeUInt32(1);
    for (const AcDbObjectId& id : {idA(), idB(), idC()}) f.writeSoftPointerId(AcDbSoftPointerId(id));
    f.writeBool(false);
    f.writeBool(true);
    f.writeDouble(25.0);
    // The three true flags are horizontal geometry, red geometry and manual stations. Red geometry
    // is on by default, so the expected table below does not set it.
    for (bool flag : {true, false, false, false, true, false, false, true}) f.writeBool(flag);
    // The manual list is filed as its count followed by that many doubles, here the single station
    // 7.
    f.writeUInt32(1);
    f.writeDouble(7.0);
  });
  rvdamage::writeSeed("profile_tables", "elevation_v1", bytes);
  RvDbTableDataProfileElevation read;
  ASSERT_EQ(rvpfviewtest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_FALSE(read.useMajorStation());
  EXPECT_EQ(read.additionalStationStep(), 25.0);
  EXPECT_TRUE(read.useHorizontalGeometry());
  EXPECT_TRUE(read.useManualStation());
  // Written again as version 2: the ids in order, then two null ids for the offsets.
  RvDbTableDataProfileElevation expected;
  // Only what differs from a new table is set. The offset ids stay null, and the byte comparison
  // at the end proves that reading version 1 left them so.
  expected.setAlignmentId(idA());
  expected.setProfileBlackId(idB());
  expected.setProfileRedId(idC());
  expected.setUseMajorStation(false);
  expected.setAdditionalStationStep(25.0);
  expected.setUseHorizontalGeometry(true);
  expected.setUseBlackGeometry(false);
  expected.setUseManualStation(true);
  AcArray<double> manual;
  manual.append(7.0);
  expected.setArrayManualStation(manual);
  EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), rvpfviewtest::recordBytes(expected, &db));
}

TEST_F(ProfileTableElevationFiling, ANewerVersionIsRefusedAndChangesNothing) {
  // Version 3 is one above the current 2. Nothing follows the number, because the reader must stop
  // there.
  const std::string bytes = baseThen([](AcDbDwgFiler& f) { f.writeUInt32(3); });
  RvDbTableDataProfileElevation read;
  const std::string before = rvpfviewtest::recordBytes(read, &db);
  // The base part of the record comes from a default table, the same as the one reading it, so
  // equal bytes afterwards show that none of the table's own fields moved.
  EXPECT_EQ(rvpfviewtest::readRecord(read, bytes, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), before);
}

TEST_F(ProfileTableElevationFiling, DamagedRecordsNeverCrashAndCutOnesChangeNothing) {
  RvDbTableDataProfileElevation written;
  fillAll(written);
  const std::string bytes = rvpfviewtest::recordBytes(written, &db);
  // The length of the base part divides the cuts into two groups with different demands.
  const std::string base = baseThen([](AcDbDwgFiler&) {});
  // The first cut here leaves no version number at all, the last one lacks a single byte. The
  // table's own fields must be taken over as a whole or not at all, so each cut is refused and the
  // bytes stay the same.
  for (size_t cut = base.size(); cut < bytes.size(); ++cut) {
    RvDbTableDataProfileElevation read;
    const std::string before = rvpfviewtest::recordBytes(read, &db);
    EXPECT_NE(rvpfviewtest::readRecord(read, bytes.substr(0, cut), &db), Acad::eOk) << cut;
    EXPECT_EQ(rvpfviewtest::recordBytes(read, &db), before) << cut;
  }
  // A cut inside the base part is only required to return; neither a status nor an unchanged table
  // is demanded. A new table for each cut keeps one damaged read from affecting the next.
  for (size_t cut = 0; cut < base.size(); ++cut) {
    RvDbTableDataProfileElevation read;
    (void)rvpfviewtest::readRecord(read, bytes.substr(0, cut), &db);
  }
  rvdamage::writeSeed("profile_tables", "elevation", bytes);
  // A changed byte may still form a valid record, so the status is ignored. The table is written
  // afterwards to show that whatever was read can also be filed again.
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvDbTableDataProfileElevation read;
    (void)rvpfviewtest::readRecord(read, changed, &db);
    (void)rvpfviewtest::recordBytes(read, &db);
  });
}
}  // namespace
