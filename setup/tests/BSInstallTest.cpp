// The installation's calls of the Windows Installer: its UI level, its log before each call, the codes of
// what it refuses; the fallback languages of transforms and the messages of failed installations.
#include "BSInstall.h"
#include "SetupMain.h"
#include "SetupTestFixture.h"

namespace {

class PackageInstallation : public SetupRun {
protected:
  void SetUp() override {
    SetupRun::SetUp();
    CSetupContext& context = g_SetupContext;
    context.uiLevel = kUILevelPassive;
    context.logPath = windowsPath("setup.log");
    context.packagePath = writePackage("p.msi", "2.0", "Intel;1049");
    context.properties = "A=1";
  }
  std::string log() const { return logText(osPath("setup.log")); }
};

TEST_F(PackageInstallation, TheInstallerGetsTheLevelAndLogsIntoTheSameFileBeforeTheCall) {
  bool reboot = false;
  EXPECT_EQ(BSInstall(g_SetupContext, reboot), 0);
  EXPECT_EQ(rvInstaller::uiLevel(), kUILevelPassive);
  EXPECT_EQ(rvInstaller::logPath(), windowsPath("setup.log"));
  EXPECT_EQ(rvInstaller::logMode(), 8159u);
  EXPECT_EQ(rvInstaller::logAttributes(), DWORD(INSTALLLOGATTRIBUTES_APPEND));
  const std::string text = log();
  const size_t call = text.find("Calling MsiInstallProduct with command line: A=1\r\n");
  ASSERT_NE(call, std::string::npos);
  EXPECT_EQ(text.find("\r\n\r\n=== Logging started"), text.find("\r\n", call) + 2);  // the empty lines carry no stamp
  EXPECT_NE(text.find("Setup complete\r\n"), std::string::npos);
  EXPECT_FALSE(reboot);
}

TEST_F(PackageInstallation, APatchIsAppliedWithTheBasicInterface) {
  CSetupContext& context = g_SetupContext;
  ASSERT_TRUE(rvInstaller::writePackage(osPath("p.msp"), {},
                                        {{PID_TEMPLATE, kSetupTestProductCode}, {PID_REVNUMBER, "{PATCH}"}}));
  rvInstaller::Product product;
  product.code = kSetupTestProductCode;
  product.version = "2.0";  // a product without a name
  ASSERT_TRUE(rvInstaller::putProduct(product));
  context.patch = 1;
  context.uiLevel = kUILevelNone;
  context.packagePath = windowsPath("p.msp");
  bool reboot = false;
  EXPECT_EQ(BSInstall(context, reboot), 0);
  EXPECT_EQ(rvInstaller::uiLevel(), INSTALLUILEVEL_BASIC);
  EXPECT_EQ(rvInstaller::logMode(), 8159u);
  EXPECT_NE(log().find("Calling MsiApplyPatch with command line: A=1\r\n"), std::string::npos);
  // A patch that applies to nothing installed is the installer's refusal.
  rvInstaller::removeProduct(kSetupTestProductCode);
  EXPECT_EQ(BSInstall(context, reboot), ERROR_PATCH_TARGET_NOT_FOUND);
}

TEST_F(PackageInstallation, ANewerVersionOrAMissingInstallerMakesNoCall) {
  rvInstaller::Product product;
  product.code = kSetupTestProductCode;
  product.version = "2.0.1";
  ASSERT_TRUE(rvInstaller::putProduct(product));
  bool reboot = false;
  EXPECT_EQ(BSInstall(g_SetupContext, reboot), kInstallNewerInstalled);
  rvSystem::hideLibrary("msi.dll");
  EXPECT_EQ(BSInstall(g_SetupContext, reboot), ERROR_INSTALL_FAILURE);
  EXPECT_EQ(log().find("Calling MsiInstallProduct"), std::string::npos);
}

TEST(LanguageFallback, ALanguageFallsBackToItsPrimaryLanguage) {
  struct Case {
    int id;
    int fallback;
  };
  const Case cases[] = {{2073, 1049}, {1049, 1049}, {3081, 1033},  {4100, 2052}, {2052, 2052}, {3076, 1028},
                        {5124, 1028}, {1028, 1028}, {31748, 1028}, {-1, 0},      {0x400, 0},   {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(FallbackLangId(c.id), c.fallback) << c.id;
}

TEST_F(PackageInstallation, EachFailedInstallationHasItsMessage) {
  struct Case {
    int result;
    std::string text;
  };
  const Case cases[] = {
      {kInstallNewerInstalled, "Newer version of this product is already installed."},
      {ERROR_PATCH_TARGET_NOT_FOUND, "The installer cannot install the upgrade patch"},
      {ERROR_FILE_NOT_FOUND, "Setup was unable to find the file\n'" + windowsPath("p.msi") + "'."},
      {ERROR_INSTALL_FAILURE, "An irrecoverable internal error occured."},
      {ERROR_INSTALL_PACKAGE_INVALID, "An irrecoverable internal error occured."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InstallFailureText(c.result, windowsPath("p.msi")).rfind(c.text, 0), 0u) << c.result;
}

TEST(SetupMutex, TheNameHoldsNoBackslashAfterItsNamespace) {
  EXPECT_EQ(SetupMutexName("sub\\p.msi"), "Global\\_TAVRIXSETUP_{242BA512-C2FD-4f14-B947-E0D6B9D288DE}sub/p.msi");
  EXPECT_EQ(SetupMutexName("p.msi"), "Global\\_TAVRIXSETUP_{242BA512-C2FD-4f14-B947-E0D6B9D288DE}p.msi");
}

}  // namespace
