// The lists of prerequisites and post-requisites and the conditions that decide whether a prerequisite is
// still needed: Windows, registry values, file versions, installed products and condition programs.
#include <sys/stat.h>

#include "PrereqItem.h"
#include "SetupTestFixture.h"
#include "rvpeimage.h"

namespace {

class PrereqConditions : public SetupRun {
protected:
  std::string log() const { return g_SetupContext.logPath.empty() ? std::string() : logText(osPath("setup.log")); }
  void SetUp() override {
    SetupRun::SetUp();
    g_SetupContext.logPath = windowsPath("setup.log");
  }
  void clearLog() const { std::filesystem::remove(osPath("setup.log")); }
  std::string script(const std::string& name, const std::string& body) const {
    writeBytes(osPath(name), "#!/bin/sh\n" + body + "\n");
    ::chmod(osPath(name).c_str(), 0755);
    return windowsPath(name);
  }
  static void setWindowsVersion(const char16_t* version) {
    setRegistryText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", u"CurrentVersion", version);
  }
  static void setNativeArchitecture(const char16_t* name) {
    setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                    u"PROCESSOR_ARCHITECTURE", name);
  }
  // An entry whose only condition is a registry value that does not exist: needed.
  static CPrereqItem neededItem() {
    CPrereqItem item;
    item.name = "Runtime";
    item.regPath = "HKEY_CURRENT_USER\\Software\\Missing\\Value";
    item.regCond = "DWORD=1";
    return item;
  }
  static bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(PrereqConditions, TheListEndsAtTheFirstMissingSectionOrAnOracleClientOnPath) {
  const std::string needed = "FilePath=" + windowsPath("missing.dll") + "\r\n";
  writeIni("[PreReq0]\r\nName=First\r\nInstPath=a.exe\r\n" + needed + "[PreReq2]\r\nName=Third\r\nInstPath=c.exe\r\n" +
           needed);
  CPrereqList list;
  ReadPrereqs(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "First");
  EXPECT_EQ(list[0].instPath, "a.exe");
  // An Oracle client on PATH ends the list there, whatever follows.
  writeIni("[PreReq0]\r\nName=Oracle Instant Client\r\nInstPath=oracle.exe\r\n" + needed +
           "[PreReq1]\r\nName=Second\r\nInstPath=b.exe\r\n" + needed);
  ReadPrereqs(list);
  EXPECT_EQ(list.size(), 2u);
  std::filesystem::create_directories(osPath("oracle"));
  writeBytes(osPath("oracle/oci.dll"), "");
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", u"Path",
                  rv::fromCp1251(windowsPath("nothing") + ";;" + windowsPath("oracle")));
  ReadPrereqs(list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(IsOracleClientOnPath());
}

TEST_F(PrereqConditions, PathIsSearchedWholeHoweverLong) {
  std::u16string path;
  for (int i = 0; i < 40; ++i) path += rv::fromCp1251(windowsPath("folder" + std::to_string(i))) + u";";
  std::filesystem::create_directories(osPath("oracle"));
  writeBytes(osPath("oracle/oci.dll"), "");
  setRegistryText(HKEY_CURRENT_USER, u"Environment", u"Path", path + rv::fromCp1251(windowsPath("oracle")));
  EXPECT_GT(path.size(), 260u);
  EXPECT_TRUE(IsOracleClientOnPath());
}

TEST_F(PrereqConditions, WindowsBitnessAndVersionDecideWhetherAnEntryApplies) {
  struct Case {
    const char16_t* architecture;
    const char16_t* version;
    int osBit;
    int osVer;
    bool applies;
  };
  const Case cases[] = {
      {u"AMD64", u"6.1", 0, 601, true},   {u"AMD64", u"6.0", 0, 601, false},  {u"AMD64", u"5.1", 0, -501, true},
      {u"AMD64", u"6.0", 0, -501, false}, {u"AMD64", u"6.1", 0, -501, false}, {u"AMD64", u"10.0", 2, 0, true},
      {u"AMD64", u"10.0", 1, 0, false},   {u"x86", u"10.0", 1, 0, true},      {u"x86", u"10.0", 2, 0, false},
  };
  for (const Case& c : cases) {
    setNativeArchitecture(c.architecture);
    setWindowsVersion(c.version);
    CPrereqItem item = neededItem();
    item.osBit = c.osBit;
    item.osVer = c.osVer;
    EXPECT_EQ(CheckPrereq(item), c.applies) << rv::toUtf8(c.version) << " " << c.osVer << " bit " << c.osBit;
  }
  // OSver is read as a text and taken by its leading number.
  setWindowsVersion(u"6.0");
  writeIni("[PreReq0]\r\nName=Old\r\nInstPath=a.exe\r\nOSver=-501 (XP)\r\nRegPath=HKEY_CURRENT_USER\\No\\Value\r\n");
  CPrereqList list;
  ReadPrereqs(list);
  EXPECT_TRUE(list.empty());
  setWindowsVersion(u"5.1");
  ReadPrereqs(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].osVer, -501);
}

