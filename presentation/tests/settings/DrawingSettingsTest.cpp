// The per-drawing settings: defaults, the record in the drawing saved and read back field for field,
// partial and damaged records, the shared value objects; the named-value binding for dialogs; the
// per-document manager following the host's documents.
#include <gtest/gtest.h>

#include <climits>

#include "RvBsDataManager.h"
#include "RvBsSettingsDictionary.h"
#include "RvStSettings.h"
#include "RvStSettingsDrawing.h"
#include "RvUiDialog.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "rvobServices.h"

void rvPresentationInitClasses();

namespace {
// Has to match the section that the settings class itself uses, since the tests open the record
// directly to check or prepare its texts.
const CString kSection = u"\\VESTREL\\Common";

// Every field of two settings objects, value formats included.
void expectSameSettings(RvStSettingsDrawing& a, RvStSettingsDrawing& b) {
  // Value types 0 to 12 are the kinds that have a value object; settingsValue gives null outside
  // them, and the call through it would fail. The output scale is not compared, because it is kept
  // per database and not in these objects.
  for (int type = 0; type <= 12; ++type) {
    EXPECT_EQ(a.settingsValue(RvSt::ValueType(type))->formatString(),
              b.settingsValue(RvSt::ValueType(type))->formatString())
        << type;
  }
  EXPECT_EQ(a.visibleOsnapByLayer(), b.visibleOsnapByLayer());
  EXPECT_EQ(a.visibleIsolationObject(), b.visibleIsolationObject());
  EXPECT_EQ(a.useRoundProfileElevation(), b.useRoundProfileElevation());
  EXPECT_EQ(a.useRoundProfileGrade(), b.useRoundProfileGrade());
  EXPECT_EQ(a.roundProfilePrecision(), b.roundProfilePrecision());
  EXPECT_EQ(a.emptyValueString(), b.emptyValueString());
  EXPECT_EQ(a.showBrokenPropertyName(), b.showBrokenPropertyName());
  EXPECT_EQ(a.updateDrawingOnRegenAll(), b.updateDrawingOnRegenAll());
}

class DrawingSettings : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvPresentationInitClasses(); }
  // Writes one text key into the drawing's settings record, making the record.
  void writeKey(const CString& key, const CString& text) {
    RvBsSettingsDictionary store(&db);
    ASSERT_EQ(store.setSection(kSection.GetString(), true), Acad::eOk);
    ASSERT_TRUE(store.write(key, text));
  }
  // New for each test, so a record saved by one test is not there for the next.
  AcDbDatabase db;
};

TEST_F(DrawingSettings, NewDrawingHoldsTheDefaults) {
  // The constructor loads from the drawing. This one has no record yet, so each value checked
  // below is a default.
  RvStSettingsDrawing settings(&db);
  EXPECT_EQ(settings.database(), &db);
  EXPECT_EQ(settings.visibleOsnapByLayer(), 0);
  EXPECT_EQ(settings.visibleIsolationObject(), 0);
  EXPECT_EQ(settings.useRoundProfileElevation(), 1);
  EXPECT_EQ(settings.useRoundProfileGrade(), 1);
  EXPECT_EQ(settings.roundProfilePrecision(), 2);
  EXPECT_EQ(settings.emptyValueString(), CString(u"????"));
  EXPECT_EQ(settings.showBrokenPropertyName(), 1);
  EXPECT_EQ(settings.updateDrawingOnRegenAll(), 0);
  EXPECT_EQ(settings.settingsValue(RvSt::kValueDistance)->formatString(), RvStValueDistance::formatStringDefault());
  EXPECT_EQ(settings.settingsValue(RvSt::kValueStation)->formatString(), RvStValueStation::formatStringDefault());
  EXPECT_EQ(settings.settingsValue(RvSt::kValueInteger)->formatString(), RvStValueInteger::formatStringDefault());
  // Loading made no record.
  RvBsSettingsDictionary store(&db);
  // With false, setSection opens a section but does not make one. Its failure shows that the
  // constructor read the drawing without adding to it.
  EXPECT_NE(store.setSection(kSection.GetString(), false), Acad::eOk);
}

