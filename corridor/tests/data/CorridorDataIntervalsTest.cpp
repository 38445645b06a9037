// The interval list of the corridor data: appended intervals named and numbered uniquely, numbers never
// handed out twice (also after a reload), break and insert as zero-length copies, checked indexes, and
// the descriptions' lists.
#include <gtest/gtest.h>

#include <set>

#include "CorridorDataTestSupport.h"

namespace {

using rvcrdatatest::CorridorDataTest;

// These tests follow the ordered interval list and the two description lists through appending,
// breaking, inserting, removing and copying. The fixture leaves one closed object with an
// alignment and no intervals, and a test opens it by id for as long as it works on it. Numbers and
// names obey different rules: the number counter does not go back when an interval is removed,
// while a freed name can be given out again. The expected stations follow from the alignment's
// length of 120 and from the order of the calls.
class CorridorDataIntervals : public CorridorDataTest {
protected:
  void SetUp() override {
    CorridorDataTest::SetUp();
    alignmentId = addAlignment(rvcrdatatest::tangentCurvePlan());
    dataId = addCorridorData(alignmentId);
  }
  AcDbObjectId alignmentId, dataId;
};

TEST_F(CorridorDataIntervals, AppendsAreNamedAndNumberedUniquely) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  for (int i = 0; i < 3; ++i) ASSERT_NE(data->appendInterval(), nullptr);
  // The first interval takes the whole alignment, 0 to 120. Each later one starts where the one
  // before it ends, so it has zero length at 120.
  const struct {
    const char16_t* name;
    Adesk::UInt32 number;
    double start, end;
  } expected[] = {{u"Интервал", 1, 0.0, 120.0}, {u"Интервал (1)", 2, 120.0, 120.0}, {u"Интервал (2)", 3, 120.0, 120.0}};
  ASSERT_EQ(data->intervalCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const RvRsCorridorInterval* interval = data->intervalAt(i);
    EXPECT_EQ(interval->name(), CString(expected[i].name)) << i;
    EXPECT_EQ(interval->number(), expected[i].number) << i;
    EXPECT_NEAR(interval->stationStart(), expected[i].start, 1e-9) << i;
    EXPECT_NEAR(interval->stationEnd(), expected[i].end, 1e-9) << i;
    EXPECT_EQ(interval->ownerDbObject(), data.object());
    // Going from the sample data to its parent and back must arrive at the same address. A parent
    // pointer left on a temporary or on another interval would fail here.
    EXPECT_EQ(&interval->intervalSampleData().parentInterval()->intervalSampleData(), &interval->intervalSampleData());
  }
  // Numbers are not indexes: number 2 sits at index 1. An unknown number gives -1 or null.
  EXPECT_EQ(data->intervalByNumber(2), data->intervalAt(1));
  EXPECT_EQ(data->intervalIndexByNumber(3), 2);
  EXPECT_EQ(data->intervalIndexByNumber(9), -1);
  EXPECT_EQ(data->intervalByNumber(9), nullptr);

  // Removing number 3 frees the name with the suffix (2) but not the number, so the next interval
  // takes that name again with number 4.
  data->removeIntervalAt(2);
  RvRsCorridorInterval* fourth = data->appendInterval();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->number(), 4u);
  EXPECT_EQ(fourth->name(), CString(u"Интервал (2)"));
}

TEST_F(CorridorDataIntervals, NumbersContinueOnePastTheLargestAfterReopening) {
  {
    // The inner block closes the object before the drawing is saved.
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    for (int i = 0; i < 3; ++i) data->appendInterval();
    // Three appends alone would make the next number 4. With the remaining intervals renumbered to
    // 2 and 7, the reopened object has to answer 8, and the list's order plays no part.
    data->intervalAt(0)->setNumber(2);
    data->intervalAt(1)->setNumber(7);
    data->removeIntervalAt(2);
  }
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = saveAndReopen(back, dataId);
  ASSERT_FALSE(backId.isNull());
  AcDbObjectPointer<RvDbCorridorData> reopened(backId, AcDb::kForWrite);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  EXPECT_EQ(reopened->nextIntervalNumber(), 8u);
  EXPECT_EQ(reopened->intervalAt(1)->number(), 7u);
}

