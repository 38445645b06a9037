#pragma once
// What a PVI record asks of its owning profile, in one place: the profile's own members are reached
// only through these functions, so the record compiles against the profile's forward declaration.
#include "afxstr.h"
#include "dbid.h"

class AcDbObject;
class RvDbProfile;

// The profile behind a record owner; null for a null owner or an owner that is not a profile.
RvDbProfile* rvpfSeamProfileOf(AcDbObject* owner);
// The profile as a database object (the record base's owner).
AcDbObject* rvpfSeamProfileObject(RvDbProfile* profile);
// The profile's full recalculation; true without a profile.
bool rvpfSeamProfileCalculate(RvDbProfile* profile);
// Marks the profile as recalculated (its dependants follow it).
void rvpfSeamProfileSetRecalculated(RvDbProfile* profile);
bool rvpfSeamProfileSkipUserPVIDescription(RvDbProfile* profile);
// Which description format of the profile a PVI uses.
enum class RvPfPVIDescriptionKind { kStart, kMiddle, kEnd };
CString rvpfSeamProfilePVIDescriptionFormat(RvDbProfile* profile, RvPfPVIDescriptionKind kind);
// The id of the profile's alignment; null without one.
AcDbObjectId rvpfSeamProfileAlignmentId(RvDbProfile* profile);
