// Stored alignment label records: the kinds their constructors and setters make, the derived
// direction, the checked ids, and the filing of versions 0 to 2 with damaged records refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../AlignmentTestSupport.h"
#include "RvRsAlignmentLabel.h"
#include "rvdamage.h"

namespace {
using Record = RvRsAlignmentLabel;

// The base fixture supplies the drawing `db` and the two objects `profile` and `other`. Neither is
// an alignment, which several checks below rely on.
class AlignmentLabelRecord : public rvagtest::TwoLinkedObjectsTest {};

// A record with every own field and the base fields away from their defaults.
Record filledRecord(const AcDbObjectId& profile, const AcDbObjectId& other) {
  // The arguments are style, station, alignment, first profile and second profile. The alignment
  // slot deliberately holds a profile id, which is stored although alignment() would not answer
  // it.
  Record r(other, 12.5, profile, other, profile);
  // Setting the element replaces kind and style but keeps the station and the three ids from the
  // constructor, so one record can carry the fields of several kinds at once.
  r.setEntity(RvAg::kStyleLabelCurve, profile, 3, 0.25);
  r.setPosition(AcGePoint2d(10, 20));
  r.setFixedXY(true);
  r.setName(u"Подпись");
  r.setDescription(u"описание");
  r.setDraggedPosition(AcGePoint2d(-4, 8));
  r.setRotation(0.5);
  r.setIndexPI(6);
  r.setVisibility(false);
  r.setOffset(AcGeVector2d(1, 2));
  return r;
}

void expectSameRecord(const Record& a, const Record& b) {
  // Ids are compared by handle, since the handle is what a record files and what stays the same
  // across databases.
  EXPECT_EQ(a.styleId().handle(), b.styleId().handle());
  EXPECT_EQ(a.visibility(), b.visibility());
  EXPECT_EQ(a.offset(), b.offset());
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.type(), b.type());
  EXPECT_EQ(a.position(), b.position());
  EXPECT_EQ(a.isFixedXY(), b.isFixedXY());
  EXPECT_EQ(a.entityNumber(), b.entityNumber());
  EXPECT_EQ(a.entityParam(), b.entityParam());
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.draggedPosition(), b.draggedPosition());
  EXPECT_EQ(a.rotation(), b.rotation());
  EXPECT_EQ(a.station(), b.station());
  EXPECT_EQ(a.profile1().handle(), b.profile1().handle());
  EXPECT_EQ(a.profile2().handle(), b.profile2().handle());
  EXPECT_EQ(a.indexPI(), b.indexPI());
}

// A version 1 record: base fields, then number, kind, position, fixed flag, element number and
// parameter.
std::string versionOneRecord(Adesk::UInt8 kind, AcDbDatabase* db) {
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  // A default base part is enough here, as the tests using this record look only at the fields
  // behind it. The record ends after the element parameter, so names, profiles and the vertex
  // index must come from the reader's defaults.
  RvRsLabel().dwgOutFields(&f);
  f.writeUInt32(1);
  f.writeInt32(4);
  f.writeUInt8(kind);
  f.writePoint2d(AcGePoint2d(3, 5));
  f.writeBool(true);
  f.writeInt32(2);
  f.writeDouble(0.75);
  return rvagtest::filedBytes(f);
}
}  // namespace

TEST_F(AlignmentLabelRecord, EachConstructorMakesItsKind) {
  const AcGePoint2d origin(0, 0);
  // This pair marks a dragged position that was never set. Among the constructors in the table
  // only the one taking an owner leaves it so; the others start it at the label's position.
  const AcGePoint2d none(Record::kNoValue, Record::kNoValue);
  const Record owned(nullptr);
  const Record pi(other, 3, profile);
  const Record so(other, AcGePoint2d(7, 8), true);
  const Record element(RvAg::kStyleLabelSpiral, other, 4, 0.5);
  const Record pointOn(other, 150.0, profile, other, profile);
  const struct {
    const char* what;
    // The table refers to the records and does not copy them, so it checks exactly what each
    // constructor made. The records have to outlive the table.
    const Record& record;
    RvAg::StyleType kind;
    AcDbObjectId style;
    AcGePoint2d position;
    AcGePoint2d dragged;
  } cases[] = {{"owner", owned, RvAg::kStyleLabelSO, {}, origin, none},
               {"PI", pi, RvAg::kStyleLabelPI, other, origin, origin},
               {"station-offset", so, RvAg::kStyleLabelSO, other, AcGePoint2d(7, 8), AcGePoint2d(7, 8)},
               {"element", element, RvAg::kStyleLabelSpiral, other, origin, origin},
               {"point on", pointOn, RvAg::kStyleLabelPointOn, other, origin, origin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record.type(), c.kind);
    EXPECT_EQ(c.record.styleId(), c.style);
    EXPECT_EQ(c.record.position(), c.position);
    EXPECT_EQ(c.record.draggedPosition(), c.dragged);
    EXPECT_EQ(c.record.number(), -1);
    EXPECT_EQ(c.record.ownerLabelSet(), nullptr);
  }
  EXPECT_EQ(pi.indexPI(), 3);
  EXPECT_EQ(pi.alignment(), AcDbObjectId());  // not an alignment
  EXPECT_TRUE(so.isFixedXY());
  EXPECT_EQ(element.entityNumber(), 4);
  EXPECT_EQ(element.entityParam(), 0.5);
  EXPECT_EQ(owned.entityNumber(), -1);
  EXPECT_EQ(pointOn.station(), 150.0);
  EXPECT_EQ(pointOn.profile1(), other);
  EXPECT_EQ(pointOn.profile2(), profile);
}

