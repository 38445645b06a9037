// Filing of the corridor data: every field read back in both filing orders (the version before the
// styled-entity fields in drawings of version 30 or less or without a version record, after them in
// newer ones), whole drawings saved and reopened, a newer version and a damaged entry refused with the
// object kept, undo and copies in one order, and a failed write reported.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorDataFuzzRecords.h"
#include "CorridorDataTestSupport.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "rvdamage.h"

namespace {

using rvcrdatatest::CorridorDataTest;

// The fixture stores one corridor data object with two intervals and two descriptions, and the
// tests write it out, read it back and compare. Bytes go from filedBytes, sometimes altered on the
// way, through readInto into a fresh object, which expectSameData holds against the stored one.
// The drawing version set on the shared database selects the field order of a file filing, so it
// has to be set before the bytes are taken and kept until they are read. The version item is
// recognised by its bytes alone, as cdfVersionItem produces them.
std::string cdfBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// The bytes of the version item, as the corridor data files it.
std::string cdfVersionItem(Adesk::UInt32 version) {
  // A real filer produces the expected bytes, so they follow its encoding and no test spells out a
  // byte layout. A plain number refers to no object, so no database is needed.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  filer.writeUInt32(version);
  return cdfBytes(filer);
}

// Only ids are kept between steps. Each test opens the object in the mode it needs, which works
// because the pointer opened for write in SetUp closes the object when it goes out of scope.
class CorridorDataFiling : public CorridorDataTest {
protected:
  void SetUp() override {
    CorridorDataTest::SetUp();
    alignmentId = addAlignment(rvcrdatatest::tangentCurvePlan());
    profileId = addProfile(alignmentId, {{0, 100}, {120, 101}});
    dataId = addCorridorData(alignmentId);
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->setProfileId(profileId);
    auto* styleSet = new RvDbCorridorCodeStyleSet;
    AcDbObjectId styleSetId;
    ASSERT_EQ(db->addAcDbObject(styleSetId, styleSet), Acad::eOk);
    // Adding an object to a database leaves it open, so it is closed here and only its id is used
    // afterwards.
    styleSet->close();
    data->setCorridorStyleSet(styleSetId);
    // The two intervals differ in their end station, transition flag, targets and sample data, so
    // an entry lost or read in place of the other shows up in the comparison. The end at 60 lies
    // halfway along the profile's 120.
    RvRsCorridorInterval* first = data->appendInterval();
    first->setStationEnd(60.0);
    first->setIsTransition(true);
    auto* target = new RvRsTarget(u"Кромка", u"", RvRsTarget::kOffsetTarget, u"W");
    // The target refers to an entity in the same database, so the filing has to carry an object
    // reference as well as texts and numbers.
    target->addObjectId(rvcrtest::appendLine(*db));
    first->targets().append(target);
    first->intervalSampleData().addAdditionalStaion(30.0, u"Труба");
    data->appendInterval()->intervalSampleData().setCurveStep(5.0);
    // The create call returns the new entry's index, through which the entry is then reached and
    // filled.
    const int surface = data->createSurfaceDescription();
    data->surfaceDescriptionAt(surface)->setNameNoCheck(u"Верх");
    data->surfaceDescriptionAt(surface)->appendCode(RvCrSelectedCode(u"Верх", RvCrSelectedCode::kLinkCode));
    const int slope = data->createSlopeDescription();
    data->slopeDescriptionAt(slope)->setNameNoCheck(u"Откос");
    data->slopeDescriptionAt(slope)->appendSlopeCodeMax(u"Бровка");
  }

  std::string filedBytes(AcDb::FilerType type = AcDb::kFileFiler) {
    // Opening for read fails while the object is open for write, so callers must have released any
    // writing pointer first.
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    AcDbBinaryDwgFiler filer(type, db);
    EXPECT_EQ(data->dwgOutFields(&filer), Acad::eOk);
    return cdfBytes(filer);
  }

