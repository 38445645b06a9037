// The text component of a label: its defaults, anchoring (kinds, loops, removal), the text composed
// from the feature data's values, and its filing at every version.
#include <map>
#include <memory>

#include "LabelsTestSupport.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvStValueTypes.h"
#include "dbsymutl.h"
#include "rvdamage.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
// Adds nothing to its base beyond a suite name of its own; the drawing db and addLinetype() that
// the tests below use are inherited. LabelTextContentsTest builds on it for the tests that need
// feature values.
class LabelTextTest : public rvlabelstest::WorkingDrawingTest {};

// A text whose filing the tests reach, and which writes the common part alone for hand-built records.
class FiledLabelText : public RvRsLabelEntityText {
public:
  using RvRsLabelEntityText::dwgInFields;
  using RvRsLabelEntityText::dwgOutFields;
  // The qualified call skips the text's own dwgOutFields(), so neither the version number nor the
  // text settings are written. labelTextBytesOfVersion() appends those itself, which lets it
  // imitate a stored version that the current writer no longer produces.
  Acad::ErrorStatus writeCommonPart(AcDbDwgFiler* filer) const { return RvRsLabelEntity::dwgOutFields(filer); }
};

// A component of any kind that anchors nowhere: the target of a text's anchor.
class TextAnchorTarget : public RvRsLabelEntity {
public:
  explicit TextAnchorTarget(RvSt::LabelEntityType kind) : mKind(kind) {}
  // The reported kind is what varies between targets: a text that anchors here picks its anchor
  // point by it.
  RvSt::LabelEntityType type() const override { return mKind; }
  RvRsLabelEntity* clone() const override { return new TextAnchorTarget(*this); }
  int isAnchor(const CString&) const override { return 0; }
  void removeAnchor(const CString&) override {}
  // 1 means that the named component may anchor here. A target has no anchor of its own, so a walk
  // along a chain of anchors ends at it without finding a loop.
  int checkAnchor(const CString&) const override { return 1; }
  AcGePoint2d acadPointLocation(Adesk::UInt8) const override { return AcGePoint2d(); }
  void drawEntity(AcGiWorldDraw*, AcDbEntity*, AcDbEntity*, bool) const override {}

private:
  RvSt::LabelEntityType mKind;
};

// Appends a new text and returns a borrowed pointer, which the tests never delete. With no name
// given, the layout names the text by its order, "Текст.1", "Текст.2" and so on, and several tests
// rely on those names as literals. A given name is set before the append.
RvRsLabelEntityText* appendLabelText(RvRsLabelLayout& layout, const CString& name = CString()) {
  auto text = std::make_unique<RvRsLabelEntityText>(nullptr);
  if (!name.IsEmpty()) { EXPECT_EQ(text->setName(name), 1); }
  EXPECT_TRUE(layout.append(text.get()));
  return text.release();
}

// The values the feature offers while a test runs: a name missing from the map has no value now.
std::map<CString, CString>& labelTextValues() {
  // The value callback is a plain function with no context argument, so the map has to be
  // reachable without the fixture. Being static, it outlives a test, which is why the contents
  // fixture sets it in SetUp() and empties it in TearDown().
  static std::map<CString, CString> values;
  return values;
}
// Returns 0 and leaves the variant untouched for a name without a value, otherwise fills it and
// returns 1. The last argument plays no part in the lookup.
int labelTextValue(const CString& name, COleVariant& value, const RvStValue*) {
  const auto found = labelTextValues().find(name);
  if (found == labelTextValues().end()) return 0;
  value = COleVariant(found->second);
  return 1;
}

// A layout whose feature knows the string values "Имя" (value "ПК$1") and "Пусто" (no value now).
class LabelTextContentsTest : public LabelTextTest {
protected:
  void SetUp() override {
    LabelTextTest::SetUp();
    // The "$" inside the value is deliberate: it lets a test tell a "$" brought in by a value,
    // which stays, from one typed in the template, which is shown as "Ø".
    labelTextValues() = {{u"Имя", u"ПК$1"}};
    RvStFeatureData& feature = layout.featureData();
    feature.setFeatureGetValueFunc(&labelTextValue);
    feature.valueAppend(rvstDefaultValue(RvSt::kValueString, u"Имя"), 1, 0, 0);
    // This name is registered with the feature but absent from the map, so it is known and has no
    // value. That is a different case from "Длина", which the feature does not know at all.
    feature.valueAppend(rvstDefaultValue(RvSt::kValueString, u"Пусто"), 1, 0, 0);
    text = appendLabelText(layout);
  }
  void TearDown() override {
    labelTextValues().clear();
    LabelTextTest::TearDown();
  }
  RvRsLabelLayout layout{nullptr};
  // Points into the layout above, so it must not be deleted or used once that layout is gone.
  RvRsLabelEntityText* text = nullptr;
};

