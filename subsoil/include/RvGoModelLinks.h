#pragma once
// What the site and the borehole ask, beyond the styled entity's own protocol, of the geology data
// objects that tie an ordered list of a site's boreholes to the object a geological section runs along.
// The data object's class derives from its styled base and from this interface, so that the site and
// the borehole reach it through the object they open; an object that does not answer it takes no part
// in the walks that ask for it.
#include "dbid.h"
#include "acadstrc.h"
#include "dbidar.h"
#include "gepnt3d.h"

class AcDbObject;
class AcDbPolyline;

class RvGoExtendedDataLinks {
public:
  virtual ~RvGoExtendedDataLinks() = default;
  virtual bool boreholeContains(const AcDbObjectId& boreholeId) const = 0;
  // Takes the first occurrence of the borehole out of the list; nothing when it is not listed.
  virtual void boreholeRemove(const AcDbObjectId& boreholeId) = 0;
  // Marks the geological section of the data for computing again (or not).
  virtual void setIsNeedRecalculateSection(bool flag) = 0;
};

// What a geology data object asks of the geology section line it runs along: its back reference, its
// plan polyline and the section views that show it.
class RvGoSampleLineLinks {
public:
  virtual ~RvGoSampleLineLinks() = default;
  virtual void setGeologyExtendedDataId(const AcDbObjectId& id) = 0;
  // A copy of the line's plan polyline the caller owns; null for a line without one.
  virtual AcDbPolyline* planPolyline() const = 0;
  virtual AcDbObjectIdArray viewIds() const = 0;
  // Rebuilds the line's vertices from its data object's boreholes.
  virtual void updateLine() = 0;
  // The distance along the line of a point on it.
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& distance) const = 0;
};

// The object as a geology data object; null for every other object.
RvGoExtendedDataLinks* rvgoExtendedDataLinks(AcDbObject* object);
const RvGoExtendedDataLinks* rvgoExtendedDataLinks(const AcDbObject* object);
