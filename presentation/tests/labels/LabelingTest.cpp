// The label record and label generator, the labeling base entity (styles and their reference lists
// through erase, unerase and undo, default drawing with its selection markers, grip records and their
// images, filing of every version) and the label set.
#include <limits>
#include <memory>
#include <string>

#include "LabelsTestSupport.h"
#include "RvDbLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvDbLabeling.h"
#include "RvDbMarkerStyle.h"
#include "RvRsLabel.h"
#include "RvRsLabelLayout.h"
#include "dbents.h"
#include "girecord.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {

// A component that draws one segment from (i, 0) to (i, 1), i its draw order in the test, and notes the
// entities it was drawn for.
class LabelingProbePiece : public RvRsLabelEntity {
public:
  // The index doubles as the x coordinate of the segment, so a test can read the draw order back
  // from the first point of each recorded polyline.
  explicit LabelingProbePiece(int at = 0) : mAt(at) {}
  RvSt::LabelEntityType type() const override { return RvSt::kLabelEntityLine; }
  RvRsLabelEntity* clone() const override { return new LabelingProbePiece(*this); }
  int isAnchor(const CString&) const override { return 0; }
  void removeAnchor(const CString&) override {}
  int checkAnchor(const CString&) const override { return 1; }
  AcGePoint2d acadPointLocation(Adesk::UInt8) const override { return AcGePoint2d(); }
  // The arguments of the call are noted and overwritten at the next one, so the last* fields
  // describe the latest draw only. The segment goes out through the geometry of the worldDraw
  // passed in, which lets a recording context count one list entry for a piece.
  void drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity* curve, bool noMask) const override {
    lastLabelEntity = labelEntity;
    lastCurve = curve;
    lastNoMask = noMask;
    AcGePoint3d points[2] = {AcGePoint3d(mAt, 0, 0), AcGePoint3d(mAt, 1, 0)};
    worldDraw->geometry().polyline(2, points);
  }
  int mAt;
  // The three notes are mutable because drawEntity is const. They start at values a real draw is
  // expected to change (null, null, true), so a check for the curve or for a false noMask also
  // proves that the piece was drawn.
  mutable AcDbEntity* lastLabelEntity = nullptr;
  mutable AcDbEntity* lastCurve = nullptr;
  mutable bool lastNoMask = true;
};

// A layout of n probe pieces; the first piece.
LabelingProbePiece* fillProbeLayout(RvRsLabelLayout& layout, int count) {
  // The pieces are handed to the layout and not deleted here; the returned pointer is a borrowed
  // one, good only while the layout keeps that piece. A count of 0 gives null.
  LabelingProbePiece* first = nullptr;
  for (int i = 0; i < count; ++i) {
    auto* piece = new LabelingProbePiece(i);
    // EXPECT rather than ASSERT, because the fatal form needs a function that returns void and
    // this one returns a pointer.
    EXPECT_TRUE(layout.append(piece));
    if (first == nullptr) first = piece;
  }
  return first;
}

// The labeling base with its protected grip parts in reach; on request it erases itself while its
// changes are undone, as the host's undo does.
class ProbeLabeling : public RvDbLabeling {
public:
  using RvDbLabeling::grip_worldDraw;
  using RvDbLabeling::newGripRecord;
  using RvDbLabeling::RvDbLabeling;
  // Undo restores an object by reading its saved fields back, so this override is the place where
  // an erase can be tried in the middle of an undo. The base reads first, so that subErase already
  // sees the restored styles. Its result is kept in a field, and the host gets the status of the
  // read alone.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = RvDbLabeling::dwgInFields(filer);
    if (eraseWhileUndoing && isUndoing()) undoEraseResult = subErase(true);
    return es;
  }
  bool eraseWhileUndoing = false;
  // Starts as an error, so that eOk found here later proves subErase was reached during the undo
  // and did not fail.
  Acad::ErrorStatus undoEraseResult = Acad::eInvalidInput;
};

