// Commands given as input: acedCommandS with answers, the host's own commands recorded, strings sent to
// the command line run after the command that sent them, and the script reader.
#include <algorithm>

#include "EditorFixture.h"

namespace {

std::vector<std::u16string>& heard() {
  static std::vector<std::u16string> v;
  return v;
}

// Asks for a point and a keyword and notes the answers.
void askCommand() {
  ads_point p;
  int rc = acedGetPoint(nullptr, u"\nТочка: ", p);
  heard().push_back(rc == RTNORM ? u"point" : rc == RTCAN ? u"cancel" : u"other");
  acedInitGet(0, u"Да Нет _Yes No");
  ACHAR word[16];
  rc = acedGetKword(u"\nДа/Нет: ", word, 16);
  heard().push_back(rc == RTNORM ? std::u16string(word) : rc == RTCAN ? u"cancel" : u"other");
}

void countPickFirst() {
  ads_name set;
  Adesk::Int32 n = 0;
  if (acedSSGet(u"_I", nullptr, nullptr, nullptr, set) == RTNORM) {
    acedSSLength(set, &n);
    acedSSFree(set);
  }
  heard().push_back(std::u16string(u"pick-first ") + char16_t(u'0' + n));
}

void sendingItself() {
  heard().push_back(u"again");
  acedSendStringToExecute(curDoc(), u"RVAGAIN\n");
}

int gNestedResult = RTNORM;
void givingItself() {
  heard().push_back(u"nested");
  const int rc = acedCommandS(RTSTR, u"RVNEST", RTNONE);
  if (rc != RTNORM) gNestedResult = rc;
}

void sendingCommand() {
  heard().push_back(u"send");
  acedSendStringToExecute(curDoc(), u"RVASK 1,1 _Yes ");
}

class CommandInput : public EditorFixture {
protected:
  void SetUp() override {
    EditorFixture::SetUp();
    heard().clear();
    acedRegCmds->addCommand(u"RV_INPUT_TESTS", u"RVASK", u"СПРОСИТЬ", Acad::kModal, askCommand);
    acedRegCmds->addCommand(u"RV_INPUT_TESTS", u"RVSEND", u"ПОСЛАТЬ", Acad::kModal, sendingCommand);
    acedRegCmds->addCommand(u"RV_INPUT_TESTS", u"RVNEST", u"ВЛОЖИТЬ", Acad::kModal, givingItself);
    acedRegCmds->addCommand(u"RV_INPUT_TESTS", u"RVAGAIN", u"СНОВА", Acad::kModal, sendingItself);
    acedRegCmds->addCommand(u"RV_INPUT_TESTS", u"RVPICKED", u"ВЫБРАННЫЕ", Acad::kUsePickSet, countPickFirst);
    acedRegCmds->addCommand(u"RV_INPUT_TESTS", u"RVPLAIN", u"ПРОСТАЯ", Acad::kModal, countPickFirst);
  }
  void TearDown() override {
    acedRegCmds->removeGroup(u"RV_INPUT_TESTS");
    EditorFixture::TearDown();
  }
};

}  // namespace

TEST_F(CommandInput, CommandSRunsARegisteredCommandWithItsAnswers) {
  ads_point p = {1, 2, 0};
  ASSERT_EQ(acedCommandS(RTSTR, u"_RVASK", RTPOINT, p, RTSTR, u"Нет", RTNONE), RTNORM);
  EXPECT_EQ(heard(), (std::vector<std::u16string>{u"point", u"No"}));
  // Answers that run out cancel the prompt rather than reading the script beneath.
  rvedQueueText(u"Да");
  heard().clear();
  ASSERT_EQ(acedCommandS(RTSTR, u"СПРОСИТЬ", RTPOINT, p, RTNONE), RTNORM);
  EXPECT_EQ(heard(), (std::vector<std::u16string>{u"point", u"cancel"}));
  EXPECT_EQ(rvedPendingInput(), 1u);

  resbuf* chain = acutBuildList(RTSTR, u"RVASK", RTSTR, u"3,4", RTSTR, u"_No", 0);
  heard().clear();
  ASSERT_EQ(acedCmdS(chain), RTNORM);
  acutRelRb(chain);
  EXPECT_EQ(heard(), (std::vector<std::u16string>{u"point", u"No"}));
}