// Every setting of a text away from its default, some flags too.
void fillLabelText(RvRsLabelEntityText& text, AcDbObjectId linetype) {
  text.setName(u"Подпись пикета");
  text.setDescription(u"Номер над осью");
  // The default here is true, so false is the value that shows a lost setting; the same holds for
  // maskWipeout below.
  text.draggedVisibility() = false;
  text.displayMode() = 2u;
  // Assigned directly, not through setAnchorEntity(), which refuses a name that the layout does
  // not hold. The texts filled here stand outside a layout, so no component of this name exists.
  text.anchorEntity() = CString(u"Выноска");
  // Flags are filed along with the value. Changing a different one on three settings (locked here,
  // overridden on the height, not overrideable on the border linetype) makes a copy or a reload
  // that carries bare values fail the comparison.
  text.anchorEntity().setLocked(true);
  text.anchorPoint() = 7u;
  text.contents() = CString(u"ПК <[Имя]>");
  text.height() = 3.5;
  text.height().setOverridden(true);
  text.angle() = 0.25;
  text.attachment() = 6u;
  text.justification() = 1u;
  text.offsetX() = 1.5;
  text.offsetY() = -2.0;
  text.color() = RvCmColor(rvedStringToColor(u"3"));
  text.lineweight() = 35u;
  text.emptyValueMode() = 2u;
  text.allowCurvedText() = true;
  text.draggedShelfMode() = 1u;
  text.maskVisibility() = true;
  text.maskColor() = RvCmColor(rvedStringToColor(u"5"));
  text.maskGap() = 0.5;
  text.maskWipeout() = false;
  text.borderVisibility() = true;
  text.borderType() = 1u;
  text.borderGap() = 0.3;
  text.borderColor() = RvCmColor(rvedStringToColor(u"2"));
  text.borderLinetype() = linetype;
  text.borderLinetype().setOverrideable(false);
  text.borderLineweight() = 50u;
}

// The 24 settings in declared order.
std::vector<RvStProperty*> labelTextSettings(RvRsLabelEntityText& t) {
  // The positions matter: OlderVersionsReadTheirItemsAndKeepTheRest picks out entries 11, 12 and
  // 13 (emptyValueMode, allowCurvedText, draggedShelfMode) by index. This is not the filing order,
  // where allowCurvedText comes last. The pointers lead into the given text and are valid while it
  // lives.
  return {&t.anchorEntity(), &t.anchorPoint(),    &t.contents(),        &t.height(),           &t.angle(),
          &t.attachment(),   &t.justification(),  &t.offsetX(),         &t.offsetY(),          &t.color(),
          &t.lineweight(),   &t.emptyValueMode(), &t.allowCurvedText(), &t.draggedShelfMode(), &t.maskVisibility(),
          &t.maskColor(),    &t.maskGap(),        &t.maskWipeout(),     &t.borderVisibility(), &t.borderType(),
          &t.borderGap(),    &t.borderColor(),    &t.borderLinetype(),  &t.borderLineweight()};
}

// A setting's flags and value as its own filing gives them.
std::string labelSettingBytes(const RvStProperty& setting, AcDbDatabase* db) { return recordBytes(setting, db); }

// The four common items are compared by value, the 24 settings by their filed bytes, so a
// difference in a flag fails even when the values agree. The trace gives the index in
// labelTextSettings() of the setting that differs.
void expectSameLabelText(RvRsLabelEntityText& read, RvRsLabelEntityText& expected, AcDbDatabase* db) {
  EXPECT_EQ(read.name(), expected.name());
  EXPECT_EQ(read.description(), expected.description());
  EXPECT_EQ(read.draggedVisibility().value(), expected.draggedVisibility().value());
  EXPECT_EQ(read.displayMode().value(), expected.displayMode().value());
  const auto readSettings = labelTextSettings(read);
  const auto expectedSettings = labelTextSettings(expected);
  for (size_t i = 0; i < readSettings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labelSettingBytes(*readSettings[i], db), labelSettingBytes(*expectedSettings[i], db));
  }
}
}  // namespace

