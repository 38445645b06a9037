#pragma once
// RvAgStyleManager: the alignment module's branch of a drawing's style tree. Under the styles root it
// keeps the module root, and below it the alignment root with the folders of display styles, label
// styles (one folder per label kind), table styles (one per table kind), design-norm check styles, the
// label sets and the alignment settings. The manager creates the branch with its default styles when a
// drawing is loaded, converts the branch of older drawings, and answers every lookup of the branch. It
// keeps no state: every call opens and closes what it needs in the drawing it is given.
#include <memory>

#include "RvAgStyleType.h"
#include "RvStStyleClass.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvDbLabelStyle;
class RvDbStyleObject;
class RvDbTableStyle;
class RvDbTreeNode;

class RvAgStyleManager {
public:
  RvAgStyleManager() = default;
  virtual ~RvAgStyleManager() = default;

  // Creates the branch with its default styles, or converts an existing one; 1 done, 0 failed (what
  // was made before a failure stays).
  int createDatabase(AcDbDatabase* db);

  // The module root; the styles root itself when the drawing has no module root; null when the styles
  // root is missing.
  AcDbObjectId root(AcDbDatabase* db) const;
  AcDbObjectId alignmentRoot(AcDbDatabase* db) const;
  AcDbObjectId corridorRoot(AcDbDatabase* db) const;
  AcDbObjectId settings(AcDbDatabase* db) const;
  // The node of a kind; null for a kind without a node or a node missing on the way.
  AcDbObjectId styleRoot(RvAg::StyleType kind, AcDbDatabase* db) const;
  AcDbObjectId styleStandard(RvAg::StyleType kind, AcDbDatabase* db) const;
  AcDbObjectId styleByName(RvAg::StyleType kind, const CString& name, AcDbDatabase* db) const;
  // The style of the kind the drawing's alignment settings name as default.
  AcDbObjectId styleDefault(RvAg::StyleType kind, AcDbDatabase* db) const;
  AcDbObjectId styleExpressionStorage(RvAg::StyleType kind, AcDbDatabase* db) const;

  // The kind of a style, an expression storage or a node of the branch; kStyleUnknown for anything
  // else and for objects that cannot be opened. Keys are compared without regard to letter case, as
  // the lookups find them.
  RvAg::StyleType styleType(const AcDbObjectId& id) const;
  // The caption of a kind ("Неизвестный стиль" for the kinds that are no style).
  CString styleTypeString(RvAg::StyleType kind) const;
  // The help page of a kind; empty when the kind has none.
  CString styleHelpTheme(RvAg::StyleType kind) const;

  // Creates a default style of the kind under the name and files it in the kind's folder. Null when the
  // kind has no creator, the folder is missing, the name is taken or the drawing refuses the style.
  AcDbObjectId createDefault(RvAg::StyleType kind, const CString& name, AcDbDatabase* db);
  // A default label style of a kind 32-43, not yet in a drawing; null for any other kind.
  std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyle(RvAg::StyleType kind, const CString& name) const;
  // A default table style of a kind 51-54, not yet in a drawing; null for any other kind.
  std::unique_ptr<RvDbTableStyle> createDefaultTableStyle(RvAg::StyleType kind, const CString& name) const;

  // The name every default style gets.
  static const CString kStandardName;

protected:
  static const CString kNodeKey_Module_Root;
  static const CString kNodeKey_Alignment_Root;
  static const CString kNodeKey_Alignment_Object_Styles;
  static const CString kNodeKey_Alignment_Label_Styles;
  static const CString kNodeKey_Alignment_Table_Styles;
  static const CString kNodeKey_Alignment_Error_Styles;
  static const CString kNodeKey_Alignment_Label_Set;
  static const CString kNodeKey_Alignment_Label_Station;
  static const CString kNodeKey_Alignment_Label_HGP;
  static const CString kNodeKey_Alignment_Label_PI;
  static const CString kNodeKey_Alignment_Label_Equation;
  static const CString kNodeKey_Alignment_Label_Profile_VGP;
  static const CString kNodeKey_Alignment_Label_Profile_PVI;
  static const CString kNodeKey_Alignment_Label_SO;
  static const CString kNodeKey_Alignment_Label_Point_On;
  static const CString kNodeKey_Alignment_Label_Tangent;
  static const CString kNodeKey_Alignment_Label_Curve;
  static const CString kNodeKey_Alignment_Label_Spiral;
  static const CString kNodeKey_Alignment_Label_Break;
  static const CString kNodeKey_Alignment_Table_Entity;
  static const CString kNodeKey_Alignment_Table_PI;
  static const CString kNodeKey_Alignment_Table_Segment;
  static const CString kNodeKey_Alignment_Table_Along_Point;
  static const CString kNodeKey_Alignment_Settings;
  static const CString s_strNameStationStartEnd;
  static const CString s_strNameHGPCaseTangentCurve;
  static const CString s_strNameHGPCaseTangentSpiral;

