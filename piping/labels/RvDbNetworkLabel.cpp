// The network label: construction, fields, the crossing search and upkeep, the clear distance at a
// crossing, erase with its network's lists, filing, and the placement converter of casing labels.
#include "RvDbNetworkLabel.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbNetworkLabelSet.h"
#include "RvNtFiling.h"
#include "RvNtRegistration.h"
#include "RvNtStyleTypes.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace rvntlabel {
// {DF34D905-98E3-405E-9E6F-23062691851B}
constexpr CLSID kNetworkLabelClassId = {0xDF34D905, 0x98E3, 0x405E, {0x9E, 0x6F, 0x23, 0x06, 0x26, 0x91, 0x85, 0x1B}};
// Farther than this from the label no crossing is taken.
constexpr double kCrossingSearchStart = 1e10;

// A network opened for read (for notify while it is itself open for write), closed with the scope.
class OpenedNet {
public:
  explicit OpenedNet(const AcDbObjectId& id) {
    if (id.isNull()) return;
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es == Acad::eWasOpenForWrite) es = acdbOpenObject(object, id, AcDb::kForNotify);
    if (es != Acad::eOk || object == nullptr) return;
    mObject = object;
    mNet = RvDbNet::cast(object);
  }
  ~OpenedNet() {
    if (mObject != nullptr) mObject->close();
  }
  OpenedNet(const OpenedNet&) = delete;
  OpenedNet& operator=(const OpenedNet&) = delete;
  RvDbNet* net() const { return mNet; }
  // Hands the open object over to the caller, who closes it.
  RvDbNet* release() {
    RvDbNet* net = mNet;
    if (net == nullptr && mObject != nullptr) mObject->close();
    mObject = nullptr;
    mNet = nullptr;
    return net;
  }

private:
  AcDbObject* mObject = nullptr;
  RvDbNet* mNet = nullptr;
};

// Adds or removes the id on one list of a network's label set, the network opened for write; a
// network that does not open is skipped. Joining again adds an id only once.
void changeNetworkList(const AcDbObjectId& networkId, const AcDbObjectId& labelId, bool references, bool join) {
  AcDbObjectPointer<RvDbNet> net(networkId, AcDb::kForWrite);
  if (net.openStatus() != Acad::eOk) return;
  RvDbNetworkLabelSet& set = net->labelSet();
  const AcDbObjectIdArray listed = references ? set.getReferencesArray() : set.getLabelsArray();
  if (!join) {
    if (references) {
      set.referenceRemove(labelId);
    } else {
      set.labelRemove(labelId);
    }
    return;
  }
  if (listed.contains(labelId)) return;
  if (references) {
    set.referenceAppend(labelId);
  } else {
    set.labelAppend(labelId);
  }
}
}  // namespace rvntlabel

using namespace rvntlabel;

RVST_DEFINE_MEMBERS(RvDbNetworkLabel,
                    rvntClass(u"RvDbLabel", u"RVDBNETWORKLABEL", u"Класс подписи сети", RvNt::kSeparatorTabs))

RvDbNetworkLabel::RvDbNetworkLabel() = default;

RvDbNetworkLabel::RvDbNetworkLabel(LabelNetworkType kind, const AcDbObjectId& networkId, double param,
                                   const AcDbObjectId& styleId)
    : RvDbLabel(styleId, networkId) {
  mFields.kind = kind;
  placement().initParam(param);
}

RvDbNetworkLabel::RvDbNetworkLabel(const AcDbObjectId& networkId, int vertexIndex, const AcDbObjectId& styleId)
    : RvDbLabel(styleId, networkId) {
  mFields.kind = kLabelVertex;
  placement().initVertexIndex(vertexIndex);
}

RvDbNetworkLabel::RvDbNetworkLabel(const AcDbObjectId& networkId, int casingIndex, double param,
                                   const AcDbObjectId& styleId)
    : RvDbLabel(styleId, networkId) {
  mFields.kind = kLabelCase;
  placement().initNetworkCase(casingIndex, param);
}

RvDbNetworkLabel::RvDbNetworkLabel(const AcDbObjectId& networkId, const AcDbObjectId& otherNetworkId, double param,
                                   double otherParam, const AcDbObjectId& styleId)
    : RvDbLabel(styleId, networkId) {
  mFields.kind = kLabelIntersection;
  mFields.otherNet = otherNetworkId;
  mFields.otherNetParam = otherParam;
  mFields.deltaStandard = 0.0;
  placement().initParam(param);
}

