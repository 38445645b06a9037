// CArchive: MFC's archive byte layouts over a CFile.
#include <algorithm>
#include <cstring>

#include "afx.h"

// Buffers bytes between callers and a file, and turns objects, classes, counts and strings into
// tagged binary records and back. Storing collects bytes in m_buffer until Flush hands them to the
// file, while loading refills the same buffer and consumes it from m_nBufPos. Object graphs rest
// on both directions numbering classes and objects in the same order: m_storeMap gives the index
// to write, and m_loadArray with m_loadIsClass resolves it on reading. Close must run while the
// file still exists, because it writes pending bytes or seeks back over unread ones.
CArchive::CArchive(CFile* file, UINT mode, int bufSize, void*)
    : m_pFile(file), m_nMode(mode), m_nBufSize(static_cast<size_t>(std::max(bufSize, 128))) {
  if (!file) AfxThrowInvalidArgException();
  m_strFileName = file->GetFilePath();
  // Slot 0 is taken before anything is loaded, so tag 0 resolves to a null pointer and the first
  // class or object read gets index 1.
  m_loadArray.push_back(nullptr);  // index 0: the null object
  m_loadIsClass.push_back(false);
}

CArchive::~CArchive() {
  // An archive that is closed, aborted or marked bNoFlushOnDelete is left alone, so its pending
  // bytes are not written here.
  if (m_closed || (m_nMode & bNoFlushOnDelete)) return;
  // Close can throw through Flush, and an exception must not leave a destructor, so errors end
  // here. A caller who needs to know about a failed final write has to call Close itself.
  try {
    Close();
  } catch (CException* e) { e->Delete(); } catch (...) {
  }
}

// When loading, empty means that all buffered bytes were consumed, not that the file has ended.
// When storing, it means that nothing waits to be written.
BOOL CArchive::IsBufferEmpty() const { return IsLoading() ? m_nBufPos >= m_buffer.size() : m_buffer.empty(); }

UINT CArchive::GetObjectSchema() {
  UINT schema = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);  // as in MFC, the schema can be asked once per object
  return schema;
}

void CArchive::requireStoring() const {
  // The closed check comes first because Close and Abort set m_pFile to null, and no later step
  // may reach the file after that.
  if (m_closed) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
  if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

void CArchive::requireLoading() const {
  if (m_closed) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
  if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
}

void CArchive::writeBytes(const void* data, size_t count) {
  requireStoring();
  const BYTE* p = static_cast<const BYTE*>(data);
  m_buffer.insert(m_buffer.end(), p, p + count);
  // The size is a threshold, not a limit: one large write grows the buffer past it and is then
  // flushed whole.
  if (m_buffer.size() >= m_nBufSize) Flush();
}

void CArchive::fill() {
  // Consumed bytes are dropped and unread ones move to the front, so the next block lands directly
  // behind them.
  if (m_nBufPos > 0) {
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_nBufPos));
    m_nBufPos = 0;
  }
  if (m_eof) return;
  size_t old = m_buffer.size();
  m_buffer.resize(old + m_nBufSize);
  UINT got = m_pFile->Read(m_buffer.data() + old, static_cast<UINT>(m_nBufSize));
  // The buffer shrinks to what really arrived; otherwise readers would take the zero filler for
  // file data.
  m_buffer.resize(old + got);
  // Only a read of zero bytes marks the end, since a short read may be followed by more. Flush
  // clears the mark again.
  if (got == 0) m_eof = true;
}

// Delivers exactly count bytes or throws endOfFile. Bytes copied before the throw stay consumed. A
// request may span several refills.
void CArchive::readExact(void* data, size_t count) {
  requireLoading();
  BYTE* out = static_cast<BYTE*>(data);
  while (count > 0) {
    if (m_nBufPos >= m_buffer.size()) {
      fill();
      if (m_nBufPos >= m_buffer.size()) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    }
    size_t n = std::min(count, m_buffer.size() - m_nBufPos);
    std::memcpy(out, m_buffer.data() + m_nBufPos, n);
    m_nBufPos += n;
    out += n;
    count -= n;
  }
}

