#pragma once
// RvNtObjectManager: the networks and network labels of the current drawing (found, redrawn) and the
// layers of the network tables kept in the network settings. The module keeps no object tree of its own.
#include "RvNtStyleTypes.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

class AcDbDatabase;

class RvNtObjectManager {
public:
  // Always 1; the module keeps no object tree, so nothing is made.
  int createDatabase(AcDbDatabase* database) const;
  // The null id.
  AcDbObjectId root(AcDbDatabase* database) const;
  // 10 for a network, 20 for a network label (exactly of those classes); -1 otherwise and for an id that
  // does not open as an entity.
  int objectType(const AcDbObjectId& id) const;
  // The networks (10) or network labels (20) of the current drawing, whatever database is given; false
  // and empty for any other type.
  bool getObjectArray(int type, AcDbObjectIdArray& ids, AcDbDatabase* database = nullptr) const;
  // Regenerates and marks for redraw the objects getObjectArray finds, then updates the display.
  void updateObjects(int type, AcDbDatabase* database = nullptr) const;
  // The layer of the table types 30 to 32 in the drawing's network settings; "0" for another type or
  // without settings. The setter changes nothing in those cases.
  CString objectLayer(int type, AcDbDatabase* database = nullptr) const;
  void setObjectLayer(int type, const CString& name, AcDbDatabase* database = nullptr) const;
  // The layer named by the pattern with every "*" replaced by `star` and then every "#" by `hash`, made
  // with default properties when the drawing lacks it; layer "0" when it cannot be made. The type is not
  // consulted.
  AcDbObjectId objectLayerId(int type, const CString& pattern, const CString& star, const CString& hash,
                             AcDbDatabase* database = nullptr) const;
};