TEST_F(PrereqConditions, RegistryConditionsHoldOrAreLoggedAsMalformed) {
  setRegistryNumber(HKEY_CURRENT_USER, u"Software\\Vendor", u"Level", 7);
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Vendor", u"Answer", u"Yes");
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Vendor", u"Version", u"12.0.6000");
  const std::string vendor = "HKEY_CURRENT_USER\\Software\\Vendor\\";
  struct Case {
    std::string path;
    const char* condition;
    bool holds;
    std::string logged;
  };
  const Case cases[] = {
      {vendor + "Level", "dword>=5", true, ""},
      {vendor + "Level", "DWORD=7", true, ""},
      {vendor + "Level", "DWORD=5", false, "Invalid condition 'DWORD=5'. RegPath='" + vendor + "Level'."},
      {vendor + "Level", "DWORD>5", false, "Invalid operation in condition 'DWORD>5'. RegPath='" + vendor + "Level'."},
      {vendor + "Level", "FLOAT=5", false, "Invalid variable in condition 'FLOAT=5'."},
      {"HKLM\\Software\\Vendor\\Level", "DWORD>=5", false, "Can't find root registry key 'HKLM'."},
      {"Level", "DWORD>=5", false, "Invalid registry key 'Level'."},
      {"HKEY_CURRENT_USER\\Level", "DWORD>=5", false, "Invalid parameter RegPath='HKEY_CURRENT_USER\\Level'."},
      {vendor, "DWORD>=5", false, "Invalid parameter RegPath="},
      {vendor + "Answer", "STRING=yes", true, ""},
      {vendor + "Answer", "String>=Z", false, "Invalid condition"},
      {vendor + "Answer", "String>=X", true, ""},
      {vendor + "Version", "VERSION>=12.0.4518.1014", true, ""},
      {vendor + "Version", "VERSION=12.0.6000.0", true, ""},
      {vendor + "Version", "VERSION>=12.1", false, "Invalid condition"},
      {vendor + "Missing", "DWORD=1", false,
       "CRegComparer.GetRegValue(0x80000001, 'Software\\Vendor', 'Missing') failed. "
       "Error(2)'The system cannot find the file specified.'."},
  };
  for (const Case& c : cases) {
    clearLog();
    EXPECT_EQ(IsValidRegCond(c.path, c.condition, 0), c.holds) << c.path << " " << c.condition;
    const std::string text = log();
    EXPECT_EQ(holds(text, "IsValidRegCond() failed.") || holds(text, "GetRegValue"), !c.holds) << text;
    if (!c.logged.empty()) { EXPECT_TRUE(holds(text, c.logged)) << text; }
  }
  // A condition not met makes the component needed.
  CPrereqItem item = neededItem();
  item.regPath = vendor + "Level";
  item.regCond = "DWORD>=8";
  EXPECT_TRUE(CheckPrereq(item));
  EXPECT_EQ(item.present, 0);
  item.regCond = "DWORD>=7";
  EXPECT_FALSE(CheckPrereq(item));
  EXPECT_EQ(item.present, 1);
}

