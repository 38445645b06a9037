// The horizontal-geometry band style: defaults, copies, filing at every version with the conversion of
// the display components, damaged records, hiding by draw-label mode, and the label connections and
// callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "BandStyleTestSupport.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewStyle.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "rvdamage.h"
#include "rvstValueFactory.h"
#include "rxboiler.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace rvpfhgstyletest {

// Registers the view classes and the band style of this kind once.
void registerHGStyleClasses() {
  // The static local runs the lambda on the first call alone, so later suites and tests can call
  // this freely. The order matters: the view classes come first, then this class's descriptor is
  // created by rxInit, and acrxBuildClassHierarchy links the new descriptor to its parent. Without
  // that last step desc()->myParent() and the cast used on clones would have no class tree to work
  // with.
  static const bool registered = [] {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandStyleHG::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

using HG = RvDbProfileViewBandStyleHG;

// The display components after the base's three: name and whether shown.
struct DisplayRow {
  // Compared as a whole string, so the dash characters count as well: the rows of the project
  // graphic use an en dash where the others use a hyphen.
  const ACHAR* name;
  bool visible;
};
// The row index is the index passed to displayStyle2dAt, from 0 to 32, and the tests below pick
// components by these numbers: 3 to 6 are the element borders and the graph, 7 to 26 the labels,
// with the spiral positions at 21 to 23, and 27 to 32 the project graphic. Inserting a row shifts
// all the index lists further down.
const DisplayRow kExpectedDisplays[] = {
    {u"Граница полоски", true},
    {u"Граница заголовка", true},
    {u"Текст заголовка", true},
    {u"Границы элементов", false},
    {u"Диаграмма - Прямая", true},
    {u"Диаграмма - Кривая", true},
    {u"Диаграмма - Клотоида", true},
    {u"Подпись - Прямая", true},
    {u"Подпись - Клотоида (П_К+)", true},
    {u"Подпись - Кривая (+)", true},
    {u"Подпись - Клотоида (К_П+)", true},
    {u"Подпись - Клотоида (П_К-)", true},
    {u"Подпись - Кривая (-)", true},
    {u"Подпись - Клотоида (К_П-)", true},
    {u"Подпись - Клотоида (К_К+)", true},
    {u"Подпись - Клотоида (К_К-)", true},
    {u"Подпись - Комбинация Клотоида-Дуга-Клотоида (+)", false},
    {u"Подпись - Комбинация Клотоида-Дуга-Клотоида (-)", false},
    {u"Подпись - Комбинация Клотоида-Клотоида (+)", false},
    {u"Подпись - Комбинация Клотоида-Клотоида (-)", false},
    {u"Подпись - Составная кривая", false},
    {u"Подпись - Клотоида (начало комбинации)", true},
    {u"Подпись - Клотоида (середина комбинации)", true},
    {u"Подпись - Клотоида (конец комбинации)", true},
    {u"Подпись - Излом", false},
    {u"Подпись - Вершина угла (поворот влево)", false},
    {u"Подпись - Вершина угла (поворот вправо)", false},
    {u"Проектная графика \u2013 Прямые", true},
    {u"Проектная графика \u2013 Кривые", true},
    {u"Проектная графика \u2013 Подписи прямых", true},
    {u"Проектная графика \u2013 Подписи кривых", true},
    {u"Проектная графика \u2013 Подписи клотоид", true},
    {u"Проектная графика \u2013 Подписи границ элементов", true},
};

// Caption and mode of the 21 layouts in registration order.
struct LayoutRow {
  const ACHAR* caption;
  // Tells in which draw-label modes the layout is listed: 2 in both, 1 in the extended mode, 0 in
  // the simple one.
  int mode;
};
// Five rows have mode 2, three have mode 0 and thirteen have mode 1, so the simple list holds 5 +
// 3 = 8 layouts and the extended one 5 + 13 = 18. The order counts, because captions are compared
// by position after the rows of the other mode are dropped.
const LayoutRow kExpectedLayouts[] = {{u"Прямая", 2},
                                      {u"Клотоида (П_К+)", 1},
                                      {u"Кривая (+)", 2},
                                      {u"Клотоида (К_П+)", 1},
                                      {u"Клотоида (П_К-)", 1},
                                      {u"Кривая (-)", 2},
                                      {u"Клотоида (К_П-)", 1},
                                      {u"Клотоида (К_К+)", 1},
                                      {u"Клотоида (К_К-)", 1},
                                      {u"Комбинация Клотоида-Дуга-Клотоида (+)", 1},
                                      {u"Комбинация Клотоида-Дуга-Клотоида (-)", 1},
                                      {u"Комбинация Клотоида-Клотоида (+)", 1},
                                      {u"Комбинация Клотоида-Клотоида (-)", 1},
                                      {u"Составная кривая", 1},
                                      {u"Клотоида (от прямой)", 0},
                                      {u"Клотоида (между кривыми)", 0},
                                      {u"Клотоида (от кривой)", 0},
                                      {u"Излом (поворот влево)", 1},
                                      {u"Излом (поворот вправо)", 1},
                                      {u"Вершина угла (поворот влево)", 2},
                                      {u"Вершина угла (поворот вправо)", 2}};

// Access to the display list for building older records.
struct HGStyleAccess : RvDbProfileViewBandStyleHG {
  // Cuts the list from its end, so the components that remain keep their indexes. The callers pass
  // 3, 9, 26 or 33, none above the 33 a new style has, so the list is not grown here.
  void keepDisplays(int count) { mDisplayStyles2d.resize(size_t(count)); }
  // The index is not checked. It must lie inside the list as already trimmed by keepDisplays,
  // since olderRecord trims first and adjusts afterwards.
  void renameDisplay(int index, const ACHAR* name) { mDisplayStyles2d[size_t(index)]->setName(CString(name)); }
};

// The layouts a test tells apart: each carries its own kind number in its bias setting.
void markLayouts(HG& style) {
  // The added half keeps layout 0 apart from a plain zero and is exact in binary, so the marks can
  // be compared with EXPECT_EQ after filing. Layout 0 carries 0.5 and layout 20 carries 20.5; two
  // layouts swapped while reading would show at once.
  for (int k = 0; k < HG::kLayoutCount; ++k) style.layoutAt(HG::LayoutKind(k)).planReadableBias().setValue(k + 0.5);
}

double layoutMark(HG& style, int k) { return style.layoutAt(HG::LayoutKind(k)).planReadableBias().value(); }

// The base fixture supplies the database db that the filers work against. The helpers here build
// records by hand, piece by piece, so that older versions can be produced although the style
// itself writes just its current one.
class BandStyleHGTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // Runs before the first test of the suite, because the class descriptor has to exist before a
  // test asks for desc(), casts a clone or copies between classes.
  static void SetUpTestSuite() { registerHGStyleClasses(); }
  // A style with every filed field away from its default.
  static void fillStyle(HG& style) {
    // Neighbouring fields of one type get different values, such as F1 to F5 and 2.1 to 2.4, so
    // that two fields read in the wrong order fail the comparison instead of cancelling out.
    markLayouts(style);
    style.setCurvePIVisibility(false);
    style.setDrawComboOnly(true);
    // Carried by assignment and copies but not restored from a record. It is set to true, against
    // a default of false, so that both behaviours can be told apart.
    style.setUseProjectGraphic(true);
    style.setProjStationFormat(u"F1");
    style.setProjTangentFormat(u"F2");
    style.setProjCurveAngFormat(u"F3");
    style.setProjCurveLenFormat(u"F4");
    style.setProjSpiralFormat(u"F5");
    style.setProjStationTextHeight(2.1);
    style.setProjTangentTextHeight(2.2);
    style.setProjCurveTextHeight(2.3);
    style.setProjSpiralTextHeight(2.4);
    style.setProjMinTextHeight(0.7);
    style.setGraphCurveShift(0.35);
    style.setGraphRoundCurve(true);
    style.setGraphRoundSpiral(true);
    style.setHeight(31.0);
    // Shown by default, so switching it off proves that the visibility of a display component
    // travels with the record.
    style.displayGraphCurve()->setVisible(false);
  }
  // The base part of a record with the first `count` display components, then the version and the
  // rest written by `rest`.
  std::string olderRecord(int count, Adesk::UInt32 version, const std::function<void(AcDbDwgFiler&)>& rest,
                          const std::function<void(HGStyleAccess&)>& adjust = {}) {
    // The source is otherwise a new style, so the base part carries default values, including the
    // draw-label mode; a test that needs other base data has to set it through adjust.
    HGStyleAccess source;
    source.keepDisplays(count);
    if (adjust) adjust(source);
    return handBytes(&db, [&](AcDbDwgFiler& f) {
      // The qualified call bypasses the override of the derived class and writes the base fields
      // alone, with the trimmed display list among them. A plain virtual call would append the
      // current version and fields, and the hand-written rest would land behind a complete record.
      EXPECT_EQ(source.RvDbProfileViewBandStyle::dwgOutFields(&f), Acad::eOk);
      // The version of this class stands directly behind the base part and decides which layouts
      // and fields the reader expects next, so rest has to match it exactly in order and type.
      f.writeUInt32(version);
      if (rest) rest(f);
    });
  }
  // The base part a style writes before its own fields.
  std::string basePartOf(HG& style) {
    // Used for its length: it gives the offset at which the class's own version begins. The
    // qualified call is needed here too, for the same reason as in olderRecord.
    return handBytes(&db, [&](AcDbDwgFiler& f) { style.RvDbProfileViewBandStyle::dwgOutFields(&f); });
  }
  // legacyOption has no accessor: it is read back from what the style writes, after the layouts.
  Adesk::Int32 legacyOptionOf(HG& style) {
    // The width of the version is measured by writing one, so the offset does not depend on how
    // the filer encodes an integer. The offset then grows by the base part, the version and the 21
    // layouts in kind order, which is the order the style files them in.
    const size_t versionSize = handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }).size();
    size_t offset = basePartOf(style).size() + versionSize;
    for (int k = 0; k < HG::kLayoutCount; ++k) offset += recordBytes(style.layoutAt(HG::LayoutKind(k)), &db).size();
    const std::string bytes = recordBytes(style, &db);
    const std::string tail = bytes.substr(offset);
    // The filer starts at the option itself, and tail stays alive for as long as the filer is
    // used. Reading from the start would mean repeating the reader's whole sequence here.
    AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(tail.data()), tail.size(), AcDb::kFileFiler, &db);
    // None of the tests expects -1, so a value that was not read cannot pass for a real option.
    Adesk::Int32 option = -1;
    EXPECT_EQ(filer.readInt32(&option), Acad::eOk);
    return option;
  }
  static void writeLayouts(AcDbDwgFiler& f, std::initializer_list<int> kinds) {
    // A separate marked style supplies the layouts, so each one written carries the mark of its
    // own kind. The list gives the order in the record as well as the selection, and it has to
    // follow the order the reader uses for that version.
    HG marked;
    markLayouts(marked);
    for (int k : kinds) marked.layoutAt(HG::LayoutKind(k)).dwgOutFields(&f);
  }
};

