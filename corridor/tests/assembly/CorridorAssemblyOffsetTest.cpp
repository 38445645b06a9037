// Assembly offsets and groups: the group's id list operations at and beyond its ends, names by exact
// case, deep copies of offsets, the drawing form (read back field by field, a filer failure passed on)
// and the archive form (versions, 32-bit references kept apart from the ids).
#include <gtest/gtest.h>

#include <string>

#include "../../fuzz/CorridorAssemblyFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "RvRsAssemblyOffset.h"

namespace {

using rvcrasmfuzz::archiveOf;
using rvcrasmfuzz::loadArchive;

// Each test gets four line entities of the drawing, and their ids serve as subassembly ids. A
// group stores ids without asking what they open, so plain lines are enough for list, filing and
// archive checks.
class CorridorAssemblyOffset : public rvcrtest::CorridorDrawingTest {
protected:
  // The base SetUp runs first because the lines are appended to the drawing it looks after.
  void SetUp() override {
    CorridorDrawingTest::SetUp();
    for (AcDbObjectId& id : ids) id = rvcrtest::appendLine(db);
  }
  // Copies the entries in order through the public index access, so a single comparison covers
  // count, values and order.
  std::vector<AcDbObjectId> listOf(const RvRsAssemblyGroup& group) {
    std::vector<AcDbObjectId> list;
    for (int i = 0; i < group.numSubassemblies(); ++i) list.push_back(group.subassemblyIdAt(i));
    return list;
  }
  // Entries are indices into ids, so {0, 1} gives ids[0] then ids[1]. The default offset number 2
  // matches the offset numbered 2 in the tests that don't pass one.
  RvRsAssemblyGroup groupOf(std::initializer_list<int> entries, const CString& name = u"Группа 1", int offset = 2) {
    RvRsAssemblyGroup group;
    group.setName(name);
    group.setAssembyOffsetNumber(offset);
    for (int entry : entries) group.addSubassemblyId(ids[entry]);
    return group;
  }
  AcDbObjectId ids[4];
};

// Every case starts from a new group of two entries, so index 2 is the count and 3 lies past it.
// Set and insert differ there: set at 5 appends, while insert at 3 is dropped.
TEST_F(CorridorAssemblyOffset, GroupEditsAtAndBeyondItsEnds) {
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, which is why the id to store
    // comes in as a parameter.
    void (*edit)(RvRsAssemblyGroup&, const AcDbObjectId&);
    std::vector<int> expected;  // indices into ids; 3 is the id handed to the edit
  } cases[] = {
      {"set beyond the end appends",
       [](RvRsAssemblyGroup& g, const AcDbObjectId& id) { g.setSubassemblyIdAt(5, id); },
       {0, 1, 3}},
      {"set inside replaces",
       [](RvRsAssemblyGroup& g, const AcDbObjectId& id) { g.setSubassemblyIdAt(0, id); },
       {3, 1}},
      {"insert past the count does nothing",
       [](RvRsAssemblyGroup& g, const AcDbObjectId& id) { g.insertSubassemblyId(3, id); },
       {0, 1}},
      {"insert at the count appends",
       [](RvRsAssemblyGroup& g, const AcDbObjectId& id) { g.insertSubassemblyId(2, id); },
       {0, 1, 3}},
      {"insert before the first",
       [](RvRsAssemblyGroup& g, const AcDbObjectId& id) { g.insertSubassemblyId(0, id); },
       {3, 0, 1}},
      {"insert below 0 does nothing",
       [](RvRsAssemblyGroup& g, const AcDbObjectId& id) { g.insertSubassemblyId(-1, id); },
       {0, 1}},
      {"remove -1 does nothing",
       [](RvRsAssemblyGroup& g, const AcDbObjectId&) { g.removeSubassemblyIdAt(-1); },
       {0, 1}},
      {"remove the count does nothing",
       [](RvRsAssemblyGroup& g, const AcDbObjectId&) { g.removeSubassemblyIdAt(2); },
       {0, 1}},
      {"remove the first", [](RvRsAssemblyGroup& g, const AcDbObjectId&) { g.removeSubassemblyIdAt(0); }, {1}},
  };
  for (const Case& c : cases) {
    RvRsAssemblyGroup group = groupOf({0, 1});
    c.edit(group, ids[3]);
    // The table holds indices because ids differ from run to run; they are turned into ids just
    // before the comparison.
    std::vector<AcDbObjectId> expected;
    for (int i : c.expected) expected.push_back(ids[i]);
    EXPECT_EQ(listOf(group), expected) << c.what;
  }
  // Three different entries make sure first and last can't be confused with each other or with the
  // middle one.
  RvRsAssemblyGroup group = groupOf({0, 1, 2});
  EXPECT_EQ(group.subassemblyIdFirst(), ids[0]);
  EXPECT_EQ(group.subassemblyIdLast(), ids[2]);
  RvRsAssemblyGroup empty;
  // In an empty group index 0 equals the count, so this removal is out of range and must leave the
  // group as it is.
  empty.removeSubassemblyIdAt(0);
  EXPECT_EQ(empty.numSubassemblies(), 0);
  EXPECT_EQ(empty.assembyOffsetNumber(), 0);
  EXPECT_TRUE(empty.name().IsEmpty());
}

