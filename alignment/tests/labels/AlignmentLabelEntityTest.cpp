// The alignment label entity: its class, constructors and accessors, copying, filing of versions 1
// and 2 with damaged records refused, fixing a station-offset label in XY and back, and the label set
// of its alignment kept through erase and unerase.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../AlignmentTestSupport.h"
#include "AlignmentLabelTestSupport.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "dbfiler.h"
#include "rvdamage.h"
#include "rvutSymbolTables.h"

namespace {
using Label = RvDbAlignmentLabel;
using rvaglabeltest::AlignmentLabelFixture;

// The fixture adds no members; deriving it only gives these tests a suite name of their own. The
// drawing `db` and helpers such as addAlignment, addListedLabel and eraseObject are inherited.
class AlignmentLabelEntity : public AlignmentLabelFixture {};

// The own fields of a label as filed after the base: version, kind, texts and the three ids.
std::string alignmentLabelBytes(const Label& label, Adesk::UInt32 version, Adesk::UInt8 type, AcDbDatabase* db,
                                const AcDbObjectId& alignment, const AcDbObjectId& profile) {
  // Filing by hand lets a test choose a version and a kind byte that the label's own writer would
  // not produce. The calls below must keep the exact order in which the reader takes the fields,
  // because the binary format carries no field names.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The qualified call bypasses virtual dispatch, so only the base part is filed. An unqualified
  // call would also file the label's own fields, and the ones written below would come out twice.
  label.RvDbLabel::dwgOutFields(&filer);
  filer.writeUInt32(version);
  filer.writeUInt8(type);
  filer.writeString(CString(u"Имя"));
  filer.writeString(CString(u"Описание"));
  filer.writeSoftPointerId(alignment);
  filer.writeSoftPointerId(profile);
  // The second profile is always filed as null, which is what the version test expects from
  // profile2() after reading.
  filer.writeSoftPointerId(AcDbObjectId::kNull);
  return rvagtest::filedBytes(filer);
}

TEST_F(AlignmentLabelEntity, TheClassIsRegisteredUnderTheLabelBase) {
  // The helper hands over the object it makes, so the unique_ptr has to hold it for its deletion.
  std::unique_ptr<AcRxObject> made(rvagtest::expectModuleClass(u"RvDbAlignmentLabel", u"RvDbLabel",
                                                               u"RVDBALIGNMENTLABEL", u"Класс подписи трассы", 0));
  ASSERT_NE(made, nullptr);
  EXPECT_NE(Label::cast(made.get()), nullptr);
  CLSID id{};
  EXPECT_EQ(Label().subGetClassID(&id), Acad::eOk);
  // The class ID is how COM finds the class, so it has to stay fixed. It is checked by its three
  // leading parts and by the first and last of the eight trailing bytes.
  EXPECT_EQ(id.Data1, 0x09AD1E38u);
  EXPECT_EQ(id.Data2, 0x4DD6);
  EXPECT_EQ(id.Data3, 0x4EA6);
  EXPECT_EQ(id.Data4[0], 0x82);
  EXPECT_EQ(id.Data4[7], 0xA5);
}

TEST_F(AlignmentLabelEntity, ConstructorsSetKindAndPlacement) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  // With the flag false the point is not a coordinate: its x is the station and its y the offset,
  // so (120, -3.5) means station 120 with offset -3.5.
  const Label free(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(120.0, -3.5), false, alignment);
  EXPECT_EQ(free.type(), RvAg::kStyleLabelSO);
  EXPECT_EQ(free.placement().placementType(), RvSt::kPlacementStationOffset);
  EXPECT_DOUBLE_EQ(free.placement().station(), 120.0);
  EXPECT_DOUBLE_EQ(free.placement().offset(), -3.5);
  EXPECT_FALSE(free.fixCoordinateXY());
  EXPECT_EQ(free.labeledObject(), alignment);

  // The same constructor and the same numbers with the flag true give a plain XY coordinate, so
  // the flag alone decides how the point is read.
  const Label fixed(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(120.0, -3.5), true, alignment);
  EXPECT_EQ(fixed.placement().placementType(), RvSt::kPlacementCoordinate);
  EXPECT_EQ(fixed.placement().coordinate(), AcGePoint2d(120.0, -3.5));
  EXPECT_TRUE(fixed.fixCoordinateXY());

  // An integer in place of the point selects the constructor for a vertex label; the 3 becomes the
  // vertex index of the placement.
  const Label pi(AcDbObjectId::kNull, 3, alignment);
  EXPECT_EQ(pi.type(), RvAg::kStyleLabelPI);
  EXPECT_EQ(pi.placement().placementType(), RvSt::kPlacementPIIndex);
  EXPECT_EQ(pi.placement().vertexIndex(), 3);