TEST_F(CorridorDataIntervals, AppendWithoutAnAlignmentAddsNothing) {
  RvDbCorridorData data(AcDbObjectId::kNull, 0);
  EXPECT_EQ(data.appendInterval(), nullptr);
  EXPECT_EQ(data.intervalCount(), 0);
  // A refused append uses up no number, so the counter still stands at 1.
  EXPECT_EQ(data.nextIntervalNumber(), 1u);
}

TEST_F(CorridorDataIntervals, BreakAndInsertGiveZeroLengthCopies) {
  const AcDbObjectId lineId = rvcrtest::appendLine(*db);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  RvRsCorridorInterval* first = data->appendInterval();
  first->setStationStart(20.0);
  first->setStationEnd(100.0);
  first->setAssemblyId(lineId);  // no assembly: the id stays, no targets
  // The id set above brings no targets, so one is added by hand for the copies to carry.
  first->targets().append(new RvRsTarget(u"Кромка", u"", RvRsTarget::kOffsetTarget, u"W"));
  first->setIsTransition(true);
  first->intervalSampleData().setTangentStep(5.0);

  // The interval runs from 20 to 100, so 19 and 100.5 fall outside it, and index 3 names no
  // interval. Each refusal leaves the list as it was.
  EXPECT_FALSE(data->breakInterval(0, 19.0));
  EXPECT_FALSE(data->breakInterval(0, 100.5));
  EXPECT_FALSE(data->breakInterval(3, 50.0));
  // The list goes from 20-100 to 20-20, 20-100 and then, broken at 60, to 20-20, 20-60, 60-100.
  // Inserting after index 2 adds 100-100 at the end, and inserting before index 0 adds another
  // 20-20 in front, which makes five.
  ASSERT_TRUE(data->breakInterval(0, 20.0));  // at the start: a zero-length first part
  ASSERT_TRUE(data->breakInterval(1, 60.0));
  ASSERT_NE(data->insertIntervalAfter(2), nullptr);
  ASSERT_NE(data->insertIntervalBefore(0), nullptr);
  // With five intervals the valid indexes are 0 to 4, so both calls return null and add nothing.
  EXPECT_EQ(data->insertIntervalBefore(-1), nullptr);
  EXPECT_EQ(data->insertIntervalAfter(5), nullptr);

  const double ranges[][2] = {{20, 20}, {20, 20}, {20, 60}, {60, 100}, {100, 100}};
  ASSERT_EQ(data->intervalCount(), 5);
  for (int i = 0; i < 5; ++i) {
    const RvRsCorridorInterval* interval = data->intervalAt(i);
    EXPECT_DOUBLE_EQ(interval->stationStart(), ranges[i][0]) << i;
    EXPECT_DOUBLE_EQ(interval->stationEnd(), ranges[i][1]) << i;
    EXPECT_EQ(interval->assemblyId(), lineId) << i;
    ASSERT_EQ(interval->targets().length(), 1) << i;
    EXPECT_EQ(interval->targets()[0]->key(), CString(u"W"));
    EXPECT_EQ(interval->targets()[0]->ownerDbObject(), data.object());
    EXPECT_TRUE(interval->isTransition());
    EXPECT_DOUBLE_EQ(interval->intervalSampleData().tangentStep(), 5.0);
    EXPECT_EQ(interval->intervalSampleData().parentInterval(), interval) << i;
  }
  // The broken interval keeps its number; every part made is new and numbered after it.
  EXPECT_EQ(data->intervalAt(3)->number(), 1u);
  // A set drops duplicates, so a size of 5 proves that all five values differ.
  std::set<Adesk::UInt32> numbers;
  std::set<CString> names;
  for (int i = 0; i < 5; ++i) {
    numbers.insert(data->intervalAt(i)->number());
    names.insert(data->intervalAt(i)->name());
    EXPECT_EQ(data->intervalAt(i)->name().Find(u"Интервал"), 0) << i;
  }
  EXPECT_EQ(numbers.size(), 5u);
  EXPECT_EQ(names.size(), 5u);
  // One append and four new parts used the numbers 1 to 5. The refused calls took none.
  EXPECT_EQ(data->nextIntervalNumber(), 6u);
}