RvDbNetworkLabel::RvDbNetworkLabel(const RvDbNetworkLabel& other) : RvDbLabel() { *this = other; }

RvDbNetworkLabel& RvDbNetworkLabel::operator=(const RvDbNetworkLabel& other) {
  if (&other == this) return *this;
  RvDbLabel::operator=(other);
  // A copied crossing label keeps its crossing.
  mFields = other.mFields;
  return *this;
}

RvDbNetworkLabel::~RvDbNetworkLabel() = default;

RvDbNetworkLabel::LabelNetworkType RvDbNetworkLabel::type() const {
  assertReadEnabled();
  return static_cast<LabelNetworkType>(mFields.kind);
}

int RvDbNetworkLabel::styleType() const {
  assertReadEnabled();
  return mFields.kind <= kLabelIntersection ? RvNt::kStyleNetworkLabelVertex + mFields.kind : RvNt::kStyleNone;
}

AcDbObjectId RvDbNetworkLabel::otherNetId() const {
  assertReadEnabled();
  return mFields.otherNet;
}

void RvDbNetworkLabel::setOtherNetId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.otherNet = id;
}

double RvDbNetworkLabel::otherNetParam() const {
  assertReadEnabled();
  return mFields.otherNetParam;
}

void RvDbNetworkLabel::setOtherNetParam(double param) {
  assertWriteEnabled();
  mFields.otherNetParam = param;
}

double RvDbNetworkLabel::deltaStandard() const {
  assertReadEnabled();
  return mFields.deltaStandard;
}

void RvDbNetworkLabel::setDeltaStandard(double distance) {
  assertWriteEnabled();
  mFields.deltaStandard = distance;
}

bool RvDbNetworkLabel::gripInsertionVisibility() const { return mFields.kind != kLabelVertex; }

CString RvDbNetworkLabel::labelTypeString() const {
  switch (mFields.kind) {
    case kLabelVertex: return CString(u"Подпись сети - Вершина");
    case kLabelSegment: return CString(u"Подпись сети - Участок");
    case kLabelPointOn: return CString(u"Подпись сети - Точка на сети");
    case kLabelCase: return CString(u"Подпись сети - Футляр");
    case kLabelIntersection: return CString(u"Подпись сети - Пересечка");
    default: return RvDbLabel::labelTypeString();
  }
}

CString RvDbNetworkLabel::labeledObjectString() const { return CString(u"Сеть"); }

Acad::ErrorStatus RvDbNetworkLabel::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kNetworkLabelClassId;
  return Acad::eOk;
}

// ---- crossings ----

bool RvDbNetworkLabel::findIntesectionPoint(const RvDbNet* network, const RvDbNet* second, double param, double,
                                            AcGePoint2d& point, double& outParam, double& outSecondParam) {
  if (network == nullptr || second == nullptr) return false;
  AcGePoint3d at;
  if (network->getPointAtParam(param, at) != Acad::eOk) return false;
  const AcGePoint2d from(at.x, at.y);
  AcGePoint3dArray crossings;
  network->intersectWith(second, AcDb::kOnBothOperands, crossings);
  bool found = false;
  AcGePoint2d best;
  if (crossings.length() == 1) {
    best.set(crossings[0].x, crossings[0].y);
    found = true;
  } else {
    double bestDistance = kCrossingSearchStart;
    for (const AcGePoint3d& crossing : crossings) {
      const AcGePoint2d candidate(crossing.x, crossing.y);
      const double distance = candidate.distanceTo(from);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = candidate;
        found = true;
      }
    }
  }
  // A crossing at the plan origin is a crossing: what counts is that one was found.
  if (!found) return false;
  double first = 0.0, other = 0.0;
  const AcGePoint3d flat(best.x, best.y, 0.0);
  if (network->getParamAtPoint(flat, first) != Acad::eOk || second->getParamAtPoint(flat, other) != Acad::eOk)
    return false;
  point = best;
  outParam = first;
  outSecondParam = other;
  return true;
}

namespace rvntlabel {
// Moves a crossing label to the crossing of its two networks nearest it.
void moveToCrossing(RvDbNetworkLabel& label, const RvDbNet* network, const RvDbNet* other) {
  AcGePoint2d point;
  double param = 0.0, otherParam = 0.0;
  if (RvDbNetworkLabel::findIntesectionPoint(network, other, label.placement().param(), label.otherNetParam(), point,
                                             param, otherParam)) {
    label.placement().setParam(param);
    label.setOtherNetParam(otherParam);
    return;
  }
  label.setOtherNetParam(RvDbNetworkLabel::kNoValue);
}
}  // namespace rvntlabel

