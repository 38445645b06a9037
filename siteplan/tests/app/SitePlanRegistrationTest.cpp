// The site-plan module's names and registration: the nine classes in order with their parents, DXF names,
// proxy flags and registration texts (built by hand here), the classes this build holds registered and
// removed again with the service, the 3D street's property-filter extension added and removed, and a
// class of another kind under one of the module's names ending in "Class mismatch".
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "../SitePlanTestSupport.h"
#include "RvCvObjectsApp.h"
#include "RvCvRegistration.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvDbSettingsCivil.h"
#include "RvDbStreet3D.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "rvtesttext.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rxregsvc.h"

namespace {

using namespace rvcvtest;

// Needs rvcvObjectsApp() to be non-null, which the first test asserts on the pointer itself before
// it goes through this reference.
RvCvObjectsApp& sitePlanApp() { return *rvcvObjectsApp(); }

// The texts as the host keeps them: without the enclosing quotes.
CString unquoted(const CString& text) { return text.Mid(1, text.GetLength() - 2); }

// The tests share one process-wide class registry, so a test that takes a class out has to put it
// back before it ends, or later tests look up names that are gone.
class SitePlanRegistration : public ::testing::Test {
protected:
  // Runs once, ahead of the first test of the suite and not before each one, so nothing here
  // undoes what an earlier test changed.
  static void SetUpTestSuite() { registerSitePlanClasses(); }
};

TEST_F(SitePlanRegistration, TheModuleNamesItselfAndTheKernelModule) {
  ASSERT_NE(rvcvObjectsApp(), nullptr);
  EXPECT_EQ(CString(sitePlanApp().GetModuleName()), CString(u"RvSitePlan"));
  EXPECT_FALSE(sitePlanApp().IsModuleARX());
  // The expected name is put together at run time because its middle part comes from
  // rv::familySuffix().
  EXPECT_EQ(sitePlanApp().GetModuleFileNameForMap(), CString(u"RvSitePlan") + rv::familySuffix() + u".dbx");
  // Asked twice because the list must not grow: a second call that appended the name again would
  // give a size of 2.
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = sitePlanApp().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvKernel"));
  }
}

// Each of the three kinds of registration text, byte for byte.
TEST_F(SitePlanRegistration, TheRegistrationTextsOfAStreetTheSettingsAndAList) {
  // The separator of the entity kind is six tabs and a blank; the list kind uses 24 blanks and the
  // settings kind a single tab. Each text holds its separator three times, before Product Desc,
  // Company and WEB Address.
  const std::u16string tabsBlank = u"\t\t\t\t\t\t ";
  const std::u16string blanks(24, u' ');
  // The blank before the tab in the settings text is the end of the caption, not part of the
  // separator, so trimming captions would break the match.
  const struct {
    const ACHAR* className;
    std::u16string text;
  } cases[] = {
      {u"RvDbStreet", u"\"RvSitePlan" + tabsBlank + u"|Product Desc:     Object of RvDbStreet" + tabsBlank +
                          u"|Company:          ВЕСТРА" + tabsBlank + u"|WEB Address:      https://vestra.example\""},
      {u"RvDbSettingsCivil",
       u"\"RvSitePlan\t|Product Desc:     Установки модуля ГЕНПЛАН \t|Company:          ВЕСТРА\t"
       u"|WEB Address:      https://vestra.example\""},
      {u"RvDbTableDataCivilCommonLandscape",
       u"\"RvSitePlan" + blanks + u"|Product Desc:     Класс ведомости генплана - Элементы озеленения" + blanks +
           u"|Company:          ВЕСТРА" + blanks + u"|WEB Address:      https://vestra.example\""},
  };
  // The caption and separator come from the module's own table, so a wrong entry there fails here
  // as well as a wrong assembly of the text.
  for (const auto& c : cases) {
    const RvCvClassInfo* info = rvcvClassInfo(c.className);
    ASSERT_NE(info, nullptr) << rv::toUtf8(c.className);
    EXPECT_EQ(std::u16string(rvcvRegistrationText(info->caption, info->separator).GetString()), c.text);
  }
}

