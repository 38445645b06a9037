#pragma once
// RvScStyleManager: the section module's way into its branch of a drawing's style tree. Under the
// "Styles" root the branch "Sections_Root" holds the sample-line, section and section-view folders and,
// below them, one node per style type (RvSc::StyleType) with the styles of that type, the standard one
// under "Стандартный"; the line folder also owns the module's settings object under "Section_Settings".
// The manager keeps no state: each lookup opens and closes the nodes it passes, and a node that is
// missing, does not open or is an object of another class on the way gives the null id; so does an
// entry that is not of the class the lookup answers.
#include "RvScTypes.h"
#include "RvStStyleClass.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvDbLabelStyle;
class RvDbTreeNode;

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
  // The entry "Стандартный" of the type's node, when it is a style of the class the node keeps.
  AcDbObjectId styleStandard(RvSc::StyleType type, AcDbDatabase* database) const;
  // The settings object: the entry "Section_Settings" of the line root, when it is a section settings
  // object.
  AcDbObjectId settings(AcDbDatabase* database) const;
  // The style the settings object names as default of the type.
  AcDbObjectId styleDefault(RvSc::StyleType type, AcDbDatabase* database) const;
  // The expression storage of the type's node.
  AcDbObjectId styleExpressionStorage(RvSc::StyleType type, AcDbDatabase* database) const;

  // The style type of a style object, label style, expression storage or tree node: by class, by the
  // key of the node that owns a label style or storage, by a node's own key; 0 for anything else or an
  // object that does not open.
  RvSc::StyleType styleType(const AcDbObjectId& id) const;
  // The caption of a style type ("Неизвестный стиль" for folders and unknown codes) and its help page
  // (empty where there is none).
  CString styleTypeString(RvSc::StyleType type) const;
  CString styleHelpTheme(RvSc::StyleType type) const;

  // Builds the module's branch in a drawing that has none, with a standard style of every type, the
  // expression storages and the settings object; repairs an existing branch instead. 1 when the branch is
  // complete, 0 when a node it needs could not be opened for write (what was made stays).
  int createDatabase(AcDbDatabase* database);
  // A new style of the type under the name in its node: null for a type without a default, a name the
  // node already holds (never replaced) or a node that does not open for write.
  AcDbObjectId createDefault(RvSc::StyleType type, const CString& name, AcDbDatabase* database);
  // A new label style of a label type (21, 52, 53, 55, 81 to 85) with its default layout, in no drawing;
  // the caller owns it. Null for any other type.
  RvDbLabelStyle* createDefaultLabelStyle(RvSc::StyleType type, const CString& name) const;

protected:
  // The node of a style type in the older layout of the branch, which still has the section style sets
  // (35) and the container of point, section and volume kinds (40 to 42); no warnings.
  AcDbObjectId styleRootOld(RvSc::StyleType type, AcDbDatabase* database) const;

  AcDbObjectId createDefaultLineObjectStyle(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultLineLabelStyleLine(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultSectionObjectStyle(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultSectionLabelSet(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultSectionLabelStylePoint(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultSectionLabelStyleTangent(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultSectionLabelStyleOffset(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewObjectStyle(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewGroupPlotStyle(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewLabelStyleOffsetElevation(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewLabelStyleGrade(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewLabelStyleAlignment(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewLabelStyleIntertrack(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewLabelStyleProjection(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewBandSet(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewBandStyleSection(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultViewBandStyleSegment(const CString& name, AcDbDatabase* database);

  // The default layouts of the label types, in new styles of the name the caller owns.
  static RvDbLabelStyle* createDefaultLabelStyleLine(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStylePoint(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleTangent(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleOffset(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleOffsetElevation(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleGrade(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleAlignment(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleIntertrack(const CString& name);
  static RvDbLabelStyle* createDefaultLabelStyleProjection(const CString& name);

  // Gives a node (open for write) an expression storage when it has none.
  void createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* database);
  void createDefaultExpressStorage(RvSc::StyleType type, AcDbDatabase* database);

  // Brings an existing branch to the current layout; the line root's data is the layout marker
  // (0 oldest, 1 without expression storages, 2 current). 1 when done, 0 when a node it must write does
  // not open (the marker stays, so the next load goes on from there).
  int fixDatabaseOldStyles(AcDbDatabase* database, const AcDbObjectId& lineRootId);

private:
  template <class Style, class Fill>
  AcDbObjectId createObjectStyle(RvSc::StyleType type, const CString& name, AcDbDatabase* database, Fill fill);
  AcDbObjectId createLabelStyle(RvSc::StyleType type, const CString& name, AcDbDatabase* database);
  // Creates the missing nodes of the current layout below the module root; the standard styles go into
  // the nodes just made. false when a parent that is there does not open for write.
  bool completeBranch(AcDbDatabase* database, const AcDbObjectId& moduleRootId);
  // The settings object under "Section_Settings" of the line root: made when missing or not one,
  // brought to the current generation otherwise.
  void ensureSettings(AcDbDatabase* database, const AcDbObjectId& lineRootId);
  // The steps of the oldest layout's repair: 1 done, 0 a node it writes did not open, -1 no section kind
  // to move.
  int repairOldestLayout(AcDbDatabase* database);
  bool convertSurfaceStyles(AcDbDatabase* database);
  void convertSurfaceStyle(AcDbDatabase* database, RvDbTreeNode& surface, RvDbTreeNode& sectionKind,
                           const AcDbObjectId& oldId);
  bool moveSectionKind(AcDbDatabase* database, const AcDbObjectId& sectionRootId);
  void repairBandFields(AcDbDatabase* database);

  // The types whose styles are objects of a class of their own, with their creators.
  static const RvStStyleClass<RvScStyleManager, RvSc::StyleType> kStyleClasses[8];
};