void expectDisplayNames(const HG& style, const std::function<bool(int)>& visibleAt) {
  // The fatal check keeps the loop inside kExpectedDisplays and the style's list. It leaves this
  // helper alone, so the calling test goes on after a failure.
  ASSERT_EQ(style.displayStyle2dCount(), HG::kDisplayCount);
  for (int i = 0; i < HG::kDisplayCount; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(kExpectedDisplays[i].name)) << i;
    // Visibility comes from a callback because a converted record may differ from the table: graph
    // and position components that an old record lacks come in switched off.
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), visibleAt(i)) << i;
  }
}

TEST_F(BandStyleHGTest, DefaultStyle) {
  HG style;
  expectDisplayNames(style, [](int i) { return kExpectedDisplays[i].visible; });
  // Hidden is a flag apart from visible. A new style has no component hidden, even those of the
  // project graphic; the flags appear once a draw-label mode is set or a record is read.
  for (int i = 0; i < HG::kDisplayCount; ++i) EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  // The registry lists the layouts by mode: 2 in both, 1 extended only, 0 simple only.
  std::vector<const LayoutRow*> simple, extended;
  for (const LayoutRow& row : kExpectedLayouts) {
    // Testing for "not the other mode" lets a row with mode 2 into both lists while keeping the
    // table's order.
    if (row.mode != 1) simple.push_back(&row);
    if (row.mode != 0) extended.push_back(&row);
  }
  // Fatal, so that the loops below do not ask the registry for positions it lacks. The expected
  // numbers are 8 simple and 18 extended layouts.
  ASSERT_EQ(style.layoutCount(RvPf::kDrawLabelMode0), int(simple.size()));
  ASSERT_EQ(style.layoutCount(RvPf::kDrawLabelMode1), int(extended.size()));
  for (size_t i = 0; i < simple.size(); ++i)
    EXPECT_EQ(style.layoutNameAt(int(i), RvPf::kDrawLabelMode0), CString(simple[i]->caption)) << i;
  for (size_t i = 0; i < extended.size(); ++i)
    EXPECT_EQ(style.layoutNameAt(int(i), RvPf::kDrawLabelMode1), CString(extended[i]->caption)) << i;
  // Compares addresses, not contents: the registry has to point at the style's own layout members,
  // or an edit through the registry would miss the layout that is drawn.
  EXPECT_EQ(style.layoutObjectAt(0, RvPf::kDrawLabelMode1), &style.layoutTangent());
  EXPECT_EQ(style.layoutObjectAt(int(extended.size()) - 1, RvPf::kDrawLabelMode1), &style.layoutPI_Right());
  EXPECT_EQ(style.height(), 25.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Горизонтальная геометрия"));
  EXPECT_TRUE(style.curvePIVisibility());
  EXPECT_FALSE(style.useProjectGraphic());
  EXPECT_FALSE(style.drawComboOnly());
  // The station format is pinned in full. Of the others it is required that they are filled in and
  // that tangent, spiral and curve length share one format, so changing that shared text in one
  // place alone breaks the test.
  EXPECT_EQ(style.projStationFormat(), CString(u"Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Or_s"));
  EXPECT_FALSE(style.projTangentFormat().IsEmpty());
  EXPECT_EQ(style.projSpiralFormat(), style.projTangentFormat());
  EXPECT_EQ(style.projCurveLenFormat(), style.projTangentFormat());
  EXPECT_FALSE(style.projCurveAngFormat().IsEmpty());
  for (double h : {style.projStationTextHeight(), style.projTangentTextHeight(), style.projCurveTextHeight(),
                   style.projSpiralTextHeight()})
    EXPECT_EQ(h, 1.6);
  EXPECT_EQ(style.projMinTextHeight(), 0.5);
  EXPECT_EQ(style.graphCurveShift(), 0.2);
  EXPECT_FALSE(style.graphRoundCurve());
  EXPECT_FALSE(style.graphRoundSpiral());
  // A constructed style has its layouts connected but without components; filling them takes an
  // explicit createDefault call.
  EXPECT_EQ(style.layoutTangent().count(), 0);
  EXPECT_EQ(CString(HG::desc()->name()), CString(u"RvDbProfileViewBandStyleHG"));
  // The parent link exists only after the class hierarchy has been built, so this also checks the
  // registration done at suite start.
  EXPECT_EQ(HG::desc()->myParent(), RvDbProfileViewBandStyle::desc());
}

// The settings, height and display components; the layouts are left to the caller.
void expectSameSettingFields(HG& read, HG& expected) {
  // The project-graphic switch is not compared here, because a record does not bring it back while
  // a copy does; callers check it in the sense that fits them. Name and title are left out too,
  // and the damage test compares those separately.
  EXPECT_EQ(read.curvePIVisibility(), expected.curvePIVisibility());
  EXPECT_EQ(read.drawComboOnly(), expected.drawComboOnly());
  EXPECT_EQ(read.projStationFormat(), expected.projStationFormat());
  EXPECT_EQ(read.projTangentFormat(), expected.projTangentFormat());
  EXPECT_EQ(read.projCurveAngFormat(), expected.projCurveAngFormat());
  EXPECT_EQ(read.projCurveLenFormat(), expected.projCurveLenFormat());
  EXPECT_EQ(read.projSpiralFormat(), expected.projSpiralFormat());
  EXPECT_EQ(read.projStationTextHeight(), expected.projStationTextHeight());
  EXPECT_EQ(read.projTangentTextHeight(), expected.projTangentTextHeight());
  EXPECT_EQ(read.projCurveTextHeight(), expected.projCurveTextHeight());
  EXPECT_EQ(read.projSpiralTextHeight(), expected.projSpiralTextHeight());
  EXPECT_EQ(read.projMinTextHeight(), expected.projMinTextHeight());
  EXPECT_EQ(read.graphCurveShift(), expected.graphCurveShift());
  EXPECT_EQ(read.graphRoundCurve(), expected.graphRoundCurve());
  EXPECT_EQ(read.graphRoundSpiral(), expected.graphRoundSpiral());
  EXPECT_EQ(read.height(), expected.height());
  // Fatal, because the loop below indexes both lists with one counter.
  ASSERT_EQ(read.displayStyle2dCount(), expected.displayStyle2dCount());
  for (int i = 0; i < read.displayStyle2dCount(); ++i) {
    EXPECT_EQ(read.displayStyle2dAt(i)->name(), expected.displayStyle2dAt(i)->name()) << i;
    EXPECT_EQ(read.displayStyle2dAt(i)->visible(), expected.displayStyle2dAt(i)->visible()) << i;
  }
}

void expectSameSettings(HG& read, HG& expected) {
  expectSameSettingFields(read, expected);
  for (int k = 0; k < HG::kLayoutCount; ++k) {
    // Comparing the filed bytes covers every value a layout files without naming its fields, so a
    // field added to the layout's record is checked without a change here. The price is that a
    // failure names the layout kind but not the field.
    EXPECT_EQ(recordBytes(read.layoutAt(HG::LayoutKind(k)), nullptr),
              recordBytes(expected.layoutAt(HG::LayoutKind(k)), nullptr))
        << k;
  }
}

TEST_F(BandStyleHGTest, SaveAndReloadKeepsEveryFieldButTheProjectedForm) {
  HG source;
  fillStyle(source);
  // Starts as an error, so the check below passes only if the writer really reported success
  // through the pointer.
  Acad::ErrorStatus written = Acad::eInvalidInput;
  const std::string bytes = recordBytes(source, &db, &written);
  ASSERT_EQ(written, Acad::eOk);
  HG read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameSettings(read, source);
  // The source had it switched on, so this shows that the record does not restore it, not merely
  // that it has its default.
  EXPECT_FALSE(read.useProjectGraphic());
  // The layouts stay registered once each and keep their connections.
  EXPECT_EQ(read.layoutCount(RvPf::kDrawLabelMode1), 18);
  // The connections to feature values are set up by the style and have to survive a read into the
  // layouts; 14 is the count ConnectionsListValuesAndLocations expects for a tangent.
  EXPECT_EQ(read.layoutTangent().featureData().valueCount(), 14);
  // The current version writes an option of 0 for a style that did not get another value from an
  // older record.
  EXPECT_EQ(legacyOptionOf(read), 0);
}

TEST_F(BandStyleHGTest, CopiesAndClonesCarryEveryField) {
  HG source;
  fillStyle(source);
  HG assigned;
  assigned = source;
  expectSameSettings(assigned, source);
  // Unlike a reload, an assignment takes over the project-graphic switch.
  EXPECT_TRUE(assigned.useProjectGraphic());
  // Assigning again keeps exactly 21 registered layouts, the target's own.
  assigned = source;
  // Layouts listed in both modes are counted twice in the sum, so they are taken off once: 8 + 18
  // - 5 = 21. If assignment registered the layouts again, the result would be 42.
  EXPECT_EQ(assigned.layoutCount(RvPf::kDrawLabelMode0) + assigned.layoutCount(RvPf::kDrawLabelMode1) -
                assigned.layoutCount(RvPf::kDrawLabelModeBoth),
            HG::kLayoutCount);
  // Copying the registry along with the fields would leave pointers into the source, which would
  // dangle once the source is gone; the address check catches that.
  EXPECT_EQ(assigned.layoutObjectAt(0, RvPf::kDrawLabelMode1), &assigned.layoutTangent());
  HG copied(source);
  expectSameSettings(copied, source);
  // The clone belongs to the caller, hence the owning pointer. It arrives as a general AcRxObject
  // and has to be cast through the class descriptor before the comparison.
  std::unique_ptr<AcRxObject> clone(source.clone());
  HG* cloned = HG::cast(clone.get());
  ASSERT_NE(cloned, nullptr);
  expectSameSettings(*cloned, source);
  HG target;
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  expectSameSettings(target, source);
}

TEST_F(BandStyleHGTest, CopyFromAnotherClassIsRefused) {
  HG target;
  // Differs from the default of 0.2, so both a partial copy and a reset to defaults would be
  // noticed after the refusals.
  target.setGraphCurveShift(0.9);
  RvDbProfileViewBandStyle base;
  // The source is an object of the parent class. Being related is not enough, since it lacks the
  // fields of this class; a null source is told apart by its own status.
  EXPECT_EQ(target.copyFrom(&base), Acad::eNotThatKindOfClass);
  EXPECT_EQ(target.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(target.graphCurveShift(), 0.9);
}

TEST_F(BandStyleHGTest, VersionTwoWithThreeDisplaysReadsAsTheFullList) {
  // Version 2 ends after its eleven layouts: no option, switch or format follows. With three
  // components the record holds just the first three of the table, and the other thirty have to
  // come from the conversion.
  const std::string bytes = olderRecord(3, 2, [](AcDbDwgFiler& f) {
    writeLayouts(f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 20});
  });
  HG read;
  // Set to the opposite of the stored mode, so the simple mode found after the read must have come
  // from the record.
  read.setDrawLabelMode(RvPf::kDrawLabelMode1);
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  // Graph and spiral-position components come in not shown; the rest as the conversion steps give.
  expectDisplayNames(read, [](int i) {
    if ((i >= 3 && i <= 6) || (i >= 21 && i <= 23)) return false;
    return kExpectedDisplays[i].visible;
  });
  // Taken from a fresh style instead of a literal, so the check means "untouched by the read" even
  // if the default bias changes. The ten kinds 9 to 18 are absent from this version.
  const double unmarked = HG().layoutTangent().planReadableBias().value();
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 20}) EXPECT_EQ(layoutMark(read, k), k + 0.5) << k;
  for (int k = 9; k <= 18; ++k) EXPECT_EQ(layoutMark(read, k), unmarked) << k;
  // The stored draw-label mode (the simple one) has its hiding applied.
  EXPECT_EQ(read.drawLabelMode(), RvPf::kDrawLabelMode0);
  EXPECT_FALSE(read.displayLabelSpiralStart()->isHidden());
  // The start position belongs to the simple mode and the tangent-to-curve label to the extended
  // one, so the two flags have to come out opposite. A read that stored the mode without applying
  // it would leave both unhidden.
  EXPECT_TRUE(read.displayLabelSpiralPlus_T_C()->isHidden());
}

