// Stand-ins for the owning profile's members a PVI record calls, until the profile class offers them.
#include "RvPfSeamProfilePVI.h"

RvDbProfile* rvpfSeamProfileOf(AcDbObject*) { return nullptr; }
AcDbObject* rvpfSeamProfileObject(RvDbProfile*) { return nullptr; }
bool rvpfSeamProfileCalculate(RvDbProfile*) { return true; }
void rvpfSeamProfileSetRecalculated(RvDbProfile*) {}
bool rvpfSeamProfileSkipUserPVIDescription(RvDbProfile*) { return false; }
CString rvpfSeamProfilePVIDescriptionFormat(RvDbProfile*, RvPfPVIDescriptionKind) { return CString(); }
AcDbObjectId rvpfSeamProfileAlignmentId(RvDbProfile*) { return AcDbObjectId(); }