  const Label element(RvAg::kStyleLabelCurve, AcDbObjectId::kNull, 7, 0.25, alignment);
  EXPECT_EQ(element.type(), RvAg::kStyleLabelCurve);
  EXPECT_EQ(element.placement().placementType(), RvSt::kPlacementElement);
  EXPECT_EQ(element.placement().elementIndex(), 7);
  EXPECT_DOUBLE_EQ(element.placement().elementParam(), 0.25);

  // The alignment passed to a constructor becomes the labeled object. It does not fill the
  // separate alignment() link, which stays null until setAlignment is called.
  const Label onAlignment(RvAg::kStyleLabelPointOn, AcDbObjectId::kNull, alignment);
  EXPECT_EQ(onAlignment.type(), RvAg::kStyleLabelPointOn);
  EXPECT_EQ(onAlignment.name(), CString());
  EXPECT_TRUE(onAlignment.alignment().isNull());
}

TEST_F(AlignmentLabelEntity, TextsAndKindsByTable) {
  struct Case {
    int type;
    const char16_t* text;
    bool insertionGrip;
  };
  // The kinds are given as numbers, not enumerators, since the number is what gets filed in a
  // label's record. Renumbering the enumeration would break stored drawings and shows up here.
  // Kinds 34 and 43 are the ones without an insertion grip.
  const Case cases[] = {
      {34, u"Подпись трассы - вершина угла", false},   {38, u"Подпись трассы - пикет-смещение", true},
      {39, u"Подпись трассы - точка на трассе", true}, {40, u"Подпись трассы - прямая", true},
      {41, u"Подпись трассы - кривая", true},          {42, u"Подпись трассы - клотоида", true},
      {43, u"Подпись трассы - излом", false},          {35, u"Общая подпись", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Style and labeled object are null on purpose: the texts and the grip rule must follow from
    // the kind alone, without opening another object.
    const Label label(static_cast<RvAg::StyleType>(c.type), AcDbObjectId::kNull, AcDbObjectId::kNull);
    EXPECT_EQ(label.labelTypeString(), CString(c.text));
    EXPECT_EQ(label.gripInsertionVisibility(), c.insertionGrip);
    EXPECT_EQ(label.labeledObjectString(), CString(u"Трасса"));
  }
}

TEST_F(AlignmentLabelEntity, IdsThatNoLongerOpenReadAsNull) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  Label label(AcDbObjectId::kNull, 0, alignment);
  label.setAlignment(alignment);
  label.setProfile1(profile);
  // The setter gives no status, so an id of the wrong class shows itself only when it is read back
  // through the getter.
  label.setProfile2(alignment);
  EXPECT_EQ(label.alignment(), alignment);
  EXPECT_EQ(label.profile1(), profile);
  EXPECT_TRUE(label.profile2().isNull());  // an alignment is no profile
  label.setAlignment(profile);             // not an alignment
  EXPECT_TRUE(label.alignment().isNull());
  // Erasing does not change the id held by the label. The getter answers null because the object
  // behind the id no longer opens.
  eraseObject(profile);
  EXPECT_TRUE(label.profile1().isNull());
}

TEST_F(AlignmentLabelEntity, CopyTakesEveryOwnField) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  // Two different profiles are used so that a copy which swaps them, or takes one twice, is
  // noticed.
  const AcDbObjectId other = rvagtest::addLinked(db, u"Другой");
  Label label(RvAg::kStyleLabelPointOn, AcDbObjectId::kNull, alignment);
  label.setName(u"Точка");
  label.setDescription(u"Описание");
  label.setAlignment(alignment);
  label.setProfile1(profile);
  label.setProfile2(other);
  // The placement is altered after construction, so the copy has to take the current value and
  // cannot pass by building the placement anew from the kind.
  label.placement().initDistance(42.0);
  const Label copy(label);
  expectSameOwnFields(copy, label);
  EXPECT_EQ(copy.placement(), label.placement());
  EXPECT_EQ(copy.labeledObject(), alignment);
}

