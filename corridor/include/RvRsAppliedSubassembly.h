#pragma once
// RvRsAppliedSubassembly: one subassembly applied at one place. This part of it holds the corridor
// points, links and shapes of the result, which it owns, and finds its points by number for the links and
// shapes that refer to them.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

#include <map>

class RvRsCorridorLink;
class RvRsCorridorPoint;
class RvRsCorridorShape;
class RvRsParamValue;

class RvRsAppliedSubassembly : public RvRsObject {
public:
  // The number whose point stands in for any number that no point bears.
  static constexpr Adesk::Int32 kFallbackPointNumber = 10000;

  explicit RvRsAppliedSubassembly(AcDbObject* owner = nullptr);
  ~RvRsAppliedSubassembly() override;
  RvRsAppliedSubassembly(const RvRsAppliedSubassembly&) = delete;
  RvRsAppliedSubassembly& operator=(const RvRsAppliedSubassembly&) = delete;

  // The first point numbered n; else the last point numbered 10000; else null.
  RvRsCorridorPoint* pointByNumber(Adesk::Int32 number);
  const RvRsCorridorPoint* pointByNumber(Adesk::Int32 number) const;
  // The first link numbered n, or null.
  RvRsCorridorLink* linkByNumber(Adesk::Int32 number);
  const RvRsCorridorLink* linkByNumber(Adesk::Int32 number) const;

  const AcArray<RvRsCorridorPoint*>& points() const;
  const AcArray<RvRsCorridorLink*>& links() const;
  const AcArray<RvRsCorridorShape*>& shapes() const;

  // Takes the element into the list, which owns it from then on: its owner object becomes this record's
  // owner, and with a non-zero flag this record becomes its owner applied subassembly.
  void addPoint(RvRsCorridorPoint* point, int flag);
  void addLink(RvRsCorridorLink* link, int flag);
  void addShape(RvRsCorridorShape* shape, int flag);

  // Delete every element of the list.
  void removePoints();
  void removeLinks();
  void removeShapes();

  // The values the kind published, owned by this record.
  using ParamMap = std::map<CString, RvRsParamValue*>;
  RvRsParamValue* outputParamByKey(const CString& key) const;
  // Takes every record of the map under its key (an earlier record of the key is deleted).
  void addParamsOutput(const ParamMap& params);
  // Deletes every output record, then takes those of the map.
  void setParamsOutput(const ParamMap& params);

  // The values changed at this place and those edited through the kind's grips, owned by this record.
  RvRsParamValue* changedParamByKey(const CString& key) const;
  void removeParamChanged(const CString& key);
  // The records themselves (still owned here); with `clear` the map is emptied first, with
  // `redefinedOnly` records not marked redefined are left out.
  void getParamsChanged(ParamMap& params, int clear, int redefinedOnly) const;
  // Each record of the map, or with `copy` a copy of it, is stored under its key; other keys stay.
  void setParamsChanged(const ParamMap& params, int copy);
  // Replaces (and deletes) the record of the value's key by the value, or with `copy` by a copy of it.
  void addParamChanged(RvRsParamValue* value, int copy);
  void getParamsGripPoints(ParamMap& params, int clear, int redefinedOnly) const;
  void addParamGripPoints(RvRsParamValue* value, int copy);

  // The subassembly entity this record applies.
  AcDbObjectId idBaseSubassembly() const;
  void setBaseSubassemblyId(const AcDbObjectId& id);

  // Passes the owner on to every element and output record.
  void setOwnerDbObject(AcDbObject* owner) override;

protected:
  // The first point of the list numbered n (no fallback), or null.
  RvRsCorridorPoint* findPointAtNum(Adesk::Int32 number, const AcArray<RvRsCorridorPoint*>& points) const;

private:
  AcArray<RvRsCorridorPoint*> mPoints;
  AcArray<RvRsCorridorLink*> mLinks;
  AcArray<RvRsCorridorShape*> mShapes;
  AcDbObjectId mBaseSubassemblyId;
  ParamMap mChanged;
  ParamMap mOutput;
  ParamMap mGripPoints;

  void storeParam(ParamMap& map, const CString& key, RvRsParamValue* value, int copy);
};
