#pragma once
// RvPfStyleManager: the profile module's branch of a drawing's style tree. Under the alignments' module
// root it keeps "Profile" (profile styles, label styles, table styles, station data sets, the module
// settings) and "View" (profile view styles, view label styles, band styles). The manager creates the
// branch with its standard styles, brings the branch of an older drawing up to date and answers every
// lookup of it. It keeps no state: every call opens and closes what it needs in the drawing it is given.
#include <memory>

#include "RvStStyleClass.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class AcDbObject;
class RvDbLabelStyle;
class RvDbStyleObject;
class RvDbTableStyle;
class RvDbTreeNode;

namespace RvPf {
// The types of the profile branch. The codes are passed between modules and filed, so they never change.
enum StyleType : int {
  kStyleUnknown = 0,
  kStyleProfileRoot = 10,
  kStyleProfile = 20,
  kStyleLabelRoot = 30,
  kStyleLabelSet = 31,
  kStyleLabelStation = 32,
  kStyleLabelPVI = 33,
  kStyleLabelTangent = 34,
  kStyleLabelCurve = 35,
  kStyleLabelHGP = 36,
  kStyleLabelVGP = 37,
  kStyleLabelStationData = 38,
  kStyleTableRoot = 40,
  kStyleTableEntity = 41,
  kStyleTableElevation = 42,
  kStyleTableStationData = 43,
  kStyleStationDataSet = 50,
  kStyleViewRoot = 60,
  kStyleView = 70,
  kStyleViewLabelRoot = 80,
  kStyleViewLabelStationElevation = 81,
  kStyleViewLabelDepth = 82,
  kStyleBandRoot = 90,
  kStyleBandSet = 91,
  kStyleBandProfile = 92,
  kStyleBandVG = 93,
  kStyleBandHG = 94,
  kStyleBandSD = 95,
  kStyleBandError = 96,
};
}  // namespace RvPf

class RvPfStyleManager {
public:
  RvPfStyleManager() = default;
  RvPfStyleManager(const RvPfStyleManager&) = default;
  RvPfStyleManager& operator=(const RvPfStyleManager&) = default;
  virtual ~RvPfStyleManager() = default;

  static constexpr int kCurrentStyleVersion = 3;

  static const CString kNodeKey_Module_Root;
  static const CString kNodeKey_Profile_Root;
  static const CString kNodeKey_Profile_Object_Styles;
  static const CString kNodeKey_Profile_Label_Styles;
  static const CString kNodeKey_Profile_Table_Styles;
  static const CString kNodeKey_Profile_Station_Data_Set;
  static const CString kNodeKey_Profile_Label_Set;
  static const CString kNodeKey_Profile_Label_Station;
  static const CString kNodeKey_Profile_Label_PVI;
  static const CString kNodeKey_Profile_Label_Tangent;
  static const CString kNodeKey_Profile_Label_Curve;
  static const CString kNodeKey_Profile_Label_HGP;
  static const CString kNodeKey_Profile_Label_VGP;
  static const CString kNodeKey_Profile_Label_StationData;
  static const CString kNodeKey_Profile_Table_Elevation;
  static const CString kNodeKey_Profile_Table_Entity;
  static const CString kNodeKey_Profile_Table_StationData;
  static const CString kNodeKey_View_Root;
  static const CString kNodeKey_View_Object_Styles;
  static const CString kNodeKey_View_Label_Styles;
  static const CString kNodeKey_View_Band_Styles;
  static const CString kNodeKey_View_Label_StationElevation;
  static const CString kNodeKey_View_Label_Depth;
  static const CString kNodeKey_View_Band_Set;
  static const CString kNodeKey_View_Band_Profile;
  static const CString kNodeKey_View_Band_VG;
  static const CString kNodeKey_View_Band_HG;
  static const CString kNodeKey_View_Band_SD;
  static const CString kNodeKey_View_Band_Error;
  static const CString kNodeKey_Profile_Settings;
  // The name of every standard style.
  static const CString kStandardName;

