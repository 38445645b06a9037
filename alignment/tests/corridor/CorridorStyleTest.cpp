// The corridor string and surface styles: their components and options, copying, save and reopen,
// the upgrade of styles filed before their later components, newer and damaged records.
#include <memory>
#include <string>

#include "../AlignmentTestSupport.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSurface.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdamage.h"
#include "rvutSymbolTables.h"

namespace {

using rvagtest::readRecord;
using rvagtest::recordBytes;

// The fixture supplies the drawing `db`. Most tests keep their styles on the stack and pass `db`
// just to the record helpers: `recordBytes` files a style into bytes and `readRecord` reads them
// into a second style. The save and reopen test is the one that adds styles to the drawing itself.
class CorridorStyleTest : public rvagtest::WorkingDrawingTest {};

// One expected display component. Its place in the table is its index in the style's 2D and 3D
// lists, so the order of the rows matters as much as their values.
struct CorridorComponentCase {
  const char16_t* name;
  bool visible;
};

const CorridorComponentCase kCorridorStringComponents[] = {
    {u"Линии", true}, {u"Вершины", false}, {u"Проектные точки", false}};
const CorridorComponentCase kCorridorSurfaceComponents[] = {
    {u"Граница", true}, {u"Поверхность", true}, {u"Откос", false}, {u"Штриховка", false}};

// `N` is deduced from the table, so adding a row also raises the expected count. The 2D and 3D
// lists are held to the same table.
template <size_t N>
void expectCorridorComponents(const RvDbObjectStyle& style, const CorridorComponentCase (&expected)[N]) {
  // The counts are asserted first because the loop indexes both lists up to `N`. A failed ASSERT
  // leaves this helper but not the test that called it, so the caller's later checks still run.
  ASSERT_EQ(style.displayStyle2dCount(), int(N));
  ASSERT_EQ(style.displayStyle3dCount(), int(N));
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(i);
    for (RvRsDisplayStyle* component : {style.displayStyle2dAt(int(i)), style.displayStyle3dAt(int(i))}) {
      EXPECT_EQ(component->name(), CString(expected[i].name));
      EXPECT_EQ(component->visible(), expected[i].visible);
      EXPECT_FALSE(component->isHidden());
    }
  }
}

// A string style with only the lines component, as styles were filed before vertices and design points.
class CorridorOldStringStyle : public RvDbCorridorStylePolyline {
public:
  // Cuts the inherited lists in memory and leaves filing to the inherited code, so the record
  // carries the short list. Lines stand at index 0, which is why `resize(1)` keeps them. The two
  // flags allow a record where one list is short and the other is full.
  void keepOnlyLines(bool in2d, bool in3d) {
    if (in2d) mDisplayStyles2d.resize(1);
    if (in3d) mDisplayStyles3d.resize(1);
  }
};

// A surface style with its last display component dropped from either list.
class CorridorOldSurfaceStyle : public RvDbCorridorStyleSurface {
public:
  // The hatch component is the last of four, at index 3, so `pop_back` leaves border, surface and
  // slope in place.
  void dropHatch(bool in2d, bool in3d) {
    if (in2d) mDisplayStyles2d.pop_back();
    if (in3d) mDisplayStyles3d.pop_back();
  }
};

// The records a later release would file: the base fields, then a higher version.
class CorridorNewerStringStyle : public RvDbCorridorStylePolyline {
public:
  // Calls the `RvDbObjectStyle` version directly, which skips the fields of the polyline style,
  // and then writes version 2 with nothing after it. A reader has to decide on the version alone.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    RvDbObjectStyle::dwgOutFields(filer);
    filer->writeUInt32(2);
    return filer->filerStatus();
  }
};
class CorridorNewerSurfaceStyle : public RvDbCorridorStyleSurface {
public:
  // The value after the version is false, the opposite of the default of `slopeFromStart`. The
  // refusal test checks that this option is still on, so a reader that went on past the version
  // could be noticed.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    RvDbObjectStyle::dwgOutFields(filer);
    filer->writeUInt32(2);
    filer->writeBool(false);
    return filer->filerStatus();
  }
};

void setEverySlopeOption(RvDbCorridorStyleSurface& style, const AcDbObjectId& longType, const AcDbObjectId& shortType) {
  style.setSlopeFromStart(0);
  style.setSlopeLongLengthByPercent(false);
  style.setSlopeLongLength(12.5);
  style.setSlopeLongPercent(0.8);
  style.setSlopeLongLineWeigth(AcDb::kLnWt035);
  style.setSlopeLongLineTypeId(longType);
  style.setSlopeShortLengthByPercent(false);
  style.setSlopeShortLength(3.25);
  style.setSlopeShortPercent(0.4);
  style.setSlopeShortLineWeigth(AcDb::kLnWtByBlock);
  style.setSlopeShortLineTypeId(shortType);
}

