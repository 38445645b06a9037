// String resources by language: blocks as Windows keeps them, the neutral fallback of LoadStringA.
#include "rvsetupmachine.h"

namespace {

class ResourceLanguages : public RvSetupMachine {};

const RvStringResource kNeutralTestStrings[] = {{33, u"first"}, {35, u"third"}, {47, u"last of the block"}};
const RvStringResource kRussianTestStrings[] = {{33, u"первый"}};

// The entries of a block: each length-prefixed text in turn.
std::vector<std::u16string> blockEntries(HMODULE module, WORD language, WORD block) {
  HRSRC found = FindResourceExA(module, RT_STRINGA, MAKEINTRESOURCEA(block), language);
  if (found == nullptr) return {};
  const auto* units = static_cast<const char16_t*>(LockResource(LoadResource(module, found)));
  const size_t count = SizeofResource(module, found) / sizeof(char16_t);
  std::vector<std::u16string> entries;
  for (size_t at = 0; at < count; at += 1 + units[at]) entries.emplace_back(units + at + 1, units[at]);
  return entries;
}

TEST_F(ResourceLanguages, BlocksHoldSixteenLengthPrefixedTextsOfExactlyThatLanguage) {
  const HMODULE module = rvModuleFromAddress(kNeutralTestStrings);
  RvLanguageStrings neutral(module, LANG_NEUTRAL, kNeutralTestStrings, 3);
  RvLanguageStrings russian(module, 1049, kRussianTestStrings, 1);
  // Ids 32 to 47 are block 3.
  const std::vector<std::u16string> entries = blockEntries(module, LANG_NEUTRAL, 3);
  ASSERT_EQ(entries.size(), 16u);
  EXPECT_EQ(entries[1], u"first");
  EXPECT_EQ(entries[2], u"");
  EXPECT_EQ(entries[3], u"third");
  EXPECT_EQ(entries[15], u"last of the block");
  EXPECT_EQ(blockEntries(module, 1049, 3)[1], u"первый");
  // No block of another language, and none where a language has no text.
  EXPECT_EQ(FindResourceExA(module, RT_STRINGA, MAKEINTRESOURCEA(3), 1058), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(FindResourceExA(module, RT_STRINGA, MAKEINTRESOURCEA(4), LANG_NEUTRAL), nullptr);
  EXPECT_EQ(FindResourceExA(module, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(3), LANG_NEUTRAL), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

TEST_F(ResourceLanguages, LoadStringFindsTheNeutralTextInTheAnsiCodePage) {
  const HMODULE module = rvModuleFromAddress(kNeutralTestStrings);
  const RvStringResource russianNeutral[] = {{40, u"Установка"}};
  RvLanguageStrings neutral(module, LANG_NEUTRAL, russianNeutral, 1);
  char buffer[64];
  EXPECT_EQ(LoadStringA(module, 40, buffer, sizeof buffer), 9);
  EXPECT_EQ(std::string(buffer), rv::toCp1251(u"Установка"));
  EXPECT_EQ(LoadStringA(module, 40, buffer, 5), 4);  // cut and terminated
  EXPECT_EQ(std::string(buffer), rv::toCp1251(u"Уста"));
  EXPECT_EQ(LoadStringA(module, 41, buffer, sizeof buffer), 0);
  EXPECT_EQ(buffer[0], 0);
}

TEST_F(ResourceLanguages, ATableGoesWithItsObjectAndTheFirstRegisteredCounts) {
  const HMODULE module = rvModuleFromAddress(kNeutralTestStrings);
  const RvStringResource first[] = {{50, u"one"}};
  const RvStringResource second[] = {{50, u"two"}, {51, u"more"}};
  RvLanguageStrings kept(module, LANG_NEUTRAL, first, 1);
  char buffer[16];
  {
    RvLanguageStrings later(module, LANG_NEUTRAL, second, 2);
    LoadStringA(module, 50, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "one");
    EXPECT_EQ(LoadStringA(module, 51, buffer, sizeof buffer), 4);
  }
  EXPECT_EQ(LoadStringA(module, 51, buffer, sizeof buffer), 0);
  LoadStringA(module, 50, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "one");
}

}  // namespace
