// Dragged-label settings: defaults, copies that keep the owner style, the reference direction under
// the UCS, and filing at each version.
#include <cmath>

#include "LabelsTestSupport.h"
#include "RvRsLabelDraggedState.h"
#include "acdocman.h"
#include "aced.h"
#include "dbsymutl.h"
#include "girecord.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
// Fixture for the tests that need no open document. Its base provides db, the drawing the records
// are filed against and whose linetype ids the expected values use. The records themselves are
// never added to that drawing, so a test can build, fill, file and drop them freely.
class DraggedStateTest : public rvlabelstest::WorkingDrawingTest {};

// A free-standing owner object for the records (never added to a drawing).
class DraggedOwner : public RvTestStyle {};
}  // namespace

// The record is built with a null owner and no drawing is passed in, yet its linetype ids must
// equal db's, so they come from the working drawing. Later tests lean on these numbers: a text
// height of 2.6 after a refused read shows that nothing was taken from the record.
TEST_F(DraggedStateTest, NewRecordHoldsTheDefaults) {
  RvRsLabelDraggedState state(nullptr);
  EXPECT_FALSE(state.canBeDragged().value());
  EXPECT_FALSE(state.textDrawAsComposed().value());
  EXPECT_EQ(state.textHeight().value(), 2.6);
  EXPECT_EQ(state.leaderArrowType().value(), 1u);
  EXPECT_EQ(state.leaderArrowSize().value(), 3.0);
  EXPECT_EQ(state.leaderIndentSize().value(), 2.0);
  EXPECT_EQ(state.leaderAttachment().value(), 2u);
  EXPECT_EQ(state.textJustification().value(), 2u);
  EXPECT_EQ(state.textAutoJustification().value(), 0u);
  EXPECT_EQ(state.borderGap().value(), 0.1);
  EXPECT_TRUE(state.maskWipeout().value());
  EXPECT_FALSE(state.maskVisibility().value());
  EXPECT_EQ(state.maskColor().value().colorIndex(), 1);
  EXPECT_TRUE(state.leaderColor().value().isByLayer());
  EXPECT_TRUE(state.textColor().value().isByLayer());
  // The setting is unsigned while the ByLayer lineweight is -1, so the default is held as
  // 0xFFFFFFFF; the cast makes the two sides compare as the same type.
  EXPECT_EQ(state.leaderLineweight().value(), static_cast<unsigned>(-1));
  EXPECT_EQ(state.leaderLinetype().value(), acdbSymUtil()->linetypeByBlockId(&db));
  EXPECT_EQ(state.borderLinetype().value(), acdbSymUtil()->linetypeByBlockId(&db));
  EXPECT_TRUE(state.textUseAutoFlip().value());
  EXPECT_TRUE(state.leaderVisibility().value());
}

// Assignment carries over values and the locked and overridden flags, but the owner stays with the
// target, both on the record and on its properties. If the owner were copied too, target's
// settings would report to the first style after the assignment.
TEST_F(DraggedStateTest, AssignmentKeepsTheTargetsOwnerStyle) {
  DraggedOwner first, second;
  RvRsLabelDraggedState source(&first), target(&second);
  source.textHeight() = 5.0;
  source.textHeight().setLocked(true);
  source.maskColor().setOverridden(true);
  target = source;
  EXPECT_EQ(target.textHeight().value(), 5.0);
  EXPECT_TRUE(target.textHeight().locked());
  EXPECT_TRUE(target.maskColor().overridden());
  EXPECT_EQ(target.ownerStyle(), &second);
  EXPECT_EQ(target.ownerDbObject(), &second);
  EXPECT_EQ(target.textHeight().ownerDbObject(), &second);
  EXPECT_EQ(target.maskColor().ownerDbObject(), &second);
  // A copy-constructed record has no owner of its own to keep and does not take the source's: it
  // starts with null although source belongs to first. Whoever copies a record must set its owner
  // afterwards.
  const RvRsLabelDraggedState copy(source);
  EXPECT_EQ(copy.ownerStyle(), nullptr);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  // A new owner has to reach the properties as well as the record. The border gap was not touched
  // by this test before, so its answer comes from the owner change alone.
  target.setOwnerStyle(&first);
  EXPECT_EQ(target.borderGap().ownerDbObject(), &first);
}

