// The piping module: the host program loads it after the modules it links against and unloads it; its
// classes are registered with their parents, DXF names, versions, proxy flags and registration texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "../PipingTestSupport.h"
#include "RvNtRegistration.h"
#include "rvtext.h"
#include "rxclass.h"
#include "rvtestfolder.h"

namespace {

// Two of these tests start the host program as a separate process and judge the module by the exit
// status and the printed text, and the others read the registration inside the test process. The
// modules are named on the command line in load order, with the piping module last because the
// ones before it must already be there. For the drawing test the two helper functions cut the
// object lines out of the listing and count them by class.
TEST(PipingModuleLoad, LoadsAfterItsBaseModulesAndUnloads) {
  using hostprogram::kSfx;
  // The program is started by a relative path, so the command first changes to its folder. If that
  // fails, && stops the command and the status is not 0.
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvPiping"})
    command += std::string(" ") + name + kSfx + ".dbx";
  // The output is kept with the status and added to each failure message, since it is the only
  // trace the other process leaves.
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvPiping" + kSfx + ".dbx (MDI-aware)"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvPiping" + kSfx + ".dbx"), std::string::npos) << result.output;
}

// The listing lines of the product's objects ("object:     Rv..."), in order.
std::vector<std::string> pipingObjectLines(const std::string& listing) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    // rfind() with position 0 can match only at the start of the line, so this is a test for a
    // prefix.
    if (line.rfind("object:     Rv", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// The blank after the name makes the match cover the whole class name: without it a count of
// RvDbNetworkLabel would take in RvDbNetworkLabelSet as well.
size_t pipingCountObjects(const std::vector<std::string>& lines, const std::string& className) {
  size_t count = 0;
  for (const std::string& line : lines) count += line.rfind("object:     " + className + " ", 0) == 0 ? 1 : 0;
  return count;
}

TEST(PipingModuleLoad, ANewDrawingGetsTheStyleTreeAndSettingsAndKeepsThemWhenReopened) {
  using hostprogram::kSfx;
  const rvtest::TestFolder ownFolder("rvnt-module-tree");
  const std::filesystem::path file = ownFolder / "rvnt-module-tree.dwg";
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx +
                        " --new --list-all --save '" + file.string() + "' --reopen";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvPiping"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  // The file is removed before the first assertion, because a failed ASSERT leaves the test at
  // once and would leave the drawing behind.
  std::filesystem::remove(file);
  ASSERT_EQ(result.status, 0) << result.output;
  // One run saves the drawing and reads it back, so the output holds two listings. This word
  // divides them: what stands before it describes the new drawing, what follows the reopened one.
  const size_t reopened = result.output.find("reopened:");
  ASSERT_NE(reopened, std::string::npos) << result.output;
  const std::vector<std::string> created = pipingObjectLines(result.output.substr(0, reopened));
  const std::vector<std::string> read = pipingObjectLines(result.output.substr(reopened));
  // Whole lines are compared in order. A module that built its styles again on reopening would add
  // lines to the second listing and fail here.
  EXPECT_EQ(read, created);
  // The settings object must exist once only, while for the styles it is enough that there are
  // some.
  EXPECT_EQ(pipingCountObjects(created, "RvDbSettingsNetwork"), 1u);
  EXPECT_GT(pipingCountObjects(created, "RvDbNetTrenchTableStyle"), 0u);
  EXPECT_GT(pipingCountObjects(created, "RvDbLabelStyle"), 0u);
}

TEST(PipingRegistration, TheRegistrationText) {
  // The text is enclosed in quotes, and its parts are divided by bars. This separator puts six
  // tabs and a blank before each bar, and the last part has none after it.
  EXPECT_EQ(rvntRegistrationText(u"Стиль сети", RvNt::kSeparatorTabsBlank),
            u"\"RvPiping\t\t\t\t\t\t |Product Desc:     Стиль сети\t\t\t\t\t\t |Company:          ВЕСТРА\t\t\t\t\t\t |"
            u"WEB Address:      https://vestra.example\"");
  const CString blanks = rvntRegistrationText(u"Т", RvNt::kSeparatorBlanks);
  // The 34 characters are the opening quote, the 8 letters of the name, 24 blanks and the bar.
  EXPECT_EQ(blanks.Left(34), CString(u"\"RvPiping") + CString(u' ', 24) + u"|");
}

TEST(PipingRegistration, TheModuleClassesAreRegistered) {
  // This test has no fixture to register the classes, so it does so itself.
  rvnttest::registerClasses();
  const struct {
    const ACHAR* name;
    const ACHAR* parent;
    const ACHAR* dxf;
    // 3071 is expected for the entities, the table data classes and the trench table style, and 0
    // for the network style, the label set and the settings.
    int proxyFlags;
    const ACHAR* caption;
    // The whole registration text is compared, so the separator has to match too: RvDbNet and
    // RvDbNetworkStyle have the blank after the tabs, the other classes here do not.
    RvNt::RegistrationSeparator separator;
  } classes[] = {
      {u"RvDbNet", u"RvDbCurve", u"RVDBNET", 3071, u"Object of RvDbNet", RvNt::kSeparatorTabsBlank},
      {u"RvDbExtensionLine", u"RvDbEntity", u"RVDBEXTENSIONLINE", 3071, u"Object of RvDbExtensionLine",
       RvNt::kSeparatorTabs},
      {u"RvDbNetTrench", u"RvDbEntity", u"RVDBNETTRENCH", 3071, u"Object of RvDbNetTrench", RvNt::kSeparatorTabs},
      {u"RvDbNetTrenchTableStyle", u"RvDbTableStyle", u"RVDBNETTRENCHTABLESTYLE", 3071,
       u"Object of RvDbNetTrenchTableStyle", RvNt::kSeparatorTabs},
      {u"RvDbTableDataNetworkEntity", u"RvDbTableData", u"RVDBTABLEDATANETWORKENTITY", 3071,
       u"Класс ведомости сетей - таблица элементов сети", RvNt::kSeparatorTabs},
      {u"RvDbTableDataNetworkIntersectionPoints", u"RvDbTableData", u"RVDBTABLEDATANETWORKINTERSECTIONPOINTS", 3071,
       u"Класс ведомости сетей - таблица пересечек сети", RvNt::kSeparatorTabs},
      {u"RvDbTableDataNetworkWell", u"RvDbTableData", u"RVDBTABLEDATANETWORKWELL", 3071,
       u"Класс ведомости сетей - таблица колодцев", RvNt::kSeparatorTabs},
      {u"RvDbNetworkStyle", u"RvDbObjectStyle", u"RVDBNETWORKSTYLE", 0, u"Стиль сети", RvNt::kSeparatorTabsBlank},
      {u"RvDbNetworkLabelSet", u"RvDbLabelSet", u"RVDBNETWORKLABELSET", 0, u"Набор подписей сети",
       RvNt::kSeparatorTabs},
      {u"RvDbSettingsNetwork", u"RvDbSettings", u"RVDBSETTINGSNETWORK", 0, u"Установки модуля СЕТИ ",
       RvNt::kSeparatorTabs},
  };
  for (const auto& c : classes) {
    SCOPED_TRACE(rv::toUtf8(c.name));
    AcRxClass* cls = acrxFindClass(c.name);
    ASSERT_NE(cls, nullptr);
    // A class has one descriptor, so comparing pointers is enough to prove the parent.
    EXPECT_EQ(cls->myParent(), acrxFindClass(c.parent));
    EXPECT_EQ(CString(cls->dxfName()), CString(c.dxf));
    EXPECT_EQ(cls->proxyFlags(), c.proxyFlags);
    // The host keeps a quoted registration text without its enclosing quotes.
    const CString quoted = rvntRegistrationText(c.caption, c.separator);
    EXPECT_EQ(CString(cls->appName()), quoted.Mid(1, quoted.GetLength() - 2));
    int dwgVersion = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
    // One pair of version numbers is expected for all classes in the table.
    EXPECT_EQ(dwgVersion, 33);
    EXPECT_EQ(maintenance, 174);
    // create() hands over a new object, which the pointer deletes. A class registered without a
    // constructor would give null.
    std::unique_ptr<AcRxObject> made(cls->create());
    EXPECT_NE(made, nullptr);
  }
  RvDbNet net;
  EXPECT_EQ(net.typeString(), u"Инженерная сеть");
  EXPECT_EQ(static_cast<int>(net.entityType()), 508);
  CLSID id{};
  ASSERT_EQ(net.subGetClassID(&id), Acad::eOk);
  // The id starts out as zeros, so these values can only come from the call. Its first field and
  // last byte are compared.
  EXPECT_EQ(id.Data1, 0x87A3CC6Bu);
  EXPECT_EQ(id.Data4[7], 0x5C);
}

}  // namespace
