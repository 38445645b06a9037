// What the built setup program asks of the Windows Installer: the command line of each kind of
// installation, the log before each call, and the language transform it chooses.
#include "SetupMain.h"
#include "SetupProgramFixture.h"

namespace {

// Runs the built setup program in a prepared folder and reads from its log which command line it
// gave to the Windows Installer. A test writes setup.ini, may register an installed version, calls
// runSetup and then checks the exit code, the log and the marks left by requisites. The package is
// version 2.0, so no product, 2.0 or 1.0 already installed leads to a first installation,
// maintenance or an upgrade. The log is appended to, so a test that reads it after a second run
// removes it in between.
class SetupCommandLines : public SetupProgram {
protected:
  void SetUp() override {
    SetupProgram::SetUp();
    writeProductPackage("p.msi", "2.0");
  }
  // AdminNeed=0 replaces the default of 1. The text ends inside [Main], so a test can append
  // further Main keys before any other section starts.
  static constexpr const char* kIni = "[Main]\r\nMsiPath=p.msi\r\nAdminNeed=0\r\n";
  // A needed prerequisite and a post-requisite, each leaving a mark when it runs.
  void writeRequisites(const std::string& main) {
    // $0 is the script's own path, so the mark is runtime.exe.done beside it, the name that ran()
    // looks for.
    writeScript("runtime.exe", "echo ran > \"$0.done\"");
    writeScript("after.exe", "echo ran > \"$0.done\"");
    // The section header follows main directly, so main must end with a line break. No test writes
    // the registry value named here, so the condition is not met and the prerequisite counts as
    // needed.
    writeSetupIni(main + "[PreReq0]\r\nName=Runtime\r\nInstPath=#Root#\\runtime.exe\r\nAdminNeed=0\r\n" +
                  "RegPath=HKEY_CURRENT_USER\\Software\\Runtime\\Installed\r\nRegCond=DWORD=1\r\n" +
                  "[PostReq0]\r\nName=After\r\nInstPath=#Root#\\after.exe\r\n");
  }
  bool ran(const char* script) const { return std::filesystem::exists(osPath(std::string(script) + ".done")); }
  // Gives the rest of the line after the first such call in the log. "(no call)" keeps a call that
  // was never made apart from one with an empty command line.
  static std::string calledWith(const std::string& log, const char* call = "MsiInstallProduct") {
    const std::string head = std::string("Calling ") + call + " with command line: ";
    const size_t at = log.find(head);
    if (at == std::string::npos) return "(no call)";
    const size_t start = at + head.size();
    // If the line has no end, find gives npos, and the difference is still large enough for substr
    // to take all that remains.
    return log.substr(start, log.find("\r\n", start) - start);
  }
};

TEST_F(SetupCommandLines, AFirstInstallationPassesThePropertiesAndRunsTheRequisites) {
  writeRequisites(kIni);
  // The switches are the program's own and must not reach the installer, while the quoted value
  // with its space must pass unchanged.
  const Run run = runSetup("/i /passive INSTALLDIR=\"C:\\P Q\" B=1 " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitDone));
  const std::string text = log();
  EXPECT_EQ(calledWith(text), "INSTALLDIR=\"C:\\P Q\" B=1");
  EXPECT_TRUE(holds(text, "Installing prerequisites passively:\r\n"));
  EXPECT_TRUE(ran("runtime.exe"));
  EXPECT_TRUE(ran("after.exe"));
  // The installer's log is enabled for the same file and follows the program's line of the call.
  const size_t call = text.find("Calling MsiInstallProduct"), installer = text.find("=== Logging started");
  ASSERT_NE(installer, std::string::npos) << text;
  // If the call was not logged, its position is npos and this comparison fails too.
  EXPECT_LT(call, installer);
  // The first line end closes the program's own line; the other two make the empty lines before
  // the installer's text.
  EXPECT_NE(text.find("\r\n\r\n\r\n=== Logging started"), std::string::npos);
  EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(SetupCommandLines, WithoutPropertiesOnTheCommandLineMsiPropIsPassed) {
  // The value has equals signs of its own, so only the first one on the line separates the key.
  // /i, /quiet and the log switch do not count as properties, so this value is used.
  writeSetupIni(std::string(kIni) + "MsiProp=ALLUSERS=1 REBOOT=ReallySuppress\r\n");
  EXPECT_EQ(runSetup("/i /quiet " + logSwitch()).code, DWORD(kSetupExitDone));
  EXPECT_EQ(calledWith(log()), "ALLUSERS=1 REBOOT=ReallySuppress");
}

TEST_F(SetupCommandLines, TheSameVersionInstalledIsMaintainedWithThePropertiesAlone) {
  writeRequisites(kIni);
  // The installed version equals the package's 2.0. The prerequisite's condition is still unmet,
  // yet neither requisite may run.
  installProduct("2.0");
  EXPECT_EQ(runSetup("/i /quiet A=1 " + logSwitch()).code, DWORD(kSetupExitDone));
  EXPECT_EQ(calledWith(log()), "A=1");
  EXPECT_FALSE(ran("runtime.exe"));
  EXPECT_FALSE(ran("after.exe"));
}

TEST_F(SetupCommandLines, AnOlderVersionIsUpgradedUnattendedAfterItsPrerequisites) {
  writeRequisites(kIni);
  installProduct("1.0");
  EXPECT_EQ(runSetup("/i /passive A=1 " + logSwitch()).code, DWORD(kSetupExitDone));
  const std::string text = log();
  EXPECT_TRUE(holds(text, "Older version of this product is already installed. Do you want to upgrade it?\r\n"));
  EXPECT_TRUE(holds(text, "Auto-upgrading in passive mode\r\n"));
  // The upgrade command line replaces the user's properties: A=1 is not passed on.
  EXPECT_EQ(calledWith(text), "REINSTALL=ALL REINSTALLMODE=vomus");
  EXPECT_TRUE(ran("runtime.exe"));
  EXPECT_FALSE(ran("after.exe"));  // post-requisites follow a first installation only
  EXPECT_EQ(installedVersion(), "2.0");
  // DefaultReinstallmode is the whole command line of an upgrade.
  installProduct("1.0");
  writeRequisites(std::string(kIni) + "DefaultReinstallmode=REINSTALL=ALL REINSTALLMODE=amus\r\n");
  // calledWith takes the first call in the log, which would otherwise be the one of the previous
  // upgrade.
  std::filesystem::remove(osPath("setup.log"));
  EXPECT_EQ(runSetup("/i /quiet " + logSwitch()).code, DWORD(kSetupExitDone));
  EXPECT_EQ(calledWith(log()), "REINSTALL=ALL REINSTALLMODE=amus");
}

TEST_F(SetupCommandLines, AnAdministrativeInstallationQuotesItsTarget) {
  writeRequisites(kIni);
  // The drive letter names a folder below the program's current folder, the test's folder.
  EXPECT_EQ(runSetup("/a \"C:\\x y\"").code, DWORD(kSetupExitDone));
  EXPECT_TRUE(std::filesystem::exists(osPath("C:/x y/p.msi")));
  // Without a log switch the log is the product's in the temporary folder.
  std::vector<std::filesystem::path> logs;
  // The log's name carries the time of the run, so it is found by its extension.
  for (const auto& entry : std::filesystem::directory_iterator(osPath("temp")))
    if (entry.path().extension() == ".log") logs.push_back(entry.path());
  ASSERT_EQ(logs.size(), 1u);
  // rfind with position 0 gives 0 only if the name starts with this text.
  EXPECT_EQ(logs[0].filename().string().rfind("P Setup (", 0), 0u);
  const std::string text = logText(logs[0].string());
  // The two spaces before ACTION are part of the expected text.
  EXPECT_EQ(calledWith(text), "TARGETDIR=\"C:\\x y\"  ACTION=ADMIN");
  EXPECT_FALSE(holds(text, "LangId"));
  EXPECT_FALSE(ran("runtime.exe"));
  // An administrative installation lays the package out in the target and registers no product, so
  // no version is found.
  EXPECT_EQ(installedVersion(), "");
  // A further argument after the target shows the usage box.
  const Run run = runSetup("/a \"C:\\x y\" /quiet");
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(holds(run.shown, "[message box] Usage Info:"));
}

TEST_F(SetupCommandLines, APatchIsAppliedUnattendedToTheInstalledProduct) {
  // A patch names the product it applies to in its template property and its own code in the
  // revision number. The second is what the product must list at the end.
  ASSERT_TRUE(rvInstaller::writePackage(osPath("p.msp"), {},
                                        {{PID_TEMPLATE, kSetupTestProductCode}, {PID_REVNUMBER, "{PATCH-1}"}}));
  // The patch package has no properties here, so the name and the version in the logged question
  // come from Name and VersionTarget.
  writeSetupIni("[Main]\r\nMsiPath=p.msp\r\nMsiPatch=1\r\nAdminNeed=0\r\nName=P\r\nVersionTarget=2.1\r\n");
  installProduct("2.0");
  EXPECT_EQ(runSetup("/i /quiet A=1 " + logSwitch()).code, DWORD(kSetupExitDone));
  const std::string text = log();
  EXPECT_TRUE(holds(text, "Do you want to apply patch '2.1' to 'P'?\r\n"));
  EXPECT_TRUE(holds(text, "Auto-upgrading in passive mode\r\n"));
  EXPECT_EQ(calledWith(text, "MsiApplyPatch"), "A=1");
  rvInstaller::Product product;
  ASSERT_TRUE(rvInstaller::findProduct(kSetupTestProductCode, product));
  EXPECT_EQ(product.patches, "{PATCH-1}");
}

TEST_F(SetupCommandLines, TheTransformFollowsTheLanguageAndItsPrimaryLanguage) {
  struct Case {
    LANGID user;
    int configured;               // LangId in Main, 0 for none
    std::vector<int> transforms;  // the .mst files beside the program
    int chosen;                   // 0: none
    const char* line;             // a log line of the search
  };
  // The primary language is the low ten bits: 2073 & 0x3FF is 25, and with the default sublanguage
  // 1024 + 25 = 1049. By that sum 4100 would give 4 + 1024 = 1028, but 2052 is expected although
  // both files are present. A LangId from the configuration is final: with 1033 set and only
  // 1049.mst there, the user's own language is not tried.
  const Case cases[] = {
      {1049, 0, {1049}, 1049, "User LangId is 1049\r\n"},
      {2073, 0, {1049}, 1049, "Primary LangId is 1049\r\n"},
      {4100, 0, {1028, 2052}, 2052, "Primary LangId is 2052\r\n"},
      {1058, 0, {1049}, 0, "Primary LangId transform not found\r\n"},
      {1049, 1033, {1049}, 0, "LangId transform not found\r\n"},
      {1049, 1033, {1033}, 1033, "LangId 1033 is set from ini file\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    // A transform left by an earlier case would be found by this one.
    for (int id : {1028, 1033, 1049, 2052}) std::filesystem::remove(osPath(std::to_string(id) + ".mst"));
    for (int id : c.transforms) writeBytes(osPath(std::to_string(id) + ".mst"), "transform");
    setUserLanguage(c.user);
    writeSetupIni(std::string(kIni) + (c.configured ? "LangId=" + std::to_string(c.configured) + "\r\n" : ""));
    std::filesystem::remove(osPath("setup.log"));
    // The case before has installed 2.0; without the removal this run would be maintenance, not a
    // first installation.
    rvInstaller::removeProduct(kSetupTestProductCode);
    EXPECT_EQ(runSetup("/i /quiet A=1 " + logSwitch()).code, DWORD(kSetupExitDone));
    const std::string text = log();
    EXPECT_TRUE(holds(text, c.line)) << text;
    const std::string transform = windowsPath(std::to_string(c.chosen) + ".mst");
    if (c.chosen != 0) {
      EXPECT_TRUE(holds(text, "LangId transform is " + transform + "\r\n"));
      // The transform is added behind the user's properties, in quotes because its path may hold
      // spaces.
      EXPECT_EQ(calledWith(text), "A=1 TRANSFORMS=\"" + transform + "\"");
    } else {
      EXPECT_EQ(calledWith(text), "A=1");
    }
  }
}

}  // namespace
