// The section module's application object: its names and required modules, the registration of its 23
// classes (parents, DXF names, registration texts with their separators, proxy flags) and of its
// service, their removal, and the exported style roots, value texts, current item and create-in-project
// calls.
#include <gtest/gtest.h>

#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSectionViewLabel.h"
#include "RvPresentationApp.h"
#include "RvScDatabaseReactor.h"
#include "RvScExports.h"
#include "RvScObjectsApp.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "rvfamily.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rxregsvc.h"

namespace {

using rvsctest::SectionDrawingTest;

// One row holds what a registered class must report. The name and parent are looked up in the
// class dictionary, the DXF name and proxy flags are compared directly, and the application,
// caption and separator go through rvscRegistrationText to build the text expected in appName().
struct SectionAppClass {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxfName;
  const ACHAR* application;
  const ACHAR* caption;
  int proxyFlags;
  RvSc::RegistrationSeparator separator;
};
constexpr RvSc::RegistrationSeparator kAppLong = RvSc::kSeparatorLong;
constexpr RvSc::RegistrationSeparator kAppNoBlank = RvSc::kSeparatorLongWithoutBlank;
constexpr RvSc::RegistrationSeparator kAppShort = RvSc::kSeparatorShort;
// The order of the rows matters: row i is compared with names[i] of rvSectionClassNames, so a
// class added to the module needs its row at the same position. RvDbSectionViewBandStyle stands
// before the two classes derived from it. Texts are compared exactly, so the trailing blank of the
// settings caption and the mixed case of the label set's DXF name count. The four rows of
// application RvPresentation carry flags 0xBFF, the others 0.
const SectionAppClass kSectionAppClasses[] = {
    {u"RvDbSampleLineStyle", u"RvDbObjectStyle", u"RVDBSAMPLELINESTYLE", u"RvSection", u"Стиль линии сечения", 0,
     kAppLong},
    {u"RvDbSampleLine", u"RvDbStyleEntity", u"RVDBSAMPLELINE", u"RvSection", u"Линия сечения", 0, kAppNoBlank},
    {u"RvDbSectionViewGroup", u"RvDbStyleEntity", u"RVDBSECTIONVIEWGROUP", u"RvPresentation", u"Группа окон сечения",
     0xBFF, kAppShort},
    {u"RvDbSampleGroup", u"RvDbStyleEntity", u"RVDBSAMPLEGROUP", u"RvPresentation", u"Группа линий сечения", 0xBFF,
     kAppNoBlank},
    {u"RvDbCrossSectionSource", u"RvDbStyleEntity", u"RVDBCROSSSECTIONSOURCE", u"RvPresentation", u"Источник сечения",
     0xBFF, kAppShort},
    {u"RvDbSections", u"RvDbStyleEntity", u"RVDBSECTIONS", u"RvPresentation", u"Группа линий сечения", 0xBFF,
     kAppNoBlank},
    {u"RvDbSectionStyleSection", u"RvDbObjectStyle", u"RVDBSECTIONSTYLESECTION", u"RvSection", u"Стиль сечения", 0,
     kAppLong},
    {u"RvDbSectionStylePoint", u"RvDbObjectStyle", u"RVDBSECTIONSTYLEPOINT", u"RvSection", u"Стиль точек сечения", 0,
     kAppLong},
    {u"RvDbSectionStyleSurface", u"RvDbObjectStyle", u"RVDBSECTIONSTYLESURFACE", u"RvSection",
     u"Стиль поверхностей сечения", 0, kAppShort},
    {u"RvDbSectionStyleVolume", u"RvDbObjectStyle", u"RVDBSECTIONSTYLEVOLUME", u"RvSection", u"Стиль обемов сечения", 0,
     kAppShort},
    {u"RvDbSectionStyleSet", u"RvDbLabelSet", u"RVDBSECTIONSTYLESET", u"RvSection", u"Стиль точек сечения", 0,
     kAppShort},
    {u"RvDbSection", u"RvDbStyleEntity", u"RVDBSECTION", u"RvSection", u"Сечение", 0, kAppShort},
    {u"RvDbCrossSection", u"RvDbStyleEntity", u"RVDBCROSSSECTION", u"RvSection", u"Сечение", 0, kAppShort},
    {u"RvDbSectionViewBandStyle", u"RvDbObjectStyle", u"RVDBSECTIONVIEWBANDSTYLE", u"RvSection",
     u"Базовый стиль полоски", 0, kAppLong},
    {u"RvDbSectionViewBandStyleSection", u"RvDbSectionViewBandStyle", u"RVDBSECTIONVIEWBANDSTYLESECTION", u"RvSection",
     u"Стиль полоски данных сечения", 0, kAppLong},
    {u"RvDbSectionViewBandStyleSegment", u"RvDbSectionViewBandStyle", u"RVDBSECTIONVIEWBANDSTYLESEGMENT", u"RvSection",
     u"Стиль полоски сегменты сечения", 0, kAppLong},
    {u"RvDbSectionViewBandSet", u"RvDbLabelSet", u"RVDBSECTIONVIEWBANDSET", u"RvSection", u"Набор полосок окна сечения",
     0, kAppLong},
    {u"RvDbGroupPlotStyle", u"RvDbObjectStyle", u"RVDBGROUPPLOTSTYLE", u"RvSection", u"Стиль вычерчивания окон сечения",
     0, kAppLong},
    {u"RvDbSectionViewStyle", u"RvDbObjectStyle", u"RVDBSECTIONVIEWSTYLE", u"RvSection", u"Стиль окна сечения", 0,
     kAppLong},
    {u"RvDbSectionView", u"RvDbBaseView", u"RVDBSECTIONVIEW", u"RvSection", u"Окно сечения", 0, kAppNoBlank},
    {u"RvDbSettingsSection", u"RvDbSettings", u"RVDBSETTINGSSECTION", u"RvSection", u"Установки сечения ", 0,
     kAppNoBlank},
    {u"RvDbCrossSectionLabelSet", u"RvDbLabelSet", u"RvDbCrossSectionLabelSet", u"RvSection", u"Набор подписей сечения",
     0, kAppNoBlank},
    {u"RvDbSectionViewLabel", u"RvDbLabel", u"RVDBSECTIONVIEWLABEL", u"RvSection", u"Класс подписи окна сечения", 0,
     kAppNoBlank},
};

// Tests of the application object that need no drawing. The classes are registered once for the
// whole suite, since the class dictionary is shared by the process.
class SectionApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvsctest::registerClasses(); }
  // Dereferences without a check, so a test that calls it needs the application object to exist.
  RvScObjectsApp& app() { return *rvscObjectsApp(); }
};

