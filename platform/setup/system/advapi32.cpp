// advapi32.dll: the security entry points that the setup program binds by name. The C++ declaration of
// the host library keeps its own name, so the export takes the Windows name through an assembler label.
#include "winansi.h"

extern "C" __attribute__((visibility("default"))) BOOL rvExportCheckTokenMembership(HANDLE token, PSID sid,
                                                                                     PBOOL isMember)
    __asm__("CheckTokenMembership");

BOOL rvExportCheckTokenMembership(HANDLE token, PSID sid, PBOOL isMember) {
  return CheckTokenMembership(token, sid, isMember);
}
