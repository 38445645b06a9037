#pragma once
// RvVlStyleManager: the earthwork module's style kinds: the material lists under the node "Material_Set"
// of the corridor style root. It keeps no state.
#include "RvVlTypes.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class AcDbObject;

class RvVlStyleManager {
public:
  static const CString kNodeKey_MaterialSet;  // "Material_Set"
  static const CString kNodeKey_Root;         // "Volume_root"

  virtual ~RvVlStyleManager();

  // Makes the node "Material_Set" under the corridor style root when missing; 1.
  int createDatabase(AcDbDatabase* database);
  AcDbObjectId root(AcDbDatabase* database) const;
  // 1: the corridor style root; 15: its node "Material_Set"; other types null.
  AcDbObjectId styleRoot(RvVl::StyleType type, AcDbDatabase* database) const;
  CString styleTypeString(RvVl::StyleType type) const;
  RvVl::StyleType styleType(const AcDbObjectId& id) const;
  RvVl::StyleType styleType(const AcDbObject* object) const;
  // The entry "Стандартный" of the type's root; null when there is no root or no such entry.
  AcDbObjectId styleStandard(RvVl::StyleType type, AcDbDatabase* database) const;
  CString styleHelpTheme(RvVl::StyleType type) const;
};
