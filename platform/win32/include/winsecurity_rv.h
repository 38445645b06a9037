#pragma once
// Security identifiers and token membership, as far as the modules ask who the user is. Included by
// windows.h.
//
// The platform's notion of an administrator stands behind the built-in Administrators group: the
// calling thread's token is a member of it exactly when the process's effective user is root. Every
// user is a member of Everyone and of the built-in Users group; of no other group.

struct SID_IDENTIFIER_AUTHORITY {
  BYTE Value[6];
};
typedef SID_IDENTIFIER_AUTHORITY* PSID_IDENTIFIER_AUTHORITY;
typedef PVOID PSID;
typedef BOOL* PBOOL;

#define SECURITY_WORLD_SID_AUTHORITY \
  {                                  \
    { 0, 0, 0, 0, 0, 1 }             \
  }
#define SECURITY_NT_AUTHORITY \
  {                           \
    { 0, 0, 0, 0, 0, 5 }      \
  }
#define SECURITY_WORLD_RID 0x00000000L
#define SECURITY_BUILTIN_DOMAIN_RID 0x00000020L
#define DOMAIN_ALIAS_RID_ADMINS 0x00000220L
#define DOMAIN_ALIAS_RID_USERS 0x00000221L
#define SID_MAX_SUB_AUTHORITIES 8

// A new SID of 1 to 8 sub-authorities (the first `count` of the eight values); free it with FreeSid.
// FALSE with ERROR_INVALID_PARAMETER for another count or a null argument.
BOOL AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY authority, BYTE count, DWORD sub0, DWORD sub1, DWORD sub2,
                              DWORD sub3, DWORD sub4, DWORD sub5, DWORD sub6, DWORD sub7, PSID* sid);
// Releases a SID made by AllocateAndInitializeSid; returns null.
PVOID FreeSid(PSID sid);
// Whether the token (null: the calling thread's) is a member of the group the SID names. There are no
// other tokens here: a non-null token gives FALSE with ERROR_INVALID_HANDLE; a null SID or output gives
// FALSE with ERROR_INVALID_PARAMETER.
BOOL CheckTokenMembership(HANDLE token, PSID sid, PBOOL isMember);
// Whether two SIDs are the same (authority and sub-authorities); FALSE for a null one.
BOOL EqualSid(PSID a, PSID b);
