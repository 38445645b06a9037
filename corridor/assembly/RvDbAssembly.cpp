// The assembly entity: registration, copies, its offsets, the editing of its structure, recalculation,
// queries, naming and filing.
#include "RvDbAssembly.h"

#include <memory>
#include <vector>

#include "RvCrRegistration.h"
#include "RvCrArchiveDates.h"
#include "RvCrAssemblyRedSections.h"
#include "RvCrObjectManager.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbTreeNode.h"
#include "RvRsCorridorPoint.h"
#include "RvRsTarget.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "afxarchive.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"
#include "rvutNumbers.h"

const CString RvDbAssembly::kMarkerPointKind = u"MarkerPoint";

namespace {

// Every proxy edit allowed.
constexpr int kAssemblyProxyFlags = 3071;
// Group names: "Группа " and a number from 1 below this limit.
constexpr const ACHAR* kAsmGroupName = u"Группа";
constexpr int kAsmGroupNumberLimit = 50000;
// The targets of the first offset bear this name.
constexpr const ACHAR* kAsmAxisTargetName = u"Ось трассы";
constexpr const ACHAR* kAsmLeftOffsetName = u"Смещение лево (";
constexpr const ACHAR* kAsmRightOffsetName = u"Смещение право (";

CString asmNumbered(const ACHAR* prefix, int number) { return CString(prefix) + rvutIntToStr(number, 0); }

CString asmGroupName(int number) { return CString(kAsmGroupName) + u" " + rvutIntToStr(number, 0); }

CString asmTrimmed(const CString& name) {
  CString text = name;
  text.Trim();
  return text;
}

bool asmIsMarkerKind(const RvDbSubassembly& subassembly) {
  RvCrSubassembly* kind = subassembly.subassemblyBaseClass();
  return kind != nullptr && kind->baseClassName() == RvDbAssembly::kMarkerPointKind;
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbAssembly,
                    rvcrClass(u"RvDbStyleEntity", u"RVDBASSEMBLY",
                              rvscRegistrationText(u"RvCrObjects", u"Object of RvDbAssembly", RvSc::kSeparatorLong),
                              kAssemblyProxyFlags))

RvDbAssembly::RvDbAssembly() : mOffsets(8) {
  RvRsAssemblyOffset* first = mOffsets.append(std::make_unique<RvRsAssemblyOffset>(0, AcGePoint2d::kOrigin, CString()));
  first->setOwnerDbObject(this);
}

RvDbAssembly::RvDbAssembly(const RvDbAssembly& other) : RvDbStyleEntity(), mOffsets(8) { *this = other; }

RvDbAssembly& RvDbAssembly::operator=(const RvDbAssembly& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbStyleEntity::operator=(other);
  setPropertiesFrom(&other);
  mCodeStyleSet = other.mCodeStyleSet;
  mPosition = other.mPosition;
  deleteOffsets();
  for (const RvRsAssemblyOffset* offset : other.mOffsets) {
    RvRsAssemblyOffset* copy = mOffsets.append(std::make_unique<RvRsAssemblyOffset>(*offset));
    copy->setOwnerDbObject(this);
  }
  mRecalculate = 0;
  return *this;
}

RvDbAssembly::~RvDbAssembly() = default;

AcRxObject* RvDbAssembly::clone() const { return rvstCloneOf(*this); }

void RvDbAssembly::deleteOffsets() { mOffsets.clear(); }

Acad::ErrorStatus RvDbAssembly::getPlane(AcGePlane&, AcDb::Planarity&) const { return Acad::eNotApplicable; }

AcGePoint2d RvDbAssembly::position() const {
  assertReadEnabled();
  return mPosition;
}

void RvDbAssembly::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPosition = position;
}

AcDbObjectId RvDbAssembly::corridorStyleSet() const {
  assertReadEnabled();
  return mCodeStyleSet;
}

void RvDbAssembly::setCorridorStyleSet(const AcDbObjectId& id) {
  assertWriteEnabled();
  mCodeStyleSet = id;
}

int RvDbAssembly::offsetsCount() const {
  assertReadEnabled();
  return mOffsets.length();
}

RvRsAssemblyOffset* RvDbAssembly::offsetAt(int index) const {
  assertReadEnabled();
  return mOffsets[index];
}

