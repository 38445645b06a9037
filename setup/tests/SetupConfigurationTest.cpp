// The configuration file beside the program, the texts made from it, and the checks of the machine.
#include <unistd.h>

#include "SetupTestFixture.h"
#include "rvdamage.h"
#include "rvfamily.h"

namespace {

// Checks how settings are read from the configuration beside the program, which captions and paths
// are made from them, and how the machine's rights and architecture are judged. Tests write the
// file with writeIni or fill g_SetupContext, then call the readers. The machine checks hide a
// library or one of its functions to show what is answered without it.
class SetupConfiguration : public SetupRun {};

// Writes the architecture into the test machine's registry; the architecture test shows
// IsNativeX86 following it as long as the native call can be found.
void setNativeArchitecture(const char16_t* name) {
  RvSetupMachine::setRegistryText(HKEY_LOCAL_MACHINE,
                                  u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                                  u"PROCESSOR_ARCHITECTURE", name);
}

TEST_F(SetupConfiguration, WithoutAFileEveryKeyHasItsDefault) {
  // Unlike the other numbers here, this one defaults to 1, so without a file administrator rights
  // are needed.
  EXPECT_EQ(IniInt(kIniMain, kIniAdminNeed, kIniAdminNeedDefault), 1);
  EXPECT_EQ(IniString(kIniMain, kIniMsiPath, ""), "");
  EXPECT_EQ(IniInt(kIniMain, kIniMsiPatch, 0), 0);
  // The argument chooses the default, Install for 0 and Major for 1; a MsiType in the file
  // overrides it.
  EXPECT_EQ(IniPackageType(0), "Install");
  EXPECT_EQ(IniPackageType(1), "Major");
  for (const char* key : {kIniOs32Need, kIniCheckMSO, kIniLangId}) EXPECT_EQ(IniInt(kIniMain, key, 0), 0) << key;
  for (const char* key : {kIniMsiProp, kIniName, kIniVersionTarget, kIniSendErrorLogTo, kIniDefaultReinstallmode})
    EXPECT_EQ(IniString(kIniMain, key, ""), "") << key;
}

TEST_F(SetupConfiguration, TheFileBesideTheProgramGivesItsValues) {
  // The second Name belongs to another section and must not replace the one in Main.
  writeIni(
      rv::toCp1251(u"[Main]\r\nMsiPath=sub\\Продукт.msi\r\nMsiPatch=1\r\nAdminNeed=0\r\nName=Дорога\r\n"
                   u"VersionTarget=2.0\r\n[PreReq0]\r\nName=other\r\n"));
  EXPECT_EQ(IniString(kIniMain, kIniMsiPath, ""), rv::toCp1251(u"sub\\Продукт.msi"));
  EXPECT_EQ(IniInt(kIniMain, kIniMsiPatch, 0), 1);
  EXPECT_EQ(IniInt(kIniMain, kIniAdminNeed, kIniAdminNeedDefault), 0);
  EXPECT_EQ(IniPackageType(1), "Major");
  EXPECT_EQ(ProductNameText(true), rv::toCp1251(u"Дорога"));
  EXPECT_EQ(ProductVersionText(true), "2.0");
  EXPECT_EQ(SetupCaption(true), rv::toCp1251(u"Дорога Update"));
  writeIni("[Main]\r\nMsiType=minor\r\nMsiProp=" + std::string(3000, 'x') + "\r\n");
  EXPECT_EQ(IniPackageType(1), "minor");
  // A value of 3000 characters is cut to 2047, which leaves room for the closing null in 2048.
  EXPECT_EQ(IniString(kIniMain, kIniMsiProp, "").size(), 2047u);
}

TEST_F(SetupConfiguration, TextsFromThePackageUnlessFromTheConfiguration) {
  g_SetupContext.productName = "P";
  g_SetupContext.productVersion = "1.0";
  EXPECT_EQ(ProductNameText(false), "P");
  EXPECT_EQ(ProductVersionText(false), "1.0");
  // With true the name comes from the file alone; the package's name in the context is no
  // substitute.
  EXPECT_EQ(ProductNameText(true), "");
  EXPECT_EQ(SetupCaption(false), "P (1.0) Setup");
}

TEST_F(SetupConfiguration, TheConfigurationIsTheProgramsPathWithItsExtensionReplaced) {
  struct Case {
    const char* path;
    int kind;
    bool separator;
    const char* expected;
  };
  // Kind 1 removes the last extension, kind 0 the file name. The separator flag decides whether
  // the folder keeps its final backslash, and an empty path stays empty.
  const Case cases[] = {
      {"C:\\Setup\\setup.exe", 1, false, "C:\\Setup\\setup"},
      {"C:\\Setup\\setup.exe", 0, false, "C:\\Setup"},
      {"C:\\Setup\\setup.exe", 0, true, "C:\\Setup\\"},
      // Only the file name's extension goes: a dot in a folder stays.
      {"C:\\Product.v2\\setup", 1, false, "C:\\Product.v2\\setup"},
      {"C:\\Product.v2\\setup.tar.exe", 1, false, "C:\\Product.v2\\setup.tar"},
      {"setup.exe", 1, false, "setup"},
      {"", 1, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutModulePath(c.path, c.kind, c.separator), c.expected) << c.path;
  char program[4096];
  const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
  // The test program's path has no extension to replace, so .ini is simply added.
  EXPECT_EQ(GetIniPath(), std::string(program, length) + ".ini");
  EXPECT_EQ(GetModuleFolder(0, true) + "setup_tests" + rv::toUtf8(rv::familySuffix()) + ".ini", GetIniPath());
}

TEST_F(SetupConfiguration, AnAdministratorIsAMemberOfTheAdministratorsGroup) {
  EXPECT_EQ(IsUserAdmin(), ::geteuid() == 0);
  // The library must be released again after the check.
  EXPECT_EQ(rvSystem::loadCount("advapi32.dll"), 0);
  // If membership cannot be checked, the answer is no, even for an administrator.
  rvSystem::hideEntryPoint("advapi32.dll", "CheckTokenMembership");
  EXPECT_FALSE(IsUserAdmin());
  rvSystem::hideLibrary("advapi32.dll");
  EXPECT_FALSE(IsUserAdmin());
}

TEST_F(SetupConfiguration, TheNativeArchitectureDecidesWhetherWindowsIsX86) {
  setNativeArchitecture(u"x86");
  EXPECT_TRUE(IsNativeX86());
  setNativeArchitecture(u"AMD64");
  EXPECT_FALSE(IsNativeX86());
  EXPECT_EQ(rvSystem::loadCount("kernel32.dll"), 0);
  // Without the native call the program sees only its own 32-bit view.
  rvSystem::hideEntryPoint("kernel32.dll", "GetNativeSystemInfo");
  // The registry still says AMD64, so this answer comes from the fallback and not from the value.
  EXPECT_TRUE(IsNativeX86());
  // Brings the function back, so that the next check fails on the library alone.
  rvSystem::showAll();
  rvSystem::hideLibrary("kernel32.dll");
  EXPECT_TRUE(IsNativeX86());
}

}  // namespace

namespace {

class SetupIniDamage : public SetupRun {};

// Every cut and every changed byte of a configuration file is read as a profile file reads it: values or
// defaults, never a crash.
TEST_F(SetupIniDamage, EveryCutAndChangedByteIsReadSafely) {
  const std::string valid = rv::toCp1251(
      u"[Main]\r\nMsiPath=Дорога.msi\r\nMsiPatch=0\r\nMsiType=\"Install\"\r\n"
      u"AdminNeed=1\r\nSendErrorLogTo=a@b\r\n; comment\r\n[PreReq0]\r\nName=x\r\n");
  rvdamage::writeSeed("setup_ini", "setup.ini", valid);
  auto read = [](const std::string& bytes) {
    writeIni(bytes);
    EXPECT_LE(IniString(kIniMain, kIniMsiPath, "").size(), bytes.size());
    // Seven is the length of the default, Install, which may be longer than the cut file.
    EXPECT_LE(IniPackageType(0).size(), std::max<size_t>(bytes.size(), 7));
    // The results here and below are not compared; the calls only have to return.
    IniInt(kIniMain, kIniAdminNeed, kIniAdminNeedDefault);
    IniString(kIniMain, kIniSendErrorLogTo, "");
  };
  rvdamage::forEachPrefix(valid, read);
  rvdamage::forEachByteChange(valid, read);
  writeIni(valid);
  EXPECT_EQ(IniString(kIniMain, kIniMsiPath, ""), rv::toCp1251(u"Дорога.msi"));
  // The file has this value in quotes, and they are removed on reading.
  EXPECT_EQ(IniPackageType(0), "Install");
}

}  // namespace
