#pragma once
// Where the registry lives, for tests and the host runner.
//
// The registry is the file "registry.txt" in the folder named by the environment variable
// RV_REGISTRY_ROOT, or in $HOME/.rvhost/registry when it is not set. Without a home the folder is
// "registry" in a folder of the user's own: $XDG_RUNTIME_DIR/rvhost, or rvhost-<user id> in the
// temporary folder ($TMPDIR, else /tmp), made with mode 700; one there that is not the user's own
// folder (a link, another user's, one that others may enter) is not used, and the registry refuses
// every call with ERROR_ACCESS_DENIED, the reason said once on standard error. It is read at first use (and again
// when RV_REGISTRY_ROOT names another folder, or when another process has replaced the file, so that the
// processes of one machine share it) and written back whole, through a temporary file and a rename,
// after every change; a change whose file cannot be written is refused (ERROR_CANTWRITE) and
// the tree in memory is read again from the file. The file is UTF-8 text: a first line "RVREGISTRY 2",
// then one line "K<TAB>path" per key (path from the root key's name, e.g. HKEY_CURRENT_USER\Software\X)
// followed by one line "V<TAB>type<TAB>name<TAB>hex bytes" per value of that key, and a last line "END"
// so that a cut file is detected; '%', TAB, CR and LF in names are written as %25, %09, %0D, %0A, and a
// name holding NUL is damage. Files of the first version ("RVREGISTRY 1", no end line) are still read.
// A file that does not parse leaves the registry refusing every call with ERROR_REGISTRY_CORRUPT (the
// file is kept as it is for inspection), and the reason is reported once on standard error and through
// loadError().
#include <string>

namespace rvRegistry {
// The registry file in use (after the folder is decided).
std::string filePath();
// Forgets the tree in memory and reads the file again; open handles stay valid as paths.
void reload();
// Empty when the file was read (or absent); otherwise what is wrong with it.
std::string loadError();
}  // namespace rvRegistry