RvRsAssemblyOffset* RvDbAssembly::offsetAtNumber(int number) const {
  assertReadEnabled();
  for (RvRsAssemblyOffset* offset : mOffsets) {
    if (offset->assemblyOffsetNumber() == number) return offset;
  }
  return nullptr;
}

AcGePoint2d RvDbAssembly::assemblyOffsetPosition(int number) const {
  assertReadEnabled();
  const RvRsAssemblyOffset* offset = offsetAtNumber(number);
  return offset != nullptr ? mPosition + offset->offsetElevation().asVector() : mPosition;
}

int RvDbAssembly::numberOfClosestAssemblyOffsetTo(const AcGePoint2d& point) const {
  assertReadEnabled();
  double best = 1e20;
  int number = 0;
  for (const RvRsAssemblyOffset* offset : mOffsets) {
    const double distance = point.distanceTo(mPosition + offset->offsetElevation().asVector());
    if (distance < best) {
      best = distance;
      number = offset->assemblyOffsetNumber();
    }
  }
  return number;
}

bool RvDbAssembly::findSubassembly(const AcDbObjectId& id, int& offset, int& group, int& entry) const {
  for (offset = 0; offset < mOffsets.length(); ++offset) {
    const RvRsAssemblyOffset* held = mOffsets[offset];
    for (group = 0; group < held->numGroups(); ++group) {
      const RvRsAssemblyGroup* chain = held->groupAt(group);
      for (entry = 0; entry < chain->numSubassemblies(); ++entry) {
        if (chain->subassemblyIdAt(entry) == id) return true;
      }
    }
  }
  return false;
}

// ---- structure ----

bool RvDbAssembly::addSubassemblyId(const AcDbObjectId& id) {
  AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
  if (subassembly.openStatus() != Acad::eOk) return false;
  const RvDbSubassembly::BasePointLink link = subassembly->basePointLink();
  subassembly.close();
  return addSubassemblyByLink(id, link);
}

bool RvDbAssembly::addSubassembly(const RvDbSubassembly* subassembly) {
  if (subassembly == nullptr) return false;
  return addSubassemblyByLink(subassembly->objectId(), subassembly->basePointLink());
}

bool RvDbAssembly::addSubassemblyByLink(const AcDbObjectId& id, const RvDbSubassembly::BasePointLink& link) {
  RvRsAssemblyOffset* offset = offsetAtNumber(link.offsetNumber);
  if (offset == nullptr) return false;
  assertWriteEnabled();
  if (link.idBaseSubassembly.isNull()) {
    auto group = std::make_unique<RvRsAssemblyGroup>();
    group->setAssembyOffsetNumber(link.offsetNumber);
    group->addSubassemblyId(id);
    group->setName(kAsmGroupName);
    for (int n = 1; n < kAsmGroupNumberLimit; ++n) {
      if (offset->isGroupExists(asmGroupName(n))) continue;
      group->setName(asmGroupName(n));
      break;
    }
    offset->addGroup(group.release());
    rvcrRedSectionsAddSubassembly(objectId(), id);
    return true;
  }
  for (int g = 0; g < offset->numGroups(); ++g) {
    RvRsAssemblyGroup* group = offset->groupAt(g);
    for (int e = group->numSubassemblies() - 1; e >= 0; --e) {
      if (group->subassemblyIdAt(e) != link.idBaseSubassembly) continue;
      group->addSubassemblyId(id);
      rvcrRedSectionsAddSubassembly(objectId(), id);
      return true;
    }
  }
  return false;
}

bool RvDbAssembly::removeSubassembly(RvDbSubassembly* subassembly) {
  assertWriteEnabled();
  if (subassembly == nullptr) return false;
  const AcDbObjectId removedId = subassembly->objectId();
  int o = 0, g = 0, e = 0;
  if (!findSubassembly(removedId, o, g, e)) return false;
  const RvDbSubassembly::BasePointLink removed = subassembly->basePointLink();
  RvRsAssemblyOffset* offset = mOffsets[o];
  RvRsAssemblyGroup* group = offset->groupAt(g);
  group->removeSubassemblyIdAt(e);
  for (int i = e; i < group->numSubassemblies(); ++i) {
    AcDbObjectPointer<RvDbSubassembly> dependant(group->subassemblyIdAt(i), AcDb::kForWrite);
    if (dependant.openStatus() != Acad::eOk) continue;
    RvDbSubassembly::BasePointLink link = dependant->basePointLink();
    if (link.idBaseSubassembly != removedId) continue;
    link.idBaseSubassembly = removed.idBaseSubassembly;
    link.pointNumber = removed.pointNumber;
    link.offsetNumber = removed.offsetNumber;
    dependant->setBasePointLink(link);
  }
  if (rvcrUseAutomaticalUpdate() != 0) rvcrRedSectionsRemoveSubassembly(objectId(), removedId);
  if (group->numSubassemblies() == 0) offset->removeGroupAt(g);
  return true;
}

