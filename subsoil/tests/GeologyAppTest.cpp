// The geology module's application object: its names and required modules, the registration of its
// classes with their texts, the service and the element's property-filter extension and their removal,
// and the drawing-load pass for drawings this build can and cannot work with.
#include <string>

#include "GeologyFrameTestSupport.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvGoDatabaseReactor.h"
#include "RvGoObjectsApp.h"
#include "RvGoRegistration.h"
#include "RvGoViewLabels.h"
#include "RvStDrawingStorage.h"
#include "RvStPlacement.h"
#include "adscodes.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxregsvc.h"

namespace {

// The module's classes in registration order: parent, DXF name, caption, a blank before each "|".
struct GoAppExpectedClass {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxfName;
  const ACHAR* caption;
  bool blank;
};
const GoAppExpectedClass kGoAppExpectedClasses[] = {
    {u"RvDbGeologySite", u"RvDbStyleObject", u"RVDBGEOLOGYSITE", u"Площадка", false},
    {u"RvDbGeologyClassGround", u"RvDbStyleObject", u"RVDBGEOLOGYCLASSGROUND", u"Класс грунта", true},
    {u"RvDbGeologyClassGeoindex", u"RvDbStyleObject", u"RVDBGEOLOGYCLASSGEOINDEX", u"Геоиндекс", true},
    {u"RvDbGeologyElement", u"RvDbStyleEntity", u"RVDBGEOLOGYELEMENT", u"ИГЭ", true},
    {u"RvDbGeologyElementStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYELEMENTSTYLE", u"Стиль ИГЭ", true},
    {u"RvDbGeologyAquifer", u"RvDbStyleObject", u"RVDBGEOLOGYWATERLAYER", u"Водоносный горизонт", true},
    {u"RvDbGeologyBorehole", u"RvDbStyleEntity", u"RVDBGEOLOGYBOREHOLE", u"Выработка", true},
    {u"RvDbGeologyBoreholeStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLESTYLE", u"Стиль выработки", true},
    {u"RvDbGeologyBoreholeView", u"RvDbStyleEntity", u"RVDBGEOLOGYBOREHOLEVIEW", u"Колонка", true},
    {u"RvDbGeologyBoreholeViewStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLEVIEWSTYLE", u"Стиль окна колонки", true},
    {u"RvDbGeologyBoreholeViewColumnSet", u"RvDbLabelSet", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSET",
     u"Набор колонок окна колонки", true},
    {u"RvDbGeologyBoreholeViewColumnStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLE",
     u"Базовый стиль колонки", true},
    {u"RvDbGeologyBoreholeViewColumnStyleAquifer", u"RvDbGeologyBoreholeViewColumnStyle",
     u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEAQUIFER", u"Стиль колонки водоносного горизонта", true},
    {u"RvDbGeologyBoreholeViewColumnStyleElement", u"RvDbGeologyBoreholeViewColumnStyle",
     u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEELEMENT", u"Стиль колонки ИГЭ", true},
    {u"RvDbGeologyBoreholeViewColumnStyleConsistency", u"RvDbGeologyBoreholeViewColumnStyle",
     u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLECONSISTENCY", u"Стиль колонки консистенции", true},
    {u"RvDbGeologyBoreholeViewColumnStyleProbe", u"RvDbGeologyBoreholeViewColumnStyle",
     u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEPROBE", u"Стиль колонки проб", true},
    {u"RvDbGeologyBoreholeViewColumnStyleGraph", u"RvDbGeologyBoreholeViewColumnStyle",
     u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEGRAPH", u"Стиль колонки графика горизонта", true},
    {u"RvDbGeologySampleLine", u"RvDbStyleEntity", u"RVDBGEOLOGYSAMPLELINE", u"Линия геологического разреза", false},
    {u"RvDbGeologySampleLineStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYSAMPLELINESTYLE",
     u"Стиль линии геологического разреза", true},
    {u"RvDbGeologySection", u"RvDbStyleEntity", u"RVDBGEOLOGYSECTION", u"Разрез", true},
    {u"RvDbGeologySectionStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYSECTIONSTYLE", u"Стиль разреза", true},
    {u"RvDbGeologySectionView", u"RvDbBaseView", u"RVDBGEOLOGYSECTIONVIEW", u"Окно разреза", true},
    {u"RvDbGeologyViewLabel", u"RvDbLabel", u"RVDBGEOLOGYVIEWLABEL", u"Класс подписи окна разреза", false},
    {u"RvDbGeologySectionViewStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYSECTIONVIEWSTYLE", u"Стиль окна разреза", true},
    {u"RvDbGeologySectionViewBandSet", u"RvDbLabelSet", u"RVDBGEOLOGYSECTIONVIEWBANDSET", u"Набор полосок окна разреза",
     true},
    {u"RvDbGeologySectionViewBandStyle", u"RvDbObjectStyle", u"RVDBGEOLOGYSECTIONVIEWBANDSTYLE",
     u"Базовый стиль полоски", true},
    {u"RvDbGeologySectionViewBandStyleSection", u"RvDbGeologySectionViewBandStyle",
     u"RVDBGEOLOGYSECTIONVIEWBANDSTYLESECTION", u"Стиль полоски данных разреза", true},
    {u"RvDbSettingsGeology", u"RvDbSettings", u"RVDBSETTINGSGEOLOGY", u"Установки геологии ", false},
    {u"RvDbGeologyExtendedData", u"RvDbStyleEntity", u"RVDBGEOLOGYEXTENDEDDATA", u"Геологические данные", true},
};

class GeologyApp : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvgotest::registerClasses(); }
  RvGoObjectsApp& app() { return *rvgoObjectsApp(); }
};

TEST_F(GeologyApp, TheModuleNamesItselfAndTheModulesItNeeds) {
  ASSERT_NE(rvgoObjectsApp(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvSubsoil"));
  EXPECT_FALSE(app().IsModuleARX());
  EXPECT_EQ(app().GetModuleFileNameForMap(), CString(u"RvSubsoil") + RVBS_MODULE_SUFFIX + u".dbx");
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = app().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 2);
    EXPECT_EQ(required->GetAt(0), CString(u"RvProfile"));
    EXPECT_EQ(required->GetAt(1), CString(u"RvSection"));
  }
  EXPECT_EQ(rvgoObjectManager(), app().objectManager());
  EXPECT_EQ(rvgoStyleManager(), app().styleManager());
}

TEST_F(GeologyApp, EveryClassIsRegisteredWithItsTextAndRemovedAgain) {
  app().RegisterDatabaseObjects();
  int count = 0;
  while (rvSubsoilClassName(count) != nullptr) ++count;
  ASSERT_EQ(count, static_cast<int>(std::size(kGoAppExpectedClasses)));
  for (int i = 0; i < count; ++i) {
    const GoAppExpectedClass& expected = kGoAppExpectedClasses[i];
    EXPECT_EQ(CString(rvSubsoilClassName(i)), CString(expected.name)) << i;
    AcRxClass* cls = acrxFindClass(expected.name);
    ASSERT_NE(cls, nullptr) << i;
    EXPECT_EQ(cls->myParent(), acrxFindClass(expected.parent)) << i;
    ASSERT_NE(cls->dxfName(), nullptr) << i;
    EXPECT_EQ(CString(cls->dxfName()), CString(expected.dxfName)) << i;
    EXPECT_EQ(cls->proxyFlags(), 0) << i;
    // "RvSubsoil", the caption, the maker and its address, each followed by six tabs (and a blank); the
    // registry keeps the text without its quotes.
    const CString separator = expected.blank ? CString(u"\t\t\t\t\t\t |") : CString(u"\t\t\t\t\t\t|");
    ASSERT_NE(cls->appName(), nullptr) << i;
    const CString text = cls->appName();
    const CString lead = CString(u"RvSubsoil") + separator + u"Product Desc:     " + expected.caption + separator;
    EXPECT_EQ(text.Left(lead.GetLength()), lead) << i;
    int separators = 0;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, at + 1)) ++separators;
    EXPECT_EQ(separators, 3) << i;
  }
  EXPECT_TRUE(acrxServiceIsRegistered(kRvSubsoilService));

  app().UnregisterDatabaseObjects();
  for (const GoAppExpectedClass& expected : kGoAppExpectedClasses) EXPECT_EQ(acrxFindClass(expected.name), nullptr);
  EXPECT_FALSE(acrxServiceIsRegistered(kRvSubsoilService));
  // Registered again for the other tests of the program.
  app().RegisterDatabaseObjects();
  for (const GoAppExpectedClass& expected : kGoAppExpectedClasses) EXPECT_NE(acrxFindClass(expected.name), nullptr);
}

TEST_F(GeologyApp, TheElementClassVetoesFilterKindsZeroAndOne) {
  app().RegisterDatabaseObjects();
  AcRxClass* element = acrxFindClass(u"RvDbGeologyElement");
  AcRxClass* borehole = acrxFindClass(u"RvDbGeologyBorehole");
  ASSERT_NE(element, nullptr);
  auto* veto = AcDbPropertyFilterCustomizationPE::cast(element->queryX(AcDbPropertyFilterCustomizationPE::desc()));
  ASSERT_NE(veto, nullptr);
  const struct {
    int kind;
    const AcRxClass* cls;
    bool vetoed;
  } cases[] = {{0, element, true}, {1, element, true}, {2, element, false}, {0, borehole, false}, {1, borehole, false}};
  for (const auto& c : cases) EXPECT_EQ(veto->vetoCustomization(c.kind, c.cls), c.vetoed) << c.kind;
  EXPECT_FALSE(veto->hideFromFilters(element));
  // A second registration while registered keeps the extension.
  app().RegisterDatabaseObjects();
  EXPECT_EQ(element->queryX(AcDbPropertyFilterCustomizationPE::desc()), veto);
}

// A document of its own, with its drawing-version record as a test sets it.
class GeologyDrawingLoad : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvgotest::registerClasses(); }
  void SetUp() override {
    mPrevious = acdbHostApplicationServices()->workingDatabase();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    // The presentation module prepares the drawing's storage first.
    rvstCheckDrawingStorage(db());
    ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  }
  void TearDown() override {
    app().OnkUnloadDwgMsg();
    acDocManager->closeDocument(document);
    acdbHostApplicationServices()->setWorkingDatabase(mPrevious);
  }
  RvGoObjectsApp& app() { return *rvgoObjectsApp(); }
  AcDbDatabase* db() { return document->database(); }

