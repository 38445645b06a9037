#pragma once
// RvNtDatabaseReactor: watches the drawings the piping module prepared. A newly appended network (of the
// network class or one derived from it) registers with the styles it uses; a modified network (exactly
// of the network class) brings its labels and the crossing labels of other networks naming it to its new
// course; a modified network label follows its network again. Nothing happens on modification while the
// network reactor switch is off; a label's own modification is ignored while the label switch is off.
// One reactor serves every drawing it is attached to and detaches itself from all when it is deleted.
#include <vector>

#include "dbmain.h"

class RvNtDatabaseReactor : public AcDbDatabaseReactor {
public:
  RvNtDatabaseReactor() = default;
  ~RvNtDatabaseReactor() override;
  RvNtDatabaseReactor(const RvNtDatabaseReactor&) = delete;
  RvNtDatabaseReactor& operator=(const RvNtDatabaseReactor&) = delete;

  // Attaching twice to one drawing attaches once.
  void attach(AcDbDatabase* database);
  void detach(AcDbDatabase* database);
  bool isAttached(const AcDbDatabase* database) const;

  void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
  void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;
  void goodbye(const AcDbDatabase* database) override;

private:
  std::vector<AcDbDatabase*> mDatabases;  // not owned
};

// The two switches of the reactor, both on at start.
extern "C" int rvntIsNetworkRactorActive();
// On for a non-zero argument, off for 0.
extern "C" void rvntSetNetworkRactorActive(int active);
extern "C" int rvntIsNetworkLabelRactorActive();
extern "C" void rvntSetNetworkLabelRactorActive(int active);
