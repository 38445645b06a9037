// Damaged prerequisite sections: every cut and every changed byte of a configuration file is read as the
// lists read it, its registry conditions and version texts evaluated, and never crashes.
#include "PrereqItem.h"
#include "SetupDialogs.h"
#include "SetupTestFixture.h"
#include "rvdamage.h"

namespace {

// Feeds damaged copies of one small configuration to the prerequisite and post-requisite readers
// and passes whatever they return on to the condition, version and status text functions. The read
// helper does this for one content, and the damage loops call it for each cut and each changed
// byte. The undamaged text is read last to prove that the sample really reaches those functions.
class PrereqSectionsDamage : public SetupRun {};

TEST_F(PrereqSectionsDamage, CutOrChangedSectionsAreReadSafely) {
  // These values let the sample's conditions be evaluated instead of ending at a missing key.
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Tool", u"Uninstall", u"\"C:\\Program Files\\Tool\\u.exe\" /S");
  setRegistryNumber(HKEY_CURRENT_USER, u"Software\\Tool", u"Level", 7);
  const std::string valid = rv::toCp1251(
      u"[PreReq0]\r\nName=Среда\r\nInstPath=#Root#\\r.exe\r\nOSver=-601\r\nFileVer=2.5.1.0\r\nOptional=0\r\n"
      u"RegPath=HKEY_CURRENT_USER\\Software\\Tool\\Level\r\nRegCond=DWORD>=5\r\n"
      u"[PreReq1]\r\nName=Old\r\nInstRegPath=HKEY_CURRENT_USER\\Software\\Tool\\Uninstall\r\n"
      u"RegPath=HKEY_CURRENT_USER\\Software\\Tool\\Version\r\nRegCond=VERSION>=1.2\r\nRunExeCond=c \\nx\\\r\n"
      u"[PostReq0]\r\nName=After\r\nInstPath=#System#\\a.exe\r\n");
  rvdamage::writeSeed("setup_prerequisites", "setup.ini", valid);
  const std::string file = windowsPath("setup.ini");
  auto read = [&](const std::string& bytes) {
    writeBytes(osPath("setup.ini"), bytes);
    CPrereqList items;
    CPrereqItem item;
    // The bound ends the loop even if damage keeps the reader from reporting the end.
    for (int n = 0; n < 8; ++n) {
      const PrereqSection section = ReadPrereqSection(file, n, item);
      if (section == PrereqSection::kEnd) break;
      if (section == PrereqSection::kSkipped) continue;
      EXPECT_LE(item.name.size(), bytes.size());
      if (!item.regPath.empty()) IsValidRegCond(item.regPath, item.regCond, item.key64);
      VersionTextLess(item.regCond, item.instParams);
      FormatVersion(item.fileVer);
      // The sample's condition text ends in a lone backslash; as a result text it also passes
      // through StatusTextOf below.
      item.resultText = item.runExeCond;
      items.push_back(item);
    }
    EXPECT_LE(CMainDlg::StatusTextOf(items).size(), 2 * bytes.size());
    for (int n = 0; n < 8 && ReadPostreqSection(file, n, item) == PrereqSection::kRead; ++n) {}
    return items;
  };
  rvdamage::forEachPrefix(valid, read);
  rvdamage::forEachByteChange(valid, read, 4);
  const CPrereqList items = read(valid);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].osVer, -601);
  EXPECT_EQ(FormatVersion(items[0].fileVer), "2.5.1.0");
  EXPECT_EQ(items[0].selection, CPrereqItem::kOptionalUnselected);
  // The path comes from the Uninstall value, with its quotes and the /S behind them dropped.
  EXPECT_EQ(items[1].instPath, "C:\\Program Files\\Tool\\u.exe");
  // Level is 7, which meets DWORD>=5.
  EXPECT_TRUE(IsValidRegCond(items[0].regPath, items[0].regCond, 0));
}

}  // namespace
