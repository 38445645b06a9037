// The terrain module's frame: its names and required module, the seven classes in order with their
// parents, DXF names and registration texts, the registration of the classes this build holds, the
// service and the property-filter extensions and their removal, a class mismatch, the exported functions,
// and the module in the host program (with a test command module that reports what the host holds while
// the module is loaded and after it went).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "../TerrainTestSupport.h"
#include "RvDbBoundary.h"
#include "RvDbBreakline.h"
#include "RvDbContourPreview.h"
#include "RvDbGrade.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvMtGrade.h"
#include "RvSfObjectsApp.h"
#include "RvSfRegistration.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rxregsvc.h"
#include "rvtestfolder.h"

namespace {

RvSfObjectsApp& terrainApp() { return *rvsfGetApplication(); }

TEST(TerrainModule, TheModuleNamesItselfAndThePresentationModule) {
  ASSERT_NE(rvsfGetApplication(), nullptr);
  EXPECT_EQ(CString(terrainApp().GetModuleName()), CString(u"RvTerrain"));
  EXPECT_FALSE(terrainApp().IsModuleARX());
  EXPECT_EQ(terrainApp().GetModuleFileNameForMap(), CString(u"RvTerrain") + rv::familySuffix() + u".dbx");
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = terrainApp().GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvPresentation"));
  }
}

// The table of the seven classes; the classes this build holds are registered with the module's version,
// proxy flags and their application texts (the surface features' fields end in six tabs and a blank, the
// older grading object's in one tab, the grading object's in nothing).
TEST(TerrainModule, SevenClassesInOrderWithTheirParentsAndDxfNames) {
  rvsftest::registerClasses();
  const CString features = u"\t\t\t\t\t\t ";
  const auto quoted = [](const CString& caption, const CString& end) {
    return CString(u"RvTerrain") + end + u"|Product Desc:     " + caption + end + u"|Company:          ВЕСТРА" + end +
           u"|WEB Address:      https://vestra.example";
  };
  const struct {
    const ACHAR* name;
    const ACHAR* parent;
    const ACHAR* dxf;
    CString text;  // empty: not held by this build
  } expected[] = {
      {u"RvDbBreakline", u"RvDb3dPolyline", u"RVDBBREAKLINE", quoted(u"Object of RvDbBreakline", features)},
      {u"RvDbBoundary", u"RvDb3dPolyline", u"RVDBBOUNDARY", quoted(u"Object of RvDbBoundary", features)},
      {u"RvDbRedPoint", u"RvDbEntity", u"RVDBREDPOINT",
       u"RvTerrain|Product Desc: Object of RvDbRedPoint|Company: ВЕСТРА|WEB Address: https://vestra.example"},
      {u"RvDbGradeMarker", u"RvDbEntity", u"RVDBGRADEMARKER", quoted(u"Object of RvDbGradeMarker", features)},
      {u"RvDbContourPreview", u"RvDbEntity", u"RVDBCONTOURPREVIEW", quoted(u"Object of RvDbContourPreview", features)},
      {u"RvDbGrade", u"RvDbEntity", u"RVDBGRADE", quoted(u"Object of RvDbGrade", u"\t")},
      {u"RvDbGradeNew", u"RvDbEntity", u"RVDBGRADENEW",
       u"RvTerrain|Product Desc: Object of RvDbGradeNew|Company: ВЕСТРА|WEB Address: https://vestra.example"},
  };
  int count = 0;
  const RvSfClassInfo* table = rvsfClassTable(count);
  ASSERT_EQ(count, static_cast<int>(std::size(expected)));
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(rv::toUtf8(expected[i].name));
    EXPECT_EQ(CString(table[i].name), CString(expected[i].name));
    EXPECT_EQ(CString(table[i].parent), CString(expected[i].parent));
    EXPECT_EQ(CString(table[i].dxfName), CString(expected[i].dxf));
    EXPECT_EQ(table[i].init == nullptr, expected[i].text.IsEmpty());
    if (table[i].init == nullptr) continue;
    AcRxClass* cls = acrxFindClass(expected[i].name);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->myParent(), acrxFindClass(expected[i].parent));
    EXPECT_EQ(CString(cls->dxfName()), CString(expected[i].dxf));
    EXPECT_EQ(cls->proxyFlags(), 3071);
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, 174);
    EXPECT_EQ(CString(cls->appName()), expected[i].text);
  }
}