TEST_F(DrawingSettings, SavedAndReloadedKeepsEveryField) {
  RvStSettingsDrawing saved(&db);
  // INT_MIN stands for "no value". It must survive as such and not turn into the default 0 on
  // loading.
  saved.setVisibleOsnapByLayer(INT_MIN);
  saved.setVisibleIsolationObject(-3);
  saved.setUseRoundProfileElevation(0);
  saved.setUseRoundProfileGrade(0);
  saved.setRoundProfileElevationPrecision(4);
  saved.setEmptyValueString(u"нет данных");
  saved.setShowBrokenPropertyName(0);
  saved.setUpdateDrawingOnRegenAll(1);
  saved.saveSettings();
  // A second object on the same drawing starts from its defaults and the record, so the changed
  // values must have come through saveSettings.
  RvStSettingsDrawing read(&db);
  expectSameSettings(saved, read);
  EXPECT_EQ(read.visibleOsnapByLayer(), INT_MIN);
  EXPECT_EQ(read.visibleIsolationObject(), -3);
  EXPECT_EQ(read.roundProfilePrecision(), 4);
  EXPECT_EQ(read.emptyValueString(), CString(u"нет данных"));
  EXPECT_EQ(read.updateDrawingOnRegenAll(), 1);
  // The no-value integer is stored as ".", the others as their decimal numbers.
  RvBsSettingsDictionary store(&db);
  // Opened without creating: the section must exist by now because saveSettings made it.
  ASSERT_EQ(store.setSection(kSection.GetString(), false), Acad::eOk);
  CString text;
  ASSERT_TRUE(store.read(u"VisibleOsnapByLayer", text));
  EXPECT_EQ(text, CString(u"."));
  ASSERT_TRUE(store.read(u"VisibleIsolationObject", text));
  EXPECT_EQ(text, CString(u"-3"));
  int precision = 0;
  // The integer form of read turns the stored decimal text back into a number.
  EXPECT_TRUE(store.read(u"RoundProfileElevationPrecision", precision));
  EXPECT_EQ(precision, 4);
}

TEST_F(DrawingSettings, ValueFormatsTravelThroughTheRecord) {
  RvStSettingsDrawing saved(&db);
  // A distance format of another precision.
  RvStValueDistance distance;
  distance.setPrecision(RvSt::PrecisionType(4));
  // A nonzero result means that the format text was accepted. A refusal would leave the default in
  // place and give the round trip nothing to prove.
  ASSERT_NE(saved.settingsValue(RvSt::kValueDistance)->setFormatString(distance.formatString()), 0);
  saved.saveSettings();
  RvStSettingsDrawing read(&db);
  EXPECT_EQ(read.settingsValue(RvSt::kValueDistance)->formatString(), distance.formatString());
  // Guards the test itself: if precision 4 gave the default text, the comparison above would hold
  // even with nothing stored.
  EXPECT_NE(distance.formatString(), RvStValueDistance::formatStringDefault());
}

struct SwitchCase {
  // Stored as it stands under UseRoundProfileGrade, before the settings are loaded.
  const char16_t* text;
  int expected;  // the switch after loading; 1 is its default
};

TEST_F(DrawingSettings, SwitchTextsAreReadAsNumbersOrLeaveTheSwitch) {
  // A sign is allowed, so "+5" gives 5 and "-12" gives -12; the switch is not limited to 0 and 1.
  // A lone "." is the no-value mark and gives INT_MIN. A word, an empty text or "--1" holds no
  // number, and the default 1 stays.
  const SwitchCase cases[] = {{u"0", 0},     {u"-12", -12}, {u"+5", 5},  {u".", INT_MIN},
                              {u"слово", 1}, {u"", 1},      {u"1.5", 1}, {u"--1", 1}};
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.text));
    // Each case gets its own drawing, so a text stored by an earlier case cannot be read by a
    // later one.
    AcDbDatabase drawing;
    RvBsSettingsDictionary store(&drawing);
    ASSERT_EQ(store.setSection(kSection.GetString(), true), Acad::eOk);
    ASSERT_TRUE(store.write(u"UseRoundProfileGrade", CString(c.text)));
    // Must come after the write, since the record is read during construction.
    RvStSettingsDrawing settings(&drawing);
    EXPECT_EQ(settings.useRoundProfileGrade(), c.expected);
    // Only that switch changes.
    EXPECT_EQ(settings.useRoundProfileElevation(), 1);
    EXPECT_EQ(settings.roundProfilePrecision(), 2);
    EXPECT_EQ(settings.emptyValueString(), CString(u"????"));
  }
}

