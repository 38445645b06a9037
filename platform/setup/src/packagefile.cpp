// Package and patch files: opened read-only with SQLite's defences for files from outside, checked
// whole, and read.
#include "packagefile.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "rvtext.h"

namespace rvPackage {

namespace {

// The file's path as an SQLite URI, every byte but the unreserved ones escaped.
std::string fileUri(const std::string& osPath) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : osPath) {
    // The zero test is needed because strchr also finds the terminator of its list, which would
    // let a zero byte through unescaped.
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            (c != 0 && std::strchr("/-._~", c) != nullptr);
    if (unreserved) {
      uri += static_cast<char>(c);
    } else {
      // Two hexadecimal digits, high half first: a space, 0x20, becomes "%20". Escaping '?', '#'
      // and '%' keeps a file name from ending the path early or being taken for an escape itself.
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  // The file never changes while it is read: no locks, no journal, nothing written beside it.
  return uri + "?immutable=1";
}

// Limits for a file from outside: no text or statement of unbounded size, no deep expressions.
void limitConnection(sqlite3* db) {
  // These settings go on before soundFile runs the first query that reads the schema, so the
  // file's own triggers, views and schema functions are already restricted by then.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  // A text or blob may have at most 1 MiB and a statement 64 KiB; SQLite reports an error beyond
  // that, and the readers below take it as the end of the rows or as a missing value.
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 1 << 16);
  sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 100);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
}

// SQLite's structural check of every page: true only for "ok".
bool soundFile(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(check) == SQLITE_ROW;
  const auto* answer = ok ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
  // A sound file gives exactly one row, "ok", while a damaged one gives its problems as rows. The
  // answer is compared before the next step, because stepping invalidates the text pointer.
  ok = answer != nullptr && std::strcmp(answer, "ok") == 0 && sqlite3_step(check) == SQLITE_DONE;
  sqlite3_finalize(check);
  return ok;
}

// 64 MiB. The whole file is held in memory for the checksums, so this also bounds the memory a
// package can take.
constexpr size_t kMaxPackageBytes = size_t(64) << 20;
constexpr char kSqliteMagic[] = "SQLite format 3";  // with its terminator, the first 16 bytes of the file

// The common CRC-32, worked bit by bit with the reflected polynomial. 0u - (crc & 1u) is all ones
// or zero, so the polynomial is applied only when the bit shifted out is set. sealPages and
// wholePackage must both use it over the same bytes.
uint32_t pageChecksum(const unsigned char* page, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) {
    crc ^= page[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The page size of a file that begins as a package should, or 0.
size_t packagePageSize(const std::string& bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 100 || std::memcmp(b, kSqliteMagic, sizeof kSqliteMagic) != 0) return 0;
  // Stored high byte first: 0x10 0x00 is 4096. 65536 does not fit in two bytes, so the format
  // writes it as 1.
  size_t size = (size_t(b[16]) << 8) | b[17];
  if (size == 1) size = 65536;
  // The size must be a power of two, and byte 20, the space SQLite leaves free at the end of each
  // page, must be exactly the checksum's size; otherwise the checksums would lie over page
  // content.
  if (size < 512 || (size & (size - 1)) != 0 || b[20] != kPageChecksumBytes) return 0;
  return size;
}

// Whether the file is whole: as many pages as its header counts, each with its checksum right.
bool wholePackage(const std::string& bytes) {
  const size_t pageSize = packagePageSize(bytes);
  if (pageSize == 0 || bytes.size() % pageSize != 0) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // The header's page count, high byte first. Comparing it with the real size finds a file cut at
  // a page boundary, where every remaining checksum would still be right.
  const uint32_t pages = (uint32_t(b[28]) << 24) | (uint32_t(b[29]) << 16) | (uint32_t(b[30]) << 8) | b[31];
  if (pages != bytes.size() / pageSize) return false;
  for (size_t at = 0; at < bytes.size(); at += pageSize) {
    // The checksum covers the page up to these last bytes, never itself.
    const unsigned char* stored = b + at + pageSize - kPageChecksumBytes;
    const uint32_t expected =
        uint32_t(stored[0]) | (uint32_t(stored[1]) << 8) | (uint32_t(stored[2]) << 16) | (uint32_t(stored[3]) << 24);
    if (pageChecksum(b + at, pageSize - kPageChecksumBytes) != expected) return false;
  }
  return true;
}

bool readPackageBytes(const std::string& os, std::string& bytes) {
  std::FILE* file = std::fopen(os.c_str(), "rb");
  if (file == nullptr) return false;
  char chunk[65536];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() <= kMaxPackageBytes) bytes.append(chunk, n);
  std::fclose(file);
  // The loop stops once the limit is passed, so at most one chunk beyond it is held. Exactly 64
  // MiB is still accepted.
  return bytes.size() <= kMaxPackageBytes;
}

}  // namespace

