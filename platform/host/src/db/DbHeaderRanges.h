#pragma once
// The header variables of a drawing that take a range of values: what a user may set them to
// (acedSetVar) and what a drawing file or a DXF file is taken with. A value beyond its range read from a
// file is set to the variable's default, and the open report says so.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "DbImpl.h"

namespace rvdb {

// An integer variable of the range first .. last.
struct HeaderIntRange {
  const char16_t* name;
  Adesk::Int16 AcDbHeaderVars::*field;
  int first, last;
};
std::span<const HeaderIntRange> headerIntRanges();
// The range of the integer variable `name`; null for a variable of none.
const HeaderIntRange* headerIntRange(const std::u16string& name);

// A real variable that is above 0 (`positive`) or at least 0.
struct HeaderRealRange {
  const char16_t* name;
  double AcDbHeaderVars::*field;
  bool positive;
};
std::span<const HeaderRealRange> headerRealRanges();
bool headerRealInRange(const HeaderRealRange& range, double value);

// Sets every variable of `vars` beyond its range to its default, each said in `findings` as "the header
// variable LUPREC holds -3, beyond 0 to 8; set to its default 4" after `where(name)` (the place of the
// variable in its file: "line 12: ", or nothing), with the name as a DXF file gives it ("$LUPREC") when
// `dxfNames`. The flags TILEMODE and ANGDIR are no part of it: a drawing file holds them as flags (a DXF
// file's other values are mended by its reader).
void mendHeaderRanges(AcDbHeaderVars& vars, std::vector<std::u16string>& findings,
                      const std::function<std::u16string(const char16_t* name)>& where, bool dxfNames);

}  // namespace rvdb
