#pragma once
// Host application services: the working database that host calls use when none is given.
#include "dblayout.h"
#include "dbmain.h"
#include "rvfamily.h"

class AcDbHostApplicationServices {
public:
  virtual ~AcDbHostApplicationServices() = default;
  // The database of the current document unless one was set; null when no drawing is open.
  AcDbDatabase* workingDatabase() const;
  void setWorkingDatabase(AcDbDatabase* pDatabase);
  // The layout manager of the host (one for the process).
  AcDbLayoutManager* layoutManager() const;
  const ACHAR* product() const { return u"RvHost"; }
  const ACHAR* companyName() const { return u"RvHost"; }
  // The host's product key below HKEY_LOCAL_MACHINE, where its installation keeps "ProductName".
  const ACHAR* getMachineRegistryProductRootKey() const {
    return rv::acdbGeneration() == 24 ? u"Software\\RvHost\\R24.0" : u"Software\\RvHost\\R23.0";
  }
};

AcDbHostApplicationServices* acdbHostApplicationServices();
