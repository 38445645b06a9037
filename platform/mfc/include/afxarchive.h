#pragma once
// CArchive: MFC's binary serialisation over a CFile, byte for byte as MFC writes it. Numbers are
// little-endian with no alignment, padding or type tags; strings, counts, classes and objects use MFC's
// tagged forms (see the member comments). A read past the end throws CArchiveException::endOfFile as
// a pointer, as MFC does.
#include <map>
#include <memory>
#include <vector>

#include "afxexcept.h"
#include "afxobject.h"

class CFile;

class CArchive {
public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // Tags of the object stream.
  static constexpr WORD wNullTag = 0;            // null object
  static constexpr WORD wNewClassTag = 0xFFFF;   // a class record follows
  static constexpr WORD wClassTag = 0x8000;      // with a class index in the low bits
  static constexpr WORD wBigObjectTag = 0x7FFF;  // a 32-bit tag follows
  static constexpr DWORD dwBigClassTag = 0x80000000;
  static constexpr UINT nMaxMapCount = 0x3FFFFFFE;

  // The file stays owned by the caller; nBufSize is the transfer block (at least 128 bytes).
  CArchive(CFile* file, UINT mode, int bufSize = 4096, void* buf = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsByteSwapping() const { return FALSE; }
  BOOL IsBufferEmpty() const;
  CFile* GetFile() const { return m_pFile; }
  UINT GetObjectSchema();
  void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

  // Raw bytes. Read returns how many bytes it could read (fewer at the end of the file; no exception).
  UINT Read(void* buf, UINT count);
  void Write(const void* buf, UINT count);
  // Text lines of 16-bit characters; WriteString writes no terminator, ReadString reads up to "\n".
  void WriteString(LPCTSTR s);
  BOOL ReadString(CString& s);
  void Flush();
  void Close();
  // Ends the archive without writing what is buffered (used after an exception).
  void Abort();

  CArchive& operator<<(BYTE v) { return writeRaw(v); }
  CArchive& operator<<(char v) { return writeRaw(v); }
  CArchive& operator<<(signed char v) { return writeRaw(v); }
  CArchive& operator<<(bool v) { return writeRaw(static_cast<BYTE>(v ? 1 : 0)); }
  CArchive& operator<<(WORD v) { return writeRaw(v); }
  CArchive& operator<<(short v) { return writeRaw(v); }
  CArchive& operator<<(char16_t v) { return writeRaw(v); }
  CArchive& operator<<(int v) { return writeRaw(v); }       // also LONG and INT: 32-bit
  CArchive& operator<<(unsigned v) { return writeRaw(v); }  // also DWORD and UINT: 32-bit
  CArchive& operator<<(int64_t v) { return writeRaw(v); }
  CArchive& operator<<(uint64_t v) { return writeRaw(v); }
  CArchive& operator<<(long long v) { return writeRaw(static_cast<int64_t>(v)); }
  CArchive& operator<<(unsigned long long v) { return writeRaw(static_cast<uint64_t>(v)); }
  CArchive& operator<<(float v) { return writeRaw(v); }
  CArchive& operator<<(double v) { return writeRaw(v); }
  // Text literals go in the string forms (as CString and CStringA would), never as a pointer's truth value.
  CArchive& operator<<(const char16_t* s);
  CArchive& operator<<(const char* s);
  CArchive& operator<<(const void*) = delete;

  CArchive& operator>>(BYTE& v) { return readRaw(v); }
  CArchive& operator>>(char& v) { return readRaw(v); }
  CArchive& operator>>(signed char& v) { return readRaw(v); }
  CArchive& operator>>(bool& v);
  CArchive& operator>>(WORD& v) { return readRaw(v); }
  CArchive& operator>>(short& v) { return readRaw(v); }
  CArchive& operator>>(char16_t& v) { return readRaw(v); }
  CArchive& operator>>(int& v) { return readRaw(v); }
  CArchive& operator>>(unsigned& v) { return readRaw(v); }
  CArchive& operator>>(int64_t& v) { return readRaw(v); }
  CArchive& operator>>(uint64_t& v) { return readRaw(v); }
  CArchive& operator>>(long long& v) { return readRaw(v); }
  CArchive& operator>>(unsigned long long& v) { return readRaw(v); }
  CArchive& operator>>(float& v) { return readRaw(v); }
  CArchive& operator>>(double& v) { return readRaw(v); }

  // Counts: a WORD under 0xFFFF; else 0xFFFF and a DWORD under 0xFFFFFFFF; else that and a 64-bit count.
  void WriteCount(DWORD_PTR count);
  DWORD_PTR ReadCount();

  // Objects: a null tag, a reference to an object written before (its index, counted from 1 over classes
  // and objects together), or its class (new-class tag 0xFFFF, schema, name; or a class index tag
  // 0x8000|index) followed by the object's own Serialize.
  void WriteObject(const CObject* object);
  // Reads an object written by WriteObject; `requested` (may be null) is the class the object must be
  // of. Throws badClass for an unknown or unexpected class, badIndex for a reference out of range and
  // badSchema for a schema that differs from the class's (unless the class is versionable).
  CObject* ReadObject(const CRuntimeClass* requested);
  void WriteClass(const CRuntimeClass* cls);
  CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr,
                           DWORD* objectTag = nullptr);
  void SerializeClass(const CRuntimeClass* cls);
  // Makes an object known so that later references to it are written (or read) as references.
  void MapObject(const CObject* object);