void RvDbAssembly::cahngeSubassemblyBasePointLink(const AcDbObjectId& id, const RvDbSubassembly::BasePointLink& link) {
  assertWriteEnabled();
  AcDbObjectIdArray moved;
  int o = 0, g = 0, e = 0;
  if (findSubassembly(id, o, g, e)) {
    RvRsAssemblyOffset* offset = mOffsets[o];
    RvRsAssemblyGroup* group = offset->groupAt(g);
    group->removeSubassemblyIdAt(e);
    moved.append(id);
    for (int i = e; i < group->numSubassemblies();) {
      const AcDbObjectId entry = group->subassemblyIdAt(i);
      AcDbObjectId base;
      {
        AcDbObjectPointer<RvDbSubassembly> follower(entry, AcDb::kForRead);
        if (follower.openStatus() == Acad::eOk) base = follower->basePointLink().idBaseSubassembly;
      }
      if (!base.isNull() && moved.contains(base)) {
        group->removeSubassemblyIdAt(i);
        moved.append(entry);
      } else {
        ++i;
      }
    }
    if (group->numSubassemblies() == 0) offset->removeGroupAt(g);
  }
  bool placed = false;
  for (RvRsAssemblyOffset* offset : mOffsets) {
    if (placed) break;
    if (offset->assemblyOffsetNumber() == link.offsetNumber && link.idBaseSubassembly.isNull()) {
      auto group = std::make_unique<RvRsAssemblyGroup>();
      group->setAssembyOffsetNumber(link.offsetNumber);
      for (const AcDbObjectId& entry : moved) group->addSubassemblyId(entry);
      group->setName(asmGroupName(offset->numGroups() + 1));
      offset->addGroup(group.release());
      placed = true;
      break;
    }
    for (int gi = 0; gi < offset->numGroups() && !placed; ++gi) {
      RvRsAssemblyGroup* group = offset->groupAt(gi);
      for (int ei = 0; ei < group->numSubassemblies(); ++ei) {
        if (group->subassemblyIdAt(ei) != link.idBaseSubassembly) continue;
        for (int m = 0; m < moved.length(); ++m) group->insertSubassemblyId(ei + 1 + m, moved[m]);
        placed = true;
        break;
      }
    }
  }
  AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForWrite);
  if (subassembly.openStatus() != Acad::eOk) return;
  subassembly->setBasePointLink(link);
  subassembly->calculate();
  subassembly->updateModified();
}

void RvDbAssembly::removeAllSubassemblies() {
  assertWriteEnabled();
  for (RvRsAssemblyOffset* offset : mOffsets) {
    for (int g = 0; g < offset->numGroups(); ++g) {
      RvRsAssemblyGroup* group = offset->groupAt(g);
      while (group->numSubassemblies() > 0) group->removeSubassemblyIdAt(group->numSubassemblies() - 1);
    }
  }
}

void RvDbAssembly::appendAssemblyOffset(const AcGePoint2d& point) {
  assertWriteEnabled();
  // Offsets read from filed data may be missing altogether; the next number then follows 0.
  const int number = mOffsets.isEmpty() ? 1 : mOffsets.last()->assemblyOffsetNumber() + 1;
  const ACHAR* side = point.x < 0.0 ? kAsmLeftOffsetName : kAsmRightOffsetName;
  RvRsAssemblyOffset* offset =
      mOffsets.append(std::make_unique<RvRsAssemblyOffset>(number, point, asmNumbered(side, number) + u")"));
  offset->setOwnerDbObject(this);
  rvcrRedSectionsAppendOffset(objectId(), number, offset->name());
}

