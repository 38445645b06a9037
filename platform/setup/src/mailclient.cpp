// The stand-in mail client behind Simple MAPI: checks each mail, asks its script whether the user sends
// it, and puts a sent mail with copies of its attachments in the outbox.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "rvmailclient.h"
#include "rvregistry.h"
#include "rvtext.h"

namespace {

// The client's script and its record of every mail: process-wide, as the one mail client of a session.
struct MailClientState {
  // Guards the other members. The functions in rvMailClient that use the state hold it for their
  // whole run, while readEnvironment expects it held already; locking again there would deadlock,
  // as the mutex is not recursive.
  std::mutex mutex;
  rvMailClient::UserAction action = rvMailClient::UserAction::kUnscripted;
  bool environmentRead = false;
  std::vector<rvMailClient::Mail> mails;
  // Starts at 1 because logoff takes 0 for no session. reset leaves it running, so a session
  // handed out after a reset does not repeat an earlier number.
  LHANDLE nextSession = 1;
};

// Made at the first call and never deleted, so it can still be used while other static objects are
// being destroyed.
MailClientState& mailClient() {
  static auto* state = new MailClientState();
  return *state;
}

// Takes the action from the environment at most once between resets, and only where setUserAction
// has set none: a scripted action wins over the variable.
void readEnvironment(MailClientState& s) {
  if (s.environmentRead) return;
  // Set before the variable is looked at, so an absent one counts as read too.
  s.environmentRead = true;
  const char* action = std::getenv("RV_MAIL_ACTION");
  if (action == nullptr || s.action != rvMailClient::UserAction::kUnscripted) return;
  const std::string text = action;
  // Another text leaves the action unscripted, which sendMail treats like a discard when the mail
  // needs the compose window.
  if (text == "send") s.action = rvMailClient::UserAction::kSend;
  else if (text == "discard") s.action = rvMailClient::UserAction::kDiscard;
}

std::string utf8Of(LPCSTR ansi) { return ansi ? rv::toUtf8(rv::fromCp1251(ansi)) : std::string(); }

// Looks for either kind of slash: "C:\Temp\a.txt" has its last one at index 7 and gives "a.txt". A
// path without a slash is returned whole.
std::string fileNameOfPath(const std::string& ansiPath) {
  const size_t slash = ansiPath.find_last_of("\\/");
  return slash == std::string::npos ? ansiPath : ansiPath.substr(slash + 1);
}

// checkMessage has already refused MAPI_ORIG and the classes above MAPI_BCC, so the default case
// is left with MAPI_TO.
const char* headerOfClass(ULONG recipClass) {
  switch (recipClass) {
    case MAPI_CC: return "Cc";
    case MAPI_BCC: return "Bcc";
    default: return "To";
  }
}

// Puts the mail into a new folder of the outbox; its folder, or empty when it cannot be written.
std::string putInOutbox(const rvMailClient::Mail& mail) {
  namespace fs = std::filesystem;
  const fs::path outbox = rvMailClient::outboxFolder();
  std::error_code ec;
  fs::create_directories(outbox, ec);
  fs::path folder;
  // create_directory returns false for a folder that exists, so the first free number is taken:
  // with mail-0001 present the mail goes to mail-0002, and no earlier mail is overwritten.
  for (int number = 1; number < 100000; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "mail-%04d", number);
    folder = outbox / name;
    if (fs::create_directory(folder, ec)) break;
    // Emptied after each failed try, so that an empty path after the loop means no number could be
    // used.
    folder.clear();
  }
  if (folder.empty()) return {};
  std::string text;
  for (const rvMailClient::Recipient& recipient : mail.recipients)
    text +=
        std::string(headerOfClass(recipient.recipClass)) + ": " + recipient.name + " <" + recipient.address + ">\r\n";
  text += "Subject: " + mail.subject + "\r\n\r\n" + mail.note;
  // Binary mode keeps the \r\n line ends as they were put together above.
  std::ofstream(folder / "message.txt", std::ios::binary) << text;
  for (const rvMailClient::Attachment& attachment : mail.attachments) {
    // Attachment names are kept in the ANSI code page, unlike the subject and the note, and are
    // converted only here, where the files are copied.
    const std::string name = attachment.fileName.empty() ? fileNameOfPath(attachment.pathName) : attachment.fileName;
    fs::copy_file(rv::osPath(rv::fromCp1251(attachment.pathName)), folder / rv::toUtf8(rv::fromCp1251(name)),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) return {};
  }
  return folder.string();
}