TEST_F(LabelTextTest, NewTextHoldsTheDefaults) {
  RvRsLabelEntityText text(nullptr);
  EXPECT_EQ(text.type(), RvSt::kLabelEntityText);
  EXPECT_EQ(text.anchorEntity().value(), CString(u"<ОБЪЕКТ>"));
  EXPECT_EQ(text.anchorPoint().value(), 0u);
  EXPECT_EQ(text.contents().value(), CString(u"Текст подписи"));
  EXPECT_EQ(text.height().value(), 2.6);
  EXPECT_EQ(text.angle().value(), 0.0);
  EXPECT_EQ(text.attachment().value(), 4u);
  EXPECT_EQ(text.justification().value(), 0u);
  EXPECT_EQ(text.offsetX().value(), 0.0);
  EXPECT_EQ(text.offsetY().value(), 0.0);
  EXPECT_TRUE(text.color().value().isByLayer());
  EXPECT_EQ(text.lineweight().value(), 0xFFFFFFFFu);
  EXPECT_EQ(text.emptyValueMode().value(), 0u);
  EXPECT_FALSE(text.allowCurvedText().value());
  EXPECT_EQ(text.draggedShelfMode().value(), 0u);
  EXPECT_FALSE(text.maskVisibility().value());
  EXPECT_EQ(text.maskColor().value().colorIndex(), 1);
  EXPECT_EQ(text.maskGap().value(), 0.25);
  EXPECT_TRUE(text.maskWipeout().value());
  EXPECT_FALSE(text.borderVisibility().value());
  EXPECT_EQ(text.borderType().value(), 0u);
  EXPECT_EQ(text.borderGap().value(), 0.1);
  EXPECT_TRUE(text.borderColor().value().isByLayer());
  // The expected linetype is an object id of this test's drawing, so the default depends on the
  // drawing in use and is not a constant. Note that it is ByBlock, while the border color defaults
  // to ByLayer.
  EXPECT_EQ(text.borderLinetype().value(), acdbSymUtil()->linetypeByBlockId(&db));
  EXPECT_EQ(text.borderLineweight().value(), 0xFFFFFFFFu);
  EXPECT_TRUE(text.draggedVisibility().value());
  EXPECT_FALSE(text.isCurvedText());
}

// Each row gets a layout of its own, so names and anchors do not carry over from one kind to the
// next.
TEST_F(LabelTextTest, AnchoringToAComponentTakesTheFirstPointOfItsKind) {
  const struct {
    RvSt::LabelEntityType kind;
    unsigned point;
  } cases[] = {{RvSt::kLabelEntityBlock, 12u},
               {RvSt::kLabelEntityLine, 0u},
               {RvSt::kLabelEntityText, 3u},
               {RvSt::kLabelEntityLeader, 9u}};  // a leader keeps the text's point
  for (const auto& row : cases) {
    SCOPED_TRACE(row.kind);
    RvRsLabelLayout layout(nullptr);
    auto* target = new TextAnchorTarget(row.kind);
    ASSERT_TRUE(layout.append(target));
    RvRsLabelEntityText* text = appendLabelText(layout);
    // Starts from a point that no other row expects. A block, a line and a text must replace 9
    // with 12, 0 and 3, and a leader must leave it alone.
    text->anchorPoint() = 9u;
    EXPECT_EQ(text->setAnchorEntity(target->name()), 1);
    EXPECT_EQ(text->anchorEntity().value(), target->name());
    EXPECT_EQ(text->anchorPoint().value(), row.point);
    EXPECT_EQ(text->isAnchor(target->name()), 1);
    // The target's own isAnchor() answers 0, so the text is the one component here that is
    // anchored to this name.
    EXPECT_EQ(target->isNameUsed(), 1);
  }
}