TEST_F(SectionApp, TheModuleNamesItselfAndTheTwoModulesItNeeds) {
  ASSERT_NE(rvscObjectsApp(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvSection"));
  // The module is a .dbx, not an .arx, and must say so.
  EXPECT_FALSE(app().IsModuleARX());
  // The list is asked for twice: if each call added the names to a list that is kept, the second
  // pass would find four instead of two.
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = app().GetRequiredModules();
    // Stops the test on a wrong size, because the two GetAt calls below need both elements to be
    // there.
    ASSERT_EQ(required->GetSize(), 2);
    EXPECT_EQ(required->GetAt(0), CString(u"RvProfile"));
    EXPECT_EQ(required->GetAt(1), CString(u"RvPiping"));
  }
  // The exported function and the application object must hand out the same style manager, or
  // callers would work on two different ones.
  EXPECT_EQ(rvscStyleManager(), app().styleManager());
}

TEST_F(SectionApp, TheTwentyThreeClassesAreRegisteredInOrderWithTheServiceAndRemovedAgain) {
  int count = 0;
  const ACHAR* const* names = rvSectionClassNames(count);
  // Both size checks must hold before the loop, because one index runs through the module's names
  // and the expected rows together.
  ASSERT_EQ(count, 23);
  ASSERT_EQ(count, static_cast<int>(std::size(kSectionAppClasses)));
  app().RegisterDatabaseObjects();
  for (int i = 0; i < count; ++i) {
    const SectionAppClass& expected = kSectionAppClasses[i];
    // Adds the class name to each failure message of this pass, which would otherwise not tell the
    // row.
    SCOPED_TRACE(rv::toUtf8(expected.name));
    EXPECT_EQ(CString(names[i]), CString(expected.name));
    AcRxClass* cls = acrxFindClass(expected.name);
    ASSERT_NE(cls, nullptr);
    // Compares class descriptors, not names: the parent must be the very object the dictionary
    // holds under the expected name.
    EXPECT_EQ(cls->myParent(), acrxFindClass(expected.parent));
    // A class registered without a DXF name gives null here, so this is checked before the text is
    // built from it.
    ASSERT_NE(cls->dxfName(), nullptr);
    EXPECT_EQ(CString(cls->dxfName()), CString(expected.dxfName));
    EXPECT_EQ(cls->proxyFlags(), expected.proxyFlags);
    // The host keeps the quoted text without its enclosing quotes.
    const CString quoted = rvscRegistrationText(expected.application, expected.caption, expected.separator);
    // Mid drops the first and the last character. A quoted text of 12 characters gives Mid(1, 10),
    // the 10 characters between the quotes.
    EXPECT_EQ(CString(cls->appName()), quoted.Mid(1, quoted.GetLength() - 2));
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    EXPECT_EQ(dwgVersion, 33);
    // The maintenance number depends on the host family: 55 for family 19, 174 for any other. The
    // drawing version above is 33 in both cases.
    EXPECT_EQ(maintenance, rv::hostFamily() == 19 ? 55 : 174);
  }
  EXPECT_TRUE(acrxServiceIsRegistered(kRvSectionService));

  app().UnregisterDatabaseObjects();
  // EXPECT and not ASSERT, so that a class left behind is reported by name and the test still goes
  // on to register everything again.
  for (const SectionAppClass& c : kSectionAppClasses) EXPECT_EQ(acrxFindClass(c.name), nullptr) << rv::toUtf8(c.name);
  EXPECT_FALSE(acrxServiceIsRegistered(kRvSectionService));
  // Registered again for the other tests of the program.
  app().RegisterDatabaseObjects();
  // Confirms that the module can be registered a second time after a removal, and that the
  // dictionary is left filled.
  for (const SectionAppClass& c : kSectionAppClasses) EXPECT_NE(acrxFindClass(c.name), nullptr) << rv::toUtf8(c.name);
}

// The converter of labels in section views is there between the initialisation and the unload.
TEST_F(SectionApp, ThePlacementConverterFollowsTheModule) {
  // The unload comes first so that the test starts from a known empty state, whatever ran before.
  // It ends after the initialisation, which leaves the module usable for the tests that follow.
  app().OnkUnloadAppMsg();
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementOffsetElevation), nullptr);
  EXPECT_EQ(app().databaseReactor(), nullptr);
  app().OnkInitAppMsg();
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementOffsetElevation),
            &rvscSectionViewConvertLocation);
  // One function converts for both placement kinds, so both entries must hold the same address.
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGradeOE), &rvscSectionViewConvertLocation);
  EXPECT_NE(app().databaseReactor(), nullptr);
}

