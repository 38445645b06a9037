#include "RvRsAppliedSubassembly.h"

#include <cmath>
#include <memory>

#include "RvCrParam.h"
#include "RvCrSubassemblyServices.h"
#include "RvCrSubassembly.h"
#include "RvDbSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "RvCrElementCodes.h"
#include "RvScFiling.h"
#include "afxarchive.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gegbl.h"

namespace {
// The services of the classes around the applied subassembly: their module's own unless others are
// installed.
const RvCrAppliedSubassemblyServices* gAppliedServices = rvcrSubassemblyServices();

// The subassembly entity of the id opened for read through the services, closed again when it goes.
class RvCrOpenedSubassembly {
public:
  explicit RvCrOpenedSubassembly(const AcDbObjectId& id) : mServices(gAppliedServices) {
    if (mServices != nullptr && !id.isNull()) mObject = mServices->openSubassembly(id, AcDb::kForRead);
  }
  ~RvCrOpenedSubassembly() {
    if (mObject != nullptr) mObject->close();
  }
  RvCrOpenedSubassembly(const RvCrOpenedSubassembly&) = delete;
  RvCrOpenedSubassembly& operator=(const RvCrOpenedSubassembly&) = delete;
  const AcDbObject* object() const { return mObject; }
  const RvCrAppliedSubassemblyServices* services() const { return mServices; }

private:
  const RvCrAppliedSubassemblyServices* mServices;
  AcDbObject* mObject = nullptr;
};

// The value fields of one record into another, which is left without owner.
void rvcrCopyValueFields(const RvRsParamValue& from, RvRsParamValue& to) {
  to.setKey(from.key());
  to.setRedifined(from.isRedifined());
  to.setValueDouble(from.valueDouble());
  to.setValueBoolean(from.valueBoolean());
  to.setValueInteger(from.valueInteger());
  to.setValueString(from.valueString());
  to.setOwnerDbObject(nullptr);
}
}  // namespace

void rvcrSetAppliedSubassemblyServices(const RvCrAppliedSubassemblyServices* services) { gAppliedServices = services; }
const RvCrAppliedSubassemblyServices* rvcrAppliedSubassemblyServices() { return gAppliedServices; }

namespace {
// The records themselves, still owned by their map.
void rvcrCollectParams(const RvCrOwnedParams& from, RvRsAppliedSubassembly::ParamMap& params, int clear,
                       int redefinedOnly) {
  if (clear != 0) params.clear();
  for (const auto& entry : from) {
    if (redefinedOnly != 0 && !entry.second->isRedifined()) continue;
    params[entry.first] = entry.second.get();
  }
}
}  // namespace

// Without `copy` the record itself is taken: it belongs to the map from then on.
void RvRsAppliedSubassembly::storeParam(RvCrOwnedParams& map, const CString& key, RvRsParamValue* value, int copy) {
  RvRsParamValue* stored = copy != 0 ? new RvRsParamValue(*value) : value;
  stored->setOwnerDbObject(ownerDbObject());
  std::unique_ptr<RvRsParamValue>& slot = map[key];
  if (slot.get() != stored) slot.reset(stored);
}

RvRsParamValue* RvRsAppliedSubassembly::changedParamByKey(const CString& key) const {
  assertReadEnabled();
  const auto found = mChanged.find(key);
  return found == mChanged.end() ? nullptr : found->second.get();
}

void RvRsAppliedSubassembly::removeParamChanged(const CString& key) {
  assertWriteEnabled(true, true);
  const auto found = mChanged.find(key);
  if (found == mChanged.end()) return;
  mChanged.erase(found);
}

void RvRsAppliedSubassembly::getParamsChanged(ParamMap& params, int clear, int redefinedOnly) const {
  assertReadEnabled();
  rvcrCollectParams(mChanged, params, clear, redefinedOnly);
}

void RvRsAppliedSubassembly::setParamsChanged(const ParamMap& params, int copy) {
  assertWriteEnabled(true, true);
  for (const auto& entry : params) {
    if (entry.second != nullptr) storeParam(mChanged, entry.first, entry.second, copy);
  }
}

void RvRsAppliedSubassembly::addParamChanged(RvRsParamValue* value, int copy) {
  assertWriteEnabled(true, true);
  if (value != nullptr) storeParam(mChanged, value->key(), value, copy);
}

void RvRsAppliedSubassembly::getParamsGripPoints(ParamMap& params, int clear, int redefinedOnly) const {
  assertReadEnabled();
  rvcrCollectParams(mGripPoints, params, clear, redefinedOnly);
}

void RvRsAppliedSubassembly::addParamGripPoints(RvRsParamValue* value, int copy) {
  assertWriteEnabled(true, true);
  if (value != nullptr) storeParam(mGripPoints, value->key(), value, copy);
}

