// The superelevation of an alignment: ordered curves, the rebuild from the plan, the removal of curves
// that no longer fit, overlap warnings, and its filing inside the alignment.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"
#include "SuperElevationTestSupport.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "rvdamage.h"

namespace {

using SeStation = RvRsSuperElevationCriticalStation;

// Gives a curve with a single critical station, so its start and its end are both `start`. It is
// allocated with new, and each test hands it straight to a record's append.
RvRsSuperElevationCurve* curveStartingAt(double start) {
  auto* curve = new RvRsSuperElevationCurve();
  SeStation s;
  s.setStationType(SeStation::kRunoffStart);
  s.setStation(start);
  curve->append(s);
  return curve;
}

TEST(SuperElevationCurves, AppendGoesAfterEveryCurveStartingEarlier) {
  RvRsSuperElevation record;
  // An empty record answers -1 at both ends, since 0 is a station a curve can really start at.
  EXPECT_EQ(record.stationStart(), -1.0);
  EXPECT_EQ(record.stationEnd(), -1.0);
  // The two curves at 100 are there for the tie: the next curve at 100 lands at index 1, behind
  // the one at 0 but in front of both equal ones.
  for (double start : {0.0, 100.0, 100.0, 200.0}) record.append(curveStartingAt(start));
  RvRsSuperElevationCurve* added = curveStartingAt(100);
  EXPECT_EQ(record.append(added), 1);
  EXPECT_EQ(record.atIndex(1), added);
  // Serial numbers follow the order of appending and not the position: the first four curves took
  // 0 to 3, so this one gets 4 although it stands at index 1.
  EXPECT_EQ(added->serialNumber(), 4);
  EXPECT_EQ(record.nextCurveNumber(), 5);
  EXPECT_EQ(added->superElevation(), &record);
  EXPECT_EQ(added->prev(), record.atIndex(0));
  EXPECT_EQ(added->next(), record.atIndex(2));
  EXPECT_EQ(record.stationEnd(), 200.0);
  // An index past the end and a number that no curve has are ignored; all five curves stay.
  record.removeAtIndex(7);
  record.removeAtNumber(42);
  EXPECT_EQ(record.count(), 5);
  // The starts are now 0, 100 (added), 100, 100, 200. Taking off both ends leaves the three at
  // 100, with the added one in front.
  record.removeFirst();
  record.removeLast();
  EXPECT_EQ(record.count(), 3);
  EXPECT_EQ(record.first(), added);
  record.removeAll();
  // Removing from an empty record must be harmless.
  record.removeFirst();
  record.removeLast();
  EXPECT_EQ(record.count(), 0);
  // Emptying the record does not reset the numbering, so a later curve cannot get the serial
  // number of a removed one.
  EXPECT_EQ(record.nextCurveNumber(), 5);
}

// A copy has to relink what it copies: the record of each curve, its neighbours and the curve of
// each critical station. Links taken over as they are would still lead into the source.
TEST(SuperElevationCurves, CopiesLinkTheirCurvesToThemselves) {
  RvRsSuperElevation source;
  source.append(curveStartingAt(10));
  source.append(curveStartingAt(20));
  RvRsSuperElevation copy(source);
  ASSERT_EQ(copy.count(), 2);
  EXPECT_EQ(copy.atIndex(1)->superElevation(), &copy);
  EXPECT_EQ(copy.atIndex(1)->prev(), copy.atIndex(0));
  EXPECT_EQ(copy.nextCurveNumber(), 2);
  RvRsSuperElevation assigned;
  // The target already has a curve, so the count of 2 below proves that assignment replaces the
  // old curves and does not add to them.
  assigned.append(curveStartingAt(5));
  assigned = source;
  ASSERT_EQ(assigned.count(), 2);
  EXPECT_EQ(assigned.atIndex(0)->superElevation(), &assigned);
  EXPECT_EQ(assigned.atIndex(0)->at(0).superElevationCurve(), assigned.atIndex(0));
}

class SuperElevationRebuildTest : public rvsetest::TableFolderTest {
protected:
  // Three curves of radius 500, 2000 and 4000 between tangents of 200.
  void buildThreeCurves() {
    // The elements alternate, so the arcs are plan elements 1, 3 and 5, at stations 200 to 300,
    // 500 to 600 and 800 to 900, and the plan ends at 1100. The tests address the arcs by these
    // indexes.
    rvsetest::PlanBuilder(alignment.plan())
        .tangent(200)
        .arc(100, 500, true)
        .tangent(200)
        .arc(100, 2000, false)
        .tangent(200)
        .arc(100, 4000, true)
        .tangent(200);
  }
  // The name given here must not reach the record: the rebuilt curves are named "Кривая 1",
  // "Кривая 2" and so on.
  RvRsSuperElevationCurve templateCurve() const {
    RvRsSuperElevationCurve t;
    t.setTableSuperElevationName(kTableName);
    t.setName(u"Шаблон");
    return t;
  }
  RvRsSuperElevation& record() { return alignment.superElevation(); }
  RvDbAlignment alignment;
};

TEST_F(SuperElevationRebuildTest, CalculateDropsCurvesBeyondTheTableSilently) {
  buildThreeCurves();
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  ASSERT_EQ(record().count(), 2);
  EXPECT_EQ(record().atIndex(0)->name(), CString(u"Кривая 1"));
  EXPECT_EQ(record().atIndex(1)->name(), CString(u"Кривая 2"));
  // A superelevation curve refers to its plan curve by the element's number, not by its index, so
  // the link holds when elements are removed.
  EXPECT_EQ(record().atIndex(1)->alignCurveNumber(), alignment.plan().at(3)->number());
  // Kind 1 is the kind of the removal and overlap warnings. A curve that calculate never keeps,
  // here the one of radius 4000, raises none.
  EXPECT_EQ(events.countOf(1), 0);
  // The first curve starts the alignment, the last one ends it.
  EXPECT_EQ(record().first()->at(0).stationType(), SeStation::kAlignmentStart);
  EXPECT_EQ(record().last()->last().stationType(), SeStation::kAlignmentEnd);
  EXPECT_NEAR(record().last()->last().station(), alignment.plan().endStation(), 1e-9);
}

// Without a table there is no largest radius to compare with, so even the curve of radius 4000
// stays, and each of the three curves raises one error of kind 2.
TEST_F(SuperElevationRebuildTest, CalculateWithAMissingTableKeepsEveryCurve) {
  buildThreeCurves();
  RvRsSuperElevationCurve t = templateCurve();
  t.setTableSuperElevationName(u"Нет такой");
  record().calculate(&t);
  EXPECT_EQ(record().count(), 3);
  EXPECT_EQ(events.countOf(2), 3);
}

TEST_F(SuperElevationRebuildTest, CurvesOfRemovedPlanCurvesAreReportedAndRemoved) {
  buildThreeCurves();
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  ASSERT_EQ(record().count(), 2);
  // Read before the plan element goes, to show afterwards that the survivor is the other curve.
  const int lastNumber = record().atIndex(1)->alignCurveNumber();
  alignment.plan().removeAt(3);
  // Drops the events of calculate, so that the count and front() below see those of refresh alone.
  events.clear();
  // With no indexes and no template nothing is rebuilt from a template, yet refresh still removes
  // curves whose plan curve is gone.
  record().refresh(AcArray<int>(), 0, nullptr);
  ASSERT_EQ(record().count(), 1);
  EXPECT_NE(record().atIndex(0)->alignCurveNumber(), lastNumber);
  ASSERT_EQ(events.countOf(1), 1);
  const auto& warning = events.events().front();
  EXPECT_EQ(warning.brief, CString(u"Кривая Кривая 2 удалена из виража"));
  EXPECT_EQ(warning.details, CString(u"Расчитанная кривая с именем \"Кривая 2\" удалена из виража, т.к. ее более не "
                                     u"существует в трассе"));
  EXPECT_FALSE(warning.hasPoint);
  EXPECT_EQ(warning.title, CString(u"Вираж"));
}

TEST_F(SuperElevationRebuildTest, CurvesGrownBeyondTheirTableAreRemoved) {
  buildThreeCurves();
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  // The cast relies on element 1 being an arc. The table keeps radius 2000 and drops 4000 above,
  // and 3500 must already lie beyond its limit.
  static_cast<RvRsPlanEntityCurve*>(alignment.plan().at(1))->setRadius(3500);
  events.clear();
  record().clearEmpty();
  ASSERT_EQ(record().count(), 1);
  // The remaining curve keeps its name; curves are not renamed to close the gap.
  EXPECT_EQ(record().atIndex(0)->name(), CString(u"Кривая 2"));
  ASSERT_EQ(events.countOf(1), 1);
  EXPECT_GE(events.events().front().details.Find(u"ее радиус превышает максимально допустимый"), 0);
}

TEST_F(SuperElevationRebuildTest, TablesWithoutGradeRowsSetNoRadiusLimit) {
  buildThreeCurves();
  RvAgTableSuperElevation* empty = manager().createTable(u"Пустая");
  empty->superElevationGradeArray().clear();
  ASSERT_NE(manager().save(empty), 0);
  RvRsSuperElevationCurve t = templateCurve();
  t.setTableSuperElevationName(u"Пустая");
  record().calculate(&t);
  EXPECT_EQ(record().count(), 3);
  record().clearEmpty();
  EXPECT_EQ(record().count(), 3);
  // The curve is kept although no critical stations could be laid for it, so clearEmpty does not
  // judge a curve by having none.
  EXPECT_EQ(record().atIndex(0)->count(), 0);
}

// Refresh changes the chosen curve in place: the pointer, serial number, name and neighbours stay,
// while the template's values, such as the width 3.5, are taken over.
TEST_F(SuperElevationRebuildTest, RefreshFromATemplateKeepsTheCurvesNameAndNumber) {
  buildThreeCurves();
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  RvRsSuperElevationCurve* second = record().atIndex(1);
  const Adesk::Int32 serial = second->serialNumber();
  RvRsSuperElevationCurve changed = templateCurve();
  changed.setLaneLeftNormalWidth(3.5);
  AcArray<int> indexes;
  // Indexes are those of plan elements: 3 is the second arc, whose superelevation curve has index
  // 1.
  indexes.append(3);
  record().refresh(indexes, 1, &changed);
  ASSERT_EQ(record().count(), 2);
  EXPECT_EQ(record().atIndex(1), second);
  EXPECT_EQ(second->serialNumber(), serial);
  EXPECT_EQ(second->name(), CString(u"Кривая 2"));
  EXPECT_EQ(second->laneLeftNormalWidth(), 3.5);
  EXPECT_EQ(record().atIndex(0)->next(), second);
  // The refreshed curve uses up no new serial number.
  EXPECT_EQ(record().nextCurveNumber(), 2);
}

TEST_F(SuperElevationRebuildTest, RefreshFromATemplateOfAnotherTableDropsACurveBeyondIt) {
  buildThreeCurves();
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  RvAgTableSuperElevation* small = manager().createTable(u"Малая");
  // The largest radius is 1000, so the second curve with its 2000 no longer fits. The first curve
  // is not among the indexes and keeps its old table.
  small->superElevationGradeArray() = {{400, 0.06}, {1000, 0.03}};
  RvRsSuperElevationCurve changed = templateCurve();
  changed.setTableSuperElevationName(u"Малая");
  AcArray<int> indexes;
  indexes.append(3);
  record().refresh(indexes, 1, &changed);
  ASSERT_EQ(record().count(), 1);
  EXPECT_EQ(record().atIndex(0)->alignCurveNumber(), alignment.plan().at(1)->number());
}

TEST_F(SuperElevationRebuildTest, OverlappingRunoffsAreReportedOnce) {
  // Normal runoffs: the first ends with code 106 at 400 + 50 + 10 = 460, the second starts with code 2 at
  // 515 - 50 - 10 = 455, five metres earlier.
  rvsetest::PlanBuilder(alignment.plan())
      .tangent(300)
      .arc(100, 500, true)
      .tangent(115)
      .arc(100, 500, true)
      .tangent(400);
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  ASSERT_EQ(record().count(), 2);
  ASSERT_EQ(events.countOf(1), 1);
  for (const auto& e : events.events()) {
    // Calculate raises events of other kinds as well; only the overlap warning is looked at.
    if (e.kind != 1) continue;
    EXPECT_EQ(e.brief, CString(u"Наложение виражей Кривая 1 и Кривая 2"));
    EXPECT_EQ(e.details, e.brief);
    ASSERT_TRUE(e.hasPoint);
    // The warning points at the later of the two curves, halfway between the ends of its arc,
    // which is the middle of the chord and not a point on the arc.
    const RvRsPlanEntity* later = alignment.plan().at(3);
    EXPECT_NEAR(e.point.x, (later->startPoint(0).x + later->endPoint(0).x) / 2, 1e-9);
    EXPECT_NEAR(e.point.y, (later->startPoint(0).y + later->endPoint(0).y) / 2, 1e-9);
  }
}

TEST_F(SuperElevationRebuildTest, SaveAndReopenGiveBackEveryField) {
  buildThreeCurves();
  RvRsSuperElevationCurve t = templateCurve();
  // Values other than the defaults: a field missing from the filing would come back as its default
  // and show up in the comparison.
  t.setUseWidthChangingForOutsideLine(1);
  t.setShoulderLeftNormalWidth(2);
  record().calculate(&t);
  // Station 260 lies inside the first arc, so the filed curve also has a station that calculate
  // did not lay.
  record().appendInterpolatedCriticalStation(260);
  const rvagtest::Bytes bytes = rvagtest::fileOut(alignment);
  RvDbAlignment reopened;
  ASSERT_EQ(rvagtest::fileIn(reopened, bytes), Acad::eOk);
  const RvRsSuperElevation& read = reopened.superElevation();
  EXPECT_EQ(read.alignment(), &reopened);
  EXPECT_EQ(read.nextCurveNumber(), record().nextCurveNumber());
  ASSERT_EQ(read.count(), record().count());
  for (int i = 0; i < read.count(); ++i) {
    rvsetest::expectSameCurve(*read.atIndex(i), *record().atIndex(i));
    // Links to the record and the alignment must lead to the objects just read, not to those that
    // were saved.
    EXPECT_EQ(read.atIndex(i)->superElevation(), &read);
    EXPECT_EQ(read.atIndex(i)->ownerDbObject(), &reopened);
  }
  EXPECT_NEAR(read.atIndex(0)->at(1).station(), record().atIndex(0)->at(1).station(), 1e-9);
}

TEST_F(SuperElevationRebuildTest, NewerAndDamagedRecordsLeaveTheSuperelevationAlone) {
  buildThreeCurves();
  const RvRsSuperElevationCurve t = templateCurve();
  record().calculate(&t);
  AcDbBinaryDwgFiler out;
  ASSERT_EQ(record().dwgOutFields(&out), Acad::eOk);
  const std::string valid = rvagtest::filedBytes(out);
  rvdamage::writeSeed("superelevation_records", "two_curves", valid);
  std::string newer = valid;
  newer[1] = 2;  // the version after its tag byte
  auto readInto = [&](const std::string& bytes) {
    RvRsSuperElevation target;
    // The target starts with one curve of its own. A failed read that cleared it, or left it half
    // filled, would change the count or the next number.
    target.append(curveStartingAt(7));
    AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
    const Acad::ErrorStatus es = target.dwgInFields(&in);
    if (es != Acad::eOk) {
      EXPECT_EQ(target.count(), 1);
      EXPECT_EQ(target.nextCurveNumber(), 1);
    }
    return es;
  };
  // A record of a newer version is refused with the status that lets the drawing keep the object
  // as a proxy.
  EXPECT_EQ(readInto(newer), Acad::eMakeMeProxy);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) { EXPECT_NE(readInto(prefix), Acad::eOk); });
  // A changed byte may still give a readable record, so the status is not checked here; readInto
  // itself checks that a refused record left the target as it was.
  rvdamage::forEachByteChange(
      valid, [&](const std::string& changed) { readInto(changed); }, 2);
}

}  // namespace
