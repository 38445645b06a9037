// The label layout's own settings and what it does with its components as a whole: free names, the
// reference direction, assignment with copies of the components, and filing at every version with the
// components' statuses and unknown kinds.
#include <cmath>
#include <memory>

#include "LabelsTestSupport.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "aced.h"
#include "acdocman.h"
#include "dbsymutl.h"
#include "gemat3d.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
class LabelLayoutTest : public rvlabelstest::WorkingDrawingTest {};

RvRsLabelEntityText* appendLayoutText(RvRsLabelLayout& layout, const CString& contents) {
  auto* text = new RvRsLabelEntityText(nullptr);
  text->contents() = contents;
  EXPECT_TRUE(layout.append(text));
  return text;
}

// The layout's settings away from their defaults, and two texts, the second anchored to the first.
void fillLabelLayout(RvRsLabelLayout& layout, AcDbObjectId layer, AcDbObjectId linetype) {
  layout.textStyle().setLocked(true);
  layout.visibility() = false;
  layout.displayMode() = 2u;
  layout.useScale() = false;
  layout.layer() = layer;
  layout.layer().setOverridden(true);
  layout.orientationReference() = 2u;
  layout.planReadableText() = false;
  layout.planReadableBias() = 1.5;
  layout.planReadableFlip() = true;
  layout.forceInsertionType() = 3u;
  layout.forceInsideCurve() = true;
  layout.forceInsideCurve().setOverrideable(false);
  layout.setEntityAllowedType(5);
  layout.setAllowDisplayTag(true);
  layout.setAllowCurvedText(true);
  layout.setAllowStationData(true);
  layout.setCoordinateReference(RvSt::kCoordNamedUCS);
  layout.setCoordinateUCSName(u"Сетка");
  RvRsLabelEntityText* first = appendLayoutText(layout, u"ПК <[Пикет]>");
  first->borderLinetype() = linetype;
  first->height() = 4.0;
  RvRsLabelEntityText* second = appendLayoutText(layout, u"Отм. <[Отметка]>");
  EXPECT_EQ(second->setAnchorEntity(first->name()), 1);
}

// One signed 32-bit item as a filer writes it.
std::string layoutInt32Bytes(Adesk::Int32 value, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeInt32(value);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// A component's own record (its filing is the layout's to call): a layout of that component alone,
// past the empty layout's record and the component's type code.
std::string layoutComponentBytes(const RvRsLabelEntity& component, AcDbDatabase* db) {
  RvRsLabelLayout alone(nullptr);
  const std::string empty = recordBytes(alone, db);
  alone.append(component.clone());
  const std::string full = recordBytes(alone, db);
  return full.substr(empty.size() + layoutInt32Bytes(0, db).size());
}

std::vector<RvStProperty*> labelLayoutSettings(RvRsLabelLayout& l) {
  return {&l.textStyle(),
          &l.visibility(),
          &l.displayMode(),
          &l.useScale(),
          &l.layer(),
          &l.orientationReference(),
          &l.planReadableText(),
          &l.planReadableBias(),
          &l.planReadableFlip(),
          &l.forceInsertionType(),
          &l.forceInsideCurve()};
}

void expectSameLabelLayout(RvRsLabelLayout& read, RvRsLabelLayout& expected, AcDbDatabase* db) {
  const auto readSettings = labelLayoutSettings(read);
  const auto expectedSettings = labelLayoutSettings(expected);
  for (size_t i = 0; i < readSettings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(recordBytes(*readSettings[i], db), recordBytes(*expectedSettings[i], db));
  }
  EXPECT_EQ(read.entityAllowedType(), expected.entityAllowedType());
  EXPECT_EQ(read.allowDisplayTag(), expected.allowDisplayTag());
  EXPECT_EQ(read.allowCurvedText(), expected.allowCurvedText());
  EXPECT_EQ(read.allowStationData(), expected.allowStationData());
  EXPECT_EQ(read.coordinateReference(), expected.coordinateReference());
  EXPECT_EQ(read.coordinateUCSName(), expected.coordinateUCSName());
  ASSERT_EQ(read.count(), expected.count());
  for (int i = 0; i < read.count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.at(i)->type(), expected.at(i)->type());
    EXPECT_EQ(read.at(i)->ownerLayout(), &read);
    // Each component's whole record, as its own filing gives it.
    EXPECT_EQ(layoutComponentBytes(*read.at(i), db), layoutComponentBytes(*expected.at(i), db));
  }
}

