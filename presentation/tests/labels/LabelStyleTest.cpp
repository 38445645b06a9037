// The label style and its layout: registration, settings reached through the style, filing of the
// layout and the style at every version with all component kinds, child styles kept in step on erase
// and unerase (under a parent style and in a style tree node), and a picture of a style drawn on a line.
#include <cmath>
#include <memory>
#include <string>

#include "LabelsTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsLabelEntityBlock.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityLine.h"
#include "dbents.h"
#include "dbsymutl.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
// Tolerance for computed angles and drawn coordinates. Values that are only filed and read back
// are compared exactly instead.
constexpr double kStyleTol = 1e-9;

// Fixture that owns one style outside the database. Tests about child styles and tree nodes give
// it away through addObject(db, style.release()); from then on style is null and the object is
// reached only by opening its id.
class LabelStyleTest : public rvlabelstest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    // Built after the base SetUp because a fresh style is expected to point at layer 0 and the
    // standard text style of db.
    style = std::make_unique<RvDbLabelStyle>();
  }
  // A block of one line from (0, 0) to (1, 2).
  AcDbObjectId addSmallBlock() {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(u"Флажок");
    AcDbObjectId id;
    // From here the table owns the record, and the record in turn owns the line added below. Both
    // are therefore closed, not deleted, and only the id is handed back.
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0));
    AcDbObjectId lineId;
    EXPECT_EQ(record->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    record->close();
    table->close();
    return id;
  }
  // A line, a block tied to its end and a leader, with settings away from their defaults.
  void fillAllKinds(RvRsLabelLayout& layout) {
    // The order line, block, leader is fixed: expectSameComponents casts the components at 0, 1
    // and 2 to these kinds, and the drawing test expects the line to be drawn first and the
    // leader's shelf last.
    auto* line = new RvRsLabelEntityLine(nullptr);
    line->length() = 6.0;
    line->angle() = 0.5;
    ASSERT_TRUE(layout.append(line));
    auto* block = new RvRsLabelEntityBlock(nullptr);
    ASSERT_TRUE(layout.append(block));
    // The tie is made by the line's name, so both components are put into the layout before it is
    // set.
    ASSERT_EQ(block->setAnchorEntity(line->name()), 1);
    block->anchorPoint() = RvRsLabelEntityLine::kEndPoint;
    block->block() = addSmallBlock();
    // Two copies, so the block adds two lines to the drawn picture.
    block->count() = 2;
    auto* leader = new RvRsLabelEntityLeader(nullptr);
    ASSERT_EQ(leader->setName(u"Выноска"), 1);
    leader->lengthShelf() = 8.0;
    // With the text width off, the shelf takes the fixed length of 8.0 set above. The drawn shelf
    // therefore runs from x = 30 to x = 38.
    leader->useTextWidth() = false;
    leader->draggedPointAnchorPoint() = 1u;
    ASSERT_TRUE(layout.append(leader));
    // Without scaling, lengths are drawn in drawing units: the line of length 6.0 comes out 6
    // units long.
    layout.useScale() = false;
    layout.layer() = addLayer(u"Подписи");
    layout.orientationReference() = 2u;
    // Close to the default of 110 degrees (about 1.92 radians) but not equal to it, so a reader
    // that falls back to the default is noticed.
    layout.planReadableBias() = 2.0;
    layout.planReadableFlip() = true;
    layout.forceInsertionType() = 3u;
    layout.forceInsideCurve() = true;
    layout.displayMode() = 2u;
    layout.visibility() = false;
    // The lock is filed along with the value, and expectSameLayoutSettings compares both.
    layout.visibility().setLocked(true);
    // The default is 7, so 5 shows that the number itself was carried over.
    layout.setEntityAllowedType(5);
    layout.setAllowDisplayTag(true);
    layout.setAllowCurvedText(true);
    layout.setAllowStationData(true);
    // Both coordinate settings leave their defaults, which are the world system and the name
    // STROYSETKA. The older-version test uses this to tell a value that was read from one that was
    // left alone.
    layout.setCoordinateReference(RvSt::kCoordNamedUCS);
    layout.setCoordinateUCSName(u"МСК");
  }
  std::unique_ptr<RvDbLabelStyle> style;
};

