#pragma once
// What the site and the borehole ask, beyond the styled entity's own protocol, of the geology data
// objects that tie an ordered list of a site's boreholes to the object a geological section runs along.
// The data object's class derives from its styled base and from this interface, so that the site and
// the borehole reach it through the object they open; an object that does not answer it takes no part
// in the walks that ask for it.
#include "dbid.h"

class AcDbObject;

class RvGoExtendedDataLinks {
public:
  virtual ~RvGoExtendedDataLinks() = default;
  virtual bool boreholeContains(const AcDbObjectId& boreholeId) const = 0;
  // Takes the first occurrence of the borehole out of the list; nothing when it is not listed.
  virtual void boreholeRemove(const AcDbObjectId& boreholeId) = 0;
  // Marks the geological section of the data for computing again (or not).
  virtual void setIsNeedRecalculateSection(bool flag) = 0;
};

// The object as a geology data object; null for every other object.
RvGoExtendedDataLinks* rvgoExtendedDataLinks(AcDbObject* object);
const RvGoExtendedDataLinks* rvgoExtendedDataLinks(const AcDbObject* object);
