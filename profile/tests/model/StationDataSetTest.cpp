// The station data set: records by index and name, ownership, merge, sort, copying, registration.
#include <gtest/gtest.h>

#include "StationDataTestSupport.h"
#include "rxclass.h"

namespace {

using rvpfsdtest::StationDataDrawingTest;

// The suite adds no members. It relies on the base's SetUpTestSuite to register the classes before
// the first test runs, since RegisteredClass reads desc() without registering anything itself.
class StationDataSetTest : public StationDataDrawingTest {};

// Gives back a bare pointer that the caller must hand on. The tests pass each one to append and
// never delete it, because the set then answers for the record.
RvRsProfileStationData* stationDataSetRecord(const char16_t* name) {
  auto* record = new RvRsProfileStationData;
  record->setName(name);
  return record;
}

TEST_F(StationDataSetTest, RegisteredClass) {
  AcRxClass* desc = RvDbProfileStationDataSet::desc();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(CString(desc->name()), CString(u"RvDbProfileStationDataSet"));
  ASSERT_NE(desc->myParent(), nullptr);
  EXPECT_EQ(CString(desc->myParent()->name()), CString(u"RvDbStationDataSet"));
  EXPECT_EQ(CString(desc->dxfName()), CString(u"RVDBPROFILESTATIONDATASET"));
  const CString tabs(u"\t\t\t\t\t\t");
  const CString app(desc->appName());
  // The host keeps the text without its enclosing quotes.
  EXPECT_EQ(app.Find(CString(u"RvProfile") + tabs + u"|ProductDesc:      Набор пикетажных данных для профиля" + tabs +
                     u"|Company:          ВЕСТРА" + tabs + u"|WEB Address:      "),
            0);
  EXPECT_NE(app.Right(1), CString(u"\""));
  // create() gives a heap object that belongs to the caller, hence the delete below.
  AcRxObject* made = desc->create();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isKindOf(RvDbProfileStationDataSet::desc()));
  delete made;
}

TEST_F(StationDataSetTest, RecordsByIndexAndName) {
  RvDbProfileStationDataSet set;
  EXPECT_EQ(set.count(), 0);
  // With no owner given, a set names itself as the owner object.
  EXPECT_EQ(set.ownerDbObject(), &set);
  RvRsProfileStationData* first = stationDataSetRecord(u"X");
  // Names need not be unique: append takes a second "X", and the lookup by name then gives the one
  // with the lower index.
  RvRsProfileStationData* second = stationDataSetRecord(u"X");
  set.append(first);
  set.append(second);
  set.append(stationDataSetRecord(u"y"));
  EXPECT_EQ(set.count(), 3);
  EXPECT_EQ(set.at(0), first);
  EXPECT_EQ(set.at(u"X"), first);
  // The lookup tells case apart: "X" is there and "x" is not, just as "y" is found and "Y" is not.
  EXPECT_EQ(set.at(u"x"), nullptr);
  EXPECT_TRUE(set.isExist(u"y"));
  EXPECT_FALSE(set.isExist(u"Y"));
  EXPECT_EQ(first->ownerDbObject(), &set);
  // With three records the valid indexes are 0 to 2. Both 3 and -1 are ignored and the count stays
  // 3.
  set.removeAt(3);
  set.removeAt(-1);
  EXPECT_EQ(set.count(), 3);
  // From here on the variable first must not be used, as its record has left the set. The name "X"
  // now leads to second, which moved to index 0.
  set.removeAt(0);
  EXPECT_EQ(set.at(u"X"), second);
  set.removeAll();
  EXPECT_EQ(set.count(), 0);
}

TEST_F(StationDataSetTest, OwnerObjectPassesToRecordsAndRows) {
  RvDbProfileStationDataSet set;
  rvpfsdtest::fillStationDataSet(set);
  AcDbObject* owner = new rvpfsdtest::StationDataTestOwner;
  set.setOwnerDbObject(owner);
  EXPECT_EQ(set.ownerDbObject(), owner);
  EXPECT_EQ(set.at(0)->ownerDbObject(), owner);
  EXPECT_EQ(set.at(0)->at(1)->ownerDbObject(), owner);
  // A record that joins after the owner was set must get that owner as well, not the set.
  RvRsProfileStationData* added = stationDataSetRecord(u"новый");
  set.append(added);
  EXPECT_EQ(added->ownerDbObject(), owner);
  // Taking the owner away makes the set the owner object again, down to the rows. It also comes
  // before the delete, so that nothing in the set still points at the deleted object.
  set.setOwnerDbObject(nullptr);
  EXPECT_EQ(set.at(0)->at(0)->ownerDbObject(), &set);
  delete owner;
}