TEST_F(BandStyleHGTest, OlderVersionsReadTheirFields) {
  struct Case {
    Adesk::UInt32 version;
    std::initializer_list<int> layouts;
    std::function<void(AcDbDwgFiler&)> fields;
    // The option has no accessor, so legacyOptionOf checks it by filing the style again after the
    // read.
    int legacyOption;
    bool curvePIVisibility;
    bool comboOnly;
    // Null for versions that hold no formats or text heights; the checks on them are then skipped.
    const ACHAR* stationFormat;
  };
  auto strings = [](AcDbDwgFiler& f) {
    // The order is that of the record, not of the setters: the first string comes back as the
    // tangent format and the second as the station format. Of the five heights the fourth, 1.4, is
    // the curve text height and the fifth, 0.4, the minimum.
    for (const ACHAR* s : {u"T", u"S", u"P", u"A", u"L"}) f.writeString(s);
    for (double h : {1.1, 1.2, 1.3, 1.4, 0.4}) f.writeDouble(h);
  };
  // Thirteen kinds, shared by versions 5 to 8; versions 3 and 4 lack kind 18. Copying an
  // initializer_list does not copy its elements, so this one must live at least as long as the
  // cases that refer to it.
  const std::initializer_list<int> five = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 20};
  const Case cases[] = {
      {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 19, 20}, [](AcDbDwgFiler& f) { f.writeBool(true); }, 0, true, false, nullptr},
      {4,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 19, 20},
       [](AcDbDwgFiler& f) {
         // Versions 4 and 5 hold the same two flags, true and false, but give them different
         // meanings. Here the first one leaves the option at 0, while the second switches the PI
         // visibility off.
         f.writeBool(true);
         f.writeBool(false);
       },
       0,
       false,
       false,
       nullptr},
      {5, five,
       [](AcDbDwgFiler& f) {
         // From this version on the first flag is kept as the option: true becomes 1. Version 6
         // then widens it to a 32-bit integer, which is why the next cases can expect 4.
         f.writeBool(true);
         f.writeBool(false);
       },
       1, false, false, nullptr},
      {6, five,
       [](AcDbDwgFiler& f) {
         f.writeInt32(4);
         f.writeBool(false);
       },
       4, false, false, nullptr},
      {7, five,
       [&](AcDbDwgFiler& f) {
         f.writeInt32(4);
         f.writeBool(false);
         strings(f);
       },
       4, false, false, u"S"},
      {8, five,
       [&](AcDbDwgFiler& f) {
         f.writeInt32(4);
         f.writeBool(false);
         // Version 8 puts one more value before the formats. It is written as 1, yet the style
         // must come out with the project graphic off: the value is consumed to keep the reader in
         // step, not applied.
         f.writeBoolean(1);
         strings(f);
       },
       4, false, false, u"S"},
      {9,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20},
       [&](AcDbDwgFiler& f) {
         f.writeInt32(4);
         f.writeBool(false);
         // Version 9 places the combination switch between the PI visibility and the value that is
         // read past. The two neighbours are false and 1, so a reader that skipped or swapped one
         // would fail on the visibility or on the strings behind it.
         f.writeBool(true);
         f.writeBoolean(1);
         strings(f);
       },
       4,
       false,
       true,
       u"S"},
  };
  for (const Case& c : cases) {
    // All versions get the same 26 components, so the cases differ only in version, layouts and
    // fields; the loop at the end checks that each of them is brought up to the full list.
    const std::string bytes = olderRecord(26, c.version, [&](AcDbDwgFiler& f) {
      writeLayouts(f, c.layouts);
      c.fields(f);
    });
    // A new style for each case, so that a value left by one version cannot satisfy the check of
    // the next.
    HG read;
    ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk) << c.version;
    for (int k : c.layouts) EXPECT_EQ(layoutMark(read, k), k + 0.5) << c.version << " " << k;
    // The position layouts are in none of these records. Finding the mark here would mean that
    // bytes of another layout had been read into it or that the source's marks had leaked.
    EXPECT_NE(layoutMark(read, HG::kLayoutSpiralStart), int(HG::kLayoutSpiralStart) + 0.5) << c.version;
    EXPECT_EQ(read.curvePIVisibility(), c.curvePIVisibility) << c.version;
    EXPECT_EQ(read.drawComboOnly(), c.comboOnly) << c.version;
    EXPECT_FALSE(read.useProjectGraphic()) << c.version;
    if (c.stationFormat != nullptr) {
      EXPECT_EQ(read.projStationFormat(), CString(c.stationFormat)) << c.version;
      EXPECT_EQ(read.projTangentFormat(), CString(u"T")) << c.version;
      EXPECT_EQ(read.projMinTextHeight(), 0.4) << c.version;
      EXPECT_EQ(read.projCurveTextHeight(), 1.4) << c.version;
    }
    EXPECT_EQ(legacyOptionOf(read), c.legacyOption) << c.version;
    EXPECT_EQ(read.displayStyle2dCount(), HG::kDisplayCount) << c.version;
    EXPECT_EQ(read.displayGraphVerticalTick()->name(), CString(u"Границы элементов")) << c.version;
  }
}

