// Placement of labels on alignments (station and offset, element and parameter, PI index) and the
// conversion of the label records of old drawings into label entities listed in their alignment's set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgLabelConvert.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvRsAlignmentLabel.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "plan/RvRsPlanEntity.h"

namespace rvaglabelconv {
// Fills both coordinates of the dragged position in the old records, far from every point these
// tests use.
constexpr double kNoValue = -1e20;

// Starts each test with placement converters registered and a label style in the drawing. Old
// records are written as bytes and read into an alignment's set, so a conversion begins from the
// state that loading produces. Results are then read back from the alignment and its labels.
class LabelConversion : public rvagtest::StyledAlignmentTest {
protected:
  void SetUp() override {
    rvagtest::StyledAlignmentTest::SetUp();
    // The converters are registered for the test when the module has not done so, and removed after.
    mRegistered = RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementStationOffset) == nullptr;
    if (mRegistered) rvagRegisterPlacementConverters();
    labelStyle = rvagtest::addLinked(db, u"Стиль подписи");
  }
  void TearDown() override {
    if (mRegistered) rvagRemovePlacementConverters();
    rvagtest::StyledAlignmentTest::TearDown();
  }

  // The line runs east from the origin, so a point's x is its station and its y is zero on the
  // line: station 120 is (120, 0). It has no corner.
  AcDbObjectId straight(double length) {
    RvRsAlignmentPlan plan;
    rvagtest::setPolylinePlan(plan, {AcGePoint2d(0.0, 0.0), AcGePoint2d(length, 0.0)});
    return addAlignment(plan);
  }

  // A label set record of the version before label entities, holding the records.
  std::string oldSetBytes(const std::vector<RvRsAlignmentLabel>& records) {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    const RvDbAlignmentLabelSet plain;
    // The qualified call writes just the base class part, which lets the fields after it be laid
    // out by hand in the older form.
    plain.RvDbLabelSet::dwgOutFields(&f);
    // The fields are told apart by position alone: this number, one value per flag, a zero, the
    // record count, the records and a final zero. Changing the order or the width of one would
    // shift everything read after it. For the three records of giveOldRecords the count written is
    // 3.
    f.writeUInt32(2);
    for (int i = 0; i < RvDbAlignmentLabelSet::kFlagCount; ++i) f.writeInt32(1);
    f.writeInt32(0);
    f.writeInt32(Adesk::Int32(records.size()));
    for (const auto& record : records) record.dwgOutFields(&f);
    f.writeInt32(0);
    return rvagtest::filedBytes(f);
  }

  // Three old records on the alignment: a PI label, a station-offset label fixed in XY and one by
  // station and offset.
  void giveOldRecords(const AcDbObjectId& id) {
    std::vector<RvRsAlignmentLabel> records;
    records.emplace_back(labelStyle, 0, id);
    // The last argument decides how the pair is read: true makes (50, 3) a drawing coordinate,
    // while false below makes (120, -3.5) station 120 with offset -3.5.
    records.emplace_back(labelStyle, AcGePoint2d(50.0, 3.0), true);
    records.emplace_back(labelStyle, AcGePoint2d(120.0, -3.5), false);
    const ACHAR* names[] = {u"Вершина", u"Точка", u"Пикет"};
    for (size_t i = 0; i < records.size(); ++i) {
      records[i].setName(names[i]);
      records[i].setDescription(u"Описание");
      records[i].setDraggedPosition(AcGePoint2d(kNoValue, kNoValue));
    }
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(rvagtest::readRecord(alignment->labelSet(), oldSetBytes(records), &db), Acad::eOk);
    // Checking the count before any conversion separates a record that was read wrongly from a
    // label that was converted wrongly.
    EXPECT_EQ(alignment->labelSet().oldLabelCount(), 3);
    alignment->close();
  }

  // The counts start at -1, so an alignment that could not be opened is not mistaken for one with
  // an empty set.
  struct SetState {
    int labels = -1;
    int oldRecords = -1;
    AcDbObjectIdArray ids;
  };
  // Copies the counts and ids and closes the alignment before returning, so a test can run another
  // conversion without holding it open.
  SetState stateOf(const AcDbObjectId& id) {
    SetState state;
    RvDbAlignment* alignment = nullptr;
    if (acdbOpenObject(alignment, id, AcDb::kForRead) != Acad::eOk) return state;
    state.labels = alignment->labelSet().labelCount();
    state.oldRecords = alignment->labelSet().oldLabelCount();
    state.ids = alignment->labelSet().getLabelsArray();
    alignment->close();
    return state;
  }

