// MFC exceptions and their texts.
#include <cerrno>

#include "afx.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

BOOL copyMessage(const CString& text, LPTSTR error, UINT maxError, PUINT helpContext) {
  if (helpContext) *helpContext = 0;
  if (!error || maxError == 0) return FALSE;
  lstrcpynW(error, text, static_cast<int>(maxError));
  return TRUE;
}

}  // namespace

BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  if (helpContext) *helpContext = 0;
  if (error && maxError) error[0] = 0;
  return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
  TCHAR text[512];
  CString message;
  if (GetErrorMessage(text, 512)) message = text;
  else if (messageId) message.LoadString(messageId);
  if (message.IsEmpty()) message = u"Неизвестная ошибка.";
  return MessageBoxW(nullptr, message, nullptr, type);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  return copyMessage(u"Недостаточно памяти.", error, maxError, helpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  return copyMessage(u"Операция не поддерживается.", error, maxError, helpContext);
}

BOOL CInvalidArgException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  return copyMessage(u"Недопустимый аргумент.", error, maxError, helpContext);
}

BOOL CFileException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  static const char16_t* const kTexts[] = {u"Нет ошибки",
                                           u"Ошибка файла",
                                           u"Файл не найден",
                                           u"Неверный путь",
                                           u"Слишком много открытых файлов",
                                           u"Доступ запрещён",
                                           u"Неверный файл",
                                           u"Нельзя удалить текущую папку",
                                           u"Папка переполнена",
                                           u"Ошибка позиционирования",
                                           u"Ошибка ввода-вывода",
                                           u"Нарушение совместного доступа",
                                           u"Нарушение блокировки",
                                           u"Диск переполнен",
                                           u"Попытка чтения за концом файла"};
  int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
  CString text = kTexts[cause];
  if (!m_strFileName.IsEmpty()) text += u": " + m_strFileName;
  return copyMessage(text + u".", error, maxError, helpContext);
}

int CFileException::OsErrorToException(LONG osError) {
  switch (osError) {
    case ERROR_SUCCESS: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
  }
}

int CFileException::ErrnoToException(int e) {
  switch (e) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EFBIG: return diskFull;
    default: return genericException;
  }
}

void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName) {
  throw new CFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::ThrowErrno(int errnoValue, LPCTSTR fileName) {
  throw new CFileException(ErrnoToException(errnoValue), errnoValue, fileName);
}

BOOL CArchiveException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  static const char16_t* const kTexts[] = {u"Нет ошибки",
                                           u"Ошибка архива",
                                           u"Запись в архив, открытый для чтения",
                                           u"Неожиданный конец файла",
                                           u"Чтение из архива, открытого для записи",
                                           u"Неверный формат архива",
                                           u"Неизвестный класс объекта в архиве",
                                           u"Неверная версия класса в архиве",
                                           u"Переполнение буфера архива"};
  int cause = (m_cause >= none && m_cause <= bufferFull) ? m_cause : genericException;
  CString text = kTexts[cause];
  if (!m_strFileName.IsEmpty()) text += u": " + m_strFileName;
  return copyMessage(text + u".", error, maxError, helpContext);
}

void AfxThrowMemoryException() { throw new CMemoryException(); }
void AfxThrowNotSupportedException() { throw new CNotSupportedException(); }

void AfxThrowResourceException() { throw new CResourceException(); }
void AfxThrowInvalidArgException() { throw new CInvalidArgException(); }
void AfxThrowArchiveException(int cause, LPCTSTR archiveName) { throw new CArchiveException(cause, archiveName); }
void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}