TEST_F(PrereqConditions, Key64ReadsThe64BitViewOf64BitWindows) {
  setNativeArchitecture(u"AMD64");
  setRegistryNumber(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Vendor", u"Level", 7);
  EXPECT_TRUE(IsValidRegCond("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Level", "DWORD=7", 1));
  EXPECT_FALSE(IsValidRegCond("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Level", "DWORD=7", 0));
  setRegistryNumber(HKEY_LOCAL_MACHINE, u"SOFTWARE\\WOW6432Node\\Vendor", u"Level", 7);
  EXPECT_TRUE(IsValidRegCond("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Level", "DWORD=7", 0));
}

TEST_F(PrereqConditions, VersionTextsCompareFiveNumbers) {
  EXPECT_EQ(SplitVersionText("12..0.x3.-4.5.6"), (std::vector<int>{12, 0, 0, -4, 5}));
  EXPECT_EQ(SplitVersionText(""), (std::vector<int>{0, 0, 0, 0, 0}));
  struct Case {
    const char* a;
    const char* b;
    bool less;
    bool equal;
  };
  const Case cases[] = {
      {"1.9", "1.10", true, false}, {"2.1", "2.1.0.0", false, true}, {"1.0.0.0.1", "1.0.0.0.2", true, true},
      {"", "", false, false},       {"", "0.1", true, false},        {"3", "2.99", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(VersionTextLess(c.a, c.b), c.less) << c.a << " " << c.b;
    EXPECT_EQ(VersionTextEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
  }
}

TEST_F(PrereqConditions, AFileConditionHoldsForAVersionNotLowerThanTheRequiredOne) {
  rvPeImage::Image x86;
  x86.versionMS = 0x00020005;  // 2.5
  x86.versionLS = 0x00010000;  // 1.0
  ASSERT_TRUE(rvPeImage::write(osPath("runtime.dll"), x86));
  rvPeImage::Image x64 = x86;
  x64.machine = rvPeImage::kMachineAmd64;
  ASSERT_TRUE(rvPeImage::write(osPath("runtime64.dll"), x64));
  writeBytes(osPath("notes.txt"), "text");
  const std::string dll = windowsPath("runtime.dll");
  struct Case {
    std::string file;
    const char* required;
    int load;
    bool holds;
    std::string logged;
  };
  const Case cases[] = {
      {dll, "", 0, true, ""},
      {dll, "2.5.1", 0, true, ""},
      {dll, "2.5.1.1", 0, false,
       "Current version(2.5.1.0) of file '" + dll + "' early of required file vesion(2.5.1.1)."},
      {dll, "2.5", 1, true, ""},
      {windowsPath("runtime64.dll"), "", 1, false,
       "Can't load file '" + windowsPath("runtime64.dll") + "'. Error(193)"},
      {windowsPath("runtime64.dll"), "2.0", 0, true, ""},
      {windowsPath("notes.txt"), "", 0, false,
       "Can't get version of file '" + windowsPath("notes.txt") +
           "'. Error(193)'%1 is not a valid Win32 application.'."},
      {windowsPath("missing.dll"), "", 0, false, "Can't get version of file"},
  };
  for (const Case& c : cases) {
    clearLog();
    EXPECT_EQ(IsValidFileVersion(c.file, ParseVersion(c.required), c.load), c.holds) << c.file << " " << c.required;
    const std::string text = log();
    if (!c.logged.empty()) { EXPECT_TRUE(holds(text, "IsValidFileVersion() failed. " + c.logged)) << text; }
  }
  CPrereqItem item = neededItem();
  item.filePath = dll;
  item.fileVer = ParseVersion("3.0");
  EXPECT_TRUE(CheckPrereq(item));
  EXPECT_EQ(FormatVersion(ParseVersion("2.5.1")), "2.5.1.0");
}

TEST_F(PrereqConditions, AnInstalledOrAdvertisedProductIsPresent) {
  CPrereqItem item;
  item.name = "Runtime";
  item.msiProd = "1";
  item.instPath = writePackage("runtime.msi", "1.0", "Intel;1033");
  EXPECT_TRUE(CheckPrereq(item));
  rvInstaller::Product product;
  product.code = kSetupTestProductCode;
  product.version = "1.0";
  product.state = INSTALLSTATE_ADVERTISED;
  rvInstaller::putProduct(product);
  EXPECT_FALSE(CheckPrereq(item));
  product.state = INSTALLSTATE_DEFAULT;
  rvInstaller::putProduct(product);
  EXPECT_FALSE(CheckPrereq(item));
  EXPECT_EQ(item.present, 1);
}

TEST_F(PrereqConditions, AConditionProgramsExitCodeDecidesAndItsTextIsKept) {
  struct Case {
    const char* body;
    bool needed;
    int selection;
    std::u16string text;
  };
  const Case cases[] = {
      {"exit 0", true, CPrereqItem::kOptionalSelected, u""},
      {"echo found; exit 1", false, CPrereqItem::kNotOptional, u""},
      {"printf 'Нужна перезагрузка\\\\nпосле установки'; exit 2", true, CPrereqItem::kOptionalUnselected,
       u"Нужна перезагрузка\\nпосле установки"},
      {"exit 5", false, CPrereqItem::kNotOptional, u""},
  };
  for (const Case& c : cases) {
    CPrereqItem item;
    item.name = "Runtime";
    item.runExeCond = script("check.exe", c.body) + " /check";
    EXPECT_EQ(CheckPrereq(item), c.needed) << c.body;
    EXPECT_EQ(item.selection, c.selection) << c.body;
    EXPECT_EQ(item.resultText, rv::toCp1251(c.text)) << c.body;
  }
  EXPECT_TRUE(holds(log(), "Process '" + windowsPath("check.exe") + " /check' return code 5\r\n"));
  // A program that cannot be started leaves the component as not needed, and says so in the log.
  CPrereqItem missing;
  missing.runExeCond = windowsPath("missing.exe");
  EXPECT_FALSE(CheckPrereq(missing));
  EXPECT_TRUE(holds(log(), "RunExe::Function CreateProcess('" + windowsPath("missing.exe") + "') failed. Error(2)"));
}

TEST_F(PrereqConditions, ALongOutputNeverHoldsTheProgramUp) {
  DWORD code = 0;
  std::string text;
  ASSERT_TRUE(RunExe(script("talk.exe", "head -c 200000 /dev/zero | tr '\\0' y; exit 2"), code, text));
  EXPECT_EQ(code, 2u);
  EXPECT_EQ(text, std::string(4095, 'y'));
}

TEST_F(PrereqConditions, UninstallStepsAreListedWhateverTheirConditionsSay) {
  setRegistryNumber(HKEY_CURRENT_USER, u"Software\\Old", u"Installed", 1);
  writeIni(
      "[PreReq0]\r\nName=Old tool\r\nInstPath=remove.exe\r\nIsUninstall=1\r\n"
      "RegPath=HKEY_CURRENT_USER\\Software\\Old\\Installed\r\nRegCond=DWORD=1\r\n"
      "[PreReq1]\r\nName=Present\r\nInstPath=b.exe\r\nRegPath=HKEY_CURRENT_USER\\Software\\Old\\Installed\r\n"
      "RegCond=DWORD=1\r\n");
  CPrereqList list;
  ReadPrereqs(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Old tool");
  EXPECT_EQ(list[0].isUninstall, 1);
  EXPECT_EQ(list[0].present, 1);
}

TEST_F(PrereqConditions, TheOptionalKeyGivesTheSelectionState) {
  const std::string needed = "InstPath=a.exe\r\nRegPath=HKEY_CURRENT_USER\\No\\Value\r\n";
  writeIni("[PreReq0]\r\nName=Fixed\r\n" + needed + "[PreReq1]\r\nName=Unselected\r\nOptional=0\r\n" + needed +
           "[PreReq2]\r\nName=Selected\r\n  Optional = 1\r\n" + needed +
           "[PreReq3]\r\nName=Other\r\nOptionalText=x\r\n" + needed);
  CPrereqList list;
  ReadPrereqs(list);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].selection, CPrereqItem::kNotOptional);
  EXPECT_EQ(list[1].selection, CPrereqItem::kOptionalUnselected);
  EXPECT_EQ(list[2].selection, CPrereqItem::kOptionalSelected);
  EXPECT_EQ(list[3].selection, CPrereqItem::kOptionalSelected);  // a key beginning with Optional, no Optional: 1
  EXPECT_EQ(GetOptionalFlag("PreReq3"), 1);
  EXPECT_EQ(GetOptionalFlag("PreReq0"), -1);
}

TEST_F(PrereqConditions, ACommandFromTheRegistryIsSplitAsWindowsSplitsIt) {
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Tool", u"Quoted", u"\"C:\\Program Files\\Tool\\uninstall.exe\" /S");
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Tool", u"Plain", u"C:\\Tool\\uninstall.exe /S");
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Tool", u"Alone", u"C:\\Tool\\uninstall.exe");
  const std::string needed = "RegPath=HKEY_CURRENT_USER\\No\\Value\r\nInstParams=/quiet\r\n";
  writeIni("[PreReq0]\r\nName=Quoted\r\nInstRegPath=HKEY_CURRENT_USER\\Software\\Tool\\Quoted\r\n" + needed +
           "[PreReq1]\r\nName=Plain\r\nInstRegPath=HKEY_CURRENT_USER\\Software\\Tool\\Plain\r\n" + needed +
           "[PreReq2]\r\nName=Alone\r\nInstRegPath=HKEY_CURRENT_USER\\Software\\Tool\\Alone\r\n" + needed +
           "[PreReq3]\r\nName=Short root\r\nInstRegPath=HKCU\\Software\\Tool\\Plain\r\n" + needed +
           "[PreReq4]\r\nName=No value\r\nInstRegPath=HKEY_CURRENT_USER\\Software\\Tool\\None\r\n" + needed +
           "[PreReq5]\r\nName=Last\r\nInstPath=z.exe\r\n" + needed);
  CPrereqList list;
  ReadPrereqs(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].instPath, "C:\\Program Files\\Tool\\uninstall.exe");
  EXPECT_EQ(list[0].instParams, "\"C:\\Program Files\\Tool\\uninstall.exe\" /S /quiet");
  EXPECT_EQ(list[1].instPath, "C:\\Tool\\uninstall.exe");
  EXPECT_EQ(list[1].instParams, "C:\\Tool\\uninstall.exe /S /quiet");
  EXPECT_EQ(list[2].name, "Last");
}