// The factories make a boundary and a breakline of kind 0 and the other objects with their defaults.
TEST(TerrainModule, TheFactoriesMakeTheClassesObjects) {
  rvsftest::registerClasses();
  for (const ACHAR* name :
       {u"RvDbBreakline", u"RvDbBoundary", u"RvDbRedPoint", u"RvDbGradeMarker", u"RvDbContourPreview", u"RvDbGrade"}) {
    std::unique_ptr<AcRxObject> made(acrxFindClass(name)->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CString(made->isA()->name()), CString(name));
  }
  std::unique_ptr<AcRxObject> boundary(RvDbBoundary::desc()->create());
  EXPECT_EQ(RvDbBoundary::cast(boundary.get())->boundaryType(), 0);
  std::unique_ptr<AcRxObject> breakline(RvDbBreakline::desc()->create());
  EXPECT_EQ(RvDbBreakline::cast(breakline.get())->breaklineType(), 0);
}

// Registering brings the classes, the service and, on the contour preview and the older grading object,
// the extensions that veto property-filter customisation; unregistering takes all of it out again.
TEST(TerrainModule, RegisteringAndUnregisteringTheClassesTheServiceAndTheExtensions) {
  rvsftest::registerClasses();
  terrainApp().UnregisterDatabaseObjects();
  for (const ACHAR* name : {u"RvDbBreakline", u"RvDbBoundary", u"RvDbContourPreview", u"RvDbGrade", u"RvDbGradeNew"})
    EXPECT_EQ(acrxFindClass(name), nullptr) << rv::toUtf8(name);
  EXPECT_EQ(RvDbGradeNew::desc(), nullptr);
  EXPECT_EQ(RvDbGrade::desc(), nullptr);
  terrainApp().RegisterDatabaseObjects();
  EXPECT_TRUE(acrxServiceIsRegistered(kRvTerrainService));
  ASSERT_NE(acrxFindClass(u"RvDbGradeNew"), nullptr);
  EXPECT_EQ(RvDbGradeNew::desc(), acrxFindClass(u"RvDbGradeNew"));
  for (AcRxClass* cls : {RvDbContourPreview::desc(), RvDbGrade::desc()}) {
    ASSERT_NE(cls, nullptr);
    auto* extension =
        dynamic_cast<RvDbPropertyFilterVetoCustomizationPE*>(cls->getX(AcDbPropertyFilterCustomizationPE::desc()));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension, terrainApp().filterExtension(cls->name()));
    EXPECT_TRUE(extension->vetoCustomization(0, cls));
    EXPECT_TRUE(extension->vetoCustomization(1, cls));
    EXPECT_FALSE(extension->vetoCustomization(2, cls));
    EXPECT_FALSE(extension->vetoCustomization(0, acrxFindClass(u"RvDbGradeNew")));
    EXPECT_FALSE(extension->hideFromFilters(cls));
  }
  for (AcRxClass* cls : {RvDbGradeNew::desc(), RvDbBoundary::desc(), RvDbBreakline::desc()})
    EXPECT_EQ(cls->getX(AcDbPropertyFilterCustomizationPE::desc()), nullptr);

  terrainApp().UnregisterDatabaseObjects();
  EXPECT_FALSE(acrxServiceIsRegistered(kRvTerrainService));
  EXPECT_EQ(acrxFindClass(u"RvDbGradeNew"), nullptr);
  for (const ACHAR* name : {u"RvDbContourPreview", u"RvDbGrade"}) {
    EXPECT_EQ(acrxFindClass(name), nullptr);
    EXPECT_EQ(terrainApp().filterExtension(name), nullptr);
  }
  // Back for the other tests of the program; a second registration changes nothing.
  terrainApp().RegisterDatabaseObjects();
  const AcRxClass* grade = acrxFindClass(u"RvDbGrade");
  ASSERT_NE(grade, nullptr);
  const RvDbPropertyFilterVetoCustomizationPE* extension = terrainApp().filterExtension(u"RvDbGrade");
  terrainApp().RegisterDatabaseObjects();
  EXPECT_EQ(acrxFindClass(u"RvDbGrade"), grade);
  EXPECT_EQ(terrainApp().filterExtension(u"RvDbGrade"), extension);
}

// A class of the module's name registered by someone else is not the module's: its registration aborts.
TEST(TerrainModule, AnotherClassUnderAModuleNameIsAClassMismatch) {
  rvsftest::registerClasses();
  for (const ACHAR* name : {u"RvDbBoundary", u"RvDbBreakline"}) {
    SCOPED_TRACE(rv::toUtf8(name));
    deleteAcRxClass(acrxFindClass(name));
    AcRxClass* other = newAcRxClass(name, u"AcDbEntity");
    std::u16string message;
    const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR* text) { message = text; });
    rvTerrainInitClasses();
    acrxSetAbortHandler(previous);
    EXPECT_EQ(message, u"Class mismatch");
    EXPECT_EQ(acrxFindClass(name), other);
    deleteAcRxClass(other);
    rvTerrainInitClasses();
    ASSERT_NE(acrxFindClass(name), nullptr);
  }
  EXPECT_EQ(RvDbBoundary::desc(), acrxFindClass(u"RvDbBoundary"));
  EXPECT_EQ(RvDbBreakline::desc(), acrxFindClass(u"RvDbBreakline"));
}

