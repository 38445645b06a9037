// The design section's queries by code, the link chain, extents and the release of grip records.
#include "RvDbRedSection.h"

void RvDbRedSection::getSortedPointsByPointCode(const CString& code, AcArray<RvRsCorridorPoint*>& left,
                                                AcArray<RvRsCorridorPoint*>& right) const {}

void RvDbRedSection::getSortedPointsByPointCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorPoint*>& left,
                                                 AcArray<RvRsCorridorPoint*>& right) const {}

void RvDbRedSection::getSortedPointsByLinkCode(const CString& code, AcArray<RvRsCorridorPoint*>& left,
                                               AcArray<RvRsCorridorPoint*>& right) const {}

void RvDbRedSection::getPoints3DByLinkCodes(const AcArray<CString>& codes, AcArray<AcGePoint3d>& points) {}

bool RvDbRedSection::getTransformMatrix(AcGeMatrix3d& matrix) const { return false; }

bool RvDbRedSection::transformToSurfaceByLinkCodes(RvDbCrossSection* crossSection, const AcArray<CString>& codes,
                                                   RvCr::SurfaceCreateAdiitionalCondition condition,
                                                   bool removeExisting) {
  return true;
}

bool RvDbRedSection::drawTransformationToSurfaceByLinkCodes(const AcArray<CString>& codes, AcDbPolyline* polyline,
                                                            RvCr::SurfaceCreateAdiitionalCondition condition) {
  return false;
}

bool RvDbRedSection::drawTransformationToSurfaceByPointCodes(const AcArray<CString>& codes, RvDbEntities* entities) {
  return false;
}

void RvDbRedSection::getSortedPointsByLinkCode2(const AcArray<CString>& codes, AcArray<RvRsCorridorLink*>& links,
                                                AcArray<RvRsCorridorPoint*>& points, int upper) const {}

void RvDbRedSection::getSortedPointsByPointAndLinkCodes(const AcArray<CString>& pointCodes,
                                                        const AcArray<CString>& linkCodes,
                                                        AcArray<RvRsCorridorPoint*>& points,
                                                        AcArray<RvRsCorridorLink*>& links,
                                                        AcArray<RvRsCorridorPoint*>& newPoints, int upper,
                                                        RvCrSelectedCode::SideType side) const {}

void RvDbRedSection::getInformationOfClosestElementTo(AcGiViewportDraw* draw, const AcGePoint3d& pt,
                                                      RvCr::SubassemblyElementType& type, CString& codes,
                                                      CString& subassemblyName, CString& libraryItemName,
                                                      CString& kindName) {}

void RvDbRedSection::getMinMaxElevations(double& lowest, double& highest) const {
  lowest = 0.0;
  highest = 0.0;
}

int RvDbRedSection::getMinMax2DPoints(AcGePoint2d& min, AcGePoint2d& max) const { return 0; }

void RvDbRedSection::getSurfaceTargetNames(AcArray<RvTargetSurface>& names) const { names.setLogicalLength(0); }

void RvDbRedSection::subGripStatus(AcDb::GripStat status) {}

void RvDbRedSection::changeLinkPointsByMinOffset(AcArray<RvRsCorridorLink*>& links, int upper) const {}

void RvDbRedSection::sortLinksByMinOffset(AcArray<RvRsCorridorLink*>& links, int upper) const {}

void RvDbRedSection::truncLinksByElevation(AcArray<RvRsCorridorLink*>& links, AcArray<RvRsCorridorPoint*>& points,
                                           int upper) const {}

void RvDbRedSection::sortLinksByElevation(AcArray<RvRsCorridorLink*>& links, int upper) const {}

void RvDbRedSection::removeVerticalPoints(AcArray<RvRsCorridorLink*>& links, int upper) const {}

int RvDbRedSection::isPointUnique(RvRsCorridorPoint* point, const AcArray<RvRsCorridorLink*>& links) const {
  return 1;
}