  AcDbObjectId labelStyle;

private:
  // True only when this test registered the converters; TearDown then leaves alone those that were
  // there before.
  bool mRegistered = false;
};

// The straight alignment has no corner, yet its PI record must convert as well, keeping index 0.
// Two alignments also show that the conversion goes on past the first and gives each label to its
// own alignment.
TEST_F(LabelConversion, TwoAlignmentsWithThreeOldRecordsEachGiveSixListedLabels) {
  const AcDbObjectId first = straight(450.0);
  const AcDbObjectId second = addAlignment(rvagtest::cornerPlanR50());
  giveOldRecords(first);
  giveOldRecords(second);
  rvagConvertOldLabels();
  for (const AcDbObjectId& id : {first, second}) {
    const SetState state = stateOf(id);
    EXPECT_EQ(state.labels, 3);
    EXPECT_EQ(state.oldRecords, 0);
    for (int i = 0; i < state.ids.length(); ++i) {
      RvDbAlignmentLabel* label = nullptr;
      ASSERT_EQ(acdbOpenObject(label, state.ids[i], AcDb::kForRead), Acad::eOk);
      // Every label is placed on its alignment; only the PI record named an alignment of its own.
      EXPECT_EQ(label->labeledObject(), id);
      EXPECT_EQ(label->alignment(), i == 0 ? id : AcDbObjectId::kNull);
      EXPECT_EQ(label->description(), CString(u"Описание"));
      const RvStPlacement& placement = label->placement();
      // The listed ids follow the order of the records, so the position tells which record a label
      // came from: 0 is the PI, 1 the XY point and 2 the station and offset.
      switch (i) {
        case 0:
          EXPECT_EQ(label->type(), RvAg::kStyleLabelPI);
          EXPECT_EQ(label->name(), CString(u"Вершина"));
          EXPECT_EQ(placement.placementType(), RvSt::kPlacementPIIndex);
          EXPECT_EQ(placement.vertexIndex(), 0);
          break;
        case 1:
          EXPECT_EQ(placement.placementType(), RvSt::kPlacementCoordinate);
          EXPECT_TRUE(placement.coordinate().isEqualTo(AcGePoint2d(50.0, 3.0)));
          break;
        default:
          EXPECT_EQ(label->name(), CString(u"Пикет"));
          EXPECT_EQ(placement.placementType(), RvSt::kPlacementStationOffset);
          EXPECT_DOUBLE_EQ(placement.station(), 120.0);
          EXPECT_DOUBLE_EQ(placement.offset(), -3.5);
          break;
      }
      label->close();
    }
  }
}

TEST_F(LabelConversion, ARecordWhoseLabelCannotBeAddedStaysARecordUntilALaterConversion) {
  const AcDbObjectId id = straight(450.0);
  giveOldRecords(id);
  // Model space held open for write refuses the new labels.
  AcDbBlockTable* table = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  table->close();
  rvagConvertOldLabels();
  SetState state = stateOf(id);
  EXPECT_EQ(state.labels, 0);
  // All three records must survive the refused run, since removing one before its label exists
  // would lose its data.
  EXPECT_EQ(state.oldRecords, 3);
  // Releasing model space is the one change between the two runs, so the second shows that the
  // kept records can still be converted.
  model->close();
  rvagConvertOldLabels();
  state = stateOf(id);
  EXPECT_EQ(state.labels, 3);
  EXPECT_EQ(state.oldRecords, 0);
}

TEST_F(LabelConversion, ADrawingWithoutAlignmentsOrRecordsChangesNothing) {
  // This call comes before the test adds an alignment; the next one meets an alignment whose set
  // is empty.
  rvagConvertOldLabels();
  const AcDbObjectId id = straight(100.0);
  rvagConvertOldLabels();
  const SetState state = stateOf(id);
  EXPECT_EQ(state.labels, 0);
  EXPECT_EQ(state.oldRecords, 0);
}

// Runs the converter on the alignment opened for read.
bool convert(const AcDbObjectId& id, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  // Direction 1 computes the point from the placement, and direction 0 updates the placement from
  // the point. False covers both a refused conversion and an entity that could not be opened.
  const bool done = rvagAlignmentPlacementConvert(entity, placement, point, direction);
  entity->close();
  return done;
}