// Works on the whole file in memory and writes it back in place, so no connection should be using
// it. The database must already have been made with the reserved bytes, since packagePageSize
// refuses it otherwise.
bool sealPages(const std::string& os) {
  std::string bytes;
  if (!readPackageBytes(os, bytes)) return false;
  const size_t pageSize = packagePageSize(bytes);
  if (pageSize == 0 || bytes.size() % pageSize != 0) return false;
  auto* b = reinterpret_cast<unsigned char*>(bytes.data());
  for (size_t at = 0; at < bytes.size(); at += pageSize) {
    const uint32_t sum = pageChecksum(b + at, pageSize - kPageChecksumBytes);
    // Least significant byte first, as wholePackage reads it: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) b[at + pageSize - kPageChecksumBytes + i] = static_cast<unsigned char>(sum >> (8 * i));
  }
  std::FILE* file = std::fopen(os.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; its result matters
  // because buffered bytes may fail only then.
  return std::fclose(file) == 0 && written;
}

// Also runs for a connection whose opening failed: SQLite usually hands out a handle even then,
// and closing a null one does nothing.
Connection::~Connection() { sqlite3_close(m_db); }

bool Connection::hasTable(const char* name) const {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_schema WHERE type='table' AND name=?1", -1, &query, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_bind_text(query, 1, name, -1, SQLITE_STATIC);
  const bool found = sqlite3_step(query) == SQLITE_ROW;
  sqlite3_finalize(query);
  return found;
}

// The checks run from cheap to costly: existence, kind of file, size and checksums, then SQLite's
// own check. SQLite does not open a file whose pages fail the checksums.
std::shared_ptr<Connection> open(const std::string& ansiPath, DWORD& error) {
  const std::string os = rv::osPath(rv::fromCp1251(ansiPath));
  struct stat st;
  if (ansiPath.empty() || ::stat(os.c_str(), &st) != 0) {
    error = ERROR_FILE_NOT_FOUND;
    return nullptr;
  }
  // Set ahead of the remaining steps, so that each early return below reports it; only the end
  // replaces it with success.
  error = ERROR_OPEN_FAILED;
  std::string bytes;
  if (!S_ISREG(st.st_mode) || !readPackageBytes(os, bytes) || !wholePackage(bytes)) return nullptr;
  std::shared_ptr<Connection> connection(new Connection());
  if (sqlite3_open_v2(fileUri(os).c_str(), &connection->m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
      SQLITE_OK)
    return nullptr;
  limitConnection(connection->m_db);
  if (!soundFile(connection->m_db)) return nullptr;
  error = ERROR_SUCCESS;
  return connection;
}

std::map<UINT, SummaryValue> readSummary(const Connection& connection) {
  std::map<UINT, SummaryValue> summary;
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(connection.db(), "SELECT `PropertyId`, `Value` FROM `_SummaryInformation`", -1, &query,
                         nullptr) != SQLITE_OK)
    return summary;
  while (sqlite3_step(query) == SQLITE_ROW) {
    const sqlite3_int64 id = sqlite3_column_int64(query, 0);
    // Ids outside 16 bits are skipped, which also keeps the cast to UINT below from changing the
    // value.
    if (id < 0 || id > 0xFFFF) continue;
    SummaryValue value;
    switch (sqlite3_column_type(query, 1)) {
      case SQLITE_INTEGER:
        value.isNumber = true;
        value.number = static_cast<int>(sqlite3_column_int64(query, 1));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        // The text is fetched before its size, since sqlite3_column_bytes then counts the bytes of
        // that UTF-8 form. Taking the length from SQLite keeps zero bytes inside the value.
        value.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(query, 1)));
        break;
      }
      // Continues the row loop, not the switch, so a null, real or blob value leaves no entry in
      // the map.
      default: continue;
    }
    summary[static_cast<UINT>(id)] = value;
  }
  sqlite3_finalize(query);
  return summary;
}

// Leaves the value untouched when no row matches. A row holding null counts as found and gives an
// empty text.
bool readProperty(const Connection& connection, const char* property, std::string& value) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(connection.db(), "SELECT `Value` FROM `Property` WHERE `Property`=?1", -1, &query, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_bind_text(query, 1, property, -1, SQLITE_STATIC);
  const bool found = sqlite3_step(query) == SQLITE_ROW;
  if (found) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(query, 0)));
  }
  sqlite3_finalize(query);
  return found;
}

}  // namespace rvPackage
