// Label components' common part and the layout's component list: names unique within a layout, the
// reserved object anchor name, automatic names, removal that drops anchors, moves, copies, and the
// filing of the common fields at each version.
#include <memory>

#include "LabelsTestSupport.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelLayout.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
class LabelEntityTest : public rvlabelstest::WorkingDrawingTest {};

// A component kind of its own for the tests: one anchor name, a fixed point, a chosen type code.
class ProbeLabelPiece : public RvRsLabelEntity {
public:
  explicit ProbeLabelPiece(RvSt::LabelEntityType kind = RvSt::kLabelEntityLine, const CString& anchor = CString())
      : mKind(kind), mAnchor(anchor) {}
  ProbeLabelPiece(const ProbeLabelPiece& other) = default;
  ProbeLabelPiece& operator=(const ProbeLabelPiece& other) = default;
  using RvRsLabelEntity::dwgInFields;
  using RvRsLabelEntity::dwgOutFields;

  RvSt::LabelEntityType type() const override { return mKind; }
  RvRsLabelEntity* clone() const override { return new ProbeLabelPiece(*this); }
  int isAnchor(const CString& name) const override { return mAnchor == name ? 1 : 0; }
  void removeAnchor(const CString& name) override {
    if (mAnchor == name) mAnchor = kRvLabelObjectAnchor;
  }
  int checkAnchor(const CString& name) const override { return mAnchor == name ? 0 : 1; }
  AcGePoint2d acadPointLocation(Adesk::UInt8 code) const override { return AcGePoint2d(code, 0.0); }
  void drawEntity(AcGiWorldDraw*, AcDbEntity*, AcDbEntity*, bool) const override {}

  RvSt::LabelEntityType mKind;
  CString mAnchor;
};

// A piece with a name, appended to the layout; the piece the layout now owns.
ProbeLabelPiece* appendProbePiece(RvRsLabelLayout& layout, const CString& name, const CString& anchor = CString()) {
  auto piece = std::make_unique<ProbeLabelPiece>(RvSt::kLabelEntityLine, anchor);
  if (!name.IsEmpty()) { EXPECT_EQ(piece->setName(name), 1); }
  EXPECT_TRUE(layout.append(piece.get()));
  return piece.release();
}

// Every common field set away from its default.
void fillProbePiece(ProbeLabelPiece& piece) {
  piece.setName(u"Отрезок выноски");
  piece.setDescription(u"Линия к точке");
  piece.visibility() = false;
  piece.visibility().setLocked(true);
  piece.isPlotGeneration() = false;
  piece.displayMode() = 3u;
  piece.displayMode().setOverridden(true);
  piece.elevationSD() = CString(u"Отметка");
  piece.startElevationSD() = CString(u"Отметка начала");
  piece.endElevationSD() = CString(u"Отметка конца");
  piece.endElevationSD().setOverrideable(false);
  piece.draggedVisibility() = true;
}

void expectSameProbeFields(ProbeLabelPiece& read, ProbeLabelPiece& source) {
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.description(), source.description());
  RvStProperty* const readSettings[] = {&read.visibility(),       &read.isPlotGeneration(), &read.displayMode(),
                                        &read.elevationSD(),      &read.startElevationSD(), &read.endElevationSD(),
                                        &read.draggedVisibility()};
  RvStProperty* const sourceSettings[] = {
      &source.visibility(),       &source.isPlotGeneration(), &source.displayMode(),      &source.elevationSD(),
      &source.startElevationSD(), &source.endElevationSD(),   &source.draggedVisibility()};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(readSettings[i]->locked(), sourceSettings[i]->locked());
    EXPECT_EQ(readSettings[i]->overridden(), sourceSettings[i]->overridden());
    EXPECT_EQ(readSettings[i]->overrideable(), sourceSettings[i]->overrideable());
  }
  EXPECT_EQ(read.visibility().value(), source.visibility().value());
  EXPECT_EQ(read.isPlotGeneration().value(), source.isPlotGeneration().value());
  EXPECT_EQ(read.displayMode().value(), source.displayMode().value());
  EXPECT_EQ(read.elevationSDString(), source.elevationSDString());
  EXPECT_EQ(read.startElevationSDString(), source.startElevationSDString());
  EXPECT_EQ(read.endElevationSDString(), source.endElevationSDString());
  EXPECT_EQ(read.draggedVisibility().value(), source.draggedVisibility().value());
}