// Compares kinds, names and order first, then the particular settings against the literals from
// fillAllKinds. The source must therefore have been filled by that method, and no component may
// have been added or moved since.
void expectSameComponents(RvRsLabelLayout& read, RvRsLabelLayout& source) {
  // Stops the helper on a count mismatch, before at(i) is asked for components that one side
  // lacks. A fatal check here leaves only this helper; the calling test goes on.
  ASSERT_EQ(read.count(), source.count());
  for (int i = 0; i < source.count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.at(i)->type(), source.at(i)->type());
    EXPECT_EQ(read.at(i)->name(), source.at(i)->name());
    // Each component must point at the layout it now lives in. A pointer carried over from the
    // source would still refer to the other layout.
    EXPECT_EQ(read.at(i)->ownerLayout(), &read);
  }
  auto* line = dynamic_cast<RvRsLabelEntityLine*>(read.at(0));
  auto* block = dynamic_cast<RvRsLabelEntityBlock*>(read.at(1));
  auto* leader = dynamic_cast<RvRsLabelEntityLeader*>(read.at(2));
  // A wrong kind at any of the three places gives a null cast, so the helper ends before using it.
  ASSERT_TRUE(line && block && leader);
  EXPECT_EQ(line->length().value(), 6.0);
  EXPECT_EQ(line->angle().value(), 0.5);
  EXPECT_EQ(block->anchorEntity().value(), line->name());
  // The stored number behind RvRsLabelEntityLine::kEndPoint.
  EXPECT_EQ(block->anchorPoint().value(), 2u);
  EXPECT_EQ(block->count().value(), 2);
  // The block id exists only at run time, so it is taken from the source instead of a literal.
  EXPECT_EQ(block->block().value(), dynamic_cast<RvRsLabelEntityBlock*>(source.at(1))->block().value());
  EXPECT_EQ(leader->lengthShelf().value(), 8.0);
  EXPECT_FALSE(leader->useTextWidth().value());
}

// Compares the two layouts only with each other and holds no literals. It tells a value that was
// read from a default only where the source was moved away from its defaults, which is why callers
// run fillAllKinds first. A setting added to the layout needs a line here as well.
void expectSameLayoutSettings(RvRsLabelLayout& read, RvRsLabelLayout& source) {
  EXPECT_EQ(read.textStyle().value(), source.textStyle().value());
  EXPECT_EQ(read.visibility().value(), source.visibility().value());
  EXPECT_EQ(read.visibility().locked(), source.visibility().locked());
  EXPECT_EQ(read.displayMode().value(), source.displayMode().value());
  EXPECT_EQ(read.useScale().value(), source.useScale().value());
  EXPECT_EQ(read.layer().value(), source.layer().value());
  EXPECT_EQ(read.orientationReference().value(), source.orientationReference().value());
  EXPECT_EQ(read.planReadableText().value(), source.planReadableText().value());
  EXPECT_EQ(read.planReadableBias().value(), source.planReadableBias().value());
  EXPECT_EQ(read.planReadableFlip().value(), source.planReadableFlip().value());
  EXPECT_EQ(read.forceInsertionType().value(), source.forceInsertionType().value());
  EXPECT_EQ(read.forceInsideCurve().value(), source.forceInsideCurve().value());
  EXPECT_EQ(read.entityAllowedType(), source.entityAllowedType());
  EXPECT_EQ(read.allowDisplayTag(), source.allowDisplayTag());
  EXPECT_EQ(read.allowCurvedText(), source.allowCurvedText());
  EXPECT_EQ(read.allowStationData(), source.allowStationData());
  EXPECT_EQ(read.coordinateReference(), source.coordinateReference());
  EXPECT_EQ(read.coordinateUCSName(), source.coordinateUCSName());
}

TEST_F(LabelStyleTest, RegisteredWithItsCaption) {
  AcRxClass* cls = RvDbLabelStyle::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBLABELSTYLE");
  EXPECT_EQ(cls->myParent(), RvDbStyleObject::desc());
  // The application name is one string that carries both the application and the caption, so each
  // part is searched for within it.
  EXPECT_NE(std::u16string(cls->appName()).find(u"RvPresentation"), std::u16string::npos);
  EXPECT_NE(std::u16string(cls->appName()).find(u"Стиль подписей"), std::u16string::npos);
  // create() returns a new object that belongs to the caller, hence the unique_ptr.
  std::unique_ptr<AcRxObject> made(cls->create());
  EXPECT_NE(RvDbLabelStyle::cast(made.get()), nullptr);
  EXPECT_EQ(RvDbLabelStyle::cast(nullptr), nullptr);
}

