// The ranges of the header variables (DbHeaderRanges.h).
#include "DbHeaderRanges.h"

#include <cmath>
#include <cstdio>

#include "rvtext.h"

namespace {

// As the host takes them: LUNITS scientific to fractional, AUNITS decimal degrees to surveyor's units,
// precisions of 0 to 8 places, PDMODE 0 to 100 (the figures 0 to 4 with a frame of 32, 64 or 96 added),
// INSUNITS unitless to US survey miles.
constexpr rvdb::HeaderIntRange kIntRanges[] = {
    {u"LUPREC", &AcDbHeaderVars::luprec, 0, 8},   {u"LUNITS", &AcDbHeaderVars::lunits, 1, 5},
    {u"AUPREC", &AcDbHeaderVars::auprec, 0, 8},   {u"AUNITS", &AcDbHeaderVars::aunits, 0, 4},
    {u"PDMODE", &AcDbHeaderVars::pdmode, 0, 100}, {u"INSUNITS", &AcDbHeaderVars::insunits, 0, 24},
};

constexpr rvdb::HeaderRealRange kRealRanges[] = {
    {u"LTSCALE", &AcDbHeaderVars::ltscale, true},
    {u"CELTSCALE", &AcDbHeaderVars::celtscale, true},
    {u"TEXTSIZE", &AcDbHeaderVars::textsize, false},
};

std::u16string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return rv::fromUtf8(text);
}

}  // namespace

std::span<const rvdb::HeaderIntRange> rvdb::headerIntRanges() { return kIntRanges; }

const rvdb::HeaderIntRange* rvdb::headerIntRange(const std::u16string& name) {
  for (const HeaderIntRange& range : kIntRanges)
    if (name == range.name) return &range;
  return nullptr;
}

std::span<const rvdb::HeaderRealRange> rvdb::headerRealRanges() { return kRealRanges; }

bool rvdb::headerRealInRange(const HeaderRealRange& range, double value) {
  // The least positive value a user may set: one below it is nothing a drawing can scale by.
  return range.positive ? value >= 1e-300 : value >= 0;
}

void rvdb::mendHeaderRanges(AcDbHeaderVars& vars, std::vector<std::u16string>& findings,
                            const std::function<std::u16string(const char16_t* name)>& where, bool dxfNames) {
  const AcDbHeaderVars defaults;
  const std::u16string sigil = dxfNames ? u"$" : u"";
  for (const HeaderIntRange& range : kIntRanges) {
    Adesk::Int16& value = vars.*range.field;
    if (value >= range.first && value <= range.last) continue;
    findings.push_back(where(range.name) + u"the header variable " + sigil + range.name + u" holds " +
                       numberText(value) + u", beyond " + numberText(range.first) + u" to " + numberText(range.last) +
                       u"; set to its default " + numberText(defaults.*range.field));
    value = defaults.*range.field;
  }
  for (const HeaderRealRange& range : kRealRanges) {
    double& value = vars.*range.field;
    // One that is no number is its reader's finding.
    if (!std::isfinite(value) || headerRealInRange(range, value)) continue;
    findings.push_back(where(range.name) + u"the header variable " + sigil + range.name + u" holds " +
                       numberText(value) + (range.positive ? u", which is not above 0" : u", which is below 0") +
                       u"; set to its default " + numberText(defaults.*range.field));
    value = defaults.*range.field;
  }
}