  // Pass the object just read as the first argument: the owner and parent pointers are checked on
  // that side only. The counts are asserted before each loop so that no index runs past the
  // shorter list. A failed assertion leaves this helper alone, and the calling test goes on.
  static void expectSameData(const RvDbCorridorData& a, const RvDbCorridorData& b) {
    EXPECT_EQ(a.alignmentId(), b.alignmentId());
    EXPECT_EQ(a.profileId(), b.profileId());
    EXPECT_EQ(a.corridorStyleSet(), b.corridorStyleSet());
    EXPECT_EQ(a.nextIntervalNumber(), b.nextIntervalNumber());
    ASSERT_EQ(a.intervalCount(), b.intervalCount());
    for (int i = 0; i < a.intervalCount(); ++i) {
      EXPECT_TRUE(rvcrdatafuzz::sameInterval(*a.intervalAt(i), *b.intervalAt(i))) << i;
      // Equal field values would not reveal an entry still pointing to another corridor, so the
      // addresses are compared with the object itself.
      EXPECT_EQ(a.intervalAt(i)->ownerDbObject(), &a);
      EXPECT_EQ(a.intervalAt(i)->intervalSampleData().parentInterval(), a.intervalAt(i));
    }
    ASSERT_EQ(a.surfaceDescriptionsCount(), b.surfaceDescriptionsCount());
    for (int i = 0; i < a.surfaceDescriptionsCount(); ++i) {
      EXPECT_TRUE(rvcrdatafuzz::sameSurface(*a.surfaceDescriptionAt(i), *b.surfaceDescriptionAt(i))) << i;
      EXPECT_EQ(a.surfaceDescriptionAt(i)->corridorData(), &a);
    }
    ASSERT_EQ(a.slopeDescriptionsCount(), b.slopeDescriptionsCount());
    for (int i = 0; i < a.slopeDescriptionsCount(); ++i) {
      EXPECT_TRUE(rvcrdatafuzz::sameSlope(*a.slopeDescriptionAt(i), *b.slopeDescriptionAt(i))) << i;
      EXPECT_EQ(a.slopeDescriptionAt(i)->corridorData(), &a);
    }
  }

  // Reads the bytes into an object made as the host makes it (the flag set) or as the module does.
  Acad::ErrorStatus readInto(RvDbCorridorData& read, const std::string& bytes,
                             AcDb::FilerType type = AcDb::kFileFiler) {
    // The object being read is in no database of its own, so the drawing is supplied through the
    // filer.
    AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), type, db);
    return read.dwgInFields(&filer);
  }

  AcDbObjectId alignmentId, profileId, dataId;
};

TEST_F(CorridorDataFiling, BothDrawingVersionsReadBackEveryField) {
  // 31 and 30 sit on either side of the change of order, while 44 and 12 lie further out on each
  // side.
  for (int version : {44, 31, 30, 12}) {
    setDrawingVersion(version);
    const std::string bytes = filedBytes();
    // The bytes must begin with the version item exactly when the drawing is of version 30 or
    // less: true for 30 and 12, false for 44 and 31.
    EXPECT_EQ(bytes.compare(0, cdfVersionItem(2).size(), cdfVersionItem(2)) == 0, version <= 30) << version;
    RvDbCorridorData read;  // as the host makes it
    ASSERT_EQ(readInto(read, bytes), Acad::eOk) << version;
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    expectSameData(read, *data.object());
  }
}

// The old order is the new one with the version item moved before the styled-entity fields.
TEST_F(CorridorDataFiling, TheOldOrderMovesOnlyTheVersion) {
  setDrawingVersion(44);
  const std::string current = filedBytes();
  setDrawingVersion(30);
  const std::string old = filedBytes();
  const std::string item = cdfVersionItem(2);
  ASSERT_EQ(current.size(), old.size());
  bool found = false;
  // Position 0 is left out, since the item there would already be the old order. The item's bytes
  // may also occur inside another field, so every match is tried: for bytes A, item, B the
  // candidate is item, A, B, and it counts only if it equals the whole old filing.
  for (size_t at = 1; at + item.size() <= current.size() && !found; ++at) {
    if (current.compare(at, item.size(), item) != 0) continue;
    std::string moved = current;
    moved.erase(at, item.size());
    found = item + moved == old;
  }
  EXPECT_TRUE(found);
}