TEST_F(AlignmentLabelRecord, KindSettersClearNothingOfAnotherKind) {
  Record r(other, 3, profile);
  // The setter changes kind, style, position and the fixed flag. The vertex index 3 from the
  // constructor remains, because fields of other kinds are left untouched.
  r.setPointSO(profile, AcGePoint2d(1, 2), true);
  EXPECT_EQ(r.type(), RvAg::kStyleLabelSO);
  EXPECT_EQ(r.styleId(), profile);
  EXPECT_EQ(r.indexPI(), 3);
  r.setPointOn(other, 40.0, AcDbObjectId(), profile, AcDbObjectId());
  EXPECT_EQ(r.type(), RvAg::kStyleLabelPointOn);
  EXPECT_EQ(r.position(), AcGePoint2d(1, 2));
  // The kind is stored without a range check, so even a number such as 77 comes back unchanged.
  r.setEntity(static_cast<RvAg::StyleType>(77), other, 9, 0.1);
  EXPECT_EQ(int(r.type()), 77);
  EXPECT_EQ(r.station(), 40.0);
  r.setAlignmentPI(profile, 1, AcDbObjectId());
  EXPECT_EQ(r.type(), RvAg::kStyleLabelPI);
  // The element number set two calls earlier is still there, although the record is a PI label by
  // now.
  EXPECT_EQ(r.entityNumber(), 9);
}

TEST_F(AlignmentLabelRecord, TheDirectionIsTheXAxisTurnedByTheRotation) {
  const double pi = std::acos(-1.0);
  const struct {
    double rotation;
    double x;
    double y;
  } cases[] = {{0.0, 1.0, 0.0}, {pi / 2, 0.0, 1.0}, {pi, -1.0, 0.0}, {-pi / 4, std::sqrt(0.5), -std::sqrt(0.5)}};
  for (const auto& c : cases) {
    Record r;
    r.setRotation(c.rotation);
    // The expected vector is (cos r, sin r); for r = -pi/4 that is (0.7071, -0.7071). A tolerance
    // is needed because pi has no exact double value, so the cosine of pi/2 is not exactly zero.
    EXPECT_NEAR(r.direction().x, c.x, 1e-12) << c.rotation;
    EXPECT_NEAR(r.direction().y, c.y, 1e-12) << c.rotation;
  }
}

TEST_F(AlignmentLabelRecord, AnAlignmentOpenForWriteIsStillNamedButAProfileIsNot) {
  auto* alignment = new RvDbAlignment();
  AcDbObjectId alignmentId;
  // An object just added to the database stays open for write until it is closed, which is the
  // state the next check needs.
  ASSERT_EQ(db.addAcDbObject(alignmentId, alignment), Acad::eOk);
  Record r(other, 2.0, alignmentId, profile, AcDbObjectId());
  EXPECT_EQ(r.alignment(), alignmentId);
  alignment->close();
  EXPECT_EQ(r.alignment(), alignmentId);
  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, profile, AcDb::kForWrite), Acad::eOk);
  // The getter answers a profile only if it can be opened, and an object open for write cannot be
  // opened again for read. The null is therefore temporary: after close() the same id is answered
  // again.
  EXPECT_TRUE(r.profile1().isNull());
  open->close();
  EXPECT_EQ(r.profile1(), profile);
  ASSERT_EQ(acdbOpenObject(open, alignmentId, AcDb::kForWrite), Acad::eOk);
  open->erase();
  open->close();
  EXPECT_TRUE(r.alignment().isNull());
  // The stored id itself is kept and filed.
  Record back;
  ASSERT_EQ(rvagtest::readRecord(back, rvagtest::recordBytes(r, &db), &db), Acad::eOk);
  back.setAlignment(AcDbObjectId());
  EXPECT_TRUE(back.alignment().isNull());
}

TEST_F(AlignmentLabelRecord, ACopyHasEveryFieldAndNoLabelSet) {
  const Record source = filledRecord(profile, other);
  const Record copy(source);
  expectSameRecord(source, copy);
  EXPECT_EQ(copy.ownerLabelSet(), nullptr);
  // A record reaches its database object through the label set that owns it, so without a set it
  // has none.
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
}

