#pragma once
// AcRxService: an entry of the service dictionary. Modules register a service named after themselves so
// that others can tell that they are loaded and hold a dependency on them.
#include "rxobject.h"

class AcRxService : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcRxService);

  AcRxService() = default;
  ~AcRxService() override;

  // The object the owning module published under this service; not owned.
  AcRxObject* getSysInfo() const { return mSysInfo; }
  void setSysInfo(AcRxObject* sysInfo) { mSysInfo = sysInfo; }
  void addDependency() { ++mDependencies; }
  void dropDependency() {
    if (mDependencies > 0) --mDependencies;
  }
  // A service others depend on must not go away.
  bool unloadable() const { return mDependencies == 0; }
  int dependencyCount() const { return mDependencies; }

private:
  AcRxObject* mSysInfo = nullptr;
  int mDependencies = 0;
};
