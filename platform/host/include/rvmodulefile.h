#pragma once
// What a module file says of itself before the host maps it. Mapping a library runs its constructors, and
// those of the libraries it needs, before any question can be asked of its code; so the dynamic linker
// first reads the file's own headers (it is an ELF shared object): the host family its build marked it
// with (rvfamily.h), its own name, the libraries it needs and the folders it looks for them in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

// Every binary of a family carries its family in its file as an ELF note (owner "RvHost", type
// kFamilyNoteType) that the build's generated family source defines (cmake/RvBuild.cmake).
inline constexpr char kFamilyNoteOwner[] = "RvHost";
inline constexpr unsigned kFamilyNoteType = 0x52560001;
struct RvFamilyNote {
  unsigned ownerSize;  // of the owner's name with its end, without the padding to 4
  unsigned valueSize;  // of family and generation
  unsigned type;
  char owner[8];
  int family;
  int generation;
};

}  // namespace rv

struct RvModuleFileHeaders {
  enum class Kind {
    kOther,     // no ELF shared object of this machine: the system's loader refuses it without running it
    kDamaged,   // its headers do not hold together (a place beyond the file, a size that is none)
    kUnmarked,  // a shared object of this machine that carries no host family
    kMarked,    // carries the family and generation below
  };
  Kind kind = Kind::kOther;
  int family = 0;
  int generation = 0;
  std::string soname;                // its own name (DT_SONAME), empty when it gives none
  std::vector<std::string> needed;   // the libraries it needs (DT_NEEDED), in order
  std::vector<std::string> rpath;    // folders of DT_RPATH, as written ($ORIGIN not expanded)
  std::vector<std::string> runpath;  // folders of DT_RUNPATH, as written
};

// The headers of the file's bytes, or of the file at `path` (read in parts, never whole); a file that
// cannot be opened or read is kOther, for the system's loader to say why.
RvModuleFileHeaders rvModuleFileHeaders(std::string_view bytes);
RvModuleFileHeaders rvModuleFileHeadersOf(const std::string& path);