RvRsParamValue* RvRsAppliedSubassembly::outputParamByKey(const CString& key) const {
  assertReadEnabled();
  const auto found = mOutput.find(key);
  return found == mOutput.end() ? nullptr : found->second.get();
}

void RvRsAppliedSubassembly::addParamsOutput(const ParamMap& params) {
  assertWriteEnabled(true, true);
  for (const auto& entry : params) {
    if (entry.second != nullptr) storeParam(mOutput, entry.first, entry.second, 0);
  }
}

void RvRsAppliedSubassembly::setParamsOutput(const ParamMap& params) {
  assertWriteEnabled(true, true);
  mOutput.clear();
  addParamsOutput(params);
}

RvRsAppliedSubassembly::RvRsAppliedSubassembly(AcDbObject* owner) : RvRsObject(owner) {}

RvRsAppliedSubassembly::RvRsAppliedSubassembly(const RvRsAppliedSubassembly& other) : RvRsObject() { *this = other; }

RvRsAppliedSubassembly::~RvRsAppliedSubassembly() { clearAll(); }

void RvRsAppliedSubassembly::clearAll() {
  mShapes.clear();
  mLinks.clear();
  mPoints.clear();
  mChanged.clear();
  mOutput.clear();
  mGripPoints.clear();
  mPointCodes.clear();
  mLinkCodes.clear();
  mShapeCodes.clear();
}

RvRsAppliedSubassembly& RvRsAppliedSubassembly::operator=(const RvRsAppliedSubassembly& other) {
  if (&other == this) return *this;
  clearAll();
  AcDbObject* owner = ownerDbObject();
  for (const RvRsCorridorPoint* point : other.mPoints) {
    RvRsCorridorPoint* copy = mPoints.append(std::make_unique<RvRsCorridorPoint>(*point));
    copy->setOwnerDbObject(owner);
    copy->setOwnerAppliedSubassembly(this);
  }
  // Links and shapes take the first copied point of their points' numbers; one whose point is not
  // among the copies is left out.
  for (const RvRsCorridorLink* link : other.mLinks) {
    const AcArray<RvRsCorridorPoint*>& copied = mPoints.items();
    RvRsCorridorPoint* start = link->startPoint() ? findPointAtNum(link->startPoint()->number(), copied) : nullptr;
    RvRsCorridorPoint* end = link->endPoint() ? findPointAtNum(link->endPoint()->number(), copied) : nullptr;
    if (start == nullptr || end == nullptr) continue;
    // The copy belongs to this holder before it is changed: the source's owner may be open for read.
    auto copy = std::make_unique<RvRsCorridorLink>(*link);
    copy->setOwnerDbObject(owner);
    copy->setStartPoint(start);
    copy->setEndPoint(end);
    copy->setOwnerAppliedSubassembly(this);
    mLinks.append(std::move(copy));
  }
  for (const RvRsCorridorShape* shape : other.mShapes) {
    auto copy = std::make_unique<RvRsCorridorShape>(*shape);
    copy->setOwnerDbObject(owner);
    copy->removeAllPoints();
    bool whole = true;
    for (const RvRsCorridorPoint* point : shape->points()) {
      RvRsCorridorPoint* found = point != nullptr ? findPointAtNum(point->number(), mPoints.items()) : nullptr;
      if (found == nullptr) {
        whole = false;
        break;
      }
      copy->addPoint(found);
    }
    if (!whole) continue;
    copy->setOwnerAppliedSubassembly(this);
    mShapes.append(std::move(copy));
  }
  for (const auto& [map, from] : {std::pair{&mChanged, &other.mChanged}, std::pair{&mOutput, &other.mOutput},
                                  std::pair{&mGripPoints, &other.mGripPoints}}) {
    for (const auto& entry : *from)
      if (entry.second != nullptr) storeParam(*map, entry.first, entry.second.get(), 1);
  }
  mPointCodes = other.mPointCodes;
  mLinkCodes = other.mLinkCodes;
  mShapeCodes = other.mShapeCodes;
  mTargetDescriptions = other.mTargetDescriptions;
  mBaseSubassemblyId = other.mBaseSubassemblyId;
  mUpdated = other.mUpdated;
  return *this;
}

int RvRsAppliedSubassembly::getChangedParamByKey(const CString& key, RvRsParamValue& value, int fallback) const {
  assertReadEnabled();
  const auto found = mChanged.find(key);
  if (found != mChanged.end() && found->second != nullptr) {
    rvcrCopyValueFields(*found->second, value);
    return 1;
  }
  const AcDbObject* owner = ownerDbObject();
  if (fallback == 0 || owner == nullptr || gAppliedServices == nullptr || !gAppliedServices->isDesignSection(owner))
    return 0;
  const RvCrOpenedSubassembly entity(mBaseSubassemblyId);
  if (entity.object() == nullptr) return 0;
  RvCrParam definition;
  if (!entity.services()->subassemblyInputParamByKey(entity.object(), key, definition)) return 0;
  rvcrCopyValueFields(definition.paramValue(), value);
  return 1;
}

