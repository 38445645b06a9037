// The corridor module's frame: the host program loads it after the modules it requires, prepares a new
// drawing that is saved and read back the same, and unloads it; the thirteen classes are registered in
// order with their parents, DXF names, proxy flags, versions and registration texts, with the service
// and the design-section bounds given to the section module, and unregistering removes them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "../../../section/app/RvScModuleState.h"
#include "../CorridorTestSupport.h"
#include "RvCrObjectsApp.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbRedSection.h"
#include "RvScRegistration.h"
#include "dbobjptr.h"
#include "rvfamily.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rvtestfolder.h"

namespace {

using hostprogram::kSfx;

// The host program with the modules below the corridor module and the corridor module itself.
std::string frameHostCommand(const std::string& options, bool withRequiredModules) {
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " " + options;
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  std::vector<const char*> modules = {"RvKernel", "RvPresentation"};
  if (withRequiredModules) {
    for (const char* name : {"RvAlignment", "RvProfile", "RvTopoplan", "RvPiping", "RvTerrain", "RvSection"})
      modules.push_back(name);
  }
  modules.push_back("RvCorridor");
  for (const char* name : modules) command += std::string(" ") + name + kSfx + ".dbx";
  return command;
}

// The listing lines of the product's objects ("object:     Rv..."), in order.
std::vector<std::string> frameObjectLines(const std::string& listing) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("object:     Rv", 0) == 0) lines.push_back(line);
  }
  return lines;
}

size_t frameCount(const std::vector<std::string>& lines, const std::string& className) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.rfind("object:     " + className + " ", 0) == 0;
  }));
}

TEST(CorridorModuleLoad, ANewDrawingGetsTheCorridorStorageSavedAndReopenedTheSame) {
  const rvtest::TestFolder ownFolder("rvcr-module");
  const std::filesystem::path file = ownFolder / "rvcr-module.dwg";
  const hostprogram::RunResult result = hostprogram::runCommand(
      frameHostCommand("--new --list --list-all --save '" + file.string() + "' --reopen", true));
  std::filesystem::remove(file);
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvCorridor" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvCorridor" + kSfx + ".dbx"), std::string::npos) << result.output;
  const size_t reopened = result.output.find("reopened:");
  ASSERT_NE(reopened, std::string::npos) << result.output;
  const std::vector<std::string> created = frameObjectLines(result.output.substr(0, reopened));
  const std::vector<std::string> read = frameObjectLines(result.output.substr(reopened));
  EXPECT_EQ(read, created);
  // The style tree with its default styles and the settings.
  EXPECT_EQ(frameCount(created, "RvDbSettingsCorridor"), 1u);
  for (const char* style :
       {"RvDbCorridorAssemblyStyle", "RvDbCorridorPointStyle", "RvDbCorridorLinkStyle", "RvDbCorridorShapeStyle",
        "RvDbCorridorCodeStyleSet", "RvDbCorridorSlopeStyle", "RvDbCorridorSurfaceDescStyle"})
    EXPECT_GT(frameCount(created, style), 0u) << style;
}

