#pragma once
// RvNtStyleManager: the piping module's branch of a drawing's style tree. Under the "Styles" node it keeps
// the folder "Network_Root" with the network folders (label styles and network table styles), the trench
// folders (trench table styles) and the network settings. At each drawing load it makes what is missing
// (drawings that kept the trench styles in the older folder "Net" have it converted first) and brings the
// settings up to date; it finds the folder, standard, default and named styles and the expression storage
// of every style type, and tells the type of a style or folder. It holds no data: every call opens and
// closes what it needs in the drawing it is given, and a lookup that finds nothing answers the null id.
#include "AdAChar.h"
#include "RvNtStyleTypes.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvDbLabelStyle;
class RvDbTableStyle;
class RvDbTreeNode;

class RvNtStyleManager {
public:
  RvNtStyleManager() = default;
  virtual ~RvNtStyleManager() = default;

  // Folder keys, in the order of the style types (compared case-sensitively by styleType; the folders
  // themselves ignore letter case).
  static constexpr const ACHAR* kNodeKey_Module_Root = u"Network_Root";
  static constexpr const ACHAR* kNodeKey_Network_Root = u"Network";
  static constexpr const ACHAR* kNodeKey_Network_Object_Styles = u"Network_Object_Styles";
  static constexpr const ACHAR* kNodeKey_Network_Label_Styles = u"Network_Label_Styles";
  static constexpr const ACHAR* kNodeKey_Network_Label_Vertex = u"Network_Label_Vertex";
  static constexpr const ACHAR* kNodeKey_Network_Label_Segment = u"Network_Label_Segment";
  static constexpr const ACHAR* kNodeKey_Network_Label_Point_On = u"Network_Label_Point_On";
  static constexpr const ACHAR* kNodeKey_Network_Label_Case = u"Network_Label_Case";
  static constexpr const ACHAR* kNodeKey_Network_Label_Intersection = u"Network_Label_Intersection";
  static constexpr const ACHAR* kNodeKey_Network_Table_Styles = u"Network_Table_Styles";
  static constexpr const ACHAR* kNodeKey_Network_Table_Entity = u"Network_Table_Entity";
  static constexpr const ACHAR* kNodeKey_Network_Table_Well = u"Network_Table_Well";
  static constexpr const ACHAR* kNodeKey_Network_Table_IntersectionPoints = u"Network_Table_IntersectionPoints";
  static constexpr const ACHAR* kNodeKey_Trench_Root = u"Trench";
  static constexpr const ACHAR* kNodeKey_Trench_Table_Styles = u"Trench_Table_Styles";
  static constexpr const ACHAR* kNodeKey_Trench_Table_Segment = u"Trench_Table_Segment";
  static constexpr const ACHAR* kNodeKey_Trench_Table_Ditch = u"Trench_Table_Ditch";
  static constexpr const ACHAR* kNodeKey_Trench_Table_Summary = u"Trench_Table_Summary";
  // The settings object under the module folder.
  static constexpr const ACHAR* kNodeKey_Network_Settings = u"Network_Settings";
  // Declared for the profile and view branches; no folder of the module has them.
  static constexpr const ACHAR* kNodeKey_Profile_Root = u"Profile";
  static constexpr const ACHAR* kNodeKey_View_Root = u"View";
  // The key of every folder's standard style.
  static constexpr const ACHAR* kStandardName = u"Стандартный";
  // The three further label styles of the point-on-network folder.
  static constexpr const ACHAR* s_strNameNetworkType = u"Тип сети";
  static constexpr const ACHAR* s_strNameStationInteger = u"Пикет целый";
  static constexpr const ACHAR* s_strNameStationDouble = u"Пикет дробный";
  // The two further network table styles of the elements folder.
  static constexpr const ACHAR* kNameTableVertices = u"Вершины";
  static constexpr const ACHAR* kNameTableSegments = u"Участки";

  // Prepares the drawing: 1 when done; 0 when the Styles node or a folder a step must fill does not open
  // (what was made up to then stays). A folder "Net" of an older drawing is converted only when every
  // folder and style of it opens; otherwise nothing is changed (no module folder is made either), so that
  // a later load tries again.
  int createDatabase(AcDbDatabase* database);

