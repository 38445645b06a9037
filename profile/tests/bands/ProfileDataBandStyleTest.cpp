// The profile data band style: kinds, display components, settings, copies, the bound layouts and their
// callbacks, the default layouts and their variants, filing in every stored version and damaged records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvStValue.h"
#include "acdocman.h"
#include "afxdisp.h"
#include "rvdamage.h"
#include "rxboiler.h"
#include "rvtestfolder.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
using DataBand = RvDbProfileViewBandStyleProfile;

// The static local runs the lambda once per process, so a second call does nothing and no class is
// registered twice. The order matters: the shared view classes come first, then the data band
// class, and acrxBuildClassHierarchy last, because it links the runtime classes that have been
// initialised by then.
void registerDataBandClasses() {
  static const bool registered = [] {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandStyleProfile::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

// Google Test builds a new fixture object for each test, so context starts from its own defaults
// every time and a test may write to it freely. The class registration runs once for the suite,
// before the first test, because the tests construct, cast, clone and open styles through the
// runtime class.
class DataBandStyleTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerDataBandClasses(); }
  // The drawing context the label callbacks are asked through, as the full drawing fills it.
  DataBand::LayoutData context;
};

// The 29 display components of a complete style, in order, with the visibility of a new style.
struct DataBandDisplayRow {
  // The expected name and default visibility sit side by side, so the same row serves the name
  // checks, the visibility check of a new style and the name lists of older records.
  const char16_t* name;
  bool visible;
};
// The row order is itself a checked rule. Rows 0 to 2 belong to the band, rows 3 to 20 belong to
// the eighteen label kinds so that kind k has row k + 3, and rows 21 to 28 are the projected
// graphics. For example, kind 17 is row 20. Helpers below pick rows by index, so inserting a row
// shifts the stored name lists and the kind names as well.
const DataBandDisplayRow kDataBandDisplayRows[] = {
    {u"Граница полоски", true},
    {u"Граница заголовка", true},
    {u"Текст заголовка", true},
    {u"Точка начала", true},
    {u"Километры", true},
    {u"Пикеты", true},
    {u"Дополнительные точки", false},
    {u"Резаные пикеты", true},
    {u"Неправильные пикеты", false},
    {u"Точка конца", true},
    {u"Вершины Профиля 1", false},
    {u"Вершины Профиля 2", false},
    {u"Точки ВГ Профиля 1", false},
    {u"Точки ВГ Профиля 2", false},
    {u"Точки нулевых работ", false},
    {u"Экстремумы кривых Профиля 1 (+)", false},
    {u"Экстремумы кривых Профиля 1 (-)", false},
    {u"Экстремумы кривых Профиля 2 (+)", false},
    {u"Экстремумы кривых Профиля 2 (-)", false},
    {u"Пикетажные данные", false},
    {u"Расстояния", false},
    {u"Проектная графика – Километры", true},
    {u"Проектная графика – Пикеты", true},
    {u"Проектная графика – Отметки", true},
    {u"Проектная графика – Рабочие отметки", true},
    {u"Проектная графика – Расстояния – Подписи", true},
    {u"Проектная графика – Расстояния – Границы", true},
    {u"Проектная графика – Резаные пикеты – Подписи", true},
    {u"Проектная графика – Резаные пикеты – Границы", true},
};
// The total is 3 band components, 18 kinds and 8 projected components. If a kind is added, both
// constants, the table and the index lists of the older versions have to move together.
constexpr int kDataBandDisplays = 29;
constexpr int kDataBandKinds = 18;

void expectDataBandDisplayNames(const DataBand& style) {
  // The count is asserted, not just expected, because the loop indexes both the style and the
  // table; a shorter style list would otherwise be read past its end. A failed assertion leaves
  // this helper, but the calling test goes on.
  ASSERT_EQ(style.displayStyle2dCount(), kDataBandDisplays);
  for (int i = 0; i < kDataBandDisplays; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->name(), CString(kDataBandDisplayRows[i].name)) << i;
  }
}

void expectSameDataBandSettings(const DataBand& a, const DataBand& b) {
  // The checks are expectations with the setting's name streamed in, so one run reports each
  // differing setting instead of stopping at the first. Doubles are compared exactly, which is
  // right here because a copy or a filed record has to give back the same bits. A setting added to
  // the style needs a line here and in changeEveryDataBandSetting, or the copy and filing tests
  // cannot notice its loss.
  EXPECT_EQ(a.precision(), b.precision()) << "precision";
  EXPECT_EQ(a.kilometreRatio(), b.kilometreRatio()) << "kilometreRatio";
  EXPECT_EQ(a.kilometreShift(), b.kilometreShift()) << "kilometreShift";
  EXPECT_EQ(a.stationDigit(), b.stationDigit()) << "stationDigit";
  EXPECT_EQ(a.stationShift(), b.stationShift()) << "stationShift";
  EXPECT_EQ(a.pointInterval(), b.pointInterval()) << "pointInterval";
  EXPECT_EQ(a.stationUse(), b.stationUse()) << "stationUse";
  EXPECT_EQ(a.pointUse(), b.pointUse()) << "pointUse";
  EXPECT_EQ(a.profile1UsePVI(), b.profile1UsePVI()) << "profile1UsePVI";
  EXPECT_EQ(a.profile2UsePVI(), b.profile2UsePVI()) << "profile2UsePVI";
  EXPECT_EQ(a.profile1UseVGP(), b.profile1UseVGP()) << "profile1UseVGP";
  EXPECT_EQ(a.profile2UseVGP(), b.profile2UseVGP()) << "profile2UseVGP";
  EXPECT_EQ(a.stationDataUse(), b.stationDataUse()) << "stationDataUse";
  EXPECT_EQ(a.equationUse(), b.equationUse()) << "equationUse";
  EXPECT_EQ(a.muteDistance(), b.muteDistance()) << "muteDistance";
  EXPECT_EQ(a.useProjectGraphic(), b.useProjectGraphic()) << "useProjectGraphic";
  EXPECT_EQ(a.projectGraphicMode(), b.projectGraphicMode()) << "projectGraphicMode";
  EXPECT_EQ(a.projMinTextDist(), b.projMinTextDist()) << "projMinTextDist";
  EXPECT_EQ(a.projKilometreTextHeight(), b.projKilometreTextHeight()) << "projKilometreTextHeight";
  EXPECT_EQ(a.projStationTextHeight(), b.projStationTextHeight()) << "projStationTextHeight";
  EXPECT_EQ(a.projKilometreFormat(), b.projKilometreFormat()) << "projKilometreFormat";
  EXPECT_EQ(a.projStationFormat(), b.projStationFormat()) << "projStationFormat";
  EXPECT_EQ(a.projElevationTextHeight(), b.projElevationTextHeight()) << "projElevationTextHeight";
  EXPECT_EQ(a.projElevationFormat(), b.projElevationFormat()) << "projElevationFormat";
  EXPECT_EQ(a.projElevationDifferenceTextHeight(), b.projElevationDifferenceTextHeight())
      << "projElevationDifferenceTextHeight";
  EXPECT_EQ(a.projElevationDifferenceFormat(), b.projElevationDifferenceFormat()) << "projElevationDifferenceFormat";
  EXPECT_EQ(a.projPointStart(), b.projPointStart()) << "projPointStart";
  EXPECT_EQ(a.projPointEnd(), b.projPointEnd()) << "projPointEnd";
  EXPECT_EQ(a.projPointKilometre(), b.projPointKilometre()) << "projPointKilometre";
  EXPECT_EQ(a.projPointStationMajor(), b.projPointStationMajor()) << "projPointStationMajor";
  EXPECT_EQ(a.projPointStationMinor(), b.projPointStationMinor()) << "projPointStationMinor";
  EXPECT_EQ(a.projPointStationMinorStep(), b.projPointStationMinorStep()) << "projPointStationMinorStep";
  EXPECT_EQ(a.projPointPVIProfile1(), b.projPointPVIProfile1()) << "projPointPVIProfile1";
  EXPECT_EQ(a.projPointPVIProfile2(), b.projPointPVIProfile2()) << "projPointPVIProfile2";
  EXPECT_EQ(a.projPointVGProfile1(), b.projPointVGProfile1()) << "projPointVGProfile1";
  EXPECT_EQ(a.projPointVGProfile2(), b.projPointVGProfile2()) << "projPointVGProfile2";
  EXPECT_EQ(a.projPointStationData(), b.projPointStationData()) << "projPointStationData";
  EXPECT_EQ(a.projPointIntersect(), b.projPointIntersect()) << "projPointIntersect";
  EXPECT_EQ(a.projPointExtremumProfile1(), b.projPointExtremumProfile1()) << "projPointExtremumProfile1";
  EXPECT_EQ(a.projPointExtremumProfile2(), b.projPointExtremumProfile2()) << "projPointExtremumProfile2";
  EXPECT_EQ(a.projDistanceTextHeight(), b.projDistanceTextHeight()) << "projDistanceTextHeight";
  EXPECT_EQ(a.projEquationTextHeight(), b.projEquationTextHeight()) << "projEquationTextHeight";
  EXPECT_EQ(a.projDistanceFormat(), b.projDistanceFormat()) << "projDistanceFormat";
  EXPECT_EQ(a.projEquationFormat(), b.projEquationFormat()) << "projEquationFormat";
  EXPECT_EQ(a.projMinTextHeight(), b.projMinTextHeight()) << "projMinTextHeight";
  EXPECT_EQ(a.irregularPrecision(), b.irregularPrecision()) << "irregularPrecision";
  EXPECT_EQ(a.distanceSDPercent(), b.distanceSDPercent()) << "distanceSDPercent";
  EXPECT_EQ(a.roundDistance(), b.roundDistance()) << "roundDistance";
  EXPECT_EQ(a.roundDistancePrecision(), b.roundDistancePrecision()) << "roundDistancePrecision";
}