// setAnchorEntity() answers 1 when it takes the anchor and 0 when it refuses, and a refusal must
// leave the former anchor in place.
TEST_F(LabelTextTest, AnchorsThatWouldCloseALoopAreRefused) {
  RvRsLabelLayout layout(nullptr);
  RvRsLabelEntityText* a = appendLabelText(layout);
  RvRsLabelEntityText* b = appendLabelText(layout);
  RvRsLabelEntityText* c = appendLabelText(layout);
  EXPECT_EQ(a->name(), CString(u"Текст.1"));
  EXPECT_EQ(b->name(), CString(u"Текст.2"));
  ASSERT_EQ(a->setAnchorEntity(u"Текст.2"), 1);
  // B to A closes A -> B -> A; the text itself and an unknown name are refused as well.
  EXPECT_EQ(b->setAnchorEntity(u"Текст.1"), 0);
  EXPECT_EQ(a->setAnchorEntity(u"Текст.1"), 0);
  EXPECT_EQ(a->setAnchorEntity(u"Текст.9"), 0);
  // After the three refusals B still hangs on the object and A still on B.
  EXPECT_EQ(b->anchorEntity().value(), CString(u"<ОБЪЕКТ>"));
  EXPECT_EQ(a->anchorEntity().value(), CString(u"Текст.2"));
  // A longer chain: A -> B -> C; C to A closes it.
  ASSERT_EQ(b->setAnchorEntity(u"Текст.3"), 1);
  EXPECT_EQ(c->setAnchorEntity(u"Текст.1"), 0);
  // checkAnchor(name) asks the receiver whether the named component may anchor to it, 1 for yes. C
  // hangs on the object, so the walk from C ends without meeting A.
  EXPECT_EQ(c->checkAnchor(u"Текст.1"), 1);
  EXPECT_EQ(a->checkAnchor(u"Текст.3"), 0);  // C to A, walked A -> B -> C
  // A is anchored to B already, and asking again is no loop: the walk B -> C -> object does not
  // pass A.
  EXPECT_EQ(b->checkAnchor(u"Текст.1"), 1);
  EXPECT_EQ(a->checkAnchor(u"Текст.2"), 0);
}

TEST_F(LabelTextTest, ALoopAlreadyStoredEndsTheCheck) {
  RvRsLabelLayout layout(nullptr);
  RvRsLabelEntityText* a = appendLabelText(layout);
  RvRsLabelEntityText* b = appendLabelText(layout);
  appendLabelText(layout);
  // As damaged data could hold them: A and B anchored to each other.
  a->anchorEntity() = CString(u"Текст.2");
  b->anchorEntity() = CString(u"Текст.1");
  // The third text is not part of the loop, so a walk that looked for its name alone would go A ->
  // B -> A without end. The check has to notice the repetition and answer 0.
  EXPECT_EQ(a->checkAnchor(u"Текст.3"), 0);
}

TEST_F(LabelTextTest, TheObjectAnchorTakesTheFirstLocationOrZero) {
  RvRsLabelLayout layout(nullptr);
  auto* line = new TextAnchorTarget(RvSt::kLabelEntityLine);
  ASSERT_TRUE(layout.append(line));
  RvRsLabelEntityText* text = appendLabelText(layout);
  // A value that is neither 0 nor a location used below, so the reset to 0 can be seen.
  text->anchorPoint() = 5u;
  EXPECT_EQ(text->setAnchorEntity(u"<ОБЪЕКТ>"), 1);
  EXPECT_EQ(text->anchorPoint().value(), 0u);  // no location listed
  layout.featureData().locationAppend(u"Начало", 21, true);
  layout.featureData().locationAppend(u"Конец", 22, false);
  // The anchor is the object already, yet setting it again picks the point anew: 21, the first
  // location listed, not 22.
  EXPECT_EQ(text->setAnchorEntity(u"<ОБЪЕКТ>"), 1);
  EXPECT_EQ(text->anchorPoint().value(), 21u);
}

