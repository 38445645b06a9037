#pragma once
// RvCrSubassembly: the base of subassembly kinds, the building blocks of cross-section templates. The
// kinds live in modules outside the corridor module; each registers one object per kind, which then
// belongs to the kind registry. A kind object keeps no data of a particular subassembly: the
// calculation state and the applied subassembly reach it through the arguments.
#include "RvCrCalculatedState.h"
#include "RvCrParam.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec3d.h"

class AcDbDimension;
class AcDbObjectId;
class AcGiWorldDraw;
class RvRsAppliedSubassembly;
class RvRsTarget;

namespace RvCr {
// What a kind is to the corridor module: ordinary (0), or one of the superelevation kinds (2 to 5).
enum SubassemblyType : int {
  kSubassemblyOrdinary = 0,
  kSubassemblyOther = 1,
  kSubassemblySuperelevation = 2,
  kSubassemblySuperelevation3 = 3,
  kSubassemblySuperelevationShoulder = 4,
  kSubassemblySuperelevation5 = 5,
};
}  // namespace RvCr

class RvCrSubassembly {
public:
  // One grip of a kind: the kind's own number and the position in the calculation's frame (x offset,
  // y elevation).
  struct GripData {
    int index = 0;
    AcGePoint2d point;
  };

  virtual RvCr::SubassemblyType type() const;
  // Appends one new target (the caller owns it afterwards) per target the calculation needs.
  virtual void GetTargets(AcArray<RvRsTarget*>& targets, RvCrCalculatedState& state) const;
  virtual void GetInputParameters(AcArray<RvCrParam>& params, bool flag) const;
  virtual void GetOutputParameters(const RvRsAppliedSubassembly& applied, AcArray<RvCrParam>& params) const;
  virtual void GetGripPontsParameters(AcArray<RvCrParam>& params) const;
  virtual bool hasDistanceToSurface() const;
  // 1e20 when the kind measures none.
  virtual double distanceToSurface(RvCrCalculatedState& state) const;
  // True when the state holds a usable result.
  virtual bool calculate(RvCrCalculatedState& state) = 0;
  virtual bool canBeCalculatedWithoutBaseSubassembly(RvCrCalculatedState& state) const;
  // The registry name; drawings store it, so it never changes.
  virtual CString baseClassName() = 0;
  virtual Acad::ErrorStatus getGripPoints(const RvRsAppliedSubassembly& applied, AcArray<GripData>& grips,
                                          double viewUnitSize, int gripSize, const AcGeVector3d& viewDirection,
                                          int flags, RvCrCalculatedState::CalculateMode mode) const;
  virtual Acad::ErrorStatus moveGripPointAt(RvRsAppliedSubassembly& applied, const GripData& grip,
                                            const AcGeVector3d& offset, int flags,
                                            RvCrCalculatedState::CalculateMode mode) const;
  virtual bool grip_worldDraw(const RvRsAppliedSubassembly& applied, const GripData& grip, AcGiWorldDraw* draw,
                              const AcDbObjectId& entityId, AcDbGripOperations::DrawType drawType,
                              AcGePoint3d* imageGripPoint, double gripSize,
                              RvCrCalculatedState::CalculateMode mode) const;
  virtual AcDbDimension* dim_gripDimensionFunc(RvRsAppliedSubassembly* applied, GripData* grip,
                                               const AcDbObjectId& entityId, AcArray<AcDbDimData*>& dimData,
                                               DimDataSetValueFuncPtr setValue, double viewUnitSize, void* appData,
                                               RvCrCalculatedState::CalculateMode mode);
  virtual AcGeVector3d dim_setDimValueFunc(RvRsAppliedSubassembly* applied, GripData* grip, double value,
                                           const AcGeVector3d& offset, RvCrCalculatedState::CalculateMode mode);
  virtual void dim_changeText(const RvRsAppliedSubassembly* applied, GripData* grip, AcDbDimension* dimension,
                              RvCrCalculatedState::CalculateMode mode);
  virtual ~RvCrSubassembly();

  CString name() const { return mName; }
  void setName(const CString& name) { mName = name; }

protected:
  RvCrSubassembly() = default;
  // A copy starts without a display name; assignment keeps the target's.
  RvCrSubassembly(const RvCrSubassembly&) {}
  RvCrSubassembly& operator=(const RvCrSubassembly&) { return *this; }
  // Appends the codes of a comma-separated list, each trimmed (an empty item between commas is an
  // empty code; a trailing comma adds nothing).
  void getCodesFromString(const CString& text, AcArray<CString>& codes) const;

private:
  CString mName;
};