int RvRsAppliedSubassembly::getChangedDoubleParamByKey(const CString& key, double& value, int fallback) const {
  RvRsParamValue scratch;
  if (getChangedParamByKey(key, scratch, fallback) == 0) return 0;
  value = scratch.valueDouble();
  return 1;
}

POSITION RvRsAppliedSubassembly::getStartСhangedParamPosition() const {
  assertReadEnabled();
  if (mChanged.empty()) return nullptr;
  return reinterpret_cast<POSITION>(const_cast<RvCrOwnedParams::value_type*>(&*mChanged.begin()));
}

void RvRsAppliedSubassembly::getNextСhangedParamAssoc(POSITION& position, CString& key, RvRsParamValue*& value) const {
  assertReadEnabled();
  if (position == nullptr) return;
  const auto* entry = reinterpret_cast<const RvCrOwnedParams::value_type*>(position);
  key = entry->first;
  value = entry->second.get();
  auto next = mChanged.find(key);
  if (next != mChanged.end()) ++next;
  position =
      next == mChanged.end() ? nullptr : reinterpret_cast<POSITION>(const_cast<RvCrOwnedParams::value_type*>(&*next));
}

RvRsParamValue* RvRsAppliedSubassembly::gripPointParamByKey(const CString& key) const {
  assertReadEnabled();
  if (!mGripPoints.empty()) {
    const auto found = mGripPoints.find(key);
    return found == mGripPoints.end() ? nullptr : found->second.get();
  }
  // A design section's record without grip values of its own shows those of the subassembly entity.
  const AcDbObject* owner = ownerDbObject();
  if (owner == nullptr || owner->objectId() == mBaseSubassemblyId) return nullptr;
  const RvCrOpenedSubassembly entity(mBaseSubassemblyId);
  if (entity.object() == nullptr) return nullptr;
  const RvRsAppliedSubassembly* own = entity.services()->subassemblyApplied(entity.object());
  return own != nullptr && own != this ? own->gripPointParamByKey(key) : nullptr;
}

// ---- the subassembly entity ----

AcDbObjectId RvRsAppliedSubassembly::idBaseSubassembly() const {
  assertReadEnabled();
  return mBaseSubassemblyId;
}

void RvRsAppliedSubassembly::setBaseSubassemblyId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mBaseSubassemblyId = id;
}

AcDbObject* RvRsAppliedSubassembly::baseSubassembly(AcDb::OpenMode mode) const {
  assertReadEnabled();
  if (gAppliedServices == nullptr || mBaseSubassemblyId.isNull()) return nullptr;
  return gAppliedServices->openSubassembly(mBaseSubassemblyId, mode);
}

CString RvRsAppliedSubassembly::name() const {
  assertReadEnabled();
  const RvCrOpenedSubassembly entity(mBaseSubassemblyId);
  return entity.object() != nullptr ? entity.services()->subassemblyName(entity.object()) : CString();
}

int RvRsAppliedSubassembly::direction() const {
  assertReadEnabled();
  static const CString kSide(u"side");
  const auto sideOf = [](const RvRsParamValue& value) { return value.valueBoolean() ? 1 : -1; };
  const auto found = mChanged.find(kSide);
  if (found != mChanged.end() && found->second != nullptr) return sideOf(*found->second);
  const RvCrOpenedSubassembly entity(mBaseSubassemblyId);
  if (entity.object() == nullptr) return 0;
  if (const RvRsAppliedSubassembly* own = entity.services()->subassemblyApplied(entity.object())) {
    if (own != this) {
      if (const RvRsParamValue* side = own->changedParamByKey(kSide)) return sideOf(*side);
    }
  }
  const RvCrSubassembly* kind = entity.services()->subassemblyKind(entity.object());
  if (kind == nullptr) return 0;
  AcArray<RvCrParam> definitions;
  kind->GetInputParameters(definitions, false);
  for (const RvCrParam& definition : definitions) {
    if (definition.key() == kSide) return definition.valueBoolean() ? 1 : -1;
  }
  return 0;
}

bool RvRsAppliedSubassembly::isUpdated() const {
  assertReadEnabled();
  return mUpdated;
}
void RvRsAppliedSubassembly::setUpdated(bool updated) { mUpdated = updated; }

// ---- target descriptions ----