TEST_F(AlignmentLabelEntity, SaveAndReloadKeepsEveryField) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  const AcDbObjectId other = rvagtest::addLinked(db, u"Другой");
  Label label(RvAg::kStyleLabelSpiral, AcDbObjectId::kNull, 4, 0.5, alignment);
  label.setName(u"Клотоида у моста");
  label.setDescription(u"вторая");
  label.setAlignment(alignment);
  label.setProfile1(profile);
  label.setProfile2(other);
  // The database goes along because object ids are filed as handles, and a handle means something
  // only within its database.
  const std::string bytes = rvagtest::recordBytes(label, &db);
  Label back;
  ASSERT_EQ(rvagtest::readRecord(back, bytes, &db), Acad::eOk);
  expectSameOwnFields(back, label);
  EXPECT_EQ(back.placement(), label.placement());
  EXPECT_EQ(back.labeledObject(), alignment);
  // No marker was set before filing, and a record of the current version must not turn it on. Only
  // version 1 does that, as the next test shows.
  EXPECT_FALSE(back.useMarker());
  // Filing the reloaded label again must give identical bytes. That also covers filed fields which
  // the comparisons above do not look at.
  EXPECT_EQ(rvagtest::recordBytes(back, &db), bytes);
}

TEST_F(AlignmentLabelEntity, VersionOneTurnsTheMarkerOnForPIAndPointOnOnly) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  struct Case {
    Adesk::UInt32 version;
    Adesk::UInt8 type;
    bool marker;
  };
  // Rows such as {1, 34} and {2, 34} differ in nothing but the version number, so the marker must
  // come from the reader's treatment of version 1 and not from the filed base part.
  const Case cases[] = {{1, 34, true}, {1, 39, true}, {1, 38, false}, {1, 41, false}, {2, 34, false}, {2, 39, false}};
  for (const Case& c : cases) {
    // The kind is an 8-bit character type; without the cast, 34 would be printed as a quotation
    // mark.
    SCOPED_TRACE(testing::Message() << c.version << " " << int(c.type));
    const Label base(static_cast<RvAg::StyleType>(c.type), AcDbObjectId::kNull, alignment);
    Label back;
    ASSERT_EQ(rvagtest::readRecord(back, alignmentLabelBytes(base, c.version, c.type, &db, alignment, profile), &db),
              Acad::eOk);
    EXPECT_EQ(back.useMarker(), c.marker);
    EXPECT_EQ(int(back.type()), int(c.type));
    EXPECT_EQ(back.name(), CString(u"Имя"));
    EXPECT_EQ(back.description(), CString(u"Описание"));
    EXPECT_EQ(back.alignment(), alignment);
    EXPECT_EQ(back.profile1(), profile);
    EXPECT_TRUE(back.profile2().isNull());
  }
}

TEST_F(AlignmentLabelEntity, NewerVersionIsRefusedAndVersionZeroReadsNothingMore) {
  const Label base(RvAg::kStyleLabelPI, AcDbObjectId::kNull, AcDbObjectId::kNull);
  Label newer;
  // Version 3 is one above the newest known layout. The status eMakeMeProxy tells the database to
  // keep the object as a proxy, so its data is not lost.
  EXPECT_EQ(rvagtest::readRecord(newer, alignmentLabelBytes(base, 3, 34, &db, {}, {}), &db), Acad::eMakeMeProxy);
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  base.RvDbLabel::dwgOutFields(&filer);
  // The record ends right after the version. A reader that went on to the kind byte would meet the
  // end of the data and fail, so eOk shows that it stopped in time.
  filer.writeUInt32(0);
  Label zero;
  EXPECT_EQ(rvagtest::readRecord(zero, rvagtest::filedBytes(filer), &db), Acad::eOk);
  EXPECT_EQ(int(zero.type()), 0);
}

TEST_F(AlignmentLabelEntity, EveryCutRecordIsRefusedAndChangedBytesDoNoHarm) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(120.0, -3.5), false, alignment);
  label.setName(u"Имя");
  label.setProfile1(alignment);
  const std::string valid = rvagtest::recordBytes(label, &db);
  rvdamage::writeSeed("alignment_label_entity", "label-v2", valid);
  // The name must still be empty even when the cut lies behind the filed name. The label therefore
  // may take over its own fields only once the whole record has been read.
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    Label back;
    EXPECT_NE(rvagtest::readRecord(back, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(back.name(), CString());
  });
  // A changed byte may still give a readable record, for example one with another kind, so success
  // is allowed. What was accepted must then survive being filed again and asked for its type text,
  // whatever the kind is.
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    Label back;
    if (rvagtest::readRecord(back, changed, &db) != Acad::eOk) return;
    rvagtest::recordBytes(back, &db);
    back.labelTypeString();
  });
}

