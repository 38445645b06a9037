// Security identifiers and the calling thread's group membership.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>

#include "windows.h"

namespace {

// A SID as this stand-in keeps it: its authority and its sub-authorities.
struct RvSid {
  SID_IDENTIFIER_AUTHORITY authority;
  BYTE count;
  DWORD sub[SID_MAX_SUB_AUTHORITIES];
};

bool isSid(const RvSid& sid, const SID_IDENTIFIER_AUTHORITY& authority, std::initializer_list<DWORD> subs) {
  if (sid.count != subs.size()) return false;
  if (std::memcmp(sid.authority.Value, authority.Value, sizeof authority.Value) != 0) return false;
  return std::equal(subs.begin(), subs.end(), sid.sub);
}

bool isMemberOf(const RvSid& sid) {
  const SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY, nt = SECURITY_NT_AUTHORITY;
  if (isSid(sid, world, {SECURITY_WORLD_RID})) return true;
  if (isSid(sid, nt, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS})) return true;
  // The administrator of this platform is the superuser.
  if (isSid(sid, nt, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS})) return geteuid() == 0;
  return false;
}

}  // namespace

BOOL AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY authority, BYTE count, DWORD sub0, DWORD sub1, DWORD sub2,
                              DWORD sub3, DWORD sub4, DWORD sub5, DWORD sub6, DWORD sub7, PSID* sid) {
  if (authority == nullptr || sid == nullptr || count < 1 || count > SID_MAX_SUB_AUTHORITIES) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto* made = new (std::nothrow) RvSid{*authority, count, {sub0, sub1, sub2, sub3, sub4, sub5, sub6, sub7}};
  if (made == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  std::fill(made->sub + count, made->sub + SID_MAX_SUB_AUTHORITIES, 0u);
  *sid = made;
  return TRUE;
}

PVOID FreeSid(PSID sid) {
  delete static_cast<RvSid*>(sid);
  return nullptr;
}

BOOL CheckTokenMembership(HANDLE token, PSID sid, PBOOL isMember) {
  if (sid == nullptr || isMember == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (token != nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *isMember = isMemberOf(*static_cast<const RvSid*>(sid)) ? TRUE : FALSE;
  return TRUE;
}

BOOL EqualSid(PSID a, PSID b) {
  if (a == nullptr || b == nullptr) return FALSE;
  const auto& x = *static_cast<const RvSid*>(a);
  const auto& y = *static_cast<const RvSid*>(b);
  const bool same = x.count == y.count &&
                    std::memcmp(x.authority.Value, y.authority.Value, sizeof x.authority.Value) == 0 &&
                    std::equal(x.sub, x.sub + x.count, y.sub);
  return same ? TRUE : FALSE;
}
