// The stand-in mail client behind Simple MAPI: checks, the user's scripted action, the outbox.
#include "rvsetupmachine.h"

namespace {

class MailClient : public RvSetupMachine {
protected:
  // A mail to one recipient with one attachment, the file of the test's folder.
  ULONG send(FLAGS flags, const std::string& attachment = "report.log", ULONG recipClass = MAPI_TO) {
    std::string subject = rv::toCp1251(u"Отчёт"), note = "See the attachment.", name = "BootStrapper",
                address = "SMTP:a@b", path = windowsPath(attachment);
    MapiRecipDesc to{};
    to.ulRecipClass = recipClass;
    to.lpszName = name.data();
    to.lpszAddress = address.data();
    MapiFileDesc file{};
    file.nPosition = static_cast<ULONG>(-1);
    file.lpszPathName = path.data();
    MapiMessage message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = note.data();
    message.nRecipCount = 1;
    message.lpRecips = &to;
    message.nFileCount = 1;
    message.lpFiles = &file;
    return rvMailClient::sendMail(0, 0, &message, flags, 0);
  }
};

TEST_F(MailClient, TheComposeWindowSendsOnlyWhenTheUserSends) {
  writeBytes(osPath("report.log"), "log bytes");
  EXPECT_EQ(send(MAPI_LOGON_UI | MAPI_DIALOG), static_cast<ULONG>(MAPI_USER_ABORT));
  rvMailClient::setUserAction(rvMailClient::UserAction::kDiscard);
  EXPECT_EQ(send(MAPI_DIALOG), static_cast<ULONG>(MAPI_USER_ABORT));
  EXPECT_FALSE(std::filesystem::exists(osPath("outbox")));
  rvMailClient::setUserAction(rvMailClient::UserAction::kSend);
  ASSERT_EQ(send(MAPI_LOGON_UI | MAPI_DIALOG), static_cast<ULONG>(SUCCESS_SUCCESS));
  const auto mails = rvMailClient::mails();
  ASSERT_EQ(mails.size(), 3u);
  const rvMailClient::Mail& sent = mails.back();
  EXPECT_EQ(sent.flags, 9u);
  EXPECT_EQ(sent.subject, "Отчёт");
  ASSERT_EQ(sent.recipients.size(), 1u);
  EXPECT_EQ(sent.recipients[0].address, "SMTP:a@b");
  ASSERT_EQ(sent.attachments.size(), 1u);
  EXPECT_EQ(sent.attachments[0].position, static_cast<ULONG>(-1));
  EXPECT_EQ(sent.outboxFolder, osPath("outbox/mail-0001"));
  EXPECT_EQ(readBytes(osPath("outbox/mail-0001/message.txt")),
            "To: BootStrapper <SMTP:a@b>\r\nSubject: Отчёт\r\n\r\nSee the attachment.");
  EXPECT_EQ(readBytes(osPath("outbox/mail-0001/report.log")), "log bytes");
  // Without the compose window the mail goes at once, into the next folder.
  rvMailClient::setUserAction(rvMailClient::UserAction::kDiscard);
  EXPECT_EQ(send(0), static_cast<ULONG>(SUCCESS_SUCCESS));
  EXPECT_TRUE(std::filesystem::exists(osPath("outbox/mail-0002/message.txt")));
}

TEST_F(MailClient, TheUsersActionMayComeFromTheEnvironment) {
  writeBytes(osPath("report.log"), "x");
  keepEnvironment("RV_MAIL_ACTION", "send");
  rvMailClient::reset();
  EXPECT_EQ(send(MAPI_DIALOG), static_cast<ULONG>(SUCCESS_SUCCESS));
}

TEST_F(MailClient, MailsTheClientCannotTakeAreRefusedAndRecorded) {
  rvMailClient::setUserAction(rvMailClient::UserAction::kSend);
  EXPECT_EQ(send(MAPI_DIALOG, "missing.log"), static_cast<ULONG>(MAPI_E_ATTACHMENT_NOT_FOUND));
  writeBytes(osPath("report.log"), "x");
  EXPECT_EQ(send(MAPI_DIALOG, "report.log", 7), static_cast<ULONG>(MAPI_E_BAD_RECIPTYPE));
  EXPECT_EQ(rvMailClient::sendMail(0, 0, nullptr, MAPI_DIALOG, 0), static_cast<ULONG>(MAPI_E_INVALID_MESSAGE));
  MapiMessage empty{};
  EXPECT_EQ(rvMailClient::sendMail(0, 0, &empty, 0, 0), static_cast<ULONG>(MAPI_E_UNKNOWN_RECIPIENT));
  EXPECT_EQ(rvMailClient::mails().size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(osPath("outbox")));
  LHANDLE session = 0;
  EXPECT_EQ(rvMailClient::logon(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &session), static_cast<ULONG>(SUCCESS_SUCCESS));
  EXPECT_NE(session, 0u);
  EXPECT_EQ(rvMailClient::logoff(session, 0, 0, 0), static_cast<ULONG>(SUCCESS_SUCCESS));
}

}  // namespace