// Unlike readExact, running out of data is no error here: the return value is the number of bytes
// copied, and callers compare it with what they asked for.
UINT CArchive::Read(void* buf, UINT count) {
  requireLoading();
  BYTE* out = static_cast<BYTE*>(buf);
  UINT done = 0;
  while (done < count) {
    if (m_nBufPos >= m_buffer.size()) {
      fill();
      if (m_nBufPos >= m_buffer.size()) break;
    }
    size_t n = std::min<size_t>(count - done, m_buffer.size() - m_nBufPos);
    std::memcpy(out + done, m_buffer.data() + m_nBufPos, n);
    m_nBufPos += n;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CArchive::Write(const void* buf, UINT count) {
  // Zero bytes return before the pointer and mode checks, so a null pointer is accepted with an
  // empty range.
  if (count == 0) return;
  if (!buf) AfxThrowInvalidArgException();
  writeBytes(buf, count);
}

CArchive& CArchive::operator>>(bool& v) {
  BYTE b = 0;
  readRaw(b);
  v = b != 0;
  return *this;
}

// Writes the bare UTF-16 units without length or terminator, so the reader needs a line break in
// the text to find its end. Null writes nothing.
void CArchive::WriteString(LPCTSTR s) {
  if (s) Write(s, static_cast<UINT>(rv::strLen(s) * sizeof(char16_t)));
}

// Reads one UTF-16 unit at a time up to a line feed or the end of the data, and drops the line
// feed and a carriage return before it. An empty line gives TRUE with an empty string; FALSE means
// that no unit was left.
BOOL CArchive::ReadString(CString& s) {
  requireLoading();
  std::u16string line;
  char16_t c;
  bool any = false;
  while (Read(&c, sizeof c) == sizeof c) {
    any = true;
    if (c == u'\n') break;
    line += c;
  }
  if (!line.empty() && line.back() == u'\r') line.pop_back();
  s = CString(std::move(line));
  return any ? TRUE : FALSE;
}

void CArchive::Flush() {
  if (m_closed) return;
  if (IsStoring()) {
    if (!m_buffer.empty()) {
      std::vector<BYTE> pending;
      // The bytes leave m_buffer before the write, so if the write throws, a later Flush or the
      // destructor does not send them a second time.
      pending.swap(m_buffer);
      m_pFile->Write(pending.data(), static_cast<UINT>(pending.size()));
    }
    m_pFile->Flush();
    return;
  }
  // Loading: give back what was read ahead, so that the file stands at the archive's position.
  size_t ahead = m_buffer.size() - m_nBufPos;
  // With 4096 bytes buffered and 100 consumed, this seeks back 3996 bytes. Code that uses the file
  // directly then continues where the archive stopped.
  if (ahead > 0) m_pFile->Seek(-static_cast<LONGLONG>(ahead), CFile::current);
  m_buffer.clear();
  m_nBufPos = 0;
  m_eof = false;
}

void CArchive::Close() {
  if (m_closed) return;
  // Flush has to come before m_closed is set, as it does nothing on a closed archive. If it
  // throws, the archive stays open.
  Flush();
  m_closed = true;
  m_pFile = nullptr;
}

// Drops pending or read-ahead bytes without touching the file, so nothing is written and the file
// position is not corrected. The destructor then has nothing to do.
void CArchive::Abort() {
  m_buffer.clear();
  m_nBufPos = 0;
  m_closed = true;
  m_pFile = nullptr;
}

// Uses the smallest of three widths, with the all-ones value of each width announcing the next. 5
// is one WORD; 0xFFFF itself cannot be a plain WORD, so it becomes WORD 0xFFFF followed by DWORD
// 0x0000FFFF.
void CArchive::WriteCount(DWORD_PTR count) {
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  if (count < 0xFFFFFFFF) {
    *this << static_cast<DWORD>(count);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<uint64_t>(count);
}

DWORD_PTR CArchive::ReadCount() {
  WORD w;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD d;
  *this >> d;
  if (d != 0xFFFFFFFF) return d;
  uint64_t q;
  *this >> q;
  return static_cast<DWORD_PTR>(q);
}

// Gives an object an index without writing or reading its contents, so later references to it can
// be stored as a number. Both directions must call it at the same point, or all following indexes
// shift.
void CArchive::MapObject(const CObject* object) {
  if (IsStoring()) {
    if (object && m_storeMap.find(object) == m_storeMap.end()) m_storeMap[object] = m_nMapCount++;
  } else {
    addLoaded(const_cast<CObject*>(object), false);
  }
}

void CArchive::addLoaded(void* entry, bool isClass) {
  // The limit bounds the table, and both vectors grow together so that one index fits both.
  if (m_loadArray.size() > nMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
  m_loadArray.push_back(entry);
  m_loadIsClass.push_back(isClass);
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
  requireStoring();
  if (!cls || !cls->IsSerializable()) AfxThrowNotSupportedException();
  auto known = m_storeMap.find(cls);
  if (known != m_storeMap.end()) {
    DWORD index = known->second;
    // Small indexes fit into one WORD beside the class bit. Larger ones need the wBigObjectTag
    // escape and a DWORD that carries its own class bit.
    if (index < wBigObjectTag) {
      *this << static_cast<WORD>(wClassTag | index);
    } else {
      *this << wBigObjectTag << static_cast<DWORD>(dwBigClassTag | index);
    }
    return;
  }
  *this << wNewClassTag;
  cls->Store(*this);
  // The class takes its number after its description and before the object that caused it, which
  // is the order in which ReadClass and ReadObject fill m_loadArray.
  m_storeMap[cls] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* object) {
  requireStoring();
  if (!object) {
    *this << wNullTag;
    return;
  }
  auto known = m_storeMap.find(object);
  if (known != m_storeMap.end()) {
    DWORD index = known->second;
    if (index < wBigObjectTag) {
      *this << static_cast<WORD>(index);
    } else {
      *this << wBigObjectTag << index;
    }
    return;
  }
  WriteClass(object->GetRuntimeClass());
  // The object is numbered before its contents are written. A cycle leading back to it then finds
  // it in the map and writes an index instead of recursing without end.
  m_storeMap[object] = m_nMapCount++;
  const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::SerializeClass(const CRuntimeClass* cls) {
  if (IsStoring()) WriteClass(cls);
  else ReadClass(cls, &m_nObjectSchema);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag) {
  requireLoading();
  WORD tag;
  *this >> tag;
  DWORD obTag;
  if (tag == wBigObjectTag) {
    *this >> obTag;
  } else {
    // Widens a WORD tag to the DWORD form by moving the class bit from bit 15 to bit 31: 0x8003
    // becomes 0x80000003, and 0x0005 stays 5. The tests below then handle both sizes alike.
    obTag = (static_cast<DWORD>(tag & wClassTag) << 16) | (tag & ~wClassTag);
  }
  if (!(obTag & dwBigClassTag)) {
    // An object tag where a class was expected.
    if (!objectTag) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    *objectTag = obTag;
    return nullptr;
  }
  CRuntimeClass* cls = nullptr;
  UINT loadedSchema = 0;
  if (tag == wNewClassTag) {
    cls = CRuntimeClass::Load(*this, &loadedSchema);
    if (!cls) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // A stored schema that differs from the program's is accepted only for classes marked
    // VERSIONABLE_SCHEMA, whose Serialize can ask for it through GetObjectSchema.
    if ((cls->m_wSchema & ~VERSIONABLE_SCHEMA) != loadedSchema) {
      if (!(cls->m_wSchema & VERSIONABLE_SCHEMA)) AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
    }
    addLoaded(cls, true);
  } else {
    DWORD index = obTag & ~dwBigClassTag;
    // Index 0 is the null object and never a class. The m_loadIsClass test keeps an object's
    // pointer from being cast to a class.
    if (index == 0 || index >= m_loadArray.size() || !m_loadIsClass[index])
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    cls = static_cast<CRuntimeClass*>(m_loadArray[index]);
    loadedSchema = cls->m_wSchema & ~VERSIONABLE_SCHEMA;
  }
  if (requested && !cls->IsDerivedFrom(requested)) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  if (schema) *schema = loadedSchema;
  return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
  requireLoading();
  UINT schema = 0;
  DWORD obTag = 0;
  CRuntimeClass* cls = ReadClass(requested, &schema, &obTag);
  if (!cls) {
    // A reference must point at an existing entry that is not a class. Tag 0 passes and yields
    // null.
    if (obTag >= m_loadArray.size() || m_loadIsClass[obTag])
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    CObject* object = static_cast<CObject*>(m_loadArray[obTag]);
    if (object && requested && !object->IsKindOf(requested))
      AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    return object;
  }
  CObject* object = cls->CreateObject();
  if (!object) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  // Registered before Serialize, so references back to this object from its own contents resolve
  // to it.
  addLoaded(object, false);
  // Serialize may read nested objects, each of which sets its own schema; saving and restoring
  // keeps the outer object's value intact.
  UINT savedSchema = m_nObjectSchema;
  m_nObjectSchema = schema;
  try {
    object->Serialize(*this);
  } catch (...) {
    // The object is not handed out: drop it from the map and free it before passing the error on.
    for (size_t i = 0; i < m_loadArray.size(); ++i)
      if (m_loadArray[i] == object) m_loadArray[i] = nullptr;
    delete object;
    m_nObjectSchema = savedSchema;
    throw;
  }
  m_nObjectSchema = savedSchema;
  return object;
}

CArchive& operator<<(CArchive& ar, const CObject* object) {
  ar.WriteObject(object);
  return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object) {
  object = ar.ReadObject(nullptr);
  return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& object) {
  object = ar.ReadObject(nullptr);
  return ar;
}

void AfxWriteStringLength(CArchive& ar, ULONGLONG length, BOOL unicode) {
  // This pair marks two-byte characters. The length that follows uses the same steps as for
  // one-byte text: 3 characters give 0xFF, 0xFFFE, 3.
  if (unicode) ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
  if (length < 0xFF) {
    ar << static_cast<BYTE>(length);
    return;
  }
  ar << static_cast<BYTE>(0xFF);
  // The WORD step ends below 0xFFFE, because that value is the two-byte marker; a length of 0xFFFE
  // goes out as a DWORD.
  if (length < 0xFFFE) {
    ar << static_cast<WORD>(length);
    return;
  }
  ar << static_cast<WORD>(0xFFFF);
  if (length < 0xFFFFFFFF) {
    ar << static_cast<DWORD>(length);
    return;
  }
  ar << static_cast<DWORD>(0xFFFFFFFF) << static_cast<uint64_t>(length);
}

// Returns the length in characters, not bytes, and sets charSize to 1 or 2 so the caller can work
// out the byte count.
ULONGLONG AfxReadStringLength(CArchive& ar, int& charSize) {
  charSize = 1;
  BYTE b;
  ar >> b;
  if (b < 0xFF) return b;
  WORD w;
  ar >> w;
  if (w == 0xFFFE) {
    charSize = 2;
    ar >> b;
    if (b < 0xFF) return b;
    ar >> w;
  }
  if (w < 0xFFFF) return w;
  DWORD d;
  ar >> d;
  if (d < 0xFFFFFFFF) return d;
  uint64_t q;
  ar >> q;
  return q;
}

namespace {

// Reads `count` units of `unitSize` bytes in blocks, so that a damaged length cannot make the reader
// reserve memory for data that is not there: the end of the file comes first.
std::string readBlocks(CArchive& ar, ULONGLONG count, size_t unitSize) {
  std::string bytes;
  ULONGLONG remaining = count * unitSize;
  // Dividing back detects a product that wrapped around, which would otherwise read far fewer
  // bytes than the length promises.
  if (unitSize && remaining / unitSize != count) AfxThrowArchiveException(CArchiveException::badIndex);
  char block[4096];
  while (remaining > 0) {
    UINT n = static_cast<UINT>(std::min<ULONGLONG>(remaining, sizeof block));
    if (ar.Read(block, n) != n) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    bytes.append(block, n);
    remaining -= n;
  }
  return bytes;
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& s) {
  // The length counts UTF-16 units, so the byte count of the write below is twice as large.
  AfxWriteStringLength(ar, static_cast<ULONGLONG>(s.GetLength()), TRUE);
  ar.Write(s.GetString(), static_cast<UINT>(s.GetLength() * sizeof(char16_t)));
  return ar;
}

CArchive& operator>>(CArchive& ar, CString& s) {
  int charSize = 1;
  ULONGLONG length = AfxReadStringLength(ar, charSize);
  std::string bytes = readBlocks(ar, length, static_cast<size_t>(charSize));
  // Either character width is accepted whatever the target type, so text stored from a CStringA
  // can be loaded into a CString and is converted here.
  if (charSize == 1) {
    s = CString::FromAnsi(bytes);
  } else {
    // The text is allocated only after readBlocks has delivered all its bytes, so its size is
    // backed by real data.
    std::u16string text(static_cast<size_t>(length), u'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    s = CString(std::move(text));
  }
  return ar;
}

CArchive& operator<<(CArchive& ar, const CStringA& s) {
  AfxWriteStringLength(ar, static_cast<ULONGLONG>(s.GetLength()), FALSE);
  ar.Write(s.GetString(), static_cast<UINT>(s.GetLength()));
  return ar;
}

CArchive& operator>>(CArchive& ar, CStringA& s) {
  int charSize = 1;
  ULONGLONG length = AfxReadStringLength(ar, charSize);
  std::string bytes = readBlocks(ar, length, static_cast<size_t>(charSize));
  if (charSize == 1) {
    s = CStringA(std::move(bytes));
  } else {
    std::u16string text(static_cast<size_t>(length), u'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    s = CStringA(CString(std::move(text)));
  }
  return ar;
}

// Going through CString adds the length prefix, so operator>> can read the text back, unlike the
// output of WriteString.
CArchive& CArchive::operator<<(const char16_t* s) { return *this << CString(s); }

CArchive& CArchive::operator<<(const char* s) { return *this << CStringA(s); }