TEST_F(DraggedStateTest, DrawDraggedDrawsNothing) {
  RvRsLabelDraggedState state(nullptr);
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  state.drawDragged(ctx.worldDraw(), nullptr);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(DraggedStateTest, EverySettingSurvivesSaveAndReload) {
  RvRsLabelDraggedState source(nullptr);
  source.canBeDragged() = true;
  source.leaderArrowType() = 4u;
  source.leaderArrowSize() = 1.5;
  source.leaderIndentSize() = 0.5;
  source.leaderVisibility() = false;
  source.leaderShelfVisibility() = false;
  source.leaderAttachment() = 3u;
  RvCmColor green;
  green.setColorIndex(3);
  source.leaderColor() = green;
  source.leaderLinetype() = acdbSymUtil()->linetypeByLayerId(&db);
  source.leaderLineweight() = 50u;
  source.textDrawAsComposed() = true;
  source.textHeight() = 3.5;
  source.textJustification() = 0u;
  source.textAutoJustification() = 1u;
  source.textUseAutoFlip() = false;
  source.textColorAsComposed() = false;
  source.textColor() = green;
  source.textLineweight() = 25u;
  source.borderVisibility() = true;
  source.borderType() = 2u;
  source.borderGap() = 0.3;
  source.borderColor() = green;
  // A null id is a value in its own right here. It must read back as null and not fall back to the
  // ByBlock linetype that a new record holds.
  source.borderLinetype() = AcDbObjectId::kNull;
  source.borderLineweight() = 13u;
  source.maskVisibility() = true;
  source.maskWipeout() = false;
  source.maskColor() = green;
  source.borderGap().setOverrideable(false);
  RvRsLabelDraggedState read(nullptr);
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  // Filing the read record again and comparing bytes covers the settings that have no check of
  // their own below, such as the shelf visibility or the text lineweight.
  EXPECT_EQ(recordBytes(read, &db), recordBytes(source, &db));
  EXPECT_TRUE(read.canBeDragged().value());
  EXPECT_EQ(read.leaderArrowType().value(), 4u);
  EXPECT_EQ(read.textHeight().value(), 3.5);
  EXPECT_EQ(read.leaderLinetype().value(), acdbSymUtil()->linetypeByLayerId(&db));
  EXPECT_TRUE(read.borderLinetype().value().isNull());
  EXPECT_EQ(read.maskColor().value().colorIndex(), 3);
  EXPECT_FALSE(read.borderGap().overrideable());
  EXPECT_EQ(read.borderLineweight().value(), 13u);
}

// The record is a version number followed by one true boolean. Version 0 is accepted and version 2
// is answered with eMakeMeProxy, but in both cases the boolean must not end up in canBeDragged,
// which keeps its default of false.
TEST_F(DraggedStateTest, OlderAndNewerVersions) {
  for (Adesk::UInt32 version : {0u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    filer.writeUInt32(version);
    RvStPropertyBoolean(true).dwgOutFields(&filer);
    RvRsLabelDraggedState read(nullptr);
    EXPECT_EQ(readRecord(read, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db),
              version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_FALSE(read.canBeDragged().value());
  }
}

// The leader's attachment (0 to 4), the stacked texts' justification (0 to 2) and the border type (0 to
// 2) are codes of the dragged label's drawing: a record beyond them from a filer no audit reads is refused
// and leaves the settings.
TEST_F(DraggedStateTest, CodesBeyondTheirRangesAreRefusedWhereNoAuditReadsThem) {
  // Each refused row breaks one limit and keeps the other two codes in range, so a refusal points
  // to one field. The border type of -1 arrives as 0xFFFFFFFF in an unsigned setting, which makes
  // it a value above 2.
  const struct {
    const char* what;
    unsigned attachment, justification, border;
    bool taken;
  } cases[] = {
      {"the last of each", 4, 2, 2, true},
      {"a leader's attachment beyond 4", 5, 2, 0, false},
      {"a justification beyond right", 4, 3, 0, false},
      {"a border type of -1", 2, 2, 0xFFFFFFFFu, false},
  };
  for (const auto& c : cases) {
    RvRsLabelDraggedState source(nullptr);
    source.textHeight() = 7.0;
    source.leaderAttachment() = c.attachment;
    source.textJustification() = c.justification;
    source.borderType() = c.border;
    RvRsLabelDraggedState read(nullptr);
    EXPECT_EQ(readRecord(read, recordBytes(source, &db), &db) == Acad::eOk, c.taken) << c.what;
    // The text height is not one of the range-checked codes, so it shows whether a refused record
    // was applied in part: 7.0 means the record was taken, 2.6 means the defaults stayed whole.
    EXPECT_EQ(read.textHeight().value(), c.taken ? 7.0 : 2.6) << c.what;
  }
}

TEST_F(DraggedStateTest, DamagedRecordsLeaveTheSettings) {
  RvRsLabelDraggedState source(nullptr);
  source.textHeight() = 7.0;
  const std::string valid = recordBytes(source, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvRsLabelDraggedState read(nullptr);
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.textHeight().value(), 2.6);
  });
  // The status is ignored on purpose: a changed byte may still give a valid record, for example
  // another text height. What counts is that reading any of these byte strings comes to an end.
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        RvRsLabelDraggedState read(nullptr);
        readRecord(read, bytes, &db);
      },
      5);
  rvdamage::writeSeed("label_records", "dragged_state", valid);
}

// The current UCS belongs to the open document, so these tests open one before each run and close
// it afterwards, in place of the bare drawing used above.
class DraggedUcsTest : public PresentationTest {
protected:
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(mDoc), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(mDoc); }
  AcApDocument* mDoc = nullptr;
};

// The same state object is asked before and after the UCS changes and gives both answers, so the
// direction is taken from the current UCS at the call and is not kept in the record.
TEST_F(DraggedUcsTest, ReferenceDirectionIsTheUcsXAxis) {
  RvRsLabelDraggedState state(nullptr);
  AcGeVector2d world = state.referenceDirection();
  EXPECT_NEAR(world.x, 1.0, 1e-12);
  EXPECT_NEAR(world.y, 0.0, 1e-12);
  AcGeMatrix3d ucs;
  // The UCS is turned a quarter to the left, with X along (0, 1) and Y along (-1, 0). Its origin
  // is moved to (5, 5) as well, which must not show in the result because a direction has no
  // position.
  ucs.setCoordSystem(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  const AcGeVector2d turned = state.referenceDirection();
  EXPECT_NEAR(turned.x, 0.0, 1e-12);
  EXPECT_NEAR(turned.y, 1.0, 1e-12);
}
