#pragma once
// RvAgDatabaseReactor: watches drawings for alignments and corridors. An appended one is registered under
// its number in the registry of the current project; a modified alignment tells the modules that asked
// for alignment changes, refreshes its design-norm border data and has its labels redrawn; an erased one
// tells the modules that asked and stops being the drawing's current alignment. Modifications and
// erasures are ignored while the module's reactor-active flag is off. One reactor serves every drawing
// it is attached to; it detaches itself from all of them when it is deleted.
#include <vector>

#include "dbmain.h"

class RvAgDatabaseReactor : public AcDbDatabaseReactor {
public:
  RvAgDatabaseReactor() = default;
  ~RvAgDatabaseReactor() override;
  RvAgDatabaseReactor(const RvAgDatabaseReactor&) = delete;
  RvAgDatabaseReactor& operator=(const RvAgDatabaseReactor&) = delete;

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