int RvRsAppliedSubassembly::getChangedTargetDescription(const CString& name, CString& description) const {
  assertReadEnabled();
  const auto found = mTargetDescriptions.find(name);
  if (found == mTargetDescriptions.end()) return 0;
  description = found->second;
  return 1;
}
void RvRsAppliedSubassembly::setChangedTargetDescription(const CString& name, const CString& description) {
  assertWriteEnabled(true, true);
  mTargetDescriptions[name] = description;
}
void RvRsAppliedSubassembly::removeChangedTargetDescription(const CString& name) {
  assertWriteEnabled(true, true);
  mTargetDescriptions.erase(name);
}

// ---- elements ----

RvRsCorridorPoint* RvRsAppliedSubassembly::pointByNumber(Adesk::Int32 number) {
  RvRsCorridorPoint* fallback = nullptr;
  for (RvRsCorridorPoint* point : mPoints) {
    if (point->number() == number) return point;
    if (point->number() == kFallbackPointNumber) fallback = point;
  }
  return fallback;
}

const RvRsCorridorPoint* RvRsAppliedSubassembly::pointByNumber(Adesk::Int32 number) const {
  return const_cast<RvRsAppliedSubassembly*>(this)->pointByNumber(number);
}

RvRsCorridorLink* RvRsAppliedSubassembly::linkByNumber(Adesk::Int32 number) {
  for (RvRsCorridorLink* link : mLinks)
    if (link->number() == number) return link;
  return nullptr;
}

const RvRsCorridorLink* RvRsAppliedSubassembly::linkByNumber(Adesk::Int32 number) const {
  return const_cast<RvRsAppliedSubassembly*>(this)->linkByNumber(number);
}

RvRsCorridorPoint* RvRsAppliedSubassembly::pointByOffsetElevation(double offset, double elevation) const {
  for (RvRsCorridorPoint* point : mPoints)
    if (point->offset() == offset && point->elevation() == elevation) return point;
  return nullptr;
}

RvRsCorridorPoint* RvRsAppliedSubassembly::findPointAtNum(Adesk::Int32 number,
                                                          const AcArray<RvRsCorridorPoint*>& points) const {
  for (RvRsCorridorPoint* point : points)
    if (point->number() == number) return point;
  return nullptr;
}

const AcArray<RvRsCorridorPoint*>& RvRsAppliedSubassembly::points() const { return mPoints.items(); }
const AcArray<RvRsCorridorLink*>& RvRsAppliedSubassembly::links() const { return mLinks.items(); }
const AcArray<RvRsCorridorShape*>& RvRsAppliedSubassembly::shapes() const { return mShapes.items(); }

namespace {
const AcArray<CString>* rvcrStoredCodes(const RvRsAppliedSubassembly::CodesMap& map, Adesk::Int32 number) {
  const auto found = map.find(number);
  return found == map.end() ? nullptr : &found->second;
}

void rvcrSetShapeCodes(RvRsCorridorShape& shape, const AcArray<CString>& codes) {
  shape.removeAllCodes();
  shape.addCode(codes);
}
}  // namespace

RvRsCorridorPoint* RvRsAppliedSubassembly::addPoint(double offset, double elevation, Adesk::Int32 number,
                                                    const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  auto point = std::make_unique<RvRsCorridorPoint>(ownerDbObject());
  point->setOwnerAppliedSubassembly(this);
  point->set(offset, elevation);
  point->setNumber(number);
  const AcArray<CString>* stored = rvcrStoredCodes(mPointCodes, number);
  point->setCodes(stored != nullptr ? *stored : codes);
  return mPoints.append(std::move(point));
}

void RvRsAppliedSubassembly::addPoint(RvRsCorridorPoint* point, int flag) {
  assertWriteEnabled(true, true);
  point->setOwnerDbObject(ownerDbObject());
  if (flag != 0) point->setOwnerAppliedSubassembly(this);
  if (const AcArray<CString>* stored = rvcrStoredCodes(mPointCodes, point->number())) point->setCodes(*stored);
  mPoints.adopt(point);
}

void RvRsAppliedSubassembly::addLink(RvRsCorridorLink* link, int flag) {
  assertWriteEnabled(true, true);
  link->setOwnerDbObject(ownerDbObject());
  if (flag != 0) link->setOwnerAppliedSubassembly(this);
  if (const AcArray<CString>* stored = rvcrStoredCodes(mLinkCodes, link->number())) link->setCodes(*stored);
  mLinks.adopt(link);
}

void RvRsAppliedSubassembly::addShape(RvRsCorridorShape* shape, int flag) {
  assertWriteEnabled(true, true);
  shape->setOwnerDbObject(ownerDbObject());
  if (flag != 0) shape->setOwnerAppliedSubassembly(this);
  if (const AcArray<CString>* stored = rvcrStoredCodes(mShapeCodes, shape->number()))
    rvcrSetShapeCodes(*shape, *stored);
  mShapes.adopt(shape);
}

