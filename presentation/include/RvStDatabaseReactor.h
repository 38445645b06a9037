#pragma once
// RvStDatabaseReactor: the presentation module's database reactor. One object per process, attached to
// the database of every valid drawing between its load and its close. It reacts only to appended
// objects: a new styled object is registered with the styles it uses. The reactor keeps the databases
// it is attached to, so that it can be detached from all of them before it is deleted; a database
// that goes away takes itself off the list.
#include <vector>

#include "afxstr.h"
#include "dbmain.h"

class RvDbTreeNode;

class RvStDatabaseReactor : public AcDbDatabaseReactor {
public:
  RvStDatabaseReactor() = default;
  ~RvStDatabaseReactor() override;
  RvStDatabaseReactor(const RvStDatabaseReactor&) = delete;
  RvStDatabaseReactor& operator=(const RvStDatabaseReactor&) = delete;

  // Attaching twice to one database attaches once.
  void attach(AcDbDatabase* database);
  void detach(AcDbDatabase* database);
  void detachAll();
  bool isAttached(const AcDbDatabase* database) const;
  int attachedCount() const { return static_cast<int>(m_databases.size()); }

  void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
  void goodbye(const AcDbDatabase* database) override;

  // Files a table in its document folder as a reference under its name; a name another entry already
  // holds gives the newcomer the next free key ("name (1)" ...), so that no table loses its entry.
  // The key used.
  static CString fileTableInFolder(RvDbTreeNode* folder, const CString& name, const AcDbObjectId& tableId);

private:
  std::vector<AcDbDatabase*> m_databases;  // not owned
};
