#include "RvDbRule.h"

#include <utility>

#include "RvTcRegistration.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rxboiler.h"

Adesk::UInt32 RvDbRule::kCurrentVersionNumber = 5;
Adesk::UInt32 RvDbRule::kFilerVersionNumber = 0xFFFFFFFFu;

namespace {
// Records from this version on carry the linetype.
constexpr Adesk::UInt16 kRuleLinetypeVersion = 4;

// The version of the rule record being read, for as long as it is read. Every read gives back what it
// found when it ends, however it ends: a read inside another's leaves the outer one its own version, and
// the outermost leaves the version there was before any.
class RuleReadVersion {
public:
  explicit RuleReadVersion(Adesk::UInt32 version) : mHad(std::exchange(RvDbRule::kFilerVersionNumber, version)) {}
  ~RuleReadVersion() { RvDbRule::kFilerVersionNumber = mHad; }
  RuleReadVersion(const RuleReadVersion&) = delete;
  RuleReadVersion& operator=(const RuleReadVersion&) = delete;

private:
  const Adesk::UInt32 mHad;
};
}  // namespace

RVST_DEFINE_MEMBERS(RvDbRule, rvtcClass(u"AcDbObject", u"RVDBRULE", u"Object of RvDbRule", RvTc::kClassProxyFlags))

RvDbRule::RvDbRule(const CTpDataRule* source) {
  if (source != nullptr) rule = *source;
}

Acad::ErrorStatus RvDbRule::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt16(static_cast<Adesk::UInt16>(kCurrentVersionNumber)) != Acad::eOk) return filer->filerStatus();
  if (filer->filerType() == AcDb::kWblockCloneFiler) filer->writeHardPointerId(ownerId());
  rule.dwgOutFields(filer);
  filer->writeHardPointerId(linetypeId);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbRule::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  const RuleReadVersion reading(version);
  if (version == 0) return Acad::eMakeMeProxy;
  if (filer->filerType() == AcDb::kWblockCloneFiler) {
    AcDbHardPointerId owner;
    if (filer->readHardPointerId(&owner) != Acad::eOk) return filer->filerStatus();
  }
  es = rule.dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if (version >= kRuleLinetypeVersion) {
    AcDbHardPointerId linetype;
    if (filer->readHardPointerIdOfKind(&linetype, AcDbLinetypeTableRecord::desc()) != Acad::eOk)
      return filer->filerStatus();
    linetypeId = linetype;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbRule::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  return AcDbObject::dxfOutFields(filer);
}

Acad::ErrorStatus RvDbRule::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  return AcDbObject::dxfInFields(filer);
}