// The helpers work on the fixture's drawing and hand out ids instead of open objects. A test opens
// an object again by its id whenever it wants to look at it, and the reference lists are compared
// as arrays of such ids.
class LabelingTest : public rvlabelstest::WorkingDrawingTest {
protected:
  AcDbObjectId addStyle() { return addObject(db, new RvTestStyle()); }
  AcDbObjectId addMarkerStyle() { return addObject(db, new RvDbMarkerStyle()); }
  // The last argument lets an erased style be opened too. An id that does not open as a style
  // gives an empty list, with no test failure raised here.
  AcDbObjectIdArray usersOf(const AcDbObjectId& style) {
    Opened<RvDbStyleObject> opened(style, AcDb::kForRead, true);
    AcDbObjectIdArray ids;
    if (opened.object) opened->referenceEntityGetArray(ids);
    return ids;
  }
  // A labeling entity in model space that joined its style through the setter.
  AcDbObjectId addLabeling(const AcDbObjectId& style, const AcDbObjectId& marker = AcDbObjectId::kNull) {
    // The entity joins the drawing before its style is set: the style's list holds the label's
    // object id, and the label has one only once it is in a database. Without a marker the label
    // keeps useMarker false, which later tests rely on.
    const AcDbObjectId id = appendEntity(db, new ProbeLabeling());
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    label->setStyleId(style);
    if (!marker.isNull()) {
      label->setUseMarker(true);
      label->setMarkerStyleId(marker);
    }
    return id;
  }
  static std::string bytesOf(const AcDbBinaryDwgFiler& filer) {
    // The size is passed along because the record is binary and may hold zero bytes; a string
    // built from the pointer alone would end at the first of them.
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }
};

// An unpinned label stands at the given point plus its offset, (10, 20) + (2, -1) = (12, 19). For
// a pinned one the offset is the place itself and the point is ignored, which gives (2, -1).
// Whether it counts as dragged depends on the offset alone: a pinned label with a zero offset is
// not dragged.
TEST_F(LabelingTest, LabelRecordPositionFollowsOffsetOrPin) {
  struct Case {
    bool pinned;
    AcGeVector2d offset;
    double x, y;
  };
  const Case cases[] = {
      {false, {0, 0}, 10, 20},
      {false, {2, -1}, 12, 19},
      {true, {2, -1}, 2, -1},
      {true, {0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    RvRsLabel label;
    label.setIsPinned(c.pinned);
    label.setOffset(c.offset);
    EXPECT_EQ(label.position(AcGePoint2d(10, 20)), AcGePoint3d(c.x, c.y, 0));
    EXPECT_EQ(label.isDragged(), !c.offset.isZeroLength());
  }
}

TEST_F(LabelingTest, LabelRecordDrawsItsLayoutOnlyWhenNotDragged) {
  RvDbLabelStyle style;
  LabelingProbePiece* first = fillProbeLayout(style.layout(), 2);
  AcDbLine curve(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  RvRsLabel label;
  RvGiDisplayList composed;
  RvGiRecordingContext composedContext(composed);
  label.drawLabel(composedContext.worldDraw(), &style, &curve);
  EXPECT_EQ(composed.size(), 2u);
  // A label record is no entity of its own, so the labelled curve is passed to the pieces both as
  // the label entity and as the curve.
  EXPECT_EQ(first->lastLabelEntity, &curve);
  EXPECT_EQ(first->lastCurve, &curve);
  EXPECT_FALSE(first->lastNoMask);
  label.setOffset(AcGeVector2d(0, 3));
  RvGiDisplayList dragged;
  RvGiRecordingContext draggedContext(dragged);
  label.drawLabel(draggedContext.worldDraw(), &style, &curve);
  EXPECT_EQ(dragged.size(), 0u);
  // The offset goes back to zero first, so that an empty list after the next call comes from the
  // null style and not from the drag. The same list can be used again because the dragged label
  // added nothing to it.
  label.setOffset(AcGeVector2d(0, 0));
  label.drawLabel(draggedContext.worldDraw(), nullptr, &curve);
  EXPECT_EQ(dragged.size(), 0u);
}

TEST_F(LabelingTest, LabelRecordSavesAndReloadsEveryField) {
  RvRsLabel source;
  source.setStyleId(addStyle());
  source.setVisibility(false);
  source.setIsFlip(true);
  source.setIsPinned(true);
  source.setOffset(AcGeVector2d(4.5, -1.25));
  // The reader starts from a new record, whose visibility is true and pin false, so the opposite
  // values set above can only have come from the bytes.
  RvRsLabel read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.styleId(), source.styleId());
  EXPECT_FALSE(read.visibility());
  EXPECT_TRUE(read.isFlip());
  EXPECT_TRUE(read.isPinned());
  EXPECT_EQ(read.offset(), AcGeVector2d(4.5, -1.25));
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  // The bytes hold nothing but the number 2, so the refusal has to rest on the version alone,
  // before a field is asked for.
  newer.writeUInt32(2);
  EXPECT_EQ(readRecord(read, bytesOf(newer), &db), Acad::eMakeMeProxy);
  const std::string valid = recordBytes(source, &db);
  // A record cut short must be refused and leave the new label's defaults in place, even if the
  // cut falls behind fields that were read whole. The reader may therefore take values over only
  // after the last one has arrived.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvRsLabel damaged;
    EXPECT_NE(readRecord(damaged, bytes, &db), Acad::eOk);
    EXPECT_TRUE(damaged.visibility());
    EXPECT_FALSE(damaged.isPinned());
  });
  // A changed byte can still form a valid record, so the status is not checked; the point is that
  // the read comes to an end whatever it meets.
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvRsLabel damaged;
    readRecord(damaged, bytes, &db);
  });
  rvdamage::writeSeed("label_records", "label_record", valid);
}

