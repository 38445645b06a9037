// The Windows Installer as the setup program asks it: binding msi.dll, the package's properties and
// platform, the installed product's state and version, and version numbers.
#include "SetupTestFixture.h"
#include "rvdamage.h"

namespace {

class MsiApi : public SetupRun {
protected:
  void install(int state, const std::string& version) {
    rvInstaller::Product product;
    product.code = kSetupTestProductCode;
    product.state = state;
    product.version = version;
    ASSERT_TRUE(rvInstaller::putProduct(product));
  }
};

SetupVersion versionOf(WORD major, WORD minor, WORD build, WORD revision) {
  return SetupVersion{(DWORD(major) << 16) | minor, (DWORD(build) << 16) | revision};
}

TEST_F(MsiApi, VersionTextsAreFourNumbersOfSixteenBits) {
  struct Case {
    const char* text;
    SetupVersion expected;
  };
  const Case cases[] = {
      {"70000", versionOf(4464, 0, 0, 0)},
      {"1.9.0", versionOf(1, 9, 0, 0)},
      {"1.10.0", versionOf(1, 10, 0, 0)},
      {"2.1.0.0", versionOf(2, 1, 0, 0)},
      {"1.2.3.4.5", versionOf(1, 2, 3, 4)},
      {"3a.b2.7", versionOf(3, 0, 7, 0)},
      {"", versionOf(0, 0, 0, 0)},
      {"..5", versionOf(0, 0, 5, 0)},
      // 99999999999999999999 is 0x56BC75E2D630FFFFF: its low 16 bits are 0xFFFF.
      {"65535.65536.99999999999999999999", versionOf(65535, 0, 0xFFFF, 0)},
  };
  for (const Case& c : cases) {
    const SetupVersion parsed = ParseVersion(c.text);
    EXPECT_EQ(parsed.high, c.expected.high) << c.text;
    EXPECT_EQ(parsed.low, c.expected.low) << c.text;
  }
  EXPECT_EQ(ParseVersion(nullptr).high, 0u);
}

TEST_F(MsiApi, VersionsCompareByTheirNumbersPartByPart) {
  struct Case {
    const char* installed;
    const char* package;
    int expected;
  };
  const Case cases[] = {{"2.1", "2.1.0.0", 0},     {"1.9.0", "1.10.0", -1}, {"1.10.0", "1.9.0", 1},
                        {"2.0.0.1", "2.0.0.0", 1}, {"1.0.1", "1.1", -1},    {"70000", "4464", 0},
                        {"0.0.65535", "0.1", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(CompareVersions(ParseVersion(c.installed), ParseVersion(c.package)), c.expected)
        << c.installed << " against " << c.package;
}

TEST_F(MsiApi, ThePackageGivesItsNameVersionAndTemplate) {
  ASSERT_TRUE(ReadPackageInfo(writePackage("p.msi", "1.0", "x64;1033", "Дорога")));
  EXPECT_EQ(g_SetupContext.productName, rv::toCp1251(u"Дорога"));
  EXPECT_EQ(g_SetupContext.productVersion, "1.0");
  EXPECT_EQ(g_SetupContext.packageTemplate, "x64;1033");
  EXPECT_EQ(GetPackagePlatform(), "x64");
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 0);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
  struct Case {
    const char* templateText;
    const char* platform;
  };
  for (const Case& c : {Case{"Intel;1049", "Intel"}, Case{";1033", ""}, Case{"x64", ""}, Case{"", ""}}) {
    g_SetupContext.packageTemplate = c.templateText;
    EXPECT_EQ(GetPackagePlatform(), c.platform) << c.templateText;
  }
}

TEST_F(MsiApi, APackageThatCannotBeReadGivesNothingOrWhatWasReadBefore) {
  EXPECT_FALSE(ReadPackageInfo(windowsPath("none.msi")));
  ASSERT_TRUE(
      rvInstaller::writePackage(osPath("p.msp"), {}, {{PID_TEMPLATE, kSetupTestProductCode}, {PID_REVNUMBER, "{X}"}}));
  EXPECT_FALSE(ReadPackageInfo(windowsPath("p.msp")));
  ASSERT_TRUE(rvInstaller::writePackage(osPath("noversion.msi"), {{"ProductName", "Named"}}, {}));
  EXPECT_FALSE(ReadPackageInfo(windowsPath("noversion.msi")));
  EXPECT_EQ(g_SetupContext.productName, "Named");
  EXPECT_EQ(g_SetupContext.productVersion, "");
  // A value longer than 259 characters cannot be read; a template longer than 63 neither.
  ASSERT_TRUE(rvInstaller::writePackage(osPath("long.msi"),
                                        {{"ProductName", std::string(260, 'n')}, {"ProductVersion", "1"}}, {}));
  EXPECT_FALSE(ReadPackageInfo(windowsPath("long.msi")));
  EXPECT_FALSE(ReadPackageInfo(writePackage("template.msi", "1.0", "x64;" + std::string(60, '1'))));
  EXPECT_TRUE(ReadPackageInfo(writePackage("template.msi", "1.0", "x64;" + std::string(59, '1'))));
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 0);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
}

TEST_F(MsiApi, TheInstalledProductsStateAndVersion) {
  const std::string package = writePackage("p.msi", "2.1.0.0", "Intel;1049");
  int advertised = 7, comparison = 7;
  EXPECT_FALSE(GetProductState(package, &advertised, &comparison));
  EXPECT_EQ(advertised, 0);
  EXPECT_EQ(comparison, 7);
  struct Case {
    const char* installed;
    int comparison;
  };
  for (const Case& c : {Case{"2.1", 0}, Case{"1.9", -1}, Case{"2.10", 1}, Case{"", -1}}) {
    install(INSTALLSTATE_DEFAULT, c.installed);
    advertised = comparison = 7;
    EXPECT_TRUE(GetProductState(package, &advertised, &comparison)) << c.installed;
    EXPECT_EQ(advertised, 0);
    EXPECT_EQ(comparison, c.comparison) << c.installed;
  }
  EXPECT_TRUE(GetProductState(package, nullptr, nullptr));
  install(INSTALLSTATE_ADVERTISED, "2.1");
  advertised = comparison = 7;
  EXPECT_FALSE(GetProductState(package, &advertised, &comparison));
  EXPECT_EQ(advertised, 1);
  EXPECT_EQ(comparison, 7);
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 0);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
}