// A layout record of a stored version built by hand: the settings the version holds, the flags, then
// the components' records as they are given.
std::string layoutBytesOfVersion(Adesk::UInt32 version, RvRsLabelLayout& source, AcDbDatabase* db,
                                 bool withComponents = true) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeUInt32(version);
  if (version == 0) return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  // The stored order puts the layer before useScale; planReadableFlip only from version 4.
  RvStProperty* const stored[] = {&source.textStyle(),        &source.visibility(),
                                  &source.displayMode(),      &source.layer(),
                                  &source.useScale(),         &source.orientationReference(),
                                  &source.planReadableText(), &source.planReadableBias(),
                                  &source.planReadableFlip(), &source.forceInsertionType(),
                                  &source.forceInsideCurve()};
  for (RvStProperty* setting : stored) {
    if (setting == &source.planReadableFlip() && version < 4) continue;
    setting->dwgOutFields(&filer);
  }
  filer.writeUInt8(source.entityAllowedType());
  filer.writeBool(source.allowDisplayTag());
  filer.writeBool(source.allowCurvedText());
  if (version >= 2) filer.writeBool(source.allowStationData());
  if (version >= 3) {
    filer.writeUInt8(static_cast<Adesk::UInt8>(source.coordinateReference()));
    filer.writeString(source.coordinateUCSName().GetString());
  }
  const int count = withComponents ? source.count() : 0;
  filer.writeInt32(count);
  std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  for (int i = 0; i < count; ++i) {
    bytes += layoutInt32Bytes(static_cast<Adesk::Int32>(source.at(i)->type()), db);
    bytes += layoutComponentBytes(*source.at(i), db);
  }
  return bytes;
}
}  // namespace

TEST_F(LabelLayoutTest, NewLayoutHoldsTheDefaults) {
  RvRsLabelLayout layout(nullptr);
  EXPECT_EQ(layout.textStyle().value(), acdbSymUtil()->textStyleStandardId(&db));
  EXPECT_TRUE(layout.visibility().value());
  EXPECT_EQ(layout.displayMode().value(), 0u);
  EXPECT_TRUE(layout.useScale().value());
  EXPECT_EQ(layout.layer().value(), acdbSymUtil()->layerZeroId(&db));
  EXPECT_EQ(layout.orientationReference().value(), 0u);
  EXPECT_TRUE(layout.planReadableText().value());
  EXPECT_DOUBLE_EQ(layout.planReadableBias().value(), 110.0 * M_PI / 180.0);
  EXPECT_FALSE(layout.planReadableFlip().value());
  EXPECT_EQ(layout.forceInsertionType().value(), 0u);
  EXPECT_FALSE(layout.forceInsideCurve().value());
  EXPECT_EQ(layout.entityAllowedType(), 7);
  EXPECT_FALSE(layout.allowDisplayTag());
  EXPECT_FALSE(layout.allowCurvedText());
  EXPECT_FALSE(layout.allowStationData());
  EXPECT_EQ(layout.coordinateReference(), RvSt::kCoordWorld);
  EXPECT_EQ(layout.coordinateUCSName(), CString(u"STROYSETKA"));
  EXPECT_EQ(layout.scaleViewHorizontalSD(), 1.0);
  EXPECT_EQ(layout.scaleViewVerticalSD(), 1.0);
  EXPECT_EQ(layout.ownerStyle(), nullptr);
}

TEST_F(LabelLayoutTest, NextNameAddsTheFirstFreeNumber) {
  RvRsLabelLayout layout(nullptr);
  EXPECT_EQ(layout.nextName(u"Подпись"), CString(u"Подпись"));
  auto* text = new RvRsLabelEntityText(nullptr);
  ASSERT_EQ(text->setName(u"Подпись"), 1);
  ASSERT_TRUE(layout.append(text));
  EXPECT_EQ(layout.nextName(u"Подпись"), CString(u"Подпись (1)"));
  const std::vector<CString> excluded{u"Подпись (1)"};
  EXPECT_EQ(layout.nextName(u"Подпись", &excluded), CString(u"Подпись (2)"));
  const std::vector<CString> base{u"Свободное"};
  EXPECT_EQ(layout.nextName(u"Свободное", &base), CString(u"Свободное (1)"));
}