TEST_F(CorridorStyleTest, ANewStringStyleHoldsLinesVerticesAndDesignPoints) {
  RvDbCorridorStylePolyline style;
  expectCorridorComponents(style, kCorridorStringComponents);
  EXPECT_EQ(style.displayHatchStyle2dCount(), 0);
  EXPECT_EQ(style.displayHatchStyle3dCount(), 0);
  // Comparing pointers shows that the named accessors return the very objects held in the lists,
  // so a change made through one is seen through the other.
  EXPECT_EQ(style.display2dLine(), style.displayStyle2dAt(0));
  EXPECT_EQ(style.display2dVertex(), style.displayStyle2dAt(1));
  EXPECT_EQ(style.display2dPoint(), style.displayStyle2dAt(2));
  EXPECT_EQ(style.display3dLine(), style.displayStyle3dAt(0));
  EXPECT_EQ(style.display3dVertex(), style.displayStyle3dAt(1));
  EXPECT_EQ(style.display3dPoint(), style.displayStyle3dAt(2));
  EXPECT_EQ(style.displayStyle2dAt(0)->ownerDbObject(), &style);
}

TEST_F(CorridorStyleTest, ANewSurfaceStyleHoldsItsComponentsHatchAndSlopeDefaults) {
  RvDbCorridorStyleSurface style;
  expectCorridorComponents(style, kCorridorSurfaceComponents);
  ASSERT_EQ(style.displayHatchStyle2dCount(), 1);
  ASSERT_EQ(style.displayHatchStyle3dCount(), 1);
  // The hatch pattern styles live in lists of their own, apart from the four display components.
  // The component at index 3 carries the visibility, while these objects carry pattern name, angle
  // and scale.
  for (RvRsDisplayHatchStyle* hatch : {style.display2dHatchSurface(), style.display3dHatchSurface()}) {
    EXPECT_EQ(hatch->name(), CString(u"Штриховка поверхности"));
    EXPECT_EQ(hatch->hatchName(), CString(u"SOLID"));
    EXPECT_EQ(hatch->angle(), 0.0);
    EXPECT_EQ(hatch->scale(), 1.0);
  }
  EXPECT_EQ(style.display2dBorder(), style.displayStyle2dAt(0));
  EXPECT_EQ(style.display2dSurface(), style.displayStyle2dAt(1));
  EXPECT_EQ(style.display2dSlope(), style.displayStyle2dAt(2));
  EXPECT_EQ(style.display2dHatch(), style.displayStyle2dAt(3));
  EXPECT_EQ(style.display3dBorder(), style.displayStyle3dAt(0));
  EXPECT_EQ(style.display3dSurface(), style.displayStyle3dAt(1));
  EXPECT_EQ(style.display3dSlope(), style.displayStyle3dAt(2));
  EXPECT_EQ(style.display3dHatch(), style.displayStyle3dAt(3));
  EXPECT_TRUE(style.slopeFromStart());
  // Length by percent is on by default, yet the absolute lengths have defaults as well, so turning
  // the percent off still leaves a usable length of 10.0 or 2.0.
  EXPECT_TRUE(style.slopeLongLengthByPercent());
  EXPECT_EQ(style.slopeLongLength(), 10.0);
  EXPECT_EQ(style.slopeLongPercent(), 0.95);
  EXPECT_EQ(style.slopeLongLineWeight(), AcDb::kLnWtByLayer);
  EXPECT_TRUE(style.slopeShortLengthByPercent());
  EXPECT_EQ(style.slopeShortLength(), 2.0);
  EXPECT_EQ(style.slopeShortPercent(), 0.33);
  EXPECT_EQ(style.slopeShortLineWeight(), AcDb::kLnWtByLayer);
  AcDbObjectId byLayer;
  rvdbGetLinetypeIdFromString(u"ByLayer", byLayer);
  // Without this check a failed lookup would give a null id, and the two comparisons below would
  // pass for a style whose linetypes were null too.
  ASSERT_FALSE(byLayer.isNull());
  EXPECT_EQ(style.slopeLongLineTypeId(), byLayer);
  EXPECT_EQ(style.slopeShortLineTypeId(), byLayer);
}

