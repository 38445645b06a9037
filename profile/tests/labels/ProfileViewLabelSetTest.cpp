// The label list of a profile view: ids, the label records of older drawings and their conversion
// into label entities when a drawing loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../model/ProfileEntityTestSupport.h"
#include "ProfileLabelTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvDbLabelStyle.h"
#include "RvPfObjectsApp.h"
#include "RvPfStyleManager.h"
#include "RvRsProfileViewLabelSet.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "rvdamage.h"

namespace {

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;
using ViewLabelRecord = RvRsProfileViewLabel;
using ViewLabelIdSet = RvRsProfileViewLabelSet;

// A legacy record written by hand: the base label with the style, then the own fields.
void writeLegacyViewLabel(AcDbDwgFiler& f, const AcDbObjectId& style, Adesk::UInt8 type, const AcGePoint2d& position,
                          const AcDbObjectId& p1, const AcDbObjectId& p2, const AcGePoint2d& start,
                          const AcGePoint2d& end) {
  // The base part is written by the label class itself, while the rest is spelled out here, so
  // that the old layout stays fixed whatever the record class writes today.
  RvRsLabel base;
  base.setStyleId(style);
  base.dwgOutFields(&f);
  f.writeUInt32(1);
  // The layout is the same for both types: position, two profiles, start and end are written even
  // where the type has no use for them. Type 81 uses the position, 82 the two points.
  f.writeUInt8(type);
  f.writePoint2d(position);
  f.writeHardPointerId(AcDbHardPointerId(p1));
  f.writeHardPointerId(AcDbHardPointerId(p2));
  f.writePoint2d(start);
  f.writePoint2d(end);
}

class ProfileViewLabelSetTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  // A static function of this name hides one in the base fixture, so both registrations are called
  // here by name.
  static void SetUpTestSuite() {
    rvpfentitytest::registerProfileEntityClasses();
    rvpflabeltest::registerProfileLabelClasses();
  }
};

TEST_F(ProfileViewLabelSetTest, OldSetsReadAsLegacyRecordsNewOnesAsIds) {
  const std::string old = handBytes(&db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(1);
    f.writeInt32(2);
    writeLegacyViewLabel(f, idA(), 81, AcGePoint2d(50, 20), idB(), AcDbObjectId::kNull, AcGePoint2d(), AcGePoint2d());
    writeLegacyViewLabel(f, idB(), 82, AcGePoint2d(), AcDbObjectId::kNull, idC(), AcGePoint2d(100, 10),
                         AcGePoint2d(150, 11));
  });
  RvDbProfileView view;
  ViewLabelIdSet& set = view.labelSet();
  // An id from before the read; the count of 0 below shows that reading an old record clears the
  // ids too.
  set.append(idC());
  ASSERT_EQ(readRecord(set, old, &db), Acad::eOk);
  EXPECT_EQ(set.count(), 0);
  ASSERT_EQ(set.countOld(), 2);
  const ViewLabelRecord* point = set.atOld(0);
  EXPECT_EQ(point->type(), 81);
  EXPECT_EQ(point->styleId(), idA());
  EXPECT_EQ(point->positionSE(), AcGePoint2d(50, 20));
  EXPECT_EQ(point->storedProfile1(), idB());
  EXPECT_EQ(point->ownerDbObject(), &view);
  const ViewLabelRecord* pair = set.atOld(1);
  EXPECT_EQ(pair->type(), 82);
  EXPECT_EQ(pair->startSE(), AcGePoint2d(100, 10));
  EXPECT_EQ(pair->endSE(), AcGePoint2d(150, 11));
  // Calculated from the two ends: (100 + 150) / 2 = 125 and (10 + 11) / 2 = 10.5.
  EXPECT_EQ(pair->middleSE(), AcGePoint2d(125, 10.5));
  EXPECT_EQ(pair->storedProfile2(), idC());
  // No record of the old list is written back: the current layout files the ids only.
  ViewLabelIdSet copy;
  ASSERT_EQ(readRecord(copy, recordBytes(set, &db), &db), Acad::eOk);
  EXPECT_EQ(copy.countOld(), 0);
  // A current set drops the legacy records.
  ASSERT_EQ(readRecord(set,
                       handBytes(&db,
                                 [&](AcDbDwgFiler& f) {
                                   f.writeUInt32(2);
                                   f.writeInt32(2);
                                   // The record counts two ids, but this one is null and is
                                   // skipped by the read, so the array below holds idA alone.
                                   f.writeSoftPointerId(AcDbSoftPointerId());
                                   f.writeSoftPointerId(AcDbSoftPointerId(idA()));
                                 }),
                       &db),
            Acad::eOk);
  EXPECT_EQ(set.countOld(), 0);
  EXPECT_EQ(set.getLabelsArray(), AcDbObjectIdArray({idA()}));
}

