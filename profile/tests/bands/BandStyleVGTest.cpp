// The vertical-geometry band style: defaults, settings, copies, filing at every version with the
// conversion of the display components, damaged records and hiding by draw-label mode.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "BandStyleTestSupport.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStFeatureData.h"
#include "rvdamage.h"
#include "rxboiler.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace rvpfvgstyletest {

// The function-local static runs the registration on the first call only; later calls do nothing.
// The style class must be registered before the hierarchy is built.
void registerVGStyleClasses() {
  static const bool registered = [] {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandStyleVG::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

using VG = RvDbProfileViewBandStyleVG;

// Indexed by display component number, and the tests rely on the positions: 0 to 2 border and
// title, 3 element ticks, 4 to 8 graph lines, 9 to 13 general labels, 14 to 23 curve labels by
// grade sign, 24 to 26 the projected labels.
const ACHAR* const kVGExpectedDisplays[] = {
    u"Граница полоски",
    u"Граница заголовка",
    u"Текст заголовка",
    u"Границы элементов",
    u"Диаграмма - Восходящая прямая",
    u"Диаграмма - Нисходящая прямая",
    u"Диаграмма - Горизонтальная прямая",
    u"Диаграмма - Выпуклая кривая",
    u"Диаграмма - Вогнутая кривая",
    u"Подпись - Восходящая прямая",
    u"Подпись - Нисходящая прямая",
    u"Подпись - Горизонтальная прямая",
    u"Подпись - Выпуклая кривая",
    u"Подпись - Вогнутая кривая",
    u"Подпись - Выпуклая кривая ( + - )",
    u"Подпись - Выпуклая кривая ( + + )",
    u"Подпись - Выпуклая кривая ( - - )",
    u"Подпись - Выпуклая кривая ( 0 - )",
    u"Подпись - Выпуклая кривая ( + 0 )",
    u"Подпись - Вогнутая кривая ( - + )",
    u"Подпись - Вогнутая кривая ( - - )",
    u"Подпись - Вогнутая кривая ( + + )",
    u"Подпись - Вогнутая кривая ( 0 + )",
    u"Подпись - Вогнутая кривая ( - 0 )",
    u"Проектная графика \u2013 Подписи пикетажа",
    u"Проектная графика \u2013 Подписи прямых",
    u"Проектная графика \u2013 Подписи кривых",
};

// One row for each layout kind, the row number being the kind. A row with mode 2 counts in the
// lists of both label modes.
struct VGLayoutRow {
  const ACHAR* name;
  int mode;
};
// Mode 0 lists the three tangents and two general curves, 5 in all; mode 1 lists the tangents and
// the ten curves by sign, 13 in all. Reordering rows breaks the kind numbers used throughout these
// tests.
const VGLayoutRow kVGExpectedLayouts[] = {
    {u"Восходящая прямая", 2},       {u"Нисходящая прямая", 2},       {u"Горизонтальная прямая", 2},
    {u"Выпуклая кривая", 0},         {u"Вогнутая кривая", 0},         {u"Выпуклая кривая ( + - )", 1},
    {u"Выпуклая кривая ( + + )", 1}, {u"Выпуклая кривая ( - - )", 1}, {u"Выпуклая кривая ( 0 - )", 1},
    {u"Выпуклая кривая ( + 0 )", 1}, {u"Вогнутая кривая ( - + )", 1}, {u"Вогнутая кривая ( - - )", 1},
    {u"Вогнутая кривая ( + + )", 1}, {u"Вогнутая кривая ( 0 + )", 1}, {u"Вогнутая кривая ( - 0 )", 1}};

// Access to the display list for building older records.
struct VGStyleAccess : RvDbProfileViewBandStyleVG {
  // Cuts the list from its end, so the first `count` components keep their current names and
  // order. The derived struct is what gives the tests access to the list.
  void keepDisplays(int count) { mDisplayStyles2d.resize(size_t(count)); }
};

// Each layout carries its own kind number in its bias setting, so a test tells them apart.
void markVGLayouts(VG& style) {
  // Kind 12, for example, carries 12.5. After a read the mark shows which stored layout ended up
  // in which place.
  for (int k = 0; k < VG::kLayoutCount; ++k) style.layoutAt(VG::LayoutKind(k)).planReadableBias().setValue(k + 0.5);
}

double vgLayoutMark(VG& style, int k) { return style.layoutAt(VG::LayoutKind(k)).planReadableBias().value(); }

// Besides a fully changed style, the fixture builds records of older versions by hand, field by
// field. The order of the write calls below is therefore the stored format, and moving one makes
// the reader take a wrong value.
class BandStyleVGTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerVGStyleClasses(); }
  // A style with every filed field away from its default.
  static void fillStyle(VG& style) {
    markVGLayouts(style);
    style.setGradePrecision(2);
    style.setCurveVisibility(false);
    // Set here although a reload does not bring it back;
    // SaveAndReloadKeepsEveryFieldButTheProjectedForm checks exactly that.
    style.setUseProjectGraphic(true);
    style.setProjTangentTextHeight(2.1);
    style.setProjStationTextHeight(2.2);
    // This setter can refuse its value, so the result is checked; a silent refusal would leave the
    // default in the test data.
    EXPECT_TRUE(style.setProjMinTextHeight(0.8));
    style.setProjTangentGradeFormat(u"G");
    style.setProjTangentLengthFormat(u"L");
    style.setProjStationFormat(u"S");
    style.setProjCurveTextHeight(2.3);
    style.setProjCurveRadiusFormat(u"R");
    style.setProjCurveLengthFormat(u"C");
    style.setGraphTangentShift(0.45);
    style.setGraphCurveCrestShiftBottom(0.1);
    style.setGraphCurveSagShiftTop(0.9);
    style.setGraphCurveCrestShiftMiddle(0.65);
    style.setGraphCurveSagShiftMiddle(0.35);
    style.setGraphCurveAngle(0.5);
    style.setGraphCurveSplitSameSign(true);
    style.setGraphAutoSmallSegmentLength(false);
    style.setGraphSmallSegmentLength(12.5);
    style.setHeight(14.0);
    style.displayGraphCrestCurve()->setVisible(false);
  }
  // The base part of a record with the first `count` display components (adjusted), then the version
  // and the rest written by `rest`.
  std::string olderRecord(int count, Adesk::UInt32 version, const std::function<void(AcDbDwgFiler&)>& rest,
                          const std::function<void(VGStyleAccess&)>& adjust = {}) {
    // A local style is cut and adjusted before anything is written, so the component count stored
    // in the base part agrees with the components that follow it.
    VGStyleAccess source;
    source.keepDisplays(count);
    if (adjust) adjust(source);
    return handBytes(&db, [&](AcDbDwgFiler& f) {
      // The qualified call avoids the virtual override and writes only the part of the base
      // classes. The version number and the style's own fields can then be supplied by the caller.
      EXPECT_EQ(source.RvDbProfileViewBandStyle::dwgOutFields(&f), Acad::eOk);
      f.writeUInt32(version);
      if (rest) rest(f);
    });
  }
  static void writeLayouts(AcDbDwgFiler& f, std::initializer_list<int> kinds) {
    // A newly marked style supplies the layouts, and the order of `kinds` is the order in the
    // record. Each version stored a different selection, so the list has to match the version
    // written.
    VG marked;
    markVGLayouts(marked);
    for (int k : kinds) marked.layoutAt(VG::LayoutKind(k)).dwgOutFields(&f);
  }
  // The fields of versions 4 to 6 after the layouts.
  static void writeProjectedFields(AcDbDwgFiler& f, Adesk::UInt32 version) {
    f.writeInt32(3);
    f.writeBool(false);
    // Although a 1 is stored here, useProjectGraphic() is expected to be false after the read.
    f.writeBoolean(1);
    f.writeDouble(2.1);
    // Versions 4 and 5 have one more double between the tangent and station heights. The value 9.9
    // is expected in no field, so a reader that failed to skip it would be noticed at once.
    if (version <= 5) f.writeDouble(9.9);
    f.writeDouble(2.2);
    f.writeDouble(0.8);
    for (const ACHAR* s : {u"G", u"L", u"S"}) f.writeString(s);
    // The curve height and radius format exist from version 5 on, and the curve length format from
    // version 6. For older records the reader has to fall back to the defaults.
    if (version >= 5) {
      f.writeDouble(2.3);
      f.writeString(u"R");
    }
    if (version >= 6) f.writeString(u"C");
  }
};