TEST_F(LabelingTest, GeneratorRangeAcceptsTheEndsAndRefusesBeyond) {
  RvRsLabelGenerator generator;
  EXPECT_TRUE(generator.useStart());
  EXPECT_TRUE(generator.useEnd());
  EXPECT_EQ(generator.step(), 100.0);
  EXPECT_TRUE(generator.isValueValid(-1e9));
  EXPECT_TRUE(generator.isValueValid(1e9));
  // The switches work the other way round from what one may expect: while useStart or useEnd is
  // true, the generator's own limit is not applied, which is why 1e9 passed above. Setting them to
  // false brings start and end into force.
  generator.setUseStart(false);
  generator.setStart(50.0);
  generator.setUseEnd(false);
  generator.setEnd(80.0);
  struct Case {
    double value;
    bool valid;
  };
  // Both ends belong to the range: with limits 50 and 80 the values 50.0 and 80.0 pass, while
  // 49.99 and 80.01 do not.
  for (const Case& c : {Case{49.99, false}, Case{50.0, true}, Case{65.0, true}, Case{80.0, true}, Case{80.01, false}}) {
    EXPECT_EQ(generator.isValueValid(c.value), c.valid) << c.value;
  }
}

TEST_F(LabelingTest, GeneratorCopiesKeepTheirOwnOwner) {
  AcDbLine owner;
  RvRsLabelGenerator source(&owner);
  source.setName(u"Пикеты");
  source.setStep(20.0);
  // Copying takes the name and the step but not the owner: a copy starts with none, and must be
  // given its own by whoever keeps it.
  RvRsLabelGenerator copy(source);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  EXPECT_EQ(copy.name(), CString(u"Пикеты"));
  RvRsLabelGenerator target(nullptr);
  // Assignment leaves the target's owner as it was, here null, although the source has one.
  target = source;
  EXPECT_EQ(target.ownerDbObject(), nullptr);
  EXPECT_EQ(target.step(), 20.0);
}

TEST_F(LabelingTest, GeneratorFilingOfBothVersions) {
  RvRsLabelGenerator source;
  source.setName(u"Через 20");
  source.setVisibility(false);
  source.setStyleId(addStyle());
  source.setUseStart(false);
  source.setUseEnd(false);
  source.setStart(10.5);
  source.setEnd(90.25);
  source.setStep(20.0);
  RvRsLabelGenerator read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.visibility(), source.visibility());
  EXPECT_EQ(read.styleId(), source.styleId());
  EXPECT_EQ(read.useStart(), source.useStart());
  EXPECT_EQ(read.useEnd(), source.useEnd());
  EXPECT_EQ(read.start(), source.start());
  EXPECT_EQ(read.end(), source.end());
  EXPECT_EQ(read.step(), source.step());
  // Version 1 has no visibility: a new generator keeps it shown.
  AcDbBinaryDwgFiler older(AcDb::kFileFiler, &db);
  // The record is written by hand because a present generator writes the newer layout. The order
  // is the format: version, name, style, the two switches, start, end, step.
  older.writeUInt32(1);
  older.writeString(u"Старый");
  older.writeHardPointerId(AcDbHardPointerId(source.styleId()));
  older.writeBool(true);
  older.writeBool(false);
  older.writeDouble(1.0);
  older.writeDouble(2.0);
  older.writeDouble(0.5);
  RvRsLabelGenerator fromOlder;
  ASSERT_EQ(readRecord(fromOlder, bytesOf(older), &db), Acad::eOk);
  EXPECT_EQ(fromOlder.name(), CString(u"Старый"));
  EXPECT_TRUE(fromOlder.visibility());
  EXPECT_TRUE(fromOlder.useStart());
  EXPECT_FALSE(fromOlder.useEnd());
  EXPECT_EQ(fromOlder.end(), 2.0);
  EXPECT_EQ(fromOlder.step(), 0.5);
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  // A number past the newest version is refused with eMakeMeProxy, so that the host keeps such
  // data as a proxy instead of reading it wrongly.
  newer.writeUInt32(3);
  EXPECT_EQ(readRecord(fromOlder, bytesOf(newer), &db), Acad::eMakeMeProxy);
  const std::string valid = recordBytes(source, &db);
  // An empty name and the step of 100 are the values of a new generator; finding them after a
  // failed read shows that no part of a cut record was taken over.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvRsLabelGenerator damaged;
    EXPECT_NE(readRecord(damaged, bytes, &db), Acad::eOk);
    EXPECT_TRUE(damaged.name().IsEmpty());
    EXPECT_EQ(damaged.step(), 100.0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvRsLabelGenerator damaged;
    readRecord(damaged, bytes, &db);
  });
  rvdamage::writeSeed("label_records", "label_generator", valid);
}