// The bytes a layout files, to compare layouts whole.
std::string dataBandLayoutBytes(const RvRsLabelLayout& layout, AcDbDatabase* db) {
  // This sees just what the layout files. A property that is not filed, such as the view scales,
  // can differ between two layouts whose bytes are equal, and the test that keeps the view scales
  // relies on that.
  return handBytes(db, [&](AcDbDwgFiler& f) { layout.dwgOutFields(&f); });
}

// The settings, height, title, display components and layout sizes; the layouts' contents are left to
// the caller.
void expectSameDataBandFields(DataBand& a, DataBand& b) {
  expectSameDataBandSettings(a, b);
  EXPECT_EQ(a.height(), b.height());
  EXPECT_EQ(a.titleTextContent(), b.titleTextContent());
  // The loop below reads both lists by the same index, so unequal counts have to stop the helper
  // here. The layout counts further down are then skipped too.
  ASSERT_EQ(a.displayStyle2dCount(), b.displayStyle2dCount());
  for (int i = 0; i < a.displayStyle2dCount(); ++i) {
    EXPECT_EQ(a.displayStyle2dAt(i)->name(), b.displayStyle2dAt(i)->name()) << i;
    EXPECT_EQ(a.displayStyle2dAt(i)->visible(), b.displayStyle2dAt(i)->visible()) << i;
  }
  // Only the number of labels is compared, which is cheap enough to repeat after each damaged
  // prefix. A caller that needs the contents uses expectSameDataBand or compares the filed
  // records.
  for (int kind = 0; kind < kDataBandKinds; ++kind) {
    EXPECT_EQ(a.layoutOfKind(kind).count(), b.layoutOfKind(kind).count()) << kind;
  }
}

// Equality is checked in two steps: first the fields, with a named message for each, then the
// filed bytes of the layouts kind by kind. A byte mismatch tells which kind differs but not which
// label property, so the count check before it helps to narrow the cause.
void expectSameDataBand(DataBand& a, DataBand& b, AcDbDatabase* db) {
  expectSameDataBandFields(a, b);
  for (int kind = 0; kind < kDataBandKinds; ++kind) {
    EXPECT_EQ(dataBandLayoutBytes(a.layoutOfKind(kind), db), dataBandLayoutBytes(b.layoutOfKind(kind), db)) << kind;
  }
}

// Every setting changed from its default.
void changeEveryDataBandSetting(DataBand& style) {
  // The numbers are all different, so two settings swapped by a copy or by the filing code show up
  // as two mismatches. The fractions end in .25, which a double holds exactly. The switches can
  // only be flipped from their defaults: stationUse starts true and becomes false, pointUse starts
  // false and becomes true. Changing a default in the style therefore means changing the flag
  // here.
  style.setPrecision(7);
  style.setKilometreRatio(8);
  style.setKilometreShift(true);
  style.setStationDigit(10);
  style.setStationShift(true);
  style.setPointInterval(5.25);
  style.setStationUse(false);
  style.setPointUse(true);
  style.setProfile1UsePVI(true);
  style.setProfile2UsePVI(true);
  style.setProfile1UseVGP(false);
  style.setProfile2UseVGP(false);
  style.setStationDataUse(false);
  style.setEquationUse(true);
  style.setMuteDistance(14.25);
  style.setUseProjectGraphic(true);
  style.setProjectGraphicMode(RvPf::kProjectGraphicDistance);
  style.setProjMinTextDist(17.25);
  style.setProjKilometreTextHeight(18.25);
  style.setProjStationTextHeight(19.25);
  style.setProjKilometreFormat(CString(u"формат 20"));
  style.setProjStationFormat(CString(u"формат 21"));
  style.setProjElevationTextHeight(22.25);
  style.setProjElevationFormat(CString(u"формат 23"));
  style.setProjElevationDifferenceTextHeight(24.25);
  style.setProjElevationDifferenceFormat(CString(u"формат 25"));
  style.setProjPointStart(false);
  style.setProjPointEnd(false);
  style.setProjPointKilometre(false);
  style.setProjPointStationMajor(false);
  style.setProjPointStationMinor(false);
  style.setProjPointStationMinorStep(31.25);
  style.setProjPointPVIProfile1(false);
  style.setProjPointPVIProfile2(false);
  style.setProjPointVGProfile1(false);
  style.setProjPointVGProfile2(false);
  style.setProjPointStationData(false);
  style.setProjPointIntersect(false);
  style.setProjPointExtremumProfile1(false);
  style.setProjPointExtremumProfile2(false);
  style.setProjDistanceTextHeight(40.25);
  style.setProjEquationTextHeight(41.25);
  style.setProjDistanceFormat(CString(u"формат 42"));
  style.setProjEquationFormat(CString(u"формат 43"));
  style.setProjMinTextHeight(44.25);
  style.setIrregularPrecision(45.25);
  style.setDistanceSDPercent(46.25);
  style.setRoundDistance(false);
  style.setRoundDistancePrecision(55);
}

// A name, title, settings, display components and labels unlike those of a new style and of the record
// the damage test cuts. The precision is 77 and the station layout stays empty, as that test's older
// checks expect; the labels are few, so that comparing the filed record after every prefix stays cheap.
void setOwnDataBandSettings(DataBand& style) {
  style.setName(u"Отметки проекта");
  style.setDescription(u"Проектные отметки по пикетам");
  style.setHeight(13.5);
  style.setTitleWidth(64.0);
  style.setTitleTextContent(u"Проектные данные");
  style.setTitleTextAttachmentType(6);
  style.setDrawLabelMode(RvPf::kDrawLabelMode1);
  // The value 77 differs from the default 4 and from the 7 written by changeEveryDataBandSetting.
  // If a refused record leaked its precision into the style, the getter would answer 7 and the
  // damage test would fail.
  style.setPrecision(77);
  style.setPointInterval(12.5);
  style.setProjStationFormat(CString(u"км+"));
  // One component is flipped in each of the three groups: band border from visible to hidden,
  // zero-work points from hidden to visible, projected stations from visible to hidden. A refused
  // read that rebuilt any of these groups from defaults would lose its flip.
  style.displayBandBorder()->setVisible(false);
  style.displayIntersect()->setVisible(true);
  style.displayProjStation()->setVisible(false);
  auto* kilometre = new RvRsLabelEntityText;
  kilometre->setName(u"Километр");
  kilometre->height() = 4.25;
  kilometre->offsetX() = 2.5;
  style.layoutKilometre().append(kilometre);
  style.layoutDistance().append(new RvRsLabelEntityLine);
}

// The registry lists the style's own eighteen layouts under the kind names, in kind order.
void expectDataBandRegistry(DataBand& style) {
  // The checks compare addresses, not contents. After a copy, a registry that still pointed at the
  // source's layouts would hold equal labels and pass any comparison by value, but it would edit
  // or draw from the wrong object, or from a destroyed one. That is why the copy, reload and
  // damage tests call this after comparing the fields.
  ASSERT_EQ(style.layoutCount(RvPf::kDrawLabelMode0), kDataBandKinds);
  ASSERT_EQ(style.layoutCount(RvPf::kDrawLabelMode1), kDataBandKinds);
  for (int kind = 0; kind < kDataBandKinds; ++kind) {
    EXPECT_EQ(style.layoutObjectAt(kind, RvPf::kDrawLabelMode0), &style.layoutOfKind(kind)) << kind;
    // The kind's caption is taken from the display table, three rows further on because of the
    // band's own components. Kind 0 gives row 3 and kind 17 gives row 20, so a layout and its
    // display component have to carry the same name.
    EXPECT_EQ(style.layoutNameAt(kind, RvPf::kDrawLabelMode1), CString(kDataBandDisplayRows[kind + 3].name)) << kind;
    EXPECT_EQ(style.layoutOfKind(kind).ownerStyle(), &style) << kind;
  }
}

// A variant of another type gives -12345, a number none of the tests expects, so a value answered
// with the wrong type fails the comparison instead of being read from the wrong member of the
// union.
double dataBandReal(const COleVariant& value) { return value.vt == VT_R8 ? value.dblVal : -12345.0; }

// A variant that is not a string, or holds a null string pointer, gives empty text. Tests that use
// this compare with a text that is not empty, so a replaced variant cannot pass by accident.
std::u16string dataBandText(const COleVariant& value) {
  return value.vt == VT_BSTR && value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}
}  // namespace