TEST_F(BandStyleHGTest, VersionNineWithTwentySixDisplaysGainsGraphAndPositions) {
  const std::string bytes = olderRecord(
      26, 9,
      [](AcDbDwgFiler& f) {
        writeLayouts(f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20});
        f.writeInt32(0);
        f.writeBool(true);
        f.writeBool(false);
        f.writeBoolean(0);
        for (const ACHAR* s : {u"T", u"S", u"P", u"A", u"L"}) f.writeString(s);
        for (double h : {1.1, 1.2, 1.3, 1.4, 0.4}) f.writeDouble(h);
      },
      [](HGStyleAccess& s) {
        // The stored generation: the 26 components in the older order and names.
        const ACHAR* names[] = {u"Прямая",          u"Клотоида (П_К+)", u"Кривая (+)",
                                u"Клотоида (К_П+)", u"Клотоида (П_К-)", u"Кривая (-)",
                                u"Клотоида (К_П-)", u"Клотоида (К_К+)", u"Клотоида (К_К-)"};
        // The nine older names sit at 3 to 11, right behind the base's three. With the border and
        // the three graph components inserted before them they belong at 7 to 15, so 3 + 4 = 7 and
        // 11 + 4 = 15 are among the positions checked below.
        for (int i = 0; i < 9; ++i) s.renameDisplay(3 + i, names[i]);
      });
  HG read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  // 26 stored components plus four at 3 to 6 and three at 21 to 23 make 33. Fatal, since the
  // checks below index up to 26.
  ASSERT_EQ(read.displayStyle2dCount(), HG::kDisplayCount);
  for (int i : {7, 15, 20, 24, 25, 26})
    EXPECT_EQ(read.displayStyle2dAt(i)->name(), CString(kExpectedDisplays[i].name)) << i;
  for (int i : {3, 4, 5, 6, 21, 22, 23}) {
    EXPECT_EQ(read.displayStyle2dAt(i)->name(), CString(kExpectedDisplays[i].name)) << i;
    EXPECT_FALSE(read.displayStyle2dAt(i)->visible()) << i;
  }
}