// The common fields written by hand: a version, the two texts, then `settings` of the source's seven.
std::string probeBytesOfVersion(Adesk::UInt32 version, ProbeLabelPiece& source, int settings, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeUInt32(version);
  if (settings >= 0) {
    filer.writeString(source.name().GetString());
    filer.writeString(source.description().GetString());
  }
  RvStProperty* const all[] = {&source.visibility(),       &source.isPlotGeneration(), &source.displayMode(),
                               &source.elevationSD(),      &source.startElevationSD(), &source.endElevationSD(),
                               &source.draggedVisibility()};
  for (int i = 0; i < settings; ++i) all[i]->dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}
}  // namespace

TEST_F(LabelEntityTest, NewComponentHoldsTheDefaults) {
  ProbeLabelPiece piece;
  EXPECT_TRUE(piece.name().IsEmpty());
  EXPECT_TRUE(piece.description().IsEmpty());
  EXPECT_TRUE(piece.visibility().value());
  EXPECT_TRUE(piece.isPlotGeneration().value());
  EXPECT_EQ(piece.displayMode().value(), 0u);
  EXPECT_TRUE(piece.elevationSDString().IsEmpty());
  EXPECT_TRUE(piece.startElevationSDString().IsEmpty());
  EXPECT_TRUE(piece.endElevationSDString().IsEmpty());
  EXPECT_FALSE(piece.draggedVisibility().value());
  EXPECT_EQ(piece.ownerLayout(), nullptr);
  EXPECT_EQ(piece.isNameUsed(), 0);
  EXPECT_EQ(piece.acadEntity(), nullptr);
  EXPECT_EQ(piece.acadDirection(), AcGeVector2d(1.0, 0.0));
}

TEST_F(LabelEntityTest, NamesAreUniqueWithinTheLayoutAndTheObjectNameIsReserved) {
  RvRsLabelLayout layout(nullptr);
  ProbeLabelPiece* first = appendProbePiece(layout, u"Линия");
  appendProbePiece(layout, u"Выноска");
  const struct {
    const char16_t* name;
    int answer;
    const char16_t* stored;
  } cases[] = {
      {u"Линия", 1, u"Линия"},       // its own name: nothing changes
      {u"", 0, u"Линия"},            // empty
      {u"<ОБЪЕКТ>", 0, u"Линия"},    // the labelled object's anchor name
      {u"Выноска", 0, u"Линия"},     // held by the other component
      {u"выноска", 1, u"выноска"},   // names differ in letter case only
      {u"<объект>", 1, u"<объект>"}  // the reserved name compares case-sensitively too
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    EXPECT_EQ(first->setName(row.name), row.answer);
    EXPECT_EQ(first->name(), CString(row.stored));
  }
}

TEST_F(LabelEntityTest, ComponentOutsideALayoutTakesAnyOtherName) {
  ProbeLabelPiece piece;
  EXPECT_EQ(piece.setName(u"Текст.1"), 1);
  EXPECT_EQ(piece.setName(u"<ОБЪЕКТ>"), 0);
  EXPECT_EQ(piece.setName(u""), 0);
  EXPECT_EQ(piece.name(), CString(u"Текст.1"));
  EXPECT_EQ(piece.isNameUsed(), 0);
}

TEST_F(LabelEntityTest, NameIsUsedWhenAComponentIsAnchoredToIt) {
  RvRsLabelLayout layout(nullptr);
  ProbeLabelPiece* base = appendProbePiece(layout, u"Основа");
  ProbeLabelPiece* tied = appendProbePiece(layout, u"Привязанный", u"Основа");
  EXPECT_EQ(base->isNameUsed(), 1);
  EXPECT_EQ(tied->isNameUsed(), 0);
  // Renaming leaves the anchor on the old name.
  EXPECT_EQ(base->setName(u"Новая основа"), 1);
  EXPECT_EQ(tied->mAnchor, CString(u"Основа"));
  EXPECT_EQ(base->isNameUsed(), 0);
  // A component anchored to itself uses its own name.
  tied->mAnchor = u"Привязанный";
  EXPECT_EQ(tied->isNameUsed(), 1);
}