namespace {
int layoutTestDirection(AcGeVector2d& direction) {
  direction.set(0.0, 2.0);
  return 1;
}
int layoutTestDirectionAt(AcGeVector2d& direction, unsigned int number) {
  direction.set(static_cast<double>(number), 1.0);
  return 1;
}
int layoutTestNoDirection(AcGeVector2d& direction) {
  direction.set(5.0, 5.0);
  return 0;
}
}  // namespace

TEST_F(LabelLayoutTest, ReferenceDirectionFollowsTheObjectOrTheWorld) {
  RvRsLabelLayout layout(nullptr);
  EXPECT_EQ(layout.referenceDirection(3), AcGeVector2d(1.0, 0.0));  // the object offers none
  layout.featureData().setFeatureGetDirectionFunc(&layoutTestDirection);
  EXPECT_EQ(layout.referenceDirection(3), AcGeVector2d(0.0, 2.0));
  layout.featureData().setFeatureGetDirectionOnLocationFunc(&layoutTestDirectionAt);
  EXPECT_EQ(layout.referenceDirection(3), AcGeVector2d(3.0, 1.0));
  layout.orientationReference() = 2u;
  EXPECT_EQ(layout.referenceDirection(3), AcGeVector2d(1.0, 0.0));
  // A direction function that fails leaves the X axis.
  RvRsLabelLayout failing(nullptr);
  failing.featureData().setFeatureGetDirectionFunc(&layoutTestNoDirection);
  EXPECT_EQ(failing.referenceDirection(0), AcGeVector2d(1.0, 0.0));
}

namespace {
class LabelLayoutUcsTest : public PresentationTest {
protected:
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(mDoc), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(mDoc); }
  AcApDocument* mDoc = nullptr;
};
}  // namespace

TEST_F(LabelLayoutUcsTest, OrientationOneFollowsTheCurrentUcsWhateverTheObjectSays) {
  RvRsLabelLayout layout(nullptr);
  layout.featureData().setFeatureGetDirectionFunc(&layoutTestDirection);
  layout.orientationReference() = 1u;
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  const AcGeVector2d direction = layout.referenceDirection(0);
  EXPECT_NEAR(direction.x, 0.0, 1e-12);
  EXPECT_NEAR(direction.y, 1.0, 1e-12);
}

TEST_F(LabelLayoutTest, AssignmentClonesTheComponentsAndKeepsTheOwnerStyle) {
  RvRsLabelLayout source(nullptr);
  fillLabelLayout(source, addLayer(u"Подписи"), addLinetype(u"Штрих"));
  source.setViewScaleSD(2.0, 0.5);
  source.featureData().locationAppend(u"Начало", 4, true);
  RvRsLabelLayout target(nullptr);
  appendLayoutText(target, u"будет заменён");
  target = source;
  expectSameLabelLayout(target, source, &db);
  EXPECT_EQ(target.scaleViewHorizontalSD(), 2.0);
  EXPECT_EQ(target.scaleViewVerticalSD(), 0.5);
  EXPECT_EQ(target.featureData().locationCount(), 1);
  for (int i = 0; i < target.count(); ++i) EXPECT_NE(target.at(i), source.at(i));
  // The copy's anchors resolve within the copy.
  auto* tied = static_cast<RvRsLabelEntityText*>(target.at(1));
  EXPECT_EQ(target.at(tied->anchorEntity().value()), target.at(0));
  RvRsLabelLayout copy(source);
  expectSameLabelLayout(copy, source, &db);
  EXPECT_EQ(copy.ownerStyle(), nullptr);
}

TEST_F(LabelLayoutTest, SettersStoreOnlyADifferentValue) {
  RvRsLabelLayout layout(nullptr);
  layout.setCoordinateUCSName(u"stroysetka");
  EXPECT_EQ(layout.coordinateUCSName(), CString(u"stroysetka"));  // names compare case-sensitively
  layout.setCoordinateReference(RvSt::kCoordCurrentUCS);
  EXPECT_EQ(layout.coordinateReference(), RvSt::kCoordCurrentUCS);
}

TEST_F(LabelLayoutTest, SaveAndReloadKeepEverySettingAndComponent) {
  RvRsLabelLayout source(nullptr);
  fillLabelLayout(source, addLayer(u"Подписи"), addLinetype(u"Штрих"));
  Acad::ErrorStatus written = Acad::eNotImplementedYet;
  const std::string bytes = recordBytes(source, &db, &written);
  ASSERT_EQ(written, Acad::eOk);
  RvRsLabelLayout read(nullptr);
  appendLayoutText(read, u"заменяется прочитанными");
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameLabelLayout(read, source, &db);
  // The version as filed leads the record.
  EXPECT_EQ(layoutBytesOfVersion(4, source, &db), bytes);
}

