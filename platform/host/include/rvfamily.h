#pragma once
// The host family a binary is built for. The code of the modules, the host library and the tests is
// compiled once and linked into both families' binaries; the few values in which the families differ
// come from one small source that the build generates for each family and links into every binary of
// the family (module, host library, host program, test program).
//
// Hidden: each binary answers for itself, also when a binary of the other family is mapped in the same
// process (the host program refusing a module of the other family relies on that).
#define RV_FAMILY_LOCAL __attribute__((visibility("hidden")))

namespace rv {

// The host family: 21, or 19 for the build against the older host libraries.
RV_FAMILY_LOCAL int hostFamily();
// The generation of the host libraries the family is built against: 24 for family 21, 23 for family 19.
RV_FAMILY_LOCAL int acdbGeneration();
// The family as the build suffix of file names: u"21" or u"19".
RV_FAMILY_LOCAL const char16_t* familySuffix();

}  // namespace rv
