#include "RvRsAppliedSubassembly.h"

#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"

RvRsAppliedSubassembly::RvRsAppliedSubassembly(AcDbObject* owner) : RvRsObject(owner) {}

namespace {
template <class Element>
void rvcrDeleteElements(AcArray<Element*>& elements) {
  for (Element* element : elements) delete element;
  elements.setLogicalLength(0);
  elements.setPhysicalLength(0);
}
}  // namespace

RvRsAppliedSubassembly::~RvRsAppliedSubassembly() {
  rvcrDeleteElements(mShapes);
  rvcrDeleteElements(mLinks);
  rvcrDeleteElements(mPoints);
  for (ParamMap* map : {&mChanged, &mOutput, &mGripPoints}) {
    for (auto& entry : *map) delete entry.second;
  }
}

namespace {
void rvcrCollectParams(const RvRsAppliedSubassembly::ParamMap& from, RvRsAppliedSubassembly::ParamMap& params,
                       int clear, int redefinedOnly) {
  if (clear != 0) params.clear();
  for (const auto& entry : from) {
    if (redefinedOnly != 0 && !entry.second->isRedifined()) continue;
    params[entry.first] = entry.second;
  }
}
}  // namespace

void RvRsAppliedSubassembly::storeParam(ParamMap& map, const CString& key, RvRsParamValue* value, int copy) {
  RvRsParamValue* stored = copy != 0 ? new RvRsParamValue(*value) : value;
  stored->setOwnerDbObject(ownerDbObject());
  RvRsParamValue*& slot = map[key];
  if (slot != nullptr && slot != stored) delete slot;
  slot = stored;
}

RvRsParamValue* RvRsAppliedSubassembly::changedParamByKey(const CString& key) const {
  assertReadEnabled();
  const auto found = mChanged.find(key);
  return found == mChanged.end() ? nullptr : found->second;
}

void RvRsAppliedSubassembly::removeParamChanged(const CString& key) {
  assertWriteEnabled(true, true);
  const auto found = mChanged.find(key);
  if (found == mChanged.end()) return;
  delete found->second;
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
  return found == mOutput.end() ? nullptr : found->second;
}

void RvRsAppliedSubassembly::addParamsOutput(const ParamMap& params) {
  assertWriteEnabled(true, true);
  for (const auto& entry : params) {
    if (entry.second != nullptr) storeParam(mOutput, entry.first, entry.second, 0);
  }
}

void RvRsAppliedSubassembly::setParamsOutput(const ParamMap& params) {
  assertWriteEnabled(true, true);
  for (auto& entry : mOutput) delete entry.second;
  mOutput.clear();
  addParamsOutput(params);
}

AcDbObjectId RvRsAppliedSubassembly::idBaseSubassembly() const {
  assertReadEnabled();
  return mBaseSubassemblyId;
}

void RvRsAppliedSubassembly::setBaseSubassemblyId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mBaseSubassemblyId = id;
}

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

RvRsCorridorPoint* RvRsAppliedSubassembly::findPointAtNum(Adesk::Int32 number,
                                                          const AcArray<RvRsCorridorPoint*>& points) const {
  for (RvRsCorridorPoint* point : points)
    if (point->number() == number) return point;
  return nullptr;
}

const AcArray<RvRsCorridorPoint*>& RvRsAppliedSubassembly::points() const { return mPoints; }
const AcArray<RvRsCorridorLink*>& RvRsAppliedSubassembly::links() const { return mLinks; }
const AcArray<RvRsCorridorShape*>& RvRsAppliedSubassembly::shapes() const { return mShapes; }

void RvRsAppliedSubassembly::addPoint(RvRsCorridorPoint* point, int flag) {
  assertWriteEnabled(true, true);
  point->setOwnerDbObject(ownerDbObject());
  if (flag != 0) point->setOwnerAppliedSubassembly(this);
  mPoints.append(point);
}

void RvRsAppliedSubassembly::addLink(RvRsCorridorLink* link, int flag) {
  assertWriteEnabled(true, true);
  link->setOwnerDbObject(ownerDbObject());
  if (flag != 0) link->setOwnerAppliedSubassembly(this);
  mLinks.append(link);
}

void RvRsAppliedSubassembly::addShape(RvRsCorridorShape* shape, int flag) {
  assertWriteEnabled(true, true);
  shape->setOwnerDbObject(ownerDbObject());
  if (flag != 0) shape->setOwnerAppliedSubassembly(this);
  mShapes.append(shape);
}

void RvRsAppliedSubassembly::removePoints() {
  assertWriteEnabled(true, true);
  rvcrDeleteElements(mPoints);
}
void RvRsAppliedSubassembly::removeLinks() {
  assertWriteEnabled(true, true);
  rvcrDeleteElements(mLinks);
}
void RvRsAppliedSubassembly::removeShapes() {
  assertWriteEnabled(true, true);
  rvcrDeleteElements(mShapes);
}

void RvRsAppliedSubassembly::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (RvRsCorridorPoint* point : mPoints) point->setOwnerDbObject(owner);
  for (RvRsCorridorLink* link : mLinks) link->setOwnerDbObject(owner);
  for (RvRsCorridorShape* shape : mShapes) shape->setOwnerDbObject(owner);
  for (ParamMap* map : {&mChanged, &mOutput, &mGripPoints}) {
    for (auto& entry : *map) entry.second->setOwnerDbObject(owner);
  }
}
