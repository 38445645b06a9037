#pragma once
// RvGoStyleManager: the geology module's way into its branch of a drawing's style tree. Under the
// "Styles" root the node "Geology" holds the branch folders (classifiers, elements, boreholes, column
// windows, section lines, sections, section views) and below them one folder per style type
// (RvGo::StyleType) with the entries of that type, the standard one under "Стандартный"; "Geology" also
// owns the settings object under "Geology_Settings". The soil-class and index catalogues live in the
// folders of types 12 and 14, with their import sub-folders of types 11 and 13.
//
// The manager keeps no state: each lookup opens and closes the nodes it passes. A node that is missing
// gives the null id; a folder of the branch that is there but does not open is a damaged drawing, said
// on the command line ("!RvGoStyleManager@<line>: <status>"), and gives the null id too.
#include "RvGoTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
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
};
