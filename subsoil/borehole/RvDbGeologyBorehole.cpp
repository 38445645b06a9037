// The borehole's fields, its record lists and sounding readings, and what follows from them.
#include "RvDbGeologyBorehole.h"

#include <algorithm>
#include <utility>

#include "RvGoObjects.h"
#include "RvGoRegistration.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBorehole, rvgoClass(u"RvDbStyleEntity", u"RVDBGEOLOGYBOREHOLE", u"Выработка", true))

namespace {
// The class identifier the automation wrapper of boreholes answers to.
constexpr CLSID kBoreholeClassId = {0xF1044DEA, 0xF0ED, 0x4710, {0xA7, 0x65, 0x78, 0xF0, 0xDD, 0xB1, 0xA3, 0x95}};

template <class List>
bool validIndex(const List& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The exchange sort of the borehole's lists: an entry is swapped with a later one only when it is
// strictly greater, so entries of equal keys are never exchanged with each other.
template <class Key, class Swap>
void exchangeSort(int count, Key&& key, Swap&& swap) {
  for (int i = 0; i + 1 < count; ++i) {
    for (int k = i + 1; k < count; ++k) {
      if (key(i) > key(k)) swap(i, k);
    }
  }
}

template <class Record>
void sortByDepth(std::vector<std::unique_ptr<Record>>& records) {
  exchangeSort(
      static_cast<int>(records.size()), [&](int i) { return records[i]->depth(); },
      [&](int i, int k) { std::swap(records[i], records[k]); });
}
}  // namespace

RvDbGeologyBorehole::RvDbGeologyBorehole() {
  f.startDate.getLocalTime();
  f.endDate = f.startDate;
}

RvDbGeologyBorehole::RvDbGeologyBorehole(const RvDbGeologyBorehole& other) : RvDbStyleEntity(other) { assign(other); }

RvDbGeologyBorehole::~RvDbGeologyBorehole() = default;

RvDbGeologyBorehole& RvDbGeologyBorehole::operator=(const RvDbGeologyBorehole& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleEntity::operator=(other);
  assign(other);
  return *this;
}

template <class Record>
RvDbGeologyBorehole::Records<Record> RvDbGeologyBorehole::copiesOf(const Records<Record>& records) {
  Records<Record> copies;
  for (const std::unique_ptr<Record>& record : records) {
    auto copy = std::make_unique<Record>(*record);
    copy->setOwnerDbObject(this);
    copies.push_back(std::move(copy));
  }
  return copies;
}

void RvDbGeologyBorehole::assign(const RvDbGeologyBorehole& other) {
  f = other.f;
  mElements = copiesOf(other.mElements);
  mAquifers = copiesOf(other.mAquifers);
  mProbes = copiesOf(other.mProbes);
}

CString RvDbGeologyBorehole::objectTypeName() const { return u"Выработка"; }

Acad::ErrorStatus RvDbGeologyBorehole::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kBoreholeClassId;
  return Acad::eOk;
}

AcDbObjectId RvDbGeologyBorehole::geologySiteId() const {
  assertReadEnabled();
  return f.siteId;
}
void RvDbGeologyBorehole::setGeologySiteId(const AcDbObjectId& id) {
  assertWriteEnabled();
  f.siteId = id;
}

RvGo::BoreholeType RvDbGeologyBorehole::boreholeType() const {
  assertReadEnabled();
  return static_cast<RvGo::BoreholeType>(f.boreholeType);
}
void RvDbGeologyBorehole::setBoreholeType(RvGo::BoreholeType type) {
  assertWriteEnabled();
  f.boreholeType = static_cast<Adesk::UInt8>(type);
}

AcGePoint3d RvDbGeologyBorehole::position() const {
  assertReadEnabled();
  return f.position;
}
void RvDbGeologyBorehole::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  f.position = position;
}
double RvDbGeologyBorehole::elevation() const {
  assertReadEnabled();
  return f.position.z;
}
void RvDbGeologyBorehole::setElevation(double elevation) {
  assertWriteEnabled();
  f.position.z = elevation;
}
AcDbDate RvDbGeologyBorehole::startDate() const {
  assertReadEnabled();
  return f.startDate;
}
void RvDbGeologyBorehole::setStartDate(const AcDbDate& date) {
  assertWriteEnabled();
  f.startDate = date;
}
AcDbDate RvDbGeologyBorehole::endDate() const {
  assertReadEnabled();
  return f.endDate;
}
void RvDbGeologyBorehole::setEndDate(const AcDbDate& date) {
  assertWriteEnabled();
  f.endDate = date;
}
CString RvDbGeologyBorehole::startDateString() const { return rvgoDateString(startDate()); }
CString RvDbGeologyBorehole::endDateString() const { return rvgoDateString(endDate()); }
bool RvDbGeologyBorehole::isVirtual() const {
  assertReadEnabled();
  return f.isVirtual;
}
void RvDbGeologyBorehole::setIsVirtual(bool isVirtual) {
  assertWriteEnabled();
  f.isVirtual = isVirtual;
}
AcDbObjectId RvDbGeologyBorehole::labelStyleId() const {
  assertReadEnabled();
  return f.labelStyleId;
}
void RvDbGeologyBorehole::setLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  f.labelStyleId = id;
}