  // The alignments' module root ("Alignments_Root" of the styles root); null when missing.
  AcDbObjectId root(AcDbDatabase* db) const;
  AcDbObjectId profileRoot(AcDbDatabase* db) const;
  AcDbObjectId viewRoot(AcDbDatabase* db) const;
  // The node of a type; null for a type without a node or a node missing on the way. Nothing is created.
  AcDbObjectId styleRoot(RvPf::StyleType type, AcDbDatabase* db) const;
  AcDbObjectId styleStandard(RvPf::StyleType type, AcDbDatabase* db) const;
  // The style of the type the module settings name as default; null without settings.
  AcDbObjectId styleDefault(RvPf::StyleType type, AcDbDatabase* db) const;
  AcDbObjectId settings(AcDbDatabase* db) const;
  AcDbObjectId styleExpressionStorage(RvPf::StyleType type, AcDbDatabase* db) const;

  // The type of a style, an expression storage or a node of the branch; 0 for anything else and for
  // objects that cannot be opened. Keys are compared without regard to letter case, as the tree finds them.
  RvPf::StyleType styleType(const AcDbObjectId& id) const;
  // "Неизвестный стиль" for folders and unknown codes.
  CString styleTypeString(RvPf::StyleType type) const;
  // Empty when the type has no help page.
  CString styleHelpTheme(RvPf::StyleType type) const;

  // Creates the branch with its standard styles, or brings an existing one to the current version;
  // 1 done, 0 when a required node cannot be opened (what was made before stays).
  int createDatabase(AcDbDatabase* db);

  // A new default style of the type under the name, filed in the type's node; null when the type has
  // no builder, the node is missing, the name is taken or the drawing refuses the style.
  AcDbObjectId createDefault(RvPf::StyleType type, const CString& name, AcDbDatabase* db);
  // A default label style of a type 32-38, 81, 82 with its type string, not yet in a drawing.
  std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyle(RvPf::StyleType type, const CString& name) const;
  // A default table style of a type 41-43 with its type string, not yet in a drawing.
  std::unique_ptr<RvDbTableStyle> createDefaultTableStyle(RvPf::StyleType type, const CString& name) const;

protected:
  AcDbObjectId createDefaultProfileObjectStyle(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileStationDataSet(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileLabelSet(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileLabelStyle(RvPf::StyleType type, const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileTableStyle(RvPf::StyleType type, const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewObjectStyle(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewBandSet(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewBandStyleVG(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewBandStyleError(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewBandStyleSD(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewBandStyleHG(const CString& name, AcDbDatabase* db);
  AcDbObjectId createDefaultProfileViewBandStyleProfile(const CString& name, AcDbDatabase* db);
  // Gives the node (open for write) an expression storage owned by it unless it has one.
  void createDefaultExpressStorage(RvDbTreeNode* node, AcDbDatabase* db);
  void createDefaultExpressStorage(RvPf::StyleType type, AcDbDatabase* db);
  int fixDatabaseOldStyles(AcDbDatabase* db, const AcDbObjectId& profileRootId);

private:
  // The types whose styles are objects of a class of their own: the class's name and the type's builder.
  static const RvStStyleClass<RvPfStyleManager, RvPf::StyleType> kStyleClasses[10];
  // Files the object the factory builds as a new style of the type under the name: named, given the
  // type string, added, stamped as made by the system. Null (nothing built) when the node does not
  // open or the name is taken, or (object deleted) when the drawing refuses it.
  template <class Factory>
  AcDbObjectId fileNewStyle(RvPf::StyleType type, const CString& name, AcDbDatabase* db, Factory make);
  // The settings object under "Profile", made when missing or upgraded when present; false when
  // "Profile" cannot be opened.
  bool ensureSettings(AcDbDatabase* db, const AcDbObjectId& profileRootId);
  // The table folder, its three leaves and their standard styles; false when a folder does not open.
  bool ensureTableStyles(AcDbDatabase* db, const AcDbObjectId& profileRootId);
  // The leaves of a folder in order, each with a standard label style and its expression storage.
  bool ensureLabelLeaves(AcDbDatabase* db, RvPf::StyleType folder, const RvPf::StyleType* types, int count);
  void convertVersion0(AcDbDatabase* db);
  RvPf::StyleType styleTypeAtDepth(const AcDbObjectId& id, int depth) const;
};
