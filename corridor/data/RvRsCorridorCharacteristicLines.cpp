// RvRsCorridorSurfaceDescription: the longitudinal and cross lines of the corridor surface.
#include "RvCrDescriptionWalk.h"
#include "RvRsCorridorSurfaceDescription.h"

void RvRsCorridorSurfaceDescription::createCharacteristicLines(AcArray<AcArray<AcGePoint3d>*>& lines) const {}
void RvRsCorridorSurfaceDescription::createLinesByLinkCodes(AcArray<AcArray<AcGePoint3d>*>& lines) const {}
int RvRsCorridorSurfaceDescription::getPointIndexForCharacteristicLines(RvRsCorridorPoint*, AcArray<RvRsCorridorPoint*>&) const { return -1; }
int RvRsCorridorSurfaceDescription::getLinkIndexForCharacteristicLines(RvRsCorridorLink*, AcArray<RvRsCorridorLink*>&) const { return -1; }
void RvRsCorridorSurfaceDescription::getLinkIndexForCharacteristicLines(const AcArray<CString>&, RvRsCorridorLink*, const AcArray<RvRsCorridorLink*>&, AcArray<int>&) const {}
void RvRsCorridorSurfaceDescription::getPointIndexForCharacteristicLines(const AcArray<CString>&, RvRsCorridorPoint*, const AcArray<RvRsCorridorPoint*>&, AcArray<int>&) const {}
int RvRsCorridorSurfaceDescription::isSampleLineUnique(LineMap&, LineMap&, LineMap&, AcArray<AcGePoint3d>*, const AcGePoint3d&, AcArray<AcGePoint3d>*&) const { return 1; }
int RvRsCorridorSurfaceDescription::startNewSampleLine(LineMap&, LineMap&, LineMap&, AcArray<AcGePoint3d>*, const AcGePoint3d&, AcArray<AcGePoint3d>*&) const { return 0; }
