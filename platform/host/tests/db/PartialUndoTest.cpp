// Partial undo: an object that records its own changes through undoFiler is put back by cancel and by
// the undo of its write open, record by record, the last first, also when whole-state changes come
// between them.
#include <gtest/gtest.h>

#include <vector>

#include "dbdict.h"
#include "dbfiler.h"
#include "rvdbundo.h"

namespace {

// A list of numbers whose appends record only themselves (undone by dropping the last number); any
// other change records the whole list.
class RvTestPartialList : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestPartialList);
  std::vector<Adesk::Int32> numbers;
  int wholeWrites = 0;  // whole-state undo records written (not filed)

  void append(Adesk::Int32 n) {
    assertWriteEnabled(false, true);
    if (AcDbDwgFiler* undo = undoFiler()) {
      undo->writeAddress(desc());
      undo->writeInt32(Adesk::Int32(numbers.size()));
    }
    numbers.push_back(n);
  }
  void reverse() {
    assertWriteEnabled();
    std::vector<Adesk::Int32> reversed(numbers.rbegin(), numbers.rend());
    numbers = reversed;
  }
  Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* classObj) override {
    if (classObj != desc()) return AcDbObject::applyPartialUndo(filer, classObj);
    Adesk::Int32 count = 0;
    if (filer->readInt32(&count) != Acad::eOk || count < 0 || size_t(count) > numbers.size()) return Acad::eFilerError;
    assertWriteEnabled(false, true);
    numbers.resize(size_t(count));
    return Acad::eOk;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    if (f->filerType() == AcDb::kUndoFiler) ++const_cast<RvTestPartialList*>(this)->wholeWrites;
    f->writeInt32(Adesk::Int32(numbers.size()));
    for (Adesk::Int32 n : numbers) f->writeInt32(n);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    Adesk::Int32 count = 0;
    if (f->readInt32(&count) != Acad::eOk || count < 0) return f->filerStatus();
    std::vector<Adesk::Int32> read(size_t(count), 0);
    for (Adesk::Int32& n : read) f->readInt32(&n);
    numbers = read;
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvTestPartialList, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVTESTPARTIALLIST, RvTest|Product Desc: test)
// clang-format on

struct PartialUndo : ::testing::Test {
  AcDbDatabase db;
  AcDbObjectId listId;
  void SetUp() override {
    RvTestPartialList::rxInit();
    acrxBuildClassHierarchy();
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* list = new RvTestPartialList;
    list->numbers = {1, 2};
    ASSERT_EQ(nod->setAt(u"LIST", list, listId), Acad::eOk);
    list->close();
    nod->close();
  }
  RvTestPartialList* open() {
    RvTestPartialList* list = nullptr;
    EXPECT_EQ(acdbOpenObject(list, listId, AcDb::kForWrite), Acad::eOk);
    return list;
  }
  std::vector<Adesk::Int32> numbers() {
    RvTestPartialList* list = nullptr;
    EXPECT_EQ(acdbOpenObject(list, listId, AcDb::kForRead), Acad::eOk);
    std::vector<Adesk::Int32> kept = list->numbers;
    list->close();
    return kept;
  }
};

}  // namespace

TEST_F(PartialUndo, AppendsRecordOnlyThemselvesAndAreUndoneTheLastFirst) {
  // Each case: what the write open does (a: append 10, 20, ... in turn; r: reverse the whole list) and
  // how it ends; the list must come back as [1, 2] by both ways of undoing.
  struct Case {
    const char* steps;
    int wholeRecords;  // whole-state records the open writes
  } cases[] = {
      {"a", 0}, {"aaa", 0}, {"ar", 1}, {"ra", 1}, {"aara", 1}, {"raar", 1},
  };
  for (const Case& c : cases) {
    for (bool byCancel : {true, false}) {
      SCOPED_TRACE(std::string(c.steps) + (byCancel ? " cancelled" : " undone"));
      RvTestPartialList* list = open();
      ASSERT_NE(list, nullptr);
      list->wholeWrites = 0;
      Adesk::Int32 next = 10;
      for (const char* s = c.steps; *s != '\0'; ++s) {
        if (*s == 'a') list->append(next), next += 10;
        else list->reverse();
      }
      EXPECT_EQ(list->wholeWrites, c.wholeRecords);
      if (byCancel) {
        EXPECT_EQ(list->cancel(), Acad::eOk);
      } else {
        EXPECT_EQ(rvdbUndoWriteOpen(list), Acad::eOk);
      }
      EXPECT_EQ(numbers(), (std::vector<Adesk::Int32>{1, 2}));
    }
  }
}

TEST_F(PartialUndo, NothingIsRecordedWhileTheDatabaseRecordsNoUndo) {
  db.disableUndoRecording(true);
  RvTestPartialList* list = open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->undoFiler(), nullptr);
  list->append(10);
  list->cancel();
  EXPECT_EQ(numbers(), (std::vector<Adesk::Int32>{1, 2, 10}));
  db.disableUndoRecording(false);
  // A closed write open forgets its records: the next open's undo goes back to the list as it closed.
  list = open();
  list->append(20);
  list->close();
  list = open();
  list->append(30);
  EXPECT_EQ(rvdbUndoWriteOpen(list), Acad::eOk);
  EXPECT_EQ(numbers(), (std::vector<Adesk::Int32>{1, 2, 10, 20}));
}

TEST_F(PartialUndo, AClassThatRecordsNoneRefusesARecord) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, listId, AcDb::kForRead), Acad::eOk);
  AcDbBinaryDwgFiler filer(AcDb::kUndoFiler, &db);
  EXPECT_EQ(object->AcDbObject::applyPartialUndo(&filer, AcDbObject::desc()), Acad::eNotApplicable);
  object->close();
}