TEST_F(LabelTextTest, RemovingTheAnchorReanchorsToTheObject) {
  RvRsLabelLayout layout(nullptr);
  // The location 14 differs from 3, the point a text gets when anchored to another text, so the
  // later check shows that the point was chosen again.
  layout.featureData().locationAppend(u"Середина", 14, true);
  RvRsLabelEntityText* base = appendLabelText(layout);
  RvRsLabelEntityText* tied = appendLabelText(layout);
  RvRsLabelEntityText* other = appendLabelText(layout);
  ASSERT_EQ(tied->setAnchorEntity(base->name()), 1);
  ASSERT_EQ(tied->anchorPoint().value(), 3u);
  // Builds the chain other -> tied -> base. Removing the base must touch its direct dependant
  // alone: tied falls back to the object, while other keeps its anchor to tied.
  ASSERT_EQ(other->setAnchorEntity(tied->name()), 1);
  // The base is not to be used after this call.
  EXPECT_EQ(layout.removeAt(CString(u"Текст.1")), 1);
  EXPECT_EQ(tied->anchorEntity().value(), CString(u"<ОБЪЕКТ>"));
  EXPECT_EQ(tied->anchorPoint().value(), 14u);
  EXPECT_EQ(other->anchorEntity().value(), CString(u"Текст.2"));
  // A name the text is not anchored to changes nothing.
  other->removeAnchor(u"Текст.7");
  EXPECT_EQ(other->anchorEntity().value(), CString(u"Текст.2"));
}

TEST_F(LabelTextContentsTest, FieldsAreFilledAsTheEmptyValueModeSays) {
  const struct {
    unsigned mode;
    const char16_t* contents;
    const char16_t* shown;
  } cases[] = {
      // a value: only the field is replaced; "$" of the template shows as "Ø", of the value stays
      {0, u"$ <[Имя]> м", u"Ø ПК$1 м"},
      {3, u"<[Имя]>-<[Имя]>", u"ПК$1-ПК$1"},  // a repeated field, filled twice
      // a missing value, modes 0 to 3
      {0, u"А <[Пусто]> Б", u"А  Б"},
      {1, u"А <[Пусто]> Б <[Имя]>", u""},
      {2, u"А <[Пусто]> Б", u"А ???? Б"},
      {3, u"А <[Пусто]> Б $", u"А <[Пусто]> Б Ø"},
      {7, u"А <[Пусто]>", u"А <[Пусто]>"},
      // not fields: empty brackets, a second "<[" inside
      {0, u"<[Имя()]>", u"<[Имя()]>"},
      {0, u"x <[А<[Имя]> y", u"x <[А<[Имя]> y"},
      // an unknown name shows without its format (the drawing shows broken names by default)
      {0, u"<[Длина(P2|U1)]> м", u"<[Длина]> м"},
  };
  for (const auto& row : cases) {
    // The difference of addresses is the row's index. It works because the loop variable is a
    // reference into the array; a copy would have an unrelated address.
    SCOPED_TRACE(&row - cases);
    // All rows share one text, so each must set both the mode and the contents, or it would
    // inherit them from the row before.
    text->emptyValueMode() = row.mode;
    text->contents() = CString(row.contents);
    EXPECT_EQ(text->acadTextContents(), CString(row.shown));
  }
}

// The two arrays run in parallel: the name without its format, and the field exactly as typed.
// Four bracketed pieces give three entries, because "<[()]>" has no name. A repeated field is
// listed again, and "Длина" is listed although the feature does not know it, so the list follows
// from the syntax and not from the values.
TEST_F(LabelTextContentsTest, ValueListHoldsEachWellFormedField) {
  text->contents() = CString(u"<[Имя]> и <[Длина(P2)]>, <[()]> <[Имя]>");
  CStringArray names;
  CStringArray fields;
  text->getValueList(names, fields);
  // Fatal checks, since the elements are read by index below.
  ASSERT_EQ(names.GetSize(), 3);
  ASSERT_EQ(fields.GetSize(), 3);
  EXPECT_EQ(names[0], CString(u"Имя"));
  EXPECT_EQ(fields[0], CString(u"<[Имя]>"));
  EXPECT_EQ(names[1], CString(u"Длина"));
  EXPECT_EQ(fields[1], CString(u"<[Длина(P2)]>"));
  EXPECT_EQ(names[2], CString(u"Имя"));
}

// Without a layout there is no feature to ask, so even "Имя" counts as unknown. The mode is the
// default 0, which would blank out a known name with no value; an unknown one stays visible. The
// "$" is still replaced.
TEST_F(LabelTextContentsTest, TextOutsideALayoutKeepsItsFieldsUnknown) {
  RvRsLabelEntityText loose(nullptr);
  loose.contents() = CString(u"<[Имя]> $");
  EXPECT_EQ(loose.acadTextContents(), CString(u"<[Имя]> Ø"));
}