// A generator's range and step from a file must be measures and the step more than 0 (a step of 0 or
// no number would place labels without end): any other is refused and the generator keeps its fields.
TEST_F(LabelingTest, GeneratorRangeAndStepThatAreNoMeasuresAreRefused) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Besides infinities and NaN, finite numbers can be refused as too large: 1e300 as a start and
  // 1e16 as a step both fail, while 90 and 20 pass. kRvDbNoValue is accepted as a start, so the
  // check must let that value through.
  const struct {
    double start, end, step;
    bool read;
  } cases[] = {
      {10.0, 90.0, 20.0, true},  {kRvDbNoValue, 90.0, 20.0, true}, {10.0, 90.0, 0.0, false},
      {10.0, 90.0, -5.0, false}, {10.0, 90.0, kNaN, false},        {10.0, 90.0, kInf, false},
      {kNaN, 90.0, 20.0, false}, {10.0, -kInf, 20.0, false},       {1e300, 90.0, 20.0, false},
      {10.0, 90.0, 1e16, false},
  };
  for (const auto& c : cases) {
    RvRsLabelGenerator source;
    source.setName(u"Пикеты");
    source.setStart(c.start);
    source.setEnd(c.end);
    source.setStep(c.step);
    RvRsLabelGenerator read;
    // The reader gets a name of its own beforehand. After a refused read it must still be there,
    // although the name in the bytes was good and only a number behind it was not.
    read.setName(u"прежний");
    EXPECT_EQ(readRecord(read, recordBytes(source, &db), &db) == Acad::eOk, c.read) << c.start << " " << c.step;
    EXPECT_EQ(read.name(), CString(c.read ? u"Пикеты" : u"прежний")) << c.start << " " << c.step;
    // Start 0 and step 100 below are the defaults of a new generator, so they are expected after a
    // refusal only.
    if (c.read) continue;
    EXPECT_EQ(read.start(), 0.0);
    EXPECT_EQ(read.step(), 100.0);
  }
}

// The generator's and the label's style is a label style: read from a drawing file the kind is noted,
// so that the audit of the drawing sets one of another kind to null.
TEST_F(LabelingTest, GeneratorAndLabelNoteTheirStyleAsALabelStyle) {
  const AcDbObjectId style = addStyle();
  RvRsLabelGenerator generator;
  generator.setStyleId(style);
  RvRsLabel label;
  label.setStyleId(style);
  // The filer is made here instead of through readRecord because the notes must be attached before
  // the read begins. The filer is given the address of the notes, so both live in the same scope,
  // and only the list of kinds leaves it.
  const auto notedKinds = [&](auto& record, const std::string& bytes) {
    AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, &db);
    AcDbDwgFiler::ReadNotes notes;
    filer.setReadNotes(&notes);
    EXPECT_EQ(record.dwgInFields(&filer), Acad::eOk);
    return notes.kinds;
  };
  RvRsLabelGenerator readGenerator;
  RvRsLabel readLabel;
  for (const auto& kinds :
       {notedKinds(readGenerator, recordBytes(generator, &db)), notedKinds(readLabel, recordBytes(label, &db))}) {
    // Exactly one noted id is expected, since the style is the one reference either record holds.
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].id, style);
    EXPECT_EQ(kinds[0].kind, RvDbLabelStyle::desc());
  }
}

// A label's offset (its place when pinned) from a file is a measure.
TEST_F(LabelingTest, LabelOffsetThatIsNoMeasureIsRefused) {
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    RvRsLabel source;
    source.setIsPinned(true);
    // Only the second coordinate is bad. The whole record is still refused: the good 3.0 is not
    // taken, the earlier offset (1, 2) stays, and the pin read along with it is dropped too.
    source.setOffset(AcGeVector2d(3.0, bad));
    RvRsLabel read;
    read.setOffset(AcGeVector2d(1.0, 2.0));
    EXPECT_NE(readRecord(read, recordBytes(source, &db), &db), Acad::eOk) << bad;
    EXPECT_EQ(read.offset(), AcGeVector2d(1.0, 2.0));
    EXPECT_FALSE(read.isPinned());
  }
}

