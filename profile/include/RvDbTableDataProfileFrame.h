#pragma once
// What the profile table documents share beyond the common table work of the alignment tables: the
// class registration with the profile module's text, the checked and opened profile, and the
// registration of their values with the module's expression storage.
#include <cstdint>
#include <initializer_list>

#include "RvDbTableDataAlignmentFrame.h"
#include "RvPfStyleManager.h"

class RvDbProfile;

namespace RvPfTable {
inline constexpr double kNoValue = -1e20;
// Grades are a value kind of their own.
inline constexpr int kValueGrade = 10;
}  // namespace RvPfTable

// The facts of a profile table class: parent RvDbTableData, the module's drawing version and release,
// every proxy edit allowed, the caption in the registration text of the profile tables.
RvStClassFacts rvpfTableClass(const ACHAR* dxfName, const CString& caption);

// The id when it opens for read as a profile, otherwise the null id.
AcDbObjectId rvpfTableCheckedProfileId(const AcDbObjectId& stored);
// Opens a profile for read; null when the id is null or no profile.
RvDbProfile* rvpfTableOpenProfile(const AcDbObjectId& id);
// Closes an open profile and clears the pointer; nothing for null.
void rvpfTableCloseProfile(RvDbProfile*& profile);
// A profile a table keeps open for read while it is built.
using RvPfTableOpenProfile = RvAgTableOpenObject<RvDbProfile, &rvpfTableCloseProfile>;

// Registers the values in order, offered in the style editor, on the feature data as it is.
void rvpfTableAppendValues(RvStFeatureData& data, std::initializer_list<RvAgTable::ValueName> values);
// Attaches a copy of the module's expression storage of the style type from the working drawing.
void rvpfTableAttachStorage(RvStFeatureData& data, RvPf::StyleType storageKind);
// Clears the feature data, installs the value callback, registers the values in order and attaches a
// copy of the module's expression storage of the style type from the working drawing.
void rvpfTableConnectValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                            std::initializer_list<RvAgTable::ValueName> values, RvPf::StyleType storageKind);
