// Security identifiers and the calling thread's group membership: the administrator is the superuser.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "windows.h"

namespace {

// The usual number of the user nobody; the tests only need it to be different from root's 0.
constexpr uid_t kNobody = 65534;

// Whether the calling thread's token is in the group of the given authority and sub-authorities;
// -1 when a call fails.
int member(SID_IDENTIFIER_AUTHORITY authority, BYTE count, DWORD sub0, DWORD sub1) {
  // Starts from 7, neither TRUE nor FALSE, so a successful call that wrote no answer would show up
  // as a mismatch.
  PSID sid = nullptr;
  // The count says how many of the eight sub-authorities belong to the identifier; with a count of
  // 1, sub1 is passed but is not part of it.
  if (!AllocateAndInitializeSid(&authority, count, sub0, sub1, 0, 0, 0, 0, 0, 0, &sid)) return -1;
  BOOL is = 7;
  const BOOL ok = CheckTokenMembership(nullptr, sid, &is);
  // The identifier is freed before the result is looked at, so a failed check does not leak it.
  FreeSid(sid);
  return ok ? is : -1;
}

int administrators() { return member(SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS); }

// Runs the check in a child process whose effective user is not root; its result as the exit status.
int asNobody(const std::function<int()>& check) {
  const pid_t child = fork();
  // The user is changed in the child, so the test process keeps its rights. _exit skips the exit
  // handlers and stream buffers copied from the parent. 99 stands for a failed change of user.
  if (child == 0) _exit(seteuid(kNobody) == 0 ? check() : 99);
  int status = 0;
  waitpid(child, &status, 0);
  // An exit status keeps 8 bits, so a check that returns -1 arrives as 255; -1 here means that the
  // child did not exit normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Security, AdministratorsHoldExactlyTheSuperuser) {
  EXPECT_EQ(administrators(), geteuid() == 0 ? TRUE : FALSE);
  // Only root may switch to another user, so this half runs only when the tests themselves run as
  // root.
  if (geteuid() == 0) { EXPECT_EQ(asNobody(administrators), FALSE); }
}

// The last two rows come close to the administrators' identifier without being it: one stops after
// the first sub-authority, the other has the right numbers under the wrong authority. Membership
// must compare authority, count and values.
TEST(Security, EveryoneIsInEveryoneAndUsersAndNoOtherGroup) {
  struct Case {
    SID_IDENTIFIER_AUTHORITY authority;
    BYTE count;
    DWORD sub0, sub1;
    int expected;
  } cases[] = {
      {SECURITY_WORLD_SID_AUTHORITY, 1, SECURITY_WORLD_RID, 0, TRUE},
      {SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS, TRUE},
      {SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, 0x222, FALSE},  // guests
      {SECURITY_NT_AUTHORITY, 1, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, FALSE},
      {SECURITY_WORLD_SID_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(member(c.authority, c.count, c.sub0, c.sub1), c.expected) << c.sub1;
}

TEST(Security, BadArgumentsAreRefused) {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID sid = nullptr;
  // An identifier holds 1 to 8 sub-authorities; these are the nearest counts outside that range.
  for (BYTE count : {BYTE(0), BYTE(9)}) {
    // Cleared so that the code read below must come from this call and not from an earlier
    // failure.
    SetLastError(0);
    EXPECT_FALSE(AllocateAndInitializeSid(&nt, count, 1, 2, 3, 4, 5, 6, 7, 8, &sid));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(sid, nullptr);
  }
  EXPECT_FALSE(AllocateAndInitializeSid(nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, &sid));
  EXPECT_FALSE(AllocateAndInitializeSid(&nt, 1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr));
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 8, 1, 2, 3, 4, 5, 6, 7, 8, &sid));
  // Starts from 5 so that the check after the refused calls can show that they wrote nothing.
  BOOL is = 5;
  EXPECT_FALSE(CheckTokenMembership(nullptr, sid, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(CheckTokenMembership(reinterpret_cast<HANDLE>(1), sid, &is));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  EXPECT_EQ(is, 5);
  // An identifier that names no known group is no error: the call succeeds and the answer is
  // FALSE.
  EXPECT_TRUE(CheckTokenMembership(nullptr, sid, &is));
  EXPECT_EQ(is, FALSE);
  // FreeSid answers null when it succeeds.
  EXPECT_EQ(FreeSid(sid), nullptr);
  EXPECT_FALSE(CheckTokenMembership(nullptr, nullptr, &is));
}
