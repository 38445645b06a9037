#pragma once
// RvDbSubassembly: the drawing entity of one subassembly, a building block of an assembly's
// cross-section template, shown on the assembly's drawing in plan. It stores which kind it is (by the
// kind's registry name), to which assembly and which point it is attached, and the parameter values the
// user gave it; the kind does the computing, and the result (coded points, links and shapes at the
// subassembly's own position) lives in its applied subassembly. With no kind registered under its kind
// name nothing of the kind's is done for it.
#include <map>
#include <memory>

#include "RvCrCalculatedState.h"
#include "RvCrOwnedList.h"
#include "RvCrParam.h"
#include "RvCrSubassembly.h"
#include "RvCrTypes.h"
#include "RvDbStyleEntity.h"
#include "RvRsAppliedSubassembly.h"
#include "acarray.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "gepnt2d.h"
#include "guiddef.h"

class AcDbDimension;
class CArchive;
class RvDbCorridorCodeStyleSet;
class RvRsCorridorPoint;
class RvRsParamValue;
class RvRsTarget;

class RvDbSubassembly : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbSubassembly);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 5;

  // What the position derives from: a point of the base subassembly (by number), or, with no base
  // subassembly, the assembly offset of the number; the shift is added (x "Смещение", y "Отметка").
  struct BasePointLink {
    AcDbObjectId idBaseSubassembly;
    Adesk::Int32 pointNumber = 0;
    Adesk::Int32 offsetNumber = 0;
    AcGePoint2d shift;
  };
  // The element a graphics marker of the last drawing stands for.
  struct GsMarkerData {
    Adesk::Int32 marker = 0;
    Adesk::Int32 elementType = RvCr::kElementPoint;
    Adesk::Int32 index = 0;
  };
  // Kinds of the grips' records.
  enum GripKind : Adesk::Int32 { kGripBasePoint = 0, kGripPosition = 1, kGripKind = 100 };
  // What a grip of the current grip editing carries.
  struct GripAppData {
    Adesk::Int32 type = kGripPosition;
    RvCrSubassembly* kind = nullptr;
    RvCrSubassembly::GripData grip;
    AcDbObjectId subassemblyId;
    AcDbDimension* dimension = nullptr;
    BasePointLink link;
  };

  // No name, kind or library item name, at (0, 0), hanging on offset 0 with no shift, an empty result.
  RvDbSubassembly();
  // Copies what assignment copies; the transient drawing and grip data start empty.
  RvDbSubassembly(const RvDbSubassembly& other);
  RvDbSubassembly& operator=(const RvDbSubassembly& other);
  ~RvDbSubassembly() override;
  AcRxObject* clone() const override;

  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  Adesk::Boolean isPlanar() const override { return true; }

  // ---- kind ----
  // Stores the kind name; the library item name becomes the registered kind's display name, else the
  // kind name itself.
  void setSubassemblyBaseClassName(const CString& name);
  CString subassemblyBaseClassName() const;
  // The registered kind of the kind name, or null.
  RvCrSubassembly* subassemblyBaseClass() const;
  CString libraryItemName() const;
  void setLibraryItemName(const CString& name);

  // ---- attachment ----
  AcDbObjectId idAssembly() const;
  void setIdAssembly(const AcDbObjectId& id);
  AcGePoint2d position() const;
  void setPosition(const AcGePoint2d& position);
  BasePointLink basePointLink() const;
  void setBasePointLink(const BasePointLink& link);
  RvRsAppliedSubassembly* appliedSubassembly() const;
  bool isGripPointModified() const;
  void setGripPointModified(bool modified);

  // In a drawing the name is made unique among the subassemblies of the assembly (trimmed, else
  // followed by " (n)"); it stays as it was when no unique name is found or the assembly does not open.
  // Outside a drawing it is stored as passed.
  void setName(const CString& name) override;

  // ---- parameters ----
  void setInputParamValue(const RvRsParamValue& value);
  // The value itself (the subassembly then owns it), or with `copy` a copy.
  void setInputParamValue(RvRsParamValue* value, int copy);
  void setGripPointsParamValue(const RvRsParamValue& value);
  void setGripPointsParamValue(RvRsParamValue* value, int copy);
  // The kind's definitions, the stored values put in; empty without a kind.
  void getInputParams(AcArray<RvCrParam>& params, bool flag) const;
  void getOutputParams(AcArray<RvCrParam>& params) const;
  void getParamsGripPoints(AcArray<RvCrParam>& params) const;
  // The kind's input definition of exactly this key with the stored value; false when none.
  bool getInputParamByKey(const CString& key, RvCrParam& param) const;
  // Whether the kind defines the key, letter case ignored.
  bool isParamExist(const CString& key) const;

  // ---- codes ----
  // The codes of the points, links and shapes, each once (letter case ignored); `clear` empties the
  // lists first.
  void getCodes(AcArray<CString>& points, AcArray<CString>& links, AcArray<CString>& shapes, int clear) const;
  // For subassemblies of one registered kind: the other's codes by element number and its code
  // parameters.
  void copyCodes(RvDbSubassembly* other);

  // ---- targets ----
  // Appends the kind's targets (the caller owns them) and gives every target of the list this
  // subassembly's id, the owner and the description changed for its name.
  void getTargets(AcArray<RvRsTarget*>& targets, AcDbObject* owner) const;
  int hasDistanceToSurface() const;

  // ---- points of the result ----
  // The first point numbered n; else the last point numbered 10000; else null.
  RvRsCorridorPoint* pointByNumber(int number) const;
  // The (offset, elevation) of the first point numbered n; the position when there is none.
  AcGePoint2d point2dByNumber(int number) const;
  // The number of the point nearest to p (the first of equally near ones); 0 without points.
  int numberOfClosestPointTo(const AcGePoint2d& point) const;
  void getInformationOfClosestElementTo(const AcGePoint2d& point, RvCr::SubassemblyElementType& type,
                                        CString& codes) const;

  // ---- calculation and drawing ----
  // Positions the subassembly by its link and runs its kind; nothing without a kind, and nothing when
  // the base subassembly lacks the linked point.
  void calculate();
  // 1 with the data of a marker of the last drawing, else 0.
  int getMarkerData(int marker, GsMarkerData& data) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // 301 for a version above 5; the filer's status when a field does not read (its own fields unchanged).
  // The name is kept as read.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // 1 stored or read; 0 for a version above 5 (nothing read further) or coordinates out of range. The archive names the
  // base subassembly by a 32-bit value of the process that wrote it: it is kept apart (archivedBaseReference) and the
  // link's base subassembly id is left null, so that nothing opens it.
  virtual int serialize(CArchive& archive);
  Adesk::Int32 archivedBaseReference() const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override {}
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pickPoint,
                                      const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                      AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                     const AcGeVector3d& viewDirection, int flags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int flags) override;
  void subGripStatus(AcDb::GripStat status) override;

  void calculateCalcState(RvCrCalculatedState& state) const;
  void drawAll(RvDbCorridorCodeStyleSet* styleSet, AcGiWorldDraw* draw, int dragging);
  AcDbGripData* grip_create(const AcGePoint3d& point, GripAppData* record) const;
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, double gripSize);
  static void grip_viewportDraw(AcDbGripData* grip, AcGiViewportDraw* draw, const AcDbObjectId& entityId,
                                AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, int gripSize);
  static const ACHAR* grip_toolTipFunc(AcDbGripData* grip);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double viewUnitSize,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double value,
                                          const AcGeVector3d& offset);

private:
  // The point the shift starts from, for the grips: the linked point or offset, else the position.
  AcGePoint2d gripBasePoint() const;
  void clearGripRecords() const;
  // The "Смещение: …, Отметка: …" text of the shift.
  static CString shiftText(const AcGePoint2d& shift);

  CString mKindName;
  AcDbObjectId mAssemblyId;
  CString mLibraryItemName;
  AcGePoint2d mPosition;
  BasePointLink mLink;
  std::unique_ptr<RvRsAppliedSubassembly> mApplied;
  bool mGripModified = false;
  // Transient: the records of the grips handed out, the recalculation asked for by a transformation,
  // the markers of the last drawing.
  // The records handed out with the grips, freed when the grips go.
  mutable RvCrOwnedList<GripAppData> mGripRecords{8};
  bool mRecalculate = false;
  std::map<Adesk::Int32, GsMarkerData> mMarkers;
  Adesk::Int32 mArchivedBase = 0;
};