// Counts the calls of sectionAppCreate. It is a global because the callback is a plain function
// pointer that carries no state.
int gSectionAppCreated = 0;
// Returns 41 on the first call after the counter is zeroed and 42 on the second, so the result
// shows both that the function ran and how many times.
int sectionAppCreate(AcDbObject*) { return ++gSectionAppCreated + 40; }

TEST_F(SectionApp, CurrentItemAndCreateInProjectCallsAnswerFromWhatIsSet) {
  // The current item is kept outside the fixture, so this holds only while no earlier test leaves
  // one set. The empty string stored below restores that state.
  EXPECT_TRUE(rvscCurrentSectionItem().IsEmpty());
  rvscSetCurrentSectionItem(u"ПК 1+20");
  EXPECT_EQ(rvscCurrentSectionItem(), u"ПК 1+20");
  rvscSetCurrentSectionItem(CString());
  // Pairs each setter with the call that must reach the function it stored. A setter writing to
  // another's slot would make its own call answer 0 instead of 41.
  const struct {
    void (*set)(RvScCreateInProjectFunc);
    int (*call)(AcDbObject*);
  } calls[] = {
      {rvscSetCreateInProjectSampleLineFunc, rvscCreateInProjectSampleLine},
      {rvscSetCreateInProjectSectionSourceFunc, rvscCreateInProjectSectionSource},
      {rvscSetCreateInProjectCrossSectionFunc, rvscCreateInProjectCrossSection},
  };
  for (const auto& c : calls) {
    // Without a function the call answers 0. The null object is harmless here because
    // sectionAppCreate ignores its argument.
    EXPECT_EQ(c.call(nullptr), 0);
    c.set(&sectionAppCreate);
    // Zeroed for each pair, so each expects 41: one call, with its result passed back unchanged.
    gSectionAppCreated = 0;
    EXPECT_EQ(c.call(nullptr), 41);
    c.set(nullptr);
    EXPECT_EQ(c.call(nullptr), 0);
  }
}

// Adds nothing to the base fixture, which supplies the drawing db; it only gives these tests a
// suite name of their own.
class SectionAppDrawing : public SectionDrawingTest {};

