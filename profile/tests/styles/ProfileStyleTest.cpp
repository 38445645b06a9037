/*
 * Checks a profile style's defaults, named components, view choice, copying, filing and class
 * registration. Most filing tests build a record as bytes, read it into a fresh style and compare
 * the settings and component lists with what went in. Records of older versions are put together
 * in two steps: a plain base-class style writes its lists, then a lambda writes the version number
 * and its fields by hand. One Values struct carries the expected settings through the setters, the
 * hand-written versions and the comparison, so a number changed in one of them must be changed in
 * the others. The suite setup has to register the classes before a test makes a style.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymutl.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rxboiler.h"

namespace {

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

// A style of the base class with component lists of any length, as older drawings hold them.
class ProfileStyleOlderLists : public RvDbObjectStyle {
public:
  // The 2D and 3D names are separate arguments so that one list can be short while the other is
  // full. The hatch count applies to both hatch lists, and 0 leaves them empty.
  ProfileStyleOlderLists(const std::vector<const ACHAR*>& names2d, const std::vector<const ACHAR*>& names3d,
                         int hatches) {
    // The first flag is true for each component, and the six-component test later expects the
    // components it read to be visible.
    for (const ACHAR* n : names2d)
      mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(n), this, true, false));
    for (const ACHAR* n : names3d)
      mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(CString(n), this, true, false));
    for (int i = 0; i < hatches; ++i) {
      mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(u"Штриховка"), this));
      mDisplayHatchStyles3d.push_back(std::make_unique<RvRsDisplayHatchStyle>(CString(u"Штриховка"), this));
    }
  }
};

// The current set of 13 without seven: the parabola, the 3D polyline, the solid line and the four
// design components. The upgrade tests expect those seven to be supplied on reading.
const std::vector<const ACHAR*> kProfileStyleSixNames = {u"Прямая",
                                                         u"Круговая кривая",
                                                         u"Стрелка направления",
                                                         u"Продолжение прямых",
                                                         u"Точка закрепления кривой",
                                                         u"Точка перелома профиля"};

class ProfileStyleTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // Runs before the first test of the suite, since making a style or asking for its class
  // descriptor needs the class registered.
  static void SetUpTestSuite() {
    // A function-local static runs its initialiser once per process, so a repeated run of the
    // suite does not register the classes a second time.
    static const bool registered = [] {
      rvpfviewtest::registerViewClasses();
      RvDbProfileStyle::rxInit();
      // Must come after rxInit: the runtime class tree is built from the classes registered so
      // far, and the registration test reads the parent class from it.
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
  }

  // The bytes of the base part of an older style with the lists given, then the rest written by hand.
  std::string olderStyleBytes(const ProfileStyleOlderLists& base, const std::function<void(AcDbDwgFiler&)>& rest) {
    return handBytes(&db, [&](AcDbDwgFiler& f) {
      // The helper class adds no filing of its own, so this writes just the base part: the lists
      // and whatever else the base class files. The profile style's version number must be the
      // first thing that rest writes.
      base.dwgOutFields(&f);
      rest(f);
    });
  }
};

// Every setting changed from its default, with values a reader cannot confuse.
RvDbProfileStyle::Values changedProfileStyleValues(const AcDbObjectId& textStyle) {
  // Starts from the defaults, so a setting added to the struct but not assigned below would keep
  // its default and a lost field could go unnoticed.
  RvDbProfileStyle::Values v;
  v.gripPVI = false;
  v.gripTangentMid = false;
  v.gripCurveMid = false;
  v.gripCurveStartEnd = false;
  v.gripCurveThrough = false;
  // The value is filed as one byte; writeProfileStyleVersion writes the same 2 by hand.
  v.curveFixingType = static_cast<RvDbProfileStyle::FixingType>(2);
  // These numbers reappear as literals in writeProfileStyleVersion, and both places must agree or
  // the older-version test fails. 37 and 12.5 also differ from the defaults of 20, which lets the
  // damage test notice a partly applied record.
  v.curveSegmentCount = 37;
  v.curveSegmentStep = 2.75;
  v.tangentSegmentCount = 4;
  v.chain3dStep = 5.5;
  v.showDimRadius = false;
  v.showDimGrade = false;
  v.useSnapRadius = false;
  v.snapRadius = 25.0;
  v.useSnapGrade = true;
  v.snapGrade = 0.005;
  v.useSnapStation = true;
  v.snapStation = 50.0;
  v.useSnapElevation = true;
  v.snapElevation = 0.25;
  // The caller chooses the id: the filing tests pass the drawing's standard text style, the copy
  // test passes a null id.
  v.workTextStyle = textStyle;
  v.workTextHeight = 3.5;
  v.workTextOffset = 1.25;
  v.workTextFormat = u"%.3f м";
  v.workPointStart = false;
  v.workPointEnd = false;
  v.workPointKilometre = false;
  v.workPointStationMajor = false;
  v.workPointStationMinor = false;
  v.workPointPVIProfile1 = false;
  v.workPointPVIProfile2 = false;
  v.workPointVGProfile1 = false;
  v.workPointVGProfile2 = false;
  v.workPointIntersect = false;
  v.workPointExtremumProfile1 = false;
  v.workPointExtremumProfile2 = false;
  v.workPointStationData = false;
  v.workPointStationMinorStep = 12.5;
  return v;
}

void setProfileStyleValues(RvDbProfileStyle& style, const RvDbProfileStyle::Values& v) {
// The included list expands this macro once per setting, so a setting added to the list is set
// here and compared below without touching either function. The macro must be defined before the
// include and undefined after it, because the next function defines it again with another body.
#define RVPF_PROFILE_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) style.SETTER(v.NAME);
#include "RvDbProfileStyleValues.inc"
#undef RVPF_PROFILE_STYLE_VALUE
}

void expectProfileStyleValues(const RvDbProfileStyle& style, const RvDbProfileStyle::Values& v) {
// Comparing with == inside EXPECT_TRUE asks nothing of the setting types but equality, and the
// streamed name tells which setting failed. Doubles are compared exactly, which holds because
// filing and copying must not alter a bit.
#define RVPF_PROFILE_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) EXPECT_TRUE(style.NAME() == v.NAME) << #NAME;
#include "RvDbProfileStyleValues.inc"
#undef RVPF_PROFILE_STYLE_VALUE
}

// One component index, with its name and visibility in the 2D list and in the 3D list.
struct ProfileStyleComponentRow {
  const ACHAR* name2d;
  bool visible2d;
  const ACHAR* name3d;
  bool visible3d;
};

// The position in the table is the component index, so the order matters. In 2D the first five are
// visible; in 3D just the parabola at 2 is. The names differ between the lists at index 1 alone.
constexpr ProfileStyleComponentRow kProfileStyleComponentRows[] = {
    {u"Прямая", true, u"Прямая", false},
    {u"Круговая кривая", true, u"Вертикальная кривая", false},
    {u"Параболическая кривая", true, u"Параболическая кривая", true},
    {u"Стрелка направления", true, u"Стрелка направления", false},
    {u"Продолжение прямых", true, u"Продолжение прямых", false},
    {u"Точка закрепления кривой", false, u"Точка закрепления кривой", false},
    {u"Точка перелома профиля", false, u"Точка перелома профиля", false},
    {u"3Д полилиния", false, u"3Д полилиния", false},
    {u"Цельная линия профиля", false, u"Цельная линия профиля", false},
    {u"Проектирование - Отметки насыпи", false, u"Проектирование - Отметки насыпи", false},
    {u"Проектирование - Отметки выемки", false, u"Проектирование - Отметки выемки", false},
    {u"Проектирование - Площадь насыпи", false, u"Проектирование - Площадь насыпи", false},
    {u"Проектирование - Площадь выемки", false, u"Проектирование - Площадь выемки", false},
};

TEST_F(ProfileStyleTest, NewStyleHasTheComponentsOfTheTable) {
  RvDbProfileStyle style;
  // The counts are asserted first so that a shorter list stops the test before the loop indexes
  // past its end.
  ASSERT_EQ(style.displayStyle2dCount(), 13);
  ASSERT_EQ(style.displayStyle3dCount(), 13);
  for (int i = 0; i < 13; ++i) {
    const ProfileStyleComponentRow& row = kProfileStyleComponentRows[i];
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(row.name2d)) << i;
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), row.visible2d) << i;
    EXPECT_EQ(style.displayStyle3dAt(i)->name(), CString(row.name3d)) << i;
    EXPECT_EQ(style.displayStyle3dAt(i)->visible(), row.visible3d) << i;
  }
  // The hatches form lists of their own with two entries, fill and cut, apart from the 13 line
  // components.
  ASSERT_EQ(style.displayHatchStyle2dCount(), 2);
  ASSERT_EQ(style.displayHatchStyle3dCount(), 2);
  EXPECT_EQ(style.display2dHatchAreaFill()->name(), CString(u"Площадь насыпи"));
  EXPECT_EQ(style.display3dHatchAreaFill()->name(), CString(u"Площадь насыпи"));
  EXPECT_EQ(style.display2dHatchAreaCut()->name(), CString(u"Площадь выемки"));
  EXPECT_EQ(style.display3dHatchAreaCut()->name(), CString(u"Площадь выемки"));
}

TEST_F(ProfileStyleTest, NamedAccessorsReturnTheComponentAtTheirIndex) {
  RvDbProfileStyle style;
  // The rows follow the index order of the component table. Pointers are compared, not names, so
  // an accessor that returned a different component with an equal name would still fail.
  const std::vector<std::pair<RvRsDisplayStyle*, RvRsDisplayStyle*>> rows = {
      {style.display2dTangent(), style.display3dTangent()},
      {style.display2dCurve(), style.display3dCurve()},
      {style.display2dParabola(), style.display3dParabola()},
      {style.display2dArrow(), style.display3dArrow()},
      {style.display2dExtension(), style.display3dExtension()},
      {style.display2dThrough(), style.display3dThrough()},
      {style.display2dPVI(), style.display3dPVI()},
      {style.display2dChain3d(), style.display3dChain3d()},
      {style.display2dSolidLine(), style.display3dSolidLine()},
      {style.display2dElevationFill(), style.display3dElevationFill()},
      {style.display2dElevationCut(), style.display3dElevationCut()},
      {style.display2dAreaFill(), style.display3dAreaFill()},
      {style.display2dAreaCut(), style.display3dAreaCut()},
  };
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(rows[i].first, style.displayStyle2dAt(i)) << i;
    EXPECT_EQ(rows[i].second, style.displayStyle3dAt(i)) << i;
  }
  // Fill is hatch 0 and cut is hatch 1; one is checked in 2D and the other in 3D.
  EXPECT_EQ(style.display2dHatchAreaFill(), style.displayHatchStyle2dAt(0));
  EXPECT_EQ(style.display3dHatchAreaCut(), style.displayHatchStyle3dAt(1));
}

TEST_F(ProfileStyleTest, ViewAccessorsGiveTheThreeDimensionalComponentOutsidePlanViews) {
  RvDbProfileStyle style;
  ASSERT_TRUE(style.display2dTangent()->visible());
  RvGiDisplayList list;
  RvGiRecordingOptions shaded;
  // A shading regeneration is not a plan view, which the assertion on isView2D confirms before the
  // accessors are tried.
  shaded.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext shadedContext(list, shaded);
  AcGiWorldDraw* wd = shadedContext.worldDraw();
  ASSERT_FALSE(RvDbObjectStyle::isView2D(wd));
  EXPECT_EQ(style.displayTangent(wd), style.display3dTangent());
  EXPECT_EQ(style.displayAreaCut(wd), style.display3dAreaCut());
  EXPECT_EQ(style.displayHatchAreaFill(wd), style.display3dHatchAreaFill());
  RvGiRecordingContext standard(list);
  AcGiWorldDraw* plan = standard.worldDraw();
  // Whether default recording options count as a plan view is asked, not assumed. The expected
  // component is picked from the answer, so the test holds for either one.
  const bool isPlan = RvDbObjectStyle::isView2D(plan);
  EXPECT_EQ(style.displayParabola(plan), isPlan ? style.display2dParabola() : style.display3dParabola());
  EXPECT_EQ(style.displayHatchAreaCut(plan), isPlan ? style.display2dHatchAreaCut() : style.display3dHatchAreaCut());
}

TEST_F(ProfileStyleTest, DefaultsFollowTheDrawing) {
  RvDbProfileStyle style;
  // Default-constructed values hold the fixed defaults. The text style and the format depend on
  // the surroundings and are filled in separately.
  RvDbProfileStyle::Values expected;
  expected.workTextStyle = acdbSymUtil()->textStyleStandardId(&db);
  expected.workTextFormat = style.workTextFormat();  // depends on whether a document is current
  expectProfileStyleValues(style, expected);
  // Literals repeat some of the defaults, because the comparison above takes its numbers from
  // Values and would not notice a default that changed there and in the style together.
  EXPECT_EQ(style.gripPVI(), true);
  EXPECT_EQ(style.curveSegmentCount(), 20u);
  EXPECT_EQ(style.tangentSegmentCount(), 10u);
  EXPECT_EQ(style.snapGrade(), 0.001);
  EXPECT_EQ(style.useSnapGrade(), false);
  EXPECT_EQ(style.workTextHeight(), 2.5);
  EXPECT_EQ(style.workTextOffset(), 0.5);
  EXPECT_EQ(style.workPointStationMinorStep(), 20.0);
  EXPECT_FALSE(style.workTextStyle().isNull());
}

TEST_F(ProfileStyleTest, SaveAndReloadKeepEveryFieldAndComponent) {
  RvDbProfileStyle source;
  const RvDbProfileStyle::Values values = changedProfileStyleValues(acdbSymUtil()->textStyleStandardId(&db));
  setProfileStyleValues(source, values);
  // Components are changed as well as settings, one in each list: the 3D tangent is not visible by
  // default, and the solid line gets a name outside the table.
  source.display3dTangent()->setVisible(true);
  source.display2dSolidLine()->setName(u"Своя линия");
  const std::string bytes = recordBytes(source, &db);
  RvDbProfileStyle again;
  ASSERT_EQ(readRecord(again, bytes, &db), Acad::eOk);
  expectProfileStyleValues(again, values);
  EXPECT_EQ(again.displayStyle2dCount(), 13);
  EXPECT_EQ(again.displayStyle3dCount(), 13);
  EXPECT_TRUE(again.display3dTangent()->visible());
  EXPECT_EQ(again.display2dSolidLine()->name(), CString(u"Своя линия"));
  // Writing the reloaded style again must give identical bytes, which also covers filed data that
  // the getters above do not show.
  EXPECT_EQ(recordBytes(again, &db), bytes);
}

TEST_F(ProfileStyleTest, CopiesTakeEveryFieldAndCopyFromRefusesOtherClasses) {
  RvDbProfileStyle source;
  // A null text style id shows that copying carries the id as it is and does not put the standard
  // style in its place.
  const RvDbProfileStyle::Values values = changedProfileStyleValues(AcDbObjectId::kNull);
  setProfileStyleValues(source, values);
  source.display2dArrow()->setVisible(false);
  RvDbProfileStyle target;
  ASSERT_EQ(target.copyFrom(&source), Acad::eOk);
  expectProfileStyleValues(target, values);
  EXPECT_FALSE(target.display2dArrow()->visible());
  // Different pointers with equal content mean that the target holds its own components, so a
  // later change to the source does not reach it.
  EXPECT_NE(target.display2dArrow(), source.display2dArrow());
  // clone returns a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<RvDbProfileStyle> cloned(static_cast<RvDbProfileStyle*>(source.clone()));
  expectProfileStyleValues(*cloned, values);
  // It shares the base class but is not a profile style. Had the refused copy taken the base part
  // first, the target would be left with 6 components, not 13.
  ProfileStyleOlderLists other(kProfileStyleSixNames, kProfileStyleSixNames, 0);
  RvDbProfileStyle untouched;
  EXPECT_EQ(untouched.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(untouched.displayStyle2dCount(), 13);
  EXPECT_EQ(untouched.curveSegmentCount(), 20u);
}

// Writes the settings of the version by hand, each group as that version files it.
void writeProfileStyleVersion(AcDbDwgFiler& f, Adesk::UInt32 version, const AcDbObjectId& textStyle) {
  // The layout grows with the version. Version 0 is the number alone; 2 adds the tangent count and
  // chain step, 3 the text settings, 4 the work points, 5 three more flags and a closing string,
  // which 6 no longer has.
  f.writeUInt32(version);
  if (version == 0) return;
  // The five grip flags.
  for (int i = 0; i < 5; ++i) f.writeBool(false);
  f.writeUInt8(2);
  f.writeUInt32(37);
  f.writeDouble(2.75);
  // This pair sits in the middle of the record, so a reader that took it from version 1 would
  // misread everything after it.
  if (version >= 2) {
    f.writeUInt32(4);
    f.writeDouble(5.5);
  }
  f.writeBool(false);
  f.writeBool(false);
  f.writeBool(false);
  f.writeDouble(25.0);
  f.writeBool(true);
  f.writeDouble(0.005);
  f.writeBool(true);
  f.writeDouble(50.0);
  f.writeBool(true);
  f.writeDouble(0.25);
  if (version < 3) return;
  f.writeHardPointerId(AcDbHardPointerId(textStyle));
  f.writeDouble(3.5);
  f.writeDouble(1.25);
  f.writeString(u"%.3f м");
  if (version < 4) return;
  // Ten flags from the start point to the intersection. The three flags of version 5 follow them
  // directly, before the minor step, and not at the end of the record.
  for (int i = 0; i < 10; ++i) f.writeBool(false);
  if (version >= 5) {
    for (int i = 0; i < 3; ++i) f.writeBool(false);
  }
  f.writeDouble(12.5);
  // Only version 5 carries this string. It belongs to no setting but must still be consumed, or
  // whatever follows it is read from the wrong place.
  if (version == 5) f.writeString(u"прежняя строка");
}

TEST_F(ProfileStyleTest, OlderVersionsReadTheirFieldsAndKeepTheRest) {
  const AcDbObjectId textStyle = acdbSymUtil()->textStyleStandardId(&db);
  const RvDbProfileStyle::Values changed = changedProfileStyleValues(textStyle);
  for (Adesk::UInt32 version = 0; version <= 6; ++version) {
    SCOPED_TRACE(version);
    RvDbProfileStyle fresh;
    RvDbProfileStyle::Values expected;
    // The text style and format are taken from the style before it reads, since a version that
    // lacks them must leave them alone.
    expected.workTextStyle = fresh.workTextStyle();
    expected.workTextFormat = fresh.workTextFormat();
    if (version >= 1) {
      // Expected starts as the full changed set, and each later block puts back the defaults of
      // the fields that the version lacks. Version 3, for example, skips the first two blocks and
      // takes the last two. Version 0 skips all of this and keeps every default.
      const RvDbProfileStyle::Values keep = expected;
      expected = changed;
      if (version < 2) {
        expected.tangentSegmentCount = keep.tangentSegmentCount;
        expected.chain3dStep = keep.chain3dStep;
      }
      if (version < 3) {
        expected.workTextStyle = keep.workTextStyle;
        expected.workTextHeight = keep.workTextHeight;
        expected.workTextOffset = keep.workTextOffset;
        expected.workTextFormat = keep.workTextFormat;
      }
      if (version < 4) {
        // The defaults are written out as true here; the changed set has false for each of them.
        expected.workPointStart = expected.workPointEnd = expected.workPointKilometre = true;
        expected.workPointStationMajor = expected.workPointStationMinor = true;
        expected.workPointPVIProfile1 = expected.workPointPVIProfile2 = true;
        expected.workPointVGProfile1 = expected.workPointVGProfile2 = expected.workPointIntersect = true;
        expected.workPointStationMinorStep = keep.workPointStationMinorStep;
      }
      if (version < 5) {
        expected.workPointExtremumProfile1 = expected.workPointExtremumProfile2 = true;
        expected.workPointStationData = true;
      }
    }
    RvDbProfileStyle current;
    const ProfileStyleOlderLists lists(kProfileStyleSixNames, kProfileStyleSixNames, 0);
    // A marker after the record shows that the reader took exactly the version's bytes.
    const std::string bytes = olderStyleBytes(lists, [&](AcDbDwgFiler& f) {
      writeProfileStyleVersion(f, version, textStyle);
      f.writeInt32(4242);
    });
    // A filer is made directly, without readRecord, because the test has to go on reading from the
    // same position after the record.
    AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, &db);
    ASSERT_EQ(fresh.dwgInFields(&filer), Acad::eOk);
    Adesk::Int32 marker = 0;
    // If version 5 left its closing string unread, this read would start inside the string and not
    // at 4242.
    EXPECT_EQ(filer.readInt32(&marker), Acad::eOk);
    EXPECT_EQ(marker, 4242);
    expectProfileStyleValues(fresh, expected);
    EXPECT_EQ(fresh.displayStyle2dCount(), 13);
  }
}

TEST_F(ProfileStyleTest, SixComponentListsComeUpToTheCurrentSet) {
  const ProfileStyleOlderLists lists(kProfileStyleSixNames, kProfileStyleSixNames, 0);
  // Version 0 holds no settings, so the result depends on the list upgrade alone.
  const std::string bytes = olderStyleBytes(lists, [](AcDbDwgFiler& f) { f.writeUInt32(0); });
  RvDbProfileStyle style;
  ASSERT_EQ(readRecord(style, bytes, &db), Acad::eOk);
  // The six read (all visible as written), the chain and the design components appended not visible,
  // the parabola at 2 and the solid line at 8 inserted visible.
  const std::vector<std::pair<const ACHAR*, bool>> expected = {
      {u"Прямая", true},
      {u"Круговая кривая", true},
      {u"Параболическая кривая", true},
      {u"Стрелка направления", true},
      {u"Продолжение прямых", true},
      {u"Точка закрепления кривой", true},
      {u"Точка перелома профиля", true},
      {u"3Д полилиния", false},
      {u"Цельная линия профиля", true},
      {u"Проектирование - Отметки насыпи", false},
      {u"Проектирование - Отметки выемки", false},
      {u"Проектирование - Площадь насыпи", false},
      {u"Проектирование - Площадь выемки", false},
  };
  // Six read plus the chain and four design components make 11. Inserting the parabola at 2 makes
  // 12 and moves the chain to 7; the solid line at 8 then lands just behind the chain and makes
  // 13.
  ASSERT_EQ(style.displayStyle2dCount(), 13);
  ASSERT_EQ(style.displayStyle3dCount(), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(expected[i].first)) << i;
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), expected[i].second) << i;
    // The 3D list is checked against the same names: the curve at index 1 keeps the name it was
    // read with and does not take the 3D name that a new style gives it.
    EXPECT_EQ(style.displayStyle3dAt(i)->name(), CString(expected[i].first)) << i;
    EXPECT_EQ(style.displayStyle3dAt(i)->visible(), expected[i].second) << i;
  }
  // The record was written with no hatches, so both entries of each list come from the upgrade.
  ASSERT_EQ(style.displayHatchStyle2dCount(), 2);
  ASSERT_EQ(style.displayHatchStyle3dCount(), 2);
  EXPECT_EQ(style.display2dHatchAreaCut()->name(), CString(u"Площадь выемки"));
  EXPECT_EQ(style.display3dHatchAreaFill()->name(), CString(u"Площадь насыпи"));
  // The upgraded style survives a save and a reload unchanged.
  RvDbProfileStyle again;
  ASSERT_EQ(readRecord(again, recordBytes(style, &db), &db), Acad::eOk);
  // A second upgrade of a list that is already full would shift these names.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(again.displayStyle3dAt(i)->name(), CString(expected[i].first)) << i;
}

TEST_F(ProfileStyleTest, EachComponentListIsUpgradedByItsOwnLength) {
  std::vector<const ACHAR*> thirteen;
  for (const ProfileStyleComponentRow& row : kProfileStyleComponentRows) thirteen.push_back(row.name2d);
  struct Case {
    std::vector<const ACHAR*> names2d, names3d;
  };
  // One list is full and the other short, then the reverse. If the length of one list decided for
  // both, the full list would grow past 13 or the short one would stay at six.
  const Case cases[] = {{thirteen, kProfileStyleSixNames}, {kProfileStyleSixNames, thirteen}};
  for (const Case& c : cases) {
    const ProfileStyleOlderLists lists(c.names2d, c.names3d, 2);
    RvDbProfileStyle style;
    ASSERT_EQ(readRecord(style, olderStyleBytes(lists, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db), Acad::eOk);
    ASSERT_EQ(style.displayStyle2dCount(), 13);
    ASSERT_EQ(style.displayStyle3dCount(), 13);
    for (int i = 0; i < 13; ++i) {
      EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(kProfileStyleComponentRows[i].name2d)) << i;
      // Both lists were written from the 2D names, so the 2D column is the right one for 3D as
      // well.
      EXPECT_EQ(style.displayStyle3dAt(i)->name(), CString(kProfileStyleComponentRows[i].name2d)) << i;
    }
    // Two hatches were written and two must remain, so nothing is appended to a complete hatch
    // list.
    EXPECT_EQ(style.displayHatchStyle2dCount(), 2);
    EXPECT_EQ(style.displayHatchStyle3dCount(), 2);
  }
}

TEST_F(ProfileStyleTest, NewerVersionIsRefusedAfterTheListsAreUpgraded) {
  const ProfileStyleOlderLists lists(kProfileStyleSixNames, kProfileStyleSixNames, 0);
  RvDbProfileStyle style;
  // The versions read elsewhere in these tests end at 6, so 7 stands for a later one. The refusal
  // must not leave the lists at the six components of the record, and the settings keep their
  // defaults.
  EXPECT_EQ(readRecord(style, olderStyleBytes(lists, [](AcDbDwgFiler& f) { f.writeUInt32(7); }), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(style.displayStyle2dCount(), 13);
  EXPECT_EQ(style.displayStyle3dCount(), 13);
  EXPECT_EQ(style.curveSegmentCount(), 20u);
}

TEST_F(ProfileStyleTest, DamagedRecordsNeverCrashAndLeaveTheSettings) {
  RvDbProfileStyle source;
  setProfileStyleValues(source, changedProfileStyleValues(acdbSymUtil()->textStyleStandardId(&db)));
  const std::string valid = recordBytes(source, &db);
  // One style takes every prefix: each is refused and leaves the style as it was made.
  RvDbProfileStyle read;
  // The bytes of the untouched style are kept so that the final comparison covers everything
  // filed, not just the four getters checked for each prefix.
  const std::string made = recordBytes(read, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    // The full record holds 37 and 12.5 here, so a value assigned before the reader noticed the
    // missing end would show.
    EXPECT_EQ(read.curveSegmentCount(), 20u);
    EXPECT_EQ(read.workPointStationMinorStep(), 20.0);
    EXPECT_EQ(read.displayStyle2dCount(), 13);
    EXPECT_EQ(read.displayStyle3dCount(), 13);
  });
  EXPECT_EQ(recordBytes(read, &db), made);
  rvpfviewtest::DamageScratch<RvDbProfileStyle> scratch([] { return std::make_unique<RvDbProfileStyle>(); });
  // A changed byte can still give a readable record, so no status is expected. Lower bounds are
  // used because a damaged record may leave more components than usual, but not fewer than the
  // named accessors index.
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    scratch.read(bytes, &db);
    EXPECT_GE(scratch.record().displayStyle2dCount(), 13);
    EXPECT_GE(scratch.record().displayHatchStyle3dCount(), 2);
  });
  rvdamage::writeSeed("profile_style", "profile_style", valid);
}

TEST_F(ProfileStyleTest, RegisteredUnderItsDxfName) {
  AcRxClass* cls = RvDbProfileStyle::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CString(cls->name()), CString(u"RvDbProfileStyle"));
  EXPECT_EQ(CString(cls->dxfName()), CString(u"RVDBPROFILESTYLE"));
  EXPECT_EQ(cls->myParent(), RvDbObjectStyle::desc());
  // create returns a new object that the caller owns. The cast gives null for an object of another
  // class, so this shows that the registered name really makes a profile style.
  std::unique_ptr<AcRxObject> made(cls->create());
  EXPECT_NE(RvDbProfileStyle::cast(made.get()), nullptr);
}

}  // namespace