bool RvDbAssembly::removeAssemblyOffset(int number) {
  assertWriteEnabled();
  if (number == 0) return false;
  for (int i = 0; i < mOffsets.length(); ++i) {
    RvRsAssemblyOffset* offset = mOffsets[i];
    if (offset->assemblyOffsetNumber() != number) continue;
    AcDbObjectIdArray erased;
    while (offset->numGroups() > 0) {
      RvRsAssemblyGroup* group = offset->groupAt(0);
      for (int e = group->numSubassemblies() - 1; e >= 0; --e) {
        const AcDbObjectId id = group->subassemblyIdAt(e);
        group->removeSubassemblyIdAt(e);
        erased.append(id);
        rvdbEraseObject(id);
      }
      offset->removeGroupAt(0);
    }
    mOffsets.erase(i);
    rvcrRedSectionsRemoveOffset(objectId(), number, erased);
    return true;
  }
  return false;
}

void RvDbAssembly::recalcAllSubassemblies(int redraw) const {
  assertReadEnabled();
  AcDbObjectIdArray ids;
  getAllSubassemblies(ids);
  const auto pass = [&]() {
    bool markers = false;
    for (const AcDbObjectId& id : ids) {
      {
        AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForWrite);
        if (subassembly.openStatus() == Acad::eOk) {
          subassembly->calculate();
          markers = markers || asmIsMarkerKind(*subassembly);
        }
      }
      if (redraw != 0) rvdbUpdateEntity(id);
    }
    return markers;
  };
  // Marker points are read by the subassemblies calculated before their marker subassembly: a second
  // pass gives them the markers of the first.
  if (pass()) pass();
}

// ---- queries ----

void RvDbAssembly::getAllSubassemblies(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids.setLogicalLength(0);
  for (const RvRsAssemblyOffset* offset : mOffsets) {
    for (int g = 0; g < offset->numGroups(); ++g) {
      const RvRsAssemblyGroup* group = offset->groupAt(g);
      for (int e = 0; e < group->numSubassemblies(); ++e) ids.append(group->subassemblyIdAt(e));
    }
  }
}

void RvDbAssembly::getAllSubassemblies(CMap<Adesk::Int64, Adesk::Int64, Adesk::Int64, Adesk::Int64>& ids) const {
  ids.RemoveAll();
  AcDbObjectIdArray list;
  getAllSubassemblies(list);
  for (const AcDbObjectId& id : list) {
    const auto value = static_cast<Adesk::Int64>(id.asOldId());
    ids.SetAt(value, value);
  }
}

void RvDbAssembly::getAllTargets(AcArray<RvRsTarget*>& targets, AcDbObject* owner) const {
  assertReadEnabled();
  targets.setLogicalLength(0);
  for (int i = 0; i < mOffsets.length(); ++i) {
    const RvRsAssemblyOffset* offset = mOffsets[i];
    const CString name = i == 0 ? CString(kAsmAxisTargetName) : offset->name();
    const int number = offset->assemblyOffsetNumber();
    auto* offsetTarget = new RvRsTarget(name, CString(), RvRsTarget::kAssemblyOffsetTarget, asmNumbered(u"O", number));
    auto* elevationTarget =
        new RvRsTarget(name, CString(), RvRsTarget::kAssemblyElevationTarget, asmNumbered(u"E", number));
    for (RvRsTarget* target : {offsetTarget, elevationTarget}) {
      target->setOwnerDbObject(owner);
      targets.append(target);
    }
  }
  AcDbObjectIdArray ids;
  getAllSubassemblies(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
    if (subassembly.openStatus() != Acad::eOk) continue;
    AcArray<RvRsTarget*> own;
    subassembly->getTargets(own, owner);
    targets.append(own);
  }
}

void RvDbAssembly::getCodes(AcArray<CString>& points, AcArray<CString>& links, AcArray<CString>& shapes) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  links.setLogicalLength(0);
  shapes.setLogicalLength(0);
  AcDbObjectIdArray ids;
  getAllSubassemblies(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
    if (subassembly.openStatus() == Acad::eOk) subassembly->getCodes(points, links, shapes, 0);
  }
}

void RvDbAssembly::getMarkerPoints(AcArray<RvCrMarkerPoint>& markers) const {
  assertReadEnabled();
  markers.setLogicalLength(0);
  AcDbObjectIdArray ids;
  getAllSubassemblies(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
    if (subassembly.openStatus() != Acad::eOk || !asmIsMarkerKind(*subassembly)) continue;
    const AcArray<RvRsCorridorPoint*>& points = subassembly->appliedSubassembly()->points();
    if (points.isEmpty()) continue;
    markers.append(RvCrMarkerPoint{subassembly->name(), points.first()->asPoint2d()});
  }
}

