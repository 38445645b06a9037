#pragma once
// Package and patch files of the stand-in Windows Installer (rvinstaller.h): an SQLite database opened
// read-only, checked whole before it is trusted, with its summary information.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "winansi.h"

namespace rvPackage {

// One read-only connection to a package or patch file.
class Connection {
public:
  ~Connection();
  sqlite3* db() const { return m_db; }
  bool hasTable(const char* name) const;

private:
  friend std::shared_ptr<Connection> open(const std::string& ansiPath, DWORD& error);
  sqlite3* m_db = nullptr;
};

// Opens the file (a Windows path in the ANSI code page) read-only and checks it: ERROR_FILE_NOT_FOUND
// for a missing file, ERROR_OPEN_FAILED for one that is no sound package (a page missing, cut or changed,
// or a database SQLite finds damaged). Null on failure.
std::shared_ptr<Connection> open(const std::string& ansiPath, DWORD& error);

// The bytes a package's pages keep for their checksum, and the sealing of a package file written by
// SQLite with them: each page's checksum written into its last bytes. False when the file cannot be read
// or written or is no such database.
constexpr int kPageChecksumBytes = 4;
bool sealPages(const std::string& osPath);

// A summary property: a number or a text (UTF-8).
struct SummaryValue {
  bool isNumber = false;
  int number = 0;
  std::string text;
};
// The summary information of the file; empty when it has none.
std::map<UINT, SummaryValue> readSummary(const Connection& connection);

// The value of one row of the Property table (UTF-8); false when the row is missing or cannot be read.
bool readProperty(const Connection& connection, const char* property, std::string& value);

}  // namespace rvPackage