TEST_F(CorridorAssemblyOffset, OffsetHoldsGroupsByExactNameAndCopiesThemDeeply) {
  RvRsAssemblyOffset blank;
  // A blank offset is numbered -1, since 0 is the number of an assembly's own first offset. A
  // blank group, by contrast, starts with offset number 0.
  EXPECT_EQ(blank.assemblyOffsetNumber(), -1);
  EXPECT_EQ(blank.offsetElevation(), AcGePoint2d(0, 0));
  EXPECT_FALSE(blank.isRedifined());
  EXPECT_EQ(blank.numGroups(), 0);

  RvRsAssemblyOffset offset(2, AcGePoint2d(2.0, 0.1), u"Смещение право (2)");
  // Groups are handed over as new objects and the test keeps no pointer to delete, so from here on
  // they belong to the offset.
  offset.addGroup(new RvRsAssemblyGroup(groupOf({0, 1}, u"Группа 1")));
  offset.addGroup(new RvRsAssemblyGroup(groupOf({2}, u"Группа 2")));
  offset.setRedifined(true);
  EXPECT_TRUE(offset.isGroupExists(u"Группа 1"));
  // Only the case of the first letter differs, which is enough for the name not to be found.
  EXPECT_FALSE(offset.isGroupExists(u"группа 1"));
  EXPECT_DOUBLE_EQ(offset.offset(), 2.0);
  EXPECT_DOUBLE_EQ(offset.elevation(), 0.1);

  RvRsAssemblyOffset copy(offset);
  ASSERT_EQ(copy.numGroups(), 2);
  for (int g = 0; g < 2; ++g) {
    // Different pointers with equal contents are the point of the deep copy: with shared groups, a
    // removal or an owner change in one offset would reach the other.
    EXPECT_NE(copy.groupAt(g), offset.groupAt(g));
    EXPECT_EQ(copy.groupAt(g)->name(), offset.groupAt(g)->name());
    EXPECT_EQ(listOf(*copy.groupAt(g)), listOf(*offset.groupAt(g)));
    EXPECT_EQ(copy.groupAt(g)->assembyOffsetNumber(), 2);
  }
  EXPECT_EQ(copy.name(), offset.name());
  EXPECT_TRUE(copy.isRedifined());
  // The removal takes "Группа 1" out of the copy alone; the source still counts 2.
  copy.removeGroupAt(0);
  EXPECT_EQ(offset.numGroups(), 2);
  // Owners go down to the groups.
  AcDbObjectPointer<AcDbLine> line(ids[0], AcDb::kForRead);
  // Any open database object will do as owner. The group at 0 is now "Группа 2", so the owner
  // reaches a group that was copied, not added.
  copy.setOwnerDbObject(line.object());
  EXPECT_EQ(copy.groupAt(0)->ownerDbObject(), line.object());
  line.close();
  // The line is closed by now, so the copy lets go of the pointer to it before the test ends.
  copy.setOwnerDbObject(nullptr);
}

