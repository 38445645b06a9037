// Display components: By-value resolution against the drawn entity, visibility by layer state, the
// properties given to created entities and drawing traits, the display texts and filing.
#include "LabelsTestSupport.h"
#include "RvGiWorldDraw.h"
#include "RvGsViewer.h"
#include "RvRsDisplayStyle.h"
#include "dbents.h"
#include "dbsymutl.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvutColors.h"

#include <memory>

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
// Counts a preview drawing for the scope of a test step.
struct DisplayPreviewScope : RvGsViewer {
  // The count goes up here and down in the destructor, so the preview ends with the block even
  // when a failed ASSERT leaves the test early.
  DisplayPreviewScope() { incDrawPreviewCount(); }
  ~DisplayPreviewScope() { decDrawPreviewCount(); }
};

// Supplies the drawn entity that By-values are resolved against. The defaults of lineOn (colour 3,
// weight 0.50, linetype scale 2.5) are distinctive, so a test can tell a value taken from the
// entity from one taken from its layer or stored in the component.
class DisplayStyleTest : public rvlabelstest::WorkingDrawingTest {
protected:
  // A line on the layer, with the colour index, lineweight and linetype scale given.
  std::unique_ptr<AcDbLine> lineOn(const AcDbObjectId& layer, Adesk::UInt16 colorIndex = 3,
                                   AcDb::LineWeight weight = AcDb::kLnWt050, double linetypeScale = 2.5) {
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // This has to precede the setters below: it gives the line the database's current layer,
    // colour, lineweight and linetype scale, and would overwrite values set earlier. The line is
    // not appended to the database, so the unique_ptr keeps ownership.
    line->setDatabaseDefaults(&db);
    line->setLayer(layer);
    line->setColorIndex(colorIndex);
    line->setLineWeight(weight);
    line->setLinetypeScale(linetypeScale);
    return line;
  }
  AcDbObjectId layerZero() { return acdbSymUtil()->layerZeroId(&db); }
  AcDbObjectId byBlock() { return acdbSymUtil()->linetypeByBlockId(&db); }
  AcDbObjectId byLayer() { return acdbSymUtil()->linetypeByLayerId(&db); }
};

// Index 0 means ByBlock, so indexColor(0) makes a component take the colour of the drawn entity,
// while 4 or 5 is a colour of its own.
RvCmColor indexColor(Adesk::UInt16 index) {
  RvCmColor color;
  color.setColorIndex(index);
  return color;
}
}  // namespace

TEST_F(DisplayStyleTest, NamedConstructorSetsTheDefaults) {
  // The last two arguments are the visible and the hidden flag, two separate states. The
  // constructor without a name, checked at the end, leaves the layer null instead of choosing
  // layer "0".
  const RvRsDisplayStyle style(u"Маркер", nullptr, true, false);
  EXPECT_EQ(style.name(), CString(u"Маркер"));
  EXPECT_TRUE(style.visible());
  EXPECT_FALSE(style.isHidden());
  EXPECT_EQ(style.layerId(), layerZero());
  EXPECT_TRUE(style.color().isByLayer());
  EXPECT_EQ(style.linetypeId(), byBlock());
  EXPECT_EQ(style.linetypeScale(), RvRsDisplayStyle::kNoScale);
  EXPECT_EQ(style.lineWeight(), AcDb::kLnWtByLayer);
  const RvRsDisplayStyle empty(nullptr);
  EXPECT_TRUE(empty.name().IsEmpty());
  EXPECT_TRUE(empty.layerId().isNull());
}

