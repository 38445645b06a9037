// The headers of module files read before they are mapped: a shared object built here by hand, the
// test modules of the build read against what readelf (an outside reader) says of them, files that are
// no shared object of this machine, damaged headers, and every cut and byte change of the hand-built one.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunHostProgram.h"
#include "rvdamage.h"
#include "rvmodulefile.h"

namespace fs = std::filesystem;

namespace {

using Kind = RvModuleFileHeaders::Kind;

template <class T>
void modfilePut(std::string& bytes, size_t at, const T& value) {
  if (bytes.size() < at + sizeof value) bytes.resize(at + sizeof value, '\0');
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Places in the hand-built shared object, so that a test damages one of them.
constexpr size_t kModfilePhdrs = sizeof(Elf64_Ehdr);
constexpr size_t kModfileNote = kModfilePhdrs + 3 * sizeof(Elf64_Phdr);
constexpr size_t kModfileNoteSize = sizeof(Elf64_Nhdr) + 8 + 8;
constexpr size_t kModfileDynamic = (kModfileNote + kModfileNoteSize + 7) / 8 * 8;
constexpr size_t kModfileDynamicCount = 7;
constexpr size_t kModfileStrings = kModfileDynamic + kModfileDynamicCount * sizeof(Elf64_Dyn);
constexpr uint64_t kModfileBase = 0x10000;  // the load address, so that addresses are not file offsets
const char kModfileStringTable[] = "\0libRvHost21.so\0libc.so.6\0RvThing21.arx\0$ORIGIN:/opt/rv";
constexpr uint64_t kModfileNeededHost = 1, kModfileNeededLibc = 16, kModfileSoname = 26, kModfileRunpath = 40;

// A shared object of this machine with a loadable segment, the family note (family 21 of generation 24,
// or none), and a dynamic section naming two libraries, its own name and a search list.
std::string modfileHandBuilt(bool withNote = true) {
  std::string bytes;
  Elf64_Ehdr file{};
  std::memcpy(file.e_ident, ELFMAG, SELFMAG);
  file.e_ident[EI_CLASS] = ELFCLASS64;
  file.e_ident[EI_DATA] = ELFDATA2LSB;
  file.e_ident[EI_VERSION] = EV_CURRENT;
  file.e_type = ET_DYN;
  file.e_machine = EM_X86_64;
  file.e_version = EV_CURRENT;
  file.e_phoff = kModfilePhdrs;
  file.e_ehsize = sizeof file;
  file.e_phentsize = sizeof(Elf64_Phdr);
  file.e_phnum = 3;
  modfilePut(bytes, 0, file);
  const size_t end = kModfileStrings + sizeof kModfileStringTable;
  Elf64_Phdr load{PT_LOAD, PF_R, 0, kModfileBase, kModfileBase, end, end, 0x1000};
  Elf64_Phdr note{PT_NOTE,
                  PF_R,
                  kModfileNote,
                  kModfileBase + kModfileNote,
                  kModfileBase + kModfileNote,
                  withNote ? kModfileNoteSize : 0,
                  withNote ? kModfileNoteSize : 0,
                  4};
  Elf64_Phdr dynamic{PT_DYNAMIC,
                     PF_R,
                     kModfileDynamic,
                     kModfileBase + kModfileDynamic,
                     kModfileBase + kModfileDynamic,
                     kModfileDynamicCount * sizeof(Elf64_Dyn),
                     kModfileDynamicCount * sizeof(Elf64_Dyn),
                     8};
  modfilePut(bytes, kModfilePhdrs, load);
  modfilePut(bytes, kModfilePhdrs + sizeof(Elf64_Phdr), note);
  modfilePut(bytes, kModfilePhdrs + 2 * sizeof(Elf64_Phdr), dynamic);
  if (withNote) {
    modfilePut(bytes, kModfileNote, Elf64_Nhdr{7, 8, 0x52560001});
    modfilePut(bytes, kModfileNote + sizeof(Elf64_Nhdr), "RvHost\0");
    modfilePut(bytes, kModfileNote + sizeof(Elf64_Nhdr) + 8, int32_t(21));
    modfilePut(bytes, kModfileNote + sizeof(Elf64_Nhdr) + 12, int32_t(24));
  }
  const Elf64_Dyn entries[kModfileDynamicCount] = {
      {DT_NEEDED, {kModfileNeededHost}},
      {DT_NEEDED, {kModfileNeededLibc}},
      {DT_SONAME, {kModfileSoname}},
      {DT_RUNPATH, {kModfileRunpath}},
      {DT_STRTAB, {kModfileBase + kModfileStrings}},
      {DT_STRSZ, {sizeof kModfileStringTable}},
      {DT_NULL, {0}},
  };
  for (size_t i = 0; i < kModfileDynamicCount; ++i)
    modfilePut(bytes, kModfileDynamic + i * sizeof(Elf64_Dyn), entries[i]);
  bytes.resize(kModfileStrings);
  bytes.append(kModfileStringTable, sizeof kModfileStringTable);
  return bytes;
}

TEST(ModuleFileHeaders, AHandBuiltSharedObjectReadsWhole) {
  const std::string bytes = modfileHandBuilt();
  rvdamage::writeSeed("module_file", "hand-built.so", bytes);
  const RvModuleFileHeaders h = rvModuleFileHeaders(bytes);
  EXPECT_EQ(h.kind, Kind::kMarked);
  EXPECT_EQ(h.family, 21);
  EXPECT_EQ(h.generation, 24);
  EXPECT_EQ(h.soname, "RvThing21.arx");
  EXPECT_EQ(h.needed, (std::vector<std::string>{"libRvHost21.so", "libc.so.6"}));
  EXPECT_EQ(h.runpath, (std::vector<std::string>{"$ORIGIN", "/opt/rv"}));
  EXPECT_TRUE(h.rpath.empty());
  EXPECT_EQ(rvModuleFileHeaders(modfileHandBuilt(false)).kind, Kind::kUnmarked);
}

TEST(ModuleFileHeaders, WhatIsNoSharedObjectOfThisMachineAndWhatIsDamaged) {
  struct Case {
    const char* what;
    std::string bytes;
    Kind kind;
  };
  std::string otherMachine = modfileHandBuilt(), otherClass = modfileHandBuilt(), program = modfileHandBuilt();
  modfilePut(otherMachine, offsetof(Elf64_Ehdr, e_machine), Elf64_Half(EM_ARM));
  otherClass[EI_CLASS] = ELFCLASS32;
  modfilePut(program, offsetof(Elf64_Ehdr, e_type), Elf64_Half(ET_EXEC));
  std::string headersBeyond = modfileHandBuilt(), stringsUnmapped = modfileHandBuilt(), nameBeyond = modfileHandBuilt(),
              noteBeyond = modfileHandBuilt(), noCount = modfileHandBuilt();
  modfilePut(headersBeyond, offsetof(Elf64_Ehdr, e_phoff), Elf64_Off(1) << 40);
  modfilePut(noCount, offsetof(Elf64_Ehdr, e_phnum), Elf64_Half(0));
  // The string table's address in no loaded segment, a name beyond the table, a note longer than its segment.
  modfilePut(stringsUnmapped, kModfileDynamic + 4 * sizeof(Elf64_Dyn) + 8, uint64_t(0x7fff0000));
  modfilePut(nameBeyond, kModfileDynamic + 8, uint64_t(sizeof kModfileStringTable));
  modfilePut(noteBeyond, kModfileNote, Elf64_Nhdr{0x7fffffff, 8, 0x52560001});
  const Case cases[] = {
      {"a script", "#!/bin/sh\necho\n", Kind::kOther},
      {"nothing", "", Kind::kOther},
      {"the magic alone", std::string(ELFMAG), Kind::kOther},
      {"another machine's", otherMachine, Kind::kOther},
      {"a 32-bit one", otherClass, Kind::kOther},
      {"a program that is no shared object", program, Kind::kOther},
      {"program headers beyond the file", headersBeyond, Kind::kDamaged},
      {"no program headers", noCount, Kind::kDamaged},
      {"strings at no loaded address", stringsUnmapped, Kind::kDamaged},
      {"a name beyond its table", nameBeyond, Kind::kDamaged},
      {"a note beyond its segment", noteBeyond, Kind::kDamaged},
      {"cut in its strings", modfileHandBuilt().substr(0, kModfileStrings + 20), Kind::kDamaged},
  };
  for (const Case& c : cases) EXPECT_EQ(rvModuleFileHeaders(c.bytes).kind, c.kind) << c.what;
}

// Every cut and changed byte gives some reading, never a crash, and names are taken only whole; a cut
// file is never taken for a module of a family, since its strings end the file.
TEST(ModuleFileHeaders, EveryCutAndChangedByteIsReadOrRefused) {
  const std::string valid = modfileHandBuilt();
  const auto read = [](const std::string& bytes) {
    const RvModuleFileHeaders h = rvModuleFileHeaders(bytes);
    if (h.kind == Kind::kOther || h.kind == Kind::kDamaged) { EXPECT_TRUE(h.needed.empty() && h.soname.empty()); }
    for (const std::string& name : h.needed) EXPECT_EQ(name.find('\0'), std::string::npos);
    return h;
  };
  rvdamage::forEachPrefix(valid,
                          [&](const std::string& cut) { EXPECT_NE(read(cut).kind, Kind::kMarked) << cut.size(); });
  rvdamage::forEachByteChange(valid, read);
}

// What readelf says of a file: its NEEDED, SONAME and RUNPATH lines and the description bytes of the
// note of owner "RvHost".
struct ReadelfSays {
  std::vector<std::string> needed;
  std::string soname, runpath, familyNote;
};
ReadelfSays modfileReadelf(const fs::path& file) {
  ReadelfSays says;
  const hostprogram::RunResult dynamic = hostprogram::runCommand("readelf -dW '" + file.string() + "'");
  std::istringstream lines(dynamic.output);
  const auto bracketed = [](const std::string& line) {
    const size_t open = line.find('['), close = line.rfind(']');
    return open == std::string::npos || close == std::string::npos ? std::string()
                                                                   : line.substr(open + 1, close - open - 1);
  };
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(NEEDED)") != std::string::npos) says.needed.push_back(bracketed(line));
    if (line.find("(SONAME)") != std::string::npos) says.soname = bracketed(line);
    if (line.find("(RUNPATH)") != std::string::npos) says.runpath = bracketed(line);
  }
  const hostprogram::RunResult notes = hostprogram::runCommand("readelf -nW '" + file.string() + "'");
  std::istringstream noteLines(notes.output);
  for (std::string line; std::getline(noteLines, line);) {
    const size_t data = line.find("description data: ");
    if (line.find("RvHost") != std::string::npos && data != std::string::npos) says.familyNote = line.substr(data + 18);
  }
  return says;
}

TEST(ModuleFileHeaders, TheBuildsModulesAreReadAsReadelfReadsThem) {
  if (hostprogram::runCommand("readelf --version").status != 0) GTEST_SKIP() << "readelf is not installed";
  const std::string sfx = hostprogram::kSfx;
  const fs::path file = hostprogram::binFolder() / ("RvTestLinking" + sfx + ".arx");
  const ReadelfSays says = modfileReadelf(file);
  const RvModuleFileHeaders h = rvModuleFileHeadersOf(file.string());
  ASSERT_EQ(h.kind, Kind::kMarked);
  EXPECT_EQ(h.needed, says.needed);
  EXPECT_EQ(h.soname, says.soname);
  std::string runpath;
  for (const std::string& folder : h.runpath) runpath += (runpath.empty() ? "" : ":") + folder;
  EXPECT_EQ(runpath, says.runpath);
  // Family and generation as two little-endian 32-bit words: 21 and 24, or 19 and 23.
  EXPECT_EQ(says.familyNote.substr(0, 23), sfx == "21" ? "15 00 00 00 18 00 00 00" : "13 00 00 00 17 00 00 00");
  EXPECT_EQ(h.family, sfx == "21" ? 21 : 19);
  EXPECT_EQ(h.generation, sfx == "21" ? 24 : 23);
  // The system's own libraries carry no family; a file that cannot be opened is left to the loader.
  EXPECT_EQ(rvModuleFileHeadersOf("/nonexistent/RvNothing21.arx").kind, Kind::kOther);
}

}  // namespace
