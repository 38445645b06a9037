// Mailing the log after a failed installation: the question, the mail handed to the mail client, and
// what is logged when the mail cannot go.
#include "SetupTestFixture.h"

namespace {

// Checks the way from a failed installation to a mail with the log attached. OfferLogMail takes
// the address from the configuration, asks the user and on yes sends the log; SendLogFile builds
// the mail and gives it to the mail client. SetUp writes a real log first, because it is both the
// attachment and the place where the outcome is noted. The product name and version in
// g_SetupContext form the subject, by which the compose window is later found.
class SetupMail : public SetupRun {
protected:
  void SetUp() override {
    SetupRun::SetUp();
    setClock(2024, 1, 2, 3, 4, 5);
    g_SetupContext.productName = "P";
    g_SetupContext.productVersion = "1.0";
    g_SetupContext.logPath = windowsPath("temp/P Setup (2024.01.02 03.04).log");
    WriteLogText(g_SetupContext.logPath, "Installation failed\r\n", true);
  }
  std::string log() const { return logText(osPath("temp/P Setup (2024.01.02 03.04).log")); }
};

TEST_F(SetupMail, TheLogGoesToTheAddressAsAnAttachmentOfAPreparedMail) {
  // Without this the simulated user discards the mail, as the next test shows.
  rvMailClient::setUserAction(rvMailClient::UserAction::kSend);
  ASSERT_TRUE(SendLogFile(g_SetupContext.logPath, "a@b"));
  const auto mails = rvMailClient::mails();
  ASSERT_EQ(mails.size(), 1u);
  const rvMailClient::Mail& mail = mails[0];
  // 9 is 1 for the logon plus 8 for the compose window.
  EXPECT_EQ(mail.flags, 9u);  // the mail client may ask for a logon and shows its compose window
  EXPECT_EQ(mail.session, 0u);
  EXPECT_EQ(mail.uiParam, 0u);
  EXPECT_EQ(mail.messageFlags, 0u);
  EXPECT_EQ(mail.subject, "Log file for 'P (1.0)'");
  // The note names only the file, while the attachment below needs the full path.
  EXPECT_EQ(mail.note, "See log file 'P Setup (2024.01.02 03.04).log' in attachment.");
  EXPECT_FALSE(mail.hasMessageType || mail.hasDate || mail.hasConversationId || mail.hasOriginator);
  ASSERT_EQ(mail.recipients.size(), 1u);
  EXPECT_EQ(mail.recipients[0].recipClass, static_cast<ULONG>(MAPI_TO));
  EXPECT_EQ(mail.recipients[0].name, "BootStrapper");
  EXPECT_EQ(mail.recipients[0].address, "SMTP:a@b");
  EXPECT_EQ(mail.recipients[0].entryIdSize, 0u);
  ASSERT_EQ(mail.attachments.size(), 1u);
  EXPECT_EQ(mail.attachments[0].pathName, g_SetupContext.logPath);
  // In MAPI this position means that the attachment has no place within the text.
  EXPECT_EQ(mail.attachments[0].position, static_cast<ULONG>(-1));
  EXPECT_EQ(mail.attachments[0].flags, 0u);
  EXPECT_EQ(mail.attachments[0].fileName, "");
  EXPECT_FALSE(mail.attachments[0].hasFileType);
  // The attached copy starts with the UTF-16 mark, so the log went out unconverted.
  EXPECT_EQ(readBytes(mail.outboxFolder + "/P Setup (2024.01.02 03.04).log").substr(0, 2), "\xFF\xFE");
  EXPECT_NE(log().find("Setup.exe [2024.01.02 03:04:05]: Send email to 'SMTP:a@b' attachment file '" +
                       g_SetupContext.logPath + "'\r\n"),
            std::string::npos);
  // MAPI32.DLL stays bound for the run.
  EXPECT_EQ(rvSystem::loadCount("MAPI32.DLL"), 1);
  ASSERT_TRUE(SendLogFile(g_SetupContext.logPath, "a@b"));
  EXPECT_EQ(rvSystem::loadCount("MAPI32.DLL"), 1);
}

TEST_F(SetupMail, AMailThatDoesNotGoLeavesOnlyALogLine) {
  EXPECT_FALSE(SendLogFile(g_SetupContext.logPath, "a@b"));  // the user discards it
  // MAPI's code 1, a mail cancelled by the user, is worded through the system's error texts.
  EXPECT_NE(log().find("MAPISendMail(SMTP:a@b) failure. Error(1)'Incorrect function.'."), std::string::npos);
  // The library stays bound after a send, so without the release the hidden function would not be
  // missed.
  ReleaseMailLibrary();
  // One missing function is enough to give up the library, even one that is needed only after
  // sending.
  rvSystem::hideEntryPoint("MAPI32.DLL", "MAPILogoff");
  EXPECT_FALSE(SendLogFile(g_SetupContext.logPath, "a@b"));
  rvSystem::showAll();
  rvSystem::hideLibrary("mapi32.dll");
  EXPECT_FALSE(SendLogFile(g_SetupContext.logPath, "a@b"));
  // The discarded mail is recorded as well; the two attempts without the library add none.
  EXPECT_EQ(rvMailClient::mails().size(), 1u);
  const std::string text = log();
  const size_t first = text.find("Can't load MAPI32.DLL");
  ASSERT_NE(first, std::string::npos);
  // A second line is searched behind the first, since each of the two failed loads must log its
  // own.
  EXPECT_NE(text.find("Can't load MAPI32.DLL", first + 1), std::string::npos);
}

TEST_F(SetupMail, TheOfferNeedsAnAddressInTheConfiguration) {
  g_SetupContext.uiLevel = kUILevelFull;
  OfferLogMail(g_SetupContext.logPath);
  EXPECT_NE(log().find("Can't read email address from ini file.\r\n"), std::string::npos);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

TEST_F(SetupMail, UnattendedTheQuestionIsOnlyLoggedAndNoMailGoes) {
  writeIni("[Main]\r\nSendErrorLogTo=a@b\r\n");
  // The client would send if asked, so an empty list proves that it was not asked.
  rvMailClient::setUserAction(rvMailClient::UserAction::kSend);
  for (const char* line : {"/i /quiet", "/i /passive"}) {
    g_SetupContext.uiLevel = GetUILevel(line);
    OfferLogMail(g_SetupContext.logPath);
  }
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_TRUE(rvMailClient::mails().empty());
  EXPECT_NE(log().find("Installation failed. Product not installed.\n\nDo you want to send the log file:\n'" +
                       g_SetupContext.logPath + "'\nto 'a@b'?\r\n"),
            std::string::npos);
}

TEST_F(SetupMail, AtTheFullLevelTheUserDecidesAndTheMailWindowComesToTheFront) {
  writeIni("[Main]\r\nSendErrorLogTo=a@b\r\n");
  g_SetupContext.uiLevel = kUILevelFull;
  rvMailClient::setUserAction(rvMailClient::UserAction::kSend);
  rvMessageBoxes::pushAnswer(IDNO);
  OfferLogMail(g_SetupContext.logPath);
  EXPECT_TRUE(rvMailClient::mails().empty());
  HWND other = CreateWindowExW(0, u"Static", u"Other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND compose = CreateWindowExW(0, u"Static", u"Log file for 'P (1.0)' - Message", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
  // Another window is put in front first, so that the change to the compose window can be seen.
  SetForegroundWindow(other);
  rvMessageBoxes::pushAnswer(IDYES);
  OfferLogMail(g_SetupContext.logPath);
  EXPECT_EQ(rvMailClient::mails().size(), 1u);
  // The window is found by the product name and version within its title.
  EXPECT_EQ(GetForegroundWindow(), compose);
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].caption, u"P (1.0)");
  EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
  EXPECT_EQ(rv::toUtf8(boxes[1].text),
            "Installation failed. Product not installed.\n\nDo you want to send the log file:\n'" +
                rv::toUtf8(rv::fromCp1251(g_SetupContext.logPath)) + "'\nto 'a@b'?");
  DestroyWindow(compose);
  DestroyWindow(other);
}

TEST_F(SetupMail, OnlyAWindowNamedByTheProductComesToTheFront) {
  HWND window = CreateWindowExW(0, u"Static", u"Mail P", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const std::string name = "P", lower = "p", empty;
  // The function follows the rule of window enumeration: false ends the search at a match, true
  // goes on. The name is compared with its case, so p does not match Mail P. An empty name is
  // contained in every title and must not count as a match.
  EXPECT_FALSE(BringMailWindowToFront(window, reinterpret_cast<LPARAM>(&name)));
  EXPECT_TRUE(BringMailWindowToFront(window, reinterpret_cast<LPARAM>(&lower)));
  EXPECT_TRUE(BringMailWindowToFront(window, reinterpret_cast<LPARAM>(&empty)));
  DestroyWindow(window);
}

}  // namespace