TEST_F(CorridorDataFiling, ADrawingWithoutVersionRecordFilesTheVersionFirst) {
  // This database gets the default contents but no call of setDrawingVersion, which is the case
  // under test.
  AcDbDatabase bare(true, true);
  auto* data = new RvDbCorridorData(AcDbObjectId::kNull, 0);
  const AcDbObjectId id = rvcrtest::appendEntity(bare, data);
  AcDbObjectPointer<RvDbCorridorData> opened(id, AcDb::kForRead);
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &bare);
  ASSERT_EQ(opened->dwgOutFields(&filer), Acad::eOk);
  const std::string bytes = cdfBytes(filer);
  EXPECT_EQ(bytes.compare(0, cdfVersionItem(2).size(), cdfVersionItem(2)), 0);
}

TEST_F(CorridorDataFiling, SavedDrawingsReopenWithEveryInterval) {
  for (int version : {44, 30}) {
    setDrawingVersion(version);
    // The database is declared before the pointer into it, so the pointer closes its object before
    // the database is destroyed.
    AcDbDatabase back(false, true);
    const AcDbObjectId backId = saveAndReopen(back, dataId);
    ASSERT_FALSE(backId.isNull()) << version;
    AcDbObjectPointer<RvDbCorridorData> opened(backId, AcDb::kForRead);
    ASSERT_EQ(opened.openStatus(), Acad::eOk) << version;
    AcDbObjectPointer<RvDbCorridorData> dataOpened(dataId, AcDb::kForRead);
    const RvDbCorridorData* reopened = opened.object();
    const RvDbCorridorData* data = dataOpened.object();
    // An object id belongs to one database, while the handle survives saving, so the handles are
    // compared across the two drawings.
    EXPECT_EQ(reopened->alignmentId().handle(), alignmentId.handle());
    EXPECT_EQ(reopened->profileId().handle(), profileId.handle());
    ASSERT_EQ(reopened->intervalCount(), 2) << version;
    for (int i = 0; i < 2; ++i) {
      const RvRsCorridorInterval& a = *reopened->intervalAt(i);
      const RvRsCorridorInterval& b = *data->intervalAt(i);
      EXPECT_EQ(a.name(), b.name());
      EXPECT_EQ(a.number(), b.number());
      EXPECT_EQ(a.stationEnd(), b.stationEnd());
      EXPECT_TRUE(rvcrdatafuzz::sameSampleData(a.intervalSampleData(), b.intervalSampleData()));
      EXPECT_EQ(a.targets().length(), b.targets().length());
    }
    // The fixture's intervals took the numbers 1 and 2, so the next one is 3.
    EXPECT_EQ(reopened->nextIntervalNumber(), 3u);
    ASSERT_EQ(reopened->surfaceDescriptionsCount(), 1);
    EXPECT_EQ(reopened->surfaceDescriptionAt(0)->name(), CString(u"Верх"));
    EXPECT_EQ(reopened->surfaceDescriptionAt(0)->corridorData(), reopened);
    ASSERT_EQ(reopened->slopeDescriptionsCount(), 1);
    EXPECT_EQ(reopened->slopeDescriptionAt(0)->slopeCodeMaxAt(0), CString(u"Бровка"));
  }
}

// Undo and copies write and read one object in one run: the current order on both ends, whatever the
// drawing's version and the reader's flag.
TEST_F(CorridorDataFiling, UndoAndCopiesUseOneOrder) {
  setDrawingVersion(30);
  for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kCopyFiler}) {
    const std::string bytes = filedBytes(type);
    // In a drawing of version 30 a file filing would start with the version item. Its absence here
    // shows that the filer type outweighs the drawing's version.
    EXPECT_NE(bytes.compare(0, cdfVersionItem(2).size(), cdfVersionItem(2)), 0);
    for (int flag : {0, 1}) {
      RvDbCorridorData read(AcDbObjectId::kNull, flag);
      ASSERT_EQ(readInto(read, bytes, type), Acad::eOk);
      AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
      expectSameData(read, *data.object());
    }
  }
}