TEST_F(CommandInput, TheHostsOwnCommandsAreRecordedWithTheirAnswers) {
  ads_point pick = {5, 6, 0};
  ads_name set;
  ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
  EXPECT_EQ(acedCommandS(RTSTR, u"_-BOUNDARY", RTSTR, u"_A", RTPICKS, set, RTSTR, u"", RTPOINT, pick, RTREAL, 2.5,
                         RTSHORT, 3, RTNONE),
            RTERROR);
  ASSERT_EQ(rvedHostCommandLog().size(), 1u);
  const RvEdHostCommand& c = rvedHostCommandLog()[0];
  EXPECT_EQ(c.name, u"_-BOUNDARY");
  ASSERT_EQ(c.answers.size(), 6u);
  EXPECT_EQ(c.answers[0], u"_A");
  EXPECT_EQ(c.answers[1].rfind(u"<set ", 0), 0u);
  EXPECT_EQ(c.answers[2], u"");
  EXPECT_EQ(c.answers[3], u"5,6");
  EXPECT_EQ(c.answers[4], u"2.5");
  EXPECT_EQ(c.answers[5], u"3");
  EXPECT_EQ(acedCommandS(12345, RTNONE), RTERROR);
  acedSSFree(set);
}

TEST_F(CommandInput, ScriptRunsCommandsAndSentStringsAfterTheirSender) {
  std::vector<RvEdInputItem> items;
  std::string error;
  ASSERT_TRUE(
      rvedParseScript("; comment\r\nRVSEND\r\nНЕТТАКОЙ\r\n_RVASK\r\n~1,1 2,2\r\n7,7\r\n*Cancel*\r\n", items, error))
      << error;
  rvedQueueItems(items);
  EXPECT_EQ(rvedRunInput(doc), 1);  // НЕТТАКОЙ is unknown
  EXPECT_EQ(heard(), (std::vector<std::u16string>{u"send", u"point", u"Yes", u"point", u"cancel"}));
  EXPECT_NE(window.str().find("Неизвестная команда \"НЕТТАКОЙ\"."), std::string::npos) << window.str();
  EXPECT_EQ(rvedTooltipLog().size(), 2u);
  EXPECT_EQ(acedSentStrings().size(), 1u);
}

TEST_F(CommandInput, OnlyCommandsThatUseThePickFirstSetFindIt) {
  ads_name e, set;
  acdbGetAdsName(e, addLine(0, 0, 1, 0));
  ASSERT_EQ(acedSSAdd(e, nullptr, set), RTNORM);
  resbuf first{};
  first.restype = RTPICKS;
  first.resval.rlname[0] = set[0];
  first.resval.rlname[1] = set[1];
  ASSERT_EQ(acedSSSetFirst(&first, nullptr), RTNORM);
  ASSERT_EQ(acedRunCommand(doc, u"RVPICKED"), Acad::eOk);
  ASSERT_EQ(acedRunCommand(doc, u"RVPLAIN"), Acad::eOk);
  ASSERT_EQ(acedRunCommand(doc, u"RVPICKED"), Acad::eOk);
  EXPECT_EQ(heard(), (std::vector<std::u16string>{u"pick-first 1", u"pick-first 0", u"pick-first 0"}));
  acedSSFree(set);
}

TEST_F(CommandInput, ACommandGivingItselfEnds) {
  ASSERT_EQ(acedCommandS(RTSTR, u"RVNEST", RTNONE), RTNORM);
  EXPECT_EQ(heard().size(), 16u);
  EXPECT_EQ(gNestedResult, RTERROR);
  EXPECT_EQ(acedCommandDepth(doc), 0);
}