TEST_F(DrawingSettings, SettingsValueIsTheSharedObjectOfTheKind) {
  RvStSettingsDrawing settings(&db);
  // Passing a name renames the one object kept for this kind. The call without a name further down
  // returns the same pointer and leaves the name alone.
  RvStValue* named = settings.settingsValue(RvSt::kValueDirection, u"Азимут");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->name(), CString(u"Азимут"));
  EXPECT_EQ(named->valueType(), RvSt::kValueDirection);
  RvStValue* again = settings.settingsValue(RvSt::kValueDirection);
  EXPECT_EQ(again, named);
  EXPECT_EQ(again->name(), CString(u"Азимут"));
  EXPECT_EQ(settings.settingsValue(RvSt::kValuePaper)->valueType(), RvSt::kValuePaper);
  // Kinds outside 0 to 12 have no object, so callers must check for null, even when they pass a
  // name.
  for (int kind : {13, 14, 15, -1}) EXPECT_EQ(settings.settingsValue(RvSt::ValueType(kind), u"x"), nullptr) << kind;
  // A copy holds its own value objects.
  RvStSettingsDrawing copy(settings);
  // Renaming through the copy would show up in named if the two settings shared their value
  // objects.
  copy.settingsValue(RvSt::kValueDirection, u"Другое");
  EXPECT_EQ(named->name(), CString(u"Азимут"));
  EXPECT_EQ(copy.database(), &db);
}

TEST_F(DrawingSettings, OutputScaleLivesWithTheKernelPerDatabase) {
  RvStSettingsDrawing settings(&db);
  settings.setOutputScale(250.0);
  EXPECT_EQ(settings.outputScale(), 250.0);
  // Asking the kernel for the same database gives 250 as well, so the setter writes through to it
  // and keeps no private scale.
  EXPECT_EQ(rvobGetOutputScale(&db), 250.0);
}

// --- named values bound to members ---

class RvTestDialogSettings : public RvStSettings {
public:
  RvTestDialogSettings() { registerAll(); }
  // The values are copied first, then this object's own addresses are registered. Registrations
  // taken from other would make loadData on the copy write into the source.
  RvTestDialogSettings(const RvTestDialogSettings& other)
      : RvStSettings(other), count(other.count), scale(other.scale), title(other.title) {
    registerAll();
  }
  // Members by value; the base keeps each object's own registrations.
  RvTestDialogSettings& operator=(const RvTestDialogSettings&) = default;
  // The order fixes the indices that the tests use: Count 0, Scale 1, Title 2. Both constructors
  // call it; assignment need not, as its target registered its members when it was made.
  void registerAll() {
    registerValue(u"Count", &count);
    registerValue(u"Scale", &scale);
    registerValue(u"Title", &title);
  }
  void registerAgain(const CString& name, int* address) { registerValue(name, address); }
  void registerByCode(const CString& name, ValueType type, void* address) { registerValue(name, type, address); }
  int count = 3;
  double scale = 0.25;
  CString title = u"План";
};

TEST(NamedSettings, RegistrationKeepsTheFirstAddressAndTellsLetterCaseApart) {
  RvTestDialogSettings settings;
  int other = 0;
  // The name is taken, so the call is ignored: the count stays 3 and index 0 still points at the
  // object's own member.
  settings.registerAgain(u"Count", &other);
  EXPECT_EQ(settings.registeredCount(), 3);
  EXPECT_EQ(settings.registeredAddress(0), &settings.count);
  // Differs from Count in letter case alone and is therefore a new name, at index 3. The unknown
  // type code 3 on the next line adds nothing, which leaves four.
  settings.registerAgain(u"count", &other);
  settings.registerByCode(u"Bad", RvStSettings::ValueType(3), &other);
  ASSERT_EQ(settings.registeredCount(), 4);
  EXPECT_EQ(settings.registeredAddress(3), &other);
}

TEST(NamedSettings, CopiesOwnTheirMembers) {
  RvTestDialogSettings source;
  RvTestDialogSettings copy(source);
  ASSERT_EQ(copy.registeredCount(), 3);
  // Compared by address, because equal values would not tell the copy's member from the source's.
  EXPECT_EQ(copy.registeredAddress(0), &copy.count);
  EXPECT_EQ(copy.registeredAddress(2), &copy.title);
  RvTestDialogSettings assigned;
  // The target was registered by its own constructor. Assignment brings the values over and must
  // leave those addresses as they are.
  assigned = source;
  EXPECT_EQ(assigned.registeredAddress(1), &assigned.scale);
}

TEST(NamedSettings, DialogDataCarriesEveryValueAndMissingNamesLeaveMembers) {
  CRvUiDialog dialog(1);
  dialog.SetDialogName(u"RvPresentation-Test-NamedSettings");
  RvTestDialogSettings saved;
  saved.count = 42;
  saved.scale = 1.5;
  saved.title = u"Профиль";
  // The dialog is the carrier: saveData puts the three values into its data under their registered
  // names, and loadData on another object takes them from there.
  saved.saveData(&dialog);
  RvTestDialogSettings loaded;
  // Cleared first, so that a value left over from construction cannot pass for a loaded one.
  loaded.count = 0;
  loaded.scale = 0;
  loaded.title.Empty();
  loaded.loadData(&dialog);
  EXPECT_EQ(loaded.count, 42);
  EXPECT_EQ(loaded.scale, 1.5);
  EXPECT_EQ(loaded.title, CString(u"Профиль"));
  CRvUiDialog empty(1);
  // Nothing was saved under this dialog name, so loadData finds none of the three names and the
  // members keep their initial values.
  empty.SetDialogName(u"RvPresentation-Test-NamedSettings-None");
  RvTestDialogSettings untouched;
  untouched.loadData(&empty);
  EXPECT_EQ(untouched.count, 3);
  EXPECT_EQ(untouched.scale, 0.25);
  EXPECT_EQ(untouched.title, CString(u"План"));
}