TEST_F(LabelStyleTest, SettingsAreTheLayoutsAndTheDraggedStates) {
  EXPECT_EQ(style->layout().ownerStyle(), style.get());
  EXPECT_EQ(style->draggedState().ownerStyle(), style.get());
  // Addresses are compared, not values: the style's accessors must hand out the very property held
  // by its layout or dragged state, so that a change made through one is seen through the other.
  EXPECT_EQ(&style->layer(), &style->layout().layer());
  EXPECT_EQ(&style->textStyle(), &style->layout().textStyle());
  EXPECT_EQ(&style->planReadableBias(), &style->layout().planReadableBias());
  EXPECT_EQ(&style->canBeDragged(), &style->draggedState().canBeDragged());
  EXPECT_EQ(&style->featureData(), &style->layout().featureData());
  EXPECT_EQ(style->layer().value(), acdbSymUtil()->layerZeroId(&db));
  EXPECT_EQ(style->textStyle().value(), acdbSymUtil()->textStyleStandardId(&db));
  EXPECT_NEAR(style->planReadableBias().value(), 110.0 * 3.141592653589793 / 180.0, kStyleTol);
  EXPECT_EQ(style->layout().coordinateUCSName(), CString(u"STROYSETKA"));
  EXPECT_EQ(style->layout().entityAllowedType(), 7);
  EXPECT_FALSE(style->useDataFromLabel());
  style->featureData().locationAppend(u"Точка", 0, true);
  // Disconnecting drops the locations given to the layout's feature data; the one appended just
  // above must be gone.
  style->disconnectFeatureData();
  EXPECT_EQ(style->featureData().locationCount(), 0);
}

TEST_F(LabelStyleTest, CopyClonesTheComponentsAndKeepsItsOwnOwner) {
  fillAllKinds(style->layout());
  style->setUseDataFromLabel(true);
  style->canBeDragged() = true;
  RvDbLabelStyle copy(*style);
  // The copied parts must name the copy as their owner. If they kept the source's pointer, it
  // would dangle once the source was deleted.
  EXPECT_EQ(copy.layout().ownerStyle(), &copy);
  EXPECT_EQ(copy.draggedState().ownerStyle(), &copy);
  EXPECT_TRUE(copy.useDataFromLabel());
  EXPECT_TRUE(copy.canBeDragged().value());
  expectSameLayoutSettings(copy.layout(), style->layout());
  expectSameComponents(copy.layout(), style->layout());
  // The components are equal in content but are separate objects, so each layout can change and
  // free its own.
  EXPECT_NE(copy.layout().at(0), style->layout().at(0));
}

// A style filed by hand at an older version: the styled part, the version, the layout, the dragged
// state from version 2, the parent, the children, the switch from version 3.
std::string styleRecordAt(RvDbLabelStyle& source, Adesk::UInt32 version, AcDbDatabase* db,
                          const AcDbObjectIdArray& children) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The qualified call files only the base class part. A plain virtual call would write the whole
  // style at its current version, and the version below could not be chosen.
  EXPECT_EQ(source.RvDbStyleObject::dwgOutFields(&filer), Acad::eOk);
  filer.writeUInt32(version);
  // The layout files its own version number, so it is written in its current form whatever version
  // the style record has.
  EXPECT_EQ(source.layout().dwgOutFields(&filer), Acad::eOk);
  if (version >= 2) { EXPECT_EQ(source.draggedState().dwgOutFields(&filer), Acad::eOk); }
  // A null parent id still takes its place in the record; the ids after it could not be read in
  // step without it.
  filer.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
  // The count comes before the ids, as the reader needs it to know how many follow.
  filer.writeInt32(children.length());
  for (int i = 0; i < children.length(); ++i) filer.writeHardPointerId(AcDbHardPointerId(children[i]));
  // Written as true, unlike the default of false, so the switch shows whether the reader took it
  // from the record.
  if (version >= 3) filer.writeBool(true);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

