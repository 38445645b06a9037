#pragma once
// What the section objects ask, beyond the styled entity's own protocol (name, number, erasure, project
// membership, layer), of the sample-line groups and section-view groups that hang on them. Each of those
// classes derives from its styled base and from its interface here, so that the root, the line and the
// view reach them through the object they open; an object that answers neither takes no part in the
// walks that ask for them. Section sources, cross sections and section views are reached as what they
// are.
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

// A group of section views laid out together on the sheet; its views name it as their group.
class RvScViewGroupLinks {
public:
  virtual ~RvScViewGroupLinks() = default;
  // Adds the view to the members (the caller holds the group open for write).
  virtual bool viewAppend(const AcDbObjectId& viewId) = 0;
  // Takes the first occurrence of the view out of the members; nothing when it is not one.
  virtual void viewRemove(const AcDbObjectId& viewId) = 0;
};