TEST_F(CorridorDataIntervals, IndexesOutsideTheListsGiveNothing) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  data->appendInterval();
  // With one interval, index 1 is just past the end. The description lists are empty, so all three
  // indexes lie outside them too, and the removals must change nothing.
  for (int index : {-1, 1, 100}) {
    EXPECT_EQ(data->intervalAt(index), nullptr) << index;
    EXPECT_EQ(data->surfaceDescriptionAt(index), nullptr) << index;
    EXPECT_EQ(data->slopeDescriptionAt(index), nullptr) << index;
    data->removeIntervalAt(index);
    data->removeSurfaceDescription(index);
    data->removeSlopeDescription(index);
  }
  EXPECT_EQ(data->intervalCount(), 1);
  const RvDbCorridorData& constData = *data.object();
  // Reading through a const reference selects the const overload, which needs its own check of the
  // index.
  EXPECT_EQ(constData.intervalAt(1), nullptr);
}

TEST_F(CorridorDataIntervals, DescriptionsAreMadeForThisCorridorAndRemovedByIndex) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  EXPECT_EQ(data->createSurfaceDescription(), 0);
  EXPECT_EQ(data->createSurfaceDescription(), 1);
  EXPECT_EQ(data->createSlopeDescription(), 0);
  data->surfaceDescriptionAt(0)->setNameNoCheck(u"Первая");
  data->surfaceDescriptionAt(1)->setNameNoCheck(u"Вторая");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(data->surfaceDescriptionAt(i)->corridorData(), data.object());
    EXPECT_EQ(data->surfaceDescriptionAt(i)->ownerDbObject(), data.object());
  }
  EXPECT_EQ(data->slopeDescriptionAt(0)->corridorData(), data.object());
  // Removing an entry moves the later ones down, so the second description is then found at index
  // 0.
  data->removeSurfaceDescription(0);
  ASSERT_EQ(data->surfaceDescriptionsCount(), 1);
  EXPECT_EQ(data->surfaceDescriptionAt(0)->name(), CString(u"Вторая"));
  data->removeSlopeDescription(0);
  EXPECT_EQ(data->slopeDescriptionsCount(), 0);
}

TEST_F(CorridorDataIntervals, CopiesOwnTheirEntriesAndLeaveTheFlagClear) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  data->appendInterval()->targets().append(new RvRsTarget(u"Т", u"", RvRsTarget::kOffsetTarget, u"K"));
  data->createSurfaceDescription();
  data->createSlopeDescription();
  const RvDbCorridorData made;  // as the host makes it
  EXPECT_TRUE(made.checkDrawingVersion());
  // The copy lives outside the database, so its owner pointers must lead to the copy itself and
  // not to the stored object.
  RvDbCorridorData copy(*data.object());
  EXPECT_FALSE(copy.checkDrawingVersion());
  EXPECT_EQ(copy.alignmentId(), alignmentId);
  EXPECT_EQ(copy.nextIntervalNumber(), 2u);
  ASSERT_EQ(copy.intervalCount(), 1);
  EXPECT_EQ(copy.intervalAt(0)->ownerDbObject(), &copy);
  EXPECT_EQ(copy.intervalAt(0)->targets()[0]->ownerDbObject(), &copy);
  // The target must be a separate object. If both intervals held the same one, its owner could not
  // be right for each of them.
  EXPECT_NE(copy.intervalAt(0)->targets()[0], data->intervalAt(0)->targets()[0]);
  EXPECT_EQ(copy.surfaceDescriptionAt(0)->corridorData(), &copy);
  EXPECT_EQ(copy.slopeDescriptionAt(0)->corridorData(), &copy);
}

}  // namespace