TEST_F(LabelEntityTest, LayoutGivesEachKindItsNextFreeName) {
  RvRsLabelLayout layout(nullptr);
  const struct {
    RvSt::LabelEntityType kind;
    const char16_t* name;
  } cases[] = {{RvSt::kLabelEntityText, u"Текст.1"},      {RvSt::kLabelEntityText, u"Текст.2"},
               {RvSt::kLabelEntityLine, u"Отрезок.1"},    {RvSt::kLabelEntityBlock, u"Блок.1"},
               {RvSt::kLabelEntityLeader, u"Примитив.1"}, {RvSt::kLabelEntityText, u"Текст.3"}};
  for (const auto& row : cases) {
    auto* piece = new ProbeLabelPiece(row.kind);
    ASSERT_TRUE(layout.append(piece));
    EXPECT_EQ(piece->name(), CString(row.name));
    EXPECT_EQ(piece->ownerLayout(), &layout);
  }
  const std::vector<CString> excluded{u"Текст.4", u"Текст.5"};
  EXPECT_EQ(layout.nextEntityName(RvSt::kLabelEntityText, &excluded), CString(u"Текст.6"));
}

TEST_F(LabelEntityTest, LayoutRefusesAHeldNameAndLeavesTheComponentToTheCaller) {
  RvRsLabelLayout layout(nullptr);
  appendProbePiece(layout, u"Отрезок.1");
  ProbeLabelPiece second;
  ASSERT_EQ(second.setName(u"Отрезок.1"), 1);
  EXPECT_FALSE(layout.append(&second));
  EXPECT_EQ(second.ownerLayout(), nullptr);
  EXPECT_EQ(layout.count(), 1);
  EXPECT_FALSE(layout.append(nullptr));
}

TEST_F(LabelEntityTest, IndexOperationsOutOfRangeAnswerFalseOrNull) {
  RvRsLabelLayout layout(nullptr);
  appendProbePiece(layout, u"А");
  appendProbePiece(layout, u"Б");
  for (int index : {-1, 2, 100}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(layout.at(index), nullptr);
    EXPECT_FALSE(layout.removeAt(index));
    EXPECT_FALSE(layout.moveEntityUp(index));
    EXPECT_FALSE(layout.moveEntityDown(index));
  }
  EXPECT_FALSE(layout.moveEntityUp(0));
  EXPECT_FALSE(layout.moveEntityDown(1));
  EXPECT_EQ(layout.at(CString(u"В")), nullptr);
  EXPECT_EQ(layout.indexByName(u"В"), -1);
  EXPECT_EQ(layout.removeAt(CString(u"В")), 0);
  EXPECT_EQ(layout.count(), 2);
}

TEST_F(LabelEntityTest, MovesChangeTheListOrder) {
  RvRsLabelLayout layout(nullptr);
  ProbeLabelPiece* a = appendProbePiece(layout, u"А");
  ProbeLabelPiece* b = appendProbePiece(layout, u"Б");
  ProbeLabelPiece* c = appendProbePiece(layout, u"В");
  EXPECT_TRUE(layout.moveEntityUp(2));
  EXPECT_EQ(layout.at(0), a);
  EXPECT_EQ(layout.at(1), c);
  EXPECT_EQ(layout.at(2), b);
  EXPECT_TRUE(layout.moveEntityDown(0));
  EXPECT_EQ(layout.at(0), c);
  EXPECT_EQ(layout.at(1), a);
  EXPECT_EQ(layout.indexByName(u"Б"), 2);
  EXPECT_TRUE(layout.isNameExist(u"А"));
}

TEST_F(LabelEntityTest, RemovalDropsTheAnchorsOnTheRemovedComponent) {
  RvRsLabelLayout layout(nullptr);
  appendProbePiece(layout, u"Основа");
  ProbeLabelPiece* tied = appendProbePiece(layout, u"Текст", u"Основа");
  ProbeLabelPiece* other = appendProbePiece(layout, u"Другой", u"Текст");
  EXPECT_EQ(layout.removeAt(CString(u"Основа")), 1);
  EXPECT_EQ(layout.count(), 2);
  EXPECT_EQ(tied->mAnchor, CString(kRvLabelObjectAnchor));
  EXPECT_EQ(other->mAnchor, CString(u"Текст"));
  layout.removeAll();
  EXPECT_EQ(layout.count(), 0);
}