TEST_F(LabelStyleTest, AllKindsSurviveSaveAndReopenAtEveryVersion) {
  style->setName(u"Пикеты");
  fillAllKinds(style->layout());
  style->canBeDragged() = true;
  style->setUseDataFromLabel(true);
  // The children join the database first, since the style refers to them by id and the record is
  // read back against the same database.
  const AcDbObjectId childA = addObject(db, new RvDbLabelStyle);
  const AcDbObjectId childB = addObject(db, new RvDbLabelStyle);
  ASSERT_TRUE(style->append(childA, false));
  ASSERT_TRUE(style->append(childB, false));
  AcDbObjectIdArray children;
  children.append(childA);
  children.append(childB);
  {
    RvDbLabelStyle read;
    // This round trip uses the style's own writer. The loop further down uses records put together
    // by hand, so a reader and writer that changed together would still be caught there.
    ASSERT_EQ(readRecord(read, recordBytes(*style, &db), &db), Acad::eOk);
    EXPECT_EQ(read.name(), CString(u"Пикеты"));
    expectSameLayoutSettings(read.layout(), style->layout());
    expectSameComponents(read.layout(), style->layout());
    EXPECT_TRUE(read.canBeDragged().value());
    EXPECT_TRUE(read.useDataFromLabel());
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.at(0), childA);
    EXPECT_EQ(read.at(1), childB);
    EXPECT_TRUE(read.parent().isNull());
    EXPECT_EQ(read.layout().ownerStyle(), &read);
    // A component finds its database object through its layout and that layout's style, so this
    // holds only if the whole owner chain was kept during reading.
    EXPECT_EQ(read.layout().at(0)->ownerDbObject(), &read);
  }
  for (Adesk::UInt32 version : {1u, 2u, 3u}) {
    SCOPED_TRACE(version);
    RvDbLabelStyle read;
    ASSERT_EQ(readRecord(read, styleRecordAt(*style, version, &db, children), &db), Acad::eOk);
    expectSameLayoutSettings(read.layout(), style->layout());
    expectSameComponents(read.layout(), style->layout());
    // Version 1 leaves both switches at false, version 2 brings back the dragged state only, and
    // version 3 brings back both.
    EXPECT_EQ(read.canBeDragged().value(), version >= 2);
    EXPECT_EQ(read.useDataFromLabel(), version >= 3);
    EXPECT_EQ(read.count(), 2);
  }
  RvDbLabelStyle newer;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  ASSERT_EQ(style->RvDbStyleObject::dwgOutFields(&filer), Acad::eOk);
  // One above the newest version read here, and nothing is filed after it. The reader must refuse
  // on the number alone, with the code that asks for the object to be kept as a proxy, and leave
  // the layout empty.
  filer.writeUInt32(4);
  EXPECT_EQ(readRecord(newer, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(newer.layout().count(), 0);
}

// A layout filed by hand at an older version (the settings a version lacks are left out).
std::string layoutRecordAt(RvRsLabelLayout& source, Adesk::UInt32 version, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeUInt32(version);
  // The array order is the order in the record, and these eight settings are present at every
  // version.
  RvStProperty* const leading[] = {
      &source.textStyle(), &source.visibility(),           &source.displayMode(),      &source.layer(),
      &source.useScale(),  &source.orientationReference(), &source.planReadableText(), &source.planReadableBias()};
  for (RvStProperty* setting : leading) EXPECT_EQ(setting->dwgOutFields(&filer), Acad::eOk);
  // This setting lies in the middle of the record. At version 3 forceInsertionType follows the
  // bias directly, so a reader that tests the version anywhere else takes one setting's bytes for
  // another's.
  if (version >= 4) source.planReadableFlip().dwgOutFields(&filer);
  source.forceInsertionType().dwgOutFields(&filer);
  source.forceInsideCurve().dwgOutFields(&filer);
  filer.writeUInt8(source.entityAllowedType());
  filer.writeBool(source.allowDisplayTag());
  filer.writeBool(source.allowCurvedText());
  if (version >= 2) filer.writeBool(source.allowStationData());
  if (version >= 3) {
    // The reference is filed as a single byte, followed by the name; both came in together at
    // version 3.
    filer.writeUInt8(static_cast<Adesk::UInt8>(source.coordinateReference()));
    filer.writeString(source.coordinateUCSName().GetString());
  }
  // An empty component list ends the record. UnknownComponentKindStopsTheLayoutReader relies on
  // this count being the last thing written.
  filer.writeInt32(0);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

TEST_F(LabelStyleTest, OlderLayoutsKeepTheSettingsTheyLack) {
  RvRsLabelLayout& source = style->layout();
  fillAllKinds(source);
  struct Case {
    Adesk::UInt32 version;
    // These flags say which of the later settings the record carries. Where one is false, the
    // default is expected: a version 2 record gives station data as true, but world coordinates
    // and the name STROYSETKA.
    bool flip, stationData, coordinates;
  } const cases[] = {{1, false, false, false}, {2, false, true, false}, {3, false, true, true}, {4, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // A fresh layout for each version, so that settings missing from the record show their
    // defaults and not values from the previous round.
    RvRsLabelLayout read(nullptr);
    ASSERT_EQ(readRecord(read, layoutRecordAt(source, c.version, &db), &db), Acad::eOk);
    // The bias and the two checks after it cover settings filed on both sides of the
    // version-dependent ones, which shows that the reader stayed in step.
    EXPECT_EQ(read.planReadableBias().value(), 2.0);
    EXPECT_EQ(read.forceInsertionType().value(), 3u);
    EXPECT_TRUE(read.allowCurvedText());
    EXPECT_EQ(read.planReadableFlip().value(), c.flip);
    EXPECT_EQ(read.allowStationData(), c.stationData);
    EXPECT_EQ(read.coordinateReference(), c.coordinates ? RvSt::kCoordNamedUCS : RvSt::kCoordWorld);
    EXPECT_EQ(read.coordinateUCSName(), c.coordinates ? CString(u"МСК") : CString(u"STROYSETKA"));
    EXPECT_EQ(read.count(), 0);
  }
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  newer.writeUInt32(5);
  RvRsLabelLayout read(nullptr);
  EXPECT_EQ(readRecord(read, std::string(reinterpret_cast<const char*>(newer.data()), newer.size()), &db),
            Acad::eMakeMeProxy);
}

TEST_F(LabelStyleTest, UnknownComponentKindStopsTheLayoutReader) {
  RvRsLabelLayout& source = style->layout();
  fillAllKinds(source);
  // A good record with three components, read first in each round so that the failed read has
  // something to spoil.
  const std::string valid = recordBytes(source, &db);
  for (Adesk::Int32 kind : {0, 5, -1}) {
    SCOPED_TRACE(kind);
    std::string bytes = layoutRecordAt(source, 4, &db);
    // Replace the empty component list by one component of the unknown kind.
    AcDbBinaryDwgFiler tail(AcDb::kFileFiler, &db);
    // Filed only to measure how many bytes the count takes, so that exactly the trailing count is
    // cut from the record.
    tail.writeInt32(0);
    const size_t countSize = tail.size();
    AcDbBinaryDwgFiler list(AcDb::kFileFiler, &db);
    list.writeInt32(1);
    list.writeInt32(kind);
    bytes.replace(bytes.size() - countSize, countSize,
                  std::string(reinterpret_cast<const char*>(list.data()), list.size()));
    RvRsLabelLayout read(nullptr);
    ASSERT_EQ(readRecord(read, valid, &db), Acad::eOk);
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    // A failed read must leave the layout as it was: the three components from the good record
    // stay, although the bad record announces only one.
    EXPECT_EQ(read.count(), 3);
    EXPECT_EQ(read.planReadableBias().value(), 2.0);
  }
}

TEST_F(LabelStyleTest, DamagedStyleRecordsNeverCrashAndLoseNothing) {
  fillAllKinds(style->layout());
  const std::string styleBytes = recordBytes(*style, &db);
  const std::string layoutBytes = recordBytes(style->layout(), &db);
  // A record cut short must be refused, and no component read before the break may remain in the
  // style.
  rvdamage::forEachPrefix(styleBytes, [&](const std::string& bytes) {
    RvDbLabelStyle read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.layout().count(), 0);
  });
  rvdamage::forEachPrefix(layoutBytes, [&](const std::string& bytes) {
    RvRsLabelLayout read(nullptr);
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.count(), 0);
    // The source has curved text switched on, so false here shows that settings read before the
    // break were not applied either.
    EXPECT_FALSE(read.allowCurvedText());
  });
  rvdamage::forEachByteChange(
      styleBytes,
      [&](const std::string& bytes) {
        RvDbLabelStyle read;
        // The result is not checked, because a changed byte can still give a readable record, for
        // example with another number in it. The point is that the reader returns and the object
        // can be destroyed.
        readRecord(read, bytes, &db);
      },
      3);
  rvdamage::forEachByteChange(
      layoutBytes,
      [&](const std::string& bytes) {
        RvRsLabelLayout read(nullptr);
        readRecord(read, bytes, &db);
      },
      2);
  rvdamage::writeSeed("label_records", "label_style", styleBytes);
  rvdamage::writeSeed("label_records", "label_layout", layoutBytes);
}

// ---- child styles ----

TEST_F(LabelStyleTest, ChildStylesAreFoundByExactName) {
  const AcDbObjectId parentId = addObject(db, style.release());
  AcDbObjectId child;
  {
    Opened<RvDbLabelStyle> parent(parentId, AcDb::kForWrite);
    // Set before the child is made, because create() starts the child from the parent's settings;
    // the last check of this test reads it back from the child.
    parent->layout().setAllowCurvedText(true);
    child = parent->create(u"Style");
    ASSERT_FALSE(child.isNull());
    // Asking again for a name already in the list returns the existing child and adds nothing.
    EXPECT_EQ(parent->create(u"Style"), child);
    EXPECT_EQ(parent->count(), 1);
    EXPECT_EQ(parent->at(u"Style"), child);
    // Names are matched with case: "style" does not find "Style".
    EXPECT_TRUE(parent->at(u"style").isNull());
    EXPECT_TRUE(parent->isNameExist(u"Style"));
    EXPECT_FALSE(parent->isNameExist(u"style"));
    CString name;
    AcDbObjectId id;
    ASSERT_TRUE(parent->at(0, name, id));
    EXPECT_EQ(name, CString(u"Style"));
    EXPECT_EQ(id, child);
    // An index past the end gives false, and a negative one gives a null id; neither may reach
    // into the list.
    EXPECT_FALSE(parent->at(1, name, id));
    EXPECT_TRUE(parent->at(-1).isNull());
    // A child already in the list is refused, so the list holds no duplicates.
    EXPECT_FALSE(parent->append(child, false));
  }
  Opened<RvDbLabelStyle> made(child);
  EXPECT_EQ(made->ownerId(), parentId);
  EXPECT_EQ(made->name(), CString(u"Style"));
  EXPECT_TRUE(made->layout().allowCurvedText());
}

TEST_F(LabelStyleTest, ErasingAChildKeepsTheParentsList) {
  const AcDbObjectId parentId = addObject(db, style.release());
  AcDbObjectId first;
  AcDbObjectId second;
  {
    Opened<RvDbLabelStyle> parent(parentId, AcDb::kForWrite);
    first = parent->create(u"Первый");
    second = parent->create(u"Второй");
  }
  {
    // The child is erased while this test does not hold the parent open. The parent's list is then
    // looked at through a new opening.
    Opened<RvDbLabelStyle> child(first, AcDb::kForWrite);
    ASSERT_EQ(child->erase(true), Acad::eOk);
  }
  {
    Opened<RvDbLabelStyle> parent(parentId);
    ASSERT_EQ(parent->count(), 1);
    EXPECT_EQ(parent->at(0), second);
  }
  {
    // The last argument allows an erased object to be opened; without it the child could not be
    // reached to be unerased.
    Opened<RvDbLabelStyle> child(first, AcDb::kForWrite, true);
    ASSERT_EQ(child->erase(false), Acad::eOk);
  }
  Opened<RvDbLabelStyle> parent(parentId, AcDb::kForWrite);
  ASSERT_EQ(parent->count(), 2);
  // An unerased child returns at the end, not at its former place: the list goes from first,
  // second to second alone, and then to second, first.
  EXPECT_EQ(parent->at(0), second);
  EXPECT_EQ(parent->at(1), first);
  parent->remove(u"Второй");
  EXPECT_EQ(parent->count(), 1);
  parent->remove(first);
  EXPECT_EQ(parent->count(), 0);
  // A child taken off the list can be appended again, as only children still listed are refused.
  ASSERT_TRUE(parent->append(first, false));
  parent->removeAll();
  EXPECT_EQ(parent->count(), 0);
}

TEST_F(LabelStyleTest, ErasingAStyleInATreeNodeKeepsTheNode) {
  const AcDbObjectId nodeId = addObject(db, new RvDbTreeNode(u"Стили подписей"));
  style->setName(u"Основной");
  const AcDbObjectId styleId = addObject(db, style.release());
  {
    Opened<RvDbTreeNode> node(nodeId, AcDb::kForWrite);
    node->setAt(u"Основной", styleId, true);
  }
  {
    Opened<RvDbLabelStyle> labelStyle(styleId, AcDb::kForWrite);
    ASSERT_EQ(labelStyle->erase(true), Acad::eOk);
  }
  {
    Opened<RvDbTreeNode> node(nodeId);
    // The node loses its entry when the style is erased, yet the node itself must stay usable, as
    // the name has to return to it.
    EXPECT_FALSE(node->isObjectExist(styleId));
  }
  {
    Opened<RvDbLabelStyle> labelStyle(styleId, AcDb::kForWrite, true);
    ASSERT_EQ(labelStyle->erase(false), Acad::eOk);
  }
  Opened<RvDbTreeNode> node(nodeId);
  // Unerasing restores the entry under the same name and with the same id.
  EXPECT_EQ(node->at(u"Основной"), styleId);
}

// ---- a picture ----

AcGePoint2d gStylePictureDragged(30, 12);
// Gives the drawing code its points: location 0 is (20, 0), the middle of the labelled line, and
// location 1 is the dragged point. Any other number returns 0 and leaves the point untouched.
int stylePictureLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  if (number > 1) return 0;
  point = number == 0 ? AcGePoint2d(20, 0) : gStylePictureDragged;
  return 1;
}
// The labelled line runs along X, so the direction is the same at every location.
int stylePictureDirection(AcGeVector2d& direction, unsigned int) {
  direction.set(1, 0);
  return 1;
}