bool RvRsAppliedSubassembly::addLink(Adesk::Int32 startNumber, Adesk::Int32 endNumber, Adesk::Int32 number,
                                     const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  RvRsCorridorPoint* start = pointByNumber(startNumber);
  RvRsCorridorPoint* end = pointByNumber(endNumber);
  if (start == nullptr || end == nullptr) return false;
  auto link = std::make_unique<RvRsCorridorLink>(ownerDbObject());
  link->setOwnerAppliedSubassembly(this);
  link->setStartPoint(start);
  link->setEndPoint(end);
  link->setNumber(number);
  const AcArray<CString>* stored = rvcrStoredCodes(mLinkCodes, number);
  link->setCodes(stored != nullptr ? *stored : codes);
  mLinks.append(std::move(link));
  return true;
}

bool RvRsAppliedSubassembly::addShape(const AcArray<int>& pointNumbers, const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  auto shape = std::make_unique<RvRsCorridorShape>(ownerDbObject());
  shape->setOwnerAppliedSubassembly(this);
  for (int number : pointNumbers) {
    if (RvRsCorridorPoint* point = pointByNumber(number)) shape->addPoint(point);
  }
  if (shape->points().length() < 3) return false;
  const Adesk::Int32 number = mShapes.length();
  shape->setNumber(number);
  const AcArray<CString>* stored = rvcrStoredCodes(mShapeCodes, number);
  shape->addCode(stored != nullptr ? *stored : codes);
  mShapes.append(std::move(shape));
  return true;
}

namespace {
// Without the flag the element leaves the list undeleted: the caller keeps it.
template <class Element>
void rvcrRemoveAt(RvCrOwnedList<Element>& elements, int index, int flag) {
  if (index < 0 || index >= elements.length()) return;
  std::unique_ptr<Element> removed = elements.take(index);
  if (flag == 0) static_cast<void>(removed.release());
}
}  // namespace

void RvRsAppliedSubassembly::removePoint(int index, int flag) {
  assertWriteEnabled(true, true);
  rvcrRemoveAt(mPoints, index, flag);
}
void RvRsAppliedSubassembly::removeLink(int index, int flag) {
  assertWriteEnabled(true, true);
  rvcrRemoveAt(mLinks, index, flag);
}
void RvRsAppliedSubassembly::removeShape(int index, int flag) {
  assertWriteEnabled(true, true);
  rvcrRemoveAt(mShapes, index, flag);
}

void RvRsAppliedSubassembly::removePoints() {
  assertWriteEnabled(true, true);
  mPoints.clear();
}
void RvRsAppliedSubassembly::removeLinks() {
  assertWriteEnabled(true, true);
  mLinks.clear();
}
void RvRsAppliedSubassembly::removeShapes() {
  assertWriteEnabled(true, true);
  mShapes.clear();
}

// ---- codes by element number ----

void RvRsAppliedSubassembly::setPointCodes(Adesk::Int32 number, const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  mPointCodes[number] = codes;
  if (RvRsCorridorPoint* point = pointByNumber(number)) point->setCodes(codes);
}

int RvRsAppliedSubassembly::getPointCodes(Adesk::Int32 number, AcArray<CString>& codes) const {
  assertReadEnabled();
  if (const AcArray<CString>* stored = rvcrStoredCodes(mPointCodes, number)) {
    codes = *stored;
    return 1;
  }
  const RvRsCorridorPoint* point = pointByNumber(number);
  if (point == nullptr) return 0;
  point->getCodes(codes);
  return 1;
}

void RvRsAppliedSubassembly::setLinkCodes(Adesk::Int32 number, const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  mLinkCodes[number] = codes;
  if (RvRsCorridorLink* link = linkByNumber(number)) link->setCodes(codes);
}

int RvRsAppliedSubassembly::getLinkCodes(Adesk::Int32 number, AcArray<CString>& codes) const {
  assertReadEnabled();
  if (const AcArray<CString>* stored = rvcrStoredCodes(mLinkCodes, number)) {
    codes = *stored;
    return 1;
  }
  const RvRsCorridorLink* link = linkByNumber(number);
  if (link == nullptr) return 0;
  link->getCodes(codes);
  return 1;
}

void RvRsAppliedSubassembly::setShapeCodes(Adesk::Int32 number, const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  mShapeCodes[number] = codes;
  for (RvRsCorridorShape* shape : mShapes) {
    if (shape->number() == number) {
      rvcrSetShapeCodes(*shape, codes);
      break;
    }
  }
}

