// The setup program's texts: the language rule, whole long texts, both tables, formatting.
#include "SetupTestFixture.h"

namespace {

class SetupTexts : public SetupRun {};

constexpr UINT kEveryTextId[] = {IDS_PREREQ_HEADER,        IDS_INSTALL_BUTTON,      IDS_CANCEL_BUTTON,
                                 IDS_SETUP_CAPTION,        IDS_FILE_NOT_FOUND,      IDS_PREREQ_FAILED,
                                 IDS_ERROR_CAPTION,        IDS_INSTALLING_WAIT,     IDS_USAGE,
                                 IDS_USAGE_CAPTION,        IDS_WINDOWS_UNSUPPORTED, IDS_ADMIN_REQUIRED,
                                 IDS_BAD_PACKAGE_TYPE,     IDS_INTERNAL_ERROR,      IDS_NEWER_INSTALLED,
                                 IDS_UPGRADE_QUESTION,     IDS_REBOOT_QUESTION,     IDS_PATCH_QUESTION,
                                 IDS_PATCH_NOT_APPLICABLE, IDS_RECHECK_BUTTON,      IDS_DOWNLOAD_CAPTION,
                                 IDS_DOWNLOAD_BODY,        IDS_DOWNLOAD_LINK,       IDS_PROPERTIES_UNREADABLE,
                                 IDS_X64_PACKAGE_ON_X86,   IDS_X86_ONLY_PACKAGE,    IDS_FAILED_PREREQS_HEAD,
                                 IDS_UPDATE_CAPTION,       IDS_FAILED_PREREQ_ITEM,  IDS_FAILED_PREREQS_TAIL,
                                 IDS_MAIL_QUESTION,        IDS_OFFICE_X32_FOUND,    IDS_STEPS_HEADER,
                                 IDS_INSTALL_STEP,         IDS_UNINSTALL_STEP,      IDS_CONTINUE_BUTTON};

size_t placeholders(const std::string& text) {
  size_t count = 0;
  for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2)) ++count;
  return count;
}

std::string textOf(LANGID language, UINT id) {
  char buffer[2048];
  return LoadStringForLanguage(language, id, buffer, sizeof buffer) ? std::string(buffer) : std::string("(none)");
}

TEST_F(SetupTexts, ARussianUserSeesTheRussianTexts) {
  setUserLanguage(1049);
  EXPECT_EQ(LoadResString(IDS_ERROR_CAPTION), rv::toCp1251(u"Ошибка установки"));
  EXPECT_EQ(LoadResString(IDS_FILE_NOT_FOUND), rv::toCp1251(u"Не найден инсталляционный файл '%s'."));
  EXPECT_EQ(ResourceLanguage(), 1049);
}

TEST_F(SetupTexts, EveryOtherUserSeesTheEnglishTextsWhateverLangIdSays) {
  writeIni("[Main]\r\nLangId=1049\r\n");
  setUserLanguage(1058);
  EXPECT_EQ(LoadResString(IDS_ERROR_CAPTION), "Installation Error");
  EXPECT_EQ(LoadResString(IDS_FILE_NOT_FOUND), "Setup was unable to find the file\n'%s'.");
  EXPECT_EQ(LoadResString(IDS_DOWNLOAD_BODY).substr(0, 48), "Installation package for component '%s'  is miss");
}

TEST_F(SetupTexts, TheFirstTextFixesTheLanguageForTheRun) {
  setUserLanguage(1049);
  EXPECT_EQ(LoadResString(IDS_USAGE_CAPTION), rv::toCp1251(u"Параметры установки"));
  setUserLanguage(1033);
  EXPECT_EQ(LoadResString(IDS_USAGE_CAPTION), rv::toCp1251(u"Параметры установки"));
  ResetResourceLanguage();
  EXPECT_EQ(LoadResString(IDS_USAGE_CAPTION), "Usage Info");
}

TEST_F(SetupTexts, TextsOfAnyLengthLoadWhole) {
  const std::u16string lengths[] = {std::u16string(1023, u'ж'), std::u16string(1024, u'ж'),
                                    std::u16string(5000, u'ж') + u"конец"};
  const RvStringResource russian[] = {
      {9001, lengths[0].c_str()}, {9002, lengths[1].c_str()}, {9003, lengths[2].c_str()}};
  const RvStringResource neutral[] = {{9004, u"neutral"}, {9040, lengths[2].c_str()}};
  RvLanguageStrings russianTable(SetupResourceModule(), 1049, russian, 3);
  RvLanguageStrings neutralTable(SetupResourceModule(), LANG_NEUTRAL, neutral, 2);
  setUserLanguage(1049);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(LoadResString(9001 + i) == rv::toCp1251(lengths[i])) << 9001 + i;
  // An id of a block the language has comes from that block, even when its entry is empty; only an id of
  // a block the language lacks comes from the neutral table.
  EXPECT_EQ(LoadResString(9004), "");
  EXPECT_TRUE(LoadResString(9040) == rv::toCp1251(lengths[2]));
  EXPECT_EQ(LoadResString(9041), "");
}

TEST_F(SetupTexts, BothTablesHoldEveryTextWithTheSamePlaceholders) {
  for (UINT id : kEveryTextId) {
    const std::string english = textOf(1033, id), russian = textOf(1049, id);
    EXPECT_NE(english, "(none)") << id;
    EXPECT_NE(russian, "(none)") << id;
    EXPECT_EQ(placeholders(english), placeholders(russian)) << id;
  }
  EXPECT_EQ(placeholders(textOf(1033, IDS_DOWNLOAD_BODY)), 2u);
  EXPECT_EQ(textOf(1033, IDS_USAGE).rfind("Usage:\n   setup.exe /option [optional parameter]\n\nInstall Options\n", 0),
            0u);
  EXPECT_EQ(textOf(1049, IDS_INSTALLING_WAIT), rv::toCp1251(u"Установка %s.\r\nПожалуйста, подождите..."));
  // A buffer too small gets the text cut and terminated.
  char small[6];
  ASSERT_NE(LoadStringForLanguage(1033, IDS_USAGE_CAPTION, small, sizeof small), nullptr);
  EXPECT_STREQ(small, "Usage");
  EXPECT_EQ(LoadStringForLanguage(1049, 9999, small, sizeof small), nullptr);
}

TEST_F(SetupTexts, FormattingPutsTheArgumentsInTurn) {
  EXPECT_EQ(FormatResString(IDS_SETUP_CAPTION, {"P", "1.0"}), "P (1.0) Setup");
  EXPECT_EQ(FormatResString(IDS_SETUP_CAPTION, {"P"}), "P () Setup");
  EXPECT_EQ(FormatResString(IDS_FAILED_PREREQ_ITEM, {"%s 100%"}), " - '%s 100%'\n");
  const RvStringResource percent[] = {{9010, u"100%% of %s, %d"}};
  RvLanguageStrings table(SetupResourceModule(), LANG_NEUTRAL, percent, 1);
  EXPECT_EQ(FormatResString(9010, {"x", "y"}), "100% of x, %d");
  ResetResourceLanguage();
  setUserLanguage(1049);
  EXPECT_EQ(FormatResString(IDS_SETUP_CAPTION, {"P", "1.0"}), rv::toCp1251(u"Установка P (1.0)"));
}

}  // namespace
