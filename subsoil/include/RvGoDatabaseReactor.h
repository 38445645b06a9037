#pragma once
// RvGoDatabaseReactor: keeps the geology objects in step with what they depend on while a drawing is
// edited. By the exact class of an appended, modified or erased object it re-analyses sites, rebuilds
// geology section lines, redraws geological sections and their views, erases the geology data of an
// erased alignment or sample line, forgets an erased profile, and tells the outside forms through the
// module's callbacks. The main switch silences it; the section switch silences only the modification of
// geological sections, which its own redraws cause. One reactor serves every drawing it is attached to.
#include <vector>

#include "dbmain.h"

class RvGoDatabaseReactor : public AcDbDatabaseReactor {
public:
  RvGoDatabaseReactor() = default;
  ~RvGoDatabaseReactor() override;
  RvGoDatabaseReactor(const RvGoDatabaseReactor&) = delete;
  RvGoDatabaseReactor& operator=(const RvGoDatabaseReactor&) = delete;

  // Attaching twice to one database attaches once.
  void attach(AcDbDatabase* database);
  void detach(AcDbDatabase* database);
  bool isAttached(const AcDbDatabase* database) const;

  void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
  void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;
  void objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased) override;
  void goodbye(const AcDbDatabase* database) override;

private:
  std::vector<AcDbDatabase*> mDatabases;  // not owned
};