TEST_F(LabelLayoutTest, OlderVersionsKeepWhatTheyDoNotHold) {
  RvRsLabelLayout source(nullptr);
  fillLabelLayout(source, addLayer(u"Подписи"), addLinetype(u"Штрих"));
  for (Adesk::UInt32 version = 0; version <= 4; ++version) {
    SCOPED_TRACE(version);
    RvRsLabelLayout read(nullptr);
    ASSERT_EQ(readRecord(read, layoutBytesOfVersion(version, source, &db), &db), Acad::eOk);
    if (version == 0) {
      RvRsLabelLayout fresh(nullptr);
      expectSameLabelLayout(read, fresh, &db);
      continue;
    }
    RvRsLabelLayout expected(nullptr);
    expected = source;
    if (version < 4) expected.planReadableFlip() = RvStPropertyBoolean(false);
    if (version < 2) expected.setAllowStationData(false);
    if (version < 3) {
      expected.setCoordinateReference(RvSt::kCoordWorld);
      expected.setCoordinateUCSName(u"STROYSETKA");
    }
    expectSameLabelLayout(read, expected, &db);
  }
}

TEST_F(LabelLayoutTest, ANewerVersionIsRefused) {
  RvRsLabelLayout source(nullptr);
  fillLabelLayout(source, addLayer(u"Подписи"), addLinetype(u"Штрих"));
  RvRsLabelLayout read(nullptr);
  EXPECT_EQ(readRecord(read, layoutBytesOfVersion(5, source, &db), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.count(), 0);
}

TEST_F(LabelLayoutTest, UnknownKindsAndFailingComponentsStopTheReader) {
  RvRsLabelLayout source(nullptr);
  fillLabelLayout(source, addLayer(u"Подписи"), addLinetype(u"Штрих"));
  const std::string head = layoutBytesOfVersion(4, source, &db, false);
  const std::string text = layoutComponentBytes(*source.at(0), &db);
  // The head without its component count, then a count of one.
  const std::string noComponents = layoutInt32Bytes(0, &db);
  auto withOne = [&](Adesk::Int32 code, const std::string& record) {
    return head.substr(0, head.size() - noComponents.size()) + layoutInt32Bytes(1, &db) + layoutInt32Bytes(code, &db) +
           record;
  };
  ASSERT_EQ(
      [&] {
        RvRsLabelLayout read(nullptr);
        return readRecord(read, withOne(RvSt::kLabelEntityText, text), &db);
      }(),
      Acad::eOk);
  const struct {
    Adesk::Int32 code;
    Acad::ErrorStatus status;
  } cases[] = {{0, Acad::eWrongObjectType}, {5, Acad::eWrongObjectType}, {-1, Acad::eWrongObjectType}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.code);
    RvRsLabelLayout read(nullptr);
    appendLayoutText(read, u"остаётся");
    EXPECT_EQ(readRecord(read, withOne(row.code, text), &db), row.status);
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(static_cast<RvRsLabelEntityText*>(read.at(0))->contents().value(), CString(u"остаётся"));
    EXPECT_TRUE(read.visibility().value());
  }
  // A component whose own version is newer than this build reads: its status (301) stops the reader.
  AcDbBinaryDwgFiler newerText(AcDb::kFileFiler, &db);
  newerText.writeUInt32(RvRsLabelEntity::kCurrentVersionNumber + 1);
  const std::string refused(reinterpret_cast<const char*>(newerText.data()), newerText.size());
  RvRsLabelLayout read(nullptr);
  EXPECT_EQ(readRecord(read, withOne(RvSt::kLabelEntityText, refused), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.count(), 0);
}

TEST_F(LabelLayoutTest, DamagedRecordsLeaveTheLayout) {
  RvRsLabelLayout source(nullptr);
  fillLabelLayout(source, addLayer(u"Подписи"), addLinetype(u"Штрих"));
  const std::string valid = recordBytes(source, &db);
  RvRsLabelLayout fresh(nullptr);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvRsLabelLayout read(nullptr);
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    expectSameLabelLayout(read, fresh, &db);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        RvRsLabelLayout read(nullptr);
        readRecord(read, bytes, &db);
      },
      3);
  rvdamage::writeSeed("label_records", "label_layout", valid);
}