TEST_F(ProfileViewLabelSetTest, CopiesTakeTheIdsOnly) {
  ViewLabelIdSet source;
  source.append(idA());
  // An id already in the list is not added again, hence a count of 1. The next line uses the
  // overload for records, which fills the separate old list.
  source.append(idA());
  source.append(new ViewLabelRecord());
  ASSERT_EQ(source.count(), 1);
  ASSERT_EQ(source.countOld(), 1);
  ViewLabelIdSet copy(source);
  EXPECT_EQ(copy.getLabelsArray(), AcDbObjectIdArray({idA()}));
  EXPECT_EQ(copy.countOld(), 0);
  ViewLabelIdSet assigned;
  assigned.append(idB());
  assigned.append(new ViewLabelRecord());
  // The target's own id and its old record both go, and the source's old record does not come
  // along: after an assignment the old list is empty.
  assigned = source;
  EXPECT_EQ(assigned.getLabelsArray(), AcDbObjectIdArray({idA()}));
  EXPECT_EQ(assigned.countOld(), 0);
  source.removeAtOld(5);
  EXPECT_EQ(source.countOld(), 1);
  source.removeAtOld(0);
  EXPECT_EQ(source.countOld(), 0);
  EXPECT_EQ(source.atOld(0), nullptr);
  RvDbProfileView view;
  view.labelSet().append(new ViewLabelRecord());
  EXPECT_EQ(view.labelSet().atOld(0)->ownerDbObject(), &view);
  EXPECT_EQ(view.labelSet().ownerView(), &view);
  // A set outside a view has no owner view and answers null, so callers have to check it.
  EXPECT_EQ(ViewLabelIdSet().ownerView(), nullptr);
}

TEST_F(ProfileViewLabelSetTest, RemoveAtErasesTheLabelRemoveDoesNot) {
  auto* view = new RvDbProfileView();
  const AcDbObjectId viewId = appendEntityTo(view);
  std::unique_ptr<RvDbLabelStyle> style =
      RvPfStyleManager().createDefaultLabelStyle(RvPf::kStyleViewLabelStationElevation, u"Точка");
  AcDbObjectId styleId;
  // The smart pointer keeps the style until the database has accepted it. If the assert fails, the
  // style is still freed; after success it is released, because the database owns it.
  ASSERT_EQ(db.addAcDbObject(styleId, style.get()), Acad::eOk);
  style.release()->close();
  const AcDbObjectId first =
      appendEntityTo(new RvDbProfileViewLabel(styleId, AcDbObjectId::kNull, AcGePoint2d(10, 10), viewId));
  const AcDbObjectId second =
      appendEntityTo(new RvDbProfileViewLabel(styleId, AcDbObjectId::kNull, AcGePoint2d(20, 10), viewId));
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  view->labelSet().append(first);
  view->labelSet().append(second);
  view->labelSet().remove(second);
  // Removing an id that is no longer listed does nothing, and neither does the index 3 below,
  // which is past the end.
  view->labelSet().remove(second);
  EXPECT_EQ(view->labelSet().getLabelsArray(), AcDbObjectIdArray({first}));
  view->labelSet().removeAt(3);
  view->close();
  AcDbObject* object = nullptr;
  // The second label still opens, so remove took only its id off the list and left the entity in
  // the drawing.
  ASSERT_EQ(acdbOpenObject(object, second, AcDb::kForRead), Acad::eOk);
  object->close();
  // The view stays open for write while its label is erased; the label cannot edit it and leaves the
  // list to the set.
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  view->labelSet().removeAt(0);
  EXPECT_EQ(view->labelSet().count(), 0);
  view->close();
  EXPECT_EQ(acdbOpenObject(object, first, AcDb::kForRead), Acad::eWasErased);
}