TEST_F(DisplayStyleTest, ResolvesByValuesAgainstTheDrawnEntity) {
  const AcDbObjectId dashed = addLinetype(u"Штрих");
  // The layer has weight 0.35 and the dashed linetype while the line on it has weight 0.50, so
  // each result below names its source: 0.35 can only come from the layer and 0.50 only from the
  // line.
  const AcDbObjectId layerA = addLayer(u"A", false, false, AcDb::kLnWt035, dashed);
  const auto line = lineOn(layerA);
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  style.setColor(indexColor(0));
  style.setLineWeight(AcDb::kLnWtByLayer);
  AcDbLine target(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  target.setDatabaseDefaults(&db);
  // The component itself is not changed by this call. Its By-values are resolved against the
  // second argument for as long as the call runs, and the results are set on the first.
  style.setEntityProperties(&target, line.get());
  EXPECT_EQ(target.layerId(), layerA);                 // layer "0": the entity's layer
  EXPECT_EQ(target.colorIndex(), 3);                   // ByBlock colour: the entity's
  EXPECT_EQ(target.lineWeight(), AcDb::kLnWt035);      // ByLayer weight: the layer's
  EXPECT_EQ(target.linetypeScale(), 2.5);              // no-value scale: the entity's
  EXPECT_EQ(target.linetypeId(), line->linetypeId());  // ByBlock linetype: the entity's
  // ByLayer linetype and ByBlock weight.
  style.setLinetypeId(byLayer());
  style.setLineWeight(AcDb::kLnWtByBlock);
  // The same target is used again, so this call must replace the 0.35 left by the first one.
  // ByBlock now leads to the line's own 0.50, and ByLayer to the dashed linetype of its layer.
  style.setEntityProperties(&target, line.get());
  EXPECT_EQ(target.linetypeId(), dashed);
  EXPECT_EQ(target.lineWeight(), AcDb::kLnWt050);
  // Outside the drawing operations the stored values are answered.
  EXPECT_TRUE(style.color().isByBlock());
  EXPECT_EQ(style.lineWeight(), AcDb::kLnWtByBlock);
}

// Each stored value differs from the line's (colour 5 against 3, scale 0.5 against 2.5, weight
// 0.18 against 0.50), so a component that wrongly consulted the entity would fail here.
TEST_F(DisplayStyleTest, OwnLayerAndValuesAreKept) {
  const AcDbObjectId own = addLayer(u"Своя");
  const auto line = lineOn(addLayer(u"A"));
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  style.setLayerId(own);
  style.setColor(indexColor(5));
  style.setLinetypeScale(0.5);
  style.setLineWeight(AcDb::kLnWt018);
  AcDbLine target(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  target.setDatabaseDefaults(&db);
  style.setEntityProperties(&target, line.get());
  EXPECT_EQ(target.layerId(), own);
  EXPECT_EQ(target.colorIndex(), 5);
  EXPECT_EQ(target.linetypeScale(), 0.5);
  EXPECT_EQ(target.lineWeight(), AcDb::kLnWt018);
}

// During a preview the target's layer is left as it is. The component is on layer "0", which
// otherwise means the layer of the drawn entity, and the second call after the scope has closed
// shows exactly that.
TEST_F(DisplayStyleTest, PreviewKeepsTheTargetsLayer) {
  const AcDbObjectId targetLayer = addLayer(u"Цель");
  const auto line = lineOn(addLayer(u"A"));
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  AcDbLine target(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  target.setDatabaseDefaults(&db);
  target.setLayer(targetLayer);
  {
    DisplayPreviewScope preview;
    ASSERT_TRUE(rvbsIsDrawPreview());
    style.setEntityProperties(&target, line.get());
  }
  EXPECT_EQ(target.layerId(), targetLayer);
  style.setEntityProperties(&target, line.get());
  EXPECT_EQ(target.layerId(), line->layerId());
}

// Only one layer counts in each case: the entity's when the component is on layer "0", otherwise
// the component's own. Case c5 is therefore shown although the entity's layer is off, and c4 is
// not shown although the entity's layer is on. The component's visible flag must be set as well.
TEST_F(DisplayStyleTest, VisibilityFollowsTheEffectiveLayer) {
  struct Case {
    const char16_t* name;
    bool entityLayerOff, entityLayerFrozen, ownLayerOff, useOwnLayer, visible, expected;
  } cases[] = {
      {u"c1", false, false, false, false, true, true},
      {u"c2", false, true, false, false, true, false},    // entity layer frozen, component on layer "0"
      {u"c3", true, false, false, false, true, false},    // entity layer off
      {u"c4", false, false, true, true, true, false},     // own layer off, entity layer on
      {u"c5", true, false, false, true, true, true},      // own layer on, entity layer off
      {u"c6", false, false, false, false, false, false},  // not visible at all
  };
  for (const Case& c : cases) {
    // The suffixes give names such as c1e and c1o, so every case gets new layers in the shared
    // drawing and no on, off or frozen state carries over from an earlier case.
    const auto line = lineOn(addLayer((CString(c.name) + u"e").GetString(), c.entityLayerOff, c.entityLayerFrozen));
    RvRsDisplayStyle style(u"Ось", nullptr, c.visible, false);
    if (c.useOwnLayer) style.setLayerId(addLayer((CString(c.name) + u"o").GetString(), c.ownLayerOff, false));
    EXPECT_EQ(style.visibleForDraw(line.get()), c.expected) << (&c - cases);
  }
}

// Drawing traits must resolve as created entities do: ByBlock colour gives the line's 3, the
// default ByLayer weight gives the layer's 0.70 and not the line's 0.50, and the unset scale gives
// 2.5.
TEST_F(DisplayStyleTest, TraitsTakeTheResolvedValues) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  const auto line = lineOn(addLayer(u"A", false, false, AcDb::kLnWt070));
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  style.setColor(indexColor(0));
  AcGiSubEntityTraits& traits = ctx.worldDraw()->subEntityTraits();
  style.setSubEntityTraits(traits, line.get());
  EXPECT_EQ(traits.layerId(), line->layerId());
  EXPECT_EQ(traits.trueColor().colorIndex(), 3);
  EXPECT_EQ(traits.lineWeight(), AcDb::kLnWt070);
  EXPECT_EQ(traits.lineTypeScale(), 2.5);
  EXPECT_EQ(traits.lineTypeId(), line->linetypeId());
}

TEST_F(DisplayStyleTest, TransferAnswersStoredValues) {
  const auto line = lineOn(addLayer(u"A", false, false, AcDb::kLnWt070));
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  style.setColor(indexColor(0));
  AcDbLine target(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  target.setDatabaseDefaults(&db);
  {
    // While this object lives, values are handed out as stored: the colour stays ByBlock instead
    // of becoming 3, and the weight stays ByLayer instead of 0.70. The inner block ends it before
    // the checks, which also confirm that the global flag is cleared.
    const RvGiTransferScope transfer;
    style.setEntityProperties(&target, line.get());
  }
  EXPECT_FALSE(g_transferInProgress);
  EXPECT_TRUE(target.color().isByBlock());
  EXPECT_EQ(target.lineWeight(), AcDb::kLnWtByLayer);
}

namespace {
// A target that, as it takes its colour, has the component resolve against another entity: a drawing
// operation of the component nested in its own.
struct NestingDisplayTarget : AcDbLine {
  // It stays null until the test sets it, so a colour set during the target's own preparation
  // starts no nested operation.
  RvRsDisplayStyle* component = nullptr;
  AcDbEntity* inner = nullptr;
  // A true value proves that the nested call really ran. Without it the test could pass with no
  // nesting at all.
  bool innerShown = false;
  // setEntityProperties calls this override in the middle of its work. The nested query runs
  // before the colour is stored, and the properties set afterwards show which entity the component
  // then resolves against.
  Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true) override {
    if (component != nullptr) innerShown = component->visibleForDraw(inner);
    return AcDbLine::setColor(color, doSubents);
  }
};
}  // namespace

// The nested operation ends by giving the outer one back its entity: the values set after it are still
// resolved against the outer reference (neither against the inner entity nor as stored).
TEST_F(DisplayStyleTest, ANestedOperationRestoresTheOuterEntity) {
  const AcDbObjectId dashed = addLinetype(u"Штрих");
  const AcDbObjectId dotted = addLinetype(u"Точки");
  // The two lines differ in linetype, scale (2.5 and 7.0) and weight (0.50 and 1.00), so a value
  // resolved against the wrong one is recognised at once.
  const auto outer = lineOn(addLayer(u"A"), 3, AcDb::kLnWt050, 2.5);
  outer->setLinetype(dashed);
  const auto inner = lineOn(addLayer(u"B"), 4, AcDb::kLnWt100, 7.0);
  inner->setLinetype(dotted);
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  // The default ByLayer would take the weight from the layer. ByBlock takes it from the entity, so
  // the 0.50 expected below depends on the outer line being the reference again.
  style.setLineWeight(AcDb::kLnWtByBlock);
  ASSERT_EQ(style.linetypeId(), byBlock());
  ASSERT_EQ(style.linetypeScale(), RvRsDisplayStyle::kNoScale);
  NestingDisplayTarget target;
  target.setDatabaseDefaults(&db);
  // The component is attached only after setDatabaseDefaults, so the nesting happens in the call
  // under test and not during preparation.
  target.component = &style;
  target.inner = inner.get();
  style.setEntityProperties(&target, outer.get());
  EXPECT_TRUE(target.innerShown);
  EXPECT_EQ(target.linetypeId(), dashed);
  EXPECT_EQ(target.linetypeScale(), 2.5);
  EXPECT_EQ(target.lineWeight(), AcDb::kLnWt050);
  // After the outer operation the stored values are answered again.
  EXPECT_EQ(style.linetypeId(), byBlock());
  EXPECT_EQ(style.lineWeight(), AcDb::kLnWtByBlock);
}

// Lineweight constants are hundredths of a millimetre, so kLnWt211 shows as 2.11, while the three
// special weights show as words.
TEST_F(DisplayStyleTest, DisplayTexts) {
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  struct WeightCase {
    AcDb::LineWeight weight;
    const char16_t* text;
  } weights[] = {{AcDb::kLnWt025, u"0.25 мм"},
                 {AcDb::kLnWtByLwDefault, u"ПоУмолчанию"},
                 {AcDb::kLnWtByBlock, u"ПоБлоку"},
                 {AcDb::kLnWtByLayer, u"ПоСлою"},
                 {AcDb::kLnWt211, u"2.11 мм"}};
  for (const WeightCase& c : weights) {
    style.setLineWeight(c.weight);
    EXPECT_EQ(style.lineWeightString(), CString(c.text));
  }
  EXPECT_EQ(style.visibleString(), CString(u"1"));
  style.setVisible(false);
  EXPECT_EQ(style.visibleString(), CString(u"0"));
  EXPECT_EQ(style.layerString(), CString(u"0"));
  EXPECT_EQ(style.linetypeString(), CString(u"ПоБлоку"));
  style.setLinetypeId(byLayer());
  EXPECT_EQ(style.linetypeString(), CString(u"ПоСлою"));
  style.setLinetypeId(addLinetype(u"Штрих"));
  EXPECT_EQ(style.linetypeString(), CString(u"Штрих"));
  // A null linetype is shown in angle brackets, unlike the real ByBlock linetype earlier in this
  // test. The scale check that follows gives the same bracketed text, as no scale has been set
  // yet.
  style.setLinetypeId(AcDbObjectId::kNull);
  EXPECT_EQ(style.linetypeString(), CString(u"<ПоБлоку>"));
  EXPECT_EQ(style.linetypeScaleString(), CString(u"<ПоБлоку>"));
  style.setLinetypeScale(1.5);
  EXPECT_EQ(style.linetypeScaleString(), CString(u"1.5000"));
  EXPECT_EQ(style.colorString(), rvedColorToString(style.color()));
  // A null layer gives an empty text, which keeps it apart from layer "0", whose text is "0".
  style.setLayerId(AcDbObjectId::kNull);
  EXPECT_TRUE(style.layerString().IsEmpty());
}

TEST_F(DisplayStyleTest, HatchDefaultsAndAbsoluteScale) {
  RvRsDisplayHatchStyle hatch(u"Заливка", nullptr);
  EXPECT_EQ(hatch.type(), 1);
  EXPECT_EQ(hatch.hatchName(), CString(u"SOLID"));
  EXPECT_EQ(hatch.angle(), 0.0);
  EXPECT_EQ(hatch.scale(), 1.0);
  // The setter stores the absolute value, so -2 is answered as 2 both as a number and in the text
  // with four decimals.
  hatch.setScale(-2.0);
  EXPECT_EQ(hatch.scale(), 2.0);
  EXPECT_EQ(hatch.scaleString(), CString(u"2.0000"));
  hatch.setAngle(0.25);
  EXPECT_EQ(hatch.angleString(), CString(u"0.2500"));
}

TEST_F(DisplayStyleTest, EveryFieldSurvivesSaveAndReload) {
  // Not visible but hidden is the reverse of the flags used in most tests here, so a reader that
  // mixed up the two flags or left them at such values would be noticed.
  RvRsDisplayStyle style(u"Ось", nullptr, false, true);
  const AcDbObjectId layer = addLayer(u"A");
  const AcDbObjectId linetype = addLinetype(u"Штрих");
  RvCmColor rgb;
  // An RGB colour is used because it cannot be expressed by a colour index. A record that kept
  // only the index would lose it.
  rgb.setRGB(200, 100, 50);
  style.setLayerId(layer);
  style.setColor(rgb);
  style.setLinetypeId(linetype);
  style.setLinetypeScale(0.75);
  style.setLineWeight(AcDb::kLnWt030);
  RvRsDisplayStyle read(nullptr);
  ASSERT_EQ(readRecord(read, recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_EQ(read.name(), CString(u"Ось"));
  EXPECT_FALSE(read.visible());
  EXPECT_TRUE(read.isHidden());
  EXPECT_EQ(read.layerId(), layer);
  EXPECT_TRUE(read.color() == rgb);
  EXPECT_EQ(read.linetypeId(), linetype);
  EXPECT_EQ(read.linetypeScale(), 0.75);
  EXPECT_EQ(read.lineWeight(), AcDb::kLnWt030);

  RvRsDisplayHatchStyle hatch(u"Заливка", nullptr);
  // For a hatch component this takes a number, the one that type() answers after reloading. It is
  // 1 by default, so 2 shows that the value was really filed.
  hatch.setVisible(2);
  hatch.setHatchName(u"ANSI31");
  hatch.setAngle(0.5);
  hatch.setScale(3.0);
  RvRsDisplayHatchStyle hatchRead(nullptr);
  ASSERT_EQ(readRecord(hatchRead, recordBytes(hatch, &db), &db), Acad::eOk);
  EXPECT_EQ(hatchRead.name(), CString(u"Заливка"));
  EXPECT_EQ(hatchRead.type(), 2);
  EXPECT_EQ(hatchRead.hatchName(), CString(u"ANSI31"));
  EXPECT_EQ(hatchRead.angle(), 0.5);
  EXPECT_EQ(hatchRead.scale(), 3.0);
}

TEST_F(DisplayStyleTest, OlderVersionsAndANullLayer) {
  // Version 1 by hand: no hidden flag, a null layer.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  // The write order is the record's layout: version, name, visible flag, layer, colour, linetype,
  // scale, weight. The reader goes by position alone, so moving one of these lines changes the
  // meaning of all that follow.
  filer.writeUInt32(1);
  filer.writeString(u"Старый");
  filer.writeBool(true);
  // The reader replaces a null layer with layer "0", which the check on layerId below expects.
  filer.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
  indexColor(4).dwgOut(&filer);
  filer.writeHardPointerId(AcDbHardPointerId(byBlock()));
  filer.writeDouble(1.25);
  filer.writeInt32(AcDb::kLnWt013);
  const std::string v1(reinterpret_cast<const char*>(filer.data()), filer.size());
  // The object starts as hidden, so the later check proves that reading version 1, which stores no
  // such flag, resets it to false.
  RvRsDisplayStyle read(u"Прежний", nullptr, true, true);
  ASSERT_EQ(readRecord(read, v1, &db), Acad::eOk);
  EXPECT_EQ(read.name(), CString(u"Старый"));
  EXPECT_FALSE(read.isHidden());
  EXPECT_EQ(read.layerId(), layerZero());
  EXPECT_EQ(read.color().colorIndex(), 4);
  EXPECT_EQ(read.linetypeScale(), 1.25);
  EXPECT_EQ(read.lineWeight(), AcDb::kLnWt013);
  // Version 0 reads nothing; a newer version is refused and changes nothing.
  for (Adesk::UInt32 version : {0u, 3u}) {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    f.writeUInt32(version);
    // A name follows the version so that a reader going too far would pick it up. Version 0
    // succeeds without taking it, version 3 is refused, and both must leave the old name.
    f.writeString(u"Новый");
    RvRsDisplayStyle kept(u"Прежний", nullptr, true, false);
    EXPECT_EQ(readRecord(kept, std::string(reinterpret_cast<const char*>(f.data()), f.size()), &db),
              version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(kept.name(), CString(u"Прежний"));
    // The hatch component is given the same bytes and must judge the leading version number by the
    // same rule.
    RvRsDisplayHatchStyle hatch(u"Прежний", nullptr);
    EXPECT_EQ(readRecord(hatch, std::string(reinterpret_cast<const char*>(f.data()), f.size()), &db),
              version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(hatch.name(), CString(u"Прежний"));
  }
}

TEST_F(DisplayStyleTest, DamagedRecordsLeaveTheComponentAsItWas) {
  RvRsDisplayStyle style(u"Ось", nullptr, true, false);
  const std::string valid = recordBytes(style, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    // The name and the visible flag both differ from those in the valid record. A reader that
    // assigned fields as it went would leave traces of them when the record breaks off later, so
    // they must be collected first and applied once everything has been read.
    RvRsDisplayStyle read(u"Прежний", nullptr, false, false);
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk) << bytes.size();
    EXPECT_EQ(read.name(), CString(u"Прежний"));
    EXPECT_FALSE(read.visible());
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvRsDisplayStyle read(nullptr);
    // Many changed bytes still form a readable record with another name, scale or flag, so no
    // particular status or content can be expected here.
    readRecord(read, bytes, &db);
  });
  rvdamage::writeSeed("label_records", "display_style", valid);
}