TEST_F(LabelingTest, DefaultLabelingSavesAsTheNewestVersion) {
  ProbeLabeling source;
  EXPECT_FALSE(source.useMarker());
  EXPECT_EQ(source.markerLeaderAttachment(), RvSt::kMarkerLeaderByMarkerStyle);
  const std::vector<Adesk::UInt8> bytes = fileOut(&source, &db);
  // After the host entity's fields: the version 44 and the five fields.
  AcDbBinaryDwgFiler expected(AcDb::kFileFiler, &db);
  // The qualified call writes the host entity's part only, and the rest follows by hand. The
  // comparison is byte by byte, so a field added, moved or widened in the labeling's writer makes
  // this test fail.
  source.AcDbEntity::dwgOutFields(&expected);
  expected.writeUInt32(44);
  expected.writeHardPointerId(AcDbHardPointerId());
  expected.writeSoftPointerId(AcDbSoftPointerId());
  expected.writeBool(false);
  expected.writeHardPointerId(AcDbHardPointerId());
  // The leader attachment is filed as a single byte, and 2 is the value of
  // kMarkerLeaderByMarkerStyle, the default. Renumbering that enumeration would change the meaning
  // of saved drawings.
  expected.writeUInt8(2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), bytesOf(expected));
  ProbeLabeling read;
  // Both fields are moved off their defaults before the read, so that finding the defaults
  // afterwards shows they were really read from the bytes.
  read.setUseMarker(true);
  read.setMarkerLeaderAttachment(RvSt::kMarkerLeaderAtLocation);
  ASSERT_EQ(fileIn(&read, bytes, &db), Acad::eOk);
  EXPECT_TRUE(read.styleId().isNull());
  EXPECT_TRUE(read.labeledObject().isNull());
  EXPECT_FALSE(read.useMarker());
  EXPECT_TRUE(read.markerStyleId().isNull());
  EXPECT_EQ(read.markerLeaderAttachment(), RvSt::kMarkerLeaderByMarkerStyle);
}

TEST_F(LabelingTest, LabelingWithEveryFieldSavesAndReloads) {
  const AcDbObjectId style = addStyle(), marker = addMarkerStyle();
  const AcDbObjectId labelled = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  // The source never joins the drawing; it only needs the ids of objects that are in it. This
  // constructor turns the marker on by itself, without a call to setUseMarker.
  ProbeLabeling source(style, marker, labelled);
  EXPECT_TRUE(source.useMarker());
  source.setMarkerLeaderAttachment(RvSt::kMarkerLeaderOnExtents);
  source.setParentErase(true);
  ProbeLabeling read;
  ASSERT_EQ(fileIn(&read, fileOut(&source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.styleId(), style);
  EXPECT_EQ(read.markerStyleId(), marker);
  EXPECT_EQ(read.labeledObject(), labelled);
  EXPECT_TRUE(read.useMarker());
  EXPECT_EQ(read.markerLeaderAttachment(), RvSt::kMarkerLeaderOnExtents);
  // The parent-erase mark is never filed.
  EXPECT_FALSE(read.isParentErase());
  // The constructors leave the reference lists alone.
  EXPECT_TRUE(usersOf(style).isEmpty());
}

TEST_F(LabelingTest, OlderAndNewerLabelingVersions) {
  const AcDbObjectId style = addStyle();
  const AcDbObjectId labelled = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  ProbeLabeling host;
  // Builds a record of a chosen version: the host entity's part from a plain labeling, then the
  // version, then the two ids on request. The style is a hard pointer and the labelled object a
  // soft one, in the order the reader expects.
  auto versionBytes = [&](Adesk::UInt32 version, bool withIds) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    host.AcDbEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    if (withIds) {
      filer.writeHardPointerId(AcDbHardPointerId(style));
      filer.writeSoftPointerId(AcDbSoftPointerId(labelled));
    }
    const std::string bytes = bytesOf(filer);
    return std::vector<Adesk::UInt8>(bytes.begin(), bytes.end());
  };
  // Version 1 holds the style and the labelled object only.
  ProbeLabeling fromFirst;
  ASSERT_EQ(fileIn(&fromFirst, versionBytes(1, true), &db), Acad::eOk);
  EXPECT_EQ(fromFirst.styleId(), style);
  EXPECT_EQ(fromFirst.labeledObject(), labelled);
  EXPECT_FALSE(fromFirst.useMarker());
  EXPECT_EQ(fromFirst.markerLeaderAttachment(), RvSt::kMarkerLeaderByMarkerStyle);
  // Versions 0 and 3 to 43 hold nothing more; 45 is refused.
  for (Adesk::UInt32 version : {0u, 3u, 43u}) {
    ProbeLabeling read;
    EXPECT_EQ(fileIn(&read, versionBytes(version, false), &db), Acad::eOk) << version;
    EXPECT_TRUE(read.styleId().isNull());
  }
  ProbeLabeling newer;
  EXPECT_EQ(fileIn(&newer, versionBytes(45, true), &db), Acad::eMakeMeProxy);
}

TEST_F(LabelingTest, DamagedLabelingRecordsNeverCrash) {
  ProbeLabeling source(addStyle(), addMarkerStyle(), AcDbObjectId::kNull);
  const std::vector<Adesk::UInt8> raw = fileOut(&source, &db);
  const std::string valid(raw.begin(), raw.end());
  // The source has a style and a marker in use, so a null style and useMarker false afterwards
  // mean that nothing was kept from the cut record, wherever the cut fell.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    ProbeLabeling read;
    EXPECT_NE(fileIn(&read, std::vector<Adesk::UInt8>(bytes.begin(), bytes.end()), &db), Acad::eOk);
    EXPECT_TRUE(read.styleId().isNull());
    EXPECT_FALSE(read.useMarker());
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    ProbeLabeling read;
    fileIn(&read, std::vector<Adesk::UInt8>(bytes.begin(), bytes.end()), &db);
  });
  rvdamage::writeSeed("label_records", "labeling", valid);
}