// The first row meets all three conditions, and each other row breaks exactly one of them, so a
// condition that is ignored shows up by its row index.
TEST_F(LabelTextTest, CurvedTextNeedsTheLayoutTheTextAndNoTurn) {
  RvRsLabelLayout layout(nullptr);
  RvRsLabelEntityText* text = appendLabelText(layout);
  const struct {
    bool layoutAllows;
    bool textAllows;
    double angle;
    bool curved;
  } cases[] = {{true, true, 0.0, true}, {false, true, 0.0, false}, {true, false, 0.0, false}, {true, true, 0.1, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    layout.setAllowCurvedText(row.layoutAllows);
    text->allowCurvedText() = row.textAllows;
    text->angle() = row.angle;
    EXPECT_EQ(text->isCurvedText(), row.curved);
  }
}

TEST_F(LabelTextTest, CopiesTakeEverySetting) {
  RvRsLabelEntityText source(nullptr);
  fillLabelText(source, addLinetype(u"Штрих"));
  // clone() hands over a new object that the caller must delete.
  std::unique_ptr<RvRsLabelEntity> clone(source.clone());
  // Has to be fatal: the static_cast below is valid only if the clone really is a text.
  ASSERT_EQ(clone->type(), RvSt::kLabelEntityText);
  expectSameLabelText(static_cast<RvRsLabelEntityText&>(*clone), source, &db);
  // Starts as a default text, so each setting that the assignment misses keeps its default and
  // differs from the source.
  RvRsLabelEntityText assigned(nullptr);
  assigned = source;
  expectSameLabelText(assigned, source, &db);
}

TEST_F(LabelTextTest, SaveAndReloadKeepEverySetting) {
  FiledLabelText source;
  fillLabelText(source, addLinetype(u"Штрих"));
  // Starts as an error so that the check passes only if recordBytes() really reports success.
  Acad::ErrorStatus written = Acad::eNotImplementedYet;
  const std::string bytes = recordBytes(source, &db, &written);
  ASSERT_EQ(written, Acad::eOk);
  FiledLabelText read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameLabelText(read, source, &db);
}

namespace {
// A text record of a stored version built by hand from the source's settings; a version 3 record
// carries `draggedFlag` as its dragged visibility.
std::string labelTextBytesOfVersion(Adesk::UInt32 version, FiledLabelText& source, bool draggedFlag, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The common part comes before the version number, so a reader has already gone through it when
  // it learns which version it has.
  source.writeCommonPart(&filer);
  filer.writeUInt32(version);
  auto write = [&](RvStProperty& setting) { setting.dwgOutFields(&filer); };
  // Version 0 ends right after its number and holds no text settings.
  if (version > 0) {
    RvStProperty* const first[] = {&source.anchorEntity(),  &source.anchorPoint(), &source.contents(),
                                   &source.height(),        &source.angle(),       &source.attachment(),
                                   &source.justification(), &source.offsetX(),     &source.offsetY(),
                                   &source.color(),         &source.lineweight()};
    for (RvStProperty* setting : first) write(*setting);
    if (version >= 2) write(source.emptyValueMode());
    // Version 3 alone has this extra flag, placed between the empty value mode and the shelf mode.
    // Version 4 is the same layout without it, so writing it for another version would shift all
    // that follows.
    if (version == 3) {
      RvStPropertyBoolean flag(draggedFlag);
      write(flag);
    }
    if (version >= 3) write(source.draggedShelfMode());
    RvStProperty* const frame[] = {&source.maskVisibility(),  &source.maskColor(),        &source.maskGap(),
                                   &source.maskWipeout(),     &source.borderVisibility(), &source.borderType(),
                                   &source.borderGap(),       &source.borderColor(),      &source.borderLinetype(),
                                   &source.borderLineweight()};
    for (RvStProperty* setting : frame) write(*setting);
    // Added at the end of the record, unlike its place in the declared order. Version 1 thus holds
    // 11 + 10 = 21 settings and version 5 holds all 24.
    if (version >= 5) write(source.allowCurvedText());
  }
  // Copies by length, as the record may contain zero bytes, and before the filer that holds the
  // data goes away.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}
}  // namespace

TEST_F(LabelTextTest, OlderVersionsReadTheirItemsAndKeepTheRest) {
  FiledLabelText source;
  fillLabelText(source, addLinetype(u"Штрих"));
  for (Adesk::UInt32 version = 0; version <= 5; ++version) {
    SCOPED_TRACE(version);
    FiledLabelText read;
    // The flag is true while the source's dragged visibility is false, so in version 3 the two
    // places disagree and the test shows which one wins.
    ASSERT_EQ(readRecord(read, labelTextBytesOfVersion(version, source, true, &db), &db), Acad::eOk);
    // The expected text: the defaults, the common part, then what the version holds.
    FiledLabelText expected;
    expected.setName(source.name());
    expected.setDescription(source.description());
    expected.displayMode() = source.displayMode();
    expected.draggedVisibility() = source.draggedVisibility();
    auto from = labelTextSettings(source);
    auto to = labelTextSettings(expected);
    if (version > 0) {
      for (size_t i = 0; i < to.size(); ++i) {
        const bool emptyMode = i == 11, curved = i == 12, shelf = i == 13;
        // A skipped setting keeps the default of the new text. Version 1 skips all three, version
        // 2 skips the curved and shelf settings, version 4 just the curved one.
        if ((emptyMode && version < 2) || (curved && version < 5) || (shelf && version < 3)) continue;
        // The settings are reached through their base type, so filing one out and in again is the
        // way to move its value and flags without knowing the concrete type.
        AcDbBinaryDwgFiler copy(AcDb::kFileFiler, &db);
        from[i]->dwgOutFields(&copy);
        AcDbBinaryDwgFiler back(copy.data(), copy.size(), AcDb::kFileFiler, &db);
        ASSERT_EQ(to[i]->dwgInFields(&back), Acad::eOk);
      }
    }
    // The stored flag, read later in the record, overrides the visibility from the common part.
    if (version == 3) expected.draggedVisibility() = true;
    expectSameLabelText(read, expected, &db);
  }
}

TEST_F(LabelTextTest, VersionOneLeavesTheLaterSettingsAtTheirDefaults) {
  FiledLabelText source;
  fillLabelText(source, addLinetype(u"Штрих"));
  FiledLabelText read;
  ASSERT_EQ(readRecord(read, labelTextBytesOfVersion(1, source, false, &db), &db), Acad::eOk);
  EXPECT_EQ(read.emptyValueMode().value(), 0u);
  EXPECT_EQ(read.draggedShelfMode().value(), 0u);
  EXPECT_FALSE(read.allowCurvedText().value());
  // Shows that the record was read at all; otherwise the defaults above would prove nothing.
  EXPECT_EQ(read.contents().value(), CString(u"ПК <[Имя]>"));
  // Version 3 takes the dragged visibility from its stored flag.
  FiledLabelText three;
  ASSERT_EQ(readRecord(three, labelTextBytesOfVersion(3, source, false, &db), &db), Acad::eOk);
  EXPECT_FALSE(three.draggedVisibility().value());
}

TEST_F(LabelTextTest, ANewerVersionIsRefused) {
  FiledLabelText source;
  fillLabelText(source, addLinetype(u"Штрих"));
  FiledLabelText read;
  // 6 is one above the newest version these tests read. The reader must refuse it by its number,
  // since the rest is laid out just as for version 5.
  EXPECT_EQ(readRecord(read, labelTextBytesOfVersion(6, source, false, &db), &db), Acad::eMakeMeProxy);
  FiledLabelText fresh;
  // The name, description and other common items precede the version number in the record, yet
  // they must not reach the text either. The reader therefore cannot store what it reads before
  // the version is accepted.
  expectSameLabelText(read, fresh, &db);
}

TEST_F(LabelTextTest, DamagedRecordsLeaveTheText) {
  FiledLabelText source;
  fillLabelText(source, addLinetype(u"Штрих"));
  const std::string valid = recordBytes(source, &db);
  // A cut at whatever point must fail and leave the text equal to a new one, so no part of a
  // record may be applied before all of it has been read.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    FiledLabelText read;
    FiledLabelText fresh;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    expectSameLabelText(read, fresh, &db);
  });
  // The status is ignored on purpose: a changed byte may still give a valid record with another
  // value, so neither success nor failure can be expected. What counts is that the read returns.
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    FiledLabelText read;
    readRecord(read, bytes, &db);
  });
  rvdamage::writeSeed("label_records", "label_text", valid);
}
