#pragma once
// RvTcStyleManager: the topoplan module's part of a drawing's style tree. Under the drawing's "Styles"
// node it keeps two branches: "General" for the general labels, general lists, object data and material
// data, and "Topoplan" for the 2D slope styles; each branch also holds its settings object. The manager
// knows every kind of the branches (its node, caption, type text and help topic), finds a kind's node, its
// standard style, a style by name, its expression storage and its default style, and tells the kind of any
// style or node. It keeps no state: every call opens and closes what it needs in the drawing it is given,
// and a lookup that finds nothing answers the null id (or kind 0), never an error. At every drawing load it
// builds the two branches with their default styles, registries and settings, or brings an older branch up
// to the current version; nothing that exists is made twice, and a user's style under a default name stays.
#include "AdAChar.h"
#include "RvTcKinds.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

class AcDbDatabase;
class RvDbLabelStyle;
class RvDbTableStyle;
class RvDbTreeNode;

class RvTcStyleManager {
public:
  RvTcStyleManager() = default;
  RvTcStyleManager(const RvTcStyleManager&) {}
  RvTcStyleManager& operator=(const RvTcStyleManager&) { return *this; }
  virtual ~RvTcStyleManager() = default;

  // The style versions of the branches, kept as the data of their top nodes.
  static constexpr int kCurrentStyleVersionGeneral = 6;
  static constexpr int kCurrentStyleVersionTopoplan = 1;

  // Node keys (compared case-sensitively by styleType; the nodes themselves ignore letter case).
  static constexpr const ACHAR* kNodeKey_General_Root = u"General";
  static constexpr const ACHAR* kNodeKey_General_Settings = u"General_Settings";
  static constexpr const ACHAR* kNodeKey_General_Object_Styles = u"General_Object_Styles";
  static constexpr const ACHAR* kNodeKey_General_Object_Marker = u"General_Object_Marker";
  static constexpr const ACHAR* kNodeKey_General_Label_Styles = u"General_Label_Styles";
  static constexpr const ACHAR* kNodeKey_General_Label_Note = u"General_Label_Note";
  static constexpr const ACHAR* kNodeKey_General_Label_Two_Points = u"General_Label_Two_Points";
  static constexpr const ACHAR* kNodeKey_General_Label_Tangent = u"General_Label_Tangent";
  static constexpr const ACHAR* kNodeKey_General_Label_Curve = u"General_Label_Curve";
  static constexpr const ACHAR* kNodeKey_General_Label_SO = u"General_Label_SO";
  static constexpr const ACHAR* kNodeKey_General_Label_Point_On = u"General_Label_Point_On";
  static constexpr const ACHAR* kNodeKey_General_Table_Styles = u"General_Table_Styles";
  static constexpr const ACHAR* kNodeKey_General_Table_Entity_Point = u"General_Table_Entity_Point";
  static constexpr const ACHAR* kNodeKey_General_Table_Entity_Line = u"General_Table_Entity_Line";
  static constexpr const ACHAR* kNodeKey_General_Table_Entity_Area = u"General_Table_Entity_Area";
  static constexpr const ACHAR* kNodeKey_General_Table_Entity_Summary = u"General_Table_Entity_Summary";
  static constexpr const ACHAR* kNodeKey_General_Table_Layer_Summary = u"General_Table_Layer_Summary";
  static constexpr const ACHAR* kNodeKey_General_Table_Segment = u"General_Table_Segment";
  static constexpr const ACHAR* kNodeKey_General_Table_Point_On = u"General_Table_Point_On";
  static constexpr const ACHAR* kNodeKey_General_Table_Intersection = u"General_Table_Intersection";
  static constexpr const ACHAR* kNodeKey_General_Table_QTO_Summary = u"General_Table_QTO_Summary";
  static constexpr const ACHAR* kNodeKey_General_Table_QTO_Detailed = u"General_Table_QTO_Detailed";
  static constexpr const ACHAR* kNodeKey_General_Table_Complex = u"General_Table_Complex";
  static constexpr const ACHAR* kNodeKey_General_Table_Complex_Styles = u"General_Table_Complex_Styles";
  static constexpr const ACHAR* kNodeKey_General_Table_Data_Source = u"General_Table_Data_Source";
  static constexpr const ACHAR* kNodeKey_General_Semantic_Data = u"General_Semantic_Data";
  static constexpr const ACHAR* kNodeKey_General_Semantic_Data_Registry = u"General_Semantic_Data_Registry";
  static constexpr const ACHAR* kNodeKey_General_Semantic_Data_Group = u"General_Semantic_Data_Group";
  static constexpr const ACHAR* kNodeKey_General_Object_Data = u"General_Object_Data";
  static constexpr const ACHAR* kNodeKey_General_Quantity_Data = u"General_Quantity_Data";
  static constexpr const ACHAR* kNodeKey_General_Quantity_Data_Registry = u"General_Quantity_Data_Registry";
  static constexpr const ACHAR* kNodeKey_General_Quantity_Data_Group = u"General_Quantity_Data_Group";
  static constexpr const ACHAR* kNodeKey_Topoplan_Root = u"Topoplan";
  static constexpr const ACHAR* kNodeKey_Topoplan_Settings = u"Topoplan_Settings";
  static constexpr const ACHAR* kNodeKey_Slope2d_Root = u"Slope2d_Root";
  static constexpr const ACHAR* kNodeKey_Slope2d_Styles = u"Slope2d_Styles";
  // The key of every node's standard style.
  static constexpr const ACHAR* kStandardName = u"Стандартный";

