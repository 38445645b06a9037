// The error-control band style: criteria and defaults, the style built from a check style, copies,
// filing, and the drawing of zones and signs with their selection markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "BandStyleTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvRsProfileViewBand.h"
#include "girecord.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
// Fixture for the tests that only need the class registered and the base fixture's database.
// ErrorBandDrawingTest derives from it and inherits the same suite set-up, so that set-up runs
// once for each of the two suites in one process.
class ErrorBandStyleTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // This static hides the base's function of the same name, so the base's set-up has to be called
  // explicitly, and before the class is registered.
  static void SetUpTestSuite() {
    rvpfviewtest::ViewDrawingTest::SetUpTestSuite();
    // A function-local static is initialised once per process, so the second suite repeats the
    // base set-up but not the registration. The hierarchy is rebuilt after rxInit because a class
    // added at run time takes its place in the class tree only then, and cast() relies on that
    // tree.
    static const bool registered = [] {
      RvDbProfileViewBandStyleError::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
  }
};

// The largest signed 32-bit value. Markers count down from it, one for each zone or sign drawn, so
// the third item drawn has kTopMarker - 2.
constexpr Adesk::Int32 kTopMarker = 2147483647;

// The fourteen criteria in filing order, read as numbers.
std::vector<double> errorBandCriteria(const RvDbProfileViewBandStyleError& s) {
  // Flags become 1 or 0 so that one vector comparison covers flags and limits together. The order
  // must match kErrorBandDefaults and kErrorBandChanged position by position.
  return {double(s.checkGeometry()),
          double(s.checkGradeMinimum()),
          s.gradeMinimum(),
          double(s.checkGrade()),
          s.gradeIn(),
          s.gradeOut(),
          double(s.checkGradeChange()),
          s.gradeChangeCrest(),
          s.gradeChangeSag(),
          double(s.checkRadius()),
          s.radiusCrest(),
          s.radiusSag(),
          double(s.checkLength()),
          s.length()};
}

// Gives each of the fourteen criteria a value other than its default, so a field skipped by filing
// or copying shows as a default. The crest and sag values also differ from each other (8000 and
// 6000), which exposes a swapped pair; the equal defaults could not.
void setErrorBandCriteria(RvDbProfileViewBandStyleError& s) {
  s.setCheckGeometry(false);
  s.setCheckGradeMinimum(false);
  s.setGradeMinimum(0.003);
  s.setCheckGrade(false);
  s.setGradeIn(0.01);
  s.setGradeOut(0.02);
  s.setCheckGradeChange(false);
  s.setGradeChangeCrest(0.015);
  s.setGradeChangeSag(0.016);
  s.setCheckRadius(false);
  s.setRadiusCrest(8000);
  s.setRadiusSag(6000);
  s.setCheckLength(false);
  s.setLength(150);
}

// Grades are fractions, so 0.005 is 0.5 %. The positions are those of errorBandCriteria().
const std::vector<double> kErrorBandDefaults = {1, 1, 0.005, 1, 0.008, 0.018, 1, 0.012, 0.012, 1, 10000, 10000, 1, 200};
// What errorBandCriteria() returns after setErrorBandCriteria(); a value changed there has to be
// changed here too.
const std::vector<double> kErrorBandChanged = {0, 0, 0.003, 0, 0.01, 0.02, 0, 0.015, 0.016, 0, 8000, 6000, 0, 150};