  // ---- creators per kind: null when the folder is missing, the name is taken or adding fails ----
  AcDbObjectId createDefaultAlignmentObjectStyle(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultAlignmentErrorStyle(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultAlignmentLabelSet(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultCorridorStyleSet(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultCorridorStylePolyline(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultCorridorStyleSurface(const CString& name, AcDbDatabase* db);
  // These two also give the folder its expression storage (never the plan elements table folder),
  // whether or not the name was taken.
  AcDbObjectId createDefaultAlignmentLabelStyle(RvAg::StyleType kind, const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultAlignmentTableStyle(RvAg::StyleType kind, const CString& name, AcDbDatabase* db);

  // The three ready-made label styles of the station and geometry point folders (each once).
  void createAdditionalAlignmentLabelStyles(AcDbDatabase* db);

  // Table styles named and filled by their data source, without type caption or creation mark.
  static std::unique_ptr<RvDbTableStyle> createDefaultTableStyleEntity(const CString& name);
  static std::unique_ptr<RvDbTableStyle> createDefaultTableStylePI(const CString& name);
  static std::unique_ptr<RvDbTableStyle> createDefaultTableStyleSegment(const CString& name);
  static std::unique_ptr<RvDbTableStyle> createDefaultTableStyleAlongPoint(const CString& name);

  // Gives the node an expression storage owned by it unless it has one; the node is open for write.
  void createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* db);
  void createDefaultExpressStorage(RvAg::StyleType kind, AcDbDatabase* db);

  // Brings an existing branch up to the current style version; 1 done, 0 when the branch cannot be
  // opened. A branch of a newer version keeps its version.
  int fixDatabaseOldStyles(AcDbDatabase* db, const AcDbObjectId& alignmentRoot);

private:
  static constexpr int kCurrentStyleVersion = 3;
  // The kinds whose styles are objects of a class of their own: the class's name and the kind's creator.
  static const RvStStyleClass<RvAgStyleManager, RvAg::StyleType> kStyleClasses[6];

  // Files the label or table style the builder makes under the name unless the name is taken, then gives
  // the folder its expression storage (never the plan elements table folder).
  template <class Build>
  AcDbObjectId fileBuiltStyle(RvAg::StyleType kind, const CString& name, AcDbDatabase* db, Build build);
  // Files the object the factory builds as a new style of the kind (named, captioned, marked created).
  template <class Factory>
  AcDbObjectId fileNewStyle(RvAg::StyleType kind, const CString& name, AcDbDatabase* db, Factory makeStyle);
  // The settings object under the alignment root, made when missing or completed when present.
  void ensureSettings(AcDbDatabase* db, const AcDbObjectId& alignmentRoot);
  // Writes the current version into the alignment root, keeping a higher one; false when it cannot.
  bool writeStyleVersion(const AcDbObjectId& alignmentRoot);
  // The version-0 steps of the conversion; false when the label styles folder cannot be opened.
  bool convertVersion0(AcDbDatabase* db, const AcDbObjectId& alignmentRoot, const AcDbObjectId& labelRoot,
                       bool hasErrorStyles);
  // The table folders and their default styles; false when a folder on the way cannot be opened.
  bool ensureTableStyles(AcDbDatabase* db, const AcDbObjectId& alignmentRoot);
  void fileStandardLabelStyle(RvAg::StyleType kind, AcDbDatabase* db);
  void renameCurveAngleFields(AcDbDatabase* db);
  void allowDragging(AcDbDatabase* db);
  RvAg::StyleType styleTypeAtDepth(const AcDbObjectId& id, int depth) const;
};
