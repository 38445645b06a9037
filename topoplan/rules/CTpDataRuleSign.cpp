#include "CTpDataRuleSign.h"

#include "RvDbTrait.h"
#include "RvTcDataFiling.h"
#include "dbfiler.h"
#include "rvdwgtext.h"
#include "rvdxfgroups.h"

using namespace rvtcfile;

// The value reported for a sign type the reader does not know.
static constexpr int kRuleSignTypeMismatch = AcDb::kDxfInvalid;

CTpDataRuleSign::CTpDataRuleSign(const double& length, int type)
    : m_type(type == kTypeStretching ? kTypeStretching : kTypeFixed), m_length(length) {}

CTpDataRuleSign::CTpDataRuleSign(const CString& name, const double& scale, const double& angle, const double& shiftX,
                                 const double& shiftY, const int& grip)
    : m_type(kTypeSymbol),
      m_name(name),
      m_scale(scale),
      m_angle(angle),
      m_shiftX(shiftX),
      m_shiftY(shiftY),
      m_grip(grip) {}

int CTpDataRuleSign::IsValidData() const {
  if (m_type == kTypeNone) return 0;
  if (m_type == kTypeSymbol && (m_name.IsEmpty() || !(m_scale > 0.0))) return 0;
  return 1;
}

static bool isRuleSignElement(int type) {
  return type == CTpDataRuleSign::kTypeFixed || type == CTpDataRuleSign::kTypeStretching;
}

Acad::ErrorStatus CTpDataRuleSign::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(static_cast<Adesk::Int16>(m_type));
  if (isRuleSignElement(m_type)) {
    filer->writeDouble(m_length);
  } else if (m_type == kTypeSymbol) {
    filer->writeString(m_name);
    filer->writeDouble(m_scale);
    filer->writeDouble(m_angle);
    filer->writeDouble(m_shiftX);
    filer->writeDouble(m_shiftY);
    filer->writeBool(m_grip != 0);
    filer->writeHardPointerId(m_traitId);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleSign::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::Int16 type = 0;
  if (filer->readInt16(&type) != Acad::eOk) return readFailure(filer);
  m_type = type;
  if (isRuleSignElement(m_type)) {
    filer->readFinite(&m_length);
  } else if (m_type == kTypeSymbol) {
    bool grip = false;
    AcDbHardPointerId trait;
    if (rvdbReadDwgText(filer, m_name) && filer->readFinite(&m_scale) == Acad::eOk &&
        filer->readFinite(&m_angle) == Acad::eOk && filer->readFinite(&m_shiftX) == Acad::eOk &&
        filer->readFinite(&m_shiftY) == Acad::eOk && filer->readBool(&grip) == Acad::eOk) {
      m_grip = grip ? 1 : 0;
      if (filer->readHardPointerIdOfKind(&trait, RvDbTrait::desc()) == Acad::eOk) m_traitId = trait;
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleSign::dxfOutFields(AcDbDxfFiler* filer) const {
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_type));
  if (isRuleSignElement(m_type)) {
    filer->writeDouble(AcDb::DxfCode(kGroupReal), m_length);
  } else if (m_type == kTypeSymbol) {
    filer->writeString(AcDb::DxfCode(kGroupText), m_name);
    for (double v : {m_scale, m_angle, m_shiftX, m_shiftY}) filer->writeDouble(AcDb::DxfCode(kGroupReal), v);
    filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_grip));
    filer->writeObjectId(AcDb::DxfCode(kGroupHardPointer), m_traitId);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRuleSign::dxfInFields(AcDbDxfFiler* filer) {
  resbuf rb;
  if (!rvdbReadDxfGroup(filer, kGroupInt16, rb)) return readFailure(filer);
  if (rb.resval.rint != kTypeFixed && rb.resval.rint != kTypeSymbol && rb.resval.rint != kTypeStretching) {
    filer->pushBackItem();
    rvdbDxfExpected(filer, kRuleSignTypeMismatch);
    return readFailure(filer);
  }
  m_type = rb.resval.rint;
  if (isRuleSignElement(m_type)) {
    rvdbReadDxfReal(filer, kGroupReal, m_length);
    return filer->filerStatus();
  }
  Adesk::Int32 grip = 0;
  if (!rvdbReadDxfText(filer, kGroupText, m_name) || !rvdbReadDxfReal(filer, kGroupReal, m_scale) ||
      !rvdbReadDxfReal(filer, kGroupReal, m_angle) || !rvdbReadDxfReal(filer, kGroupReal, m_shiftX) ||
      !rvdbReadDxfReal(filer, kGroupReal, m_shiftY) || !rvdbReadDxfInt(filer, kGroupInt16, grip)) {
    return readFailure(filer);
  }
  m_grip = grip & 1;
  if (!rvdbReadDxfGroup(filer, kGroupHardPointer, rb)) return readFailure(filer);
  // A null id reads as no trait.
  AcDbObjectId trait;
  acdbGetObjectId(trait, rb.resval.rlname);
  m_traitId = trait;
  return filer->filerStatus();
}