  void SetStoreParams(UINT = 2048, UINT = 1024) {}
  void SetLoadParams(UINT = 1024) {}

  CString m_strFileName;
  void* m_pDocument = nullptr;
  BOOL m_bForceFlat = TRUE;

private:
  template <class T>
  CArchive& writeRaw(const T& v) {
    writeBytes(&v, sizeof v);  // the host is little-endian, as the archive format is
    return *this;
  }
  template <class T>
  CArchive& readRaw(T& v) {
    readExact(&v, sizeof v);
    return *this;
  }
  void writeBytes(const void* data, size_t count);
  void readExact(void* data, size_t count);
  void fill();
  void requireStoring() const;
  void requireLoading() const;
  void addLoaded(void* entry, bool isClass);

  CFile* m_pFile;
  UINT m_nMode;
  size_t m_nBufSize;
  std::vector<BYTE> m_buffer;  // store: bytes not yet written; load: bytes read ahead
  size_t m_nBufPos = 0;        // load: next unread byte in m_buffer
  bool m_closed = false;
  bool m_eof = false;
  UINT m_nObjectSchema = static_cast<UINT>(-1);
  // Store side: index of every class and object written; load side: entries by index (0 = null).
  std::map<const void*, DWORD> m_storeMap;
  DWORD m_nMapCount = 1;
  std::vector<void*> m_loadArray;
  std::vector<bool> m_loadIsClass;
};

CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
CArchive& operator>>(CArchive& ar, const CObject*& object);

// Strings: CString always in the 16-bit form (0xFF, 0xFFFE, then the length), CStringA in the 8-bit form;
// the length is a BYTE under 0xFF, else 0xFF and a WORD under 0xFFFE, else 0xFFFF and a DWORD under
// 0xFFFFFFFF, else that and a 64-bit length. Reading accepts both forms (8-bit text in the ANSI code page).
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);
CArchive& operator<<(CArchive& ar, const CStringA& s);
CArchive& operator>>(CArchive& ar, CStringA& s);
// The length prefix alone; `unicode` adds the 16-bit marker. Reading gives the character size (1 or 2).
void AfxWriteStringLength(CArchive& ar, ULONGLONG length, BOOL unicode);
ULONGLONG AfxReadStringLength(CArchive& ar, int& charSize);
