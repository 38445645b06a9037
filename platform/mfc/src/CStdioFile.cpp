// CStdioFile: line-oriented text over CFile, with the encodings and line ends described in afxfile.h.
#include <cstring>

#include "afx.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  m_readAhead.clear();
  m_readPos = 0;
  m_pendingUnitValid = false;
  m_encodingKnown = false;
  m_encoding = (openFlags & typeUnicode) ? Encoding::Utf16 : Encoding::Ansi;
  if (!CFile::Open(fileName, openFlags, error)) return FALSE;
  // A new or emptied UTF-16 file gets its byte-order mark.
  if ((openFlags & typeUnicode) && (openFlags & 3) != modeRead && CFile::GetLength() == 0) {
    static const BYTE kBom[2] = {0xFF, 0xFE};
    CFile::Write(kBom, 2);
    m_encodingKnown = true;
  }
  return TRUE;
}

void CStdioFile::dropReadAhead() {
  size_t ahead = m_readAhead.size() - m_readPos;
  m_readAhead.clear();
  m_readPos = 0;
  m_pendingUnitValid = false;
  if (ahead > 0 && m_fd >= 0) CFile::Seek(-static_cast<LONGLONG>(ahead), current);
}

bool CStdioFile::readByte(BYTE& b) {
  if (m_readPos >= m_readAhead.size()) {
    m_readAhead.resize(8192);
    m_readPos = 0;
    UINT n = CFile::Read(m_readAhead.data(), static_cast<UINT>(m_readAhead.size()));
    m_readAhead.resize(n);
    if (n == 0) return false;
  }
  b = m_readAhead[m_readPos++];
  return true;
}

void CStdioFile::detectEncoding() {
  if (m_encodingKnown) return;
  m_encodingKnown = true;
  // Only at the start of the file does a byte-order mark count.
  if (GetPosition() != 0) return;
  BYTE b0 = 0, b1 = 0, b2 = 0;
  if (!readByte(b0)) return;
  if (!readByte(b1)) {
    m_readPos -= 1;
    return;
  }
  if (b0 == 0xFF && b1 == 0xFE) {
    m_encoding = Encoding::Utf16;
    return;
  }
  if (b0 == 0xEF && b1 == 0xBB && readByte(b2)) {
    if (b2 == 0xBF) {
      m_encoding = Encoding::Utf8;
      return;
    }
    m_readPos -= 1;
  }
  m_readPos -= 2;
}

bool CStdioFile::readUnit(char16_t& c) {
  if (m_pendingUnitValid) {
    m_pendingUnitValid = false;
    c = m_pendingUnit;
    return true;
  }
  detectEncoding();
  BYTE b0, b1;
  switch (m_encoding) {
    case Encoding::Utf16:
      if (!readByte(b0)) return false;
      if (!readByte(b1)) return false;  // an odd last byte is dropped
      c = static_cast<char16_t>(b0 | (b1 << 8));
      return true;
    case Encoding::Ansi:
      if (!readByte(b0)) return false;
      c = rv::fromCp1251(std::string_view(reinterpret_cast<const char*>(&b0), 1))[0];
      return true;
    case Encoding::Utf8: {
      if (!readByte(b0)) return false;
      std::string bytes(1, static_cast<char>(b0));
      int extra = b0 >= 0xF0 ? 3 : (b0 >= 0xE0 ? 2 : (b0 >= 0xC0 ? 1 : 0));
      for (int i = 0; i < extra && readByte(b1); ++i) bytes += static_cast<char>(b1);
      std::u16string units = rv::fromUtf8(bytes);
      c = units.empty() ? u'\xFFFD' : units[0];
      if (units.size() > 1) {
        m_pendingUnit = units[1];
        m_pendingUnitValid = true;
      }
      return true;
    }
  }
  return false;
}

BOOL CStdioFile::ReadString(CString& line) {
  std::u16string text;
  char16_t c;
  bool any = false;
  while (readUnit(c)) {
    any = true;
    if (c == u'\n') break;
    text += c;
  }
  if (!(m_nOpenFlags & typeBinary) && !text.empty() && text.back() == u'\r') text.pop_back();
  line = CString(std::move(text));
  return any ? TRUE : FALSE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buf, UINT maxChars) {
  if (!buf || maxChars == 0) AfxThrowInvalidArgException();
  UINT n = 0;
  char16_t c;
  bool any = false;
  while (n + 1 < maxChars && readUnit(c)) {
    any = true;
    if (c == u'\r' && !(m_nOpenFlags & typeBinary)) {
      char16_t next;
      if (readUnit(next)) {
        if (next == u'\n') {
          buf[n++] = u'\n';
          break;
        }
        m_pendingUnit = next;
        m_pendingUnitValid = true;
      }
      buf[n++] = c;
      continue;
    }
    buf[n++] = c;
    if (c == u'\n') break;
  }
  buf[n] = 0;
  return any ? buf : nullptr;
}

void CStdioFile::WriteString(LPCTSTR text) {
  if (!text) AfxThrowInvalidArgException();
  dropReadAhead();
  std::u16string out;
  for (const char16_t* p = text; *p; ++p) {
    if (*p == u'\n' && !(m_nOpenFlags & typeBinary)) out += u'\r';
    out += *p;
  }
  if (m_encoding == Encoding::Utf16) {
    std::string bytes(out.size() * 2, '\0');
    for (size_t i = 0; i < out.size(); ++i) {
      bytes[2 * i] = static_cast<char>(out[i] & 0xFF);
      bytes[2 * i + 1] = static_cast<char>(out[i] >> 8);
    }
    CFile::Write(bytes.data(), static_cast<UINT>(bytes.size()));
  } else {
    std::string bytes = m_encoding == Encoding::Utf8 ? rv::toUtf8(out) : rv::toCp1251(out);
    CFile::Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
}

UINT CStdioFile::Read(void* buf, UINT count) {
  BYTE* out = static_cast<BYTE*>(buf);
  UINT done = 0;
  while (done < count && m_readPos < m_readAhead.size()) out[done++] = m_readAhead[m_readPos++];
  if (done < count) done += CFile::Read(out + done, count - done);
  return done;
}

void CStdioFile::Write(const void* buf, UINT count) {
  dropReadAhead();
  CFile::Write(buf, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  dropReadAhead();
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - (m_readAhead.size() - m_readPos); }

void CStdioFile::Close() {
  m_readAhead.clear();
  m_readPos = 0;
  m_pendingUnitValid = false;
  CFile::Close();
}
