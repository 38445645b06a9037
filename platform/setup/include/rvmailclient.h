#pragma once
// The stand-in mail client behind MAPI32.DLL (mapi.h). MAPISendMail checks the message (every recipient
// has an address and a class, every attachment a readable file) and, with MAPI_DIALOG, shows its compose
// window: the user's action comes from a script (setUserAction, or the environment variable
// RV_MAIL_ACTION=send|discard read at the first mail); without a script the user discards the mail
// (MAPI_USER_ABORT). A mail sent, or sent without MAPI_DIALOG, goes to the outbox: the folder named by
// RV_MAIL_OUTBOX, else "outbox" beside the registry file (under RV_REGISTRY_ROOT), one folder
// "mail-0001", "mail-0002" ... per mail holding "message.txt" (UTF-8: To, Cc and Bcc lines of
// `name <address>` with the address as given, Subject, an empty line and the note) and a copy of each
// attachment under its file name. Every call is recorded, sent or not.
#include <string>
#include <vector>

#include "mapi.h"

namespace rvMailClient {

enum class UserAction { kUnscripted, kSend, kDiscard };
// The user's action in the compose window of every following mail.
void setUserAction(UserAction action);

struct Recipient {
  ULONG recipClass = 0;
  std::string name;     // UTF-8
  std::string address;  // UTF-8, as given
  ULONG entryIdSize = 0;
};
struct Attachment {
  ULONG flags = 0;
  ULONG position = 0;
  std::string pathName;  // as given (ANSI code page)
  std::string fileName;  // empty when not given
  bool hasFileType = false;
};
struct Mail {
  LHANDLE session = 0;
  ULONG_PTR uiParam = 0;
  FLAGS flags = 0;
  FLAGS messageFlags = 0;
  std::string subject;  // UTF-8
  std::string note;     // UTF-8
  bool hasMessageType = false, hasDate = false, hasConversationId = false, hasOriginator = false;
  std::vector<Recipient> recipients;
  std::vector<Attachment> attachments;
  ULONG result = 0;
  std::string outboxFolder;  // the mail's folder in the outbox when it was sent
};
// Every MAPISendMail call since the last reset, oldest first.
std::vector<Mail> mails();
// The outbox folder (OS path).
std::string outboxFolder();
// Records and script cleared (the environment is read again at the next mail).
void reset();

ULONG logon(ULONG_PTR uiParam, LPSTR profileName, LPSTR password, FLAGS flags, ULONG reserved, LPLHANDLE session);
ULONG logoff(LHANDLE session, ULONG_PTR uiParam, FLAGS flags, ULONG reserved);
ULONG sendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags, ULONG reserved);

}  // namespace rvMailClient
