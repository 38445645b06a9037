#pragma once
// RvStAttachedDatabaseReactor: a database reactor that knows the databases it is attached to, so that it
// is never deleted while a drawing still holds it: its destructor detaches it from every one of them. A
// database that goes away takes itself off the list. The modules' own database reactors derive from it.
#include <vector>

#include "dbmain.h"

class RvStAttachedDatabaseReactor : public AcDbDatabaseReactor {
public:
  RvStAttachedDatabaseReactor() = default;
  ~RvStAttachedDatabaseReactor() override;
  RvStAttachedDatabaseReactor(const RvStAttachedDatabaseReactor&) = delete;
  RvStAttachedDatabaseReactor& operator=(const RvStAttachedDatabaseReactor&) = delete;

  // Attaching twice to one database attaches once; null is ignored.
  void attach(AcDbDatabase* database);
  void detach(AcDbDatabase* database);
  void detachAll();
  bool isAttached(const AcDbDatabase* database) const;
  int attachedCount() const { return static_cast<int>(mDatabases.size()); }

  void goodbye(const AcDbDatabase* database) override;

private:
  std::vector<AcDbDatabase*> mDatabases;  // not owned
};