// The accessors, the index order and the defaults are checked on a style nobody has touched. Older
// records that lack a setting fall back on these same defaults, so a changed default here also
// changes what OlderVersionsReadToTheCurrentForm must expect.
TEST_F(DataBandStyleTest, NewStyleKindsDisplaysAndDefaults) {
  DataBand style;
  EXPECT_EQ(style.height(), 10.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Данные профиля"));
  expectDataBandDisplayNames(style);
  for (int i = 0; i < kDataBandDisplays; ++i) {
    EXPECT_EQ(style.displayStyle2dAt(i)->visible(), kDataBandDisplayRows[i].visible) << i;
  }
  // Four named accessors are tied to their positions: rows 3 and 20 are the first and last kinds,
  // rows 21 and 28 the first and last projected components. An accessor bound one place off would
  // miss at one of these ends.
  EXPECT_EQ(style.displayStartPoint(), style.displayStyle2dAt(3));
  EXPECT_EQ(style.displayDistance(), style.displayStyle2dAt(20));
  EXPECT_EQ(style.displayProjKilometre(), style.displayStyle2dAt(21));
  EXPECT_EQ(style.displayProjEquationBorder(), style.displayStyle2dAt(28));
  expectDataBandRegistry(style);
  // The first and last named layouts have to be the very objects that layoutOfKind returns, not
  // copies, because the code writes labels through one path and reads them through the other.
  EXPECT_EQ(&style.layoutStartPoint(), &style.layoutOfKind(0));
  EXPECT_EQ(&style.layoutDistance(), &style.layoutOfKind(17));
  for (int kind = 0; kind < kDataBandKinds; ++kind) EXPECT_EQ(style.layoutOfKind(kind).count(), 0) << kind;
  EXPECT_EQ(style.precision(), 4) << "precision";
  EXPECT_EQ(style.kilometreRatio(), 10) << "kilometreRatio";
  EXPECT_EQ(style.kilometreShift(), false) << "kilometreShift";
  EXPECT_EQ(style.stationDigit(), 1) << "stationDigit";
  EXPECT_EQ(style.stationShift(), false) << "stationShift";
  EXPECT_EQ(style.pointInterval(), 50.0) << "pointInterval";
  EXPECT_EQ(style.stationUse(), true) << "stationUse";
  EXPECT_EQ(style.pointUse(), false) << "pointUse";
  EXPECT_EQ(style.profile1UsePVI(), false) << "profile1UsePVI";
  EXPECT_EQ(style.profile2UsePVI(), false) << "profile2UsePVI";
  EXPECT_EQ(style.profile1UseVGP(), true) << "profile1UseVGP";
  EXPECT_EQ(style.profile2UseVGP(), true) << "profile2UseVGP";
  EXPECT_EQ(style.stationDataUse(), true) << "stationDataUse";
  EXPECT_EQ(style.equationUse(), false) << "equationUse";
  EXPECT_EQ(style.muteDistance(), 100.0) << "muteDistance";
  EXPECT_EQ(style.useProjectGraphic(), false) << "useProjectGraphic";
  EXPECT_EQ(style.projectGraphicMode(), RvPf::kProjectGraphicNone) << "projectGraphicMode";
  EXPECT_EQ(style.projMinTextDist(), 0.2) << "projMinTextDist";
  EXPECT_EQ(style.projKilometreTextHeight(), 2.0) << "projKilometreTextHeight";
  EXPECT_EQ(style.projStationTextHeight(), 2.0) << "projStationTextHeight";
  EXPECT_EQ(style.projElevationTextHeight(), 2.0) << "projElevationTextHeight";
  EXPECT_EQ(style.projElevationDifferenceTextHeight(), 2.0) << "projElevationDifferenceTextHeight";
  EXPECT_EQ(style.projPointStart(), true) << "projPointStart";
  EXPECT_EQ(style.projPointEnd(), true) << "projPointEnd";
  EXPECT_EQ(style.projPointKilometre(), true) << "projPointKilometre";
  EXPECT_EQ(style.projPointStationMajor(), true) << "projPointStationMajor";
  EXPECT_EQ(style.projPointStationMinor(), true) << "projPointStationMinor";
  EXPECT_EQ(style.projPointStationMinorStep(), 20.0) << "projPointStationMinorStep";
  EXPECT_EQ(style.projPointPVIProfile1(), true) << "projPointPVIProfile1";
  EXPECT_EQ(style.projPointPVIProfile2(), true) << "projPointPVIProfile2";
  EXPECT_EQ(style.projPointVGProfile1(), true) << "projPointVGProfile1";
  EXPECT_EQ(style.projPointVGProfile2(), true) << "projPointVGProfile2";
  EXPECT_EQ(style.projPointStationData(), true) << "projPointStationData";
  EXPECT_EQ(style.projPointIntersect(), true) << "projPointIntersect";
  EXPECT_EQ(style.projPointExtremumProfile1(), true) << "projPointExtremumProfile1";
  EXPECT_EQ(style.projPointExtremumProfile2(), true) << "projPointExtremumProfile2";
  EXPECT_EQ(style.projDistanceTextHeight(), 2.0) << "projDistanceTextHeight";
  EXPECT_EQ(style.projEquationTextHeight(), 2.0) << "projEquationTextHeight";
  EXPECT_EQ(style.projMinTextHeight(), 0.5) << "projMinTextHeight";
  EXPECT_EQ(style.irregularPrecision(), 0.01) << "irregularPrecision";
  EXPECT_EQ(style.distanceSDPercent(), 1.0) << "distanceSDPercent";
  EXPECT_EQ(style.roundDistance(), true) << "roundDistance";
  EXPECT_EQ(style.roundDistancePrecision(), 0) << "roundDistancePrecision";
  // No current document in the tests: the drawing-wide formats stay empty; the station format is fixed.
  ASSERT_EQ(acDocManager->curDocument(), nullptr);
  for (const CString& format :
       {style.projKilometreFormat(), style.projElevationFormat(), style.projElevationDifferenceFormat(),
        style.projDistanceFormat(), style.projEquationFormat()}) {
    EXPECT_TRUE(format.IsEmpty());
  }
  EXPECT_EQ(style.projStationFormat(), CString(u"Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Ol_s"));
  // Valid kinds run from 0 to 17. The two nearest numbers outside that range give an empty name,
  // so a caller can ask with an index it has not checked yet.
  EXPECT_EQ(DataBand::kindName(-1), CString());
  EXPECT_EQ(DataBand::kindName(18), CString());
}

TEST_F(DataBandStyleTest, SettersStoreValuesAsGiven) {
  DataBand style;
  changeEveryDataBandSetting(style);
  DataBand fresh;
  // Every getter answers the changed value: none equals the default any more.
  EXPECT_NE(style.precision(), fresh.precision());
  EXPECT_EQ(style.projectGraphicMode(), RvPf::kProjectGraphicDistance);
  EXPECT_EQ(style.projEquationFormat(), CString(u"формат 43"));
  // The setters do not clamp or reject anything: a negative interval and a zero step or ratio come
  // back as given. Code that uses these values has to cope with them itself, as
  // intermediateStations does by answering an empty list for a step of -50 or 0.
  style.setPointInterval(-50.0);
  style.setProjPointStationMinorStep(0.0);
  style.setKilometreRatio(0);
  EXPECT_EQ(style.pointInterval(), -50.0);
  EXPECT_EQ(style.projPointStationMinorStep(), 0.0);
  EXPECT_EQ(style.kilometreRatio(), 0);
}

// The function gives the multiples of the step that lie strictly between the two ends. The
// multiples count from zero, not from the start: from 10 to 160 by 50 the answer is 50, 100, 150
// and not 60, 110. An end that is itself a multiple is left out, so 0 to 200 gives three stations
// and 0 to 50 gives none.
TEST_F(DataBandStyleTest, IntermediateStationsEndForAnyStep) {
  struct Case {
    double from, to, step;
    std::vector<double> expected;
  } cases[] = {
      {0, 200, 50, {50, 100, 150}}, {10, 160, 50, {50, 100, 150}},
      {100, 250, 100, {200}},       {0, 50, 50, {}},
      {0, 1000, -50, {}},           {0, 1000, 0, {}},
      {0, 1000, NAN, {}},           {0, 1000, INFINITY, {}},
      {500, 100, 50, {}},           {0, 1e12, 1e-3, {}},
  };
  // The remaining rows guard against loops that do not end. A negative, zero, NaN or infinite
  // step, or a start beyond the end, gives an empty list. So does a range from 0 to 1e12 by 0.001,
  // which would otherwise ask for about 1e15 points and exhaust the memory.
  for (const Case& c : cases) {
    EXPECT_EQ(DataBand::intermediateStations(c.from, c.to, c.step), c.expected)
        << c.from << " " << c.to << " " << c.step;
  }
  // A view from 0 to 1000 with interval 50: 50, 100, ... 950.
  const std::vector<double> points = DataBand::intermediateStations(0, 1000, 50);
  // There are 1000 / 50 = 20 steps in the range, and the last one falls on the end, which is
  // excluded; that leaves 19 stations, with index 0 holding 50 and index 18 holding 950.
  ASSERT_EQ(points.size(), 19u);
  for (size_t i = 0; i < points.size(); ++i) EXPECT_DOUBLE_EQ(points[i], 50.0 * (i + 1)) << i;
}

// Assignment, the copy constructor, clone and copyFrom are four separate ways to a copy, and each
// is held to the same two rules: equal fields and layouts, and a registry that points into the
// copy itself. A member added to the style has to be carried by all of them.
TEST_F(DataBandStyleTest, AssignmentCloneAndCopyFrom) {
  DataBand source;
  changeEveryDataBandSetting(source);
  // The default labels are made before the comparison so that the layouts are not empty; comparing
  // the bytes of empty layouts would say nothing about copying labels.
  source.createDefault();
  // The height is set after createDefault so that nothing that call writes can replace it. The two
  // visibility flips below likewise differ from a new style, so a copy that kept its own fresh
  // components would be noticed.
  source.setHeight(14.0);
  source.displayIntersect()->setVisible(true);
  source.displayProjStation()->setVisible(false);
  DataBand assigned;
  assigned = source;
  expectSameDataBand(assigned, source, &db);
  expectDataBandRegistry(assigned);
  DataBand copied(source);
  expectSameDataBand(copied, source, &db);
  expectDataBandRegistry(copied);
  // The unique_ptr owns the clone; the pointer from cast is just a typed view of the same object
  // and must not be deleted. A null result would mean that clone made an object of some other
  // class.
  std::unique_ptr<AcRxObject> cloned(source.clone());
  DataBand* clone = DataBand::cast(cloned.get());
  ASSERT_NE(clone, nullptr);
  expectSameDataBand(*clone, source, &db);
  expectDataBandRegistry(*clone);
  DataBand target;
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  expectSameDataBand(target, source, &db);
  expectDataBandRegistry(target);
  // Another class is refused and changes nothing.
  RvDbProfileViewBandStyle other;
  // The base band style is given a height of 3, unlike the 10 of a new style. If copyFrom copied
  // the shared base fields before it looked at the class, the untouched style would show 3
  // afterwards.
  other.setHeight(3.0);
  DataBand untouched;
  EXPECT_EQ(untouched.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(untouched.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(untouched.height(), 10.0);
  EXPECT_EQ(untouched.displayStyle2dCount(), kDataBandDisplays);
}

TEST_F(DataBandStyleTest, LayoutsPublishTheirValuesAndLocations) {
  DataBand style;
  const std::vector<const char16_t*> station = {u"Значение пикета",
                                                u"Отметка Профиля 1",
                                                u"Отметка Профиля 2",
                                                u"Разность отметок Профиль 1 - Профиль 2",
                                                u"Разность отметок Профиль 2 - Профиль 1",
                                                u"Значение разности длин"};
  const std::vector<const char16_t*> kilometre = {u"Значение пикета",
                                                  u"Номер километра",
                                                  u"Отметка Профиля 1",
                                                  u"Отметка Профиля 2",
                                                  u"Разность отметок Профиль 1 - Профиль 2",
                                                  u"Разность отметок Профиль 2 - Профиль 1",
                                                  u"Значение разности длин"};
  // The point-like kinds publish the station's values without the last one, the length difference.
  // Building the list from station keeps the two in step: a value added before the last station
  // entry is expected in both.
  const std::vector<const char16_t*> point(station.begin(), station.end() - 1);
  const std::vector<const char16_t*> equation = {u"Пикет начала", u"Пикет конца", u"Длина резаного пикета"};
  const std::vector<const char16_t*> irregular = {u"Пикет начала", u"Пикет конца", u"Длина неправильного пикета",
                                                  u"Разница длин пикетов", u"Длина пикета по главной трассе"};
  const std::vector<const char16_t*> distance = {u"Пикет начала",
                                                 u"Пикет конца",
                                                 u"Расстояние",
                                                 u"Площадь Профиля 1",
                                                 u"Площадь Профиля 2",
                                                 u"Разность площади Профиль 1 - Профиль 2",
                                                 u"Разность площади Профиль 2 - Профиль 1"};
  const std::vector<const char16_t*> pvi = {u"Номер точки перелома",
                                            u"Пикет точки перелома",
                                            u"Отметка точки перелома",
                                            u"Отметка на кривой",
                                            u"Входной уклон",
                                            u"Выходной уклон",
                                            u"Разность уклонов",
                                            u"Отметка другого профиля",
                                            u"Разность отметок Этот - Другой",
                                            u"Разность отметок Другой - Этот"};
  struct Case {
    int kind;
    const std::vector<const char16_t*>* values;
    bool interval;
    bool pviCallback;
  } cases[] = {{0, &station, false, false}, {1, &kilometre, false, false}, {2, &station, false, false},
               {3, &point, false, false},   {4, &equation, true, false},   {5, &irregular, true, false},
               {6, &station, false, false}, {7, &pvi, false, true},        {8, &pvi, false, true},
               {9, &point, false, false},   {10, &point, false, false},    {11, &point, false, false},
               {12, &point, false, false},  {13, &point, false, false},    {14, &point, false, false},
               {15, &point, false, false},  {16, &point, false, false},    {17, &distance, true, false}};
  for (const Case& c : cases) {
    RvRsLabelLayout& layout = style.layoutOfKind(c.kind);
    const RvStFeatureData& data = layout.featureData();
    EXPECT_FALSE(layout.useScale().value()) << c.kind;
    EXPECT_EQ(layout.textStyle().value(), style.textStyle()) << c.kind;
    ASSERT_EQ(data.valueCount(), static_cast<int>(c.values->size())) << c.kind;
    for (int i = 0; i < data.valueCount(); ++i) {
      // The names are compared in order, character for character. The same texts are the keys by
      // which the callbacks are asked and by which the default labels' fields refer to a value, so
      // renaming one breaks labels that already use it.
      EXPECT_EQ(data.valueAt(i)->name(), CString((*c.values)[i])) << c.kind << " " << i;
      EXPECT_EQ(data.valueUseInEditor(i), 1);
    }
    // Connected unbound: a draw binds them to its context.
    EXPECT_TRUE(data.featureGetValueFunc() == (c.pviCallback ? rvstUnbound<&DataBand::layout_FeatureGetValuePVI>()
                                                             : rvstUnbound<&DataBand::layout_FeatureGetValue>()))
        << c.kind;
    // Locations form a grid of three rows by three columns: 80 to 82 along the top, 83 to 85 along
    // the middle, 86 to 88 along the bottom, running from start to end. A mark has no width, so
    // its three columns would coincide and just the middle one is published: 81, 84 and 87.
    const std::vector<unsigned> locations =
        c.interval ? std::vector<unsigned>{80, 81, 82, 83, 84, 85, 86, 87, 88} : std::vector<unsigned>{81, 84, 87};
    ASSERT_EQ(data.locationCount(), static_cast<int>(locations.size())) << c.kind;
    for (int i = 0; i < data.locationCount(); ++i) EXPECT_EQ(data.locationNumber(i), locations[i]) << c.kind;
  }
  // Captions are asked by index in the published list, not by location number. Index 0 of an
  // interval layout is number 80 and index 8 is number 88, while index 1 of the station layout is
  // number 84, because that layout lists three locations.
  EXPECT_EQ(style.layoutEquation().featureData().locationCaption(0), CString(u"Верхняя линия - начало сегмента"));
  EXPECT_EQ(style.layoutStation().featureData().locationCaption(1), CString(u"Средняя линия - середина сегмента"));
  EXPECT_EQ(style.layoutDistance().featureData().locationCaption(8), CString(u"Нижняя линия - конец сегмента"));
}

TEST_F(DataBandStyleTest, LocationsOfTheLabelledSegment) {
  // The sides are chosen so that the nine answers all differ: the middle column is (10 + 30) / 2 =
  // 20 and the middle row is (50 + 40) / 2 = 45. Top is greater than bottom, so y grows upwards.
  context.left = 10;
  context.right = 30;
  context.top = 50;
  context.bottom = 40;
  struct Case {
    unsigned number;
    double x, y;
  } cases[] = {{80, 10, 50}, {81, 20, 50}, {82, 30, 50}, {83, 10, 45}, {84, 20, 45},
               {85, 30, 45}, {86, 10, 40}, {87, 20, 40}, {88, 30, 40}};
  // The point starts at (-1, -1), which is not one of the nine answers. A callback that returned 1
  // without writing the point would be caught by the second check.
  for (const Case& c : cases) {
    AcGePoint2d point(-1, -1);
    EXPECT_EQ(DataBand::layout_FeatureGetLocation(context, c.number, point, nullptr), 1) << c.number;
    EXPECT_EQ(point, AcGePoint2d(c.x, c.y)) << c.number;
  }
  // The numbers just outside 80 to 88, along with 0 and 3, are not answered: the return value is 0
  // and the caller's point keeps what it held.
  for (unsigned number : {0u, 79u, 89u, 3u}) {
    AcGePoint2d point(-1, -1);
    EXPECT_EQ(DataBand::layout_FeatureGetLocation(context, number, point, nullptr), 0) << number;
    EXPECT_EQ(point, AcGePoint2d(-1, -1));
  }
  // A mark: left equals right, so start, middle and end coincide.
  context.right = 10;
  AcGePoint2d start, middle, end;
  DataBand::layout_FeatureGetLocation(context, 86, start, nullptr);
  DataBand::layout_FeatureGetLocation(context, 87, middle, nullptr);
  DataBand::layout_FeatureGetLocation(context, 88, end, nullptr);
  EXPECT_EQ(start, middle);
  EXPECT_EQ(middle, end);
}

TEST_F(DataBandStyleTest, ValuesOfTheMarkBeingLabelled) {
  DataBand::LayoutData& d = context;
  // The numbers are all different, so an answer taken from a neighbouring field of the context is
  // noticed. The main length 100 and the difference 5.25 add up to the irregular length 105.25,
  // but the callback is expected to hand out the stored difference.
  d.kilometreNumber = 7;
  d.cutLength = 42.5;
  d.irregularLength = 105.25;
  d.mainLength = 100.0;
  d.lengthDifference = 5.25;
  struct Case {
    const char16_t* name;
    double expected;
  } reals[] = {{u"Длина резаного пикета", 42.5},
               {u"Длина неправильного пикета", 105.25},
               {u"Длина пикета по главной трассе", 100.0},
               {u"Разница длин пикетов", 5.25}};
  for (const Case& c : reals) {
    COleVariant value;
    EXPECT_EQ(DataBand::layout_FeatureGetValue(context, c.name, value, nullptr), 1) << std::u16string(c.name).size();
    EXPECT_EQ(dataBandReal(value), c.expected);
  }
  COleVariant number;
  EXPECT_EQ(DataBand::layout_FeatureGetValue(context, u"Номер километра", number, nullptr), 1);
  // The kilometre number is a whole number and is answered as VT_I4, while the lengths are
  // answered as VT_R8. The type is checked before the member is read, since reading the other
  // union member would give a meaningless number.
  EXPECT_EQ(number.vt, VT_I4);
  EXPECT_EQ(number.lVal, 7);
  // The muted distance: within 0.0001 of 100 there is no value.
  struct DistanceCase {
    double distance;
    int answered;
  } distances[] = {{100.00005, 0}, {99.99995, 0}, {100.0, 0}, {100.0002, 1}, {99.9998, 1}, {35.0, 1}};
  // The context mutes 100 by default. For 100.00005 the gap is 0.00005, inside the tolerance, so
  // nothing is answered; for 100.0002 the gap is 0.0002, outside it, so the distance is written.
  // The pairs on both sides of 100 make sure that the gap is taken without its sign.
  for (const DistanceCase& c : distances) {
    d.distance = c.distance;
    COleVariant value;
    EXPECT_EQ(DataBand::layout_FeatureGetValue(context, u"Расстояние", value, nullptr), c.answered) << c.distance;
    if (c.answered) { EXPECT_EQ(dataBandReal(value), c.distance); }
  }
  // With another muted distance, 100 is answered again. This shows that the comparison uses the
  // context's own value and not a fixed hundred.
  d.muteDistance = 20.0;
  d.distance = 100.0;
  COleVariant hundred;
  EXPECT_EQ(DataBand::layout_FeatureGetValue(context, u"Расстояние", hundred, nullptr), 1);
  // Without profiles every profile value is missing; unknown names are not answered.
  for (const char16_t* name :
       {u"Отметка Профиля 1", u"Отметка Профиля 2", u"Разность отметок Профиль 1 - Профиль 2", u"Площадь Профиля 1",
        u"Разность площади Профиль 2 - Профиль 1", u"Значение разности длин", u"Номер точки перелома", u"расстояние"}) {
    // The variant is filled beforehand, so the check covers both halves of the rule for a name
    // that is not answered: the return value is 0 and the variant is left alone. The lower-case
    // spelling of the distance name is in the list because names are matched with their case, and
    // the PVI number is there because the general callback does not know it.
    COleVariant kept(CString(u"прежнее"));
    EXPECT_EQ(DataBand::layout_FeatureGetValue(context, name, kept, nullptr), 0);
    EXPECT_EQ(dataBandText(kept), u"прежнее");
  }
  // The length difference of an elevation: itself when not negative, else 100 minus its size.
  EXPECT_DOUBLE_EQ(DataBand::lengthDifferenceValue(-2.5), 97.5);
  EXPECT_DOUBLE_EQ(DataBand::lengthDifferenceValue(12.3), 12.3);
  EXPECT_DOUBLE_EQ(DataBand::lengthDifferenceValue(0.0), 0.0);
}

TEST_F(DataBandStyleTest, PviValues) {
  // The index in the context counts from 0 and the written number from 1, so index 0 gives 1 and
  // index 4 gives 5.
  context.pviIndex = 0;
  COleVariant number;
  EXPECT_EQ(DataBand::layout_FeatureGetValuePVI(context, u"Номер точки перелома", number, nullptr), 1);
  EXPECT_EQ(number.lVal, 1);
  context.pviIndex = 4;
  EXPECT_EQ(DataBand::layout_FeatureGetValuePVI(context, u"Номер точки перелома", number, nullptr), 1);
  EXPECT_EQ(number.lVal, 5);
  // Names a PVI layout does not publish, and values with no profile, are not answered.
  for (const char16_t* name : {u"Значение пикета", u"Неизвестное", u"Отметка другого профиля",
                               u"Разность отметок Этот - Другой", u"Разность отметок Другой - Этот"}) {
    // The same rule holds as for the general callback: an unanswered name returns 0 and leaves the
    // earlier content. The station value is in the list because it belongs to the general
    // callback, so the two callbacks do not fall back on each other.
    COleVariant kept(CString(u"прежнее"));
    EXPECT_EQ(DataBand::layout_FeatureGetValuePVI(context, name, kept, nullptr), 0);
    EXPECT_EQ(dataBandText(kept), u"прежнее");
  }
}

namespace {
bool dataBandStartsWith(const CString& text, const char16_t* prefix) {
  // Searching backwards from position 0 allows a match at the very start and nowhere else, so the
  // text is not scanned further. An empty prefix would match anything.
  return std::u16string(text.GetString()).rfind(prefix, 0) == 0;
}

bool dataBandEndsWith(const CString& text, const std::u16string& suffix) {
  const std::u16string s(text.GetString());
  // The size has to be checked first. Sizes are unsigned, so for a text shorter than the suffix
  // the subtraction would wrap to a huge position and compare would throw.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::u16string> dataBandComponentNames(const RvRsLabelLayout& layout) {
  std::vector<std::u16string> names;
  for (int i = 0; i < layout.count(); ++i) names.emplace_back(layout.at(i)->name().GetString());
  return names;
}
}  // namespace

TEST_F(DataBandStyleTest, DefaultLayoutComponents) {
  DataBand style;
  // The second call must replace the labels of the first, not add to them. If it appended, the
  // counts below would come out doubled: 18, 6 and 2 in place of 9, 3 and 1.
  style.createDefault();
  style.createDefault();
  for (int kind = 0; kind < kDataBandKinds; ++kind) {
    // A cell of a cut or irregular station holds four borders, four arms of a cross and one text,
    // 9 in all. The distance has its left and right borders and one text, which makes 3. The other
    // kinds hold a single text.
    const int expected = kind == DataBand::kEquation || kind == DataBand::kIrregular ? 9
                         : kind == DataBand::kDistance                               ? 3
                                                                                     : 1;
    EXPECT_EQ(style.layoutOfKind(kind).count(), expected) << kind;
  }
  const std::vector<std::u16string> cell = {u"Левая граница",  u"Правая граница", u"Верхняя граница",
                                            u"Нижняя граница", u"Крест (1)",      u"Крест (2)",
                                            u"Крест (3)",      u"Крест (4)",      u"Длина резаного пикета"};
  // The order is checked with the names, since the code below picks the lines by index 0 to 7 and
  // the text by index 8. Both cells use the same names, so the same text name appears in the
  // irregular cell.
  EXPECT_EQ(dataBandComponentNames(style.layoutEquation()), cell);
  EXPECT_EQ(dataBandComponentNames(style.layoutIrregular()), cell);
  EXPECT_EQ(dataBandComponentNames(style.layoutDistance()),
            (std::vector<std::u16string>{u"Левая граница", u"Правая граница", u"Расстояние"}));
  // The first four lines join neighbouring corners of the cell. The other four run from a corner
  // towards the centre, 84, and stop short of it by 3 in each direction: the arm from the top-left
  // corner 80 ends at the centre moved by (-3, 3), back towards its own corner. That leaves a gap
  // of 6 by 6 in the middle for the text.
  struct LineCase {
    int index;
    unsigned from, to;
    double dx, dy;
  } lines[] = {{0, 80, 86, 0, 0},  {1, 82, 88, 0, 0},   {2, 80, 82, 0, 0}, {3, 86, 88, 0, 0},
               {4, 80, 84, -3, 3}, {5, 86, 84, -3, -3}, {6, 82, 84, 3, 3}, {7, 88, 84, 3, -3}};
  for (const LineCase& c : lines) {
    RvRsLabelEntityLine* line = style.layoutEquation().at(c.index)->asLine();
    ASSERT_NE(line, nullptr) << c.index;
    EXPECT_EQ(line->startPointAnchorEntity().value(), CString(u"<ОБЪЕКТ>"));
    EXPECT_EQ(line->startPointAnchorPoint().value(), c.from) << c.index;
    EXPECT_TRUE(line->useEndPointAnchor().value());
    EXPECT_EQ(line->endPointAnchorPoint().value(), c.to) << c.index;
    EXPECT_EQ(line->endPointXOffset().value(), c.dx) << c.index;
    EXPECT_EQ(line->endPointYOffset().value(), c.dy) << c.index;
    EXPECT_EQ(line->color().value().colorIndex(), 7);
  }
  EXPECT_EQ(style.layoutEquation().at(2)->asLine()->lineweight().value(), 50u);
  EXPECT_EQ(style.layoutEquation().at(3)->asLine()->lineweight().value(), 50u);
  EXPECT_NE(style.layoutEquation().at(0)->asLine()->lineweight().value(), 50u);
  // The field column holds just the start of the contents up to the opening bracket, because what
  // follows is the value's format, which this table does not fix. Stations are written level at
  // the centre, 84, while elevations hang upright from the top middle, 81, with a y offset of
  // -1.5.
  struct TextCase {
    int kind;
    const char16_t* name;
    const char16_t* field;
    unsigned anchor;
    double angle;
    double offsetY;
    unsigned attachment;
  } texts[] = {
      {DataBand::kStartPoint, u"Значение пикета", u"<[Значение пикета(", 84, 0, 0, 4},
      {DataBand::kStation, u"Значение пикета", u"<[Значение пикета(", 84, 0, 0, 4},
      {DataBand::kPoint, u"Значение пикета", u"<[Значение пикета(", 84, 0, 0, 5},
      {DataBand::kProfile1PVI, u"Отметка", u"<[Отметка точки перелома(", 81, M_PI / 2, -1.5, 5},
      {DataBand::kProfile2VGP, u"Отметка (Профиль 1)", u"<[Отметка Профиля 1(", 81, M_PI / 2, -1.5, 5},
      {DataBand::kProfile2ExtremumMinus, u"Отметка (Профиль 2)", u"<[Отметка Профиля 2(", 81, M_PI / 2, -1.5, 5},
      {DataBand::kStationData, u"Отметка (Профиль 1)", u"<[Отметка Профиля 1(", 81, M_PI / 2, -1.5, 5},
  };
  for (const TextCase& c : texts) {
    RvRsLabelEntityText* text = style.layoutOfKind(c.kind).at(0)->asText();
    ASSERT_NE(text, nullptr) << c.kind;
    EXPECT_EQ(text->name(), CString(c.name)) << c.kind;
    EXPECT_TRUE(dataBandStartsWith(text->contents().value(), c.field)) << c.kind;
    EXPECT_TRUE(dataBandEndsWith(text->contents().value(), u")]>")) << c.kind;
    EXPECT_EQ(text->anchorEntity().value(), CString(u"<ОБЪЕКТ>"));
    EXPECT_EQ(text->anchorPoint().value(), c.anchor) << c.kind;
    // The angle is compared with a small tolerance, since a quarter turn is not exact in a double.
    // The offsets are short decimals that are stored as given, so they are compared exactly.
    EXPECT_NEAR(text->angle().value(), c.angle, 1e-12) << c.kind;
    EXPECT_EQ(text->offsetY().value(), c.offsetY) << c.kind;
    EXPECT_EQ(text->attachment().value(), c.attachment) << c.kind;
    EXPECT_EQ(text->height().value(), 2.0);
    EXPECT_EQ(text->color().value().colorIndex(), 7);
  }
  // The distance is written upright in the middle; the cut and irregular lengths differ in precision,
  // the start and station texts in their output type.
  RvRsLabelEntityText* distance = style.layoutDistance().at(2)->asText();
  EXPECT_NEAR(distance->angle().value(), M_PI / 2, 1e-12);
  EXPECT_EQ(distance->anchorPoint().value(), 84u);
  EXPECT_TRUE(dataBandStartsWith(distance->contents().value(), u"<[Расстояние("));
  const CString cutField = style.layoutEquation().at(8)->asText()->contents().value();
  const CString irregularField = style.layoutIrregular().at(8)->asText()->contents().value();
  EXPECT_TRUE(dataBandStartsWith(irregularField, u"<[Длина резаного пикета("));
  EXPECT_NE(cutField, irregularField);
  EXPECT_NE(style.layoutStartPoint().at(0)->asText()->contents().value(),
            style.layoutStation().at(0)->asText()->contents().value());
  // The start mark and the kilometre share one text, while the plain station writes the same value
  // with other settings. A change to the station's default format must therefore not be carried
  // over to these two.
  EXPECT_EQ(style.layoutStartPoint().at(0)->asText()->contents().value(),
            style.layoutKilometre().at(0)->asText()->contents().value());
}

TEST_F(DataBandStyleTest, DefaultVariants) {
  using Variant = void (DataBand::*)();
  // The numbers in shown and hidden are kinds, not rows of the display table. A kind in neither
  // list is one the variant must not touch.
  struct Case {
    Variant variant;
    double height;
    std::vector<int> shown, hidden;
  } cases[] = {
      {&DataBand::createDefaultStation, 5.0, {1, 2}, {3, 4, 9, 10, 16, 17}},
      {&DataBand::createDefaultElevation, 12.0, {0, 1, 2, 3, 6, 9, 10}, {4, 16, 17}},
      {&DataBand::createDefaultDistance, 10.0, {4, 17}, {1, 2, 3, 9, 10, 16}},
  };
  for (const Case& c : cases) {
    // Each variant runs once with the components visible and once with them hidden. With a single
    // starting state, a kind the variant forgot to set could already have the right value by
    // chance, and a kind it should leave alone could not be told from one it sets.
    for (bool before : {true, false}) {
      DataBand style;
      for (int i = 3; i < kDataBandDisplays; ++i) style.displayStyle2dAt(i)->setVisible(before);
      // The starting height 33 is none of the three results, so the check below proves that the
      // variant writes the height itself.
      style.setHeight(33.0);
      (style.*c.variant)();
      EXPECT_EQ(style.height(), c.height);
      for (int kind = 0; kind < kDataBandKinds; ++kind) {
        const bool shown = std::find(c.shown.begin(), c.shown.end(), kind) != c.shown.end();
        const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), kind) != c.hidden.end();
        // Worked through for the station variant: kinds 1 and 2 come out visible, kind 4 hidden,
        // and kind 0, which is in neither list, keeps whatever it had before.
        const bool expected = shown ? true : hidden ? false : before;
        EXPECT_EQ(style.displayOfKind(kind)->visible(), expected) << c.height << " " << kind;
      }
      EXPECT_EQ(style.displayProjStation()->visible(), before);
    }
  }
  // The elevation variant writes profile 1's elevation at the point-like marks.
  DataBand elevation;
  elevation.createDefaultElevation();
  for (int kind : {DataBand::kStartPoint, DataBand::kKilometre, DataBand::kStation, DataBand::kPoint,
                   DataBand::kStationData, DataBand::kEndPoint}) {
    ASSERT_EQ(elevation.layoutOfKind(kind).count(), 1) << kind;
    RvRsLabelEntityText* text = elevation.layoutOfKind(kind).at(0)->asText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), CString(u"Отметка (Профиль 1)"));
    EXPECT_TRUE(dataBandStartsWith(text->contents().value(), u"<[Отметка Профиля 1("));
    EXPECT_EQ(text->anchorPoint().value(), 81u);
    EXPECT_EQ(text->offsetY().value(), -1.5);
  }
  // The elevation variant hides the cut stations and the distances, but their labels are still
  // made, 9 and 3 of them. Switching the component on later shows a finished label without
  // building the layouts again.
  EXPECT_EQ(elevation.layoutEquation().count(), 9);
  EXPECT_EQ(elevation.layoutDistance().count(), 3);
}