// The roots the style manager finds, through the exported functions.
TEST_F(SectionAppDrawing, TheExportedRootsAreTheStyleTreesNodes) {
  // Builds the style tree in db and keeps its nodes under numbers. Each exported root must be the
  // node with the number given below; the section styles root is 30, while the root for
  // kStyleSectionObject is 31.
  const rvsctest::StyleBranch branch = rvsctest::addStyleBranch(db);
  EXPECT_EQ(rvscModuleStylesRoot(&db), branch.nodes.at(1));
  EXPECT_EQ(rvscLineStylesRoot(&db), branch.nodes.at(10));
  EXPECT_EQ(rvscSectionStylesRoot(&db), branch.nodes.at(30));
  EXPECT_EQ(rvscViewStylesRoot(&db), branch.nodes.at(60));
  EXPECT_EQ(rvscStylesRoot(RvSc::kStyleSectionObject, &db), branch.nodes.at(31));
}

// The no-value marker reads "." whatever the kind, by the settings of the working drawing's document; a
// drawing without a document has no settings and gives no text.
TEST_F(SectionAppDrawing, TheValueTextsOfTheNoValueMarker) {
  // Must run before the new document becomes current: here the working drawing has no document, so
  // even the no-value marker gives an empty text and not a dot.
  EXPECT_EQ(rvscDistanceToString(-1e20), u"");
  // The presentation module initialised, as the host has it before this module.
  rvstStylesApp()->OnkInitAppMsg();
  // The current document and the working database belong to the whole process, so both are
  // remembered here and put back at the end.
  AcApDocument* previous = acDocManager->curDocument();
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  AcApDocument* document = nullptr;
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  // Making the document current is followed by an explicit change of the working database, because
  // the formatters find their settings through the working drawing.
  acdbHostApplicationServices()->setWorkingDatabase(document->database());
  // All ten formatters share one signature, so a single loop can check that -1e20 is caught before
  // any unit or precision is applied.
  CString (*const formatters[])(double) = {
      rvscDoubleToString,    rvscDistanceToString, rvscCoordinateToString, rvscElevationToString, rvscAngleToString,
      rvscDirectionToString, rvscAreaToString,     rvscVolumeToString,     rvscGradeToString,     rvscPaperToString,
  };
  for (const auto format : formatters) EXPECT_EQ(format(-1e20), u".");
  EXPECT_NE(rvscSettingsValue(3), nullptr);
  // The old working database comes back before the document is closed, so that the host does not
  // keep pointing at a database that goes away with its document.
  acdbHostApplicationServices()->setWorkingDatabase(working);
  acDocManager->closeDocument(document);
  rvstStylesApp()->OnkUnloadAppMsg();
  // There may have been no document before the test; then there is nothing to make current again.
  if (previous != nullptr) acDocManager->setCurDocument(previous);
}

// The module's unload takes its reactor out of every drawing it was attached to before it deletes it: the
// drawing, still open, tells its next appended object to no deleted reactor.
TEST_F(SectionAppDrawing, TheUnloadTakesTheReactorOutOfTheOpenDrawings) {
  rvstStylesApp()->OnkInitAppMsg();
  AcApDocument* previous = acDocManager->curDocument();
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  AcApDocument* document = nullptr;
  ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
  ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(document->database());
  RvScObjectsApp& app = *rvscObjectsApp();
  // Attaches the module's reactor to the new drawing, which is both current and working at this
  // point. Without this step the unload below would have nothing to detach.
  EXPECT_EQ(app.OnkLoadDwgMsg(), AcRx::kRetOK);
  ASSERT_NE(app.databaseReactor(), nullptr);
  EXPECT_TRUE(app.databaseReactor()->isAttached(document->database()));
  // Unloads while the document is still open. This order is the point of the test: closing the
  // drawing first would hide a reactor left in its list.
  app.OnkUnloadAppMsg();
  // Appending an object makes the database notify its reactors, so a pointer left behind by the
  // unload would be called here. A non-null id shows that the append went through.
  auto* alignment = new RvDbAlignment;
  alignment->plan() = rvsctest::straightPlan();
  EXPECT_FALSE(rvsctest::appendEntity(*document->database(), alignment).isNull());
  // Initialises the module again, so that later tests find its reactor and converter in place.
  app.OnkInitAppMsg();
  acdbHostApplicationServices()->setWorkingDatabase(working);
  acDocManager->closeDocument(document);
  rvstStylesApp()->OnkUnloadAppMsg();
  if (previous != nullptr) acDocManager->setCurDocument(previous);
}

}  // namespace