TEST_F(LabelingTest, SettingStylesMovesTheReferences) {
  const AcDbObjectId first = addStyle(), second = addStyle();
  const AcDbObjectId id = addLabeling(first);
  EXPECT_EQ(usersOf(first), AcDbObjectIdArray({id}));
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    label->setStyleId(first);  // removed and added again
    label->setStyleId(second);
  }
  EXPECT_TRUE(usersOf(first).isEmpty());
  EXPECT_EQ(usersOf(second), AcDbObjectIdArray({id}));
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    // Null is a valid style to set: the label leaves the old style's list and joins no other.
    label->setStyleId(AcDbObjectId::kNull);
  }
  EXPECT_TRUE(usersOf(second).isEmpty());
  // A marker style moves the same way.
  const AcDbObjectId marker = addMarkerStyle(), otherMarker = addMarkerStyle();
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    // The label was made without a marker, so useMarker is still false here, and yet its id enters
    // the marker style's list. The setter keeps the list whether or not the marker is in use.
    label->setMarkerStyleId(marker);
    label->setMarkerStyleId(otherMarker);
  }
  EXPECT_TRUE(usersOf(marker).isEmpty());
  EXPECT_EQ(usersOf(otherMarker), AcDbObjectIdArray({id}));
}

TEST_F(LabelingTest, AStyleThatDoesNotOpenLeavesTheLabelAsItWas) {
  const AcDbObjectId style = addStyle();
  const AcDbObjectId id = addLabeling(style);
  const AcDbObjectId notAStyle = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    // The id belongs to a line, which does not open as a style. The label has to keep both its
    // style id and its place in that style's list, so the old reference must not be lost when the
    // new style fails to open.
    label->setStyleId(notAStyle);
    EXPECT_EQ(label->styleId(), style);
  }
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
}

TEST_F(LabelingTest, EraseUneraseAndUndoKeepTheReferenceLists) {
  const AcDbObjectId style = addStyle(), marker = addMarkerStyle();
  const AcDbObjectId id = addLabeling(style, marker);
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
  EXPECT_EQ(usersOf(marker), AcDbObjectIdArray({id}));
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    ASSERT_EQ(label->erase(), Acad::eOk);
  }
  EXPECT_TRUE(usersOf(style).isEmpty());
  EXPECT_TRUE(usersOf(marker).isEmpty());
  {
    // The third argument opens the object although it is erased; without it the label could not be
    // reached to be unerased.
    Opened<RvDbLabeling> label(id, AcDb::kForWrite, true);
    ASSERT_EQ(label->erase(false), Acad::eOk);
  }
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
  EXPECT_EQ(usersOf(marker), AcDbObjectIdArray({id}));
  // Undo of a style change moves the label back to the first style.
  const AcDbObjectId other = addStyle();
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    label->setStyleId(other);
    // The list changes as soon as the setter runs, while the label is still open for writing, so
    // the undo below has a list to put right and not only an id.
    EXPECT_EQ(usersOf(other), AcDbObjectIdArray({id}));
    ASSERT_EQ(label.object->cancel(), Acad::eOk);
    // cancel has already closed the object. The pointer is cleared so that the helper does not
    // close it a second time when it goes out of scope.
    label.object = nullptr;
  }
  EXPECT_EQ(Opened<RvDbLabeling>(id)->styleId(), style);
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
  EXPECT_TRUE(usersOf(other).isEmpty());
  // An erase reached while the host undoes changes nothing.
  {
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    auto* probe = static_cast<ProbeLabeling*>(label.object);
    // A change is made so that cancel has something to undo and reads the saved fields back, which
    // is where the probe tries its erase.
    probe->setMarkerLeaderAttachment(RvSt::kMarkerLeaderAtLocation);
    probe->eraseWhileUndoing = true;
    ASSERT_EQ(label.object->cancel(), Acad::eOk);
    // The object is closed by now but still held by the drawing, so the probe can be looked at.
    // The erase reports success, and the lists checked below still hold the label.
    EXPECT_EQ(probe->undoEraseResult, Acad::eOk);
    probe->eraseWhileUndoing = false;
    label.object = nullptr;
  }
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
  EXPECT_EQ(usersOf(marker), AcDbObjectIdArray({id}));
}