namespace {
// A band style whose stored display components carry the given names: the base part of a record of an
// older profile data band.
class DataBandStoredDisplays : public RvDbProfileViewBandStyle {
public:
  // It derives from the general band style and not from the data band, so its record ends where
  // the data band's own part, beginning with the version number, would start. Clearing the
  // inherited list first matters, because otherwise the base's own components would be filed ahead
  // of the given names.
  explicit DataBandStoredDisplays(const std::vector<std::u16string>& names) {
    mDisplayStyles2d.clear();
    for (const std::u16string& name : names) {
      mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(name.c_str()), this, true, false));
    }
  }
};

// The names of the current list at the indices.
std::vector<std::u16string> dataBandNamesAt(std::initializer_list<int> indices) {
  std::vector<std::u16string> names;
  for (int i : indices) names.emplace_back(kDataBandDisplayRows[i].name);
  return names;
}

// Position matters in these lists. Version 4 adds the PVI components, rows 10 and 11; version 5
// adds the start and end points, rows 3 and 9; version 6 adds the projected components, rows 21 to
// 28. Version 7 exists in two forms, with and without the irregular stations, row 8. From version
// 8 on the whole table is stored.
std::vector<std::u16string> dataBandStoredDisplayNames(Adesk::UInt32 version, bool irregularIn7) {
  switch (version) {
    // The four kind names of version 1 are arbitrary letters here. The style read from such a
    // record must still carry the current names, so the reader cannot depend on the stored names
    // of these components.
    case 1: return {u"Граница полоски", u"Граница заголовка", u"Текст заголовка", u"а", u"б", u"в", u"г"};
    case 2:
    case 3: return dataBandNamesAt({0, 1, 2, 4, 5, 6, 7, 12, 13, 19, 20});
    case 4: return dataBandNamesAt({0, 1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 19, 20});
    case 5: return dataBandNamesAt({0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 19, 20});
    case 6: return dataBandNamesAt({0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28});
    case 7:
      return irregularIn7 ? dataBandNamesAt(
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
                          : dataBandStoredDisplayNames(6, false);
    default: {
      std::vector<std::u16string> all;
      for (const DataBandDisplayRow& row : kDataBandDisplayRows) all.emplace_back(row.name);
      return all;
    }
  }
}

// The layouts are stored in rising order of kind, and the record holds no kind numbers, so the
// version alone decides which layout comes next. Version 7 always stores the irregular layout,
// kind 5, even in the form whose display list lacks that component.
std::vector<int> dataBandStoredKinds(Adesk::UInt32 version) {
  switch (version) {
    case 1: return {2, 3, 9, 10};
    case 2:
    case 3: return {1, 2, 3, 4, 9, 10, 16, 17};
    case 4: return {1, 2, 3, 4, 7, 8, 9, 10, 16, 17};
    case 5:
    case 6: return {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 16, 17};
    case 7: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17};
    default: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  }
}