  // The folders "Network_Root", "Network", "Trench" and the settings object; null when missing.
  AcDbObjectId root(AcDbDatabase* database) const;
  AcDbObjectId rootNetwork(AcDbDatabase* database) const;
  AcDbObjectId trenchRoot(AcDbDatabase* database) const;
  AcDbObjectId settings(AcDbDatabase* database) const;
  // The folder of a style type; null for a type without a folder or a folder missing.
  AcDbObjectId styleRoot(RvNt::StyleType type, AcDbDatabase* database) const;
  // The entry "Стандартный" of the type's folder.
  AcDbObjectId styleStandard(RvNt::StyleType type, AcDbDatabase* database) const;
  // The style the drawing's network settings name for the type; null when the settings do not open.
  AcDbObjectId styleDefault(RvNt::StyleType type, AcDbDatabase* database) const;
  // The entry of the name (letter case ignored), else "Стандартный"; null when the folder is missing.
  AcDbObjectId styleByName(RvNt::StyleType type, const CString& name, AcDbDatabase* database) const;
  // The expression storage of the type's folder; null without the module folder or the type's folder.
  AcDbObjectId styleExpressionStorage(RvNt::StyleType type, AcDbDatabase* database) const;
  // The type of a label style, table style or expression storage (by the folder holding it), of a trench
  // table style (by its table type) or of a folder of the branch (by its key); 0 for anything else.
  RvNt::StyleType styleType(const AcDbObjectId& id) const;
  // "Стиль подписей сети - ...", "Стиль таблицы сетей - ...", "Стиль таблицы траншеи - ..." for the types
  // that hold styles; "Неизвестный стиль" for every other code.
  static CString styleTypeString(RvNt::StyleType type);
  // The help page of a type; "" for the types that hold no styles.
  static CString styleHelpTheme(RvNt::StyleType type);

  // A new style of the type under the name in its folder: label types 31-35, network table types 51-53,
  // trench table types 321-323. Null for another type, a missing folder or a name the folder holds.
  AcDbObjectId createDefault(RvNt::StyleType type, const CString& name, AcDbDatabase* database);
  // A new default label style (types 31-35) or network table style (types 51-53), in no drawing, with its
  // type string and the system's stamp; null for another type. The caller owns it.
  RvDbLabelStyle* createDefaultLabelStyle(RvNt::StyleType type, const CString& name);
  RvDbTableStyle* createDefaultTableStyle(RvNt::StyleType type, const CString& name);
  // A further network table style of the type (for the elements table the vertex and segment styles'
  // columns; empty for other types) with its type string and the system's stamp. The caller owns it.
  RvDbTableStyle* createAdditionalTableStyle(RvNt::StyleType type, const CString& name);

protected:
  // Made in the type's folder under the name by the builder, when the folder lacks the name; the folder
  // gets its expression storage in either case. The new style's id; null when the name was there or the
  // folder does not open.
  AcDbObjectId createDefaultNetworkLabelStyle(RvNt::StyleType type, const CString& name, AcDbDatabase* database);
  AcDbObjectId createDefaultNetworkTableStyle(RvNt::StyleType type, const CString& name, AcDbDatabase* database);
  AcDbObjectId createAdditionalNetworkTableStyle(RvNt::StyleType type, const CString& name, AcDbDatabase* database);
  // A trench table style of the type's table type with its default columns; no expression storage.
  AcDbObjectId createDefaultTrenchTableStyle(RvNt::StyleType type, const CString& name, AcDbDatabase* database);
  // A network style in the folder of type 20 (which no preparation makes).
  AcDbObjectId createDefaultNetworkObjectStyle(const CString& name, AcDbDatabase* database);
  // "Тип сети", "Пикет целый" and "Пикет дробный" in the point-on-network folder, where missing.
  void createAdditionalNetworkLabelStyles(AcDbDatabase* database);
  // An expression storage owned by the folder, unless it has one.
  void createDefaultExpressStorage(RvDbTreeNode* folder, AcDbDatabase* database);
  // The network table folders and their styles, where missing; 0 when the network folder or the table
  // folder does not open.
  int createTableNodes(const AcDbObjectId& networkFolderId, AcDbDatabase* database);

  // The builders of the default styles: new styles in no drawing, owned by the caller.
  RvDbLabelStyle* createDefaultLabelStyleVertex(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleSegment(const CString& name);
  RvDbLabelStyle* createDefaultLabelStylePointOn(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleCase(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleIntersection(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleStationInteger(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleStationDouble(const CString& name);
  RvDbLabelStyle* createDefaultLabelStyleNetworkType(const CString& name);
  RvDbTableStyle* createDefaultTableStyleEntity(const CString& name);
  RvDbTableStyle* createDefaultTableStyleWell(const CString& name);
  RvDbTableStyle* createDefaultTableStyleIntersectionPoints(const CString& name);

private:
  // Makes a style by `build` in the type's folder under the name, when the folder lacks it; with
  // `withStorage` the folder gets its expression storage in either case.
  template <class Build>
  AcDbObjectId createNamedInFolder(RvNt::StyleType type, const CString& name, AcDbDatabase* database, bool withStorage,
                                   Build&& build);
  // The label folders with their standard styles, storages and the further point-on styles, below a new
  // "Network" folder; 0 when a folder does not open.
  int createNetworkNodes(const AcDbObjectId& moduleFolderId, AcDbDatabase* database);
  // The trench folders with their standard styles, when "Trench" is missing; 0 when a folder does not open.
  int createTrenchNodes(const AcDbObjectId& moduleFolderId, AcDbDatabase* database);
  // Brings the settings up to date, or makes default ones under the module folder; 0 when the module
  // folder does not open.
  int ensureSettings(const AcDbObjectId& moduleFolderId, AcDbDatabase* database);
};