TEST_F(LabelConversion, StationAndOffsetPlacementsTurnIntoPointsAndBack) {
  const AcDbObjectId id = straight(450.0);
  RvStPlacement placement = RvStPlacement::newStationOffset(120.0, 0.0, nullptr);
  AcGePoint2d point;
  ASSERT_TRUE(convert(id, placement, point, 1));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(120.0, 0.0)));
  // Station 0 differs from the expected 200, so the result can only come from the picked point.
  RvStPlacement back = RvStPlacement::newStationOffset(0.0, 0.0, nullptr);
  AcGePoint2d picked(200.0, 0.0);
  ASSERT_TRUE(convert(id, back, picked, 0));
  EXPECT_NEAR(back.station(), 200.0, 1e-9);
  EXPECT_NEAR(back.offset(), 0.0, 1e-9);
}

TEST_F(LabelConversion, PIIndexPlacementsTakeTheNearestPIAndRefuseAnIndexOutOfRange) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  RvStPlacement placement = RvStPlacement::newPIIndex(0, nullptr);
  AcGePoint2d point;
  ASSERT_TRUE(convert(id, placement, point, 1));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(100.0, 0.0), AcGeTol(1e-6, 1e-6)));
  // The plan has a single PI at (100, 0), so 0 is its one valid index and 1 is the first beyond
  // the range.
  RvStPlacement outside = RvStPlacement::newPIIndex(1, nullptr);
  AcGePoint2d unchanged(7.0, 7.0);
  EXPECT_FALSE(convert(id, outside, unchanged, 1));
  EXPECT_TRUE(unchanged.isEqualTo(AcGePoint2d(7.0, 7.0)));
  // Index 5 would be out of range in the other direction, but here it is only overwritten. The
  // picked point is about 3.6 from the PI, the square root of 2² + 3², and the index becomes 0.
  RvStPlacement picked = RvStPlacement::newPIIndex(5, nullptr);
  AcGePoint2d near(98.0, 3.0);
  ASSERT_TRUE(convert(id, picked, near, 0));
  EXPECT_EQ(picked.vertexIndex(), 0);
}

TEST_F(LabelConversion, ElementPlacementsRoundTripAndNeedTheirElement) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
  // Element placements refer to an element's number, not its position in the plan, so the number
  // is read from the plan.
  const int firstNumber = alignment->plan().at(0)->number();
  alignment->close();
  // A point on the first tangent, 35 from the start: its element parameter leads back to it.
  RvStPlacement placement = RvStPlacement::newElement(firstNumber, 0.0, nullptr);
  // The arc of R 50 turns 60 degrees and takes 50 tan 30°, about 28.87, off the tangent. The
  // tangent therefore ends near x = 71.13, and x = 35 lies on it.
  AcGePoint2d point(35.0, 0.0);
  ASSERT_TRUE(convert(id, placement, point, 0));
  AcGePoint2d back;
  ASSERT_TRUE(convert(id, placement, back, 1));
  EXPECT_TRUE(back.isEqualTo(AcGePoint2d(35.0, 0.0), AcGeTol(1e-6, 1e-6)));
  // The point lies on another element than the placement names.
  RvStPlacement other = RvStPlacement::newElement(firstNumber + 1000, 0.0, nullptr);
  // The point still lies on the first tangent, so the foreign number alone causes this refusal.
  // The next call has no element with that number to compute a point from.
  EXPECT_FALSE(convert(id, other, point, 0));
  EXPECT_FALSE(convert(id, other, back, 1));
}

TEST_F(LabelConversion, OtherEntitiesAndOtherPlacementTypesAreRefused) {
  const AcDbObjectId linked = rvagtest::addLinked(db, u"Не трасса");
  RvStPlacement placement = RvStPlacement::newStationOffset(1.0, 0.0, nullptr);
  AcGePoint2d point;
  EXPECT_FALSE(convert(linked, placement, point, 1));
  const AcDbObjectId id = straight(100.0);
  // The entity is now an alignment and a distance of 1 fits its length of 100, which leaves the
  // placement type as the reason for refusal.
  RvStPlacement distance = RvStPlacement::newDistance(1.0, nullptr);
  EXPECT_FALSE(convert(id, distance, point, 1));
}
}  // namespace rvaglabelconv
