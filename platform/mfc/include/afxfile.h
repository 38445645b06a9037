#pragma once
// Files: CFile over the OS file, CMemFile in memory, CStdioFile for text, CFileFind for folder listings.
// Paths may use either separator and are UTF-8 at the OS boundary. The share flags are accepted and not
// enforced (the OS has no mandatory sharing modes).
#include <memory>
#include <string>
#include <vector>

#include "afxexcept.h"
#include "afxobject.h"

struct CFileStatus {
  LONGLONG m_size;
  BYTE m_attribute;
  int64_t m_mtime;  // seconds since 1970
  TCHAR m_szFullName[MAX_PATH];
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
public:
  enum OpenFlags {
    modeRead = 0x00000,
    modeWrite = 0x00001,
    modeReadWrite = 0x00002,
    shareCompat = 0x00000,
    shareExclusive = 0x00010,
    shareDenyWrite = 0x00020,
    shareDenyRead = 0x00030,
    shareDenyNone = 0x00040,
    modeNoInherit = 0x00080,
    typeUnicode = 0x00400,
    modeCreate = 0x01000,
    modeNoTruncate = 0x02000,
    typeText = 0x04000,
    typeBinary = 0x08000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
  static const HANDLE hFileNull;

  CFile();
  // Opens the file or throws CFileException*.
  CFile(LPCTSTR fileName, UINT openFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE on failure, with the cause in *error when given (no exception).
  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buf, UINT count);
  virtual void Write(const void* buf, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual ULONGLONG GetPosition() const;
  virtual void Flush();
  virtual void Close();
  // Closes without throwing.
  virtual void Abort();
  BOOL IsOpen() const { return m_fd >= 0; }

  // The full path as opened (with backslashes), the name with extension, the name without it.
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(LPCTSTR path) { m_strFileName = path; }

  // Throw CFileException* on failure.
  static void Rename(LPCTSTR oldName, LPCTSTR newName);
  static void Remove(LPCTSTR fileName);
  static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);

  HANDLE m_hFile;

protected:
  [[noreturn]] void throwErrno(int e) const;
  int m_fd = -1;
  UINT m_nOpenFlags = 0;
  CString m_strFileName;
};

// A file in memory: grows by nGrowBytes, or works in a buffer given by the caller.
class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
public:
  explicit CMemFile(UINT growBytes = 1024);
  // Works in the caller's buffer; with growBytes 0 it cannot grow past `size` (CMemoryException*).
  CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
  // Hands the buffer to the caller (allocated with malloc when the file owned it) and empties the file.
  BYTE* Detach();

  BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return FALSE; }
  UINT Read(void* buf, UINT count) override;
  void Write(const void* buf, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override { return m_nFileSize; }
  void SetLength(ULONGLONG length) override;
  ULONGLONG GetPosition() const override { return m_nPosition; }
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }

private:
  void grow(size_t newSize);
  BYTE* m_lpBuffer = nullptr;
  size_t m_nBufferSize = 0;
  size_t m_nFileSize = 0;
  size_t m_nPosition = 0;
  UINT m_nGrowBytes;
  bool m_bAutoDelete = true;
};

// A text file read and written line by line. On disk lines end in CR LF (typeText, the default; LF
// alone is also read). The encoding is the ANSI code page (Windows-1251) unless typeUnicode asks for
// UTF-16LE; a new UTF-16LE file starts with the byte-order mark FF FE. When reading, a byte-order mark
// decides: FF FE gives UTF-16LE and EF BB BF gives UTF-8, whatever the flags. typeBinary writes and reads
// LF alone.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR fileName, UINT openFlags);

  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& line);
  // The next line with its "\n" (CR LF read as "\n"), at most maxChars-1 units; null at the end.
  virtual LPTSTR ReadString(LPTSTR buf, UINT maxChars);
  // Writes the text; each "\n" becomes the line end of the mode.
  virtual void WriteString(LPCTSTR text);

  UINT Read(void* buf, UINT count) override;
  void Write(const void* buf, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  void Close() override;

private:
  enum class Encoding { Ansi, Utf16, Utf8 };
  bool readUnit(char16_t& c);
  bool readByte(BYTE& b);
  void dropReadAhead();
  void detectEncoding();
  Encoding m_encoding = Encoding::Ansi;
  bool m_encodingKnown = false;
  std::vector<BYTE> m_readAhead;
  size_t m_readPos = 0;
  bool m_pendingUnitValid = false;
  char16_t m_pendingUnit = 0;
};

// Lists the entries of a folder that match a pattern with * and ? in its last part (case-insensitive;
// "*.*" matches every name). FindNextFile returns FALSE on the last entry, as in MFC.
class CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
public:
  CFileFind() = default;
  ~CFileFind() override = default;
  BOOL FindFile(LPCTSTR pattern = nullptr, DWORD flags = 0);
  BOOL FindNextFile();
  void Close();
  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return m_root; }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;
  BOOL IsReadOnly() const;
  // True for a link (reported as a reparse point, as on Windows); IsDirectory tells what it points at.
  BOOL IsReparsePoint() const;

private:
  struct Entry {
    CString name;
    bool directory;
    ULONGLONG length;
    bool readOnly;
    bool link = false;
  };
  std::vector<Entry> m_entries;
  size_t m_next = 0;
  ptrdiff_t m_current = -1;
  CString m_root;
};
