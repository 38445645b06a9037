// CMemFile: a file in a growable memory block.
#include <cstdlib>
#include <cstring>

#include "afx.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_nGrowBytes(growBytes) {
  Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile() { Close(); }

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
  Close();
  m_lpBuffer = buffer;
  m_nBufferSize = buffer ? size : 0;
  // A caller's buffer that may not grow is a file of that size; one that may grow starts empty.
  m_nFileSize = growBytes == 0 ? m_nBufferSize : 0;
  m_nPosition = 0;
  m_nGrowBytes = growBytes;
  m_bAutoDelete = false;
}

BYTE* CMemFile::Detach() {
  BYTE* buffer = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = true;
  return buffer;
}

void CMemFile::grow(size_t newSize) {
  if (newSize <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  size_t target = m_nBufferSize;
  while (target < newSize) target += m_nGrowBytes;
  // A buffer attached by the caller is copied into one of our own once it must grow.
  BYTE* fresh = static_cast<BYTE*>(m_bAutoDelete ? std::realloc(m_lpBuffer, target) : std::malloc(target));
  if (!fresh) AfxThrowMemoryException();
  if (!m_bAutoDelete && m_lpBuffer) std::memcpy(fresh, m_lpBuffer, m_nFileSize);
  m_lpBuffer = fresh;
  m_nBufferSize = target;
  m_bAutoDelete = true;
}

UINT CMemFile::Read(void* buf, UINT count) {
  if (count == 0) return 0;
  if (!buf) AfxThrowInvalidArgException();
  if (m_nPosition >= m_nFileSize) return 0;
  size_t n = std::min<size_t>(count, m_nFileSize - m_nPosition);
  std::memcpy(buf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buf, UINT count) {
  if (count == 0) return;
  if (!buf) AfxThrowInvalidArgException();
  size_t end = m_nPosition + count;
  grow(end);
  if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  std::memcpy(m_lpBuffer + m_nPosition, buf, count);
  m_nPosition = end;
  if (end > m_nFileSize) m_nFileSize = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base =
      from == current ? static_cast<LONGLONG>(m_nPosition) : (from == end ? static_cast<LONGLONG>(m_nFileSize) : 0);
  LONGLONG target = base + offset;
  if (target < 0) AfxThrowFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK, m_strFileName);
  m_nPosition = static_cast<size_t>(target);
  return static_cast<ULONGLONG>(target);
}

void CMemFile::SetLength(ULONGLONG length) {
  grow(static_cast<size_t>(length));
  if (length > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, static_cast<size_t>(length) - m_nFileSize);
  m_nFileSize = static_cast<size_t>(length);
  if (m_nPosition > m_nFileSize) m_nPosition = m_nFileSize;
}

void CMemFile::Close() {
  if (m_bAutoDelete) std::free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
  m_bAutoDelete = true;
}