// A change cancelled in a drawing of version 30 restores the object, whichever way it was made.
TEST_F(CorridorDataFiling, ACancelledChangeRestoresTheObjectInAnOldDrawing) {
  setDrawingVersion(30);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  // The stored object has the flag clear, so the restore is tested on an object that does not ask
  // for the drawing's version.
  EXPECT_FALSE(data->checkDrawingVersion());
  // The last interval goes first, so index 0 still names the first one in the next line.
  data->removeIntervalAt(1);
  data->intervalAt(0)->setName(u"Изменён");
  // Cancelling rolls back the changes made since the object was opened and closes it, so the
  // checks below open it again.
  ASSERT_EQ(data->cancel(), Acad::eOk);
  AcDbObjectPointer<RvDbCorridorData> again(dataId, AcDb::kForRead);
  ASSERT_EQ(again.openStatus(), Acad::eOk);
  const RvDbCorridorData& restored = *again.object();
  ASSERT_EQ(restored.intervalCount(), 2);
  EXPECT_EQ(restored.intervalAt(0)->name(), CString(u"Интервал"));
  EXPECT_EQ(restored.intervalAt(0)->targets().length(), 1);
  EXPECT_EQ(restored.surfaceDescriptionsCount(), 1);
}

TEST_F(CorridorDataFiling, ANewerVersionIsRefusedAndTheObjectKept) {
  setDrawingVersion(30);
  // With no position given, the version is changed at the start, where the old order has it. The
  // refusal then comes before any other field is read.
  const std::string old = rvcrtest::withVersion(filedBytes(), 2, 3);
  RvDbCorridorData read;
  EXPECT_EQ(readInto(read, old), Acad::eMakeMeProxy);
  EXPECT_EQ(read.intervalCount(), 0);
  EXPECT_TRUE(read.alignmentId().isNull());

  setDrawingVersion(44);
  const std::string current = filedBytes();
  const std::string item = cdfVersionItem(2);
  // The search starts at 1 because the new order puts the styled-entity fields ahead of the
  // version. Those fields are therefore read before the refusal, and the check below looks at the
  // intervals, which come later.
  const size_t at = current.find(item, 1);
  ASSERT_NE(at, std::string::npos);
  RvDbCorridorData again;
  EXPECT_EQ(readInto(again, rvcrtest::withVersion(current, 2, 3, at)), Acad::eMakeMeProxy);
  EXPECT_EQ(again.intervalCount(), 0);
}

// Every cut and changed byte: the entries' errors are passed on and nothing of them is taken.
TEST_F(CorridorDataFiling, DamagedEntriesAreRefusedAndTheObjectKept) {
  setDrawingVersion(30);
  const std::string bytes = filedBytes();
  // The seed of the fuzz target: read there without a drawing, in the old order as here.
  rvdamage::writeSeed("corridor_data_records", "corridor", std::string(1, 'c') + bytes);
  {
    RvDbCorridorData loose;
    AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler,
                             nullptr);
    ASSERT_EQ(loose.dwgInFields(&filer), Acad::eOk);
    rvcrdatafuzz::askCorridorData(loose);
  }
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvDbCorridorData read;
    EXPECT_NE(readInto(read, cut), Acad::eOk) << cut.size();
    // A fresh object has no intervals and a null alignment, so finding both unchanged shows that a
    // read cut short stored nothing of them.
    EXPECT_EQ(read.intervalCount(), 0) << cut.size();
    EXPECT_TRUE(read.alignmentId().isNull()) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvDbCorridorData read;
    // A changed byte may still give valid data, such as another letter in a name, so success is
    // allowed. A refused read must leave no intervals, and an accepted one must give an object
    // that can be filed again.
    if (readInto(read, changed) != Acad::eOk) {
      EXPECT_EQ(read.intervalCount(), 0);
      return;
    }
    AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
    EXPECT_EQ(read.dwgOutFields(&again), Acad::eOk);
  });
}

TEST_F(CorridorDataFiling, AFailedWriteIsReported) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The filer is in error before the first field is written, so the result has to come from its
  // status.
  filer.setFilerStatus(Acad::eFilerError);
  EXPECT_NE(data->dwgOutFields(&filer), Acad::eOk);
}

TEST_F(CorridorDataFiling, TheFlagIsClearedOnRequest) {
  RvDbCorridorData made;
  EXPECT_TRUE(made.checkDrawingVersion());
  made.resetCheckDrawingVersion();
  EXPECT_FALSE(made.checkDrawingVersion());
  RvDbCorridorData assigned;
  assigned = made;
  // The source's flag is clear by now, so a true value can only be the target's own, set when it
  // was constructed.
  EXPECT_TRUE(assigned.checkDrawingVersion());  // not copied by assignment
}

}  // namespace
