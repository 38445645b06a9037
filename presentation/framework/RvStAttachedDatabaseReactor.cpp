// A database reactor that detaches itself from every database before it is deleted.
#include "RvStAttachedDatabaseReactor.h"

#include <algorithm>

RvStAttachedDatabaseReactor::~RvStAttachedDatabaseReactor() { detachAll(); }

void RvStAttachedDatabaseReactor::attach(AcDbDatabase* database) {
  if (database == nullptr || isAttached(database)) return;
  database->addReactor(this);
  mDatabases.push_back(database);
}

void RvStAttachedDatabaseReactor::detach(AcDbDatabase* database) {
  auto it = std::find(mDatabases.begin(), mDatabases.end(), database);
  if (it == mDatabases.end()) return;
  mDatabases.erase(it);
  database->removeReactor(this);
}

void RvStAttachedDatabaseReactor::detachAll() {
  while (!mDatabases.empty()) detach(mDatabases.back());
}

bool RvStAttachedDatabaseReactor::isAttached(const AcDbDatabase* database) const {
  return std::find(mDatabases.begin(), mDatabases.end(), database) != mDatabases.end();
}

void RvStAttachedDatabaseReactor::goodbye(const AcDbDatabase* database) {
  mDatabases.erase(std::remove(mDatabases.begin(), mDatabases.end(), database), mDatabases.end());
}