// The setter takes an integer but the getter answers as a flag, so -1 and 7 read back as on. Zero
// comes first and turns the default off, which makes the 1 after it prove that the option can be
// turned on again.
TEST_F(CorridorStyleTest, AnyNonZeroValueTurnsTheSlopeStartOn) {
  RvDbCorridorStyleSurface style;
  for (Adesk::Int32 value : {0, 1, -1, 7}) {
    style.setSlopeFromStart(value);
    EXPECT_EQ(style.slopeFromStart(), value != 0) << value;
  }
}

TEST_F(CorridorStyleTest, CopiesAreDeepAndCopyFromTakesOnlyItsOwnClass) {
  RvDbCorridorStyleSurface source;
  setEverySlopeOption(source, AcDbObjectId::kNull, AcDbObjectId::kNull);
  // Slope is hidden in a new surface style, so finding it visible in the copy shows that the
  // component's state was copied rather than built anew.
  source.display2dSlope()->setVisible(true);
  // `clone` hands over a new object, which the `unique_ptr` deletes. `cast` returns the same
  // object under its own type, or null for another class, and takes no ownership.
  std::unique_ptr<AcRxObject> cloned(source.clone());
  auto* copy = RvDbCorridorStyleSurface::cast(cloned.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->display2dSlope(), source.display2dSlope());
  EXPECT_TRUE(copy->display2dSlope()->visible());
  EXPECT_EQ(copy->slopeLongLength(), 12.5);
  EXPECT_EQ(copy->slopeShortLineWeight(), AcDb::kLnWtByBlock);
  EXPECT_FALSE(copy->slopeFromStart());

  RvDbCorridorStylePolyline string;
  // The two style classes share a base but neither derives from the other. The refusal must come
  // before anything is changed, so the copy still has its 12.5.
  EXPECT_EQ(copy->copyFrom(&string), Acad::eNotThatKindOfClass);
  EXPECT_EQ(copy->slopeLongLength(), 12.5);
  RvDbCorridorStylePolyline target;
  string.display2dVertex()->setVisible(true);
  EXPECT_EQ(target.copyFrom(&string), Acad::eOk);
  EXPECT_TRUE(target.display2dVertex()->visible());
  EXPECT_EQ(target.copyFrom(&source), Acad::eNotThatKindOfClass);
}