void expectVGDisplayNames(const VG& style) {
  // More components than expected are allowed, since a converted version 4 record keeps one extra
  // at the end. The assertion leaves only this function, so callers that need an exact count check
  // it themselves.
  ASSERT_GE(style.displayStyle2dCount(), VG::kDisplayCount);
  for (int i = 0; i < VG::kDisplayCount; ++i)
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(kVGExpectedDisplays[i])) << i;
}

TEST_F(BandStyleVGTest, DefaultStyle) {
  VG style;
  ASSERT_EQ(style.displayStyle2dCount(), VG::kDisplayCount);
  expectVGDisplayNames(style);
  for (int i = 0; i < VG::kDisplayCount; ++i) {
    EXPECT_TRUE(style.displayStyle2dAt(i)->visible()) << i;
    // A new style is in label mode 0, which hides the labels by grade sign (14 to 23); the
    // projected labels (24 to 26) are hidden as well. Hidden and visible are separate flags: all
    // components are still visible.
    EXPECT_EQ(style.displayStyle2dAt(i)->isHidden(), i >= 14) << i;
  }
  // The expected list of each mode is the table without the rows of the other mode, in unchanged
  // order.
  std::vector<const VGLayoutRow*> generic, bySign;
  for (const VGLayoutRow& row : kVGExpectedLayouts) {
    if (row.mode != 1) generic.push_back(&row);
    if (row.mode != 0) bySign.push_back(&row);
  }
  ASSERT_EQ(style.layoutCount(RvPf::kDrawLabelMode0), 5);
  ASSERT_EQ(style.layoutCount(RvPf::kDrawLabelMode1), 13);
  for (size_t i = 0; i < generic.size(); ++i)
    EXPECT_EQ(style.layoutNameAt(int(i), RvPf::kDrawLabelMode0), CString(generic[i]->name)) << i;
  for (size_t i = 0; i < bySign.size(); ++i)
    EXPECT_EQ(style.layoutNameAt(int(i), RvPf::kDrawLabelMode1), CString(bySign[i]->name)) << i;
  // Positions in a mode's list are not always kind numbers. In mode 1 the general curves, kinds 3
  // and 4, are left out, so position 12 is kind 14.
  EXPECT_EQ(style.layoutObjectAt(3, RvPf::kDrawLabelMode0), &style.layoutCrestCurve());
  EXPECT_EQ(style.layoutObjectAt(12, RvPf::kDrawLabelMode1), &style.layoutSagCurveEndZeroGrade());
  for (int k = 0; k < VG::kLayoutCount; ++k) EXPECT_EQ(style.layoutAt(VG::LayoutKind(k)).count(), 0) << k;
  EXPECT_EQ(style.layoutUphillTangent().featureData().valueCount(), 8);
  EXPECT_EQ(style.layoutUphillTangent().featureData().locationCount(), 12);
  EXPECT_EQ(style.layoutCrestCurve().featureData().valueCount(), 30);
  EXPECT_EQ(style.layoutCrestCurve().featureData().locationCount(), 13);
  // Curves have one location more than tangents, and it is the last: number 89, the extremum.
  EXPECT_EQ(style.layoutCrestCurve().featureData().locationNumber(12), 89u);
  EXPECT_EQ(style.height(), 10.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Вертикальная геометрия"));
  EXPECT_EQ(style.gradePrecision(), 4);
  EXPECT_TRUE(style.curveVisibility());
  EXPECT_FALSE(style.useProjectGraphic());
  EXPECT_EQ(style.projMinTextHeight(), 0.5);
  for (double h : {style.projStationTextHeight(), style.projTangentTextHeight(), style.projCurveTextHeight()})
    EXPECT_EQ(h, 1.6);
  EXPECT_EQ(style.projStationFormat(), CString(u"<[(Uds_m|Fst_s|P0|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Or_s)]>"));
  EXPECT_FALSE(style.projTangentGradeFormat().IsEmpty());
  EXPECT_FALSE(style.projTangentLengthFormat().IsEmpty());
  // The two curve formats start out equal to the tangent length format.
  EXPECT_EQ(style.projCurveRadiusFormat(), style.projTangentLengthFormat());
  EXPECT_EQ(style.projCurveLengthFormat(), style.projTangentLengthFormat());
  EXPECT_EQ(style.graphTangentShift(), 0.5);
  EXPECT_EQ(style.graphCurveCrestShiftBottom(), 0.0);
  EXPECT_EQ(style.graphCurveSagShiftTop(), 1.0);
  // The shifts are fractions of the row height measured from its bottom: in a row 10 high the
  // middle of a crest lies at 7 and that of a sag at 3.
  EXPECT_EQ(style.graphCurveCrestShiftMiddle(), 0.7);
  EXPECT_EQ(style.graphCurveSagShiftMiddle(), 0.3);
  // The angle is held in radians: 40 degrees, about 0.698.
  EXPECT_NEAR(style.graphCurveAngle(), 40.0 * 3.14159265358979323846 / 180.0, 1e-15);
  EXPECT_TRUE(style.graphAutoSmallSegmentLength());
  EXPECT_EQ(style.graphSmallSegmentLength(), 20.0);
  EXPECT_FALSE(style.graphCurveSplitSameSign());
  EXPECT_EQ(CString(VG::desc()->name()), CString(u"RvDbProfileViewBandStyleVG"));
  EXPECT_EQ(VG::desc()->myParent(), RvDbProfileViewBandStyle::desc());
}

TEST_F(BandStyleVGTest, MinimumProjectedTextHeightRefusesNegatives) {
  VG style;
  EXPECT_TRUE(style.setProjMinTextHeight(0.0));
  EXPECT_EQ(style.projMinTextHeight(), 0.0);
  // A refused value leaves the last accepted one in place, here the 0.0 set just before. Zero
  // itself is allowed.
  EXPECT_FALSE(style.setProjMinTextHeight(-0.1));
  EXPECT_EQ(style.projMinTextHeight(), 0.0);
  // The other heights and fractions take any value.
  style.setGraphTangentShift(-2.0);
  EXPECT_EQ(style.graphTangentShift(), -2.0);
}

// The settings, height and display components; the layouts are left to the caller.
void expectSameVGSettingFields(VG& read, VG& expected) {
  // useProjectGraphic() is deliberately not among these comparisons, because it survives a copy
  // but not a reload. Tests that care about it check it on their own.
  EXPECT_EQ(read.gradePrecision(), expected.gradePrecision());
  EXPECT_EQ(read.curveVisibility(), expected.curveVisibility());
  EXPECT_EQ(read.projTangentTextHeight(), expected.projTangentTextHeight());
  EXPECT_EQ(read.projStationTextHeight(), expected.projStationTextHeight());
  EXPECT_EQ(read.projMinTextHeight(), expected.projMinTextHeight());
  EXPECT_EQ(read.projTangentGradeFormat(), expected.projTangentGradeFormat());
  EXPECT_EQ(read.projTangentLengthFormat(), expected.projTangentLengthFormat());
  EXPECT_EQ(read.projStationFormat(), expected.projStationFormat());
  EXPECT_EQ(read.projCurveTextHeight(), expected.projCurveTextHeight());
  EXPECT_EQ(read.projCurveRadiusFormat(), expected.projCurveRadiusFormat());
  EXPECT_EQ(read.projCurveLengthFormat(), expected.projCurveLengthFormat());
  EXPECT_EQ(read.graphTangentShift(), expected.graphTangentShift());
  EXPECT_EQ(read.graphCurveCrestShiftBottom(), expected.graphCurveCrestShiftBottom());
  EXPECT_EQ(read.graphCurveSagShiftTop(), expected.graphCurveSagShiftTop());
  EXPECT_EQ(read.graphCurveCrestShiftMiddle(), expected.graphCurveCrestShiftMiddle());
  EXPECT_EQ(read.graphCurveSagShiftMiddle(), expected.graphCurveSagShiftMiddle());
  EXPECT_EQ(read.graphCurveAngle(), expected.graphCurveAngle());
  EXPECT_EQ(read.graphCurveSplitSameSign(), expected.graphCurveSplitSameSign());
  EXPECT_EQ(read.graphAutoSmallSegmentLength(), expected.graphAutoSmallSegmentLength());
  EXPECT_EQ(read.graphSmallSegmentLength(), expected.graphSmallSegmentLength());
  EXPECT_EQ(read.height(), expected.height());
  // The count must match before the loop, which reads both lists by the same index.
  ASSERT_EQ(read.displayStyle2dCount(), expected.displayStyle2dCount());
  for (int i = 0; i < read.displayStyle2dCount(); ++i) {
    EXPECT_EQ(read.displayStyle2dAt(i)->name(), expected.displayStyle2dAt(i)->name()) << i;
    EXPECT_EQ(read.displayStyle2dAt(i)->visible(), expected.displayStyle2dAt(i)->visible()) << i;
    EXPECT_EQ(read.displayStyle2dAt(i)->isHidden(), expected.displayStyle2dAt(i)->isHidden()) << i;
  }
}

void expectSameVGSettings(VG& read, VG& expected) {
  expectSameVGSettingFields(read, expected);
  for (int k = 0; k < VG::kLayoutCount; ++k) {
    // Two layouts count as equal if they file the same bytes, which covers their settings as well
    // as their components.
    EXPECT_EQ(recordBytes(read.layoutAt(VG::LayoutKind(k)), nullptr),
              recordBytes(expected.layoutAt(VG::LayoutKind(k)), nullptr))
        << k;
  }
}

TEST_F(BandStyleVGTest, SaveAndReloadKeepsEveryFieldButTheProjectedForm) {
  VG source;
  // The default form comes first so that the layouts hold components to reload; fillStyle then
  // changes the settings on top of it.
  source.createDefaultFG();
  fillStyle(source);
  // Starts as an error, so the assertion passes only if filing really reported its status.
  Acad::ErrorStatus written = Acad::eInvalidInput;
  const std::string bytes = recordBytes(source, &db, &written);
  ASSERT_EQ(written, Acad::eOk);
  VG read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameVGSettings(read, source);
  EXPECT_TRUE(source.useProjectGraphic());
  EXPECT_FALSE(read.useProjectGraphic());
  // Reading must not register the layouts again: the list still has 13 entries, and the sag layout
  // still offers its 30 values.
  EXPECT_EQ(read.layoutCount(RvPf::kDrawLabelMode1), 13);
  EXPECT_EQ(read.layoutSagCurve().featureData().valueCount(), 30);
}

TEST_F(BandStyleVGTest, CopiesAndClonesCarryEveryField) {
  VG source;
  fillStyle(source);
  VG assigned;
  assigned = source;
  // The second assignment is intended: if assigning registered the layouts again, the counts below
  // would grow beyond 5 and 13.
  assigned = source;
  expectSameVGSettings(assigned, source);
  EXPECT_TRUE(assigned.useProjectGraphic());
  // The target's own fifteen layouts, registered once each.
  EXPECT_EQ(assigned.layoutCount(RvPf::kDrawLabelMode0), 5);
  EXPECT_EQ(assigned.layoutCount(RvPf::kDrawLabelMode1), 13);
  for (int i = 0; i < 13; ++i) {
    const RvRsLabelLayout* layout = assigned.layoutObjectAt(i, RvPf::kDrawLabelMode1);
    // Position i in mode 1 is kind i for the tangents and kind i + 2 for the rest, as kinds 3 and
    // 4 are skipped. A registry copied along with the fields would point into `source`, which this
    // comparison detects.
    EXPECT_NE(layout, &source.layoutAt(VG::LayoutKind(i < 3 ? i : i + 2))) << i;
    EXPECT_EQ(layout, &assigned.layoutAt(VG::LayoutKind(i < 3 ? i : i + 2))) << i;
  }
  VG copied(source);
  expectSameVGSettings(copied, source);
  // clone() returns a raw pointer that the caller must delete, hence the unique_ptr. The cast
  // checks the runtime class of the copy before it is used.
  std::unique_ptr<AcRxObject> clone(source.clone());
  VG* cloned = VG::cast(clone.get());
  ASSERT_NE(cloned, nullptr);
  expectSameVGSettings(*cloned, source);
  VG target;
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  expectSameVGSettings(target, source);
}

TEST_F(BandStyleVGTest, CopyFromAnotherClassIsRefused) {
  VG target;
  target.setGraphTangentShift(0.9);
  // The parent class is not enough: it lacks the fields of this style. A refused copy, from it or
  // from null, must leave the target's 0.9 untouched.
  RvDbProfileViewBandStyle base;
  EXPECT_EQ(target.copyFrom(&base), Acad::eNotThatKindOfClass);
  EXPECT_EQ(target.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(target.graphTangentShift(), 0.9);
}

TEST_F(BandStyleVGTest, VersionOneWithTwelveDisplaysReadsAsTheFullList) {
  // Version 1 filed nine layouts and twelve components: three for border and title and one label
  // for each of those layouts. After the layouts come only the grade precision and the curve
  // visibility.
  const std::string bytes = olderRecord(12, 1, [](AcDbDwgFiler& f) {
    writeLayouts(f, {0, 1, 2, 5, 8, 9, 10, 13, 14});
    f.writeInt32(2);
    f.writeBool(false);
  });
  VG read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  ASSERT_EQ(read.displayStyle2dCount(), VG::kDisplayCount);
  expectVGDisplayNames(read);
  // The ticks and graph lines come in not shown.
  for (int i = 0; i < VG::kDisplayCount; ++i) EXPECT_EQ(read.displayStyle2dAt(i)->visible(), i < 3 || i > 8) << i;
  // The bias of an untouched style, needed to recognise the layouts that the record did not
  // contain.
  const double unmarked = VG().layoutUphillTangent().planReadableBias().value();
  for (int k : {0, 1, 2, 5, 8, 9, 10, 13, 14}) EXPECT_EQ(vgLayoutMark(read, k), k + 0.5) << k;
  // These six kinds are not in a version 1 record, so they must keep their default and not receive
  // a neighbour's mark.
  for (int k : {3, 4, 6, 7, 11, 12}) EXPECT_EQ(vgLayoutMark(read, k), unmarked) << k;
  EXPECT_EQ(read.gradePrecision(), 2);
  EXPECT_FALSE(read.curveVisibility());
  // Fields that version 1 did not store have to come from the defaults of a new style.
  VG defaults;
  EXPECT_EQ(read.projTangentTextHeight(), defaults.projTangentTextHeight());
  EXPECT_EQ(read.projStationFormat(), defaults.projStationFormat());
  EXPECT_EQ(read.graphCurveSagShiftMiddle(), defaults.graphCurveSagShiftMiddle());
  // Draw-label mode 0 after the conversion: the sign labels hidden.
  EXPECT_TRUE(read.displayLabelCrestCurvePlusMinus()->isHidden());
  EXPECT_FALSE(read.displayLabelCrestCurve()->isHidden());
}

TEST_F(BandStyleVGTest, ProjectedVersionsMoveTheirLabels) {
  struct Case {
    Adesk::UInt32 version;
    int count;
    int expectedCount;
  };
  // The stored counts are 16 components plus the projected ones: three in versions 4 and 6, four
  // in version 5. Conversion gives the current 27, and version 4 ends with one more, the radius
  // label at index 27.
  for (const Case c : {Case{4, 19, 28}, Case{5, 20, 27}, Case{6, 19, 27}}) {
    // Stored order of versions 4 and 5: tangent (hidden), an unused slot, station (shown), curve (hidden).
    const std::string bytes = olderRecord(
        c.count, c.version,
        [&](AcDbDwgFiler& f) {
          // All kinds except 3 and 4: these versions had no general crest and sag layouts, so both
          // stay empty after the read.
          writeLayouts(f, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
          writeProjectedFields(f, c.version);
        },
        [&](VGStyleAccess& s) {
          if (c.version > 5) {
            // Version 6 stored the projected labels in their current order at the end.
            for (int i = 0; i < 3; ++i) s.displayStyle2dAt(16 + i)->setName(CString(kVGExpectedDisplays[24 + i]));
            return;
          }
          // Different visibility makes the move traceable. Station stays shown at stored place 18
          // and must arrive at 24, while the hidden tangent label goes from 16 to 25; without the
          // reordering the two flags would be swapped.
          s.displayStyle2dAt(16)->setVisible(false);
          s.displayStyle2dAt(17)->setVisible(false);
          if (c.version == 5) s.displayStyle2dAt(19)->setVisible(false);
        });
    VG read;
    ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk) << c.version;
    ASSERT_EQ(read.displayStyle2dCount(), c.expectedCount) << c.version;
    expectVGDisplayNames(read);
    // Version 4 stored no curve label among its three slots, so the converted style gets a visible
    // one.
    if (c.version == 4) {
      EXPECT_EQ(read.displayStyle2dAt(27)->name(), CString(u"Проектная графика \u2013 Подписи радиусов"));
      EXPECT_TRUE(read.displayProjCurveLabel()->visible());
    }
    if (c.version <= 5) {
      EXPECT_TRUE(read.displayProjStationLabel()->visible()) << c.version;
      EXPECT_FALSE(read.displayProjTangentLabel()->visible()) << c.version;
    }
    if (c.version == 5) { EXPECT_FALSE(read.displayProjCurveLabel()->visible()); }
    EXPECT_EQ(read.gradePrecision(), 3) << c.version;
    EXPECT_FALSE(read.useProjectGraphic()) << c.version;
    // The extra double of versions 4 and 5 reaches no field.
    EXPECT_EQ(read.projTangentTextHeight(), 2.1) << c.version;
    EXPECT_EQ(read.projStationTextHeight(), 2.2) << c.version;
    EXPECT_EQ(read.projMinTextHeight(), 0.8) << c.version;
    EXPECT_EQ(read.projStationFormat(), CString(u"S")) << c.version;
    // Version 4 ends before the curve height, so the default 1.6 remains; from version 5 on the
    // stored 2.3 is read.
    EXPECT_EQ(read.projCurveTextHeight(), c.version >= 5 ? 2.3 : 1.6) << c.version;
    EXPECT_EQ(read.projCurveRadiusFormat() == CString(u"R"), c.version >= 5) << c.version;
    EXPECT_EQ(read.projCurveLengthFormat() == CString(u"C"), c.version >= 6) << c.version;
    // The last but one and not the first layout is checked: its mark is right only if the layouts
    // before it were assigned to the correct kinds too.
    EXPECT_EQ(vgLayoutMark(read, 12), 12.5) << c.version;
    EXPECT_EQ(read.layoutCrestCurve().count(), 0) << c.version;
  }
}

TEST_F(BandStyleVGTest, NewerVersionIsRefusedAfterTheBasePart) {
  // Version 9 is beyond what the style reads. Nothing follows the version number, so the refusal
  // must come from the number itself and not from missing data.
  const std::string bytes = olderRecord(27, 9, {}, [](VGStyleAccess& s) { s.setHeight(17.0); });
  VG read;
  read.setGraphTangentShift(0.9);
  // The copy is taken before the read, so it holds the state that the refusal has to preserve.
  const VG made(read);
  EXPECT_EQ(readRecord(read, bytes, &db), Acad::eMakeMeProxy);
  // Pins the numeric value of the status as well as its name.
  EXPECT_EQ(int(Acad::eMakeMeProxy), 301);
  // A refused record leaves the style as it was, the bases' part (height 17 here) included.
  EXPECT_EQ(read.height(), made.height());
  EXPECT_NE(read.height(), 17.0);
  EXPECT_EQ(read.graphTangentShift(), 0.9);
  EXPECT_EQ(read.displayStyle2dCount(), VG::kDisplayCount);
}

TEST_F(BandStyleVGTest, LegacyListsTooShortAreCompleted) {
  // Lists no version wrote: each step finds the places it addresses and every accessor its component.
  struct Case {
    int count;
    Adesk::UInt32 version;
  };
  for (const Case c : {Case{3, 4}, Case{5, 5}, Case{17, 4}, Case{18, 5}, Case{3, 1}, Case{10, 6}, Case{3, 8}}) {
    const std::string bytes = olderRecord(c.count, c.version, [&](AcDbDwgFiler& f) {
      // The layouts and fields written must match the version, so that the length of the display
      // list is the only thing wrong with the record.
      std::vector<int> kinds;
      if (c.version == 1) kinds = {0, 1, 2, 5, 8, 9, 10, 13, 14};
      if (c.version >= 4 && c.version <= 6) kinds = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
      if (c.version == 8) kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
      VG marked;
      for (int k : kinds) marked.layoutAt(VG::LayoutKind(k)).dwgOutFields(&f);
      if (c.version == 1) {
        f.writeInt32(2);
        f.writeBool(true);
      } else if (c.version <= 6) {
        writeProjectedFields(f, c.version);
      } else {
        // Version 8 stores all fifteen layouts and all settings. The values are those of a new
        // style, apart from the format texts and the angle, which is rounded to 0.7.
        f.writeInt32(4);
        f.writeBool(true);
        f.writeBoolean(0);
        for (double v : {1.6, 1.6, 0.5}) f.writeDouble(v);
        for (const ACHAR* s : {u"G", u"L", u"S"}) f.writeString(s);
        f.writeDouble(1.6);
        f.writeString(u"R");
        f.writeString(u"C");
        for (double v : {0.5, 0.0, 1.0, 0.7, 0.3, 0.7}) f.writeDouble(v);
        f.writeBool(false);
        f.writeBool(true);
        f.writeDouble(20.0);
      }
    });
    VG read;
    EXPECT_EQ(readRecord(read, bytes, &db), Acad::eOk) << c.count << " " << c.version;
    EXPECT_GE(read.displayStyle2dCount(), VG::kDisplayCount) << c.count << " " << c.version;
    // The projected curve label has the highest of the regular places, index 26, so finding it
    // shows that the list was filled up to its end.
    ASSERT_NE(read.displayProjCurveLabel(), nullptr);
    // Switching the mode sets the hidden flag on label components all along the list, which
    // exercises the completed entries and not just their count.
    read.setDrawLabelMode(RvPf::kDrawLabelMode1);
  }
}

// A name, title, label mode, settings, display components and labels unlike those of a new style and of
// the record the damage test cuts (fillStyle). The tangent shift is 0.9, as that test's older checks
// expect; the labels are few, so that comparing the filed record after every prefix stays cheap.
void setOwnVGSettings(VG& style) {
  style.setName(u"Продольный профиль");
  style.setDescription(u"Элементы проектного профиля");
  style.setHeight(21.5);
  style.setTitleWidth(72.0);
  style.setTitleTextContent(u"Профиль проекта");
  style.setTitleTextAttachmentType(1);
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  style.setGradePrecision(5);
  style.setProjStationFormat(u"ПК+");
  style.setProjCurveTextHeight(3.75);
  style.setGraphTangentShift(0.9);
  style.setGraphSmallSegmentLength(7.5);
  style.displayBandBorder()->setVisible(false);
  // Visible here but hidden by fillStyle, so a partial read that took over the components would
  // show.
  style.displayGraphCrestCurve()->setVisible(true);
  style.displayLabelSagCurve()->setVisible(false);
  // The text gets its name, height and offset before it is appended. From append() on the layout
  // holds the entity, and nothing here deletes it.
  auto* grade = new RvRsLabelEntityText;
  grade->setName(u"Уклон");
  grade->height() = 2.75;
  grade->offsetX() = 0.5;
  style.layoutUphillTangent().append(grade);
  style.layoutSagCurveEndZeroGrade().append(new RvRsLabelEntityLine);
  // Differs from the 3.5 that fillStyle gives this layout through its mark.
  style.layoutCrestCurve().planReadableBias().setValue(33.0);
}

TEST_F(BandStyleVGTest, DamagedRecordsAreRefused) {
  VG source;
  fillStyle(source);
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("band_style_vg", "band_style_vg", valid);
  // The length of the base part alone. A longer prefix is cut in the style's own data, that is in
  // the version, the layouts or the settings.
  const size_t basePart =
      handBytes(&db, [&](AcDbDwgFiler& f) { source.RvDbProfileViewBandStyle::dwgOutFields(&f); }).size();
  // One style made with a name, title, settings, components and labels of its own reads every damaged
  // record in turn: a refused read (cut in the bases' part, the layouts or the settings) leaves each of
  // its fields, its display components, its layouts and its filed record exactly as they were made, and
  // its layouts in its registry.
  VG style;
  setOwnVGSettings(style);
  // The reference is copied before the first read, and its record is filed once and reused for the
  // comparison after each prefix.
  VG made(style);
  const std::string madeRecord = recordBytes(made, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    // Set again before each read, so one failing prefix does not make this check fail for those
    // after it. The value equals the one in `made`, and the whole comparison below depends on
    // that.
    style.setGraphTangentShift(0.9);
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    if (prefix.size() > basePart) { EXPECT_EQ(style.graphTangentShift(), 0.9) << prefix.size(); }
    // Adds the prefix length to failures reported inside the shared helpers, which do not know it.
    SCOPED_TRACE(prefix.size());
    rvpfbandtest::expectSameBandBase(style, made);
    // Checked separately because neither the field comparison nor the filed record would reveal a
    // change of this flag.
    EXPECT_EQ(style.useProjectGraphic(), made.useProjectGraphic());
    expectSameVGSettingFields(style, made);
    rvpfbandtest::expectSameLayoutSizes(style, made);
    // The filed record holds every field of the bases, the settings and every layout's settings and
    // components.
    EXPECT_EQ(recordBytes(style, &db), madeRecord);
  });
  // The registry is not filed: a read that changed it would leave it changed, so it is checked once.
  const auto layoutName = [](const VGLayoutRow& row) { return row.name; };
  rvpfbandtest::expectBandRegistry(style, kVGExpectedLayouts, layoutName);
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        // The status is ignored on purpose: a record with one changed byte may still be readable,
        // with another value in some field. What is required is that the style remains usable,
        // with its component list complete.
        readRecord(style, changed, &db);
        ASSERT_NE(style.displayProjCurveLabel(), nullptr);
      },
      13);
  // Checked again because some of the changed records may have been accepted, and a successful
  // read must also leave the style's own layouts registered once and in order.
  rvpfbandtest::expectBandRegistry(style, kVGExpectedLayouts, layoutName);
}

TEST_F(BandStyleVGTest, DrawLabelModeHidesComponents) {
  VG style;
  // Turned off by the user setting before the mode changes, to show that hiding by mode does not
  // touch this flag.
  style.displayLabelSagCurve()->setVisible(false);
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  for (int i = 0; i < VG::kDisplayCount; ++i) {
    // Mode 1 hides the general crest and sag labels, 12 and 13, and shows those by grade sign. The
    // tangent labels 9 to 11 serve both modes, and the projected labels from 24 on stay hidden in
    // both.
    const bool hidden = i == 12 || i == 13 || i >= 24;
    EXPECT_EQ(style.displayStyle2dAt(i)->isHidden(), hidden) << i;
  }
  style.setDrawLabelMode(RvPf::kDrawLabelMode0);
  // Going back restores exactly the initial state, so the mode can be switched repeatedly without
  // leaving components hidden.
  for (int i = 0; i < VG::kDisplayCount; ++i) EXPECT_EQ(style.displayStyle2dAt(i)->isHidden(), i >= 14) << i;
  // Visibility is left as it was.
  EXPECT_FALSE(style.displayLabelSagCurve()->visible());
}

}  // namespace rvpfvgstyletest