RvGo::MarkerRotationType RvDbGeologyBorehole::individualMarkerRotationType() const {
  assertReadEnabled();
  return static_cast<RvGo::MarkerRotationType>(f.markerRotationType);
}
void RvDbGeologyBorehole::setIndividualMarkerRotationType(RvGo::MarkerRotationType type) {
  assertWriteEnabled();
  f.markerRotationType = static_cast<Adesk::UInt8>(type);
}
double RvDbGeologyBorehole::individualMarkerRotation() const {
  assertReadEnabled();
  return f.markerRotation;
}
void RvDbGeologyBorehole::setIndividualMarkerRotation(double rotation) {
  assertWriteEnabled();
  f.markerRotation = rotation;
}
RvGo::BoreholePositionType RvDbGeologyBorehole::positionType() const {
  assertReadEnabled();
  return static_cast<RvGo::BoreholePositionType>(f.positionType);
}
void RvDbGeologyBorehole::setPositionType(RvGo::BoreholePositionType type) {
  assertWriteEnabled();
  f.positionType = static_cast<Adesk::UInt8>(type);
}
AcDbObjectId RvDbGeologyBorehole::alignmentId() const {
  assertReadEnabled();
  return f.alignmentId;
}
void RvDbGeologyBorehole::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  f.alignmentId = id;
}
bool RvDbGeologyBorehole::depthExtrapolation() const {
  assertReadEnabled();
  return f.depthExtrapolation;
}
void RvDbGeologyBorehole::setDepthExtrapolation(bool extrapolation) {
  assertWriteEnabled();
  f.depthExtrapolation = extrapolation;
}

void RvDbGeologyBorehole::picketPlusOffset(int& picket, double& plus, double& offset) const {
  assertReadEnabled();
  picket = f.picket;
  plus = f.plus;
  offset = f.offset;
}

void RvDbGeologyBorehole::setPicketPlusOffset(int picket, double plus, double offset) {
  assertWriteEnabled();
  f.picket = picket;
  f.plus = plus;
  f.offset = offset;
}

// ---- element layers ----

RvRsGeologyBoreholeElement* RvDbGeologyBorehole::elementAt(int index) const {
  assertReadEnabled();
  return validIndex(mElements, index) ? mElements[index].get() : nullptr;
}

int RvDbGeologyBorehole::elementCount() const {
  assertReadEnabled();
  return static_cast<int>(mElements.size());
}

void RvDbGeologyBorehole::elementAppend(RvRsGeologyBoreholeElement* layer) {
  if (layer == nullptr) return;
  assertWriteEnabled();
  layer->setOwnerDbObject(this);
  mElements.emplace_back(layer);
}

void RvDbGeologyBorehole::elementAppend(const AcDbObjectId& element, double power) {
  auto* layer = new RvRsGeologyBoreholeElement(this);
  layer->setElementId(element);
  layer->setPower(power);
  elementAppend(layer);
}

void RvDbGeologyBorehole::elementRemoveAt(int index) {
  if (!validIndex(mElements, index)) return;
  assertWriteEnabled();
  mElements.erase(mElements.begin() + index);
}

void RvDbGeologyBorehole::elementRemove(AcDbObjectId element) {
  assertWriteEnabled();
  std::erase_if(mElements, [&](const auto& layer) { return layer->elementId() == element; });
}

void RvDbGeologyBorehole::elementRemoveAll() {
  assertWriteEnabled();
  mElements.clear();
}

void RvDbGeologyBorehole::elementMove(int from, int to) {
  if (!validIndex(mElements, from) || to < 0 || static_cast<size_t>(to) >= mElements.size()) return;
  assertWriteEnabled();
  std::unique_ptr<RvRsGeologyBoreholeElement> layer = std::move(mElements[from]);
  mElements.erase(mElements.begin() + from);
  mElements.insert(mElements.begin() + to, std::move(layer));
}

