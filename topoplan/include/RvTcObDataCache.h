#pragma once
// RvTcObDataCache: the topoplan module's picture of every loaded drawing that rule drawing needs: owned
// copies of the drawing's rules and traits keyed by the ids of their objects, the link between each rule
// and the linetype that stands for it, the options of topoline drawing stored in the drawing, the rule view
// drawn and the state of a layout switch. Drawing reads rules and traits from here instead of opening
// their objects on every redraw.
//
// One cache per loaded module (the application object owns it): filled on each drawing load, dropped on
// unload. A drawing has a record from LoadData until UnLoadData; without a record getters answer 0, 0.0 or
// +Z and setters do nothing. Functions without a database argument work on the working database. The
// cache never writes the drawing: the product's command modules write rules, traits and options and hand
// changed rules and traits in through AddData.
#include <memory>
#include <unordered_map>

#include "afxcoll.h"
#include "afxstr.h"
#include "dbid.h"
#include "gevec3d.h"

class AcDbDatabase;
class CTpDataRule;
class CTpDataTrait;
class RvDbRule;
class RvDbTrait;

// The options of topoline drawing: thinning of vertices by angle (degrees) and by distance, and the
// largest number of elements a topoline may produce.
struct tagPolylineParamOptions {
  Adesk::Int32 bUseAngleMin = 0;
  double dAngleMin = 2.0;
  Adesk::Int32 bUseDistMin = 0;
  double dDistMin = 5.0;
  Adesk::Int32 nCountSubObj = 10000;
};

class RvTcObDataCache {
public:
  RvTcObDataCache();
  RvTcObDataCache(const RvTcObDataCache&) = delete;
  RvTcObDataCache& operator=(const RvTcObDataCache&) = delete;
  virtual ~RvTcObDataCache();

  // Makes the drawing's record when missing and (re)reads its rules, traits, links and options: the
  // entries of "Rule" and "Sign" in the named dictionary "Topo", and the xrecord "Setting" of "Mapcord".
  void LoadData(AcDbDatabase* db);
  // Drops the drawing's record with every copy in it.
  void UnLoadData(AcDbDatabase* db);
  // Stores a copy of the object's data in the record of the object's own drawing (an existing copy is
  // replaced); the rule's link to its linetype is recorded as well. No record, no copy.
  void AddData(const RvDbRule* rule);
  void AddData(const RvDbTrait* trait);
  // The cached copy (owned by the cache), opening and caching the object on the first request: 1 found,
  // 0 when the drawing has no record or the id does not open as a rule (a trait).
  int GetDataRule(CTpDataRule*& rule, const AcDbObjectId& ruleId, AcDbDatabase* db);
  int GetDataTrait(CTpDataTrait*& trait, const AcDbObjectId& traitId, AcDbDatabase* db);

  // The rule view drawn in the working drawing: 1 to 4 (others are ignored); 0 without a record.
  void setLineView(int view);
  int getLineView() const;

  int getRuleIdByLinetypeId(AcDbObjectId& ruleId, const AcDbObjectId& linetypeId, AcDbDatabase* db) const;
  int getLineTypeIdByRuleId(AcDbObjectId& linetypeId, const AcDbObjectId& ruleId, AcDbDatabase* db) const;
  // Links a rule and a linetype both ways: RvTc::kNoDrawingRecord (124) without a record, RvTc::kBothLinked
  // (23) when the rule has a linetype and the linetype a rule already (nothing changes), otherwise eOk; an
  // end that was linked elsewhere leaves its old partner unlinked, so that the links always come in pairs.
  Acad::ErrorStatus setLinkRuleAndLinetype(const AcDbObjectId& ruleId, const AcDbObjectId& linetypeId,
                                           AcDbDatabase* db);
  int isLinetypeAssocWithRule(const AcDbObjectId& linetypeId, AcDbDatabase* db) const;

  int isGraphOptimizeByAngle(AcDbDatabase* db) const;
  void setGraphOptimizeByAngle(AcDbDatabase* db, int use);
  // The angle threshold, in degrees or (inRadians) in radians reduced by the remainder of 2 pi.
  double getValueGraphOptimizeByAngle(AcDbDatabase* db, bool inRadians) const;
  // Radians are stored as degrees reduced by the remainder of 360.
  void setValueGraphOptimizeByAngle(AcDbDatabase* db, const double& angle, bool inRadians);
  int isGraphOptimizeByDistance(AcDbDatabase* db) const;
  void setGraphOptimizeByDistance(AcDbDatabase* db, int use);
  double getValueGraphOptimizeByDistance(AcDbDatabase* db) const;
  void setValueGraphOptimizeByDistance(AcDbDatabase* db, const double& distance);
  // All five options of the working drawing.
  void getOptionsPolylineParam(tagPolylineParamOptions& options) const;
  void setOptionsPolylineParam(const tagPolylineParamOptions& options);
  int getMaxElements(AcDbDatabase* db) const;

  // TILEMODE changed in the current command, and the view direction just before it changed (+Z without
  // a record): view-dependent objects decide by it whether they are seen in plan until the command ends.
  int isSwitchedLayout(AcDbDatabase* db) const;
  void setSwitchedLayout(AcDbDatabase* db, int switched);
  AcGeVector3d lastViewDir(AcDbDatabase* db) const;
  void setLastViewDir(AcDbDatabase* db, const AcGeVector3d& direction);

  // The names of the cached rules (emptied first), in no particular order.
  void getRuleList(CStringArray& names, AcDbDatabase* db) const;
  // The first cached rule of that name, letter case aside; an empty name finds nothing.
  int getRuleID(const CString& name, AcDbObjectId& ruleId, AcDbDatabase* db) const;

  struct tagDocData;

private:
  tagDocData* record(AcDbDatabase* db) const;
  void storeRule(tagDocData& data, const AcDbObjectId& id, const CTpDataRule& rule);
  void storeTrait(tagDocData& data, const AcDbObjectId& id, const CTpDataTrait& trait);
  void loadRules(tagDocData& data, const AcDbObjectId& topoId, AcDbDatabase* db);
  void loadOptions(tagDocData& data, AcDbDatabase* db);

  std::unordered_map<AcDbDatabase*, std::unique_ptr<tagDocData>> mRecords;
};
