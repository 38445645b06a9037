#include "RvCrSubassembly.h"

RvCrSubassembly::~RvCrSubassembly() = default;

RvCr::SubassemblyType RvCrSubassembly::type() const { return RvCr::kSubassemblyOrdinary; }

void RvCrSubassembly::GetTargets(AcArray<RvRsTarget*>& targets, RvCrCalculatedState&) const {
  targets.setLogicalLength(0);
  targets.setPhysicalLength(0);
}
void RvCrSubassembly::GetInputParameters(AcArray<RvCrParam>& params, bool) const { params.setLogicalLength(0); }
void RvCrSubassembly::GetOutputParameters(const RvRsAppliedSubassembly&, AcArray<RvCrParam>& params) const {
  params.setLogicalLength(0);
}
void RvCrSubassembly::GetGripPontsParameters(AcArray<RvCrParam>& params) const { params.setLogicalLength(0); }
bool RvCrSubassembly::hasDistanceToSurface() const { return false; }
double RvCrSubassembly::distanceToSurface(RvCrCalculatedState&) const { return 1e20; }
bool RvCrSubassembly::canBeCalculatedWithoutBaseSubassembly(RvCrCalculatedState&) const { return false; }

Acad::ErrorStatus RvCrSubassembly::getGripPoints(const RvRsAppliedSubassembly&, AcArray<GripData>&, double, int,
                                                 const AcGeVector3d&, int, RvCrCalculatedState::CalculateMode) const {
  return Acad::eNotImplementedYet;
}
Acad::ErrorStatus RvCrSubassembly::moveGripPointAt(RvRsAppliedSubassembly&, const GripData&, const AcGeVector3d&, int,
                                                   RvCrCalculatedState::CalculateMode) const {
  return Acad::eNotImplementedYet;
}
bool RvCrSubassembly::grip_worldDraw(const RvRsAppliedSubassembly&, const GripData&, AcGiWorldDraw*,
                                     const AcDbObjectId&, AcDbGripOperations::DrawType, AcGePoint3d*, double,
                                     RvCrCalculatedState::CalculateMode) const {
  return false;
}
AcDbDimension* RvCrSubassembly::dim_gripDimensionFunc(RvRsAppliedSubassembly*, GripData*, const AcDbObjectId&,
                                                      AcArray<AcDbDimData*>&, DimDataSetValueFuncPtr, double, void*,
                                                      RvCrCalculatedState::CalculateMode) {
  return nullptr;
}
AcGeVector3d RvCrSubassembly::dim_setDimValueFunc(RvRsAppliedSubassembly*, GripData*, double, const AcGeVector3d&,
                                                  RvCrCalculatedState::CalculateMode) {
  return AcGeVector3d(1.0, 0.0, 0.0);
}
void RvCrSubassembly::dim_changeText(const RvRsAppliedSubassembly*, GripData*, AcDbDimension*,
                                     RvCrCalculatedState::CalculateMode) {}

void RvCrSubassembly::getCodesFromString(const CString& text, AcArray<CString>& codes) const {
  CString rest = text;
  rest.Trim();
  while (!rest.IsEmpty()) {
    const int comma = rest.Find(u',');
    if (comma < 0) {
      codes.append(rest);
      return;
    }
    CString code = rest.Left(comma);
    codes.append(code.Trim());
    rest = rest.Mid(comma + 1);
    rest.Trim();
  }
}