// ---- aquifer records ----

RvRsGeologyBoreholeAquifer* RvDbGeologyBorehole::aquiferAt(int index) const {
  assertReadEnabled();
  return validIndex(mAquifers, index) ? mAquifers[index].get() : nullptr;
}

int RvDbGeologyBorehole::aquiferCount() const {
  assertReadEnabled();
  return static_cast<int>(mAquifers.size());
}

void RvDbGeologyBorehole::aquiferAppend(RvRsGeologyBoreholeAquifer* aquifer) {
  if (aquifer == nullptr) return;
  assertWriteEnabled();
  aquifer->setOwnerDbObject(this);
  mAquifers.emplace_back(aquifer);
}

void RvDbGeologyBorehole::aquiferAppend(const AcDbObjectId& aquifer, double depth) {
  auto* record = new RvRsGeologyBoreholeAquifer(this);
  record->setAquiferId(aquifer);
  record->setDepth(depth);
  aquiferAppend(record);
}

void RvDbGeologyBorehole::aquiferRemoveAt(int index) {
  if (!validIndex(mAquifers, index)) return;
  assertWriteEnabled();
  mAquifers.erase(mAquifers.begin() + index);
}

void RvDbGeologyBorehole::aquiferRemove(AcDbObjectId aquifer) {
  assertWriteEnabled();
  std::erase_if(mAquifers, [&](const auto& record) { return record->aquiferId() == aquifer; });
}

void RvDbGeologyBorehole::aquiferRemoveAll() {
  assertWriteEnabled();
  mAquifers.clear();
}

void RvDbGeologyBorehole::aquiferSort() {
  assertWriteEnabled();
  sortByDepth(mAquifers);
}

void RvDbGeologyBorehole::aquiferValidate() {
  assertWriteEnabled();
  const double reach = depth();
  for (int i = static_cast<int>(mAquifers.size()) - 1; i >= 0; --i) {
    if (i < static_cast<int>(mAquifers.size()) && mAquifers[i]->depth() > reach)
      aquiferRemove(mAquifers[i]->aquiferId());
  }
}

// ---- samples ----

RvRsGeologyBoreholeProbe* RvDbGeologyBorehole::probeAt(int index) const {
  assertReadEnabled();
  return validIndex(mProbes, index) ? mProbes[index].get() : nullptr;
}

int RvDbGeologyBorehole::probeCount() const {
  assertReadEnabled();
  return static_cast<int>(mProbes.size());
}

void RvDbGeologyBorehole::probeAppend(RvRsGeologyBoreholeProbe* probe) {
  if (probe == nullptr) return;
  assertWriteEnabled();
  probe->setOwnerDbObject(this);
  mProbes.emplace_back(probe);
}

void RvDbGeologyBorehole::probeAppend(double depth, RvGo::ProbeType type) {
  auto* probe = new RvRsGeologyBoreholeProbe(this);
  probe->setDepth(depth);
  probe->setProbeType(type);
  probeAppend(probe);
}

void RvDbGeologyBorehole::probeRemoveAt(int index) {
  if (!validIndex(mProbes, index)) return;
  assertWriteEnabled();
  mProbes.erase(mProbes.begin() + index);
}

void RvDbGeologyBorehole::probeRemoveAll() {
  assertWriteEnabled();
  mProbes.clear();
}

int RvDbGeologyBorehole::probeNextNumber() const {
  assertReadEnabled();
  int greatest = 0;
  for (const auto& probe : mProbes) greatest = std::max(greatest, probe->number());
  return greatest + 1;
}

int RvDbGeologyBorehole::probeIsNumberExist(int number) const {
  assertReadEnabled();
  return std::any_of(mProbes.begin(), mProbes.end(), [&](const auto& probe) { return probe->number() == number; }) ? 1
                                                                                                                   : 0;
}

void RvDbGeologyBorehole::probeSort() {
  assertWriteEnabled();
  sortByDepth(mProbes);
}

// ---- column windows ----

AcDbObjectId RvDbGeologyBorehole::viewAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < f.views.length() ? f.views[index] : AcDbObjectId::kNull;
}

int RvDbGeologyBorehole::viewCount() const {
  assertReadEnabled();
  return f.views.length();
}

void RvDbGeologyBorehole::viewAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (!f.views.contains(id)) f.views.append(id);
}