// What the client finds wrong with the message before it shows it; SUCCESS_SUCCESS when nothing.
ULONG checkMessage(const MapiMessage& message, rvMailClient::Mail& mail) {
  // The fields are copied before the first check, so that a refused mail is still recorded with
  // what it contained.
  mail.subject = utf8Of(message.lpszSubject);
  mail.note = utf8Of(message.lpszNoteText);
  mail.messageFlags = message.flFlags;
  mail.hasMessageType = message.lpszMessageType != nullptr;
  mail.hasDate = message.lpszDateReceived != nullptr;
  mail.hasConversationId = message.lpszConversationID != nullptr;
  mail.hasOriginator = message.lpOriginator != nullptr;
  // A count without its array is refused before the loops below would follow the null pointer.
  if (message.nRecipCount > 0 && message.lpRecips == nullptr) return MAPI_E_INVALID_RECIPS;
  if (message.nFileCount > 0 && message.lpFiles == nullptr) return MAPI_E_ATTACHMENT_NOT_FOUND;
  for (ULONG i = 0; i < message.nRecipCount; ++i) {
    const MapiRecipDesc& r = message.lpRecips[i];
    mail.recipients.push_back({r.ulRecipClass, utf8Of(r.lpszName), utf8Of(r.lpszAddress), r.ulEIDSize});
  }
  for (ULONG i = 0; i < message.nFileCount; ++i) {
    const MapiFileDesc& f = message.lpFiles[i];
    mail.attachments.push_back({f.flFlags, f.nPosition, f.lpszPathName ? f.lpszPathName : "",
                                f.lpszFileName ? f.lpszFileName : "", f.lpFileType != nullptr});
  }
  // Checked only after both lists are copied in full, so the record does not stop at the first bad
  // entry. A bad recipient is reported ahead of a missing attachment.
  for (const rvMailClient::Recipient& r : mail.recipients) {
    if (r.recipClass > MAPI_BCC || r.recipClass == MAPI_ORIG) return MAPI_E_BAD_RECIPTYPE;
    if (r.address.empty()) return MAPI_E_UNKNOWN_RECIPIENT;
  }
  for (const rvMailClient::Attachment& a : mail.attachments) {
    struct stat st;
    if (a.pathName.empty() || ::stat(rv::osPath(rv::fromCp1251(a.pathName)).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      return MAPI_E_ATTACHMENT_NOT_FOUND;
  }
  return SUCCESS_SUCCESS;
}

}  // namespace

namespace rvMailClient {

void setUserAction(UserAction action) {
  MailClientState& s = mailClient();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.action = action;
}

// Returns a copy made under the lock, so mails sent later do not change what the caller holds.
std::vector<Mail> mails() {
  MailClientState& s = mailClient();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.mails;
}

// An unset or empty variable falls back to "outbox" beside the registry file. It takes no lock,
// which lets putInOutbox call it while sendMail holds the mutex.
std::string outboxFolder() {
  const char* outbox = std::getenv("RV_MAIL_OUTBOX");
  if (outbox && *outbox) return outbox;
  const std::string registryFile = rvRegistry::filePath();
  return std::filesystem::path(registryFile).parent_path().append("outbox").string();
}

void reset() {
  MailClientState& s = mailClient();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The action and the flag go back together: readEnvironment returns early if either still shows
  // a choice already made.
  s.action = UserAction::kUnscripted;
  s.environmentRead = false;
  s.mails.clear();
}

ULONG logon(ULONG_PTR, LPSTR, LPSTR, FLAGS, ULONG, LPLHANDLE session) {
  if (session == nullptr) return MAPI_E_FAILURE;
  MailClientState& s = mailClient();
  std::lock_guard<std::mutex> lock(s.mutex);
  *session = s.nextSession++;
  return SUCCESS_SUCCESS;
}

ULONG logoff(LHANDLE session, ULONG_PTR, FLAGS, ULONG) {
  return session == 0 ? MAPI_E_INVALID_SESSION : SUCCESS_SUCCESS;
}

ULONG sendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags, ULONG) {
  MailClientState& s = mailClient();
  std::lock_guard<std::mutex> lock(s.mutex);
  readEnvironment(s);
  Mail mail;
  mail.session = session;
  mail.uiParam = uiParam;
  mail.flags = flags;
  ULONG result = message ? checkMessage(*message, mail) : MAPI_E_INVALID_MESSAGE;
  // Without a recipient only the compose window can take the mail further.
  if (result == SUCCESS_SUCCESS && mail.recipients.empty() && (flags & MAPI_DIALOG) == 0)
    result = MAPI_E_UNKNOWN_RECIPIENT;
  // The script decides only when the compose window is asked for; without MAPI_DIALOG a valid mail
  // is sent whatever the action. An unscripted client aborts just as a discarding one does.
  if (result == SUCCESS_SUCCESS && (flags & MAPI_DIALOG) && s.action != UserAction::kSend) result = MAPI_USER_ABORT;
  if (result == SUCCESS_SUCCESS) {
    mail.outboxFolder = putInOutbox(mail);
    if (mail.outboxFolder.empty()) result = MAPI_E_FAILURE;
  }
  mail.result = result;
  // Recorded for every outcome, and only once the result and the outbox folder are final.
  s.mails.push_back(mail);
  return result;
}

}  // namespace rvMailClient