// Loaded alone over the presentation module, the corridor module loads the modules it requires itself.
TEST(CorridorModuleLoad, LoadsTheModulesItRequires) {
  const hostprogram::RunResult result = hostprogram::runCommand(frameHostCommand("--new --list", false));
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvCorridor" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("RvDbSettingsCorridor"), std::string::npos) << result.output;
  // The required modules' own settings are in the drawing: they were loaded and prepared it first.
  EXPECT_NE(result.output.find("RvDbSettingsSection"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("RvDbSettingsNetwork"), std::string::npos) << result.output;
}

struct FrameClass {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxf;
  int proxyFlags;
  const ACHAR* application;
  const ACHAR* caption;
  RvSc::RegistrationSeparator separator;
};

const FrameClass kFrameClasses[] = {
    {u"RvDbCorridorAssemblyStyle", u"RvDbObjectStyle", u"RVDBCORRIDORASSEMBLYSTYLE", 0, u"RvCorridor",
     u"Стиль конструкции", RvSc::kSeparatorLong},
    {u"RvDbCorridorPointStyle", u"RvDbObjectStyle", u"RVDBCORRIDORPOINTSTYLE", 0, u"RvCorridor", u"Стиль точки",
     RvSc::kSeparatorLong},
    {u"RvDbCorridorLinkStyle", u"RvDbObjectStyle", u"RVDBCORRIDORLINKSTYLE", 0, u"RvCorridor", u"Стиль звена",
     RvSc::kSeparatorLong},
    {u"RvDbCorridorShapeStyle", u"RvDbObjectStyle", u"RvDbCorridorShapeStyle", 0, u"RvCorridor", u"Стиль фигуры",
     RvSc::kSeparatorLong},
    {u"RvDbCorridorCodeStyleSet", u"RvDbLabelSet", u"RVDBCORRIDORCODESTYLESET", 0, u"RvCorridor", u"Набор стилей кодов",
     RvSc::kSeparatorLong},
    {u"RvDbCorridorSlopeStyle", u"RvDbObjectStyle", u"RVDBCORRIDORSLOPESTYLE", 0, u"RvCorridor",
     u"Стиль откоса коридора ", RvSc::kSeparatorLong},
    {u"RvDbCorridorSurfaceDescStyle", u"RvDbObjectStyle", u"RVDBCORRIDORSURFACEDESCSTYLE", 0, u"RvCorridor",
     u"Стиль описания поверхности коридора ", RvSc::kSeparatorLong},
    {u"RvDbSettingsCorridor", u"RvDbSettings", u"RVDBSETTINGSCORRIDOR", 0, u"RvCorridor", u"Установки коридора ",
     RvSc::kSeparatorLongWithoutBlank},
    {u"RvDbSubassembly", u"RvDbStyleEntity", u"RVDBSUBASSEMBLY", 3071, u"RvCrObjects", u"Object of RvDbSubassembly",
     RvSc::kSeparatorLong},
    {u"RvDbAssembly", u"RvDbStyleEntity", u"RVDBASSEMBLY", 3071, u"RvCrObjects", u"Object of RvDbAssembly",
     RvSc::kSeparatorLong},
    {u"RvDbRedSection", u"RvDbStyleEntity", u"RVDBREDSECTION", 3071, u"RvCrObjects", u"Object of RvDbRedSection",
     RvSc::kSeparatorLong},
    {u"RvDbCorridorSurfaceDesc", u"RvDbStyleObject", u"RVDBCORRIDORSURFACEDESC", 3071, u"RvCrObjects",
     u"Object of RvDbCorridorSurfaceDesc", RvSc::kSeparatorLong},
    {u"RvDbCorridorData", u"RvDbStyleEntity", u"RVDBCORRIDORDATA", 3071, u"RvCrObjects", u"Object of RvDbCorridorData",
     RvSc::kSeparatorShort},
};

class CorridorFrame : public rvcrtest::CorridorDrawingTest {
protected:
  static RvCrObjectsApp& app() { return *rvcrApplication(); }
};

// The registration text as the host keeps it: without its enclosing quotes.
CString frameUnquoted(const CString& quoted) { return quoted.Mid(1, quoted.GetLength() - 2); }

TEST_F(CorridorFrame, ModuleIdentityAndRequiredModules) {
  ASSERT_NE(rvcrApplication(), nullptr);
  EXPECT_EQ(CString(app().GetModuleName()), CString(u"RvCorridor"));
  EXPECT_FALSE(app().IsModuleARX());
  EXPECT_EQ(app().GetModuleFileNameForMap(), CString(u"RvCorridor") + rv::familySuffix() + u".dbx");
  for (int call = 0; call < 2; ++call) {
    CStringArray* required = app().GetRequiredModules();
    ASSERT_NE(required, nullptr);
    ASSERT_EQ(required->GetSize(), 3);
    EXPECT_EQ(required->GetAt(0), u"RvSection");
    EXPECT_EQ(required->GetAt(1), u"RvTerrain");
    EXPECT_EQ(required->GetAt(2), u"RvPiping");
  }
}

TEST_F(CorridorFrame, TheThirteenClassesWithTheServiceAndTheBoundsAndTheirRemoval) {
  app().RegisterDatabaseObjects();
  for (const FrameClass& c : kFrameClasses) {
    SCOPED_TRACE(rv::toUtf8(c.name));
    AcRxClass* cls = acrxFindClass(c.name);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->myParent(), acrxFindClass(c.parent));
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxf));
    EXPECT_EQ(cls->proxyFlags(), c.proxyFlags);
    EXPECT_EQ(CString(cls->appName()), frameUnquoted(rvscRegistrationText(c.application, c.caption, c.separator)));
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, rv::hostFamily() == 19 ? 55 : 174);
    std::unique_ptr<AcRxObject> made(cls->create());
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
  }
  ASSERT_NE(acrxServiceDictionary, nullptr);
  EXPECT_NE(acrxServiceDictionary->at(kRvCorridorService), nullptr);
  EXPECT_EQ(rvscCallbacks().redSectionBound, &rvcrRedSectionBounds);

  // Removal takes every class and the service; registering again brings them back in table order.
  app().UnregisterDatabaseObjects();
  for (const FrameClass& c : kFrameClasses) EXPECT_EQ(acrxFindClass(c.name), nullptr) << rv::toUtf8(c.name);
  EXPECT_EQ(acrxServiceDictionary->at(kRvCorridorService), nullptr);
  app().RegisterDatabaseObjects();
  std::vector<CString> order;
  std::unique_ptr<AcRxDictionaryIterator> it(acrxClassDictionary->newIterator(AcRx::kDictCollated));
  for (; !it->done(); it->next()) {
    const CString name = it->key();
    if (std::any_of(std::begin(kFrameClasses), std::end(kFrameClasses),
                    [&](const FrameClass& c) { return name == c.name; }))
      order.push_back(name);
  }
  ASSERT_EQ(order.size(), std::size(kFrameClasses));
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], CString(kFrameClasses[i].name)) << i;
  EXPECT_NE(acrxServiceDictionary->at(kRvCorridorService), nullptr);
}

// The bounds of a design section are its own; one that does not open gives 0 and leaves the points.
TEST_F(CorridorFrame, TheDesignSectionBounds) {
  app().RegisterDatabaseObjects();
  AcGePoint2d lowest(-7, -7), highest(7, 7);
  EXPECT_EQ(rvcrRedSectionBounds(AcDbObjectId::kNull, lowest, highest), 0);
  EXPECT_TRUE(lowest.isEqualTo(AcGePoint2d(-7, -7)));
  EXPECT_TRUE(highest.isEqualTo(AcGePoint2d(7, 7)));
  const AcDbObjectId line = rvcrtest::appendLine(db);
  EXPECT_FALSE(rvscRedSectionBound(line, lowest, highest));
  EXPECT_TRUE(lowest.isEqualTo(AcGePoint2d(-7, -7)));

  const AcDbObjectId id = rvcrtest::appendEntity(db, new RvDbRedSection);
  AcGePoint2d expectedLow(-7, -7), expectedHigh(7, 7);
  {
    AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->getBoundaries(expectedLow, expectedHigh);
  }
  EXPECT_TRUE(rvscRedSectionBound(id, lowest, highest));
  EXPECT_TRUE(lowest.isEqualTo(expectedLow));
  EXPECT_TRUE(highest.isEqualTo(expectedHigh));
}

}  // namespace
