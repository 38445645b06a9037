#pragma once
// What the sections root and the sample line ask, beyond the styled entity's own protocol (name,
// number, erasure, project membership, layer), of the sample-line groups and section views that hang on
// them. Each of those classes derives from its styled base and from its interface here, so that the root
// and the line reach them through the object they open; an object that answers neither takes no part in
// the walks that ask for them. Section sources and cross sections are reached as what they are.
#include "dbid.h"
#include "dbidar.h"

class RvDbAlignment;
class RvDbSections;

// A sample-line group (its members are sample lines of the root).
class RvScSampleGroupLinks {
public:
  virtual ~RvScSampleGroupLinks() = default;
  // Takes the first occurrence of the line out of the members; nothing when it is not one.
  virtual void lineRemove(const AcDbObjectId& lineId) = 0;
  // Recomputes the members from the root (null: the group's own) with the alignment (null: the root's);
  // false when no alignment is available.
  virtual bool updateGroup(RvDbSections* sections, RvDbAlignment* alignment, bool updateViewGroups) = 0;
};

// A section view showing the sections of one sample line.
class RvScSectionViewLinks {
public:
  virtual ~RvScSectionViewLinks() = default;
  virtual AcDbObjectId sampleLineId() const = 0;
  // The view group the view belongs to; null for a single view.
  virtual AcDbObjectId sectionViewGroupId() const = 0;
  virtual bool isOffsetDynamic() const = 0;
  virtual bool isElevationDynamic() const = 0;
  // False, the offset unchanged, for a left offset above 0 or a right offset below 0.
  virtual bool setLeftOffset(double offset) = 0;
  virtual bool setRightOffset(double offset) = 0;
  // Recomputes the datum and the top elevation from the sections shown.
  virtual void updateElevationDynamic() = 0;
  // The ids of the labels of its label list, appended.
  virtual void labelIds(AcDbObjectIdArray& ids) const = 0;
};