TEST_F(LabelingTest, ReferencesOfAMarkerOnlyWhenTheMarkerIsUsed) {
  const AcDbObjectId style = addStyle();
  const AcDbObjectId id = appendEntity(db, new ProbeLabeling(style, AcDbObjectId::kNull, AcDbObjectId::kNull));
  Opened<RvDbLabeling> label(id);
  // The constructor turns the marker on even when the marker style is null. The calls below return
  // true all the same, so a null marker style is no failure, while a null style is one.
  EXPECT_TRUE(label->useMarker());
  EXPECT_TRUE(label->appendStyleReferences());
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
  EXPECT_TRUE(label->removeStyleReferences());
  EXPECT_TRUE(usersOf(style).isEmpty());
  // A label without a style reports it.
  ProbeLabeling bare;
  EXPECT_FALSE(bare.appendStyleReferences());
}

TEST_F(LabelingTest, AssignmentMovesTheReferencesAndCopiesTheMark) {
  const AcDbObjectId style = addStyle(), marker = addMarkerStyle();
  const AcDbObjectId labelled = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ProbeLabeling source(style, marker, labelled);
  source.setParentErase(true);
  source.setMarkerLeaderAttachment(RvSt::kMarkerLeaderAtLocation);
  const AcDbObjectId id = appendEntity(db, new ProbeLabeling());
  {
    // The assignment goes through the base type, so the probe's own switches are not part of it.
    // The parent-erase mark is copied here although it is not filed. The lists end up with the id
    // of the target only, as the source is in no drawing.
    Opened<RvDbLabeling> label(id, AcDb::kForWrite);
    *label.object = source;
    EXPECT_EQ(label->styleId(), style);
    EXPECT_EQ(label->markerStyleId(), marker);
    EXPECT_EQ(label->labeledObject(), labelled);
    EXPECT_TRUE(label->useMarker());
    EXPECT_TRUE(label->isParentErase());
    EXPECT_EQ(label->markerLeaderAttachment(), RvSt::kMarkerLeaderAtLocation);
  }
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({id}));
  EXPECT_EQ(usersOf(marker), AcDbObjectIdArray({id}));
}

TEST_F(LabelingTest, DefaultDrawingGivesEachComponentItsSelectionMarker) {
  RvRsLabelLayout layout;
  fillProbeLayout(layout, 3);
  ProbeLabeling label;
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  struct Case {
    int oneMarker;
    Adesk::LongPtr markers[3];
    int next;
  };
  // With oneMarker 0 the pieces are numbered on from the first marker, 1, 2, 3, and the next free
  // one is 4. With oneMarker 1 all three share marker 1 and the returned value stays 1.
  for (const Case& c : {Case{0, {1, 2, 3}, 4}, Case{1, {1, 1, 1}, 1}}) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int next = -1;
    EXPECT_EQ(label.drawLabelDefault(context.worldDraw(), layout, &labelled, 1, c.oneMarker, &next), Acad::eOk);
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(list[i].traits.selectionMarker, c.markers[i]);
      // The x of a probe is its place in the layout, so this also checks that the components are
      // drawn in layout order.
      EXPECT_EQ(list[i].points[0].x, static_cast<double>(i));
    }
    EXPECT_EQ(next, c.next);
  }
  LabelingProbePiece* first = static_cast<LabelingProbePiece*>(layout.at(0));
  // Here the labeling itself is the label entity and the labelled object the curve, unlike the
  // label record, which passes the curve for both.
  EXPECT_EQ(first->lastLabelEntity, &label);
  EXPECT_EQ(first->lastCurve, &labelled);
}

TEST_F(LabelingTest, TheMarkerIsDrawnOnlyWithAMarkerStyleInUse) {
  RvRsLabelLayout layout;
  const AcDbObjectId marker = addMarkerStyle();
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  // The layout is empty, so whatever lands in the list is the marker. Null for the next marker is
  // allowed when the caller has no use for it.
  auto drawnCount = [&](const RvDbLabeling& label) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    label.drawLabelDefault(context.worldDraw(), layout, &labelled, 1, 0, nullptr);
    return list.size();
  };
  EXPECT_EQ(drawnCount(ProbeLabeling(AcDbObjectId::kNull, AcDbObjectId::kNull, AcDbObjectId::kNull)), 0u);
  EXPECT_GT(drawnCount(ProbeLabeling(AcDbObjectId::kNull, marker, AcDbObjectId::kNull)), 0u);
  ProbeLabeling unused(AcDbObjectId::kNull, marker, AcDbObjectId::kNull);
  // The style is the same one that was drawn just before; only the switch differs, so a marker
  // style alone is not enough to get a marker.
  unused.setUseMarker(false);
  EXPECT_EQ(drawnCount(unused), 0u);
}