// The grading component is null until installed and is never owned; the trim precision is 2 until set
// and takes only 0 to 15 decimals.
TEST(TerrainModule, TheExportedFunctions) {
  EXPECT_EQ(rvsfGetApplication(), &terrainApp());
  EXPECT_EQ(rvsfGetMathematicsGrade(), nullptr);
  RvMtGrade component;
  rvsfSetMathematicsGrade(&component);
  EXPECT_EQ(rvsfGetMathematicsGrade(), &component);
  rvsfSetMathematicsGrade(nullptr);
  EXPECT_EQ(rvsfGetMathematicsGrade(), nullptr);

  EXPECT_EQ(rvsfGetRedPointTrimPrecison(), 2);
  const struct {
    Adesk::Int32 given, kept;
  } cases[] = {{0, 0}, {15, 15}, {16, 15}, {-1, 15}, {INT32_MAX, 15}, {INT32_MIN, 15}, {3, 3}};
  for (const auto& c : cases) {
    rvsfSetRedPointTrimPrecison(c.given);
    EXPECT_EQ(rvsfGetRedPointTrimPrecison(), c.kept) << c.given;
  }
  rvsfSetRedPointTrimPrecison(2);
  EXPECT_EQ(terrainApp().lastSplitBreaklineNumber, INT32_MIN);
}

// The host program loads the module after the modules it links against and unloads it. The test command
// module, loaded before it, reports from a command what the host holds, and again when it is unloaded
// after the terrain module.
TEST(TerrainModuleLoad, TheHostLoadsTheModuleWithItsClassesServiceAndExtensionsAndUnloadsThem) {
  using hostprogram::kSfx;
  const rvtest::TestFolder ownFolder("rvsf-report");
  const std::filesystem::path script = ownFolder / "rvsf-report.scr";
  std::ofstream(script) << "RVSFREPORT\n";
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  command += std::string(" RvKernel") + kSfx + ".dbx test-modules/RvTerrainTestCommands" + kSfx + ".arx";
  for (const char* name : {"RvPresentation", "RvTopoplan", "RvTerrain"})
    command += std::string(" ") + name + kSfx + ".dbx";
  command += " --script '" + script.string() + "'";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  std::filesystem::remove(script);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvTerrain" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvTerrain" + kSfx + ".dbx"), std::string::npos) << result.output;
  const size_t loaded = result.output.find("terrain report (loaded)");
  const size_t gone = result.output.find("terrain report (unloaded)");
  ASSERT_NE(loaded, std::string::npos) << result.output;
  ASSERT_NE(gone, std::string::npos) << result.output;
  const std::string whileLoaded = result.output.substr(loaded, gone - loaded);
  const std::string afterwards = result.output.substr(gone);
  // In registration order, with their DXF names; the contour preview and the older grading object carry
  // the vetoes.
  const std::string expected =
      "class RvDbBreakline RVDBBREAKLINE RvDb3dPolyline\n"
      "class RvDbBoundary RVDBBOUNDARY RvDb3dPolyline\n"
      "class RvDbRedPoint RVDBREDPOINT RvDbEntity\n"
      "class RvDbGradeMarker RVDBGRADEMARKER RvDbEntity\n"
      "class RvDbContourPreview RVDBCONTOURPREVIEW RvDbEntity\n"
      "class RvDbGrade RVDBGRADE RvDbEntity\n"
      "class RvDbGradeNew RVDBGRADENEW RvDbEntity\n"
      "service RvTerrainService\n"
      "veto RvDbContourPreview 1 1\n"
      "veto RvDbGrade 1 1\n";
  EXPECT_NE(whileLoaded.find(expected), std::string::npos) << whileLoaded;
  for (const char* name : {"RvDbBreakline", "RvDbBoundary", "RvDbRedPoint", "RvDbGradeMarker", "RvDbContourPreview",
                           "RvDbGrade ", "RvDbGradeNew"})
    EXPECT_EQ(afterwards.find(std::string("class ") + name), std::string::npos) << afterwards;
  EXPECT_EQ(afterwards.find("service RvTerrainService"), std::string::npos) << afterwards;
  EXPECT_NE(afterwards.find("veto RvDbContourPreview none"), std::string::npos) << afterwards;
  EXPECT_NE(afterwards.find("veto RvDbGrade none"), std::string::npos) << afterwards;
}

}  // namespace
