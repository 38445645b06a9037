/*
 * Checks how a profile keeps its chain of PVIs and the records tied to it: views with their
 * overrides, offset parts and station data. After a change to the chain the tests compare
 * stations, numbers and the links between neighbours, because order, numbering and links must stay
 * in step. Numbers follow creation, not position, so an insertion in the middle gets the next free
 * number. Several tests also check that a refused change leaves everything as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "rvstValueFactory.h"

using rvpfentitytest::detachedProfile;

namespace {

class ProfileEntityChainTest : public ::testing::Test {
protected:
  // Runs once before the first test of the suite, not before each test.
  static void SetUpTestSuite() { rvpfentitytest::registerProfileEntityClasses(); }
};

std::vector<double> chainStations(const RvDbProfile& profile) {
  std::vector<double> stations;
  for (int i = 0; i < profile.pviCount(); ++i) stations.push_back(profile.pviAt(i)->station());
  return stations;
}

// Every PVI links to its array neighbours and belongs to the profile.
void expectChainLinked(const RvDbProfile& profile) {
  // The ends count as well: the first PVI must have no previous one and the last no next one, so a
  // stale link left by a removal is caught.
  for (int i = 0; i < profile.pviCount(); ++i) {
    const RvRsProfilePVI* pvi = profile.pviAt(i);
    EXPECT_EQ(pvi->ownerDbObject(), &profile);
    EXPECT_EQ(pvi->prevPVI(), i == 0 ? nullptr : profile.pviAt(i - 1)) << i;
    EXPECT_EQ(pvi->nextPVI(), i + 1 == profile.pviCount() ? nullptr : profile.pviAt(i + 1)) << i;
  }
}

// In these defaults -1e20 marks a station that is not set and -1 a number that is not set. A
// changed default shows up here first, and it also changes the other tests that start from a new
// profile.
TEST_F(ProfileEntityChainTest, NewProfileHoldsTheDefaultsOfEveryField) {
  RvDbProfile profile;
  const RvDbProfile::Options& f = profile.options();
  EXPECT_TRUE(f.alignmentId.isNull());
  EXPECT_EQ(f.profileNumber, -1);
  EXPECT_EQ(profile.nextPVINumber(), 1u);
  EXPECT_EQ(profile.viewCount(), 0);
  EXPECT_EQ(profile.pviCount(), 0);
  EXPECT_TRUE(f.driverId.isNull());
  EXPECT_TRUE(f.showTooltip);
  EXPECT_TRUE(f.profileOtherId.isNull());
  EXPECT_FALSE(f.showTooltipProfileOther);
  EXPECT_FALSE(f.showTooltipProfileDifference);
  EXPECT_EQ(f.surfaceName, u"");
  EXPECT_FALSE(f.updateDynamic);
  EXPECT_EQ(f.tableFixingNumber, -1);
  EXPECT_FALSE(f.useRangeStation);
  EXPECT_EQ(f.rangeStartStation, -1e20);
  EXPECT_EQ(f.rangeEndStation, -1e20);
  EXPECT_EQ(f.outBorderMode, 0);
  EXPECT_EQ(f.outBorderElevation, 0.0);
  EXPECT_EQ(f.profileType, RvPf::kProfileSimple);
  EXPECT_TRUE(f.profileSourceId.isNull());
  EXPECT_TRUE(f.superimposedIds.isEmpty());
  EXPECT_EQ(f.superimposedCurveStep, 10.0);
  EXPECT_EQ(f.superimposedStartStation, -1e20);
  EXPECT_EQ(f.superimposedEndStation, -1e20);
  EXPECT_FALSE(f.isAddPointsStations);
  EXPECT_TRUE(f.isAddPointsStartEnd);
  EXPECT_FALSE(f.isAddPointsByStep);
  EXPECT_EQ(f.pointsStep, 10.0);
  EXPECT_TRUE(f.isAddPointsIntersect);
  EXPECT_FALSE(f.isAddPointsFixingTable);
  EXPECT_FALSE(f.isAddPointsVGP);
  EXPECT_EQ(f.profileVGPNumber, -1);
  EXPECT_FALSE(f.isRoundElevation);
  EXPECT_EQ(f.roundPrecitionElevation, 2);
  EXPECT_EQ(f.alignmentOffset, 0.0);
  EXPECT_FALSE(profile.isRecalculated());
  EXPECT_TRUE(f.recreateProfile);
  EXPECT_EQ(f.offset, 0.0);
  EXPECT_EQ(profile.offsetPartCount(), 0);
  EXPECT_EQ(f.offsetStartStation, -1e20);
  EXPECT_EQ(f.offsetEndStation, -1e20);
  EXPECT_TRUE(f.offsetProfileIds.isEmpty());
  EXPECT_EQ(f.workStationDataName, u"");
  EXPECT_EQ(f.superimposedSampleType, RvPf::kSampleByCurves);
  EXPECT_EQ(f.superimposedStationStep, 20.0);
  EXPECT_FALSE(f.isCreatedModeAdvanced);
  EXPECT_EQ(f.advancedCurveStep, 10.0);
  EXPECT_EQ(profile.startPVIDescription(), u"НП");
  EXPECT_EQ(profile.endPVIDescription(), u"КП");
  EXPECT_EQ(profile.midPVIDescription(), CString(u"ВУ") + rvstDefaultValueFormatString(0, u"Следующий счетчик"));
  // The expected text above comes from the same value factory, so an empty format would pass that
  // comparison; this check shows that something follows the two letters.
  EXPECT_GT(profile.midPVIDescription().GetLength(), 2);
  EXPECT_FALSE(profile.skipUserPVIDescription());
  EXPECT_TRUE(f.isAddPointsHGP);
  EXPECT_FALSE(f.isClearGradePoints);
  EXPECT_FALSE(f.isClearOffsetPoints);
  EXPECT_EQ(f.clearGradeValue, 0.1);
  EXPECT_EQ(f.clearOffsetValue, 0.5);
  EXPECT_EQ(profile.labelSet().ownerDbObject(), &profile);
  EXPECT_EQ(profile.stationDataSet().ownerDbObject(), &profile);
  // Unlike the label set and the station data set, the marker factory of a new profile has no
  // owner.
  EXPECT_EQ(profile.markerFactory().ownerDbObject(), nullptr);
}

TEST_F(ProfileEntityChainTest, RegistrationGivesTheClassNameParentAndDxfName) {
  AcRxClass* cls = RvDbProfile::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CString(cls->name()), u"RvDbProfile");
  EXPECT_EQ(CString(cls->myParent()->name()), u"RvDbStyleEntity");
  EXPECT_EQ(CString(cls->dxfName()), u"RVDBPROFILE");
  const CString app = cls->appName();
  const CString tabs(u"\t\t\t\t\t\t");
  // A position of 0 means that the application name begins with this text; what follows the last
  // label is left open.
  EXPECT_EQ(app.Find(CString(u"RvProfile") + tabs + u"|Product Desc:     Профиль" + tabs +
                     u"|Company:          ВЕСТРА" + tabs + u"|WEB Address:      "),
            0)
      << CString(app).GetLength();
  RvDbProfile profile;
  EXPECT_EQ(profile.isA(), cls);
}

// Extremes and ends of small chains without curves.
struct ProfileChainExtremeCase {
  std::vector<AcGePoint2d> pvis;
  double start, startElevation, end, endElevation, low, high;
};

// Extremes need at least two PVIs: with none or one they stay -1e20, while the ends answer 0 for
// an empty chain and the single PVI for both ends. In the third case the low of 4 is at the middle
// PVI, so looking at the ends alone would not find it.
TEST_F(ProfileEntityChainTest, EndsAndExtremesFollowTheChain) {
  const ProfileChainExtremeCase cases[] = {
      {{}, 0, 0, 0, 0, -1e20, -1e20},
      {{{5, 7}}, 5, 7, 5, 7, -1e20, -1e20},
      {{{0, 10}, {50, 4}, {100, 7}}, 0, 10, 100, 7, 4, 10},
      {{{10, -3}, {20, 8}}, 10, -3, 20, 8, -3, 8},
  };
  for (const ProfileChainExtremeCase& c : cases) {
    RvDbProfile profile;
    for (const AcGePoint2d& p : c.pvis) ASSERT_NE(profile.pviAppend(p.x, p.y), nullptr);
    EXPECT_EQ(profile.startStation(), c.start);
    EXPECT_EQ(profile.startElevation(), c.startElevation);
    EXPECT_EQ(profile.endStation(), c.end);
    EXPECT_EQ(profile.endElevation(), c.endElevation);
    EXPECT_EQ(profile.minElevation(), c.low);
    EXPECT_EQ(profile.maxElevation(), c.high);
  }
}

TEST_F(ProfileEntityChainTest, IndexesOutsideTheChainGiveNoPVI) {
  RvDbProfile profile;
  EXPECT_EQ(profile.pviFirst(), nullptr);
  EXPECT_EQ(profile.pviLast(), nullptr);
  profile.pviAppend(0.0, 100.0);
  EXPECT_EQ(profile.pviAt(-1), nullptr);
  EXPECT_EQ(profile.pviAt(1), nullptr);
  // In a chain of one PVI the same record is both first and last.
  EXPECT_EQ(profile.pviFirst(), profile.pviLast());
}

// Stations must grow strictly, so 50 after 50 is refused just like 20 after 50.
TEST_F(ProfileEntityChainTest, AppendNumbersLinksAndRefusesStationsThatDoNotIncrease) {
  RvDbProfile profile;
  RvRsProfilePVI* first = profile.pviAppend(0.0, 100.0);
  RvRsProfilePVI* second = profile.pviAppend(50.0, 101.0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->number(), 1u);
  EXPECT_EQ(second->number(), 2u);
  EXPECT_EQ(profile.nextPVINumber(), 3u);
  EXPECT_EQ(profile.pviAppend(50.0, 5.0), nullptr);
  EXPECT_EQ(profile.pviAppend(20.0, 5.0), nullptr);
  // This form takes a ready record and answers with a bool; the profile owns the record only after
  // a true answer.
  auto* refused = new RvRsProfilePVI(49.0, 1.0);
  EXPECT_FALSE(profile.pviAppend(refused));
  delete refused;  // a refused record stays with the caller
  auto* taken = new RvRsProfilePVI(80.0, 1.0);
  EXPECT_TRUE(profile.pviAppend(taken));
  // The three refused attempts used up no number, so the record gets 3.
  EXPECT_EQ(taken->number(), 3u);
  EXPECT_EQ(profile.nextPVINumber(), 4u);
  EXPECT_EQ(chainStations(profile), (std::vector<double>{0, 50, 80}));
  expectChainLinked(profile);
  EXPECT_EQ(profile.pviFirst(), first);
  EXPECT_EQ(profile.pviLast(), taken);
}

// Half a tolerance away still finds the PVI at 10, three tolerances away does not.
TEST_F(ProfileEntityChainTest, LookupByStationUsesTheEqualPointTolerance) {
  auto profile = detachedProfile({{0, 1}, {10, 2}, {20, 3}});
  const double tol = AcGeContext::gTol.equalPoint();
  EXPECT_EQ(profile->pviAt(10.0 + 0.5 * tol), profile->pviAt(1));
  EXPECT_EQ(profile->pviAt(10.0 + 3.0 * tol), nullptr);
  EXPECT_TRUE(profile->pviContains(20.0));
  EXPECT_FALSE(profile->pviContains(15.0));
  // Insertion uses the same kind of match: a station within the tolerance of a PVI counts as a
  // duplicate and is refused.
  EXPECT_EQ(profile->pviInsert(10.0 + 0.5 * tol, 9.0), nullptr);
  EXPECT_EQ(profile->pviCount(), 3);
}

// The point (5, 0) is 5 from both the first and second PVI, and the first is returned. For (11,
// 30) the height difference is 30 to all three PVIs, so the station decides and the one at 10
// wins.
TEST_F(ProfileEntityChainTest, ClosestPVIIsMeasuredInThePlaneAndTheEarlierWinsATie) {
  RvDbProfile empty;
  EXPECT_EQ(empty.pviFindClosest(0, 0), nullptr);
  auto profile = detachedProfile({{0, 0}, {10, 0}, {20, 0}});
  EXPECT_EQ(profile->pviFindClosest(5.0, 0.0), profile->pviAt(0));
  EXPECT_EQ(profile->pviFindClosest(11.0, 30.0), profile->pviAt(1));
  EXPECT_EQ(profile->pviFindClosest(100.0, 0.0), profile->pviAt(2));
}

struct ProfileInsertCase {
  double station;
  int index;
};

TEST_F(ProfileEntityChainTest, InsertPlacesTheStationInOrderAndNumbersIt) {
  // One station before the chain, one in each gap and one after the end, with the index where it
  // must land.
  const ProfileInsertCase cases[] = {{-5.0, 0}, {5.0, 1}, {15.0, 2}, {25.0, 3}};
  for (const ProfileInsertCase& c : cases) {
    auto profile = detachedProfile({{0, 1}, {10, 2}, {20, 3}});
    RvRsProfilePVI* pvi = profile->pviInsert(c.station, 4.0);
    ASSERT_NE(pvi, nullptr) << c.station;
    EXPECT_EQ(profile->pviAt(c.index), pvi) << c.station;
    // The chain already used 1 to 3, so the new PVI gets 4 wherever it lands, even at index 0.
    EXPECT_EQ(pvi->number(), 4u);
    EXPECT_EQ(profile->nextPVINumber(), 5u);
    expectChainLinked(*profile);
  }
  RvDbProfile empty;
  RvRsProfilePVI* only = empty.pviInsert(7.0, 1.0);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(empty.pviAt(0), only);
  // Insertion calculates the profile itself, so no separate calculate() is needed here, even with
  // a single PVI.
  EXPECT_TRUE(empty.isRecalculated());
}

// A vertical curve needs a grade on both sides. Once the PVI at 0 is gone, the one at 100 has no
// grade before it, so its curve must go too.
TEST_F(ProfileEntityChainTest, RemovingTheFirstPVILeavesANewFirstWithoutLinkOrCurve) {
  auto profile = detachedProfile({{0, 100}, {100, 102}, {200, 100}, {300, 103}});
  ASSERT_TRUE(profile->pviAt(1)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 40.0, 0.0, 0.0));
  ASSERT_TRUE(profile->calculate());
  profile->pviRemoveAt(0);
  ASSERT_EQ(profile->pviCount(), 3);
  EXPECT_EQ(profile->pviFirst()->station(), 100.0);
  EXPECT_EQ(profile->pviFirst()->prevPVI(), nullptr);
  EXPECT_EQ(profile->pviFirst()->curveType(), RvRsProfilePVI::kCurveNone);
  expectChainLinked(*profile);
  // The chain has three PVIs here, so 3 and -1 are both outside it and are ignored.
  profile->pviRemoveAt(3);
  profile->pviRemoveAt(-1);
  EXPECT_EQ(profile->pviCount(), 3);
  profile->pviRemoveAt(2);
  EXPECT_EQ(chainStations(*profile), (std::vector<double>{100, 200}));
  EXPECT_EQ(profile->pviLast()->nextPVI(), nullptr);
}

// The curve of 150 at station 100 covers 25 to 175. With a new neighbour at 160 it would run past
// that PVI, so the calculation fails and the insertion must be undone completely, including links,
// numbers and the curve.
TEST_F(ProfileEntityChainTest, AnInsertionThatFailsToCalculateLeavesThePVIsAsTheyWere) {
  auto profile = detachedProfile({{0, 100}, {100, 102}, {200, 100}});
  ASSERT_TRUE(profile->pviAt(1)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 150.0, 0.0, 0.0));
  ASSERT_TRUE(profile->calculate());
  // Station 150 lies on the curve, so comparing this elevation afterwards also shows that the
  // calculated geometry is back, not just the PVIs.
  const double before = profile->elevationAt(150.0);
  // A PVI at 160 falls inside the curve of the middle PVI, which then no longer fits.
  EXPECT_EQ(profile->pviInsert(160.0, 101.0), nullptr);
  EXPECT_EQ(chainStations(*profile), (std::vector<double>{0, 100, 200}));
  expectChainLinked(*profile);
  EXPECT_EQ(profile->pviAt(1)->curveType(), RvRsProfilePVI::kCurveParabolic);
  EXPECT_EQ(profile->pviAt(1)->lengthProjection(), 150.0);
  EXPECT_NEAR(profile->elevationAt(150.0), before, 1e-12);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(profile->pviAt(i)->number(), static_cast<uint32_t>(i + 1));
}

// Appending to an emptied chain starts again at 1, unlike removing a single PVI, which leaves a
// gap in the numbers.
TEST_F(ProfileEntityChainTest, RemoveAllRestartsTheNumbering) {
  auto profile = detachedProfile({{0, 1}, {10, 2}});
  profile->pviRemoveAll();
  EXPECT_EQ(profile->pviCount(), 0);
  EXPECT_EQ(profile->nextPVINumber(), 1u);
  EXPECT_EQ(profile->pviAppend(3.0, 1.0)->number(), 1u);
}

// Removing the middle PVI leaves the numbers 1 and 3, and the copies keep that gap. Assignment
// differs: it numbers its copies again from 1.
TEST_F(ProfileEntityChainTest, LoadPVIsCopiesKeepingNumbers) {
  auto source = detachedProfile({{0, 1}, {10, 2}, {20, 3}});
  source->pviRemoveAt(1);
  RvDbProfile target;
  target.loadPVIs(source.get());
  ASSERT_EQ(target.pviCount(), 2);
  EXPECT_EQ(target.pviAt(0)->number(), 1u);
  EXPECT_EQ(target.pviAt(1)->number(), 3u);
  // The target holds records of its own, so either profile can be destroyed without harming the
  // other.
  EXPECT_NE(target.pviAt(0), source->pviAt(0));
  expectChainLinked(target);
}

TEST_F(ProfileEntityChainTest, AssignmentRenumbersThePVICopies) {
  RvDbProfile source;
  for (const uint32_t number : {5u, 9u, 12u}) {
    // Setting the next number before each append gives 5, 9 and 12 at stations 50, 90 and 120.
    // With such gaps a copy that kept its numbers could not pass for a renumbered one.
    source.setNextPVINumber(number);
    ASSERT_NE(source.pviAppend(number * 10.0, 1.0), nullptr);
  }
  RvDbProfile::Options options = source.options();
  options.profileNumber = 7;
  options.surfaceName = u"Поверхность";
  options.offset = 2.5;
  source.setOptions(options);
  // The flag is set so that the copy's false below proves that assignment does not carry it over.
  source.setRecalcualted(true);
  RvDbProfile copy;
  copy = source;
  ASSERT_EQ(copy.pviCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.pviAt(i)->number(), static_cast<uint32_t>(i + 1));
  EXPECT_EQ(copy.nextPVINumber(), 4u);
  expectChainLinked(copy);
  EXPECT_EQ(copy.profileNumber(), 7);
  EXPECT_EQ(copy.options().surfaceName, u"Поверхность");
  EXPECT_EQ(copy.offset(), 2.5);
  EXPECT_FALSE(copy.isRecalculated());
  // Self-assignment must not clear the PVIs before copying them from the same object.
  copy = copy;
  EXPECT_EQ(copy.pviCount(), 3);
  std::unique_ptr<RvDbProfile> cloned(static_cast<RvDbProfile*>(source.clone()));
  EXPECT_EQ(cloned->pviCount(), 3);
  EXPECT_EQ(cloned->pviAt(2)->number(), 3u);
  // The sets held inside the clone must name the clone as owner; if they still named the source,
  // they would point to an object with a life of its own.
  EXPECT_EQ(cloned->labelSet().ownerDbObject(), cloned.get());
  EXPECT_EQ(cloned->stationDataSet().ownerDbObject(), cloned.get());
}

TEST_F(ProfileEntityChainTest, ViewsKeepOneRecordEachAndCopiesAreReowned) {
  AcDbDatabase db;
  // The profile stores views by id, so two different ids that the database already has are enough
  // and no view has to be created.
  const AcDbObjectId a = db.modelSpaceId();
  const AcDbObjectId b = db.paperSpaceId();
  RvDbProfile profile;
  profile.viewAppend(a);
  auto* record = new RvRsProfileOverride;
  record->setDrawProfile(false);
  profile.viewAppend(b, record);
  ASSERT_EQ(profile.viewCount(), 2);
  EXPECT_EQ(profile.viewIdAt(1), b);
  // A view added without a record gets a default one, which draws the profile.
  EXPECT_TRUE(profile.overrideAt(0)->drawProfile());
  EXPECT_EQ(profile.override(b), record);
  // Adding the record with its view hands it to the profile, which becomes its owner.
  EXPECT_EQ(record->ownerDbObject(), &profile);
  EXPECT_EQ(profile.override(db.layerTableId()), nullptr);
  EXPECT_EQ(profile.viewAt(2, AcDb::kForRead), nullptr);
  EXPECT_EQ(profile.viewAt(-1, AcDb::kForRead), nullptr);

  RvDbProfile copy;
  copy = profile;
  ASSERT_EQ(copy.viewCount(), 2);
  // The copy makes its own override records with the same settings, and they and their label sets
  // belong to the copy.
  EXPECT_NE(copy.overrideAt(1), record);
  EXPECT_FALSE(copy.overrideAt(1)->drawProfile());
  EXPECT_EQ(copy.overrideAt(1)->ownerDbObject(), &copy);
  EXPECT_EQ(copy.overrideAt(1)->labelSet().ownerDbObject(), &copy);

  profile.viewRemove(a);
  ASSERT_EQ(profile.viewCount(), 1);
  // View and record go together: after the first view is removed, the second view's record moves
  // to index 0.
  EXPECT_EQ(profile.overrideAt(0), record);
  // Removing a view that is no longer listed changes nothing.
  profile.viewRemove(a);
  EXPECT_EQ(profile.viewCount(), 1);
  profile.overrideRemoveAll();
  // Clearing the overrides leaves the view list alone.
  EXPECT_EQ(profile.viewCount(), 1);
  profile.viewRemoveAll();
  EXPECT_EQ(profile.viewCount(), 0);
}

// Each part is a start station, an end station and a value. The part from 30 is added before the
// one from 10, so the order read back shows sorting by start station.
TEST_F(ProfileEntityChainTest, OffsetPartsStaySortedAndRefuseOverlaps) {
  RvDbProfile profile;
  EXPECT_TRUE(profile.offsetPartAppend({0, 5, 1}));
  EXPECT_TRUE(profile.offsetPartAppend({30, 40, 2}));
  EXPECT_TRUE(profile.offsetPartAppend({10, 20, 3}));
  // Sharing an end counts as an overlap: 5 ends the first part, and 30, the end of the next
  // attempt, starts another.
  EXPECT_FALSE(profile.offsetPartAppend({5, 8, 4}));
  EXPECT_FALSE(profile.offsetPartAppend({25, 30, 4}));
  // A part enclosing stored parts overlaps them as well.
  EXPECT_FALSE(profile.offsetPartAppend({-10, 50, 5}));
  const double starts[] = {0, 10, 30};
  ASSERT_EQ(profile.offsetPartCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(profile.offsetPartAt(i).startStation, starts[i]);
  // The value 3 was given with the part from 10 to 20, so it moved with its stations when the
  // parts were sorted.
  EXPECT_EQ(profile.offsetPartAt(1).value, 3);
}

}  // namespace

namespace {

// Station data refers to a PVI by index, so the index must shift when PVIs before it come or go.
// Row 1 means the PVI at 100: after 50 is inserted that PVI has index 2, and after 0 is removed it
// has index 1 again. Without the shift the row would silently point to another station.
TEST_F(ProfileEntityChainTest, StationDataReferencesFollowInsertedAndRemovedPVIs) {
  auto profile = detachedProfile({{0, 1}, {100, 2}, {200, 3}});
  auto* data = new RvRsProfileStationData;
  data->setName(u"Опоры");
  profile->stationDataSet().append(data);
  RvRsProfileStationDataValue* row = data->newValue();
  ASSERT_NE(row, nullptr);
  row->setStationPVI(1);
  ASSERT_NE(profile->pviInsert(50.0, 1.5), nullptr);
  EXPECT_EQ(data->at(0)->stationPVI(), 2);
  profile->pviRemoveAt(0);
  EXPECT_EQ(data->at(0)->stationPVI(), 1);
  // A reference to a removed PVI becomes that PVI's station.
  profile->pviRemoveAt(1);
  EXPECT_EQ(data->at(0)->stationPVI(), RvRsProfileStationDataValue::kLiteralStation);
  // The chain was 50, 100, 200 before the removal, so the row keeps 100 as a plain station and
  // loses no position.
  EXPECT_EQ(data->at(0)->station(), 100.0);
}

}  // namespace

namespace {

// Setting the same name twice must leave it unchanged, and the type name does not depend on the
// name that was set.
TEST_F(ProfileEntityChainTest, SetNameAssignsOnlyAChangedName) {
  RvDbProfile profile;
  profile.setName(u"Проектный");
  EXPECT_EQ(profile.name(), u"Проектный");
  profile.setName(u"Проектный");
  EXPECT_EQ(profile.name(), u"Проектный");
  EXPECT_EQ(profile.objectTypeName(), u"Профиль");
}

}  // namespace