// The table of the nine classes; the classes this build holds are registered by it.
TEST_F(SitePlanRegistration, NineClassesInOrderWithTheirFacts) {
  // Rows are matched to the module's table by index, so their order is part of the check.
  // RvDbSettingsCivil is the odd row: its proxy flags are 0 and its DXF name keeps the mixed case
  // of the class name.
  const struct {
    const ACHAR* name;
    const ACHAR* parent;
    const ACHAR* dxf;
    int proxyFlags;
    const ACHAR* caption;
    RvCv::RegistrationSeparator separator;
  } expected[] = {
      {u"RvDbStairs", u"RvDbEntity", u"RVDBSTAIRS", 3071, u"Object of RvDbStairs", RvCv::kSeparatorEntity},
      {u"RvDb3dFence", u"RvDb3dPolyline", u"RVDB3DFENCE", 3071, u"Object of RvDb3dFence", RvCv::kSeparatorEntity},
      {u"RvDbBuilding", u"RvDbCurve", u"RVDBBUILDING", 3071, u"Object of RvDbBuilding", RvCv::kSeparatorEntity},
      {u"RvDbStreet", u"RvDbCurve", u"RVDBSTREET", 3071, u"Object of RvDbStreet", RvCv::kSeparatorEntity},
      {u"RvDbStreet3D", u"RvDbCurve", u"RVDBSTREET3D", 3071, u"Object of RvDbStreet3D", RvCv::kSeparatorEntity},
      {u"RvDbSettingsCivil", u"RvDbSettings", u"RvDbSettingsCivil", 0, u"Установки модуля ГЕНПЛАН ",
       RvCv::kSeparatorSettings},
      {u"RvDbTableDataCivilCommonPavement", u"RvDbTableData", u"RVDBTABLEDATACIVILCOMMONPAVEMENT", 3071,
       u"Класс ведомости генплана - Тротуары, дорожки и площадки", RvCv::kSeparatorList},
      {u"RvDbTableDataCivilCommonArchitectural", u"RvDbTableData", u"RVDBTABLEDATACIVILCOMMONARCHITECTURAL", 3071,
       u"Класс ведомости генплана - Малые архитектурные формы", RvCv::kSeparatorList},
      {u"RvDbTableDataCivilCommonLandscape", u"RvDbTableData", u"RVDBTABLEDATACIVILCOMMONLANDSCAPE", 3071,
       u"Класс ведомости генплана - Элементы озеленения", RvCv::kSeparatorList},
  };
  int count = 0;
  const RvCvClassInfo* table = rvcvClassTable(count);
  // Stops the test on a different count, since the loop below indexes both tables up to count.
  ASSERT_EQ(count, static_cast<int>(std::size(expected)));
  int registered = 0;
  for (int i = 0; i < count; ++i) {
    const auto& e = expected[i];
    SCOPED_TRACE(rv::toUtf8(e.name));
    EXPECT_EQ(CString(table[i].name), CString(e.name));
    EXPECT_EQ(CString(table[i].parent), CString(e.parent));
    EXPECT_EQ(CString(table[i].dxfName), CString(e.dxf));
    EXPECT_EQ(table[i].proxyFlags, e.proxyFlags);
    EXPECT_EQ(CString(table[i].caption), CString(e.caption));
    EXPECT_EQ(table[i].separator, e.separator);
    // A null init marks a class that this build does not hold. The host must then not know its
    // name, and the checks on a live descriptor are skipped.
    if (table[i].init == nullptr) {
      EXPECT_EQ(acrxFindClass(e.name), nullptr);
      continue;
    }
    ++registered;
    AcRxClass* cls = acrxFindClass(e.name);
    ASSERT_NE(cls, nullptr);
    // Compares descriptors, not names: the parent must be the very class registered under that
    // name.
    EXPECT_EQ(cls->myParent(), acrxFindClass(e.parent));
    EXPECT_EQ(CString(cls->dxfName()), CString(e.dxf));
    EXPECT_EQ(cls->proxyFlags(), e.proxyFlags);
    // The host's text has no enclosing quotes while the built one has, so they are cut off before
    // comparing.
    EXPECT_EQ(CString(cls->appName()), unquoted(rvcvRegistrationText(e.caption, e.separator)));
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, 174);
    // create() hands over a new object, which the unique_ptr frees at the end of the pass.
    std::unique_ptr<AcRxObject> made(cls->create());
    ASSERT_NE(made, nullptr);
    // Fails if the class's factory makes an object of another class, such as its parent.
    EXPECT_EQ(made->isA(), cls);
  }
  // Every class of the table is this build's.
  EXPECT_EQ(registered, 9);
}