TEST_F(PrereqConditions, FolderVariablesAreReplacedWhereverTheyStand) {
  std::string system = rvSystem::systemFolder();
  system.pop_back();
  char common[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, 0, common);
  EXPECT_EQ(ResolveFolderVars("#System#\\a;#CommonProgramFiles#\\b;#Root#\\c;#root#;#Root#"),
            system + "\\a;" + common + "\\b;" + GetModuleFolder(0, false) + "\\c;#root#;" + GetModuleFolder(0, false));
  writeIni(
      "[PreReq0]\r\nName=R\r\nInstPath=#Root#\\r.exe\r\nInstParams=#InstPath# #Root#\r\nFilePath=#System#\\x.dll\r\n"
      "[PostReq0]\r\nName=After\r\nRunAs=1\r\nUrl=https://example.org\r\nInstPath=#Root#\\after.exe\r\n"
      "InstParams=#InstPath# /s\r\n[PostReq1]\r\nName=Nothing to run\r\n");
  CPrereqList list;
  ReadPrereqs(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].instPath, GetModuleFolder(0, true) + "r.exe");
  EXPECT_EQ(list[0].instParams, "#InstPath# #Root#");  // resolved when the command runs
  EXPECT_EQ(list[0].filePath, system + "\\x.dll");
  ReadPostreqs(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].runAs, 1);
  EXPECT_EQ(list[0].url, "https://example.org");
  EXPECT_EQ(list[0].instPath, GetModuleFolder(0, true) + "after.exe");
  EXPECT_EQ(list[1].instPath, "");
}

}  // namespace