TEST_F(BandStyleHGTest, NewerVersionIsRefused) {
  // Version 10 is still read, so 11 is the first one refused. Nothing is written behind the
  // version, which means the reader has to decide on the version alone, before it touches a
  // layout.
  const std::string bytes = olderRecord(33, 11, {});
  HG read;
  read.setGraphCurveShift(0.9);
  // This status tells the database to keep the object as a proxy, so a drawing from a newer
  // program does not lose it. The next line pins the numeric value of the code as well.
  EXPECT_EQ(readRecord(read, bytes, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(int(Acad::eMakeMeProxy), 301);
  // A refused record must leave the style as it was: the value set before the read is still there
  // and the component list still has its full length.
  EXPECT_EQ(read.graphCurveShift(), 0.9);
  EXPECT_EQ(read.displayStyle2dCount(), HG::kDisplayCount);
}

TEST_F(BandStyleHGTest, UnmatchedDisplayCountIsCompleted) {
  // 9 components match no conversion step: the list is completed so every accessor finds one.
  const std::string bytes = olderRecord(9, 10, [](AcDbDwgFiler& f) {
    // Version 10 files all 21 layouts, the position layouts 14 to 16 included. Behind the five
    // text heights it also has a sixth double and two flags, which the versions before it lack.
    writeLayouts(f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    f.writeInt32(0);
    f.writeBool(true);
    f.writeBool(false);
    f.writeBoolean(0);
    for (const ACHAR* s : {u"T", u"S", u"P", u"A", u"L"}) f.writeString(s);
    for (double h : {1.1, 1.2, 1.3, 1.4, 0.4, 0.2}) f.writeDouble(h);
    f.writeBool(false);
    f.writeBool(false);
  });
  HG read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.displayStyle2dCount(), HG::kDisplayCount);
  // The last of the 33 components, so finding it under its own name shows that the list was filled
  // to the end. Fatal, because the next line dereferences it.
  ASSERT_NE(read.displayProjBordersLabel(), nullptr);
  EXPECT_EQ(read.displayProjBordersLabel()->name(), CString(kExpectedDisplays[32].name));
}

// A name, title, label mode, settings, display components and labels unlike those of a new style and of
// the record the damage test cuts (fillStyle). The curve shift is 0.9, as that test's older checks
// expect; the labels are few, so that comparing the filed record after every prefix stays cheap.
void setOwnHGSettings(HG& style) {
  style.setName(u"Геометрия трассы");
  style.setDescription(u"Элементы плана по пикетам");
  style.setHeight(17.5);
  style.setTitleWidth(66.0);
  style.setTitleTextContent(u"План трассы");
  style.setTitleTextAttachmentType(7);
  // The record cut by the damage test stores the simple mode, so a refused read that had already
  // applied it would change the hidden flags and be caught.
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  style.setDrawComboOnly(true);
  style.setProjStationFormat(u"ПК");
  style.setProjCurveTextHeight(3.25);
  style.setGraphCurveShift(0.9);
  style.setGraphRoundSpiral(true);
  style.displayBandBorder()->setVisible(false);
  style.displayGraphTangent()->setVisible(false);
  style.displayLabelBreak()->setVisible(true);
  // The entity is created on the heap and handed to the layout by append; nothing here deletes it
  // afterwards. Its height and offset are set before that, through references the accessors
  // return.
  auto* radius = new RvRsLabelEntityText;
  radius->setName(u"Радиус");
  radius->height() = 3.5;
  radius->offsetX() = 1.5;
  style.layoutCurvePlus().append(radius);
  style.layoutPI_Left().append(new RvRsLabelEntityLine);
  // A whole number, so it cannot be mistaken for one of the k + 0.5 marks in the record being
  // read.
  style.layoutSpiralEnd().planReadableBias().setValue(44.0);
}

TEST_F(BandStyleHGTest, DamagedRecordsAreRefused) {
  HG source;
  fillStyle(source);
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("band_style_hg", "band_style_hg", valid);
  // Cuts beyond this length end inside the class's own part, where the base fields have already
  // been read successfully. That is the hardest case for keeping the style unchanged, since the
  // base data must be held back until the rest has been read too.
  const size_t basePart = basePartOf(source).size();
  // One style made with a name, title, settings, components and labels of its own reads every damaged
  // record in turn: a refused read (cut in the bases' part, the layouts or the settings) leaves each of
  // its fields, its display components, its layouts and its filed record exactly as they were made, and
  // its layouts in its registry.
  HG style;
  setOwnHGSettings(style);
  // The reference copy is taken before the first damaged read. A copy taken later could already
  // contain the damage and would then agree with it.
  HG made(style);
  const std::string madeRecord = recordBytes(made, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    // Restores the value that made holds too, so the full comparison further down stays valid on
    // each round and a failure on this field is not carried over to the next prefix.
    style.setGraphCurveShift(0.9);
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    if (prefix.size() > basePart) { EXPECT_EQ(style.graphCurveShift(), 0.9) << prefix.size(); }
    EXPECT_GE(style.displayStyle2dCount(), HG::kDisplayCount) << prefix.size();
    // Adds the prefix length to each failure reported by the helpers below, which have no message
    // of their own to tell the rounds apart.
    SCOPED_TRACE(prefix.size());
    rvpfbandtest::expectSameBandBase(style, made);
    EXPECT_EQ(style.useProjectGraphic(), made.useProjectGraphic());
    expectSameSettingFields(style, made);
    // Hidden flags are not part of expectSameSettingFields, so they are compared here on their
    // own.
    for (int i = 0; i < style.displayStyle2dCount(); ++i) {
      EXPECT_EQ(style.displayStyle2dAt(i)->isHidden(), made.displayStyle2dAt(i)->isHidden()) << i;
    }
    rvpfbandtest::expectSameLayoutSizes(style, made);
    // The filed record holds every field of the bases, the settings and every layout's settings and
    // components.
    EXPECT_EQ(recordBytes(style, &db), madeRecord);
  });
  // The registry is not filed: a read that changed it would leave it changed, so it is checked once.
  const auto caption = [](const LayoutRow& row) { return row.caption; };
  rvpfbandtest::expectBandRegistry(style, kExpectedLayouts, caption);
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        // The status is ignored on purpose: a changed byte may still give a readable record, for
        // instance with another height. What must hold in either case is that the read returns and
        // the component list reaches its last entry.
        readRecord(style, changed, &db);
        ASSERT_NE(style.displayProjBordersLabel(), nullptr);
      },
      13);
  // Some of the changed records may have been accepted, so the settings can no longer be compared
  // with made. The registry must still list the style's own layouts, whatever was read.
  rvpfbandtest::expectBandRegistry(style, kExpectedLayouts, caption);
}

TEST_F(BandStyleHGTest, DrawLabelModeHidesComponents) {
  HG style;
  // Goes to the extended mode and back, so the simple mode is reached by a real change and has to
  // undo what the extended one did to the flags.
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  style.setDrawLabelMode(RvPf::kDrawLabelMode0);
  // Twelve components serve the thirteen layouts of the extended mode, because the left and the
  // right break share component 24. With three positions, nine untouched and six of the project
  // graphic, 12 + 3 + 9 + 6 = 30 of the 33 are checked; the base's 0 to 2 are left out.
  const std::vector<int> extendedOnly = {8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24};
  const std::vector<int> positions = {21, 22, 23};
  // Element borders, the graph and the labels of the five layouts found in both modes: neither
  // mode may hide them.
  const std::vector<int> untouched = {3, 4, 5, 6, 7, 9, 12, 25, 26};
  for (int i : extendedOnly) EXPECT_TRUE(style.displayStyle2dAt(i)->isHidden()) << i;
  for (int i : positions) EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  // These stay hidden in both modes for a style whose project graphic is switched off, as it is by
  // default.
  for (int i = 27; i <= 32; ++i) EXPECT_TRUE(style.displayStyle2dAt(i)->isHidden()) << i;
  for (int i : untouched) EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  for (int i : extendedOnly) EXPECT_FALSE(style.displayStyle2dAt(i)->isHidden()) << i;
  for (int i : positions) EXPECT_TRUE(style.displayStyle2dAt(i)->isHidden()) << i;
  for (int i = 27; i <= 32; ++i) EXPECT_TRUE(style.displayStyle2dAt(i)->isHidden()) << i;
}