TEST_F(CorridorAssemblyOffset, DrawingFormReadsBackFieldByField) {
  RvRsAssemblyOffset offset(3, AcGePoint2d(-3.5, 0.25), u"Смещение лево (3)");
  offset.setRedifined(true);
  // The second group below has no entries, which checks an id list of length 0 inside the record.
  // Its name says 4 though it is second, so a name rebuilt from the position would show.
  offset.addGroup(new RvRsAssemblyGroup(groupOf({0, 1, 2}, u"Группа 1", 3)));
  offset.addGroup(new RvRsAssemblyGroup(groupOf({}, u"Группа 4", 3)));
  const std::string bytes = rvcrtest::recordBytes(offset, &db);
  RvRsAssemblyOffset back;
  // The target already has a group of its own. Reading has to replace it: the count checked below
  // is 2, where adding to it would give 3.
  back.addGroup(new RvRsAssemblyGroup(groupOf({3})));
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_EQ(back.assemblyOffsetNumber(), 3);
  EXPECT_EQ(back.offsetElevation(), AcGePoint2d(-3.5, 0.25));
  EXPECT_EQ(back.name(), CString(u"Смещение лево (3)"));
  EXPECT_TRUE(back.isRedifined());
  ASSERT_EQ(back.numGroups(), 2);
  EXPECT_EQ(listOf(*back.groupAt(0)), (std::vector<AcDbObjectId>{ids[0], ids[1], ids[2]}));
  EXPECT_EQ(back.groupAt(1)->name(), CString(u"Группа 4"));
  EXPECT_EQ(back.groupAt(1)->assembyOffsetNumber(), 3);

  // An offset without groups files a group count of 0 and reads back without groups.
  RvRsAssemblyOffset bare(1, AcGePoint2d(1, 2), u"Смещение право (1)");
  // The record is built by hand in filing order: number, point, name, flag, group count. A change
  // made alike to writing and reading would pass a round trip but fails against these bytes.
  AcDbBinaryDwgFiler expected(AcDb::kFileFiler, &db);
  expected.writeInt32(1);
  expected.writePoint2d(AcGePoint2d(1, 2));
  expected.writeString(u"Смещение право (1)");
  expected.writeBool(false);
  expected.writeInt32(0);
  const std::string bareBytes = rvcrtest::recordBytes(bare, &db);
  EXPECT_EQ(bareBytes, std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));
  // The target still holds the two groups of the earlier record, so the 0 below shows that an
  // empty record clears them.
  ASSERT_EQ(rvcrtest::readRecord(back, bareBytes, &db), Acad::eOk);
  EXPECT_EQ(back.numGroups(), 0);

  // A filer that has failed is answered with its failure, not with success.
  AcDbBinaryDwgFiler failed(AcDb::kFileFiler, &db);
  // The status is set before any write, so the offset and the group each have to return the
  // filer's state themselves.
  failed.setFilerStatus(Acad::eFilerError);
  EXPECT_NE(offset.dwgOutFields(&failed), Acad::eOk);
  EXPECT_NE(offset.groupAt(0)->dwgOutFields(&failed), Acad::eOk);
  // A record cut short reports the filer's failure and leaves the offset as it was.
  const std::string cut = bytes.substr(0, bytes.size() - 2);
  EXPECT_NE(rvcrtest::readRecord(back, cut, &db), Acad::eOk);
  // The target last read the bare record, hence number 1 and no groups. The cut record carries
  // number 3 and two groups, so anything taken from it before the failure would show here.
  EXPECT_EQ(back.assemblyOffsetNumber(), 1);
  EXPECT_EQ(back.numGroups(), 0);
}

TEST_F(CorridorAssemblyOffset, ArchiveKeepsReferencesApartFromIds) {
  RvRsAssemblyOffset offset(2, AcGePoint2d(2.0, 0.1), u"Смещение право (2)");
  offset.addGroup(new RvRsAssemblyGroup(groupOf({0, 1})));
  const std::string bytes = archiveOf(offset);
  RvRsAssemblyOffset back;
  // loadArchive answers 1 for a complete load, 0 for a refused one and -1 when the archive ends
  // too early, as the tests below use it.
  ASSERT_EQ(loadArchive(bytes, back), 1);
  EXPECT_EQ(back.assemblyOffsetNumber(), 2);
  EXPECT_EQ(back.offsetElevation(), AcGePoint2d(2.0, 0.1));
  EXPECT_EQ(back.name(), offset.name());
  ASSERT_EQ(back.numGroups(), 1);
  const RvRsAssemblyGroup& group = *back.groupAt(0);
  ASSERT_EQ(group.numSubassemblies(), 2);
  // After a load the two lists run in parallel: each entry has a null id and the 32-bit value read
  // for it.
  ASSERT_EQ(group.archivedReferenceCount(), 2);
  for (int i = 0; i < 2; ++i) {
    // The low 32 bits of the ids' values, which open nothing: the entries stay null.
    EXPECT_EQ(group.archivedReferenceAt(i), static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(ids[i].asOldId())));
    EXPECT_TRUE(group.subassemblyIdAt(i).isNull());
  }
  // Filed again, the values go back as they came.
  EXPECT_EQ(archiveOf(back), bytes);
  // An entry given a real id files that id's value.
  RvRsAssemblyGroup resolved = group;
  // The change is made on a copy of the loaded group. Once entry 0 has an id, that id takes
  // precedence over the value loaded for it.
  resolved.setSubassemblyIdAt(0, ids[2]);
  RvRsAssemblyGroup again;
  ASSERT_EQ(loadArchive(archiveOf(resolved), again), 1);
  EXPECT_EQ(again.archivedReferenceAt(0), static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(ids[2].asOldId())));
}