// Compares the criteria and the main visible settings, but not the name, description, title
// attachment or label mode. The damage test covers those by comparing whole filed records.
void expectSameErrorBandStyle(const RvDbProfileViewBandStyleError& a, const RvDbProfileViewBandStyleError& b) {
  EXPECT_EQ(errorBandCriteria(a), errorBandCriteria(b));
  EXPECT_EQ(a.height(), b.height());
  EXPECT_EQ(a.titleTextContent(), b.titleTextContent());
  EXPECT_EQ(a.titleWidth(), b.titleWidth());
  EXPECT_EQ(a.textStyle(), b.textStyle());
  // The counts are asserted before the loop because b is indexed up to a's count. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.displayStyle2dCount(), b.displayStyle2dCount());
  for (int i = 0; i < a.displayStyle2dCount(); ++i) {
    EXPECT_EQ(a.displayStyle2dAt(i)->name(), b.displayStyle2dAt(i)->name()) << i;
    EXPECT_EQ(a.displayStyle2dAt(i)->visible(), b.displayStyle2dAt(i)->visible()) << i;
    EXPECT_EQ(a.displayStyle2dAt(i)->color().colorIndex(), b.displayStyle2dAt(i)->color().colorIndex()) << i;
  }
  ASSERT_EQ(a.displayHatchStyle2dCount(), b.displayHatchStyle2dCount());
  for (int i = 0; i < a.displayHatchStyle2dCount(); ++i) {
    EXPECT_EQ(a.displayHatchStyle2dAt(i)->hatchName(), b.displayHatchStyle2dAt(i)->hatchName()) << i;
    EXPECT_EQ(a.displayHatchStyle2dAt(i)->angle(), b.displayHatchStyle2dAt(i)->angle()) << i;
    EXPECT_EQ(a.displayHatchStyle2dAt(i)->scale(), b.displayHatchStyle2dAt(i)->scale()) << i;
  }
}

// A name, title, label mode, criteria and display components unlike those of a new style and of the
// record the damage test cuts.
void setOwnErrorBandSettings(RvDbProfileViewBandStyleError& s) {
  s.setName(u"Контроль проекта");
  s.setDescription(u"Нарушения по проектному профилю");
  s.setHeight(6.5);
  s.setTitleWidth(58.0);
  s.setTitleTextContent(u"Нарушения проекта");
  s.setTitleTextAttachmentType(2);
  s.setDrawLabelMode(RvPf::kDrawLabelMode1);
  s.setCheckGradeChange(false);
  // The limits set here differ from both the default and the record being cut: 0.004 against 0.005
  // and 0.003. A reset to defaults and a partly applied record would therefore both be noticed.
  s.setGradeMinimum(0.004);
  s.setGradeOut(0.025);
  s.setRadiusSag(7500);
  s.setLength(120);
  s.displaySign()->setVisible(false);
  RvCmColor green;
  // Index 3 differs from the 5 that a new style gives its symbol, so a replaced component shows.
  green.setColorIndex(3);
  s.displaySymbol()->setColor(green);
  s.displayHatchRegion()->setAngle(0.75);
  s.displayHatchRegion()->setScale(3.0);
}

// The base part of the record a new error band style writes (everything before its own version).
std::string errorBandBasePart(AcDbDatabase* db) {
  const RvDbProfileViewBandStyleError style;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  // The qualified name bypasses virtual dispatch: only the base's fields are written, without the
  // version number and criteria that the derived class adds. Tests append a version of their own
  // to these bytes, or use their length as the offset where the criteria part starts.
  EXPECT_EQ(style.RvDbProfileViewBandStyle::dwgOutFields(&filer), Acad::eOk);
  // Built from pointer and size because the record is binary and may contain zero bytes, which
  // would end a plain C string early.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// The primitives drawn with a selection marker.
std::vector<const RvGiPrimitive*> errorBandMarked(const RvGiDisplayList& list, Adesk::Int32 marker) {
  // The pointers refer into the list's own primitives, so the list must outlive the result;
  // callers keep it in a local variable.
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.traits.selectionMarker == marker) found.push_back(&p);
  return found;
}
}  // namespace