void RvDbGeologyBorehole::viewRemoveAt(int index) {
  if (index < 0 || index >= f.views.length()) return;
  assertWriteEnabled();
  f.views.removeAt(index);
}

void RvDbGeologyBorehole::viewRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  const int at = f.views.find(id);
  if (at >= 0) f.views.removeAt(at);
}

void RvDbGeologyBorehole::viewRemoveAll() {
  assertWriteEnabled();
  f.views.removeAll();
}

void RvDbGeologyBorehole::viewObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids = f.views;
}

int RvDbGeologyBorehole::viewIsNameExist(const CString& name) const {
  assertReadEnabled();
  return rvgoNameListed(rvgoObjectNames(f.views), name, true) ? 1 : 0;
}

CString RvDbGeologyBorehole::viewNextName(const CString& base) const {
  assertReadEnabled();
  const std::vector<CString> names = rvgoObjectNames(f.views);
  return rvgoNextFreeName(base, [&](const CString& name) { return rvgoNameListed(names, name, true); });
}

// ---- static sounding ----

bool RvDbGeologyBorehole::hasReading(int index) const { return index >= 0 && index < f.soundingDepths.length(); }

void RvDbGeologyBorehole::addResistancelData(double depth, double lateral, double frontal) {
  assertWriteEnabled();
  f.soundingDepths.append(depth);
  f.lateralValues.append(lateral);
  f.frontalValues.append(frontal);
}

int RvDbGeologyBorehole::resistanceCount() const {
  assertReadEnabled();
  return f.soundingDepths.length();
}

double RvDbGeologyBorehole::resistanceDepthAt(int index) const {
  assertReadEnabled();
  return hasReading(index) ? f.soundingDepths[index] : kRvGoNoValue;
}

double RvDbGeologyBorehole::lateralValueAt(int index) const {
  assertReadEnabled();
  return hasReading(index) ? f.lateralValues[index] : kRvGoNoValue;
}

double RvDbGeologyBorehole::frontalValueAt(int index) const {
  assertReadEnabled();
  return hasReading(index) ? f.frontalValues[index] : kRvGoNoValue;
}

void RvDbGeologyBorehole::setResistanceDepthAt(int index, double depth) {
  if (!hasReading(index)) return;
  assertWriteEnabled();
  f.soundingDepths[index] = depth;
}

void RvDbGeologyBorehole::setLateralValueAt(int index, double value) {
  if (!hasReading(index)) return;
  assertWriteEnabled();
  f.lateralValues[index] = value;
}

void RvDbGeologyBorehole::setFrontalValueAt(int index, double value) {
  if (!hasReading(index)) return;
  assertWriteEnabled();
  f.frontalValues[index] = value;
}

void RvDbGeologyBorehole::removeResistanceAt(int index) {
  if (!hasReading(index)) return;
  assertWriteEnabled();
  f.soundingDepths.removeAt(index);
  f.lateralValues.removeAt(index);
  f.frontalValues.removeAt(index);
}

void RvDbGeologyBorehole::resistanceRange(double& min, double& max) const {
  assertReadEnabled();
  if (f.soundingDepths.isEmpty()) {
    min = 0.0;
    max = 10.0;
    return;
  }
  min = max = f.frontalValues[0];
  for (const AcArray<double>* values : {&f.frontalValues, &f.lateralValues}) {
    for (double value : *values) {
      min = std::min(min, value);
      max = std::max(max, value);
    }
  }
}

double RvDbGeologyBorehole::nextResistanceDepth(double step) const {
  assertReadEnabled();
  double deepest = 0.0;
  for (double depth : f.soundingDepths) deepest = std::max(deepest, depth);
  return deepest + step;
}

int RvDbGeologyBorehole::depthExists(double depth) const {
  assertReadEnabled();
  return f.soundingDepths.contains(depth) ? 1 : 0;
}

void RvDbGeologyBorehole::resistanceSort() {
  assertWriteEnabled();
  exchangeSort(
      f.soundingDepths.length(), [&](int i) { return f.soundingDepths[i]; },
      [&](int i, int k) {
        std::swap(f.soundingDepths[i], f.soundingDepths[k]);
        std::swap(f.lateralValues[i], f.lateralValues[k]);
        std::swap(f.frontalValues[i], f.frontalValues[k]);
      });
}

// ---- derived values ----

double RvDbGeologyBorehole::depth() const {
  assertReadEnabled();
  double sum = 0.0;
  for (const auto& layer : mElements) sum += layer->power();
  return sum;
}

double RvDbGeologyBorehole::bottomElevation() const { return elevation() - depth(); }