TEST_F(BandStyleHGTest, ConnectionsListValuesAndLocations) {
  HG style;
  struct Case {
    HG::LayoutKind kind;
    int values;
    std::vector<unsigned int> locations;
    const ACHAR* firstValue;
    const ACHAR* lastValue;
  };
  // The location lists build on each other: nine cells from 80 to 88, the same nine plus three on
  // the graph from 1090 to 1092, and three middles. The groups have nine per member starting at
  // 110, 120 and 130, so 27 with the curve and 18 without it.
  std::vector<unsigned int> cells, cellsGraph, middles = {81, 84, 87}, groupsAll, groupsSpirals;
  for (unsigned int n = 80; n <= 88; ++n) cells.push_back(n);
  cellsGraph = cells;
  for (unsigned int n = 1090; n <= 1092; ++n) cellsGraph.push_back(n);
  for (unsigned int first : {110u, 120u, 130u}) {
    for (unsigned int k = 0; k < 9; ++k) {
      groupsAll.push_back(first + k);
      // A group of two spirals has no curve between them, so the block starting at 120 is left out
      // for it.
      if (first != 120u) groupsSpirals.push_back(first + k);
    }
  }
  const Case cases[] = {
      {HG::kLayoutTangent, 14, cells, u"Длина", u"Конец - Отметка - Профиль 2"},
      {HG::kLayoutCurvePlus, 45, cellsGraph, u"Радиус", u"Конец - Отметка - Профиль 2"},
      {HG::kLayoutSpiralEnd, 24, cellsGraph, u"Длина", u"Конец - Отметка - Профиль 2"},
      {HG::kLayoutBreakRight, 8, middles, u"Пикет", u"Отметка - Профиль 2"},
      {HG::kLayoutPI_Left, 78, middles, u"ВУ - Номер", u"Клотоида 2 - ВУ - Север"},
      {HG::kLayoutComboSpiCurSpiMinus, 43, groupsAll, u"ВУ - Номер", u"Клотоида 2 - ВУ - Север"},
      {HG::kLayoutComboSpiSpiPlus, 37, groupsSpirals, u"ВУ - Номер", u"Клотоида 2 - ВУ - Север"},
      {HG::kLayoutMultiCurve, 23, cells, u"ВУ - Номер", u"Конец - Направление"},
  };
  for (const Case& c : cases) {
    const RvStFeatureData& data = style.layoutAt(c.kind).featureData();
    // Fatal, because the last value is fetched with this count. Checking first and last name plus
    // the count finds a block that was added, dropped or moved to an end without listing each
    // value.
    ASSERT_EQ(data.valueCount(), c.values) << c.kind;
    EXPECT_EQ(data.valueAt(0)->name(), CString(c.firstValue)) << c.kind;
    EXPECT_EQ(data.valueAt(c.values - 1)->name(), CString(c.lastValue)) << c.kind;
    ASSERT_EQ(data.locationCount(), int(c.locations.size())) << c.kind;
    for (size_t i = 0; i < c.locations.size(); ++i) EXPECT_EQ(data.locationNumber(int(i)), c.locations[i]) << c.kind;
    // Each layout has to lead back to the style it sits in, so a layout still tied to another
    // style would fail here.
    EXPECT_EQ(style.layoutAt(c.kind).ownerStyle(), &style);
    EXPECT_FALSE(style.layoutAt(c.kind).useScale().value());
  }
  // The PI layout's prefixed blocks: the first spiral's, the curve's and the second spiral's.
  const RvStFeatureData& pi = style.layoutPI_Right().featureData();
  // The blocks lie one behind the other: 21 values of the PI itself at 0 to 20, then 18 of the
  // first spiral, 21 of the curve from 39 and 18 of the second spiral from 60, which gives the 78
  // expected above.
  EXPECT_EQ(pi.valueAt(21)->name(), CString(u"Клотоида 1 - Длина"));
  EXPECT_EQ(pi.valueAt(39)->name(), CString(u"Кривая - Радиус"));
  EXPECT_EQ(pi.valueAt(60)->name(), CString(u"Клотоида 2 - Длина"));
  AcGePoint2d p;
  // A tangent has the nine cell locations alone, so a number from the graph range is answered with
  // 0, meaning that no point was given.
  EXPECT_EQ(style.layoutTangent().featureData().getLocation(1090, p, nullptr), 0);
}

TEST_F(BandStyleHGTest, CellLocationsInBothGraphDirections) {
  HG::LayoutData d;
  d.yBottom = 0;
  d.yTop = 20;
  struct Case {
    double xStart, xEnd;
    bool reversed;
  };
  // The same cell is tried in both directions. Its corners follow the element's start and end, not
  // left and right: 80 is the top at the start, so x is 100 in the first case and 140 in the
  // second, while the centre 84 stays at (120, 10).
  for (const Case& c : {Case{100, 140, false}, Case{140, 100, true}}) {
    d.xStart = c.xStart;
    d.xEnd = c.xEnd;
    d.graphReversed = c.reversed;
    AcGePoint2d p;
    ASSERT_EQ(HG::layout_FeatureGetLocation(d, 84, p, nullptr), 1);
    EXPECT_EQ(p, AcGePoint2d(120, 10));
    ASSERT_EQ(HG::layout_FeatureGetLocation(d, 80, p, nullptr), 1);
    EXPECT_EQ(p, AcGePoint2d(c.xStart, 20));
    ASSERT_EQ(HG::layout_FeatureGetLocation(d, 88, p, nullptr), 1);
    EXPECT_EQ(p, AcGePoint2d(c.xEnd, 0));
  }
  AcGePoint2d p;
  // The graph points depend on a segment that has not been set yet, so 1091 fails although it is a
  // valid number; 89 fails because the cells end at 88.
  EXPECT_EQ(HG::layout_FeatureGetLocation(d, 1091, p, nullptr), 0);
  EXPECT_EQ(HG::layout_FeatureGetLocation(d, 89, p, nullptr), 0);
  d.graphSegment.set(AcGePoint2d(0, 0), AcGePoint2d(30, 40));
  // The segment counts only with this flag. Its middle is (15, 20), and since its length is 50 the
  // direction is (30 / 50, 40 / 50), that is (0.6, 0.8): a unit vector, not the plain difference
  // of the ends.
  d.graphSegmentValid = true;
  ASSERT_EQ(HG::layout_FeatureGetLocation(d, 1091, p, nullptr), 1);
  EXPECT_EQ(p, AcGePoint2d(15, 20));
  AcGeVector2d dir;
  ASSERT_EQ(HG::layout_FeatureGetDirectionOnLocation(d, dir, 1092), 1);
  EXPECT_NEAR(dir.x, 0.6, 1e-12);
  EXPECT_NEAR(dir.y, 0.8, 1e-12);
  // A cell has no direction of its own, so the callback reports none and the caller has to fall
  // back on its default.
  EXPECT_EQ(HG::layout_FeatureGetDirectionOnLocation(d, dir, 84), 0);
}

TEST_F(BandStyleHGTest, GroupLocations) {
  HG::LayoutData d;
  d.yBottom = 0;
  d.yTop = 20;
  // Just the two spirals get positions; the curve between them keeps its initial state, as in a
  // group of two spirals.
  d.spiralInStartX = 10;
  d.spiralInEndX = 30;
  d.spiralOutStartX = 60;
  d.spiralOutEndX = 40;  // a reversed graph: the member's start lies right of its end
  AcGePoint2d p;
  // Within a group member the last digit selects one of nine points, row by row from the top: 4 is
  // the centre, so x is (10 + 30) / 2 = 20 and y is 10.
  ASSERT_EQ(HG::layout_FeatureGetLocationCombo(d, 114, p, nullptr), 1);
  EXPECT_EQ(p, AcGePoint2d(20, 10));
  ASSERT_EQ(HG::layout_FeatureGetLocationCombo(d, 131, p, nullptr), 1);
  EXPECT_EQ(p, AcGePoint2d(50, 20));  // the midpoint of the member
  // Point 8 is the bottom at the member's end. The end is at 40, left of the start at 60, so the
  // result follows the member's direction here too.
  ASSERT_EQ(HG::layout_FeatureGetLocationCombo(d, 138, p, nullptr), 1);
  EXPECT_EQ(p, AcGePoint2d(40, 0));
  EXPECT_EQ(HG::layout_FeatureGetLocationCombo(d, 125, p, nullptr), 0);  // no curve in a spiral-spiral group
  // 110 to 118 are the nine points of the first member, so 119 lies in the gap before the next
  // block. The plain cell numbers, such as 84, are not known to the group callback either.
  EXPECT_EQ(HG::layout_FeatureGetLocationCombo(d, 119, p, nullptr), 0);
  EXPECT_EQ(HG::layout_FeatureGetLocationCombo(d, 84, p, nullptr), 0);
}

TEST_F(BandStyleHGTest, GraphReversedNeedsTheNegatedOffset) {
  HG::LayoutData d;
  // Starts as true so that the callback has to write false itself. A callback that returned 0
  // without touching the argument would fail the check.
  bool reversed = true;
  d.graphReversed = true;
  d.negateOffset = false;
  EXPECT_EQ(HG::layout_FeatureGetIsGraphReversed(d, reversed), 0);
  EXPECT_FALSE(reversed);
  d.negateOffset = true;
  EXPECT_EQ(HG::layout_FeatureGetIsGraphReversed(d, reversed), 1);
  EXPECT_TRUE(reversed);
}

