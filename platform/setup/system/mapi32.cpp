// MAPI32.DLL: the Simple MAPI entry points of the mail client, exported by name.
#include "rvmailclient.h"

#define RV_EXPORT extern "C" __attribute__((visibility("default")))

RV_EXPORT ULONG MAPILogon(ULONG_PTR uiParam, LPSTR profileName, LPSTR password, FLAGS flags, ULONG reserved,
                          LPLHANDLE session) {
  return rvMailClient::logon(uiParam, profileName, password, flags, reserved, session);
}
RV_EXPORT ULONG MAPILogoff(LHANDLE session, ULONG_PTR uiParam, FLAGS flags, ULONG reserved) {
  return rvMailClient::logoff(session, uiParam, flags, reserved);
}
RV_EXPORT ULONG MAPISendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags, ULONG reserved) {
  return rvMailClient::sendMail(session, uiParam, message, flags, reserved);
}

#undef RV_EXPORT