TEST_F(LabelStyleTest, StyleDrawnOnALine) {
  fillAllKinds(style->layout());
  RvRsLabelLayout& layout = style->layout();
  layout.layer() = acdbSymUtil()->layerZeroId(&db);
  // Back from the 2 set by fillAllKinds.
  layout.orientationReference() = 0u;
  layout.featureData().locationAppend(u"Середина", 0, true);
  layout.featureData().setFeatureGetLocationFunc(&stylePictureLocation);
  layout.featureData().setFeatureGetDirectionOnLocationFunc(&stylePictureDirection);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0));
  line->setLayer(addLayer(u"Ось"));
  const AcDbObjectId lineId = appendEntity(db, line);
  RvGiDisplayList list;
  {
    RvGiRecordingContext ctx(list);
    Opened<AcDbEntity> labelled(lineId);
    // The labelled line is drawn before its label, which puts it at index 0 of the list and the
    // label's line at index 1.
    labelled->worldDraw(ctx.worldDraw());
    layout.drawLayout(ctx.worldDraw(), labelled.object);
  }
  // The line itself, the label's line, two blocks' lines, the leader's line and shelf.
  ASSERT_GE(list.size(), 6u);
  const RvGiPrimitive& labelLine = list[1];
  ASSERT_EQ(labelLine.points.size(), 2u);
  EXPECT_NEAR(labelLine.points[0].x, 20, kStyleTol);
  // The label's line starts at location 0 and turns by its angle of 0.5 radians from the X
  // direction, so its end is near (25.27, 2.88).
  EXPECT_NEAR(labelLine.points[1].x, 20 + 6 * std::cos(0.5), kStyleTol);
  EXPECT_NEAR(labelLine.points[1].y, 6 * std::sin(0.5), kStyleTol);
  // The shelf is the last primitive, as the leader is the last component. It starts at the dragged
  // point (30, 12) and runs 8 units along X to (38, 12).
  const RvGiPrimitive& shelf = list[list.size() - 1];
  ASSERT_EQ(shelf.points.size(), 2u);
  EXPECT_EQ(shelf.points[0], AcGePoint3d(30, 12, 0));
  EXPECT_EQ(shelf.points[1], AcGePoint3d(38, 12, 0));
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"label-style.svg"));
  layout.featureData().clearData();
}
}  // namespace
