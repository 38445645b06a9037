// advapi32.dll: the security entry points that the setup program binds by name. The C++ declarations of
// the host library keep their own names, so each export takes its Windows name through an assembler label.
#include "rvsystem.h"
#include "winansi.h"

#define RV_ADVAPI_EXPORT extern "C" __attribute__((visibility("default")))

RV_ADVAPI_EXPORT BOOL rvExportCheckTokenMembership(HANDLE token, PSID sid,
                                                   PBOOL isMember) __asm__("CheckTokenMembership");
RV_ADVAPI_EXPORT BOOL OpenProcessToken(HANDLE process, DWORD access, PHANDLE token);
RV_ADVAPI_EXPORT BOOL LookupPrivilegeValueA(LPCSTR systemName, LPCSTR name, PLUID luid);
RV_ADVAPI_EXPORT BOOL AdjustTokenPrivileges(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES newState,
                                            DWORD bufferLength, PTOKEN_PRIVILEGES previousState, PDWORD returnLength);

BOOL rvExportCheckTokenMembership(HANDLE token, PSID sid, PBOOL isMember) {
  if (!CheckTokenMembership(token, sid, isMember)) return FALSE;
  if (!*isMember || rvSystem::isElevatedAdministrator()) return TRUE;
  // An administrator whose processes stay unelevated is no member of the Administrators group here.
  PSID administrators = nullptr;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  if (AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                               &administrators)) {
    if (EqualSid(sid, administrators)) *isMember = FALSE;
    FreeSid(administrators);
  }
  return TRUE;
}

BOOL OpenProcessToken(HANDLE process, DWORD access, PHANDLE token) {
  return rvSystem::openProcessToken(process, access, token);
}

BOOL LookupPrivilegeValueA(LPCSTR systemName, LPCSTR name, PLUID luid) {
  return rvSystem::lookupPrivilegeValue(systemName, name, luid);
}

BOOL AdjustTokenPrivileges(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES newState, DWORD bufferLength,
                           PTOKEN_PRIVILEGES previousState, PDWORD returnLength) {
  return rvSystem::adjustTokenPrivileges(token, disableAll, newState, bufferLength, previousState, returnLength);
}

#undef RV_ADVAPI_EXPORT
