#pragma once
// RvRsAppliedSubassembly: one subassembly applied at one place: the corridor points, links and shapes
// that its kind produced (owned here), the parameter values changed at this place, published by the kind
// and edited through grips, the codes the user gave to elements by their numbers (they survive
// recalculation), the descriptions given to targets, and the id of the subassembly entity it applies.
// Filed by its holder, the subassembly entity or a design section's applied assembly.
#include <map>
#include <memory>

#include "RvCrOwnedList.h"
#include "RvCrTypes.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "acdb.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "afxtempl.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "windows.h"

class AcDbDwgFiler;
class AcDbObject;
class CArchive;
class RvCrParam;
class RvRsAppliedSubassembly;
class RvCrSubassembly;
class RvRsCorridorLink;
class RvRsCorridorPoint;
class RvRsCorridorShape;
class RvRsParamValue;

// The parameter records an applied subassembly holds, each owned by its map.
using RvCrOwnedParams = std::map<CString, std::unique_ptr<RvRsParamValue>>;

// What the applied subassembly asks of the classes around it: the subassembly entity it applies (its
// name, its own applied subassembly, its kind and the kind's input definitions with the entity's values)
// and whether its owner is a design section. The module's own services are installed from the start;
// another may be installed in their place, and without any every such question has no answer.
class RvCrAppliedSubassemblyServices {
public:
  virtual ~RvCrAppliedSubassemblyServices() = default;
  // The subassembly entity of the id open in the mode (the caller closes it); null when it does not open
  // or is no subassembly entity.
  virtual AcDbObject* openSubassembly(const AcDbObjectId& id, AcDb::OpenMode mode) const = 0;
  virtual CString subassemblyName(const AcDbObject* subassembly) const = 0;
  virtual const RvRsAppliedSubassembly* subassemblyApplied(const AcDbObject* subassembly) const = 0;
  // The registered kind of the entity, or null.
  virtual RvCrSubassembly* subassemblyKind(const AcDbObject* subassembly) const = 0;
  // The kind's input definition of the key carrying the value stored on the entity; false when none.
  virtual bool subassemblyInputParamByKey(const AcDbObject* subassembly, const CString& key,
                                          RvCrParam& param) const = 0;
  virtual bool isDesignSection(const AcDbObject* object) const = 0;
};
// Installs the services (null removes them); they must outlive their use.
void rvcrSetAppliedSubassemblyServices(const RvCrAppliedSubassemblyServices* services);
const RvCrAppliedSubassemblyServices* rvcrAppliedSubassemblyServices();