// Unregistering takes out the classes, the service and the extension; registering again brings them back
// under their own descriptors.
TEST_F(SitePlanRegistration, RegisteringAndUnregisteringTheClassesTheServiceAndTheStreetExtension) {
  // The fixture has already registered everything, and registering again changes nothing.
  // Unregistering first makes the next call do the full work.
  sitePlanApp().UnregisterDatabaseObjects();
  sitePlanApp().RegisterDatabaseObjects();
  EXPECT_TRUE(acrxServiceIsRegistered(kRvSitePlanService));
  AcRxClass* street = acrxFindClass(u"RvDbStreet3D");
  ASSERT_NE(street, nullptr);
  // The cast gives null both when no extension is attached and when it is of another type; the
  // assertion below covers both.
  auto* extension =
      dynamic_cast<RvDbPropertyFilterVetoCustomizationPE*>(street->getX(AcDbPropertyFilterCustomizationPE::desc()));
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension, sitePlanApp().streetFilterExtension());
  EXPECT_EQ(extension->filteredClass, street);
  // The veto depends on both arguments: for the street class it holds for 0 and 1 but not for 2,
  // and for another class it does not hold even for 0.
  EXPECT_TRUE(extension->vetoCustomization(0, street));
  EXPECT_TRUE(extension->vetoCustomization(1, street));
  EXPECT_FALSE(extension->vetoCustomization(2, street));
  EXPECT_FALSE(extension->vetoCustomization(0, acrxFindClass(u"RvDbSettingsCivil")));
  EXPECT_FALSE(extension->hideFromFilters(street));

  sitePlanApp().UnregisterDatabaseObjects();
  EXPECT_FALSE(acrxServiceIsRegistered(kRvSitePlanService));
  EXPECT_EQ(sitePlanApp().streetFilterExtension(), nullptr);
  for (const ACHAR* name : {u"RvDbStreet", u"RvDbStreet3D", u"RvDbSettingsCivil", u"RvDbTableDataCivilCommonPavement",
                            u"RvDbTableDataCivilCommonArchitectural", u"RvDbTableDataCivilCommonLandscape"}) {
    EXPECT_EQ(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  }
  // The static desc() must be cleared along with the registry entry, or it would still point to a
  // descriptor that is no longer registered.
  EXPECT_EQ(RvDbSettingsCivil::desc(), nullptr);
  EXPECT_EQ(RvDbStreet3D::desc(), nullptr);

  // Back for the other tests of the program; a second registration changes nothing.
  sitePlanApp().RegisterDatabaseObjects();
  // Kept to compare after the second registration: the same pointer shows that the descriptor was
  // left in place and not replaced by a new one.
  const AcRxClass* settings = acrxFindClass(u"RvDbSettingsCivil");
  ASSERT_NE(settings, nullptr);
  sitePlanApp().RegisterDatabaseObjects();
  EXPECT_EQ(acrxFindClass(u"RvDbSettingsCivil"), settings);
  EXPECT_EQ(RvDbSettingsCivil::desc(), settings);
  // Looked up afresh, because the street pointer above belongs to the registration that was
  // removed.
  AcRxClass* street3d = acrxFindClass(u"RvDbStreet3D");
  ASSERT_NE(street3d, nullptr);
  EXPECT_EQ(street3d->getX(AcDbPropertyFilterCustomizationPE::desc()), sitePlanApp().streetFilterExtension());
  // Needed beside the comparison above, which would also hold if both sides were null.
  EXPECT_NE(sitePlanApp().streetFilterExtension(), nullptr);
}

// A class of the module's name registered by someone else is not the module's: its registration aborts.
TEST_F(SitePlanRegistration, AnotherClassUnderAModuleNameIsAClassMismatch) {
  AcRxClass* own = acrxFindClass(u"RvDbTableDataCivilCommonPavement");
  ASSERT_NE(own, nullptr);
  // Frees the name, so that a class with another parent, AcDbEntity instead of RvDbTableData, can
  // take it.
  deleteAcRxClass(own);
  AcRxClass* other = newAcRxClass(u"RvDbTableDataCivilCommonPavement", u"AcDbEntity");
  std::u16string message;
  // The handler just records the text and returns, so the test goes on after the abort. It holds a
  // reference to message and therefore must be replaced before message goes out of scope.
  const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR* text) { message = text; });
  RvDbTableDataCivilCommonPavement::rxInit();
  acrxSetAbortHandler(previous);
  EXPECT_EQ(message, u"Class mismatch");
  // The failed registration must leave the other class in place under the name.
  EXPECT_EQ(acrxFindClass(u"RvDbTableDataCivilCommonPavement"), other);
  // Puts the module's own class back for later tests: the name has to be free before rxInit, and
  // the hierarchy is rebuilt afterwards to link the new descriptor to its parent.
  deleteAcRxClass(other);
  RvDbTableDataCivilCommonPavement::rxInit();
  acrxBuildClassHierarchy();
  EXPECT_EQ(RvDbTableDataCivilCommonPavement::desc(), acrxFindClass(u"RvDbTableDataCivilCommonPavement"));
}

}  // namespace