CString dataBandMarkName(int kind) {
  // The number is turned into plain digits first and each digit widened, so kind 17 becomes the
  // mark with 17 at its end. As the name differs for each kind, a layout read into the wrong slot
  // is noticed by its label.
  const std::string digits = std::to_string(kind);
  return CString(u"Метка ") + CString(std::u16string(digits.begin(), digits.end()).c_str());
}

// The record of an older version written by hand: each stored layout holds one text named after its
// kind; the settings differ from the defaults.
std::string dataBandOldRecord(AcDbDatabase* db, Adesk::UInt32 version, bool storedEquation, bool irregularIn7 = false,
                              bool marks = true) {
  const DataBandStoredDisplays base(dataBandStoredDisplayNames(version, irregularIn7));
  return recordBytes(base, db) + handBytes(db, [&](AcDbDwgFiler& f) {
           f.writeUInt32(version);
           for (int kind : dataBandStoredKinds(version)) {
             // A fresh layout is filed for each stored kind. With marks off it stays empty, which
             // keeps the record short enough for the damage test to go through its prefixes, yet
             // the layout still takes its place in the sequence.
             RvRsLabelLayout layout;
             if (marks) {
               auto* text = new RvRsLabelEntityText;
               text->setName(dataBandMarkName(kind));
               EXPECT_TRUE(layout.append(text));
             }
             layout.dwgOutFields(&f);
           }
           // Version 1 has two numbers after its layouts and nothing else. The second is the point
           // interval, 25; the first, 999, must be read past, and if it were taken for the
           // interval, the check for 25 would fail.
           if (version == 1) {
             f.writeDouble(999.0);
             f.writeDouble(25.0);
             return;
           }
           f.writeInt32(3);
           f.writeInt32(20);
           if (version >= 3) f.writeBool(true);
           f.writeInt32(2);
           if (version >= 3) f.writeBool(true);
           f.writeDouble(25.0);
           f.writeBool(false);
           f.writeBool(true);
           // Both branches describe the same four settings in the two stored orders, so the
           // expected result does not depend on the version: PVI on for profile 1 and off for
           // profile 2, VGP the other way round. Reading the older order as the newer one would
           // give profile 1 PVI off, and the test would notice.
           if (version >= 4) {  // 1 PVI, 2 PVI, 1 VGP, 2 VGP
             f.writeBool(true);
             f.writeBool(false);
             f.writeBool(false);
             f.writeBool(true);
           } else {  // 1 VGP, 1 PVI, 2 VGP, 2 PVI
             f.writeBool(false);
             f.writeBool(true);
             f.writeBool(true);
             f.writeBool(false);
           }
           f.writeBool(false);
           // The stored flag is passed in by the test because its meaning changed: versions 2 to 8
           // hold the opposite of equationUse, while version 9 holds the setting itself.
           f.writeBool(storedEquation);
           f.writeDouble(60.0);
           if (version >= 9) f.writeDouble(0.5);
           // Records of versions 2 to 5 end here, so the projected settings keep the defaults of a
           // new style.
           if (version < 6) return;
           f.writeBool(true);
           f.writeInt32(2);
           f.writeDouble(0.4);
           f.writeDouble(3.0);
           f.writeDouble(3.5);
           f.writeString(u"км");
           f.writeString(u"пк");
           f.writeDouble(2.5);
           f.writeString(u"отм");
           f.writeDouble(2.75);
           f.writeString(u"раб");
           // The minor station step, 10, stands between two groups of five flags. The flag that is
           // true follows directly after the one for zero work; if the reader swapped these two,
           // projPointIntersect would come out true and projPointStationData false, the reverse of
           // what the test expects.
           if (version >= 8) {  // every projected point off but the station data (stored after zero work)
             for (int i = 0; i < 5; ++i) f.writeBool(false);
             f.writeDouble(10.0);
             for (int i = 0; i < 5; ++i) f.writeBool(false);
             f.writeBool(true);
             f.writeBool(false);
             f.writeBool(false);
           }
           f.writeDouble(1.5);
           f.writeDouble(1.75);
           f.writeString(u"расст");
           f.writeString(u"рез");
           f.writeDouble(0.3);
           if (version >= 7) f.writeDouble(0.05);
         });
}
}  // namespace