TEST_F(CommandInput, ACommandSendingItselfEnds) {
  rvedQueueText(u"RVAGAIN");
  EXPECT_EQ(rvedRunInput(doc), 0);
  EXPECT_EQ(heard().size(), 1001u);  // the script's run and the thousand sent ones
  EXPECT_NE(window.str().find("отброшены"), std::string::npos);
}

// The cap on sent input is a command's: a script of more commands that send than the cap runs whole,
// and what a command sending itself has sent beyond the cap is dropped and counted.
TEST_F(CommandInput, TheCapOnSentInputCountsPerCommand) {
  for (int i = 0; i < 1500; ++i) rvedQueueText(u"RVSEND");
  EXPECT_EQ(rvedRunInput(doc), 0);
  EXPECT_EQ(std::count(heard().begin(), heard().end(), u"send"), 1500);
  EXPECT_EQ(std::count(heard().begin(), heard().end(), u"Yes"), 1500);
  EXPECT_EQ(rvedDroppedSentStrings(), 0u);
  heard().clear();
  rvedQueueText(u"RVAGAIN");
  rvedQueueText(u"RVAGAIN");
  EXPECT_EQ(rvedRunInput(doc), 0);
  EXPECT_EQ(heard().size(), 2002u);
  EXPECT_EQ(rvedDroppedSentStrings(), 2u);
}

// An unknown command takes the lines after it that name no command as its answers: one unknown
// command each, with its line and the lines skipped.
TEST_F(CommandInput, TheAnswersOfAnUnknownCommandAreSkippedWithIt) {
  std::vector<RvEdInputItem> items;
  std::string error;
  ASSERT_TRUE(rvedParseScript("НЕТТАКОЙ\n1,1\n\n; note\n2,2\nRVASK\n3,3\nДа\nИНОЙ\n", items, error)) << error;
  rvedQueueItems(items);
  EXPECT_EQ(rvedRunInput(doc), 2);
  const std::vector<RvEdUnknownCommand>& unknown = rvedUnknownCommands();
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_EQ(unknown[0].name, u"НЕТТАКОЙ");
  EXPECT_EQ(unknown[0].line, 1u);
  EXPECT_EQ(unknown[0].skipped, 2u);
  EXPECT_EQ(unknown[1].name, u"ИНОЙ");
  EXPECT_EQ(unknown[1].line, 9u);
  EXPECT_EQ(unknown[1].skipped, 0u);
  EXPECT_EQ(heard(), (std::vector<std::u16string>{u"point", u"Yes"}));
  EXPECT_EQ(rvedCommandLine(), 9u);
}

TEST(ScriptReader, LinesAndTheirKinds) {
  std::vector<RvEdInputItem> items;
  std::string error;
  ASSERT_TRUE(
      rvedParseScript("\xEF\xBB\xBF"
                      "A\n\n*Cancel*\n~1,2 3,4,5\n;x\nlast",
                      items, error))
      << error;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].text, u"A");
  EXPECT_EQ(items[1].kind, RvEdInputItem::kText);
  EXPECT_EQ(items[1].text, u"");
  EXPECT_EQ(items[2].kind, RvEdInputItem::kCancel);
  EXPECT_EQ(items[3].kind, RvEdInputItem::kCursor);
  EXPECT_EQ(items[4].point, AcGePoint3d(3, 4, 5));
  EXPECT_EQ(items[5].text, u"last");
  // Text that is not UTF-8 is Windows-1251.
  ASSERT_TRUE(rvedParseScript("\xC4\xE0", items, error));
  EXPECT_EQ(items[0].text, u"Да");

  struct Bad {
    std::string text;
    const char* error;
  } bad[] = {{"A\n~\n", "line 2: cursor points expected after ~"},
             {"~@1,1", "line 1: cursor points expected after ~"},
             {"A\nB\x01\n", "line 2: a control character"},
             {std::string("x\0y", 3), "line 1: a control character"},
             {std::string(5000, 'a'), "line 1: the line is too long"}};
  for (const Bad& b : bad) {
    EXPECT_FALSE(rvedParseScript(b.text, items, error));
    EXPECT_EQ(error, b.error);
  }
}