TEST_F(ProfileViewLabelSetTest, LegacyRecordFieldsAndFiling) {
  ViewLabelRecord record;
  EXPECT_EQ(record.type(), 81);
  record.setType(82);
  // An unknown type is ignored and the last valid one stays, so the record remains an 82.
  record.setType(7);
  EXPECT_EQ(record.type(), 82);
  record.setStartSE(AcGePoint2d(1, 2));
  record.setEndSE(AcGePoint2d(3, 4));
  record.swap();
  EXPECT_EQ(record.startSE(), AcGePoint2d(3, 4));
  EXPECT_EQ(record.endSE(), AcGePoint2d(1, 2));
  record.setPositionSE(AcGePoint2d(5, 6));
  auto profile = rvpfentitytest::detachedProfile({{0, 100}, {200, 104}});
  const AcDbObjectId profileId = addProfile(profile.release());
  record.setProfile1(profileId);
  record.setProfile2(idC());
  EXPECT_EQ(record.profile1(), profileId);
  // The getter checks that the id leads to a profile and answers null for idC. The stored id is
  // kept all the same and is filed, as storedProfile2 shows after the reading below.
  EXPECT_TRUE(record.profile2().isNull());
  record.setStyleId(idA());
  ViewLabelRecord read;
  ASSERT_EQ(readRecord(read, recordBytes(record, &db), &db), Acad::eOk);
  // Comparing the bytes covers the filed fields that have no check of their own below.
  EXPECT_EQ(recordBytes(read, &db), recordBytes(record, &db));
  EXPECT_EQ(read.type(), 82);
  EXPECT_EQ(read.positionSE(), AcGePoint2d(5, 6));
  EXPECT_EQ(read.startSE(), AcGePoint2d(3, 4));
  EXPECT_EQ(read.storedProfile2(), idC());
  EXPECT_EQ(read.styleId(), idA());
}

TEST_F(ProfileViewLabelSetTest, DamagedOrNewerRecordsChangeNothing) {
  const std::string newer = handBytes(&db, [](AcDbDwgFiler& f) {
    RvRsLabel().dwgOutFields(&f);
    // Version 2 is newer than a record may be. The base label before it reads well and carries a
    // null style, so the unchanged idB below proves that nothing is taken over until the whole
    // record has been read.
    f.writeUInt32(2);
  });
  ViewLabelRecord record;
  record.setStyleId(idB());
  EXPECT_EQ(readRecord(record, newer, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(record.styleId(), idB());
  ViewLabelIdSet set;
  set.append(idB());
  // The set counts its versions apart from the record: 1 is the old list, 2 the list of ids, so 3
  // is the first one refused here.
  EXPECT_EQ(readRecord(set, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(3); }), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(set.count(), 1);
  const std::string old = handBytes(&db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(1);
    f.writeInt32(1);
    writeLegacyViewLabel(f, idA(), 82, AcGePoint2d(1, 1), idB(), idC(), AcGePoint2d(2, 2), AcGePoint2d(3, 3));
  });
  rvdamage::writeSeed("profile_view_label_records", "legacy_label_set", old);
  // Every cut of a good set is refused and changes nothing, or is read whole.
  for (size_t n = 0; n < old.size(); ++n) {
    ViewLabelIdSet cut;
    cut.append(idB());
    if (readRecord(cut, old.substr(0, n), &db) != Acad::eOk) {
      EXPECT_EQ(cut.count(), 1) << n;
      EXPECT_EQ(cut.countOld(), 0) << n;
    }
  }
  for (size_t n = 0; n < old.size(); ++n) {
    std::string changed = old;
    // The mask is not zero, so the byte is sure to differ from the one it replaces.
    changed[n] = static_cast<char>(changed[n] ^ 0x33);
    ViewLabelIdSet any;
    // The result is left unchecked, since a changed byte can give a valid record or a refused one.
    // The loop asks only that the read comes back.
    readRecord(any, changed, &db);
  }
}

// ---- drawing load ----

class ProfileViewLabelMigrationTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    rvpfentitytest::registerProfileEntityClasses();
    rvpflabeltest::registerProfileLabelClasses();
  }
  void SetUp() override {
    // Remembered before the new document is made, so that TearDown can put it back once that
    // document and its database are closed.
    previous = acdbHostApplicationServices()->workingDatabase();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  }
  void TearDown() override {
    acDocManager->closeDocument(document);
    acdbHostApplicationServices()->setWorkingDatabase(previous);
  }
  AcDbDatabase* db() { return document->database(); }

  AcDbObjectId append(AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    if (space == nullptr) return id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    // Model space has to be closed again here, because the conversion appends its labels to it and
    // could not open it otherwise.
    space->close();
    return id;
  }

  // A view holding a station-elevation record (first profile a real one, second one no profile) and a
  // two-point record.
  AcDbObjectId viewWithRecords(const AcDbObjectId& profileId, const AcDbObjectId& notAProfile) {
    auto* view = new RvDbProfileView();
    // A new record is of type 81, so only the second record needs its type set. The view's set
    // takes ownership of both.
    auto* point = new ViewLabelRecord();
    point->setPositionSE(AcGePoint2d(50, 20));
    point->setProfile1(profileId);
    point->setProfile2(notAProfile);
    view->labelSet().append(point);
    auto* pair = new ViewLabelRecord();
    pair->setType(82);
    pair->setStartSE(AcGePoint2d(100, 10));
    pair->setEndSE(AcGePoint2d(150, 11));
    view->labelSet().append(pair);
    return append(view);
  }

  AcDbDatabase* previous = nullptr;
  AcApDocument* document = nullptr;
};