int RvRsAppliedSubassembly::getShapeCodes(Adesk::Int32 number, AcArray<CString>& codes) const {
  assertReadEnabled();
  if (const AcArray<CString>* stored = rvcrStoredCodes(mShapeCodes, number)) {
    codes = *stored;
    return 1;
  }
  for (const RvRsCorridorShape* shape : mShapes) {
    if (shape->number() != number) continue;
    codes.setLogicalLength(0);
    for (int i = 0; i < shape->codesCount(); ++i) codes.append(shape->codeAt(i));
    return 1;
  }
  return 0;
}

void RvRsAppliedSubassembly::setCodesChangedFromAppliedSubassembly(const RvRsAppliedSubassembly& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return;
  mPointCodes = other.mPointCodes;
  mLinkCodes = other.mLinkCodes;
  mShapeCodes = other.mShapeCodes;
}

// ---- closest element and extents ----

void RvRsAppliedSubassembly::getInformationOfClosestElementTo(const AcGePoint2d& at, RvCr::SubassemblyElementType& type,
                                                              CString& codes, double& distance) const {
  assertReadEnabled();
  distance = 1e20;
  type = RvCr::kElementPoint;
  bool found = false;
  Adesk::Int32 number = 0;
  for (const RvRsCorridorPoint* point : mPoints) {
    const double d = point->asPoint2d().distanceTo(at);
    if (d < distance) {
      distance = d;
      number = point->number();
      found = true;
    }
  }
  const double tol = AcGeContext::gTol.equalPoint();
  for (const RvRsCorridorLink* link : mLinks) {
    if (link->startPoint() == nullptr || link->endPoint() == nullptr) continue;
    const AcGePoint2d a = link->startPoint()->asPoint2d(), b = link->endPoint()->asPoint2d();
    const AcGeVector2d ab = b - a;
    const double length2 = ab.dotProduct(ab);
    double t = length2 > tol * tol ? (at - a).dotProduct(ab) / length2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const double d = (a + ab * t).distanceTo(at);
    // A link must lie much nearer than the nearest point to be taken for it.
    if (d < distance && (type == RvCr::kElementLink || d <= distance / 4.0)) {
      type = RvCr::kElementLink;
      distance = d;
      number = link->number();
      found = true;
    }
  }
  codes.Empty();
  if (!found) return;
  AcArray<CString> list;
  if (type == RvCr::kElementLink) {
    getLinkCodes(number, list);
  } else if (const AcArray<CString>* stored = rvcrStoredCodes(mPointCodes, number)) {
    list = *stored;
  } else if (const RvRsCorridorPoint* point = pointByNumber(number)) {
    point->getCodes(list);
  }
  codes = rvcrcodes::joined(list);
}

tagRECT RvRsAppliedSubassembly::geomExtents(AcArray<AcGePoint2d>& points) const {
  assertReadEnabled();
  tagRECT rect{0, 0, 0, 0};
  const auto whole = [](double value) -> LONG {
    // Truncated toward zero and kept within the rectangle's range.
    constexpr double kLimit = 2147483647.0;
    if (!(value == value)) return 0;
    return static_cast<LONG>(value > kLimit ? kLimit : (value < -kLimit ? -kLimit : std::trunc(value)));
  };
  bool first = true;
  for (const RvRsCorridorPoint* point : mPoints) {
    const double x = point->offset(), y = point->elevation();
    points.append(AcGePoint2d(x, y));
    if (first) {
      rect.left = rect.right = whole(x);
      rect.bottom = rect.top = whole(y);
      first = false;
      continue;
    }
    if (x < rect.left) rect.left = whole(x);
    if (x > rect.right) rect.right = whole(x);
    if (y < rect.bottom) rect.bottom = whole(y);
    if (y > rect.top) rect.top = whole(y);
  }
  return rect;
}

void RvRsAppliedSubassembly::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (RvRsCorridorPoint* point : mPoints) point->setOwnerDbObject(owner);
  for (RvRsCorridorLink* link : mLinks) link->setOwnerDbObject(owner);
  for (RvRsCorridorShape* shape : mShapes) shape->setOwnerDbObject(owner);
  for (RvCrOwnedParams* map : {&mChanged, &mOutput, &mGripPoints}) {
    for (const auto& entry : *map) entry.second->setOwnerDbObject(owner);
  }
}

// ---- filing ----

namespace {

void rvcrWriteCodesMap(AcDbDwgFiler* filer, const RvRsAppliedSubassembly::CodesMap& map) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(map.size()));
  for (const auto& entry : map) {
    filer->writeInt32(entry.first);
    filer->writeInt32(entry.second.length());
    for (const CString& code : entry.second) filer->writeString(code.GetString());
  }
}

void rvcrWriteParams(AcDbDwgFiler* filer, const RvCrOwnedParams& map) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(map.size()));
  for (const auto& entry : map) entry.second->dwgOutFields(filer);
}

