#pragma once
// RvStDatabaseReactor: the presentation module's database reactor. One object per process, attached to
// the database of every valid drawing between its load and its close (and detached from all of them
// before it is deleted). It reacts only to appended objects: a new styled object is registered with the
// styles it uses.
#include "RvStAttachedDatabaseReactor.h"
#include "afxstr.h"

class RvDbTreeNode;

class RvStDatabaseReactor : public RvStAttachedDatabaseReactor {
public:
  RvStDatabaseReactor() = default;
  ~RvStDatabaseReactor() override;

  void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;

  // Files a table in its document folder as a reference under its name; a name another entry already
  // holds gives the newcomer the next free key ("name (1)" ...), so that no table loses its entry.
  // The key used.
  static CString fileTableInFolder(RvDbTreeNode* folder, const CString& name, const AcDbObjectId& tableId);
};