// ---- naming ----

void RvDbAssembly::setName(const CString& name) {
  assertWriteEnabled();
  CString unique = name;
  if (!objectId().isNull()) {
    RvCrObjectManager* manager = rvcrObjectManager();
    if (manager->isObjectExist(RvCr::kObjectAssembly, unique, 1)) return;
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    if (!manager->renameObject(RvCr::kObjectAssembly, this->name(), unique, working)) {
      AcDbObjectPointer<RvDbTreeNode> node(manager->root(RvCr::kObjectAssembly, working), AcDb::kForWrite);
      if (node.openStatus() == Acad::eOk) node->setAtReference(asmTrimmed(unique), objectId());
    }
  }
  RvDbStyleEntity::setName(unique);
  if (!mOffsets.isEmpty()) mOffsets.first()->setName(unique);
}

void RvDbAssembly::setNameWithoutCheck(const CString& name) {
  assertWriteEnabled();
  RvDbStyleEntity::setName(name);
}

// ---- filing ----

Acad::ErrorStatus RvDbAssembly::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeHardPointerId(mCodeStyleSet);
  filer->writeHardPointerId(styleId());
  filer->writePoint2d(mPosition);
  filer->writeInt32(mOffsets.length());
  for (const RvRsAssemblyOffset* offset : mOffsets) {
    if ((es = offset->dwgOutFields(filer)) != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAssembly::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvscfile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  AcDbObjectId styleSet, style;
  AcGePoint2d position;
  Adesk::Int32 count = 0;
  in.read(styleSet, RvDbCorridorCodeStyleSet::desc())
      .read(style, RvDbCorridorAssemblyStyle::desc())
      .measure(position)
      .count(count, rvscfile::NegativeCount::kRefused);
  std::vector<std::unique_ptr<RvRsAssemblyOffset>> offsets;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto offset = std::make_unique<RvRsAssemblyOffset>(this);
    in.nested(offset->dwgInFields(filer));
    offsets.push_back(std::move(offset));
  }
  if (!in.ok()) return in.status();
  mCodeStyleSet = styleSet;
  setStyleId(style);
  mPosition = position;
  deleteOffsets();
  for (auto& offset : offsets) mOffsets.append(std::move(offset));
  return Acad::eOk;
}

int RvDbAssembly::serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    assertReadEnabled();
    archive << static_cast<Adesk::Int32>(kCurrentVersionNumber) << name() << description();
    rvcrStoreArchiveDate(archive, creationDate(), RvCrDateOrder::kDayMonth);
    rvcrStoreArchiveDate(archive, modificationDate(), RvCrDateOrder::kDayMonth);
    archive << createdName() << modifiedName() << mPosition.x << mPosition.y
            << static_cast<Adesk::Int32>(mOffsets.length());
    for (RvRsAssemblyOffset* offset : mOffsets) offset->serialize(archive);
    return 1;
  }
  assertWriteEnabled();
  Adesk::Int32 version = 0;
  archive >> version;
  if (version > static_cast<Adesk::Int32>(kCurrentVersionNumber)) return 0;
  CString readName, text, creator, modifier;
  archive >> readName >> text;
  AcDbDate created, modified;
  if (!rvcrLoadArchiveDate(archive, created, RvCrDateOrder::kDayMonth) ||
      !rvcrLoadArchiveDate(archive, modified, RvCrDateOrder::kDayMonth))
    return 0;
  AcGePoint2d position;
  Adesk::Int32 count = 0;
  archive >> creator >> modifier >> position.x >> position.y >> count;
  if (count < 0 || !rvdbIsMeasure(position.x) || !rvdbIsMeasure(position.y)) return 0;
  std::vector<std::unique_ptr<RvRsAssemblyOffset>> offsets;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto offset = std::make_unique<RvRsAssemblyOffset>();
    if (offset->serialize(archive) != 1) return 0;
    offsets.push_back(std::move(offset));
  }
  // The name first, as it gives the current offset 0 the name; the offsets read then replace them all.
  setName(readName);
  deleteOffsets();
  for (auto& offset : offsets) mOffsets.append(std::move(offset))->setOwnerDbObject(this);
  setDescription(text);
  setCreationDate(created);
  setModificationDate(modified);
  setCreatorName(creator);
  setModifierName(modifier);
  mPosition = position;
  return 1;
}
