#pragma once
// RvGoStyleManager: the geology module's way into its branch of a drawing's style tree. Under the
// "Styles" root the node "Geology" holds the branch folders (classifiers, elements, boreholes, column
// windows, section lines, sections, section views) and below them one folder per style type
// (RvGo::StyleType) with the entries of that type, the standard one under "Стандартный"; "Geology" also
// owns the settings object under "Geology_Settings". The soil-class and index catalogues live in the
// folders of types 12 and 14, with their import sub-folders of types 11 and 13.
//
// The manager keeps no state: each lookup opens and closes the nodes it passes. A node that is missing
// gives the null id; a folder of the branch that is there but does not open is a damaged drawing, traced
// on standard error ("!RvGoStyleManager@<line>: <status>"), and gives the null id too.
#include <memory>

#include "RvGoTypes.h"
#include "RvStStyleClass.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvDbLabelStyle;
class RvDbTreeNode;

class RvGoStyleManager {
public:
  RvGoStyleManager() = default;
  RvGoStyleManager(const RvGoStyleManager&) = default;
  RvGoStyleManager& operator=(const RvGoStyleManager&) = default;
  virtual ~RvGoStyleManager() = default;

  static const CString kNodeKey_Root;
  static const CString kNodeKey_Settings;
  static const CString kNodeKey_Import;

  // "Geology" of the styles node; null when the styles node does not open or has no such entry.
  AcDbObjectId root(AcDbDatabase* database) const;
  // The branch folders of "Geology", and the two catalogue folders of "Classifier"; null when a node on
  // the way is missing or does not open.
  AcDbObjectId rootClassifier(AcDbDatabase* database) const;
  AcDbObjectId rootClassGround(AcDbDatabase* database) const;
  AcDbObjectId rootClassGeoindex(AcDbDatabase* database) const;
  AcDbObjectId rootElement(AcDbDatabase* database) const;
  AcDbObjectId rootBorehole(AcDbDatabase* database) const;
  AcDbObjectId rootBoreholeView(AcDbDatabase* database) const;
  AcDbObjectId rootLine(AcDbDatabase* database) const;
  AcDbObjectId rootSection(AcDbDatabase* database) const;
  AcDbObjectId rootSectionView(AcDbDatabase* database) const;
  // The folder of a style type; null for the import folders (11, 13) and every code without a folder.
  AcDbObjectId styleRoot(RvGo::StyleType type, AcDbDatabase* database) const;
  // The entry "Стандартный" of the type's folder.
  AcDbObjectId styleStandard(RvGo::StyleType type, AcDbDatabase* database) const;
  // The settings object: the entry "Geology_Settings" of "Geology".
  AcDbObjectId settings(AcDbDatabase* database) const;

  // ---- the tree of a drawing ----
  // A new drawing gets "Geology" with every folder, the standard styles and the settings; a drawing that
  // has "Geology" keeps its folders and entries, only its point label styles are allowed dragging and its
  // settings are brought up to date (made when missing). 0 when the styles node does not open for write.
  int createDatabase(AcDbDatabase* database) const;
  // The style type of a style object or folder by its exact class (a label style by the folder that owns
  // it); 0 for ids that do not open and objects of no type.
  RvGo::StyleType styleType(const AcDbObjectId& id) const;
  // The type text and help page of a style type; "Неизвестный стиль" and "" for folders without entries
  // of their own.
  CString styleTypeString(RvGo::StyleType type) const;
  CString styleHelpTheme(RvGo::StyleType type) const;
  // The drawing's default style of the type, as its settings name it; null without settings.
  AcDbObjectId styleDefault(RvGo::StyleType type, AcDbDatabase* database) const;

  // ---- standard styles ----
  // A style of the type with its defaults under the name in the type's folder, added to the drawing,
  // stamped as created now by the current user and owned by the folder; null, nothing made, when the
  // folder does not open for write, already has an entry of the key or the style cannot be added. Types
  // without a creator (folders) answer null.
  AcDbObjectId createDefault(RvGo::StyleType type, const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultElementObjectStyle(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeObjectStyle(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeLabelStyleBorehole(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewObjectStyle(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewColumnSet(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewColumnStyleElement(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewColumnStyleConsistency(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewColumnStyleProbe(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewColumnStyleAquifer(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultBoreholeViewColumnStyleGraph(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultLineObjectStyle(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultLineLabelStyleLine(const CString& name, AcDbDatabase* database) const;
  // Its borehole labels in the standard borehole section label style, its element labels on both sides
  // in the standard element section label style.
  AcDbObjectId createDefaultSectionObjectStyle(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionLabelStyleSectionBorehole(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionLabelStyleSectionElement(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionLabelStyleSectionProbe(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionLabelStyleSectionAquifer(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionViewLabelStylePoint(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionViewObjectStyle(const CString& name, AcDbDatabase* database) const;
  // The band set with its default bands; a set that cannot be added is traced.
  AcDbObjectId createDefaultSectionViewBandSet(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionViewBandStyleSection(const CString& name, AcDbDatabase* database) const;
  // Section data band styles filled for elevations (the standard contents) or for distances.
  AcDbObjectId createDefaultSectionViewBandStyleElevation(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultSectionViewBandStyleDistance(const CString& name, AcDbDatabase* database) const;
  // The label style of type 33, 53, 73 or 63 to 66 in no drawing, with its type text, without scaling and
  // stamped as created now; null for other types.
  std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyle(RvGo::StyleType type, const CString& name) const;
  // The default label styles of the kinds: text components anchored to the labelled object, without
  // scaling; the point label style can be dragged.
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleBorehole(const CString& name);
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleLine(const CString& name);
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePoint(const CString& name);
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSectionBorehole(const CString& name);
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSectionElement(const CString& name);
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSectionProbe(const CString& name);
  static std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSectionAquifer(const CString& name);

  // ---- the catalogues ----
  // A soil class (an index) of default values under the name in the folder of type 12 (14): added to the
  // drawing, stamped as created now by the current user and owned by the folder. Null, nothing made,
  // when the folder does not open for write or already has an entry of that key.
  AcDbObjectId createDefaultClassGround(const CString& name, AcDbDatabase* database) const;
  AcDbObjectId createDefaultClassGeoindex(const CString& name, AcDbDatabase* database) const;
  // The entry of the key (letter case ignored) in a folder the caller holds open for read or, depth
  // first in entry order, in its sub-folders; a key of the folder itself wins. Sub-folders that do not
  // open are passed over. Null when none holds the key.
  AcDbObjectId findClassGround(const RvDbTreeNode* folder, const CString& name) const;
  AcDbObjectId findClassGeoindexByName(const RvDbTreeNode* folder, const CString& name) const;
  // The last index, in the walk of the folder and its sub-folders, whose nine texts (base, upper and
  // lower text of each part) equal the nine given ones, letter case counting; null when none does or
  // fewer than nine texts are given.
  AcDbObjectId findClassGeoindexByFormat(const RvDbTreeNode* folder, const AcArray<CString>& parts) const;
  // The sub-folder "Импортированные" of the soil-class (index) folder, made (sorted, data code 11 or 13)
  // when it is missing and `create` is non-zero; null when the catalogue folder does not open or the
  // sub-folder is missing and not to be made.
  AcDbObjectId folderImportGround(AcDbDatabase* database, int create) const;
  AcDbObjectId folderImportGeoindex(AcDbDatabase* database, int create) const;

private:
  // The types whose styles are objects of a class of their own, with their creators.
  static const RvStStyleClass<const RvGoStyleManager, RvGo::StyleType> kStyleClasses[16];
};