TEST_F(CorridorAssemblyOffset, ArchivesBuiltByHandDecode) {
  // An offset: version 1, number 3, offset -3.5, elevation 0.25, its name, the flag 7 (any non-zero is
  // set), one group: version 1, "Группа 3", offset number 3, two values.
  CMemFile file;
  {
    // The inner block ends the archive before the file is read: Close flushes its buffer, and
    // without that the bytes could be incomplete.
    CArchive archive(&file, CArchive::store);
    // The types of the operands decide the layout: each Adesk::Int32 takes 4 bytes, and the bare
    // literals go out as 8-byte doubles.
    archive << Adesk::Int32(1) << Adesk::Int32(3) << -3.5 << 0.25 << CString(u"Смещение лево (3)") << Adesk::Int32(7)
            << Adesk::Int32(1);
    // The 2 is the count of the values that follow, 11 and -5. The negative one shows that values
    // keep their sign.
    archive << Adesk::Int32(1) << CString(u"Группа 3") << Adesk::Int32(3) << Adesk::Int32(2) << Adesk::Int32(11)
            << Adesk::Int32(-5);
    archive.Close();
  }
  RvRsAssemblyOffset offset;
  ASSERT_EQ(loadArchive(rvcrarchivefuzz::memFileBytes(file), offset), 1);
  EXPECT_EQ(offset.assemblyOffsetNumber(), 3);
  EXPECT_EQ(offset.offsetElevation(), AcGePoint2d(-3.5, 0.25));
  EXPECT_EQ(offset.name(), CString(u"Смещение лево (3)"));
  EXPECT_TRUE(offset.isRedifined());
  ASSERT_EQ(offset.numGroups(), 1);
  const RvRsAssemblyGroup& group = *offset.groupAt(0);
  EXPECT_EQ(group.name(), CString(u"Группа 3"));
  EXPECT_EQ(group.assembyOffsetNumber(), 3);
  ASSERT_EQ(group.archivedReferenceCount(), 2);
  EXPECT_EQ(group.archivedReferenceAt(0), 11);
  EXPECT_EQ(group.archivedReferenceAt(1), -5);
  // Index 2 is one past the two values and answers 0 instead of failing, so a 0 alone doesn't
  // prove that an entry exists.
  EXPECT_EQ(group.archivedReferenceAt(2), 0);
  // The offset was loaded without an owner, and so its group has none either.
  EXPECT_EQ(group.ownerDbObject(), nullptr);
  // A group alone, as its own archive.
  RvRsAssemblyGroup alone;
  // The arguments are the version, the name, the offset number and the values. The count written
  // follows from the values unless a fifth argument gives another, as the next test does.
  ASSERT_EQ(loadArchive(rvcrasmfuzz::groupArchive(1, u"Группа 1", 4, {42}), alone), 1);
  EXPECT_EQ(alone.name(), CString(u"Группа 1"));
  EXPECT_EQ(alone.assembyOffsetNumber(), 4);
  EXPECT_EQ(alone.archivedReferenceAt(0), 42);
  EXPECT_TRUE(alone.subassemblyIdAt(0).isNull());
}

TEST_F(CorridorAssemblyOffset, NewerArchiveVersionsAndBadCountsAreRefused) {
  // Name, offset number and entries all differ from those in the refused archives, so a partly
  // applied load can't go unnoticed.
  RvRsAssemblyGroup held = groupOf({0}, u"Своя", 5);
  const std::string kept = archiveOf(held);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"group version 2", rvcrasmfuzz::groupArchive(2, u"Группа 1", 0, {})},
      {"negative count", rvcrasmfuzz::groupArchive(1, u"Группа 1", 0, {}, -1)},
  };
  for (const Case& c : cases) {
    // Each case loads into a new copy, so one case can't affect the next.
    RvRsAssemblyGroup group = held;
    EXPECT_EQ(loadArchive(c.bytes, group), 0) << c.what;
    EXPECT_EQ(archiveOf(group), kept) << c.what;
    // The ids need a check of their own because the archive holds only their low 32 bits.
    EXPECT_EQ(listOf(group), std::vector<AcDbObjectId>{ids[0]}) << c.what;
  }
  // A count beyond the archive runs into its end, not into an allocation of that size.
  RvRsAssemblyGroup group = held;
  // The count claims 2147483647 values but only the 7 is there, so the second read meets the end.
  // The answer is -1 and not 0: the count is valid in itself, the data runs out.
  EXPECT_EQ(loadArchive(rvcrasmfuzz::groupArchive(1, u"Группа 1", 0, {7}, 0x7FFFFFFF), group), -1);
  EXPECT_EQ(archiveOf(group), kept);
  // An offset of version 2 is refused before anything else.
  RvRsAssemblyOffset offset(4, AcGePoint2d(1, 1), u"Своё");
  const std::string offsetKept = archiveOf(offset);
  std::string newer = offsetKept;
  // The version is a 32-bit number at the very start, low byte first, so changing byte 0 from 1 to
  // 2 makes it version 2 and leaves the rest valid.
  newer[0] = 2;
  EXPECT_EQ(loadArchive(newer, offset), 0);
  EXPECT_EQ(archiveOf(offset), offsetKept);
}

}  // namespace
