#include "CTpDataRuleLine.h"

#include <cmath>

#include "RvDbRule.h"
#include "RvTcDataFiling.h"
#include "rvdbaudit.h"
#include "rvdxfgroups.h"

using namespace rvtcfile;

namespace {
// The first rule record version whose lines carry their colour index.
constexpr Adesk::UInt32 kRuleLineColorVersion = 5;

std::unique_ptr<CTpDataRuleSign> copyRuleSign(const std::unique_ptr<CTpDataRuleSign>& sign) {
  return std::make_unique<CTpDataRuleSign>(*sign);
}
}  // namespace

CTpDataRuleLine::CTpDataRuleLine(const CTpDataRuleLine& other)
    : CTpDataBase(other),
      m_indent(other.m_indent),
      m_width(other.m_width),
      m_offset(other.m_offset),
      m_colorIndex(other.m_colorIndex) {
  for (const auto& sign : other.m_signs) m_signs.push_back(copyRuleSign(sign));
}

CTpDataRuleLine& CTpDataRuleLine::operator=(const CTpDataRuleLine& other) {
  if (this == &other) return *this;
  m_signs.clear();
  m_indent = other.m_indent;
  m_width = other.m_width;
  m_offset = other.m_offset;
  m_colorIndex = other.m_colorIndex;
  for (const auto& sign : other.m_signs) m_signs.push_back(copyRuleSign(sign));
  return *this;
}

CTpDataRuleLine::~CTpDataRuleLine() = default;

void CTpDataRuleLine::SetWidth(const double& width) {
  if (width >= 0.0) m_width = width;
}

int CTpDataRuleLine::AddSubObject(CTpDataRuleSign*& sign) {
  if (sign == nullptr || !sign->IsValidData()) return 0;
  m_signs.emplace_back(sign);
  return 1;
}

CTpDataRuleSign* CTpDataRuleLine::GetSubObject(const int& index) const {
  if (index < 0 || index >= GetCountSubObject()) return nullptr;
  return m_signs[static_cast<size_t>(index)].get();
}

void CTpDataRuleLine::Dump() {
  for (const auto& sign : m_signs) sign->Dump();
}

Acad::ErrorStatus CTpDataRuleLine::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeDouble(m_offset);
  filer->writeDouble(m_width);
  filer->writeDouble(m_indent);
  filer->writeInt32(m_colorIndex);
  filer->writeInt16(static_cast<Adesk::Int16>(m_signs.size()));
  for (const auto& sign : m_signs)
    if (sign->dwgOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleLine::dwgInFields(AcDbDwgFiler* filer) {
  m_signs.clear();
  double width = 0.0;
  if (filer->readFinite(&m_offset) != Acad::eOk || filer->readFinite(&width) != Acad::eOk) return readFailure(filer);
  SetWidth(width);
  if (filer->readFinite(&m_indent) != Acad::eOk) return readFailure(filer);
  if (RvDbRule::kFilerVersionNumber >= kRuleLineColorVersion) {
    Adesk::Int32 color = 0;
    if (filer->readInt32(&color) != Acad::eOk) return readFailure(filer);
    // A host colour index, 0 for the topoline's own colour: another is damage, set to that and said.
    if (!rvdbMendInteger(filer, u"a rule line's colour index", color, 0, 256, 0, u"the topoline's own colour"))
      return Acad::eDwgObjectImproperlyRead;
    m_colorIndex = color;
  }
  Adesk::Int16 count = 0;
  if (filer->readInt16(&count) != Acad::eOk) return readFailure(filer);
  const bool read = readChildren(
      count, [] { return std::unique_ptr<CTpDataRuleSign>(new CTpDataRuleSign()); },
      [filer](CTpDataRuleSign& sign) { return sign.dwgInFields(filer); },
      [this](std::unique_ptr<CTpDataRuleSign> sign) { m_signs.push_back(std::move(sign)); });
  return read ? filer->filerStatus() : readFailure(filer);
}

Acad::ErrorStatus CTpDataRuleLine::dxfOutFields(AcDbDxfFiler* filer) const {
  for (double v : {m_offset, m_indent, m_width}) filer->writeDouble(AcDb::DxfCode(kGroupReal), v);
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_signs.size()));
  for (const auto& sign : m_signs)
    if (sign->dxfOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleLine::dxfInFields(AcDbDxfFiler* filer) {
  m_signs.clear();
  double width = 0.0;
  Adesk::Int32 count = 0;
  if (!rvdbReadDxfReal(filer, kGroupReal, m_offset) || !rvdbReadDxfReal(filer, kGroupReal, m_indent) ||
      !rvdbReadDxfReal(filer, kGroupReal, width)) {
    return readFailure(filer);
  }
  SetWidth(width);
  if (!rvdbReadDxfInt(filer, kGroupInt16, count)) return readFailure(filer);
  const bool read = readChildren(
      count, [] { return std::unique_ptr<CTpDataRuleSign>(new CTpDataRuleSign()); },
      [filer](CTpDataRuleSign& sign) { return sign.dxfInFields(filer); },
      [this](std::unique_ptr<CTpDataRuleSign> sign) { m_signs.push_back(std::move(sign)); });
  return read ? filer->filerStatus() : readFailure(filer);
}