rvscfile::Reader& rvcrReadCodesMap(rvscfile::Reader& in, RvRsAppliedSubassembly::CodesMap& map) {
  Adesk::UInt32 count = 0;
  rvcrcodes::readCount(in, count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    Adesk::Int32 number = 0, codes = 0;
    in.read(number).count(codes, rvscfile::NegativeCount::kRefused);
    AcArray<CString> list;
    for (Adesk::Int32 j = 0; in.ok() && j < codes; ++j) {
      CString code;
      if (in.read(code).ok()) list.append(code);
    }
    if (in.ok()) map[number] = list;
  }
  return in;
}

}  // namespace

Acad::ErrorStatus RvRsAppliedSubassembly::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeHardPointerId(mBaseSubassemblyId);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mPoints.length()));
  for (const RvRsCorridorPoint* point : mPoints) point->dwgOutFields(filer);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mLinks.length()));
  for (const RvRsCorridorLink* link : mLinks) link->dwgOutFields(filer);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mShapes.length()));
  for (const RvRsCorridorShape* shape : mShapes) shape->dwgOutFields(filer);
  rvcrWriteParams(filer, mChanged);
  rvcrWriteParams(filer, mOutput);
  rvcrWriteCodesMap(filer, mPointCodes);
  rvcrWriteCodesMap(filer, mLinkCodes);
  rvcrWriteCodesMap(filer, mShapeCodes);
  rvcrWriteParams(filer, mGripPoints);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mTargetDescriptions.size()));
  for (const auto& entry : mTargetDescriptions) {
    filer->writeString(entry.first.GetString());
    filer->writeString(entry.second.GetString());
  }
  return filer->filerStatus();
}

namespace {
// Reads a counted list of filed elements into `holder`, each made with the holder as its owner applied
// subassembly (links and shapes resolve their point numbers through it).
template <class Element>
void rvcrReadElements(rvscfile::Reader& in, AcDbDwgFiler* filer, RvRsAppliedSubassembly& holder,
                      RvCrOwnedList<Element>& list) {
  Adesk::UInt32 count = 0;
  rvcrcodes::readCount(in, count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    auto element = std::make_unique<Element>(holder.ownerDbObject());
    element->setOwnerAppliedSubassembly(&holder);
    in.nested(element->dwgInFields(filer));
    if (!in.ok()) break;
    list.append(std::move(element));
  }
}

void rvcrReadParams(rvscfile::Reader& in, AcDbDwgFiler* filer, AcDbObject* owner, RvCrOwnedParams& map) {
  Adesk::UInt32 count = 0;
  rvcrcodes::readCount(in, count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    auto value = std::make_unique<RvRsParamValue>();
    in.nested(value->dwgInFields(filer));
    if (!in.ok()) break;
    value->setOwnerDbObject(owner);
    const CString key = value->key();
    map[key] = std::move(value);
  }
}
}  // namespace

Acad::ErrorStatus RvRsAppliedSubassembly::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  // Read whole into a record of its own first, so that a refused record leaves this one as it was.
  RvRsAppliedSubassembly read(ownerDbObject());
  in.read(read.mBaseSubassemblyId, RvDbSubassembly::desc());
  rvcrReadElements(in, filer, read, read.mPoints);
  rvcrReadElements(in, filer, read, read.mLinks);
  rvcrReadElements(in, filer, read, read.mShapes);
  rvcrReadParams(in, filer, ownerDbObject(), read.mChanged);
  rvcrReadParams(in, filer, ownerDbObject(), read.mOutput);
  rvcrReadCodesMap(in, read.mPointCodes);
  if (version >= 1) rvcrReadCodesMap(in, read.mLinkCodes);
  if (version >= 2) rvcrReadCodesMap(in, read.mShapeCodes);
  if (version >= 3) rvcrReadParams(in, filer, ownerDbObject(), read.mGripPoints);
  if (version >= 4) {
    Adesk::UInt32 count = 0;
    rvcrcodes::readCount(in, count);
    for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
      CString name, description;
      if (in.read(name).read(description).ok()) read.mTargetDescriptions[name] = description;
    }
  }
  // The filer's own status decides: a failed read is never reported as success.
  if (!in.ok()) return in.status();
  takeRead(read, version);
  return Acad::eOk;
}

void RvRsAppliedSubassembly::takeRead(RvRsAppliedSubassembly& read, Adesk::UInt32 version) {
  clearAll();
  mBaseSubassemblyId = read.mBaseSubassemblyId;
  mPoints.swap(read.mPoints);
  mLinks.swap(read.mLinks);
  mShapes.swap(read.mShapes);
  for (RvRsCorridorPoint* point : mPoints) point->setOwnerAppliedSubassembly(this);
  for (RvRsCorridorLink* link : mLinks) link->setOwnerAppliedSubassembly(this);
  for (RvRsCorridorShape* shape : mShapes) shape->setOwnerAppliedSubassembly(this);
  std::swap(mChanged, read.mChanged);
  std::swap(mOutput, read.mOutput);
  std::swap(mGripPoints, read.mGripPoints);
  std::swap(mPointCodes, read.mPointCodes);
  std::swap(mLinkCodes, read.mLinkCodes);
  std::swap(mShapeCodes, read.mShapeCodes);
  // Older records have no target descriptions: the ones held stay.
  if (version >= 4) std::swap(mTargetDescriptions, read.mTargetDescriptions);
  mUpdated = true;
}