// --- the per-document manager ---

class DataManager : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvPresentationInitClasses(); }
  // Runs after the test body, when its local manager is already destroyed, and closes what the
  // test left open. The document manager is shared by all tests, so leftovers would reach the next
  // one.
  void TearDown() override {
    for (AcApDocument* doc : opened) acDocManager->closeDocument(doc);
  }
  AcApDocument* newDocument() {
    AcApDocument* doc = nullptr;
    EXPECT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    opened.push_back(doc);
    return doc;
  }
  void close(AcApDocument* doc) {
    acDocManager->closeDocument(doc);
    // Takes the document off the list so that TearDown does not close it again. The document must
    // be on the list, because erase may not be given the end position.
    opened.erase(std::find(opened.begin(), opened.end(), doc));
  }
  std::vector<AcApDocument*> opened;
};

TEST_F(DataManager, FollowsDocumentsAsTheyComeBecomeCurrentAndGo) {
  // Made before the documents, so it hears of each one as the host opens it, and both have data
  // without being asked for.
  RvBsDataManager<RvStSettingsDrawing> manager;
  AcApDocument* first = newDocument();
  AcApDocument* second = newDocument();
  ASSERT_EQ(manager.count(), 2);
  RvStSettingsDrawing* firstData = manager.findDocumentData(first);
  RvStSettingsDrawing* secondData = manager.findDocumentData(second);
  ASSERT_NE(firstData, nullptr);
  ASSERT_NE(secondData, nullptr);
  EXPECT_EQ(firstData->database(), first->database());
  // The document opened last is the current one.
  EXPECT_EQ(manager.currentData(), secondData);
  EXPECT_EQ(manager.databaseData(second->database()), secondData);
  // Closing the current document clears the current data; the other becoming current restores it.
  manager.removeDocument(second);
  EXPECT_EQ(manager.currentData(), nullptr);
  EXPECT_EQ(manager.findDocumentData(second), nullptr);
  acDocManager->setCurDocument(first);
  EXPECT_EQ(manager.currentData(), firstData);
  close(first);
  // The manager already dropped this document, so the host's closing of it must neither fail nor
  // disturb the count.
  close(second);
  EXPECT_EQ(manager.count(), 0);
  EXPECT_EQ(manager.currentData(), nullptr);
}

TEST_F(DataManager, UnknownDocumentsGetTheirDataOnFirstRequest) {
  // Opened before the manager exists, so no notice of it reaches the manager.
  AcApDocument* early = newDocument();
  RvBsDataManager<RvStSettingsDrawing> manager;
  EXPECT_EQ(manager.findDocumentData(early), nullptr);
  // findDocumentData just looks and gave null above; documentData makes the entry when there is
  // none and returns the same one from then on.
  RvStSettingsDrawing* data = manager.documentData(early);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(manager.documentData(early), data);
  EXPECT_EQ(manager.count(), 1);
  // Appending a known document adds no second entry, so data pointers already handed out stay in
  // use.
  manager.appendDocument(early);
  EXPECT_EQ(manager.count(), 1);
  EXPECT_EQ(manager.databaseData(nullptr), nullptr);
}

TEST_F(DataManager, NewDocumentReadsItsStoredSettings) {
  // Not deleted here: the drawing is handed to addDocument below, and TearDown closes the
  // resulting document.
  auto* drawing = new AcDbDatabase(true, false);
  {
    // The inner block ends this settings object before the drawing becomes a document, so the text
    // can reach the manager only through the stored record.
    RvStSettingsDrawing stored(drawing);
    stored.setEmptyValueString(u"—");
    stored.saveSettings();
  }
  RvBsDataManager<RvStSettingsDrawing> manager;
  // The manager must exist first: it makes the data when the document is added, and that data
  // reads the record during construction.
  AcApDocument* doc = acDocManager->addDocument(drawing);
  opened.push_back(doc);
  ASSERT_NE(manager.findDocumentData(doc), nullptr);
  EXPECT_EQ(manager.findDocumentData(doc)->emptyValueString(), CString(u"—"));
}
}  // namespace