TEST_F(CorridorStyleTest, BothStylesSurviveSaveAndReopenFieldByField) {
  AcDbObjectId continuous;
  // Continuous differs from the ByLayer default, and the short strokes get a null id. Together
  // they show that a filed linetype is restored and that null is not replaced by the default on
  // reading.
  rvdbGetLinetypeIdFromString(u"Continuous", continuous);
  ASSERT_FALSE(continuous.isNull());
  auto* surface = new RvDbCorridorStyleSurface();
  setEverySlopeOption(*surface, continuous, AcDbObjectId::kNull);
  surface->display2dHatch()->setVisible(true);
  surface->display3dBorder()->setLineWeight(AcDb::kLnWt050);
  surface->display2dHatchSurface()->setAngle(0.5);
  auto* string = new RvDbCorridorStylePolyline();
  string->display2dVertex()->setVisible(true);
  string->display3dLine()->setLineWeight(AcDb::kLnWt025);
  AcDbObjectId surfaceId, stringId;
  ASSERT_EQ(db.addAcDbObject(surfaceId, surface), Acad::eOk);
  ASSERT_EQ(db.addAcDbObject(stringId, string), Acad::eOk);
  // Adding the styles gave them to the database but left them open for write. They have to be
  // closed before the drawing is saved and before they can be opened again.
  surface->close();
  string->close();

  // The arguments ask for a database without default contents and without a document, ready to be
  // filled from the saved file. It is declared before the object pointers below, so they close
  // their objects before it is destroyed.
  AcDbDatabase back(false, true);
  const AcDbObjectId surfaceBack = rvagtest::saveAndReopen(db, back, surfaceId);
  AcDbObjectId stringBack;
  // Object ids are not kept across a save, but handles are, so the string style is found again by
  // its handle. The false argument keeps the lookup from creating an entry.
  ASSERT_EQ(back.getAcDbObjectId(stringBack, false, stringId.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbCorridorStyleSurface> s(surfaceBack, AcDb::kForRead);
  ASSERT_EQ(s.openStatus(), Acad::eOk);
  ASSERT_EQ(s->displayStyle2dCount(), 4);
  ASSERT_EQ(s->displayStyle3dCount(), 4);
  EXPECT_EQ(s->display2dHatch()->name(), CString(u"Штриховка"));
  EXPECT_TRUE(s->display2dHatch()->visible());
  // Hatch was turned on in 2D alone. This value and the 3D angle of 0.0 below show that the two
  // lists are not mixed up in the file.
  EXPECT_FALSE(s->display3dHatch()->visible());
  EXPECT_TRUE(s->display2dBorder()->visible());
  EXPECT_FALSE(s->display2dSlope()->visible());
  EXPECT_EQ(s->display3dBorder()->lineWeight(), AcDb::kLnWt050);
  EXPECT_EQ(s->display2dHatchSurface()->angle(), 0.5);
  EXPECT_EQ(s->display3dHatchSurface()->angle(), 0.0);
  EXPECT_FALSE(s->slopeFromStart());
  EXPECT_FALSE(s->slopeLongLengthByPercent());
  EXPECT_EQ(s->slopeLongLength(), 12.5);
  EXPECT_EQ(s->slopeLongPercent(), 0.8);
  EXPECT_EQ(s->slopeLongLineWeight(), AcDb::kLnWt035);
  // The ids belong to different databases and can't be equal, so the linetypes are compared by
  // handle.
  EXPECT_EQ(s->slopeLongLineTypeId().handle(), continuous.handle());
  EXPECT_FALSE(s->slopeShortLengthByPercent());
  EXPECT_EQ(s->slopeShortLength(), 3.25);
  EXPECT_EQ(s->slopeShortPercent(), 0.4);
  EXPECT_EQ(s->slopeShortLineWeight(), AcDb::kLnWtByBlock);
  EXPECT_TRUE(s->slopeShortLineTypeId().isNull());
  AcDbObjectPointer<RvDbCorridorStylePolyline> p(stringBack, AcDb::kForRead);
  ASSERT_EQ(p.openStatus(), Acad::eOk);
  ASSERT_EQ(p->displayStyle2dCount(), 3);
  ASSERT_EQ(p->displayStyle3dCount(), 3);
  EXPECT_EQ(p->display2dVertex()->name(), CString(u"Вершины"));
  EXPECT_TRUE(p->display2dVertex()->visible());
  EXPECT_TRUE(p->display2dLine()->visible());
  EXPECT_FALSE(p->display2dPoint()->visible());
  EXPECT_FALSE(p->display3dVertex()->visible());
  EXPECT_EQ(p->display3dLine()->lineWeight(), AcDb::kLnWt025);
}

// The weights include the three special values, which are negative in the enumeration, then zero
// and the largest one. A sign lost in filing, or a zero taken for "not set", would change at least
// one of them.
TEST_F(CorridorStyleTest, EveryFiledLineWeightComesBackUnchanged) {
  for (AcDb::LineWeight weight : {AcDb::kLnWtByLayer, AcDb::kLnWtByBlock, AcDb::kLnWtByLwDefault, AcDb::kLnWt000,
                                  AcDb::kLnWt035, AcDb::kLnWt211}) {
    RvDbCorridorStyleSurface source;
    source.setSlopeLongLineWeigth(weight);
    source.setSlopeShortLineWeigth(weight);
    RvDbCorridorStyleSurface read;
    ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
    EXPECT_EQ(read.slopeLongLineWeight(), weight);
    EXPECT_EQ(read.slopeShortLineWeight(), weight);
  }
}

TEST_F(CorridorStyleTest, OldStringStylesGetVerticesAndDesignPointsInEachShortList) {
  struct Case {
    bool old2d;
    bool old3d;
  };
  // The mixed cases matter most: where one list is short and the other full, the full one must not
  // receive a second set of components.
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    // The trace reads as two digits, so "10" means a short 2D list and a full 3D list.
    SCOPED_TRACE(std::to_string(c.old2d) + std::to_string(c.old3d));
    CorridorOldStringStyle old;
    // A weight other than the default marks the filed lines component. It must come back with 0.30
    // mm, which shows that the upgrade adds what is missing and does not rebuild the whole list.
    old.display3dLine()->setLineWeight(AcDb::kLnWt030);
    old.keepOnlyLines(c.old2d, c.old3d);
    RvDbCorridorStylePolyline read;
    ASSERT_EQ(readRecord(read, recordBytes(old, &db), &db), Acad::eOk);
    expectCorridorComponents(read, kCorridorStringComponents);
    EXPECT_EQ(read.display3dLine()->lineWeight(), AcDb::kLnWt030);
  }
}

TEST_F(CorridorStyleTest, OldSurfaceStylesGetTheHatchComponentInEachListByItsOwnCount) {
  struct Case {
    bool old2d;
    bool old3d;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::to_string(c.old2d) + std::to_string(c.old3d));
    CorridorOldSurfaceStyle old;
    old.dropHatch(c.old2d, c.old3d);
    // The constructor has already given this style its four components. Ending with exactly four
    // means that the filed list replaces them and that the upgrade then fills each list up from
    // three.
    RvDbCorridorStyleSurface read;
    ASSERT_EQ(readRecord(read, recordBytes(old, &db), &db), Acad::eOk);
    expectCorridorComponents(read, kCorridorSurfaceComponents);
  }
}