// Heights of a level profile.
class HGLevelProfile : public RvPfElevationSource {
public:
  explicit HGLevelProfile(double level) : mLevel(level) {}
  // The station is ignored, so the tests need not give the drawing state a position to get a known
  // elevation.
  double elevationAt(double) const override { return mLevel; }

private:
  double mLevel;
};

TEST_F(BandStyleHGTest, PIValuesFromTheDrawingState) {
  HG::LayoutData d;
  // No alignment element is selected, so the answers below can come only from the PI data and
  // profiles placed in the state.
  d.elementIndex = -1;
  // The way runs east for 100 and then north for 100, which makes a left turn of 90 degrees. That
  // gives the angle of half pi below, and the east value is the x of the PI point, 100.
  d.pi.fromPoint = AcGePoint2d(0, 0);
  d.pi.piPoint = AcGePoint2d(100, 0);
  d.pi.toPoint = AcGePoint2d(100, 100);
  d.pi.leftTurn = 1;
  d.piNumber = 12;
  d.piDescription = u"ВУ 12";
  COleVariant v;
  // The text answer is read from bstrVal, the number from lVal and the angles and lengths from
  // dblVal; each check reads the member that fits the value's type, since the others would hold
  // unrelated bits.
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"ВУ - Сторона поворота"), v, nullptr), 1);
  EXPECT_EQ(CString(v.bstrVal), CString(u"Влево"));
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"ВУ - Номер"), v, nullptr), 1);
  EXPECT_EQ(v.lVal, 12);
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"ВУ - Описание"), v, nullptr), 1);
  EXPECT_EQ(CString(v.bstrVal), CString(u"ВУ 12"));
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"ВУ - Угол поворота"), v, nullptr), 1);
  EXPECT_NEAR(v.dblVal, 3.14159265358979323846 / 2, 1e-12);
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"ВУ - Восток"), v, nullptr), 1);
  EXPECT_EQ(v.dblVal, 100.0);
  // Profile values: one profile gives its elevation, a difference needs both.
  const HGLevelProfile first(12.5), second(10.0);
  d.profile1 = &first;
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"Отметка Профиля 1"), v, nullptr), 1);
  EXPECT_EQ(v.dblVal, 12.5);
  // Preset to a value that no profile gives. After a refusal it must still be 3.5, so a caller may
  // keep its own default in the same variable.
  v = COleVariant(3.5);
  EXPECT_EQ(HG::layout_FeatureGetValue(d, CString(u"Отметка Профиля 2"), v, nullptr), 0);
  EXPECT_EQ(HG::layout_FeatureGetValue(d, CString(u"Разность отметок Профиль 1 - Профиль 2"), v, nullptr), 0);
  EXPECT_EQ(v.dblVal, 3.5);
  d.profile2 = &second;
  // The sign follows the order in the name: 12.5 - 10.0 = 2.5 for the first minus the second, and
  // -2.5 the other way round.
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"Разность отметок Профиль 1 - Профиль 2"), v, nullptr), 1);
  EXPECT_NEAR(v.dblVal, 2.5, 1e-9);
  ASSERT_EQ(HG::layout_FeatureGetValue(d, CString(u"Разность отметок Профиль 2 - Профиль 1"), v, nullptr), 1);
  EXPECT_NEAR(v.dblVal, -2.5, 1e-9);
  // Without a curve in the group a curve value goes to the group's values (none here: no alignment).
  d.curveIndex = -1;
  v = COleVariant(3.5);
  EXPECT_EQ(HG::layout_FeatureGetValue(d, CString(u"Кривая - Радиус"), v, nullptr), 0);
  EXPECT_EQ(v.dblVal, 3.5);
}

// The factory components: layout, component name, whether a text, contents (texts), anchor point,
// height, offset Y and attachment (texts); start X and end Y offsets (lines).
struct DefaultRow {
  HG::LayoutKind layout;
  const ACHAR* name;
  bool text;
  const ACHAR* contents;
  unsigned anchor;
  // The two numbers change meaning with the row. In a text they are the height and the Y offset;
  // in a line the first is compared with the X offset of the start point and the second with the Y
  // offset of the end point, so -3.0 there is not a height.
  double height, offsetY;
  unsigned attachment;
};
constexpr const ACHAR* kDefLength = u"<[Длина(Uds_m|P2|Rn|Sn|Ap|Ey|Of)]>";
constexpr const ACHAR* kDefSpiral = u"l-<[Длина(Uds_m|P2|Rn|Sn|Ap|Ey|Of)]>";
constexpr const ACHAR* kDefCurve =
    u"Y-<[ВУ - Угол поворота(Uan_deg|Fan_dms_s|P4|Rn|Sd|Ap|Ey|Of)]> P-<[Радиус(Uds_m|P2|Rn|Sd|Ap|Ey|Of)]>\n"
    u"K-<[Длина(Uds_m|P2|Rn|Sn|Ap|Ey|Of)]> T-<[Тангенс(Uds_m|P2|Rn|Sd|Ap|Ey|Of)]>";
