#pragma once
// RvPfDatabaseReactor: keeps the profile module's links current. An appended profile or profile view is
// linked to the alignment whose number it carries; an appended segment entity is entered into its view.
// A modified profile refreshes its views and recalculates the profiles that depend on it; a modified view
// redraws its profiles, segment entities and labels. Modified and erased profiles are reported to the
// outside callbacks; an erased current profile stops being current. One reactor serves every drawing it
// is attached to; it detaches itself from all of them when it is deleted.
#include <vector>

#include "dbmain.h"

class RvDbProfile;
class RvDbProfileView;

class RvPfDatabaseReactor : public AcDbDatabaseReactor {
public:
  RvPfDatabaseReactor() = default;
  ~RvPfDatabaseReactor() override;
  RvPfDatabaseReactor(const RvPfDatabaseReactor&) = delete;
  RvPfDatabaseReactor& operator=(const RvPfDatabaseReactor&) = delete;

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