class RvRsAppliedSubassembly : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 5;
  // The number whose point stands in for any number that no point bears.
  static constexpr Adesk::Int32 kFallbackPointNumber = 10000;

  using ParamMap = std::map<CString, RvRsParamValue*>;
  using CodesMap = std::map<Adesk::Int32, AcArray<CString>>;
  using DescriptionMap = std::map<CString, CString>;

  explicit RvRsAppliedSubassembly(AcDbObject* owner = nullptr);
  ~RvRsAppliedSubassembly() override;
  // An empty record, then assignment.
  RvRsAppliedSubassembly(const RvRsAppliedSubassembly& other);
  // Rebuilds the other's elements on copied points found by number (see the source); copies every
  // parameter record, the codes, the descriptions, the base id and the updated flag. The owner stays.
  RvRsAppliedSubassembly& operator=(const RvRsAppliedSubassembly& other);

  // ---- elements ----
  // The first point numbered n; else the last point numbered 10000; else null.
  RvRsCorridorPoint* pointByNumber(Adesk::Int32 number);
  const RvRsCorridorPoint* pointByNumber(Adesk::Int32 number) const;
  // The first link numbered n, or null.
  RvRsCorridorLink* linkByNumber(Adesk::Int32 number);
  const RvRsCorridorLink* linkByNumber(Adesk::Int32 number) const;
  // The first point at exactly that offset and elevation, or null.
  RvRsCorridorPoint* pointByOffsetElevation(double offset, double elevation) const;

  const AcArray<RvRsCorridorPoint*>& points() const;
  const AcArray<RvRsCorridorLink*>& links() const;
  const AcArray<RvRsCorridorShape*>& shapes() const;

  // A new point owned here; its codes are those stored for its number, else the given ones.
  RvRsCorridorPoint* addPoint(double offset, double elevation, Adesk::Int32 number, const AcArray<CString>& codes);
  // Takes the element into the list, which owns it from then on: its owner object becomes this record's
  // owner, with a non-zero flag this record becomes its owner applied subassembly, and codes stored for
  // its number replace its own.
  void addPoint(RvRsCorridorPoint* point, int flag);
  void addLink(RvRsCorridorLink* link, int flag);
  void addShape(RvRsCorridorShape* shape, int flag);
  // A new link between the points of the numbers (by pointByNumber); false when either is missing.
  bool addLink(Adesk::Int32 startNumber, Adesk::Int32 endNumber, Adesk::Int32 number, const AcArray<CString>& codes);
  // A new shape through the points of the numbers found, numbered by its position; false (nothing kept)
  // when fewer than three are found.
  bool addShape(const AcArray<int>& pointNumbers, const AcArray<CString>& codes);
  // An index outside the list does nothing; a non-zero flag deletes the element.
  void removePoint(int index, int flag);
  void removeLink(int index, int flag);
  void removeShape(int index, int flag);
  // Delete every element of the list.
  void removePoints();
  void removeLinks();
  void removeShapes();

  // ---- codes by element number ----
  void setPointCodes(Adesk::Int32 number, const AcArray<CString>& codes);
  // 1 with the stored codes, else with the element's own; 0 (codes untouched) when neither exists.
  int getPointCodes(Adesk::Int32 number, AcArray<CString>& codes) const;
  void setLinkCodes(Adesk::Int32 number, const AcArray<CString>& codes);
  int getLinkCodes(Adesk::Int32 number, AcArray<CString>& codes) const;
  void setShapeCodes(Adesk::Int32 number, const AcArray<CString>& codes);
  int getShapeCodes(Adesk::Int32 number, AcArray<CString>& codes) const;
  void setCodesChangedFromAppliedSubassembly(const RvRsAppliedSubassembly& other);

  // ---- parameters ----
  RvRsParamValue* changedParamByKey(const CString& key) const;
  // 1 with the changed value of the key copied into `value` (without owner); with the fallback flag, in
  // a design section, the value stored on the subassembly entity; else 0.
  int getChangedParamByKey(const CString& key, RvRsParamValue& value, int fallback) const;
  int getChangedDoubleParamByKey(const CString& key, double& value, int fallback) const;
  void removeParamChanged(const CString& key);
  // The records themselves (still owned here); with `clear` the map is emptied first, with
  // `redefinedOnly` records not marked redefined are left out.
  void getParamsChanged(ParamMap& params, int clear, int redefinedOnly) const;
  // Each record of the map, or with `copy` a copy of it, is stored under its key; other keys stay.
  void setParamsChanged(const ParamMap& params, int copy);
  // Replaces (and deletes) the record of the value's key by the value, or with `copy` by a copy of it.
  void addParamChanged(RvRsParamValue* value, int copy);
  // Iteration over the changed values; a null position ends it.
  POSITION getStartСhangedParamPosition() const;
  void getNextСhangedParamAssoc(POSITION& position, CString& key, RvRsParamValue*& value) const;
  // The values the kind published, owned by this record.
  RvRsParamValue* outputParamByKey(const CString& key) const;
  // Takes every record of the map under its key (an earlier record of the key is deleted).
  void addParamsOutput(const ParamMap& params);
  // Deletes every output record, then takes those of the map.
  void setParamsOutput(const ParamMap& params);
  // The grip-edited value of the key; a design section without any asks the subassembly entity's own.
  RvRsParamValue* gripPointParamByKey(const CString& key) const;
  void getParamsGripPoints(ParamMap& params, int clear, int redefinedOnly) const;
  void addParamGripPoints(RvRsParamValue* value, int copy);

  // ---- the subassembly entity ----
  AcDbObjectId idBaseSubassembly() const;
  void setBaseSubassemblyId(const AcDbObjectId& id);
  // The subassembly entity open in the mode (the caller closes it), or null.
  AcDbObject* baseSubassembly(AcDb::OpenMode mode) const;
  // The entity's name; empty when it does not open.
  CString name() const;
  // 1 or -1 by the boolean "side" here, on the entity, or in its kind's definition; 0 when none says.
  int direction() const;
  bool isUpdated() const;
  void setUpdated(bool updated);

  // ---- target descriptions ----
  int getChangedTargetDescription(const CString& name, CString& description) const;
  void setChangedTargetDescription(const CString& name, const CString& description);
  void removeChangedTargetDescription(const CString& name);

  // The element nearest to the point of the offset-elevation frame: a link only when it is at most a
  // quarter of the nearest point's distance away; type 0, 1e20 and empty codes when there is none.
  void getInformationOfClosestElementTo(const AcGePoint2d& point, RvCr::SubassemblyElementType& type, CString& codes,
                                        double& distance) const;
  // Appends every point's (offset, elevation); the bounds truncated to integers (top the highest).
  tagRECT geomExtents(AcArray<AcGePoint2d>& points) const;

  // Passes the owner on to every element and parameter record.
  void setOwnerDbObject(AcDbObject* owner) override;

  virtual int serialize(CArchive& archive);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // 301 for a newer version; a filer error is passed on and a refused record leaves this one as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvRsAppliedAssembly;
  // The first point of the list numbered n (no fallback), or null.
  RvRsCorridorPoint* findPointAtNum(Adesk::Int32 number, const AcArray<RvRsCorridorPoint*>& points) const;
  // Deletes the elements and every parameter record and empties the code maps; the descriptions and the
  // base id stay.
  void clearAll();
  // 1 when read whole; 0 for a newer version or a damaged count (nothing changed).
  virtual int serializeIn(CArchive& archive);
  virtual int serializeOut(CArchive& archive);

private:
  void storeParam(RvCrOwnedParams& map, const CString& key, RvRsParamValue* value, int copy);
  void takeRead(RvRsAppliedSubassembly& read, Adesk::UInt32 version);

  RvCrOwnedList<RvRsCorridorPoint> mPoints;
  RvCrOwnedList<RvRsCorridorLink> mLinks;
  RvCrOwnedList<RvRsCorridorShape> mShapes;
  AcDbObjectId mBaseSubassemblyId;
  RvCrOwnedParams mChanged;
  RvCrOwnedParams mOutput;
  RvCrOwnedParams mGripPoints;
  CodesMap mPointCodes;
  CodesMap mLinkCodes;
  CodesMap mShapeCodes;
  DescriptionMap mTargetDescriptions;
  bool mUpdated = false;
};