TEST_F(DataBandStyleTest, SaveAndReloadEveryField) {
  DataBand source;
  changeEveryDataBandSetting(source);
  source.createDefaultDistance();
  source.setTitleTextContent(u"Данные");
  source.displayProjElevation()->setVisible(false);
  source.displayIntersect()->setVisible(true);
  // Both states of equationUse are filed, because older versions store this flag inverted. An
  // inversion applied on just one side, in writing or in reading, would fail for either value.
  for (bool equation : {true, false}) {
    source.setEquationUse(equation);
    DataBand read;
    ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
    expectSameDataBand(read, source, &db);
    expectDataBandRegistry(read);
  }
}

// A record read into a style (an undo, a re-read) takes what the layouts' records hold; the scales
// the view gave the layouts are not filed and stay, as in the other band styles.
TEST_F(DataBandStyleTest, ReadingARecordKeepsTheViewScalesOfTheLayouts) {
  DataBand source;
  source.createDefaultDistance();
  DataBand read;
  // The scales are set before the read and differ from those of the source. The comparison below
  // still passes because it works on filed bytes, so the last two checks are what proves that the
  // scales survive.
  read.layoutDistance().setViewScaleSD(2.0, 10.0);
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameDataBand(read, source, &db);
  expectDataBandRegistry(read);
  EXPECT_EQ(read.layoutDistance().scaleViewHorizontalSD(), 2.0);
  EXPECT_EQ(read.layoutDistance().scaleViewVerticalSD(), 10.0);
}