// `eMakeMeProxy` tells the host to keep the object as a proxy with its data intact, so a drawing
// with newer styles can be saved again without loss.
TEST_F(CorridorStyleTest, NewerStylesAreRefusedWithMakeMeProxy) {
  RvDbCorridorStylePolyline string;
  EXPECT_EQ(readRecord(string, recordBytes(CorridorNewerStringStyle(), &db), &db), Acad::eMakeMeProxy);
  RvDbCorridorStyleSurface surface;
  EXPECT_EQ(readRecord(surface, recordBytes(CorridorNewerSurfaceStyle(), &db), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(surface.slopeFromStart());
}

TEST_F(CorridorStyleTest, DamagedStyleRecordsNeverCrashAndKeepAllComponents) {
  RvDbCorridorStyleSurface surfaceSource;
  setEverySlopeOption(surfaceSource, AcDbObjectId::kNull, AcDbObjectId::kNull);
  const std::string surfaceBytes = recordBytes(surfaceSource, &db);
  // A cut record must be refused as a whole. The source holds 12.5 and an option turned off, so
  // seeing 10.0 and on proves that the values read before the cut were not stored in the style.
  rvdamage::forEachPrefix(surfaceBytes, [&](const std::string& bytes) {
    RvDbCorridorStyleSurface read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.slopeLongLength(), 10.0);
    EXPECT_TRUE(read.slopeFromStart());
    EXPECT_GE(read.displayStyle2dCount(), 4);
  });
  // A changed byte may still leave a readable record, so the status is ignored. What must hold
  // either way is the least number of components, because the named accessors rely on their
  // positions in the lists.
  rvdamage::forEachByteChange(surfaceBytes, [&](const std::string& bytes) {
    RvDbCorridorStyleSurface read;
    readRecord(read, bytes, &db);
    EXPECT_GE(read.displayStyle2dCount(), 4);
    EXPECT_GE(read.displayStyle3dCount(), 4);
  });
  rvdamage::writeSeed("corridor_style_records", "corridor_surface_style", surfaceBytes);
  const std::string stringBytes = recordBytes(RvDbCorridorStylePolyline(), &db);
  rvdamage::forEachPrefix(stringBytes, [&](const std::string& bytes) {
    RvDbCorridorStylePolyline read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
  });
  rvdamage::forEachByteChange(stringBytes, [&](const std::string& bytes) {
    RvDbCorridorStylePolyline read;
    readRecord(read, bytes, &db);
    EXPECT_GE(read.displayStyle2dCount(), 3);
    EXPECT_GE(read.displayStyle3dCount(), 3);
  });
  rvdamage::writeSeed("corridor_style_records", "corridor_string_style", stringBytes);
}

TEST_F(CorridorStyleTest, TheStyleClassesAreRegisteredWithTheModule) {
  struct Case {
    const char16_t* name;
    const char16_t* dxf;
    const char16_t* caption;
    const char* trace;
  };
  const Case cases[] = {
      {u"RvDbCorridorStylePolyline", u"RVDBCORRIDORSTYLEPOLYLINE", u"Стиль струны коридора", "string"},
      {u"RvDbCorridorStyleSurface", u"RVDBCORRIDORSTYLESURFACE", u"Стиль поверхности коридора", "surface"},
  };
  for (const Case& c : cases) {
    // The class names are `char16_t` text, so the case is labelled by the narrow `trace` string.
    SCOPED_TRACE(c.trace);
    std::unique_ptr<AcRxObject> made(rvagtest::expectModuleClass(c.name, u"RvDbObjectStyle", c.dxf, c.caption, 1));
    ASSERT_NE(made, nullptr);
    // Three is the lower bound that fits both classes, as the string style has three components
    // and the surface style four.
    EXPECT_GE(static_cast<RvDbObjectStyle*>(made.get())->displayStyle2dCount(), 3);
  }
}

}  // namespace