TEST_F(ErrorBandStyleTest, NewStyleDefaults) {
  const RvDbProfileViewBandStyleError style;
  EXPECT_EQ(errorBandCriteria(style), kErrorBandDefaults);
  EXPECT_EQ(style.height(), 5.0);
  EXPECT_EQ(style.titleTextContent(), CString(u"Контроль нарушений"));
  // Three more than the style built from a check style has: the sign, symbol and region components
  // come on top of the base's three.
  ASSERT_EQ(style.displayStyle2dCount(), 6);
  // The region's expected colour is read from a freshly made display style, not written as a
  // number, so the test asks only that the region keeps that class's own default.
  struct Case {
    RvRsDisplayStyle* display;
    const char16_t* name;
    int color;
  } cases[] = {{style.displaySign(), u"Значок ошибки", 1},
               {style.displaySymbol(), u"Символ ошибки", 5},
               {style.displayRegion(), u"Зона минимального уклона",
                RvRsDisplayStyle(u"x", nullptr, true, false).color().colorIndex()}};
  for (const Case& c : cases) {
    ASSERT_NE(c.display, nullptr);
    EXPECT_EQ(c.display->name(), CString(c.name));
    EXPECT_TRUE(c.display->visible());
    EXPECT_EQ(c.display->color().colorIndex(), c.color);
  }
  ASSERT_NE(style.displayHatchRegion(), nullptr);
  EXPECT_EQ(style.displayHatchRegion()->name(), CString(u"Зона минимального уклона"));
  // Indexed by violation kind. Kinds 2 and 3 share a letter, as do 6 and 7, so the letter alone
  // does not identify the kind. The drawing tests rely on 4 giving "Р" and 6 giving "?".
  const char16_t* symbols[] = {u"+", u"Г", u"У", u"У", u"Р", u"Д", u"?", u"?"};
  for (int kind = 0; kind < 8; ++kind)
    EXPECT_EQ(RvDbProfileViewBandStyleError::errorSymbol(kind), CString(symbols[kind]));
  // A kind outside the table falls back to the question mark instead of indexing before the array.
  EXPECT_EQ(RvDbProfileViewBandStyleError::errorSymbol(-1), CString(u"?"));
  // Wrapped in a string so that the characters are compared and not two pointers.
  EXPECT_EQ(std::u16string(RvDbProfileViewBandStyleError::desc()->dxfName()), u"RVDBPROFILEVIEWBANDSTYLEERROR");
}

// A style built this way carries criteria for checking and has no components of its own for
// drawing. Its sign and hatch accessors return null, so code given such a style must test them
// before use.
TEST_F(ErrorBandStyleTest, BuiltFromACheckStyleForValidation) {
  RvDbAlignmentErrorStyle check;
  check.setProfileCheckGeometry(false);
  check.setProfileCheckGradeMinimum(false);
  check.setProfileGradeMinimum(0.003);
  check.setProfileCheckGrade(false);
  check.setProfileGradeIn(0.01);
  check.setProfileGradeOut(0.02);
  check.setProfileCheckGradeChange(false);
  check.setProfileGradeChangeCrest(0.015);
  check.setProfileGradeChangeSag(0.016);
  check.setProfileCheckRadius(false);
  check.setProfileRadiusCrest(8000);
  check.setProfileRadiusSag(6000);
  check.setProfileCheckLength(false);
  check.setProfileLength(150);
  const RvDbProfileViewBandStyleError style(&check);
  EXPECT_EQ(errorBandCriteria(style), kErrorBandChanged);
  // Only the base's height, title and components.
  EXPECT_EQ(style.height(), 8.0);
  EXPECT_EQ(style.displayStyle2dCount(), 3);
  EXPECT_EQ(style.displaySign(), nullptr);
  EXPECT_EQ(style.displayHatchRegion(), nullptr);
  // A null check style is accepted and leaves the default criteria in place.
  const RvDbProfileViewBandStyleError fromNothing(nullptr);
  EXPECT_EQ(errorBandCriteria(fromNothing), kErrorBandDefaults);
}

TEST_F(ErrorBandStyleTest, SaveReopenAndCopies) {
  RvDbProfileViewBandStyleError source;
  setErrorBandCriteria(source);
  source.setHeight(7);
  source.setTitleTextContent(u"Нарушения");
  source.displaySign()->setVisible(false);
  source.displayHatchRegion()->setAngle(0.5);
  source.displayHatchRegion()->setScale(2.0);
  RvDbProfileViewBandStyleError read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  // Compared with the fixed list as well as with the source, since two styles that both lost a
  // value would still equal each other.
  EXPECT_EQ(errorBandCriteria(read), kErrorBandChanged);
  expectSameErrorBandStyle(read, source);

  const RvDbProfileViewBandStyleError copy(source);
  expectSameErrorBandStyle(copy, source);
  // The clone belongs to the caller and is held here; the cast below only borrows it.
  std::unique_ptr<AcRxObject> cloned(source.clone());
  auto* clone = RvDbProfileViewBandStyleError::cast(cloned.get());
  ASSERT_NE(clone, nullptr);
  expectSameErrorBandStyle(*clone, source);

  RvDbProfileViewBandStyleError target;
  EXPECT_EQ(target.copyFrom(&source), Acad::eOk);
  expectSameErrorBandStyle(target, source);
  // Another class is refused and changes nothing.
  RvDbProfileViewBandStyleError untouched;
  RvDbProfileViewBandStyle other;
  // A height unlike the target's 5 makes a copy that starts before the class is checked visible.
  other.setHeight(30);
  EXPECT_EQ(untouched.copyFrom(&other), Acad::eNotThatKindOfClass);
  EXPECT_EQ(untouched.height(), 5.0);
  EXPECT_EQ(errorBandCriteria(untouched), kErrorBandDefaults);
}