TEST_F(LabelingTest, GripImagesByKindAndRecordsFreedWithTheGrips) {
  ProbeLabeling label;
  struct Case {
    int kind;
    bool drawn;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, true}, Case{4, true}, Case{5, true},
                        Case{6, true}, Case{7, true}, Case{8, false}, Case{-1, false}}) {
    // The record belongs to the label, which counts the records it hands out and frees them
    // itself; the grip data merely points to it. Kinds 0 to 7 have an image, while 8 and -1 still
    // get a record but draw nothing and return false.
    RvDbLabelingGrip* record = label.newGripRecord(c.kind, AcGeVector2d(0, 1));
    AcDbGripData grip(AcGePoint3d(2, 3, 0), record);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_EQ(ProbeLabeling::grip_worldDraw(&grip, context.worldDraw(), AcDbObjectId::kNull,
                                            AcDbGripOperations::kWarmGrip, nullptr, 1.0),
              c.drawn)
        << c.kind;
    EXPECT_EQ(list.size() > 0, c.drawn) << c.kind;
  }
  AcDbGripData noRecord(AcGePoint3d(0, 0, 0), nullptr);
  // Null is passed for the drawing context as well, so a grip without a record has to be turned
  // away before anything is drawn.
  EXPECT_FALSE(ProbeLabeling::grip_worldDraw(&noRecord, nullptr, AcDbObjectId::kNull, AcDbGripOperations::kWarmGrip,
                                             nullptr, 1.0));
  EXPECT_EQ(label.gripRecordCount(), 10);
  label.gripStatus(AcDb::kGripsDone);
  // Ten cases above made ten records. The end of a grip operation keeps them, and only the notice
  // that the grips are to be deleted frees them; freeing earlier would leave live grips with
  // dangling pointers.
  EXPECT_EQ(label.gripRecordCount(), 10);
  label.gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_EQ(label.gripRecordCount(), 0);
}

TEST_F(LabelingTest, BaseAnswersAndRegistration) {
  ProbeLabeling label;
  EXPECT_EQ(label.markerPosition(), AcGePoint3d::kOrigin);
  EXPECT_EQ(label.markerAngle(), 0.0);
  EXPECT_EQ(label.labelTypeName(), CString(u"Базовый стиль для всех подписей"));
  EXPECT_EQ(RvDbLabeling::cast(&label), &label);
  AcDbLine line;
  // An object of another class gives null instead of a wrong pointer, and so does a null object,
  // so callers can test the result alone.
  EXPECT_EQ(RvDbLabeling::cast(&line), nullptr);
  EXPECT_EQ(RvDbLabeling::cast(static_cast<AcRxObject*>(nullptr)), nullptr);
  AcRxClass* cls = RvDbLabeling::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBLABELING");
  EXPECT_EQ(cls->myParent(), RvDbEntity::desc());
  // The application name is searched and not compared whole, since the description may be only a
  // part of it.
  EXPECT_NE(std::u16string(cls->appName()).find(u"Подписывание. Базовый класс"), std::u16string::npos);
  AcRxClass* set = RvDbLabelSet::desc();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(std::u16string(set->dxfName()), u"RVDBLABELSET");
  EXPECT_EQ(set->myParent(), RvDbStyleObject::desc());
}

TEST_F(LabelingTest, LabelSetFilesOnlyItsVersion) {
  RvDbLabelSet source;
  source.setName(u"Подписи оси");
  const std::vector<Adesk::UInt8> bytes = fileOut(&source, &db);
  RvDbLabelSet read;
  ASSERT_EQ(fileIn(&read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.name(), CString(u"Подписи оси"));
  // The styled part, then the version 1.
  AcDbBinaryDwgFiler expected(AcDb::kFileFiler, &db);
  source.RvDbStyleObject::dwgOutFields(&expected);
  expected.writeUInt32(1);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), bytesOf(expected));
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  // The styled part has to come first, because the reader goes through it before it meets the
  // set's own version. The number 2 behind it is then what causes the refusal.
  source.RvDbStyleObject::dwgOutFields(&newer);
  newer.writeUInt32(2);
  const std::string newerBytes = bytesOf(newer);
  EXPECT_EQ(fileIn(&read, std::vector<Adesk::UInt8>(newerBytes.begin(), newerBytes.end()), &db), Acad::eMakeMeProxy);
  RvDbLabelSet copy(source);
  EXPECT_EQ(copy.name(), CString(u"Подписи оси"));
}

}  // namespace
