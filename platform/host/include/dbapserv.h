#pragma once
// Host application services: the working database that host calls use when none is given.
#include "dbmain.h"

class AcDbHostApplicationServices {
public:
  virtual ~AcDbHostApplicationServices() = default;
  // The database of the current document unless one was set; null when no drawing is open.
  AcDbDatabase* workingDatabase() const;
  void setWorkingDatabase(AcDbDatabase* pDatabase);
  const ACHAR* product() const { return u"RvHost"; }
  const ACHAR* companyName() const { return u"RvHost"; }
};

AcDbHostApplicationServices* acdbHostApplicationServices();
