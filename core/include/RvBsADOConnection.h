#pragma once
// An open database connection of the product's catalogue files, over ADO. Each operation maps to one or
// two ADO calls; the class adds the connection string, the provider's lock properties and a fixed error
// policy: open returns 1 or 0, close swallows errors.
#include <memory>

#include "adodb.h"
#include "afxstr.h"

// The open flag of one opened ADO object, shared by the copies of a wrapper that share that object, so
// that closing through one copy is seen by all and only the last copy's destruction closes the object.
struct RvBsADOOpenFlag {
  int open = 1;
};

class RvBsADOConnection {
public:
  RvBsADOConnection() = default;
  // A copy shares the ADO connection and its open flag.
  RvBsADOConnection(const RvBsADOConnection& other) = default;
  RvBsADOConnection& operator=(const RvBsADOConnection& other) {
    if (this != &other) {
      releaseShared();
      m_dataSource = other.m_dataSource;
      m_open = other.m_open;
      m_connection = other.m_connection;
    }
    return *this;
  }
  // Closes the connection when no other copy shares it.
  virtual ~RvBsADOConnection() { releaseShared(); }

  // Opens the database file `dataSource` (null: the file of the previous open). Returns 1, or 0 on any
  // error, in which case the object stays as it was (open or closed, the same connection).
  int open(const OLECHAR* dataSource, CursorLocationEnum cursorLocation, ConnectModeEnum mode);
  int isOpen() const { return m_open && m_open->open ? 1 : 0; }
  // Does nothing when closed; an ADO error leaves the object as it was.
  void close();
  // For callers that need further ADO calls.
  _ConnectionPtr& connection() { return m_connection; }
  const CString& dataSource() const { return m_dataSource; }

private:
  // Closes the object when this is the last copy that holds it open, then drops this copy's share.
  void releaseShared();

  CString m_dataSource;
  std::shared_ptr<RvBsADOOpenFlag> m_open;
  _ConnectionPtr m_connection;
};

// The connection-string prefix of the catalogue files' provider.
#define RVBS_ADO_PROVIDER u"Provider=Microsoft.ACE.OLEDB.12.0;"