int RvRsAppliedSubassembly::serialize(CArchive& archive) {
  return archive.IsLoading() ? serializeIn(archive) : serializeOut(archive);
}

namespace {
void rvcrStoreCodesMap(CArchive& archive, const RvRsAppliedSubassembly::CodesMap& map) {
  archive << static_cast<int>(map.size());
  for (const auto& entry : map) {
    archive << entry.second.length();
    archive << static_cast<int>(entry.first);
    for (const CString& code : entry.second) archive << code;
  }
}

void rvcrStoreParams(CArchive& archive, const RvCrOwnedParams& map) {
  archive << static_cast<int>(map.size());
  for (const auto& entry : map) entry.second->serialize(archive);
}

// A count of an archive: false for a negative one (damage).
bool rvcrLoadCount(CArchive& archive, int& count) {
  archive >> count;
  return count >= 0;
}

bool rvcrLoadCodesMap(CArchive& archive, RvRsAppliedSubassembly::CodesMap& map) {
  int count = 0;
  if (!rvcrLoadCount(archive, count)) return false;
  for (int i = 0; i < count; ++i) {
    int codes = 0, number = 0;
    if (!rvcrLoadCount(archive, codes)) return false;
    archive >> number;
    AcArray<CString> list;
    for (int j = 0; j < codes; ++j) {
      CString code;
      archive >> code;
      list.append(code);
    }
    map[number] = list;
  }
  return true;
}

bool rvcrLoadParams(CArchive& archive, AcDbObject* owner, RvCrOwnedParams& map) {
  int count = 0;
  if (!rvcrLoadCount(archive, count)) return false;
  for (int i = 0; i < count; ++i) {
    auto value = std::make_unique<RvRsParamValue>();
    value->serialize(archive);
    value->setOwnerDbObject(owner);
    const CString key = value->key();
    map[key] = std::move(value);
  }
  return true;
}
}  // namespace

int RvRsAppliedSubassembly::serializeOut(CArchive& archive) {
  assertReadEnabled();
  archive << static_cast<int>(kCurrentVersionNumber);
  // In the place of the base subassembly id, which an archive cannot keep; readers ignore it.
  archive << 0;
  rvcrStoreParams(archive, mChanged);
  rvcrStoreCodesMap(archive, mPointCodes);
  rvcrStoreCodesMap(archive, mLinkCodes);
  rvcrStoreCodesMap(archive, mShapeCodes);
  rvcrStoreParams(archive, mGripPoints);
  archive << static_cast<int>(mTargetDescriptions.size());
  for (const auto& entry : mTargetDescriptions) {
    archive << entry.first;
    archive << entry.second;
  }
  return 1;
}

int RvRsAppliedSubassembly::serializeIn(CArchive& archive) {
  assertWriteEnabled(true, true);
  int version = 0, unused = 0;
  archive >> version;
  if (version < 0 || version > static_cast<int>(kCurrentVersionNumber)) return 0;
  archive >> unused;
  // Read whole into a record of its own (which frees what it holds when the archive throws), then taken.
  RvRsAppliedSubassembly read(ownerDbObject());
  if (!rvcrLoadParams(archive, ownerDbObject(), read.mChanged)) return 0;
  if (!rvcrLoadCodesMap(archive, read.mPointCodes) || !rvcrLoadCodesMap(archive, read.mLinkCodes) ||
      !rvcrLoadCodesMap(archive, read.mShapeCodes))
    return 0;
  if (!rvcrLoadParams(archive, ownerDbObject(), read.mGripPoints)) return 0;
  int count = 0;
  if (!rvcrLoadCount(archive, count)) return 0;
  for (int i = 0; i < count; ++i) {
    CString name, description;
    archive >> name;
    archive >> description;
    read.mTargetDescriptions[name] = description;
  }
  // Points, links, shapes, outputs and the base id stay as they were.
  std::swap(mChanged, read.mChanged);
  std::swap(mPointCodes, read.mPointCodes);
  std::swap(mLinkCodes, read.mLinkCodes);
  std::swap(mShapeCodes, read.mShapeCodes);
  std::swap(mGripPoints, read.mGripPoints);
  std::swap(mTargetDescriptions, read.mTargetDescriptions);
  return 1;
}
