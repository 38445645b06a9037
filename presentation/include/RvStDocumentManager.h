#pragma once
// RvStDocumentManager: the folders of the drawing's document tree that hold the table documents of
// every module group (general, civil, alignment and profile, network). It builds the groups, brings
// trees of older releases up to date by their version marks, finds the folder of a document type,
// classifies folders and documents, and lists, regenerates, names and renames the documents.
#include <cstdint>

#include "afxstr.h"
#include "dbidar.h"
#include "dbmain.h"

namespace RvSt {
enum DocumentType : int32_t {
  kDocumentNone = -1,
  Module_General_Root = 100,
  Common_Root = 110,
  Common_Tables = 111,
  Common_Table_EntityPoint = 112,
  Common_Table_EntityLine = 113,
  Common_Table_EntityArea = 114,
  Common_Table_EntitySummary = 115,
  Common_Table_LayerSummary = 116,
  Common_Table_Complex = 117,
  CurveEntity_Root = 120,
  CurveEntity_Tables = 121,
  CurveEntity_Table_Segment = 122,
  CurveEntity_Table_PointOn = 123,
  CurveEntity_Table_Intersection = 124,
  QuantityTakeoff_Root = 130,
  QuantityTakeoff_Tables = 131,
  QuantityTakeoff_Table_Summary = 132,
  QuantityTakeoff_Table_Detailed = 133,
  Module_Civil_Root = 300,
  Civil_Common_Root = 310,
  Civil_Common_Tables = 311,
  Civil_Common_Table_Pavement = 312,
  Civil_Common_Table_Architectural = 313,
  Civil_Common_Table_Landscape = 314,
  Module_Network_Root = 400,
  Network_Root = 410,
  Network_Tables = 411,
  Network_Table_Entity = 412,
  Network_Table_Well = 413,
  Network_Table_IntersectionPoints = 415,
  Module_Alignment_Root = 500,
  Alignment_Root = 510,
  Alignment_Tables = 511,
  Alignment_Table_Entity = 512,
  Alignment_Table_PI = 513,
  Alignment_Table_Segment = 514,
  Alignment_Table_AlongPoint = 515,
  Profile_Root = 520,
  Profile_Tables = 521,
  Profile_Table_Elevation = 522,
  Profile_Table_Entity = 523,
  Profile_Table_StationData = 524,
};
}  // namespace RvSt

class RvStDocumentManager {
public:
  static RvStDocumentManager& instance();
  RvStDocumentManager(const RvStDocumentManager&) {}
  RvStDocumentManager& operator=(const RvStDocumentManager&) { return *this; }
  virtual ~RvStDocumentManager() = default;

  int createDatabase(AcDbDatabase* database);
  int createModuleGeneral(AcDbDatabase* database);
  int createModuleCivil(AcDbDatabase* database);
  int createModuleAlignment(AcDbDatabase* database);
  int createModuleNetwork(AcDbDatabase* database);
  int fixDatabaseGeneral(AcDbDatabase* database, const AcDbObjectId& moduleRoot);
  int fixDatabaseCivil(AcDbDatabase* database, const AcDbObjectId& moduleRoot);
  int fixDatabaseAlignment(AcDbDatabase* database, const AcDbObjectId& moduleRoot);
  int fixDatabaseNetwork(AcDbDatabase* database, const AcDbObjectId& moduleRoot);

  AcDbObjectId rootModuleGeneral(AcDbDatabase* database) const;
  AcDbObjectId rootModuleCivil(AcDbDatabase* database) const;
  AcDbObjectId rootModuleAlignment(AcDbDatabase* database) const;
  AcDbObjectId rootModuleNetwork(AcDbDatabase* database) const;
  AcDbObjectId rootCommon(AcDbDatabase* database) const;
  AcDbObjectId rootCurveEntity(AcDbDatabase* database) const;
  AcDbObjectId rootQuantityTakeoff(AcDbDatabase* database) const;
  AcDbObjectId rootCivilCommon(AcDbDatabase* database) const;
  AcDbObjectId rootAlignment(AcDbDatabase* database) const;
  AcDbObjectId rootProfile(AcDbDatabase* database) const;
  AcDbObjectId rootNetwork(AcDbDatabase* database) const;
  AcDbObjectId root(RvSt::DocumentType type, AcDbDatabase* database) const;

  bool getDocumentArray(RvSt::DocumentType type, AcDbObjectIdArray& ids, AcDbDatabase* database) const;
  bool getDocumentArray(AcDbObjectIdArray& ids, AcDbDatabase* database) const;
  bool getDocumentArrayBySSGet(RvSt::DocumentType type, AcDbObjectIdArray& ids) const;
  void updateDocuments(RvSt::DocumentType type, AcDbDatabase* database) const;
  RvSt::DocumentType documentType(const AcDbObjectId& id) const;
  int isNameExist(RvSt::DocumentType type, const CString& name, AcDbDatabase* database) const;
  CString nextName(RvSt::DocumentType type, const CString& name, AcDbDatabase* database) const;
  void renameTableData(RvSt::DocumentType type, const CString& oldName, const CString& newName,
                       AcDbDatabase* database) const;

  static constexpr int kCurrentStyleVersionGeneral = 5;
  static constexpr int kCurrentStyleVersionCivil = 1;
  static constexpr int kCurrentStyleVersionAlignment = 1;
  static constexpr int kCurrentStyleVersionNetwork = 2;

protected:
  static const ACHAR* const kNodeKey_Module_General_Root;
  static const ACHAR* const kNodeKey_Common_Root;
  static const ACHAR* const kNodeKey_Common_Tables;
  static const ACHAR* const kNodeKey_Common_Table_LayerSummary;
  static const ACHAR* const kNodeKey_Common_Table_Complex;
  static const ACHAR* const kNodeKey_QuantityTakeoff_Root;
  static const ACHAR* const kNodeKey_QuantityTakeoff_Tables;
  static const ACHAR* const kNodeKey_QuantityTakeoff_Table_Detailed;
  static const ACHAR* const kNodeKey_Network_Tables;
  static const ACHAR* const kNodeKey_Network_Table_IntersectionPoints;

private:
  RvStDocumentManager() = default;
};

RvStDocumentManager& rvstDocumentManager();