TEST_F(ErrorBandStyleTest, OlderAndNewerVersions) {
  // Version 0 holds no criteria: a style reading it keeps its own.
  RvDbProfileViewBandStyleError older;
  // The record ends right after the version number, so reading any criterion for version 0 would
  // run past the end and fail.
  ASSERT_EQ(readRecord(older, errorBandBasePart(&db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db),
            Acad::eOk);
  EXPECT_EQ(errorBandCriteria(older), kErrorBandDefaults);
  // A newer version is refused with 301 and nothing of the criteria is taken.
  RvDbProfileViewBandStyleError newer;
  // The byte after version 2 is a false flag in the place of the first criterion. A reader that
  // ignored the version would turn checkGeometry off, while its default is on.
  const std::string newerBytes = errorBandBasePart(&db) + handBytes(&db, [](AcDbDwgFiler& f) {
                                   f.writeUInt32(2);
                                   f.writeBool(false);
                                 });
  const Acad::ErrorStatus es = readRecord(newer, newerBytes, &db);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
  // Pins the numeric value as well as the enumerator's name.
  EXPECT_EQ(int(es), 301);
  EXPECT_EQ(errorBandCriteria(newer), kErrorBandDefaults);
  // Nor of the bases' part: a style of its own keeps its name, title and components as well.
  RvDbProfileViewBandStyleError own;
  setOwnErrorBandSettings(own);
  const std::string ownRecord = recordBytes(own, &db);
  // These bytes start with a complete, readable base part taken from a default style. Assigning
  // its fields before the version is accepted would overwrite the name, title and components set
  // above, so the refusal must leave the bases' fields alone too.
  EXPECT_EQ(readRecord(own, newerBytes, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(recordBytes(own, &db), ownRecord);
}

TEST_F(ErrorBandStyleTest, DamagedRecordsAreRefused) {
  RvDbProfileViewBandStyleError source;
  setErrorBandCriteria(source);
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_error_band_style", "error_band_style", valid);
  // The source changes only criteria, so its base part is as long as that of a new style and this
  // size marks where its criteria begin.
  const size_t base = errorBandBasePart(&db).size();
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbProfileViewBandStyleError style;
    EXPECT_NE(readRecord(style, prefix, &db), Acad::eOk) << prefix.size();
    if (prefix.size() > base) { EXPECT_EQ(errorBandCriteria(style), kErrorBandDefaults) << prefix.size(); }
  });
  // One style made with a name, title, criteria and components of its own takes every prefix: a refused
  // record (cut in the bases' part or in the criteria) leaves each of its fields, its display components
  // and its filed record exactly as they were made.
  RvDbProfileViewBandStyleError own;
  // The same object takes all the prefixes in turn, so even a small change left by one refused
  // read would still be there for the later comparisons.
  setOwnErrorBandSettings(own);
  const RvDbProfileViewBandStyleError made(own);
  const std::string madeRecord = recordBytes(made, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    EXPECT_NE(readRecord(own, prefix, &db), Acad::eOk) << prefix.size();
    SCOPED_TRACE(prefix.size());
    rvpfbandtest::expectSameBandBase(own, made);
    expectSameErrorBandStyle(own, made);
    // The filed record holds every field of the bases, the criteria and every component's properties.
    EXPECT_EQ(recordBytes(own, &db), madeRecord);
  });
  // A changed byte can still form a readable record, for example another height, so no status is
  // expected; the read only has to return.
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbProfileViewBandStyleError style;
    readRecord(style, changed, &db);
  });
}