TEST_F(LabelEntityTest, TypeCodesAreTheFiledKindNumbers) {
  EXPECT_EQ(static_cast<Adesk::UInt32>(RvSt::kLabelEntityLine), 1u);
  EXPECT_EQ(static_cast<Adesk::UInt32>(RvSt::kLabelEntityText), 2u);
  EXPECT_EQ(static_cast<Adesk::UInt32>(RvSt::kLabelEntityBlock), 3u);
  EXPECT_EQ(static_cast<Adesk::UInt32>(RvSt::kLabelEntityLeader), 4u);
}

TEST_F(LabelEntityTest, CopyTakesEveryFieldAndSharesTheOwnerLayout) {
  RvRsLabelLayout layout(nullptr);
  ProbeLabelPiece* source = appendProbePiece(layout, CString());
  fillProbePiece(*source);
  std::unique_ptr<RvRsLabelEntity> copy(source->clone());
  auto& probe = static_cast<ProbeLabelPiece&>(*copy);
  expectSameProbeFields(probe, *source);
  EXPECT_EQ(copy->ownerLayout(), &layout);
  ProbeLabelPiece assigned;
  assigned = *source;
  expectSameProbeFields(assigned, *source);
  EXPECT_EQ(assigned.ownerLayout(), &layout);
}

TEST_F(LabelEntityTest, SaveAndReloadKeepEveryField) {
  ProbeLabelPiece source;
  fillProbePiece(source);
  Acad::ErrorStatus written = Acad::eNotImplementedYet;
  const std::string bytes = recordBytes(source, &db, &written);
  ASSERT_EQ(written, Acad::eOk);
  ProbeLabelPiece read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameProbeFields(read, source);
}

TEST_F(LabelEntityTest, OlderVersionsReadTheirFieldsAndKeepTheRest) {
  ProbeLabelPiece source;
  fillProbePiece(source);
  // Version 1: texts, visibility and plot generation; version 2 adds display mode and the three
  // station-data names; version 0 holds nothing.
  const struct {
    Adesk::UInt32 version;
    int settings;
  } cases[] = {{0, -1}, {1, 2}, {2, 6}, {3, 7}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.version);
    ProbeLabelPiece read;
    read.draggedVisibility() = true;  // as a kind's constructor may set it
    ASSERT_EQ(readRecord(read, probeBytesOfVersion(row.version, source, row.settings, &db), &db), Acad::eOk);
    ProbeLabelPiece expected;
    expected.draggedVisibility() = true;
    if (row.settings >= 0) {
      expected.setName(source.name());
      expected.setDescription(source.description());
    }
    RvStProperty* const from[] = {&source.visibility(),       &source.isPlotGeneration(), &source.displayMode(),
                                  &source.elevationSD(),      &source.startElevationSD(), &source.endElevationSD(),
                                  &source.draggedVisibility()};
    if (row.settings >= 2) {
      expected.visibility() = static_cast<RvStPropertyBoolean&>(*from[0]);
      expected.isPlotGeneration() = static_cast<RvStPropertyBoolean&>(*from[1]);
    }
    if (row.settings >= 6) {
      expected.displayMode() = static_cast<RvStPropertyEnum&>(*from[2]);
      expected.elevationSD() = static_cast<RvStPropertyString&>(*from[3]);
      expected.startElevationSD() = static_cast<RvStPropertyString&>(*from[4]);
      expected.endElevationSD() = static_cast<RvStPropertyString&>(*from[5]);
    }
    if (row.settings >= 7) expected.draggedVisibility() = static_cast<RvStPropertyBoolean&>(*from[6]);
    expectSameProbeFields(read, expected);
  }
}

TEST_F(LabelEntityTest, ANewerVersionIsRefusedAndNothingIsRead) {
  ProbeLabelPiece source;
  fillProbePiece(source);
  ProbeLabelPiece read;
  EXPECT_EQ(readRecord(read, probeBytesOfVersion(4, source, 7, &db), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  ProbeLabelPiece fresh;
  expectSameProbeFields(read, fresh);
}

TEST_F(LabelEntityTest, DamagedRecordsLeaveTheCommonFields) {
  ProbeLabelPiece source;
  fillProbePiece(source);
  const std::string valid = recordBytes(source, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    ProbeLabelPiece read;
    ProbeLabelPiece fresh;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    expectSameProbeFields(read, fresh);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    ProbeLabelPiece read;
    readRecord(read, bytes, &db);
  });
  rvdamage::writeSeed("label_records", "label_entity", valid);
}