TEST_F(StationDataSetTest, SortOrdersByCodeUnits) {
  RvDbProfileStationDataSet set;
  for (const char16_t* name : {u"b", u"A", u"a", u"Б", u"B"}) set.append(stationDataSetRecord(name));
  set.sort();
  // The order is by the number of each code unit, not by alphabet or case: A is 0x41, B 0x42, a
  // 0x61, b 0x62 and the Cyrillic Б 0x0411, so capitals precede small Latin letters and Cyrillic
  // comes last.
  const char16_t* expected[] = {u"A", u"B", u"a", u"b", u"Б"};
  ASSERT_EQ(set.count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(set.at(i)->name(), CString(expected[i])) << i;
}

// A record of a name the set has lends only its missing columns; other records come as copies.
TEST_F(StationDataSetTest, MergeAddsMissingColumnsAndRecords) {
  RvDbProfileStationDataSet mine;
  RvRsProfileStationData* x = stationDataSetRecord(u"X");
  x->columnAppend(u"p", RvSt::kValueInteger, u"<[(Sn)]>");
  x->newValue()->setValue(0, 4);
  x->newValue();
  mine.append(x);
  RvDbProfileStationDataSet theirs;
  RvRsProfileStationData* otherX = stationDataSetRecord(u"X");
  // The caption "p" exists in both records with different types and formats. The receiving
  // record's integer column must win, so nothing of this one may show up after the merge.
  otherX->columnAppend(u"p", RvSt::kValueDouble, u"<[(P1)]>");
  otherX->columnAppend(u"q", RvSt::kValueString, u"<[(Cu)]>");
  // This default must not travel with column "q": after the merge the default of the new column is
  // empty.
  otherX->setDefaultValue(1, CString(u"умолч"));
  otherX->newValue();
  theirs.append(otherX);
  RvRsProfileStationData* z = stationDataSetRecord(u"Z");
  rvpfsdtest::fillStationDataRecord(*z);
  // fillStationDataRecord has just renamed the record to "Уклоны", so the name is set again.
  // Without this line the lookup of "Z" below would find nothing.
  z->setName(u"Z");
  theirs.append(z);

  mine.append(&theirs);
  ASSERT_EQ(mine.count(), 2);
  ASSERT_EQ(x->columnCount(), 2);
  EXPECT_EQ(x->valueType(0), RvSt::kValueInteger);
  EXPECT_EQ(x->valueFormat(0), CString(u"<[(Sn)]>"));
  EXPECT_EQ(x->valueCaption(1), CString(u"q"));
  EXPECT_EQ(x->valueType(1), RvSt::kValueString);
  EXPECT_EQ(x->valueFormat(1), CString(u"<[(Cu)]>"));
  EXPECT_EQ(x->defaultValueString(1), CString());
  // Still the two rows x had before. The row of otherX is not brought over; the old rows only grow
  // an empty cell for "q".
  ASSERT_EQ(x->count(), 2);
  EXPECT_EQ(x->at(0)->valueInteger(0), 4);
  EXPECT_EQ(x->at(0)->valueString(1), CString());
  EXPECT_EQ(x->at(1)->valueInteger(1), 0);
  RvRsProfileStationData* copied = mine.at(u"Z");
  ASSERT_NE(copied, nullptr);
  // The merge leaves z with its own set, so the record in mine has to be another object with mine
  // as its owner.
  EXPECT_NE(copied, z);
  EXPECT_EQ(copied->ownerDbObject(), &mine);
  rvpfsdtest::expectSameStationDataRecord(*copied, *z);
}

TEST_F(StationDataSetTest, ClearDataKeepsRecordsAndColumns) {
  RvDbProfileStationDataSet set;
  rvpfsdtest::fillStationDataSet(set);
  set.clearData();
  ASSERT_EQ(set.count(), 2);
  EXPECT_EQ(set.at(0)->count(), 0);
  EXPECT_EQ(set.at(0)->columnCount(), 3);
  EXPECT_EQ(set.at(1)->count(), 0);
  // On a set that already holds records, createDefault adds none.
  set.createDefault();
  EXPECT_EQ(set.count(), 2);
}

TEST_F(StationDataSetTest, AssignmentCopiesRecordsAndKeepsTheOwner) {
  RvDbProfileStationDataSet source;
  rvpfsdtest::fillStationDataSet(source);
  AcDbObject* owner = new rvpfsdtest::StationDataTestOwner;
  RvDbProfileStationDataSet target;
  target.setOwnerDbObject(owner);
  // This record must be gone after the assignment: the comparison expects the source's two records
  // and nothing else.
  target.append(stationDataSetRecord(u"старый"));
  target = source;
  rvpfsdtest::expectSameStationDataSet(target, source);
  EXPECT_EQ(target.ownerDbObject(), owner);
  EXPECT_EQ(target.at(0)->ownerDbObject(), owner);
  EXPECT_NE(target.at(0), source.at(0));
  const RvDbProfileStationDataSet copy(source);
  rvpfsdtest::expectSameStationDataSet(copy, source);
  // A copy-constructed set starts without a foreign owner and names itself, unlike assignment,
  // where the target keeps the owner it had.
  EXPECT_EQ(copy.ownerDbObject(), &copy);
  // target outlives owner in this scope, so it lets go of the pointer before the object is
  // deleted.
  target.setOwnerDbObject(nullptr);
  delete owner;
}

// The PVI chain's changes reach every row of every record.
TEST_F(StationDataSetTest, ChainChangesReachEveryRow) {
  RvDbProfileStationDataSet set;
  rvpfsdtest::fillStationDataSet(set);
  set.at(1)->at(0)->setStationPVI(1);
  // A PVI inserted at 0 moves the later references up by one: in the first record's row 3 becomes
  // 4 and the start reference 1 becomes 2, and in the second record's row 1 becomes 2.
  set.pviInserted(0);
  EXPECT_EQ(set.at(0)->at(0)->stationPVI(), 4);
  EXPECT_EQ(set.at(0)->at(0)->startStationPVI(), 2);
  EXPECT_EQ(set.at(1)->at(0)->stationPVI(), 2);
  // Removing PVI 2 breaks the references equal to 2: they turn to -1 and their station takes the
  // given 60.0. The reference 4 lies beyond it and only moves down to 3.
  set.pviRemoved(2, 60.0);
  EXPECT_EQ(set.at(1)->at(0)->stationPVI(), -1);
  EXPECT_EQ(set.at(1)->at(0)->station(), 60.0);
  EXPECT_EQ(set.at(0)->at(0)->startStationPVI(), -1);
  EXPECT_EQ(set.at(0)->at(0)->startStation(), 60.0);
  EXPECT_EQ(set.at(0)->at(0)->stationPVI(), 3);
}

}  // namespace