TEST_F(DataBandStyleTest, OlderVersionsReadToTheCurrentForm) {
  struct Case {
    Adesk::UInt32 version;
    bool irregularIn7;
  } cases[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false},
               {6, false}, {7, false}, {7, true},  {8, false}, {9, false}};
  // Ten forms of the record are read, each with the stored equation flag on and off. The trace
  // names the combination, since the checks inside would otherwise fail without saying which
  // record they belong to.
  for (const Case& c : cases) {
    for (bool storedEquation : {true, false}) {
      const Adesk::UInt32 v = c.version;
      SCOPED_TRACE(testing::Message() << "version " << v << " irregular " << c.irregularIn7 << " equation "
                                      << storedEquation);
      DataBand style;
      ASSERT_EQ(readRecord(style, dataBandOldRecord(&db, v, storedEquation, c.irregularIn7), &db), Acad::eOk);
      expectDataBandDisplayNames(style);
      expectDataBandRegistry(style);
      const std::vector<int> stored = dataBandStoredKinds(v);
      for (int kind = 0; kind < kDataBandKinds; ++kind) {
        const bool isStored = std::find(stored.begin(), stored.end(), kind) != stored.end();
        // A kind the version did not store must end up with an empty layout, not with default
        // labels; the mark's name then proves that a stored one went to its own kind.
        ASSERT_EQ(style.layoutOfKind(kind).count(), isStored ? 1 : 0) << kind;
        if (isStored) { EXPECT_EQ(style.layoutOfKind(kind).at(0)->name(), dataBandMarkName(kind)) << kind; }
      }
      EXPECT_EQ(style.pointInterval(), 25.0);
      // The settings a version lacks show the defaults of a new style. Version 1 has no precision,
      // so 4 remains, while later versions give the stored 3.
      EXPECT_EQ(style.precision(), v >= 2 ? 3 : 4);
      EXPECT_EQ(style.kilometreRatio(), v >= 2 ? 20 : 10);
      EXPECT_EQ(style.kilometreShift(), v >= 3);
      EXPECT_EQ(style.stationShift(), v >= 3);
      EXPECT_EQ(style.stationDigit(), v >= 2 ? 2 : 1);
      EXPECT_EQ(style.stationUse(), v < 2);
      EXPECT_EQ(style.pointUse(), v >= 2);
      EXPECT_EQ(style.profile1UsePVI(), v >= 2);
      EXPECT_EQ(style.profile2UsePVI(), false);
      EXPECT_EQ(style.profile1UseVGP(), v < 2);
      EXPECT_EQ(style.profile2UseVGP(), true);
      EXPECT_EQ(style.stationDataUse(), v < 2);
      // With a stored flag of true, version 1 gives false because it has no such field, version 5
      // gives false by inversion, and version 9 gives true.
      const bool expectedEquation = v < 2 ? false : v <= 8 ? !storedEquation : storedEquation;
      EXPECT_EQ(style.equationUse(), expectedEquation);
      EXPECT_EQ(style.muteDistance(), v >= 2 ? 60.0 : 100.0);
      EXPECT_EQ(style.distanceSDPercent(), v >= 9 ? 0.5 : 1.0);
      EXPECT_TRUE(style.roundDistance());
      EXPECT_EQ(style.roundDistancePrecision(), 0);
      EXPECT_EQ(style.useProjectGraphic(), v >= 6);
      EXPECT_EQ(style.projectGraphicMode(),
                v >= 6 ? RvPf::kProjectGraphicElevationDifference : RvPf::kProjectGraphicNone);
      EXPECT_EQ(style.projStationFormat(),
                v >= 6 ? CString(u"пк") : CString(u"Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Ol_s"));
      EXPECT_EQ(style.projEquationFormat(), v >= 6 ? CString(u"рез") : CString());
      EXPECT_EQ(style.projMinTextHeight(), v >= 6 ? 0.3 : 0.5);
      EXPECT_EQ(style.irregularPrecision(), v >= 7 ? 0.05 : 0.01);
      EXPECT_EQ(style.projPointStationData(), true);
      EXPECT_EQ(style.projPointIntersect(), v < 8);
      EXPECT_EQ(style.projPointStationMinorStep(), v >= 8 ? 10.0 : 20.0);
      if (v == 1) {
        // Made here: the irregular, station-data and distance kinds visible, the projected ones not.
        EXPECT_TRUE(style.displayIrregular()->visible());
        EXPECT_TRUE(style.displayStationData()->visible());
        EXPECT_TRUE(style.displayDistance()->visible());
        EXPECT_FALSE(style.displayProjKilometre()->visible());
        EXPECT_FALSE(style.displayIntersect()->visible());
        EXPECT_FALSE(style.displayProfile1PVI()->visible());
      }
    }
  }
}

