#include "CTpDataRuleView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "RvTcDataFiling.h"
#include "rvdxfgroups.h"
#include "rvdbaudit.h"
#include "rvtext.h"

using namespace rvtcfile;

namespace {
enum RuleViewFlag : Adesk::UInt8 { kRuleViewPlinegen = 0x01, kRuleViewOffsetRequest = 0x02 };

int ruleViewFlagValue(int value) { return value == 1 ? 1 : 0; }

std::unique_ptr<CTpDataRuleLine> copyRuleLine(const std::unique_ptr<CTpDataRuleLine>& line) {
  return std::make_unique<CTpDataRuleLine>(*line);
}

// The largest offset >= 0 (0 when none) and the size of the most negative one (0 when none).
void ruleViewExtents(const std::vector<std::unique_ptr<CTpDataRuleLine>>& lines, double& left, double& right) {
  left = 0.0;
  right = 0.0;
  for (const auto& line : lines) {
    const double offset = line->GetOffset();
    if (offset >= 0.0) left = std::max(left, offset);
    if (offset < 0.0) right = std::max(right, -offset);
  }
}
}  // namespace

CTpDataRuleView::CTpDataRuleView() { m_lines.push_back(std::make_unique<CTpDataRuleLine>()); }

CTpDataRuleView::CTpDataRuleView(const CTpDataRuleView& other)
    : CTpDataBase(other),
      m_offsetRequest(other.m_offsetRequest),
      m_view(other.m_view),
      m_plinegen(other.m_plinegen),
      m_vertexBorder(other.m_vertexBorder) {
  for (const auto& line : other.m_lines) m_lines.push_back(copyRuleLine(line));
}

CTpDataRuleView& CTpDataRuleView::operator=(const CTpDataRuleView& other) {
  if (this == &other) return *this;
  m_lines.clear();
  m_offsetRequest = other.m_offsetRequest;
  m_view = other.m_view;
  m_plinegen = other.m_plinegen;
  m_vertexBorder = other.m_vertexBorder;
  for (const auto& line : other.m_lines) m_lines.push_back(copyRuleLine(line));
  return *this;
}

CTpDataRuleView::~CTpDataRuleView() = default;

int CTpDataRuleView::SetView(const int& view) {
  m_view = view;
  return 1;
}

void CTpDataRuleView::SetPlinegen(int plinegen) { m_plinegen = ruleViewFlagValue(plinegen); }
void CTpDataRuleView::SetOffsetRequest(int offsetRequest) { m_offsetRequest = ruleViewFlagValue(offsetRequest); }

CTpDataRuleLine* CTpDataRuleView::GetLine(const int& index) {
  if (index < 0 || index >= GetCountLine()) return nullptr;
  return m_lines[static_cast<size_t>(index)].get();
}

void CTpDataRuleView::SetLineCount(const int& n) {
  while (GetCountLine() < n) m_lines.push_back(std::make_unique<CTpDataRuleLine>());
}

bool CTpDataRuleView::getWidthLeft(double& out) const {
  out = 0.0;
  if (m_lines.size() < 2) return false;
  double right = 0.0;
  ruleViewExtents(m_lines, out, right);
  return true;
}

bool CTpDataRuleView::getWidthRight(double& out) const {
  out = 0.0;
  if (m_lines.size() < 2) return false;
  double left = 0.0;
  ruleViewExtents(m_lines, left, out);
  return true;
}

double CTpDataRuleView::width() const {
  double left = 0.0, right = 0.0;
  ruleViewExtents(m_lines, left, right);
  return left + right;
}

void CTpDataRuleView::Dump() {
  for (const auto& line : m_lines) line->Dump();
}

static Adesk::UInt8 ruleViewFlags(int plinegen, int offsetRequest) {
  return static_cast<Adesk::UInt8>((plinegen == 1 ? kRuleViewPlinegen : 0) |
                                   (offsetRequest == 1 ? kRuleViewOffsetRequest : 0));
}

Acad::ErrorStatus CTpDataRuleView::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(static_cast<Adesk::Int16>(m_view));
  filer->writeUInt8(ruleViewFlags(m_plinegen, m_offsetRequest));
  filer->writeDouble(m_vertexBorder);
  filer->writeInt16(static_cast<Adesk::Int16>(m_lines.size()));
  for (const auto& line : m_lines)
    if (line->dwgOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleView::dwgInFields(AcDbDwgFiler* filer) {
  m_lines.clear();
  Adesk::Int16 view = 0;
  Adesk::UInt8 flags = 0;
  if (filer->readInt16(&view) != Acad::eOk) return readFailure(filer);
  m_view = view;
  if (filer->readUInt8(&flags) != Acad::eOk) return readFailure(filer);
  // Two flags, the other bits 0: others are damage, kept to the two and said by the audit.
  constexpr Adesk::UInt8 kViewFlags = kRuleViewPlinegen | kRuleViewOffsetRequest;
  if ((flags & ~kViewFlags) != 0 &&
      !rvdbMendValue(
          filer, u"a rule view's flags " + rv::fromUtf8(std::to_string(flags)) + u", beyond its two; kept to those"))
    return Acad::eDwgObjectImproperlyRead;
  m_plinegen = (flags & kRuleViewPlinegen) != 0 ? 1 : 0;
  m_offsetRequest = (flags & kRuleViewOffsetRequest) != 0 ? 1 : 0;
  Adesk::Int16 count = 0;
  if (filer->readFinite(&m_vertexBorder) != Acad::eOk || filer->readInt16(&count) != Acad::eOk)
    return readFailure(filer);
  const bool read = readChildren(
      count, [] { return std::make_unique<CTpDataRuleLine>(); },
      [filer](CTpDataRuleLine& line) { return line.dwgInFields(filer); },
      [this](std::unique_ptr<CTpDataRuleLine> line) { m_lines.push_back(std::move(line)); });
  return read ? filer->filerStatus() : readFailure(filer);
}

Acad::ErrorStatus CTpDataRuleView::dxfOutFields(AcDbDxfFiler* filer) const {
  writeInt8(filer, m_view);
  filer->writeInt32(AcDb::DxfCode(kGroupInt32), ruleViewFlags(m_plinegen, m_offsetRequest));
  filer->writeDouble(AcDb::DxfCode(kGroupReal), m_vertexBorder);
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_lines.size()));
  for (const auto& line : m_lines)
    if (line->dxfOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleView::dxfInFields(AcDbDxfFiler* filer) {
  m_lines.clear();
  Adesk::Int32 view = 0, flags = 0, count = 0;
  if (!rvdbReadDxfInt(filer, kGroupInt8, view)) return readFailure(filer);
  m_view = static_cast<Adesk::UInt8>(view);
  if (!rvdbReadDxfInt(filer, kGroupInt32, flags)) return readFailure(filer);
  m_plinegen = (flags & kRuleViewPlinegen) != 0 ? 1 : 0;
  m_offsetRequest = (flags & kRuleViewOffsetRequest) != 0 ? 1 : 0;
  if (!rvdbReadDxfReal(filer, kGroupReal, m_vertexBorder) || !rvdbReadDxfInt(filer, kGroupInt16, count))
    return readFailure(filer);
  const bool read = readChildren(
      count, [] { return std::make_unique<CTpDataRuleLine>(); },
      [filer](CTpDataRuleLine& line) { return line.dxfInFields(filer); },
      [this](std::unique_ptr<CTpDataRuleLine> line) { m_lines.push_back(std::move(line)); });
  return read ? filer->filerStatus() : readFailure(filer);
}