constexpr const ACHAR* kDefBreak = u"Y - <[Угол поворота(Uan_deg|Fan_dms_s|P4|Rn|Sn|Ap|En|Of)]>";
constexpr const ACHAR* kDefPI = u"<[ВУ - Угол поворота(Uan_deg|Fan_dms_s|P2|Rn|Sn|Ap|En|Of)]>";
// Rows of one layout stand in the order of its components, since the check walks them with a
// counter per layout. The 21 rows cover 16 layouts: two for the tangent, three for each PI and one
// for each of the other thirteen. The combinations and the compound curve have none and must stay
// empty.
const DefaultRow kDefaultRows[] = {
    {HG::kLayoutTangent, u"Длина (Текст)", true, kDefLength, 84, 3.0, -1.0, 1},
    {HG::kLayoutTangent, u"Азимут (Текст)", true, u"<[Направление(Uan_deg|Fan_dms_s|Mms_a|P4|Rn|Sn|Ap|Ey|Of)]>", 84,
     3.0, 1.0, 7},
    {HG::kLayoutSpiralPlus_T_C, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutCurvePlus, u"Показатели (Текст)", true, kDefCurve, 1091, 2.0, -2.0, 1},
    {HG::kLayoutSpiralPlus_C_T, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutSpiralMinus_T_C, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutCurveMinus, u"Показатели (Текст)", true, kDefCurve, 1091, 2.0, 2.0, 7},
    {HG::kLayoutSpiralMinus_C_T, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutSpiralPlus_C_C, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, -1.0, 1},
    {HG::kLayoutSpiralMinus_C_C, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutBreakLeft, u"Угол излома (Текст)", true, kDefBreak, 84, 2.6, -2.0, 1},
    {HG::kLayoutBreakRight, u"Угол излома (Текст)", true, kDefBreak, 84, 2.6, 2.0, 7},
    {HG::kLayoutPI_Left, u"Линия поворота (1)", false, nullptr, 84, -3.0, 5.0, 0},
    {HG::kLayoutPI_Left, u"Линия поворота (2)", false, nullptr, 84, 3.0, 5.0, 0},
    {HG::kLayoutPI_Left, u"Угол поворота (Текст)", true, kDefPI, 84, 2.6, -2.0, 1},
    {HG::kLayoutPI_Right, u"Линия поворота (1)", false, nullptr, 84, -3.0, -5.0, 0},
    {HG::kLayoutPI_Right, u"Линия поворота (2)", false, nullptr, 84, 3.0, -5.0, 0},
    {HG::kLayoutPI_Right, u"Угол поворота (Текст)", true, kDefPI, 84, 2.6, 2.0, 7},
    {HG::kLayoutSpiralStart, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutSpiralMiddle, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
    {HG::kLayoutSpiralEnd, u"Длина (Текст)", true, kDefSpiral, 1091, 2.0, 1.0, 7},
};

void expectFactoryComponents(HG& style) {
  // The counts are derived from the table, so a layout without a row is expected to be empty and a
  // component that was added by mistake is found as well.
  std::vector<int> expectedCount(HG::kLayoutCount, 0);
  for (const DefaultRow& row : kDefaultRows) ++expectedCount[row.layout];
  for (int k = 0; k < HG::kLayoutCount; ++k)
    EXPECT_EQ(style.layoutAt(HG::LayoutKind(k)).count(), expectedCount[k]) << k;
  std::vector<int> seen(HG::kLayoutCount, 0);
  for (const DefaultRow& row : kDefaultRows) {
    RvRsLabelLayout& layout = style.layoutAt(row.layout);
    // Takes the next component of this layout and advances its counter. Rows of different layouts
    // may therefore be mixed in the table, but those of one layout may not change places.
    RvRsLabelEntity* entity = layout.at(seen[row.layout]++);
    ASSERT_NE(entity, nullptr) << CStringA(row.name);
    EXPECT_EQ(entity->name(), CString(row.name));
    if (row.text) {
      auto* text = dynamic_cast<RvRsLabelEntityText*>(entity);
      // The null check is fatal because the lines below read through the pointer; a component of
      // the wrong kind ends the helper here.
      ASSERT_NE(text, nullptr) << CStringA(row.name);
      EXPECT_EQ(text->contents().value(), CString(row.contents)) << CStringA(row.name);
      EXPECT_EQ(text->anchorEntity().value(), CString(u"<ОБЪЕКТ>"));
      EXPECT_EQ(text->anchorPoint().value(), row.anchor);
      EXPECT_EQ(text->height().value(), row.height);
      EXPECT_EQ(text->offsetX().value(), 0.0);
      EXPECT_EQ(text->offsetY().value(), row.offsetY);
      EXPECT_EQ(text->attachment().value(), row.attachment);
      EXPECT_EQ(text->color().value().colorIndex(), 7);
    } else {
      auto* line = dynamic_cast<RvRsLabelEntityLine*>(entity);
      ASSERT_NE(line, nullptr) << CStringA(row.name);
      EXPECT_EQ(line->startPointAnchorEntity().value(), CString(u"<ОБЪЕКТ>"));
      EXPECT_EQ(line->endPointAnchorEntity().value(), CString(u"<ОБЪЕКТ>"));
      EXPECT_EQ(line->startPointAnchorPoint().value(), row.anchor);
      EXPECT_EQ(line->endPointAnchorPoint().value(), row.anchor);
      // The end point has its own anchor, the same object and point as the start. The line
      // therefore runs between two offsets from one point, for example from (-3, 0) to (0, 5) for
      // the first line of the left PI.
      EXPECT_TRUE(line->useEndPointAnchor().value());
      EXPECT_EQ(line->startPointXOffset().value(), row.height);
      EXPECT_EQ(line->startPointYOffset().value(), 0.0);
      EXPECT_EQ(line->endPointXOffset().value(), 0.0);
      EXPECT_EQ(line->endPointYOffset().value(), row.offsetY);
      EXPECT_EQ(line->color().value().colorIndex(), 7);
    }
  }
}

TEST_F(BandStyleHGTest, FactoryComponentsFillSixteenLayouts) {
  HG style;
  style.createDefault();
  EXPECT_EQ(std::size(kDefaultRows), 21u);
  expectFactoryComponents(style);
  // A second call gives the same components, not more.
  style.createDefault();
  expectFactoryComponents(style);
  // The curve summary has one line break, before "K-".
  const CString summary = static_cast<RvRsLabelEntityText*>(style.layoutCurvePlus().at(0))->contents().value();
  // If neither text were found, the left side would be -1 and the right side -2, so the check
  // cannot pass on a summary that lacks both.
  EXPECT_EQ(summary.Find(u'\n'), summary.Find(u"K-") - 1);
  // The search starts one past the first break, so -1 means there is no second one.
  EXPECT_EQ(summary.Find(u'\n', summary.Find(u'\n') + 1), -1);
}

TEST_F(BandStyleHGTest, UpdateDefaultCurveFillsOnlyEmptySpiralPositions) {
  HG style;
  auto* own = new RvRsLabelEntityText;
  own->setName(u"Своя");
  // With a component of the user's already present, the middle position must be left alone, while
  // the start and the end are empty and get one each.
  ASSERT_TRUE(style.layoutSpiralMiddle().append(own));
  style.updateDefaultCurve();
  EXPECT_EQ(style.layoutSpiralStart().count(), 1);
  EXPECT_EQ(style.layoutSpiralMiddle().count(), 1);
  EXPECT_EQ(style.layoutSpiralMiddle().at(0)->name(), CString(u"Своя"));
  EXPECT_EQ(style.layoutSpiralEnd().count(), 1);
  EXPECT_EQ(style.layoutSpiralEnd().at(0)->name(), CString(u"Длина (Текст)"));
  // The positions filled by the first call are no longer empty, so repeating the call adds
  // nothing.
  style.updateDefaultCurve();
  EXPECT_EQ(style.layoutSpiralStart().count(), 1);
  // After createDefault no position is empty, so the update must leave the factory set as it is,
  // without doubling the spiral texts.
  HG factory;
  factory.createDefault();
  factory.updateDefaultCurve();
  expectFactoryComponents(factory);
}

// The values of a curve turning left by 40 degrees at its PI with spirals of 60 either side: radius -300
// and tangent -300 tan(L / 600) carry the turn's sign, the arc's length L = 300 · 40π/180 - 60 does not.
int hgLeftCurveValue(const CString& name, COleVariant& value, const RvStValue*) {
  constexpr double pi = 3.14159265358979323846;
  const double length = 300.0 * 40.0 * pi / 180.0 - 60.0;
  // Answers just the four names the summary asks for and returns 0 for others. The signs follow a
  // left turn, so the text can be checked for how it treats a negative radius and tangent.
  if (name == u"ВУ - Угол поворота") value = COleVariant(40.0 * pi / 180.0);
  else if (name == u"Радиус") value = COleVariant(-300.0);
  else if (name == u"Длина") value = COleVariant(length);
  else if (name == u"Тангенс") value = COleVariant(-300.0 * std::tan(length / 600.0));
  else return 0;
  return 1;
}

// The curve summary of both curve layouts shows the radius and the tangent of a left turn behind their
// prefixes with no sign of their own: "P-300", not "P--300"; 300 tan(0.249066) = 76.304.
TEST_F(BandStyleHGTest, TheCurveSummaryShowsOneSignBehindEachPrefix) {
  HG style;
  style.createDefault();
  // Both curve layouts are fed the same left curve, since they share one text and either has to
  // drop the sign.
  for (RvRsLabelLayout* layout : {&style.layoutCurveMinus(), &style.layoutCurvePlus()}) {
    RvStFeatureData& data = layout->featureData();
    // Clearing comes first, so the layout no longer lists the style's own values, and those
    // appended below are the ones that remain. The replaced callback then answers for them without
    // an alignment or any drawing state.
    data.clearData();
    data.setFeatureGetValueFunc(&hgLeftCurveValue);
    for (const auto& [kind, name] :
         {std::pair<int, const ACHAR*>{6, u"ВУ - Угол поворота"}, {3, u"Радиус"}, {3, u"Длина"}, {3, u"Тангенс"}})
      data.valueAppend(rvstDefaultValue(kind, name), 1, 0, 0);
    auto* summary = dynamic_cast<RvRsLabelEntityText*>(layout->at(0));
    ASSERT_NE(summary, nullptr);
    // The length is 209.44 - 60 = 149.44 after rounding, and the tangent 76.304 is cut to two
    // places. The minus signs in the result are all part of the prefixes, the one before the
    // length included.
    EXPECT_EQ(summary->acadTextContents(), CString(u"Y-40°00'00\" P-300\nK-149.44 T-76.30"));
  }
}

}  // namespace rvpfhgstyletest