TEST_F(AlignmentLabelEntity, FixThenUnfixGivesStationAndOffsetBack) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId id =
      addLabel(new Label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(120.0, -3.5), false, alignment));
  Label* label = nullptr;
  ASSERT_EQ(acdbOpenObject(label, id, AcDb::kForWrite), Acad::eOk);
  // Fixing needs the alignment: station and offset are turned into an XY point on it, and the
  // placement changes its type to a coordinate.
  label->setFixCoordinateXY(true);
  EXPECT_TRUE(label->fixCoordinateXY());
  // Station 120 lies on the arc (tangent points at 71.13249 and 71.13249 + 50 pi / 3); the point is
  // a negative offset is to the left, inside the left turn: radius 46.5 about the centre
  // (100 - 28.86751, 50).
  const AcGePoint2d fixedAt = label->placement().coordinate();
  const AcGePoint2d centre(100.0 - 28.867513, 50.0);
  // The curve has radius 50 and the offset is 3.5 towards the centre, so the point lies 50 - 3.5 =
  // 46.5 from it.
  EXPECT_NEAR(fixedAt.distanceTo(centre), 46.5, 1e-5);
  // Arc length over radius gives the angle travelled since the tangent point: 48.867513 / 50 =
  // 0.97735 radians, about 56 degrees.
  const double turned = (120.0 - 71.132487) / 50.0;
  // The tangent point lies straight below the centre, so x grows with the sine and y with the
  // negative cosine. The result is about (109.68, 24.00).
  EXPECT_NEAR(fixedAt.x, centre.x + 46.5 * std::sin(turned), 1e-5);
  EXPECT_NEAR(fixedAt.y, centre.y - 46.5 * std::cos(turned), 1e-5);
  label->setFixCoordinateXY(false);
  EXPECT_EQ(label->placement().placementType(), RvSt::kPlacementStationOffset);
  // The values have gone through a coordinate and back, so they are compared within a tolerance
  // and not exactly.
  EXPECT_NEAR(label->placement().station(), 120.0, 1e-6);
  EXPECT_NEAR(label->placement().offset(), -3.5, 1e-6);
  label->close();
}

TEST_F(AlignmentLabelEntity, FixingWithoutAnAlignmentChangesNothing) {
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(120.0, -3.5), false, AcDbObjectId::kNull);
  // Without an alignment there is nothing to compute a coordinate from, so the request is ignored
  // and station and offset survive.
  label.setFixCoordinateXY(true);
  EXPECT_EQ(label.placement().placementType(), RvSt::kPlacementStationOffset);
  EXPECT_DOUBLE_EQ(label.placement().station(), 120.0);
}

TEST_F(AlignmentLabelEntity, EraseAndUneraseKeepTheSetsList) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId style = addLabelStyle();
  const AcDbObjectId id = addListedLabel(new Label(style, 0, alignment), alignment);
  ASSERT_EQ(listedLabels(alignment), AcDbObjectIdArray({id}));
  EXPECT_EQ(styleReferenceCount(style), 1);
  // The second argument tells erase (true) from unerase (false). Erasing takes the id out of the
  // alignment's set and gives up the style reference; unerasing must restore both, or the count
  // would drift from 1.
  ASSERT_EQ(eraseObject(id, true), Acad::eOk);
  EXPECT_TRUE(listedLabels(alignment).isEmpty());
  EXPECT_EQ(styleReferenceCount(style), 0);
  ASSERT_EQ(eraseObject(id, false), Acad::eOk);
  EXPECT_EQ(listedLabels(alignment), AcDbObjectIdArray({id}));
  EXPECT_EQ(styleReferenceCount(style), 1);
}

TEST_F(AlignmentLabelEntity, ParentEraseLeavesTheSetAlone) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId style = addLabelStyle();
  const AcDbObjectId id = addListedLabel(new Label(style, 0, alignment), alignment);
  Label* label = nullptr;
  ASSERT_EQ(acdbOpenObject(label, id, AcDb::kForWrite), Acad::eOk);
  // The flag marks the erase as coming from the parent. The label then leaves the set's list
  // alone, unlike in the test above, and its id stays listed although the label is erased.
  label->setParentErase(true);
  EXPECT_EQ(label->erase(), Acad::eOk);
  label->setParentErase(false);
  label->close();
  EXPECT_EQ(listedLabels(alignment), AcDbObjectIdArray({id}));
}

TEST_F(AlignmentLabelEntity, EraseOnALockedLayerIsRefusedBeforeAnythingChanges) {
  const AcDbObjectId alignment = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId style = addLabelStyle();
  const AcDbObjectId id = addListedLabel(new Label(style, 0, alignment), alignment);
  lockAlignmentLayer(alignment);
  // The refusal must come before any bookkeeping. If the label left the list or released its style
  // first, a label that still exists would be unlisted or its style counted as unused.
  EXPECT_EQ(eraseObject(id, true), Acad::eOnLockedLayer);
  EXPECT_EQ(listedLabels(alignment), AcDbObjectIdArray({id}));
  EXPECT_EQ(styleReferenceCount(style), 1);
}

}  // namespace