TEST_F(ProfileViewLabelMigrationTest, RecordsBecomeListedLabelsWithValidProfiles) {
  auto profile = rvpfentitytest::detachedProfile({{0, 100}, {200, 104}});
  const AcDbObjectId profileId = append(profile.release());
  // The layer table is a real object of the drawing but not a profile. A check for a null id would
  // let it through; the conversion has to look at the class, and the label ends with a null second
  // profile.
  const AcDbObjectId viewId = viewWithRecords(profileId, db()->layerTableId());
  EXPECT_EQ(rvpfConvertViewStoredLabels(), 2);
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
  const AcDbObjectIdArray ids = view->labelSet().getLabelsArray();
  EXPECT_EQ(view->labelSet().countOld(), 0);
  view->close();
  // The labels are listed in the order of the records: the 81 becomes the station-elevation label
  // at index 0 and the 82 the depth label at index 1.
  ASSERT_EQ(ids.length(), 2);
  RvDbProfileViewLabel* label = nullptr;
  ASSERT_EQ(acdbOpenObject(label, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(label->type(), RvDbProfileViewLabel::kTypeStationElevation);
  EXPECT_EQ(label->placement().station(), 50.0);
  EXPECT_EQ(label->placement().elevation(), 20.0);
  EXPECT_EQ(label->labeledObject(), viewId);
  EXPECT_EQ(label->profile1(), profileId);
  EXPECT_TRUE(label->profile2().isNull());
  EXPECT_TRUE(label->name().IsEmpty());
  label->close();
  ASSERT_EQ(acdbOpenObject(label, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(label->type(), RvDbProfileViewLabel::kTypeDepth);
  EXPECT_EQ(label->placement().startPoint(), AcGePoint2d(100, 10));
  EXPECT_EQ(label->placement().endPoint(), AcGePoint2d(150, 11));
  label->close();
  // A second load finds nothing more to convert.
  EXPECT_EQ(rvpfConvertViewStoredLabels(), 0);
}

TEST_F(ProfileViewLabelMigrationTest, ARecordWhoseLabelCannotBeAppendedStays) {
  const AcDbObjectId viewId = viewWithRecords(AcDbObjectId::kNull, AcDbObjectId::kNull);
  // Model space held open for write refuses the appends.
  AcDbBlockTableRecord* space = nullptr;
  // An object open for write cannot be opened a second time, so the conversion cannot add its
  // labels and counts 0.
  ASSERT_EQ(acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(rvpfConvertViewStoredLabels(), 0);
  space->close();
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(view->labelSet().count(), 0);
  // A record leaves the old list only when its label exists, so both are still there in their
  // order and nothing of the view is lost.
  ASSERT_EQ(view->labelSet().countOld(), 2);
  EXPECT_EQ(view->labelSet().atOld(1)->type(), 82);
  // The view has to be closed before the second attempt, which changes its lists. With model space
  // free again, both records are converted, so a failed conversion can be repeated.
  view->close();
  EXPECT_EQ(rvpfConvertViewStoredLabels(), 2);
}

}  // namespace
