#pragma once
// RvCrStyleManager: the corridor style subtree "Corridor_root" of a drawing's style tree. It builds the
// subtree with the default styles, label styles, code style set and settings of a drawing, finds the
// node that holds each kind of corridor style (RvCr::StyleType), tells the kind of a node or style and
// finds the standard style and the settings object. It keeps no state: every operation opens and
// closes what it touches.
#include "RvCrTypes.h"
#include "RvStStyleClass.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvDbLabelStyle;

class RvCrStyleManager {
public:
  static const CString kStandardName;      // "Стандартный"
  static const CString kNodeKey_Root;      // "Corridor_root"
  static const CString kNodeKey_Settings;  // "Corridor_Settings"

  RvCrStyleManager() = default;
  RvCrStyleManager(const RvCrStyleManager&) = default;
  RvCrStyleManager& operator=(const RvCrStyleManager&) = default;
  virtual ~RvCrStyleManager();

  // Builds what the drawing lacks of the subtree, the default styles and the settings; 1 on completion,
  // 0 when the styles root does not open for write.
  int createDatabase(AcDbDatabase* database);

  AcDbObjectId root(AcDbDatabase* database) const;
  AcDbObjectId rootCommon(AcDbDatabase* database) const;
  AcDbObjectId rootSurfaceDesc(AcDbDatabase* database) const;
  AcDbObjectId rootAssembly(AcDbDatabase* database) const;
  AcDbObjectId rootObjects(AcDbDatabase* database) const;
  AcDbObjectId rootLabels(AcDbDatabase* database) const;
  AcDbObjectId rootStyleSet(AcDbDatabase* database) const;
  AcDbObjectId rootAssemblyStyle(AcDbDatabase* database) const;
  // The node of a kind; null for a code outside the table or a broken path.
  AcDbObjectId styleRoot(RvCr::StyleType type, AcDbDatabase* database) const;
  // The entry "Стандартный" of the kind's node; null when there is none.
  AcDbObjectId styleStandard(RvCr::StyleType type, AcDbDatabase* database) const;
  // The kind of a tree node (its key compared exactly) or of a style object; 0 for anything else.
  RvCr::StyleType styleType(const AcDbObjectId& id) const;
  CString styleTypeString(RvCr::StyleType type) const;
  CString styleHelpTheme(RvCr::StyleType type) const;
  AcDbObjectId settings(AcDbDatabase* database) const;

  // A new default label style of kind 31, 32 or 33 (the caller owns it, it is in no drawing); null for
  // other kinds.
  RvDbLabelStyle* createDefaultLabelStyle(RvCr::StyleType type, const CString& name);

protected:
  AcDbObjectId createDefaultObjectStylePoint(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultObjectStyleLink(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultObjectStyleShape(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultObjectStyleSlope(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultObjectStyleSurfaceDesc(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultObjectStyleAssembly(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultCorridorStyleSet(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultCorridorLabelStylePoint(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultCorridorLabelStyleLink(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultCorridorLabelStyleShape(const CString& name, AcDbDatabase* database);
  RvDbLabelStyle* createDefaultLabelStylePoint(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleLink(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleShape(const CString& name);

private:
  // The kinds whose styles are objects of a class of their own, by their classes' names (styleType reads it).
  static const RvStStyleClass<RvCrStyleManager, RvCr::StyleType> kStyleClasses[7];
};