  // The entries "General" and "Topoplan" of the Styles node.
  AcDbObjectId rootGeneral(AcDbDatabase* database) const;
  AcDbObjectId rootTopoplan(AcDbDatabase* database) const;
  // The settings objects of the two branches.
  AcDbObjectId settingsGeneral(AcDbDatabase* database) const;
  AcDbObjectId settingsTopoplan(AcDbDatabase* database) const;

  // The node of a kind (for 51 and 71 the registry entry of their parent node).
  AcDbObjectId styleRoot(int kind, AcDbDatabase* database) const;
  AcDbObjectId styleStandard(int kind, AcDbDatabase* database) const;
  AcDbObjectId styleByName(int kind, const CString& name, AcDbDatabase* database) const;
  AcDbObjectId styleExpressionStorage(int kind, AcDbDatabase* database) const;
  // The default style the drawing's settings give a kind; null for kinds the settings keep none of.
  AcDbObjectId styleDefault(int kind, AcDbDatabase* database) const;

  // The kind of a style, an object inside a style, or a node of the branches.
  RvTc::StyleType styleType(const AcDbObjectId& id) const;
  // "Неизвестный стиль" and ".htm" for the kinds that have none.
  CString styleTypeString(int kind) const;
  CString styleHelpTheme(int kind) const;

  // Builds or upgrades both branches: 1 when both succeed, 0 when either fails (the topoplan branch is
  // only built after the general one).
  int createDatabase(AcDbDatabase* database);
  // 1 on success; 0 when the Styles node or a node needed cannot be opened (what was made stays, the
  // branch version is not written).
  int createDatabaseGeneral(AcDbDatabase* database);
  int createDatabaseTopoplan(AcDbDatabase* database);
  // The upgrade steps of an existing branch from the version its top node holds.
  int fixDatabaseOldStylesGeneral(AcDbDatabase* database, const AcDbObjectId& generalId);
  int fixDatabaseOldStylesTopoplan(AcDbDatabase* database, const AcDbObjectId& topoplanId);

  // A default style of the kind under the name in the kind's node; the null id when the node holds the
  // name already, cannot be opened, or the kind has no default style (52, 72 and the kinds that are no
  // styles). Kind 71 (the material registry) does not use the name.
  AcDbObjectId createDefault(int kind, const CString& name, AcDbDatabase* database);
  // A new label style of a kind 31 .. 36 with its type string, drawn to the drawing's scale and marked
  // created, in no drawing; null for other kinds.
  RvDbLabelStyle* createDefaultLabelStyle(int kind, const CString& name) const;
  // A new table style of a list kind (41 .. 48, 73, 74, 81) with its type string and marked created, in
  // no drawing; null for other kinds.
  RvDbTableStyle* createDefaultTableStyle(int kind, const CString& name) const;

  // The bare label styles of the kinds (name, dragging, layout and components).
  RvDbLabelStyle* createDefaultLabelStyleNote(const CString& name) const;
  RvDbLabelStyle* createDefaultLabelStyleTwoPoints(const CString& name) const;
  RvDbLabelStyle* createDefaultLabelStyleTangent(const CString& name) const;
  RvDbLabelStyle* createDefaultLabelStyleCurve(const CString& name) const;
  RvDbLabelStyle* createDefaultLabelStyleSO(const CString& name) const;
  RvDbLabelStyle* createDefaultLabelStylePointOn(const CString& name) const;
  // The bare table styles of the list kinds, without type string.
  RvDbTableStyle* createDefaultTableStyleEntityPoint(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleEntityLine(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleEntityArea(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleEntitySummary(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleLayerSummary(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleSegment(const CString& name) const;
  RvDbTableStyle* createDefaultTableStylePointOn(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleIntersection(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleQTOSummary(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleQTODetailed(const CString& name) const;
  RvDbTableStyle* createDefaultTableStyleComplex(const CString& name) const;

  // The creators of one default object in its node; the null id when it exists or the node does not open.
  AcDbObjectId createDefaultGeneralMarkerObjectStyle(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralLabelStyleNote(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralLabelStyleTwoPoints(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralLabelStyleTangent(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralLabelStyleCurve(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralLabelStyleSO(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralLabelStylePointOn(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralTableStyle(int kind, const CString& name, AcDbDatabase* database);
  void createAdditionalTableStyleEntityPointGeoPointsStyle(AcDbDatabase* database);
  void createAdditionalTableStyleEntityPointRedPointsStyle(AcDbDatabase* database);
  // The node's own expression storage, made when it has none.
  void createDefaultExpressStorage(const AcDbObjectId& nodeId, AcDbDatabase* database);
  // The expression "Объем" of the line and area lists (kinds 42 and 43) in the node's storage.
  void createDefaultExpressStorageExpression(int kind, const AcDbObjectId& nodeId, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralSemanticRegistry(AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralPropertySet(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultQuantityDataRegistry(AcDbDatabase* database);
  // Nothing is made for these kinds: the null id.
  AcDbObjectId createDefaultGeneralSemanticSet(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultGeneralQuantityGroup(const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultSlope2dObjectStyle(const CString& name, AcDbDatabase* database);
  void createAdditionalSlope2dObjectStyles(AcDbDatabase* database);

  // The table data sources of the drawing (the entries of node 82), sorted by key; the array is left as
  // it was when the node does not open.
  void getAllTableDataSources(AcDbObjectIdArray& ids, AcDbDatabase* database) const;
};
