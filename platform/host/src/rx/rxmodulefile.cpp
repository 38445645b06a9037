// The headers of a module file read before it is mapped (rvmodulefile.h): the ELF file header, the
// program headers, the notes (the host family's among them) and the dynamic section's names.
#include "rvmodulefile.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "the machine of this build is not known to the module file reader"
#endif

// Bounds a sound file keeps far below; beyond them its headers are taken for damaged.
constexpr uint64_t kMostProgramHeaders = 4096;
constexpr uint64_t kMostNoteBytes = 1u << 20;
constexpr uint64_t kMostDynamicBytes = 1u << 20;
constexpr size_t kMostNameBytes = 1u << 16;

using Kind = RvModuleFileHeaders::Kind;

// Reads `n` bytes at `at` into `out`; false when they are not all there.
using ReadAt = std::function<bool(uint64_t at, size_t n, void* out)>;

// A read of the file's headers: the first failure makes the whole damaged.
class HeaderReader {
public:
  HeaderReader(ReadAt read, uint64_t size) : mRead(std::move(read)), mSize(size) {}

  template <class T>
  bool get(uint64_t at, T& out) {
    return within(at, sizeof(T)) && mRead(at, sizeof(T), &out);
  }
  bool within(uint64_t at, uint64_t n) const { return at <= mSize && n <= mSize - at; }
  // The text that ends with a NUL at `at` within `most` bytes; false when none ends there.
  bool text(uint64_t at, uint64_t most, std::string& out) {
    out.clear();
    char buffer[256];
    while (out.size() < std::min<uint64_t>(most, kMostNameBytes) && at < mSize) {
      const uint64_t n = std::min<uint64_t>({sizeof buffer, most - out.size(), mSize - at});
      if (!mRead(at, size_t(n), buffer)) return false;
      if (const void* end = std::memchr(buffer, 0, size_t(n))) {
        out.append(buffer, size_t(static_cast<const char*>(end) - buffer));
        return true;
      }
      out.append(buffer, size_t(n));
      at += n;
    }
    return false;
  }

private:
  ReadAt mRead;
  uint64_t mSize;
};

uint64_t paddedTo(uint64_t n, uint64_t align) { return (n + align - 1) / align * align; }

// The file offset of an address that a loaded segment's file bytes hold; false when none holds it.
bool offsetOf(const std::vector<Elf64_Phdr>& headers, uint64_t address, uint64_t& offset) {
  for (const Elf64_Phdr& h : headers) {
    if (h.p_type != PT_LOAD || address < h.p_vaddr || address - h.p_vaddr >= h.p_filesz) continue;
    offset = h.p_offset + (address - h.p_vaddr);
    return true;
  }
  return false;
}

// Folders of a search list ("a:b"); empty parts stand for the current folder, as the loader takes them.
std::vector<std::string> folderList(const std::string& list) {
  std::vector<std::string> folders;
  size_t start = 0;
  for (;;) {
    const size_t colon = list.find(':', start);
    folders.push_back(list.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) return folders;
    start = colon + 1;
  }
}

// The family's note among the notes of one segment; false when its notes do not hold together.
bool readNotes(HeaderReader& in, const Elf64_Phdr& segment, RvModuleFileHeaders& out) {
  if (!in.within(segment.p_offset, segment.p_filesz) || segment.p_filesz > kMostNoteBytes) return false;
  // Notes of 8-byte alignment (the build's property notes) pad their names and values to 8.
  const uint64_t align = segment.p_align == 8 ? 8 : 4;
  uint64_t at = segment.p_offset;
  const uint64_t end = segment.p_offset + segment.p_filesz;
  while (end - at >= sizeof(Elf64_Nhdr)) {
    Elf64_Nhdr note{};
    if (!in.get(at, note)) return false;
    const uint64_t owner = at + sizeof note;
    const uint64_t value = owner + paddedTo(note.n_namesz, align);
    const uint64_t next = value + paddedTo(note.n_descsz, align);
    if (note.n_namesz > end - owner || next > end || value > end) return false;
    if (note.n_type == rv::kFamilyNoteType && note.n_namesz == sizeof rv::kFamilyNoteOwner &&
        note.n_descsz == 2 * sizeof(int32_t)) {
      char name[sizeof rv::kFamilyNoteOwner];
      int32_t values[2];
      if (!in.get(owner, name) || !in.get(value, values)) return false;
      if (std::memcmp(name, rv::kFamilyNoteOwner, sizeof name) == 0) {
        out.kind = Kind::kMarked;
        out.family = values[0];
        out.generation = values[1];
      }
    }
    at = next;
  }
  return true;
}