TEST_F(AlignmentLabelRecord, TheCurrentRecordRoundTripsFieldForFieldInItsLayout) {
  const Record source = filledRecord(profile, other);
  const std::string bytes = rvagtest::recordBytes(source, &db);
  Record back;
  ASSERT_EQ(rvagtest::readRecord(back, bytes, &db), Acad::eOk);
  expectSameRecord(source, back);
  // The layout by hand: base, version 2, then the fields in their order.
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
  // Filing the layout by hand catches what the round trip cannot: a writer and a reader that both
  // change in the same way would still agree with each other but no longer with stored drawings.
  source.RvRsLabel::dwgOutFields(&f);
  f.writeUInt32(2);
  // The number was never set on the source, so its default of -1 is filed.
  f.writeInt32(-1);
  f.writeUInt8(RvAg::kStyleLabelCurve);
  f.writePoint2d(AcGePoint2d(10, 20));
  f.writeBool(true);
  f.writeInt32(3);
  f.writeDouble(0.25);
  f.writeString(u"Подпись");
  f.writeString(u"описание");
  f.writePoint2d(AcGePoint2d(-4, 8));
  f.writeDouble(0.5);
  f.writeDouble(12.5);
  // The ids follow as alignment, first profile, second profile. The alignment slot holds the
  // stored id of a profile, which shows that the writer files the raw id and not the checked
  // answer of alignment().
  f.writeSoftPointerId(profile);
  f.writeSoftPointerId(other);
  f.writeSoftPointerId(profile);
  f.writeInt32(6);
  EXPECT_EQ(rvagtest::filedBytes(f), bytes);
  rvdamage::writeSeed("alignment_label_records", "label", bytes);
}

TEST_F(AlignmentLabelRecord, VersionOneKindsTakeTodaysCodes) {
  const struct {
    int stored;
    int read;
  } cases[] = {{36, 38}, {37, 40}, {38, 41}, {39, 42}, {34, 34}, {40, 40}, {43, 43}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Record r;
    ASSERT_EQ(rvagtest::readRecord(r, versionOneRecord(Adesk::UInt8(c.stored), &db), &db), Acad::eOk);
    EXPECT_EQ(int(r.type()), c.read);
    EXPECT_EQ(r.number(), 4);
    EXPECT_EQ(r.position(), AcGePoint2d(3, 5));
    EXPECT_TRUE(r.isFixedXY());
    EXPECT_EQ(r.entityNumber(), 2);
    EXPECT_EQ(r.entityParam(), 0.75);
    EXPECT_TRUE(r.name().IsEmpty());
    EXPECT_TRUE(r.description().IsEmpty());
    EXPECT_TRUE(r.profile1().isNull());
    EXPECT_EQ(r.indexPI(), -1);
  }
}

TEST_F(AlignmentLabelRecord, VersionZeroReadsTheBaseAndNewerVersionsAreRefused) {
  const struct {
    Adesk::UInt32 version;
    Acad::ErrorStatus status;
  } cases[] = {{0, Acad::eOk}, {3, Acad::eMakeMeProxy}, {100, Acad::eMakeMeProxy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    RvRsLabel base;
    // Pinned is not a default, so finding it after the read proves that the base part was taken.
    base.setIsPinned(true);
    base.dwgOutFields(&f);
    f.writeUInt32(c.version);
    // A reader that went past the version would take this 9 for the label number, and the
    // comparison with -1 would fail.
    f.writeInt32(9);
    // The target starts filled, so own fields that the reader touches by mistake stand out against
    // their former values.
    Record r = filledRecord(profile, other);
    EXPECT_EQ(rvagtest::readRecord(r, rvagtest::filedBytes(f), &db), c.status);
    EXPECT_TRUE(r.isPinned());
    // The base part comes before the version and is therefore already read when a newer version is
    // refused. The expected record keeps its own fields and has the base fields of the filed
    // default label.
    expectSameRecord(r, [&] {
      Record expected = filledRecord(profile, other);
      expected.setIsPinned(true);
      expected.setVisibility(true);
      expected.setOffset(AcGeVector2d(0, 0));
      expected.setStyleId(AcDbObjectId());
      return expected;
    }());
  }
}

TEST_F(AlignmentLabelRecord, EveryCutRecordIsRefusedAndChangedBytesDoNoHarm) {
  const std::string valid = rvagtest::recordBytes(filledRecord(profile, other), &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    Record r;
    EXPECT_NE(rvagtest::readRecord(r, cut, &db), Acad::eOk) << cut.size();
    // The full record files the curve kind, an invisible label and a name. Finding the defaults
    // after each cut shows that none of these was taken from an incomplete record.
    EXPECT_EQ(r.type(), RvAg::kStyleLabelSO);
    EXPECT_TRUE(r.visibility());
    EXPECT_TRUE(r.name().IsEmpty());
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    Record r;
    // Some changes give another valid record, so success is no error; such a record only has to be
    // fit for filing again.
    if (rvagtest::readRecord(r, changed, &db) != Acad::eOk) return;
    rvagtest::recordBytes(r, &db);
  });
}