TEST_F(MsiApi, WithoutTheInstallerOrAnyEntryPointNothingIsRead) {
  const std::string package = writePackage("p.msi", "1.0", "x64;1033");
  install(INSTALLSTATE_DEFAULT, "1.0");
  int advertised = 7, comparison = 7;
  rvSystem::hideLibrary("msi.dll");
  EXPECT_FALSE(CMsiApi().IsUsable());
  EXPECT_FALSE(ReadPackageInfo(package));
  EXPECT_FALSE(GetProductState(package, &advertised, &comparison));
  rvSystem::showAll();
  // MsiReinstallProductA is required although no step calls it.
  for (const char* entry : {"MsiReinstallProductA", "MsiEnableLogA", "MsiSummaryInfoGetPropertyA"}) {
    rvSystem::showAll();
    rvSystem::hideEntryPoint("msi.dll", entry);
    EXPECT_FALSE(CMsiApi().IsUsable()) << entry;
    EXPECT_FALSE(ReadPackageInfo(package)) << entry;
    EXPECT_FALSE(GetProductState(package, &advertised, &comparison)) << entry;
  }
  EXPECT_EQ(advertised, 7);
  EXPECT_EQ(comparison, 7);
  EXPECT_EQ(g_SetupContext.productName, "");
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 0);
  rvSystem::showAll();
  EXPECT_TRUE(CMsiApi().IsUsable());
}

class MsiPackageDamage : public SetupRun {};

// Every cut and every changed byte of a package is refused by both questions, and nothing is kept open.
TEST_F(MsiPackageDamage, CutOrChangedPackagesAreRefused) {
  writePackage("valid.msi", "2.1.0.0", "x64;1033");
  const std::string valid = readBytes(osPath("valid.msi"));
  rvdamage::writeSeed("msi_package", "package.msi", valid);
  rvInstaller::Product installed;
  installed.code = kSetupTestProductCode;
  installed.version = "2.0";
  ASSERT_TRUE(rvInstaller::putProduct(installed));
  const std::string damaged = windowsPath("damaged.msi");
  size_t answered = 0;
  auto ask = [&](const std::string& bytes) {
    std::ofstream(osPath("damaged.msi"), std::ios::binary | std::ios::trunc) << bytes;
    g_SetupContext = CSetupContext();
    int advertised = 0, comparison = 0;
    if (ReadPackageInfo(damaged)) ++answered;
    if (GetProductState(damaged, &advertised, &comparison)) ++answered;
  };
  rvdamage::forEachPrefix(valid, ask);
  rvdamage::forEachByteChange(valid, ask);
  EXPECT_EQ(answered, 0u);
  ask(valid);
  EXPECT_EQ(answered, 2u);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 0);
}

}  // namespace
