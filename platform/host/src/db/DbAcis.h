#pragma once
// The two forms of the modeler data of solids, bodies and regions in DXF: text (SAT, in the groups 1
// and 3 of files before R2013, each line's characters shifted) and binary (SAB, in the ACDSDATA
// section from R2013 on). The text gives no value's type, so it turns into the binary form only
// record by record through the layout of its record's kind: a pointer, an integer, a real, a position
// or a direction, a word that stands for true or false, a string, a transform. Data with a kind or a
// value that fits no known layout is not turned at all (its text is kept as it stands).
#include <cstdint>
#include <string>
#include <vector>

namespace rvdb {

// Whether entities of the DXF kind `dxfName` hold modeler data: 3DSOLID, BODY and REGION.
bool acisHoldingKind(const std::u16string& dxfName);

// Whether kept DXF groups (as dxfKeptGroups takes them) hold modeler data as text.
bool acisHasText(const std::u16string& groups);

// The binary form of the modeler data that kept DXF groups hold as text: the same records with the
// same version, header and end, each value typed by its record's layout (and the integers the binary
// form holds beside a coedge's loop and a vertex's edge, which the text does not, 0). False, with
// `why` a reason to name to the user, where the text does not fit: a kind not known, a value not of
// its layout's form, a record with more or fewer values, a pointer past the records.
bool acisBinaryOfText(const std::u16string& groups, std::vector<std::uint8_t>& binary, std::u16string& why);

// Kept DXF groups without their modeler data's text (groups 1 and 3), for files that hold its
// binary form elsewhere.
std::u16string acisGroupsWithoutText(const std::u16string& groups);

}  // namespace rvdb
