#pragma once
// RvCvStyleManager: the site-plan branch of the drawing's style tree. On each drawing load it makes the
// branch (the node "Civil" under the Styles root with "Common_Root", "Common_Table_Styles" and the three
// list-style nodes, each with its standard list style and expression storage) and the settings object, or
// brings an existing branch up to date; it answers lookups by style kind and tells the kind of a style
// object. One per process, made on first use; it holds nothing of its own.
#include "RvCvTypes.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvDbLabelStyle;
class RvDbTableStyle;
class RvDbTreeNode;

class RvCvStyleManager {
public:
  static constexpr const ACHAR* kNodeKey_Civil_Root = u"Civil";
  static constexpr const ACHAR* kNodeKey_Civil_Settings = u"Civil_Settings";
  static constexpr const ACHAR* kNodeKey_Common_Root = u"Common_Root";
  static constexpr const ACHAR* kNodeKey_Common_Object_Styles = u"Common_Object_Styles";
  static constexpr const ACHAR* kNodeKey_Common_Label_Styles = u"Common_Label_Styles";
  static constexpr const ACHAR* kNodeKey_Common_Table_Styles = u"Common_Table_Styles";
  static constexpr const ACHAR* kNodeKey_Common_Table_Pavement = u"Common_Table_Pavement";
  static constexpr const ACHAR* kNodeKey_Common_Table_Architectural = u"Common_Table_Architectural";
  static constexpr const ACHAR* kNodeKey_Common_Table_Landscape = u"Common_Table_Landscape";
  static constexpr const ACHAR* kNodeKey_Grading_Root = u"Grading_Root";
  // The key of the standard style of each list-style node.
  static constexpr const ACHAR* kStandardStyleName = u"Стандартный";
  // The integer data of the "Civil" node once the branch is made or brought up to date.
  static constexpr int kCurrentStyleVersion = 1;

  virtual ~RvCvStyleManager() = default;
  static RvCvStyleManager& instance();

  // Prepares the drawing: 1 on success; 0 when the Styles root or a node of the branch does not open for
  // writing (a branch half made by this call is taken out again).
  int createDatabase(AcDbDatabase* database);

  // The node "Civil", "Common_Root", the settings object "Civil_Settings"; null ids when missing.
  AcDbObjectId root(AcDbDatabase* database);
  AcDbObjectId rootCommon(AcDbDatabase* database);
  AcDbObjectId settings(AcDbDatabase* database);
  // The node of a style kind; null for a kind without a node or a node missing.
  AcDbObjectId styleRoot(RvCv::StyleType type, AcDbDatabase* database);
  // The entry "Стандартный", the entry of a name (letter case ignored) and the expression storage of the
  // node of a kind.
  AcDbObjectId styleStandard(RvCv::StyleType type, AcDbDatabase* database);
  AcDbObjectId styleByName(RvCv::StyleType type, const CString& name, AcDbDatabase* database);
  AcDbObjectId styleExpressionStorage(RvCv::StyleType type, AcDbDatabase* database);
  // The default list style the settings keep for kinds 41-43; null for any other kind.
  AcDbObjectId styleDefault(RvCv::StyleType type, AcDbDatabase* database);
  // The kind of a label style, table style or expression storage (by the node that holds it) or of a node
  // of the branch; 0 for anything else.
  RvCv::StyleType styleType(const AcDbObjectId& id);
  // "Стиль общей ведомости генплана - " and the node caption for kinds 41-43; "Неизвестный стиль" otherwise.
  CString styleTypeString(RvCv::StyleType type);
  // ".htm" for every kind.
  CString styleHelpTheme(RvCv::StyleType type) { return u".htm"; }
  // A standard list style of kinds 41-43 under the name in its node; null for another kind or when the node
  // holds the name already.
  AcDbObjectId createDefault(RvCv::StyleType type, const CString& name, AcDbDatabase* database);
  // A new list style of kinds 41-43, not in a drawing, with its type string and the system's stamp; null
  // for another kind. The caller owns it.
  RvDbTableStyle* createDefaultTableStyle(RvCv::StyleType type, const CString& name);
  // A new label style that uses the drawing scale and may be dragged, with its type string and the
  // system's stamp. The caller owns it.
  RvDbLabelStyle* createDefaultLabelStyle(RvCv::StyleType type, const CString& name);

protected:
  AcDbObjectId createDefaultCivilTableStyle(RvCv::StyleType type, const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultCivilLabelStyle(RvCv::StyleType type, const CString& name, AcDbDatabase* database);
  RvDbTableStyle* createDefaultTableStylePavement(const CString& name);
  RvDbTableStyle* createDefaultTableStyleArchitectural(const CString& name);
  RvDbTableStyle* createDefaultTableStyleLandscape(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleNone(const CString& name);
  // An empty expression storage owned by the node, unless the node has one.
  void createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* database);
  // For kind 41 the volume expression "Объем" in the node's storage, unless the name is taken.
  void createDefaultExpressStorageExpression(RvCv::StyleType type, RvDbTreeNode* node, AcDbDatabase* database);
  // Brings an existing branch up to date (the settings only); 0 when the "Civil" node does not open.
  int fixDatabaseOldStyles(AcDbDatabase* database, const AcDbObjectId& civilRootId);

private:
  RvCvStyleManager() = default;
  RvCvStyleManager(const RvCvStyleManager&) {}
  RvCvStyleManager& operator=(const RvCvStyleManager&) { return *this; }

  // Makes the branch below the new "Civil" node; false when a node does not open.
  bool createBranch(const AcDbObjectId& civilRootId, AcDbDatabase* database);
  // Stamps the settings object under "Civil" with the current settings version, or makes a default one
  // there; false when the node or the settings do not open.
  bool ensureSettings(AcDbDatabase* database, const AcDbObjectId& civilRootId);
  bool writeStyleVersion(const AcDbObjectId& civilRootId);
};