void RvDbNetworkLabel::updateLabelByObject(RvDbNet* network) {
  if (type() != kLabelIntersection) return;
  const OpenedNet other(mFields.otherNet);
  if (other.net() == nullptr) return;
  assertWriteEnabled();
  moveToCrossing(*this, network, other.net());
}

void RvDbNetworkLabel::updateLabelByReference(RvDbNet* otherNetwork) {
  if (type() != kLabelIntersection) return;
  const OpenedNet labelled(labeledObject());
  if (labelled.net() == nullptr) return;
  assertWriteEnabled();
  moveToCrossing(*this, labelled.net(), otherNetwork);
}

double RvDbNetworkLabel::deltaCurrent() {
  OpenedNet labelled(labeledObject());
  if (labelled.net() == nullptr) return kNoValue;
  // A context of its own, so that a label being drawn keeps its.
  LayoutData context;
  context.label = this;
  context.network = labelled.net();
  initIntersectionLayoutData(context, labelled.net());
  double delta = kNoValue;
  if (context.upperNetwork != nullptr && context.lowerNetwork != nullptr && context.lowerParam != kNoValue) {
    const double bottom = context.upperNetwork->elevationBottom(context.upperParam, true);
    const double top = context.lowerNetwork->elevationTop(context.lowerParam, true);
    if (bottom != kNoValue && top != kNoValue) delta = bottom - top;
  }
  context.reset();
  return delta;
}

bool RvDbNetworkLabel::isDeltaError() {
  const double delta = deltaCurrent();
  return delta == kNoValue || delta < deltaStandard() || delta < 0.0;
}

// ---- erase ----

Acad::ErrorStatus RvDbNetworkLabel::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const AcDbObjectId labelled = labeledObject();
  // Tested first, so that a refused erase keeps the style references.
  if (!labelled.isNull() && rvdbIsEntityLayerLocked(labelled)) return Acad::eOnLockedLayer;
  if (const Acad::ErrorStatus es = RvDbLabel::subErase(erasing); es != Acad::eOk) return es;
  // The network erasing its labels with itself keeps its lists.
  if (isParentErase()) return Acad::eOk;
  const bool join = !erasing;
  changeNetworkList(labelled, objectId(), false, join);
  if (mFields.kind == kLabelIntersection && !mFields.otherNet.isNull())
    changeNetworkList(mFields.otherNet, objectId(), true, join);
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbNetworkLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.kind);
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.otherNet));
  filer->writeDouble(mFields.otherNetParam);
  filer->writeDouble(mFields.deltaStandard);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNetworkLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbLabel::dwgInFields(filer); es != Acad::eOk) return es;
  // The labelled object, which the base reads as any entity, is a network.
  filer->notePointerKind(labeledObject(), RvDbNet::desc());
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvntfile::failure(filer);
  if (version > kCurrentVersionNumber) return rvntfile::kNewerVersion;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  Fields read;
  AcDbSoftPointerId other;
  if (filer->readUInt8(&read.kind) != Acad::eOk ||
      filer->readSoftPointerIdOfKind(&other, RvDbNet::desc()) != Acad::eOk ||
      filer->readDouble(&read.otherNetParam) != Acad::eOk || filer->readDouble(&read.deltaStandard) != Acad::eOk)
    return rvntfile::failure(filer);
  // A kind no label has, or a parameter or distance that measures nothing, is damage.
  if ((read.kind > kLabelIntersection && read.kind != kLabelNone) || !rvntfile::isMeasureValue(read.otherNetParam) ||
      !rvntfile::isMeasureValue(read.deltaStandard))
    return Acad::eInvalidInput;
  read.otherNet = other;
  mFields = read;
  return filer->filerStatus();
}

// ---- casing labels' placement ----

bool rvntCaseConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  const RvDbNet* net = RvDbNet::cast(entity);
  if (net == nullptr || placement.placementType() != RvSt::kPlacementNetworkCase) return false;
  const int index = placement.elementIndex();
  const bool side = index < 0;
  const RvDbCase* casing = index != INT_MIN ? net->findCase(std::abs(index)) : nullptr;
  if (casing == nullptr) return false;
  if (direction != 0) {
    const AcGePoint3d at = casing->pointAtParam(placement.elementParam(), side);
    point.set(at.x, at.y);
    return true;
  }
  placement.setElementParam(casing->paramAtPoint(point, side));
  return true;
}