// The names of the dynamic section; false when they do not hold together.
bool readDynamic(HeaderReader& in, const std::vector<Elf64_Phdr>& headers, const Elf64_Phdr& segment,
                 RvModuleFileHeaders& out) {
  if (!in.within(segment.p_offset, segment.p_filesz) || segment.p_filesz > kMostDynamicBytes) return false;
  std::vector<Elf64_Dyn> entries;
  uint64_t strtab = 0, strsz = 0;
  bool hasStrtab = false;
  for (uint64_t at = segment.p_offset; segment.p_offset + segment.p_filesz - at >= sizeof(Elf64_Dyn);
       at += sizeof(Elf64_Dyn)) {
    Elf64_Dyn entry{};
    if (!in.get(at, entry)) return false;
    if (entry.d_tag == DT_NULL) break;
    if (entry.d_tag == DT_STRTAB) {
      hasStrtab = true;
      strtab = entry.d_un.d_ptr;
    }
    if (entry.d_tag == DT_STRSZ) strsz = entry.d_un.d_val;
    entries.push_back(entry);
  }
  uint64_t strings = 0;
  const bool namesAny = std::any_of(entries.begin(), entries.end(), [](const Elf64_Dyn& e) {
    return e.d_tag == DT_NEEDED || e.d_tag == DT_SONAME || e.d_tag == DT_RPATH || e.d_tag == DT_RUNPATH;
  });
  if (!namesAny) return true;
  if (!hasStrtab || !offsetOf(headers, strtab, strings) || !in.within(strings, strsz)) return false;
  for (const Elf64_Dyn& e : entries) {
    if (e.d_tag != DT_NEEDED && e.d_tag != DT_SONAME && e.d_tag != DT_RPATH && e.d_tag != DT_RUNPATH) continue;
    std::string name;
    if (e.d_un.d_val >= strsz || !in.text(strings + e.d_un.d_val, strsz - e.d_un.d_val, name)) return false;
    if (e.d_tag == DT_NEEDED) out.needed.push_back(name);
    if (e.d_tag == DT_SONAME) out.soname = name;
    if (e.d_tag == DT_RPATH) out.rpath = folderList(name);
    if (e.d_tag == DT_RUNPATH) out.runpath = folderList(name);
  }
  return true;
}

RvModuleFileHeaders readHeaders(HeaderReader& in) {
  RvModuleFileHeaders out;
  Elf64_Ehdr file{};
  if (!in.get(0, file) || std::memcmp(file.e_ident, ELFMAG, SELFMAG) != 0) return out;
  if (file.e_ident[EI_CLASS] != ELFCLASS64 || file.e_ident[EI_DATA] != ELFDATA2LSB || file.e_type != ET_DYN ||
      file.e_machine != kMachine)
    return out;
  RvModuleFileHeaders damaged;
  damaged.kind = Kind::kDamaged;
  if (file.e_phentsize != sizeof(Elf64_Phdr) || file.e_phnum == 0 || file.e_phnum > kMostProgramHeaders) return damaged;
  std::vector<Elf64_Phdr> headers(file.e_phnum);
  for (size_t i = 0; i < headers.size(); ++i)
    if (!in.get(file.e_phoff + i * sizeof(Elf64_Phdr), headers[i])) return damaged;
  out.kind = Kind::kUnmarked;
  for (const Elf64_Phdr& h : headers) {
    if (h.p_type == PT_NOTE && !readNotes(in, h, out)) return damaged;
    if (h.p_type == PT_DYNAMIC && !readDynamic(in, headers, h, out)) return damaged;
  }
  return out;
}

}  // namespace

RvModuleFileHeaders rvModuleFileHeaders(std::string_view bytes) {
  HeaderReader in(
      [bytes](uint64_t at, size_t n, void* out) {
        if (at > bytes.size() || n > bytes.size() - at) return false;
        std::memcpy(out, bytes.data() + at, n);
        return true;
      },
      bytes.size());
  return readHeaders(in);
}

RvModuleFileHeaders rvModuleFileHeadersOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return RvModuleFileHeaders();
  struct stat st {};
  RvModuleFileHeaders headers;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    HeaderReader in(
        [fd](uint64_t at, size_t n, void* out) {
          for (size_t done = 0; done < n;) {
            const ssize_t got = ::pread(fd, static_cast<char*>(out) + done, n - done, off_t(at + done));
            if (got <= 0) return false;
            done += size_t(got);
          }
          return true;
        },
        uint64_t(st.st_size));
    headers = readHeaders(in);
  }
  ::close(fd);
  return headers;
}
