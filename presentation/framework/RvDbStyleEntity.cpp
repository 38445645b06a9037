#include "RvDbStyleEntity.h"

#include "RvDbStyleCurve.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbStyleEntity, rvstBaseClass(u"RvDbEntity"))
RVST_DEFINE_MEMBERS(RvDbStyleCurve, rvstBaseClass(u"RvDbCurve"))

namespace {
// Versions 2 to 4 of a styled entity's record lack the draw block id and the erased-from-project flag.
constexpr Adesk::UInt32 kFirstDrawBlockVersion = 5;
constexpr const char16_t* kDefaultCreator = u"Admin";
}  // namespace

RvDbStyleEntity::RvDbStyleEntity() = default;

RvDbStyleEntity::RvDbStyleEntity(const RvDbStyleEntity& other) : RvDbStyleEntity() { *this = other; }

RvDbStyleEntity::~RvDbStyleEntity() = default;

CString RvDbStyleEntity::objectTypeName() const { return u"Неопределенный тип вестона"; }

bool RvDbStyleEntity::updateDataByStyle() {
  assertWriteEnabled(true, true);
  return true;
}

void RvDbStyleEntity::updateCreatedDefault() { setCreatorName(kDefaultCreator); }
void RvDbStyleEntity::updateModifiedDefault() { setModifierName(kDefaultCreator); }

RvDbStyleEntity& RvDbStyleEntity::operator=(const RvDbStyleEntity& other) {
  assignStyled(other);
  return *this;
}

void RvDbStyleEntity::setParentForErase(AcDbObject* parent) {
  mParentForErase = parent;
  mParentForEraseId = parent ? parent->objectId() : AcDbObjectId::kNull;
  mParentForEraseSet = true;
}

void RvDbStyleEntity::resetParentForErase() {
  mParentForErase = nullptr;
  mParentForEraseId.setNull();
  mParentForEraseSet = false;
}

bool RvDbStyleEntity::readsDrawBlockFields(Adesk::UInt32 version) const { return version >= kFirstDrawBlockVersion; }

RvDbStyleCurve::RvDbStyleCurve() = default;

RvDbStyleCurve::RvDbStyleCurve(const RvDbStyleCurve& other) : RvDbStyleCurve() { *this = other; }

RvDbStyleCurve::~RvDbStyleCurve() = default;

CString RvDbStyleCurve::objectTypeName() const { return u"Неопределенный тип линейного вестона"; }

bool RvDbStyleCurve::updateDataByStyle() {
  assertWriteEnabled(true, true);
  return true;
}

RvDbStyleCurve& RvDbStyleCurve::operator=(const RvDbStyleCurve& other) {
  assignStyled(other);
  return *this;
}