// A view over stations 0 to 2000 at horizontal scale 0.5 at the origin: X(s) = s / 2.
class ErrorBandDrawingTest : public ErrorBandStyleTest {
protected:
  void SetUp() override {
    ErrorBandStyleTest::SetUp();
    band = new RvRsProfileViewBand(RvRsProfileViewBand::kBandErrorControl);
    view.bandSet().append(band, 1);
    // A stale entry in both lists: a band that is drawn must replace it, and one that is not drawn
    // must keep it.
    band->errorGsMarkerArray().append(7);
    band->errorStringArray().append(u"прежняя");
    found.zones.append(AcGePoint2d(-100, 300));  // starts before the view: from 0
    found.zoneMessages.append(u"Зона 1");
    found.zones.append(AcGePoint2d(-200, -50));  // wholly before the view
    found.zoneMessages.append(u"Зона 2");
    found.zones.append(AcGePoint2d(-100, 2500));  // over the whole view: 0 to 2000
    found.zoneMessages.append(u"Зона 3");
    found.zones.append(AcGePoint2d(2100, 2200));  // wholly after the view
    found.zoneMessages.append(u"Зона 4");
    // Station 2500 lies past the view's end at 2000, so the second point must get neither a sign
    // nor a marker. The last has two messages joined by a line break under kind 6.
    const struct {
      int kind;
      double station;
      const char16_t* message;
    } points[] = {{4, 500, u"Радиус"}, {2, 2500, u"Уклон"}, {6, 1000, u"Уклон\nДлина"}};
    // Kinds, stations and messages are parallel arrays matched by index, so each point must add to
    // all three, just as each zone adds one message.
    for (const auto& p : points) {
      found.kinds.append(p.kind);
      found.stations.append(p.station);
      found.messages.append(p.message);
    }
  }
  // Draws into a recording list and returns it. The call also writes clipped zone ends back into
  // found, so a second draw in the same test starts from the clipped zones.
  RvGiDisplayList draw(bool* drawn = nullptr, AcGiRegenType regen = kAcGiStandardDisplay) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = regen;
    RvGiRecordingContext context(list, options);
    const bool result = style.drawViolations(context.worldDraw(), kBaseY, &view, band, found);
    if (drawn) *drawn = result;
    return list;
  }
  static constexpr double kBaseY = 100.0;
  RvDbProfileView view;
  RvRsProfileViewBand* band = nullptr;  // owned by the view's band set
  RvDbProfileViewBandStyleError style;
  RvDbProfileViewBandStyleError::Violations found;
};

TEST_F(ErrorBandDrawingTest, ZonesThenSignsWithDescendingMarkers) {
  bool drawn = false;
  const RvGiDisplayList list = draw(&drawn);
  ASSERT_TRUE(drawn);
  // Zones first, then signs; the station after the view takes no marker.
  const Adesk::Int32 markers[] = {kTopMarker, kTopMarker - 1, kTopMarker - 2, kTopMarker - 3};
  const char16_t* messages[] = {u"Зона 1", u"Зона 3", u"Радиус", u"Уклон\nДлина"};
  ASSERT_EQ(band->errorGsMarkerArray().length(), 4);
  ASSERT_EQ(band->errorStringArray().length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(band->errorGsMarkerArray()[i], markers[i]) << i;
    EXPECT_EQ(band->errorStringArray()[i], CString(messages[i])) << i;
  }
  // The clipped ends are stored back; the zones outside stay as they were.
  EXPECT_EQ(found.zones[0], AcGePoint2d(0, 300));
  EXPECT_EQ(found.zones[1], AcGePoint2d(-200, -50));
  EXPECT_EQ(found.zones[2], AcGePoint2d(0, 2000));
  // Each zone hatches the band's full height between X(start) and X(end).
  const double zoneX[][2] = {{0, 150}, {0, 1000}};
  for (int z = 0; z < 2; ++z) {
    const auto hatch = errorBandMarked(list, markers[z]);
    ASSERT_FALSE(hatch.empty()) << z;
    // A hatch may consist of many primitives, so the extent is gathered over all the points that
    // carry the zone's marker.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const RvGiPrimitive* p : hatch)
      for (const AcGePoint3d& q : p->points) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
      }
    EXPECT_NEAR(minX, zoneX[z][0], 1e-9) << z;
    EXPECT_NEAR(maxX, zoneX[z][1], 1e-9) << z;
    EXPECT_NEAR(minY, kBaseY, 1e-9) << z;
    EXPECT_NEAR(maxY, kBaseY + 5.0, 1e-9) << z;
  }
  // Signs: filled circles of radius 5 * 0.5 * 0.7 = 1.75 at half the band's height, with the letter.
  const struct {
    Adesk::Int32 marker;
    double x;
    const char16_t* letter;
  } signs[] = {{kTopMarker - 2, 250, u"Р"}, {kTopMarker - 3, 500, u"?"}};
  for (const auto& s : signs) {
    const auto drawnSign = errorBandMarked(list, s.marker);
    const auto circle = std::find_if(drawnSign.begin(), drawnSign.end(),
                                     [](const RvGiPrimitive* p) { return p->kind == RvGiPrimitive::kCircle; });
    ASSERT_NE(circle, drawnSign.end()) << s.x;
    // Station 500 gives X 250 and station 1000 gives X 500; half of the band height 5 puts the
    // centre at Y 102.5.
    EXPECT_EQ((*circle)->center, AcGePoint3d(s.x, kBaseY + 2.5, 0));
    EXPECT_DOUBLE_EQ((*circle)->radius, 1.75);
    EXPECT_EQ((*circle)->traits.fillType, kAcGiFillAlways);
    const auto letter = std::find_if(drawnSign.begin(), drawnSign.end(),
                                     [](const RvGiPrimitive* p) { return p->kind == RvGiPrimitive::kText; });
    ASSERT_NE(letter, drawnSign.end()) << s.x;
    EXPECT_EQ((*letter)->text, std::u16string(s.letter));
  }
}