  void setDrawingVersion(int version) {
    AcDbObjectPointer<AcDbDictionary> named(db()->namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectId productId;
    if (named->getAt(u"VESTREL", productId) != Acad::eOk) {
      auto* created = new AcDbDictionary();
      ASSERT_EQ(named->setAt(u"VESTREL", created, productId), Acad::eOk);
      created->close();
    }
    named.close();
    AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForWrite);
    auto* record = new AcDbXrecord();
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, RTNONE);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    AcDbObjectId id;
    ASSERT_EQ(product->setAt(kRvstDrawingVersionKey, record, id), Acad::eOk);
    record->close();
  }

  AcApDocument* document = nullptr;

private:
  AcDbDatabase* mPrevious = nullptr;
};

TEST_F(GeologyDrawingLoad, ALoadedDrawingGetsTheTreeTheRootAndTheReactorUntilItIsUnloaded) {
  RvGoDatabaseReactor* reactor = app().databaseReactor();
  ASSERT_NE(reactor, nullptr);
  ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_FALSE(app().styleManager()->root(db()).isNull());
  EXPECT_FALSE(app().styleManager()->settings(db()).isNull());
  EXPECT_FALSE(app().objectManager()->root(db()).isNull());
  EXPECT_TRUE(reactor->isAttached(db()));
  ASSERT_EQ(app().OnkUnloadDwgMsg(), AcRx::kRetOK);
  EXPECT_FALSE(reactor->isAttached(db()));
}

TEST_F(GeologyDrawingLoad, DrawingsOfVersionsThisBuildCannotWorkWithAreLeftAlone) {
  for (int version : {1, 45}) {
    setDrawingVersion(version);
    ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK) << version;
    EXPECT_TRUE(app().styleManager()->root(db()).isNull()) << version;
    EXPECT_TRUE(app().objectManager()->root(db()).isNull()) << version;
    EXPECT_FALSE(app().databaseReactor()->isAttached(db())) << version;
  }
}

TEST_F(GeologyDrawingLoad, UnloadingDeletesTheReactor) {
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(app().databaseReactor(), nullptr);
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  EXPECT_NE(app().databaseReactor(), nullptr);
}

// The initialisation installs the converter of geology view label placements; the unload takes it away.
TEST_F(GeologyDrawingLoad, TheViewLabelPlacementConverterLivesWithTheModule) {
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGeologySE), &rvgoConvertGeologyPlacement);
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGeologySE), nullptr);
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGeologySE), &rvgoConvertGeologyPlacement);
}

}  // namespace
