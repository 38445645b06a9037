// Windows images: the headers and the version resource read from a file's bytes (every offset and count
// checked against the file before it is followed), the version calls of version.dll, and test images.
#include "rvpeimage.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "rvtext.h"

namespace {

constexpr size_t kDosHeaderSize = 64;
// Where the DOS header holds the file offset of the "PE" signature.
constexpr size_t kNewHeaderOffsetField = 0x3C;
constexpr size_t kFileHeaderSize = 20;
constexpr size_t kSectionHeaderSize = 40;
constexpr WORD kMagicPe32 = 0x10B;
constexpr WORD kMagicPe32Plus = 0x20B;
// Offset of the data directories in the optional header. The four bytes just before them hold
// their count, which is why parseImage reads at this offset less 4.
constexpr size_t kDataDirectoriesPe32 = 96;
constexpr size_t kDataDirectoriesPe32Plus = 112;
constexpr DWORD kResourceDirectoryIndex = 2;
constexpr size_t kResourceDirectorySize = 16;
constexpr size_t kResourceEntrySize = 8;
constexpr DWORD kResourceSubdirectoryBit = 0x80000000u;
constexpr size_t kMaxSections = 96;
// VS_VERSIONINFO: three 16-bit fields, the key L"VS_VERSION_INFO" with its terminator, padding to 32 bits,
// then the fixed information.
constexpr char16_t kVersionInfoKey[] = u"VS_VERSION_INFO";
constexpr size_t kVersionKeyOffset = 6;
// The key takes 16 units with its terminator, so it ends at 6 + 32 = 38, and padding to a multiple
// of four gives 40.
constexpr size_t kFixedInfoOffset = 40;

// Does not check the range: callers make sure with fits or a bound of their own that both bytes
// exist. The casts to unsigned char keep a byte of 0x80 or more from being sign-extended over the
// other one.
WORD word16(std::string_view b, size_t at) {
  return static_cast<WORD>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
DWORD word32(std::string_view b, size_t at) { return word16(b, at) | static_cast<DWORD>(word16(b, at + 2)) << 16; }
// Compares with the space left instead of adding, so a huge offset or size cannot wrap around. In
// 100 bytes, 20 at offset 90 fail because only 10 are left.
bool fits(std::string_view b, size_t at, size_t size) { return at <= b.size() && size <= b.size() - at; }

struct Section {
  DWORD virtualAddress = 0;
  DWORD virtualSize = 0;
  DWORD rawSize = 0;
  DWORD rawOffset = 0;
};

// The parsed image: its headers, sections and resource directory.
struct ParsedImage {
  rvPeImage::Headers headers;
  std::vector<Section> sections;
  DWORD resourceRva = 0;
  DWORD resourceSize = 0;
};

// Reads the headers in file order, each only after a check that it fits. On an error the image may
// be partly filled, so callers use it only after ERROR_SUCCESS.
DWORD parseImage(std::string_view file, ParsedImage& image) {
  if (!fits(file, 0, kDosHeaderSize) || file[0] != 'M' || file[1] != 'Z') return ERROR_BAD_EXE_FORMAT;
  const size_t pe = word32(file, kNewHeaderOffsetField);
  if (!fits(file, pe, 4 + kFileHeaderSize) || file.substr(pe, 4) != std::string_view("PE\0\0", 4))
    return ERROR_BAD_EXE_FORMAT;
  const size_t header = pe + 4;
  image.headers.machine = word16(file, header);
  const WORD sectionCount = word16(file, header + 2);
  const WORD optionalSize = word16(file, header + 16);
  image.headers.characteristics = word16(file, header + 18);
  const size_t optional = header + kFileHeaderSize;
  if (!fits(file, optional, optionalSize) || optionalSize < 2) return ERROR_BAD_EXE_FORMAT;
  const WORD magic = word16(file, optional);
  if (magic != kMagicPe32 && magic != kMagicPe32Plus) return ERROR_BAD_EXE_FORMAT;
  image.headers.pe32Plus = magic == kMagicPe32Plus;
  const size_t directories = image.headers.pe32Plus ? kDataDirectoriesPe32Plus : kDataDirectoriesPe32;
  // From here on the fixed part of the optional header, including the directory count at its end,
  // is known to be present.
  if (optionalSize < directories) return ERROR_BAD_EXE_FORMAT;
  const DWORD directoryCount = word32(file, optional + directories - 4);
  // Both the count and the header's size must cover the third directory: 96 + 24 = 120 bytes for
  // PE32, 112 + 24 = 136 for PE32+. Otherwise the address stays 0, which readVersionBlock takes as
  // no resources.
  if (directoryCount > kResourceDirectoryIndex && optionalSize >= directories + 8 * (kResourceDirectoryIndex + 1)) {
    image.resourceRva = word32(file, optional + directories + 8 * kResourceDirectoryIndex);
    image.resourceSize = word32(file, optional + directories + 8 * kResourceDirectoryIndex + 4);
  }
  // The section table follows the optional header at its declared size, which may differ from the
  // usual one.
  const size_t table = optional + optionalSize;
  if (sectionCount > kMaxSections || !fits(file, table, size_t(sectionCount) * kSectionHeaderSize))
    return ERROR_BAD_EXE_FORMAT;
  for (WORD i = 0; i < sectionCount; ++i) {
    const size_t at = table + size_t(i) * kSectionHeaderSize;
    // The values follow the order of Section's members, not that of the file, where the virtual
    // size at 8 comes before the address at 12.
    image.sections.push_back(
        {word32(file, at + 12), word32(file, at + 8), word32(file, at + 16), word32(file, at + 20)});
  }
  return ERROR_SUCCESS;
}

// The file offset of `size` bytes at a relative virtual address; false when they do not all lie in the raw
// data of one section inside the file.
bool offsetOf(std::string_view file, const ParsedImage& image, DWORD rva, size_t size, size_t& offset) {
  for (const Section& s : image.sections) {
    if (rva < s.virtualAddress) continue;
    // Done in 64 bits so that adding the size cannot wrap. With a section at address 0x1000, raw
    // offset 0x200 and raw size 0x200, address 0x1058 lies 0x58 into it, so 92 bytes there are
    // found at file offset 0x258.
    const uint64_t into = uint64_t(rva) - s.virtualAddress;
    if (into + size > s.rawSize) continue;
    offset = size_t(s.rawOffset + into);
    return fits(file, offset, size);
  }
  return false;
}

// One entry of a resource directory at `directory` (a file offset within the resource section that
// starts at `base`): the first with this id (any: the first of all), as its offset field; false when the
// directory does not fit or has no such entry.
bool findResourceEntry(std::string_view file, size_t base, size_t end, size_t directory, int id, DWORD& target) {
  if (directory < base || directory + kResourceDirectorySize > end) return false;
  // Entries with a name and entries with an id are counted separately but lie in one row, the
  // named ones first.
  const size_t count = size_t(word16(file, directory + 12)) + word16(file, directory + 14);
  const size_t entries = directory + kResourceDirectorySize;
  // Checked by division before the loop, so that every entry read below lies before the end.
  if (count > (end - entries) / kResourceEntrySize) return false;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = entries + i * kResourceEntrySize;
    const DWORD name = word32(file, at);
    // A named entry has its top bit set and so never equals an id that is not negative. A negative
    // id accepts whatever entry comes first.
    if (id >= 0 && name != DWORD(id)) continue;
    target = word32(file, at + 4);
    return true;
  }
  return false;
}

// Writes `size` bytes of `value`, least significant first, at `at`, growing the bytes as needed.
void putLittleEndian(std::string& bytes, size_t at, DWORD value, size_t size) {
  // Bytes between the old end and the new value become zero, so fields may be written in any order
  // and gaps need no care.
  if (bytes.size() < at + size) bytes.resize(at + size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

}  // namespace

namespace rvPeImage {

// The caller's headers are changed only when the whole parse succeeds.
DWORD readHeaders(std::string_view file, Headers& headers) {
  ParsedImage image;
  const DWORD error = parseImage(file, image);
  if (error == ERROR_SUCCESS) headers = image.headers;
  return error;
}

// Finds the first version resource and copies its bytes, whatever its name and language. The block
// is left alone on failure, and the error tells an image without resources from one without a
// version type.
DWORD readVersionBlock(std::string_view file, std::string& block) {
  ParsedImage image;
  if (const DWORD error = parseImage(file, image); error != ERROR_SUCCESS) return error;
  size_t base = 0;
  if (image.resourceRva == 0 || image.resourceSize < kResourceDirectorySize ||
      !offsetOf(file, image, image.resourceRva, kResourceDirectorySize, base))
    return ERROR_RESOURCE_DATA_NOT_FOUND;
  // The directory's declared size, kept within the file.
  const size_t end = base + std::min<size_t>(image.resourceSize, file.size() - base);
  DWORD type = 0, name = 0, language = 0;
  // The walk has a fixed depth of three, so directories that point back at each other cannot make
  // it endless.
  if (!findResourceEntry(file, base, end, base, RT_VERSION_ID, type)) return ERROR_RESOURCE_TYPE_NOT_FOUND;
  // Type, name and language are three levels: the first two lead to directories, the third to data.
  if ((type & kResourceSubdirectoryBit) == 0 ||
      !findResourceEntry(file, base, end, base + (type & ~kResourceSubdirectoryBit), -1, name) ||
      (name & kResourceSubdirectoryBit) == 0 ||
      !findResourceEntry(file, base, end, base + (name & ~kResourceSubdirectoryBit), -1, language) ||
      (language & kResourceSubdirectoryBit) != 0 || base + language + 16 > end)
    return ERROR_RESOURCE_DATA_NOT_FOUND;
  // Offsets inside the resource tree count from its base, but the data entry holds an address
  // relative to the image, which has to go through offsetOf again.
  const size_t entry = base + language;
  const DWORD dataRva = word32(file, entry);
  const DWORD dataSize = word32(file, entry + 4);
  size_t data = 0;
  if (dataSize == 0 || !offsetOf(file, image, dataRva, dataSize, data)) return ERROR_RESOURCE_DATA_NOT_FOUND;
  block.assign(file.substr(data, dataSize));
  return ERROR_SUCCESS;
}

// Makes a minimal image: one 0x200-byte block of headers and, if asked for, one resource section
// after it. The layout must match what parseImage and readVersionBlock read.
std::string build(const Image& image) {
  std::string bytes;
  auto put16 = [&](size_t at, WORD v) { putLittleEndian(bytes, at, v, 2); };
  auto put32 = [&](size_t at, DWORD v) { putLittleEndian(bytes, at, v, 4); };
  const bool plus = image.machine == kMachineAmd64;
  // Sixteen directories of 8 bytes each, so 224 bytes for PE32 and 240 for PE32+. The section
  // table then starts at 312 or 328, and its one header ends at 368 at most, inside the 512-byte
  // header block.
  const size_t optionalSize = (plus ? kDataDirectoriesPe32Plus : kDataDirectoriesPe32) + 16 * 8;
  const size_t pe = kDosHeaderSize;
  const size_t optional = pe + 4 + kFileHeaderSize;
  const size_t table = optional + optionalSize;
  constexpr DWORD kFileAlignment = 0x200, kSectionAlignment = 0x1000;
  // Sized first because the signature below is copied straight into the string, which must already
  // reach that far.
  bytes.assign(kFileAlignment, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  put32(kNewHeaderOffsetField, DWORD(pe));
  std::memcpy(&bytes[pe], "PE\0\0", 4);
  put16(pe + 4, image.machine);
  put16(pe + 6, image.resources ? 1 : 0);
  put16(pe + 20, WORD(optionalSize));
  put16(pe + 22, WORD(0x0002 | (plus ? 0x0020 : 0x0100) | (image.dll ? kCharacteristicDll : 0)));
  put16(optional, plus ? kMagicPe32Plus : kMagicPe32);
  put32(optional + 32, kSectionAlignment);
  put32(optional + 36, kFileAlignment);
  put32(optional + 56, 2 * kSectionAlignment);  // size of image
  put32(optional + 60, kFileAlignment);         // size of headers
  put16(optional + 68, 2);                      // a windows program
  put32(optional + (plus ? kDataDirectoriesPe32Plus : kDataDirectoriesPe32) - 4, 16);
  if (!image.resources) return bytes;
  // The resource section: three directory levels of one entry each, the data entry, the version block.
  std::string rsrc(0x58, '\0');
  auto r16 = [&](size_t at, WORD v) { putLittleEndian(rsrc, at, v, 2); };
  auto r32 = [&](size_t at, DWORD v) { putLittleEndian(rsrc, at, v, 4); };
  constexpr WORD kManifestType = 24;
  r16(14, 1);
  // An image without version information still gets a complete resource tree, but under another
  // type, so that reading its version ends in ERROR_RESOURCE_TYPE_NOT_FOUND.
  r32(16, image.version ? RT_VERSION_ID : kManifestType);
  // Each directory is a 16-byte header and one 8-byte entry, 0x18 in all, so the three begin at 0,
  // 0x18 and 0x30. The 16-byte data entry follows at 0x48 and the version block at 0x58.
  r32(20, 0x18 | kResourceSubdirectoryBit);
  r16(0x18 + 14, 1);
  r32(0x18 + 16, 1);
  r32(0x18 + 20, 0x30 | kResourceSubdirectoryBit);
  r16(0x30 + 14, 1);
  r32(0x30 + 16, 0x0409);
  r32(0x30 + 20, 0x48);
  const size_t blockAt = 0x58;
  // 40 + 52 = 92 bytes with the fixed information. Without it the block ends after the key and its
  // padding, too short for VerQueryValueA to accept.
  const size_t blockSize = image.fixedInfo ? kFixedInfoOffset + sizeof(VS_FIXEDFILEINFO) : kFixedInfoOffset;
  // An address in the loaded image, not a file offset: 0x1000 + 0x58 = 0x1058.
  r32(0x48, kSectionAlignment + DWORD(blockAt));
  r32(0x48 + 4, DWORD(blockSize));
  r16(blockAt, WORD(blockSize));
  r16(blockAt + 2, image.fixedInfo ? WORD(sizeof(VS_FIXEDFILEINFO)) : 0);
  for (size_t i = 0; i < std::size(kVersionInfoKey); ++i) r16(blockAt + kVersionKeyOffset + 2 * i, kVersionInfoKey[i]);
  rsrc.resize(blockAt + blockSize, '\0');
  if (image.fixedInfo) {
    const size_t info = blockAt + kFixedInfoOffset;
    r32(info, VS_FFI_SIGNATURE);
    r32(info + 4, VS_FFI_STRUCVERSION);
    r32(info + 8, image.versionMS);
    r32(info + 12, image.versionLS);
    // The same numbers again as the product version, after the file version above.
    r32(info + 16, image.versionMS);
    r32(info + 20, image.versionLS);
  }
  // Rounds up to whole 0x200 blocks: 0x58 + 92 = 180 bytes become 512.
  rsrc.resize((rsrc.size() + kFileAlignment - 1) / kFileAlignment * kFileAlignment, '\0');
  std::memcpy(&bytes[table], ".rsrc", 5);
  put32(table + 8, DWORD(rsrc.size()));
  put32(table + 12, kSectionAlignment);
  put32(table + 16, DWORD(rsrc.size()));
  // The raw data starts right behind the header block, which is exactly this long, so joining the
  // two strings puts the section where its header says.
  put32(table + 20, kFileAlignment);
  put32(table + 36, 0x40000040);  // initialised data, readable
  const size_t directories = optional + (plus ? kDataDirectoriesPe32Plus : kDataDirectoriesPe32);
  put32(directories + 8 * kResourceDirectoryIndex, kSectionAlignment);
  put32(directories + 8 * kResourceDirectoryIndex + 4, DWORD(rsrc.size()));
  return bytes + rsrc;
}

// Takes a UTF-8 path, unlike the version calls below, which take the ANSI code page. A file that
// cannot be opened leaves the stream failed, so the final test reports that as well.
bool write(const std::string& path, const Image& image) {
  std::ofstream out(rv::osPath(rv::fromUtf8(path)), std::ios::binary | std::ios::trunc);
  const std::string bytes = build(image);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace rvPeImage

// ---------------------------------------------------------------------------------------------------------
// version.dll

namespace {

// The version block of a file, or its error.
DWORD versionBlockOfFile(LPCSTR fileName, std::string& block) {
  if (fileName == nullptr || *fileName == 0) return ERROR_INVALID_PARAMETER;
  std::ifstream in(rv::osPath(rv::fromCp1251(fileName)), std::ios::binary);
  if (!in) {
    // The stream does not say why it failed, so the attributes decide: a path that has some exists
    // but cannot be read.
    const DWORD attributes = GetFileAttributesA(fileName);
    return attributes == INVALID_FILE_ATTRIBUTES ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
  }
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return rvPeImage::readVersionBlock(file, block);
}

}  // namespace

// Returns the size of the block that GetFileVersionInfoA copies, or 0 with the reason in the last
// error. Both calls read and parse the file anew, so nothing is kept between them.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle) {
  if (handle != nullptr) *handle = 0;
  std::string block;
  const DWORD error = versionBlockOfFile(fileName, block);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return 0;
  }
  SetLastError(ERROR_SUCCESS);
  return DWORD(block.size());
}

// A buffer smaller than the block is not an error: the block is cut to fit and the call still
// succeeds.
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD size, LPVOID data) {
  std::string block;
  const DWORD error = data == nullptr ? ERROR_INVALID_PARAMETER : versionBlockOfFile(fileName, block);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return FALSE;
  }
  const size_t n = std::min<size_t>(size, block.size());
  std::memcpy(data, block.data(), n);
  // The block's own length never promises more than was copied, so that a query stays inside it.
  if (n >= 2 && word16(block, 0) > n) {
    // Lowers the length in the first word to what was copied. For a 92-byte block and a 40-byte
    // buffer it becomes 40, and VerQueryValueA then refuses the block instead of reading past it.
    // The count fits in 16 bits here because it is below a 16-bit value.
    static_cast<char*>(data)[0] = char(n & 0xFF);
    static_cast<char*>(data)[1] = char((n >> 8) & 0xFF);
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// Answers only the root query "\", which gives the fixed information. The block has to be one
// filled by GetFileVersionInfoA, as its size is known only from its own first word.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length) {
  if (block == nullptr || subBlock == nullptr || buffer == nullptr || std::strcmp(subBlock, "\\") != 0) return FALSE;
  const auto* bytes = static_cast<const char*>(block);
  const WORD blockLength = word16(std::string_view(bytes, 2), 0);
  constexpr size_t kNeeded = kFixedInfoOffset + sizeof(VS_FIXEDFILEINFO);
  // Comes before the other fields are read: 40 + 52 = 92 bytes are needed, and only the two length
  // bytes have been touched so far.
  if (blockLength < kNeeded) return FALSE;
  const std::string_view view(bytes, blockLength);
  if (word16(view, 2) != sizeof(VS_FIXEDFILEINFO)) return FALSE;
  // The count includes the terminator, so a longer key that merely begins the same way does not
  // match.
  for (size_t i = 0; i < std::size(kVersionInfoKey); ++i)
    if (word16(view, kVersionKeyOffset + 2 * i) != kVersionInfoKey[i]) return FALSE;
  if (word32(view, kFixedInfoOffset) != VS_FFI_SIGNATURE) return FALSE;
  *buffer = const_cast<char*>(bytes + kFixedInfoOffset);
  // The pointer set above leads into the caller's own block, so it is valid only as long as that
  // memory and is not freed separately.
  if (length != nullptr) *length = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}
