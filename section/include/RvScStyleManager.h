#pragma once
// RvScStyleManager: the section module's way into its branch of a drawing's style tree. Under the
// "Styles" root the branch "Sections_Root" holds the sample-line, section and section-view folders and,
// below them, one node per style type (RvSc::StyleType) with the styles of that type, the standard one
// under "Стандартный"; the line folder also owns the module's settings object under "Section_Settings".
// The manager keeps no state: each lookup opens and closes the nodes it passes, and a node that is
// missing or does not open on the way gives the null id.
#include "RvScTypes.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;

class RvScStyleManager {
public:
  RvScStyleManager() = default;
  RvScStyleManager(const RvScStyleManager&) = default;
  RvScStyleManager& operator=(const RvScStyleManager&) = default;
  virtual ~RvScStyleManager() = default;

  static const CString kNodeKey_Module_Root;
  static const CString kNodeKey_Line_Root;
  static const CString kNodeKey_Line_Object_Styles;
  static const CString kNodeKey_Line_Label_Styles;
  static const CString kNodeKey_Line_Label_Line;
  static const CString kNodeKey_Section_Root;
  static const CString kNodeKey_Section_Object_Styles;
  static const CString kNodeKey_Section_Label_Styles;
  static const CString kNodeKey_Section_Label_Set;
  static const CString kNodeKey_Section_Label_Point;
  // The older name of the node is kept: "Section_Label_Surface".
  static const CString kNodeKey_Section_Label_Tangent;
  static const CString kNodeKey_Section_Label_Offset;
  static const CString kNodeKey_View_Root;
  static const CString kNodeKey_View_Object_Styles;
  static const CString kNodeKey_View_GroupPlot_Styles;
  static const CString kNodeKey_View_Label_Styles;
  static const CString kNodeKey_View_Label_OffsetElevation;
  static const CString kNodeKey_View_Label_Grade;
  static const CString kNodeKey_View_Label_Alignment;
  static const CString kNodeKey_View_Label_Intertrack;
  static const CString kNodeKey_View_Label_Projection;
  static const CString kNodeKey_View_Band_Styles;
  static const CString kNodeKey_View_Band_Set;
  static const CString kNodeKey_View_Band_Section;
  static const CString kNodeKey_View_Band_Segment;
  static const CString kNodeKey_Section_Settings;

  // The module root; the "Styles" root itself when the module root is missing; null when the "Styles"
  // root does not open.
  AcDbObjectId root(AcDbDatabase* database) const;
  // "Sample_Line", "Section" and "Section_View" under the module root.
  AcDbObjectId lineRoot(AcDbDatabase* database) const;
  AcDbObjectId sectionRoot(AcDbDatabase* database) const;
  AcDbObjectId viewRoot(AcDbDatabase* database) const;
  // The node of a style type. The codes of the older layout (35, 40 to 43) show their warning and give
  // null; every other code without a node (1 included) gives null silently.
  AcDbObjectId styleRoot(RvSc::StyleType type, AcDbDatabase* database) const;
  // The entry "Стандартный" of the type's node.
  AcDbObjectId styleStandard(RvSc::StyleType type, AcDbDatabase* database) const;
  // The settings object: the entry "Section_Settings" of the line root.
  AcDbObjectId settings(AcDbDatabase* database) const;
  // The style the settings object names as default of the type.
  AcDbObjectId styleDefault(RvSc::StyleType type, AcDbDatabase* database) const;
  // The expression storage of the type's node.
  AcDbObjectId styleExpressionStorage(RvSc::StyleType type, AcDbDatabase* database) const;
};
