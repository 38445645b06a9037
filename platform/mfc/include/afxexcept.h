#pragma once
// MFC exceptions. As in MFC they are thrown as pointers to heap objects (`throw new CFileException`),
// caught as `catch (CException* e)` and released with e->Delete(); the TRY/CATCH macros do the same.
#include "afxobject.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
public:
  CException() = default;
  // The text of the error; FALSE when there is none.
  virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const;
  // Shows the error text in a message box (scripted, see rvmessagebox.h) and returns the answer.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
  void Delete() { delete this; }
};

// Thrown where the user was already told (a failed data exchange): nothing more is shown.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
public:
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const override;
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
public:
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const override;
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
public:
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const override;
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const override;
  static int OsErrorToException(LONG osError);
  static int ErrnoToException(int errnoValue);
  [[noreturn]] static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);
  [[noreturn]] static void ThrowErrno(int errnoValue, LPCTSTR fileName = nullptr);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema, bufferFull };
  explicit CArchiveException(int cause = none, LPCTSTR archiveName = nullptr)
      : m_cause(cause), m_strFileName(archiveName) {}
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const override;

  int m_cause;
  CString m_strFileName;
};

// A window class or other user-interface resource could not be made.
class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR archiveName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

// MFC's exception macros over C++ exceptions of pointer type.
#define TRY try
#define CATCH(class_name, e) catch (class_name * e)
#define AND_CATCH(class_name, e) catch (class_name * e)
#define END_CATCH
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH_ALL
#define THROW(e) throw e
#define THROW_LAST() throw
