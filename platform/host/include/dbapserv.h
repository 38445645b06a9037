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
  // The host's version text, major and minor release ("24.0" for the family-21 host, "23.0" for the
  // family-19 one) unless rvSetHostVersionString chose another.
  const ACHAR* versionString() const;
  // The host's product key below HKEY_LOCAL_MACHINE, where its installation keeps "ProductName".
  const ACHAR* getMachineRegistryProductRootKey() const {
    return rv::acdbGeneration() == 24 ? u"Software\\RvHost\\R24.0" : u"Software\\RvHost\\R23.0";
  }
};

AcDbHostApplicationServices* acdbHostApplicationServices();

// The stand-in host's release as tests and the runner choose it: versionString answers the text from now
// on (null gives the family's own back). Behaviour that changed between releases follows the text: a
// host before "18.1" offers no middle grips on the straight segments of its polylines.
void rvSetHostVersionString(const ACHAR* version);
// Whether the host's release is at least major.minor by its version text.
bool rvHostVersionAtLeast(int major, int minor);