// The band's range filters where the view's range clips: a zone reaching past station 800 is
// dropped whole, not shortened. Zone 0 to 300 and the sign at 500 remain, and the sign moves up to
// the second marker.
TEST_F(ErrorBandDrawingTest, BandRangeLimitsZonesAndSigns) {
  band->setUseEndStation(true);
  band->setEndStation(800);
  draw();
  // The whole-view zone ends at 2000, beyond the band; the sign at 1000 too.
  ASSERT_EQ(band->errorGsMarkerArray().length(), 2);
  EXPECT_EQ(band->errorStringArray()[0], CString(u"Зона 1"));
  EXPECT_EQ(band->errorStringArray()[1], CString(u"Радиус"));
  EXPECT_EQ(band->errorGsMarkerArray()[1], kTopMarker - 1);
}

TEST_F(ErrorBandDrawingTest, InvisibleSignKeepsLetterAndMarker) {
  style.displaySign()->setVisible(false);
  const RvGiDisplayList list = draw();
  EXPECT_EQ(band->errorGsMarkerArray().length(), 4);
  EXPECT_EQ(band->errorStringArray().length(), 4);
  // Only the circle depends on the sign component. The letter belongs to the symbol component, so
  // the item stays selectable and keeps its message.
  for (const RvGiPrimitive& p : list.primitives()) EXPECT_NE(p.kind, RvGiPrimitive::kCircle);
  const auto letter = errorBandMarked(list, kTopMarker - 2);
  ASSERT_FALSE(letter.empty());
  EXPECT_EQ(letter.front()->kind, RvGiPrimitive::kText);
}

// Three cases: all components hidden, all visible but a shaded regeneration, and the region alone
// visible, which is enough for the band to count as drawn.
TEST_F(ErrorBandDrawingTest, NothingDrawnWithoutComponentsOrOutsidePlanViews) {
  struct Case {
    bool sign, symbol, region;
    AcGiRegenType regen;
    bool drawn;
  } cases[] = {{false, false, false, kAcGiStandardDisplay, false},
               {true, true, true, kAcGiHideOrShadeCommand, false},
               {false, false, true, kAcGiStandardDisplay, true}};
  for (const Case& c : cases) {
    style.displaySign()->setVisible(c.sign);
    style.displaySymbol()->setVisible(c.symbol);
    style.displayRegion()->setVisible(c.region);
    // Each case starts from one known entry, so a length of 1 afterwards shows that the list was
    // left alone, whatever an earlier case did.
    band->errorGsMarkerArray().removeAll();
    band->errorGsMarkerArray().append(7);
    bool drawn = true;
    const RvGiDisplayList list = draw(&drawn, c.regen);
    EXPECT_EQ(drawn, c.drawn);
    if (c.drawn) continue;
    EXPECT_EQ(list.size(), 0u);
    // A band that is not drawn keeps its lists.
    EXPECT_EQ(band->errorGsMarkerArray().length(), 1);
  }
}