// A script is UTF-8 throughout: one line that is not (a comment too) is refused with its number when
// another line, or a byte order mark, says the script is UTF-8; an old script is read as Windows-1251
// only when nothing in it is UTF-8 beyond ASCII, and the reader says so. A line is bounded as it is read.
TEST(ScriptReader, UTF8OrAnOldWindows1251ScriptWhole) {
  std::string longest;
  for (int i = 0; i < 4096; ++i) longest += "\xD0\x94";  // "Д" 4096 times: as long as a line may be
  const struct {
    const char* what;
    std::string bytes;
    const char* error;  // empty when read
    bool cp1251;
    std::u16string first;  // the first item's text when read
  } cases[] = {
      {"UTF-8", "; комментарий\nДОРОГА-1\n", "", false, u"ДОРОГА-1"},
      {"UTF-8 after a byte order mark", "\xEF\xBB\xBF\xD0\x94\n", "", false, u"Д"},
      {"Windows-1251 throughout", "; \xEA\n\xC4\xC0\r\n", "", true, u"ДА"},
      {"a Latin-1 byte in a comment of a UTF-8 script", "; caf\xE9\nДОРОГА-1\n", "line 1: not UTF-8", false, u""},
      {"a Latin-1 byte after UTF-8 lines", "ДОРОГА-1\nA\nB\xE9\n", "line 3: not UTF-8", false, u""},
      {"a byte order mark and no UTF-8 beyond it",
       "\xEF\xBB\xBF"
       "A\n\xC4\xC0\n",
       "line 2: not UTF-8", false, u""},
      {"an overlong form", "ДОРОГА\n\xC0\xAF\n", "line 2: not UTF-8", false, u""},
      {"a surrogate", "ДОРОГА\n\xED\xA0\x80\n", "line 2: not UTF-8", false, u""},
      {"the longest line of letters", longest, "", false, std::u16string(4096, u'Д')},
      {"a line of letters one too long", longest + "\xD0\x94", "line 1: the line is too long", false, u""},
      {"a line of bytes far too long", "A\n" + std::string(100000, 'a') + "\n", "line 2: the line is too long", false,
       u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RvEdInputItem> items;
    std::string error;
    bool cp1251 = !c.cp1251;
    const bool read = rvedParseScript(c.bytes, items, error, &cp1251);
    EXPECT_EQ(read, std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
    if (!read) continue;
    EXPECT_EQ(cp1251, c.cp1251);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].text, c.first);
  }
}

// The damage test of the script reader: every prefix of a script and every byte changed to a set of
// hostile values reads without a crash, giving items or a line error.
TEST(ScriptReader, DamagedScriptsNeverCrash) {
  const std::string script = "RVTESTDRAW\r\n0,0\n~1,1 2<45 3,4,5\n\xD0\x9A\xD1\x80\xD1\x83\xD0\xB3\n*Cancel*\n;c\n\n";
  const char replacements[] = {'\0', '\n', '\r', '~', ';', ',', '<', '@', '\x80', '\xC0', '\xFF', '*'};
  std::vector<RvEdInputItem> items;
  std::string error;
  for (size_t n = 0; n <= script.size(); ++n) {
    error.clear();
    if (!rvedParseScript(script.substr(0, n), items, error)) { EXPECT_FALSE(error.empty()); }
    for (char r : replacements) {
      if (n == script.size()) break;
      std::string changed = script;
      changed[n] = r;
      error.clear();
      if (!rvedParseScript(changed, items, error)) { EXPECT_FALSE(error.empty()); }
    }
  }
}