TEST_F(DataBandStyleTest, VersionZeroNewerAndShortDisplayLists) {
  // Version 0 reads nothing of its own; a newer version is refused with nothing changed.
  DataBand zero;
  // The value 77 marks the style before the read. In the accepted version 0 record and in the
  // refused version 11 record alike, it has to be there afterwards.
  zero.setPrecision(77);
  const DataBandStoredDisplays threeDisplays(dataBandNamesAt({0, 1, 2}));
  ASSERT_EQ(readRecord(
                zero, recordBytes(threeDisplays, &db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db),
            Acad::eOk);
  EXPECT_EQ(zero.precision(), 77);
  expectDataBandDisplayNames(zero);
  DataBand newer;
  newer.setPrecision(77);
  const DataBandStoredDisplays all(dataBandStoredDisplayNames(10, false));
  // Version 11 is one above the highest that is read. The answer is eMakeMeProxy, which lets the
  // drawing keep the object as a proxy instead of losing data this code cannot interpret.
  EXPECT_EQ(readRecord(newer, recordBytes(all, &db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(11); }), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(newer.precision(), 77);
  expectDataBandDisplayNames(newer);
  // A stored list shorter than its version's count is completed to the current list.
  for (Adesk::UInt32 version : {1u, 5u, 7u, 8u}) {
    const std::string full = dataBandOldRecord(&db, version, true);
    const DataBandStoredDisplays fullBase(dataBandStoredDisplayNames(version, false));
    const DataBandStoredDisplays shortBase(dataBandNamesAt({0, 1, 2}));
    // The record is spliced: a base part with three components, followed by the data band's own
    // part of a complete record, cut off at the size of that record's base part. The sizes come
    // from filing the same base again, so the cut falls exactly on the version number.
    const std::string record = recordBytes(shortBase, &db) + full.substr(recordBytes(fullBase, &db).size());
    DataBand style;
    ASSERT_EQ(readRecord(style, record, &db), Acad::eOk) << version;
    ASSERT_EQ(style.displayStyle2dCount(), kDataBandDisplays) << version;
    for (int kind = 0; kind < kDataBandKinds; ++kind) EXPECT_NE(style.displayOfKind(kind), nullptr);
    EXPECT_NE(style.displayProjEquationBorder(), nullptr);
  }
  // Ten stored components end the list in the middle of the kinds, after the end point. Here the
  // names are checked as well as the count, so the completed list must continue in the right
  // order.
  const DataBandStoredDisplays tenBase(dataBandNamesAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  const std::string full8 = dataBandOldRecord(&db, 8, true);
  const DataBandStoredDisplays full8Base(dataBandStoredDisplayNames(8, false));
  DataBand ten;
  ASSERT_EQ(readRecord(ten, recordBytes(tenBase, &db) + full8.substr(recordBytes(full8Base, &db).size()), &db),
            Acad::eOk);
  expectDataBandDisplayNames(ten);
}

namespace {
// A record with the base part of only the three band display components (the reader completes the
// list), so that every prefix of it can be read in reasonable time.
std::string dataBandShortRecord(AcDbDatabase* db, const std::string& record, size_t basePartSize) {
  // The size passed in must be that of the base part this very record was built with. One byte
  // more or less, and the version number and what follows would be read from the wrong place.
  const DataBandStoredDisplays shortBase(dataBandNamesAt({0, 1, 2}));
  return recordBytes(shortBase, db) + record.substr(basePartSize);
}
}  // namespace

TEST_F(DataBandStyleTest, DamagedRecordsAreRefused) {
  DataBand source;
  changeEveryDataBandSetting(source);
  // The filed source has one station label, while the style that takes the cut records has none. A
  // layout taken over from a refused record would therefore show as a count of 1.
  source.layoutStation().append(new RvRsLabelEntityText);
  // The qualified call files just the base class's fields and bypasses the data band's override,
  // so the size of these bytes tells where the data band's own part begins.
  const size_t sourceBase =
      handBytes(&db, [&](AcDbDwgFiler& f) { source.RvDbProfileViewBandStyle::dwgOutFields(&f); }).size();
  const std::string valid = dataBandShortRecord(&db, recordBytes(source, &db), sourceBase);
  rvdamage::writeSeed("profile_band_style", "data_band_style", valid);
  const DataBandStoredDisplays shortBase(dataBandNamesAt({0, 1, 2}));
  const size_t base = recordBytes(shortBase, &db).size();
  {
    DataBand whole;
    // The uncut record is read first as a control. If it were refused for some other reason, the
    // refusals of its prefixes below would prove nothing about the cuts.
    ASSERT_EQ(readRecord(whole, valid, &db), Acad::eOk);
    expectSameDataBandSettings(whole, source);
    EXPECT_EQ(whole.layoutStation().count(), 1);
    expectDataBandDisplayNames(whole);
  }
  // One style made with a name, title, settings, components and labels of its own takes every prefix: a
  // refused record (cut in the bases' part, the layouts or the settings) leaves each of its fields, its
  // display components, its layouts in its registry and its filed record exactly as they were made.
  DataBand style;
  setOwnDataBandSettings(style);
  // The copy is taken before the first damaged read, and its record is filed once and kept. The
  // same style then takes one prefix after another without being reset, so a trace left by any
  // refused read stays visible in the later rounds too.
  DataBand made(style);
  const std::string madeRecord = recordBytes(made, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(style.displayStyle2dCount(), kDataBandDisplays) << prefix.size();
    // Beyond the base part the cut falls in the data band's own layouts or settings, where a
    // reader that stored values as it went would already have changed the precision or the station
    // layout.
    if (prefix.size() > base) {
      EXPECT_EQ(style.precision(), 77) << prefix.size();
      EXPECT_EQ(style.layoutStation().count(), 0) << prefix.size();
    }
    SCOPED_TRACE(prefix.size());
    EXPECT_EQ(style.name(), made.name());
    EXPECT_EQ(style.description(), made.description());
    EXPECT_EQ(style.titleWidth(), made.titleWidth());
    EXPECT_EQ(style.titleTextAttachmentType(), made.titleTextAttachmentType());
    EXPECT_EQ(style.drawLabelMode(), made.drawLabelMode());
    expectSameDataBandFields(style, made);
    // The filed record holds every field of the bases, the settings and every layout's components.
    EXPECT_EQ(recordBytes(style, &db), madeRecord);
    expectDataBandRegistry(style);
  });
  DataBand changedStyle;
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    // The result is not checked, because a changed byte can still leave a readable record, for
    // example one with another number in it. What must hold either way is that the read returns
    // and the display list keeps at least its 29 components, which the named accessors depend on.
    readRecord(changedStyle, changed, &db);
    EXPECT_GE(changedStyle.displayStyle2dCount(), kDataBandDisplays);
  });
  for (Adesk::UInt32 version = 1; version <= 9; ++version) {
    const DataBandStoredDisplays oldBase(dataBandStoredDisplayNames(version, false));
    const std::string old = dataBandShortRecord(&db, dataBandOldRecord(&db, version, false, false, false),
                                                recordBytes(oldBase, &db).size());
    rvdamage::writeSeed("profile_band_style", ("data_band_style_v" + std::to_string(version)).c_str(), old);
    // Every prefix that ends in the settings after the layouts, and every sixteenth one before them (the
    // layouts' own prefixes are those of the current record above).
    constexpr size_t kDataBandSettingsTail = 600;
    // The comparison avoids an unsigned wrap for short records. For a record of 1000 bytes the
    // tail starts at 400: prefixes of 384 and 400 bytes are read, 385 to 399 are skipped, and from
    // 400 on each length is read. A record of 600 bytes or fewer is read at every length.
    const size_t tail = old.size() > kDataBandSettingsTail ? old.size() - kDataBandSettingsTail : 0;
    DataBand oldStyle;
    rvdamage::forEachPrefix(old, [&](const std::string& prefix) {
      if (prefix.size() < tail && prefix.size() % 16 != 0) return;
      // As above, the result is left open and the same style is used again for the next prefix.
      // The count must be exactly 29 each time, so neither a refused nor an accepted record may
      // leave a partly completed list behind.
      readRecord(oldStyle, prefix, &db);
      EXPECT_EQ(oldStyle.displayStyle2dCount(), kDataBandDisplays) << version << " " << prefix.size();
    });
  }
}

TEST_F(DataBandStyleTest, SaveAndReopenTheDrawing) {
  DataBand expected;
  changeEveryDataBandSetting(expected);
  expected.createDefaultElevation();
  expected.displayProjDistanceBorder()->setVisible(false);
  // The drawing gets its own copy on the heap, while expected stays outside it and is still there
  // for the comparison after the file has been read back.
  auto* style = new DataBand(expected);
  const AcDbObjectId id = addStyle(u"View_Band_Profile", u"Отметки", style);
  const rvtest::TestFolder ownFolder("profile_data_band");
  const std::string path = ownFolder.file("profile_data_band.dwg");
  // The path is widened one char at a time, which gives the right name as long as the folder path
  // is plain ASCII.
  const std::u16string widePath(path.begin(), path.end());
  ASSERT_EQ(db.saveAs(widePath.c_str()), Acad::eOk);
  // The first argument asks for a database without the default contents and the second for one
  // tied to no document. readDwgFile needs such an empty database to read into.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(widePath.c_str()), Acad::eOk);
  AcDbObjectId reopenedId;
  // An object id belongs to the database in memory, but the handle is filed with the object. The
  // style is therefore looked up in the reopened drawing by its old handle.
  ASSERT_EQ(reopened.getAcDbObjectId(reopenedId, false, id.handle()), Acad::eOk);
  DataBand* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, reopenedId, AcDb::kForRead), Acad::eOk);
  expectSameDataBand(*read, expected, &db);
  // The object was opened for reading and has to be closed before the reopened database goes out
  // of scope at the end of the test.
  read->close();
  std::remove(path.c_str());
}
