// The sections root: the lists of an alignment's sample lines, groups and sources, their lookups, names
// and orders, the cascade of erasure and project membership, and the root's record.
#include "RvDbSections.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "RvDbAlignment.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsAlignment.h"
#include "RvScChildren.h"
#include "RvScFiling.h"
#include "RvScModelLinks.h"
#include "RvScModuleState.h"
#include "RvScNames.h"
#include "RvScRegistration.h"
#include "dbobjptr.h"
#include "rvstNames.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace {

constexpr int kRootIgnoreCase = 1;

// The records of the line list's changes for undo, each after the root's class: the lines from an index
// on (the index, their count, their ids), or a line to put back at an index (the index, its id).
enum RootLinesUndo : Adesk::Int32 {
  kRootUndoLinesFrom = 1,
  kRootUndoLineAt = 2,
};

AcDbObjectId rootIdAt(const AcDbObjectIdArray& ids, int index) {
  return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

RvDbCrossSectionSource* openRootSource(const AcDbObjectId& id, AcDb::OpenMode mode) {
  RvDbCrossSectionSource* source = nullptr;
  if (id.isNull() || acdbOpenObject(source, id, mode) != Acad::eOk) return nullptr;
  return source;
}

// The station of a sample line: read from the line the caller has open, else from the line opened for
// read; none when it does not open.
std::optional<double> lineStation(const AcDbObjectId& id, const RvDbSampleLine* open) {
  if (open != nullptr && open->objectId() == id) return open->station();
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return std::nullopt;
  return line->station();
}

bool stationAfter(double atJ, double atK) { return atJ > atK; }

// Whether the child's name collates as the name in the user's order, without regard to case.
bool collatesAs(const std::optional<CString>& name, const CString& wanted) {
  return name && name->CollateNoCase(wanted) == 0;
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSections,
                    rvscClass(u"RvDbStyleEntity", u"RVDBSECTIONS", u"RvPresentation", u"Группа линий сечения",
                              RvSc::kSeparatorLongWithoutBlank, RvSc::kProxyAllOperations))

RvDbSections::RvDbSections() = default;

RvDbSections::RvDbSections(const RvDbSections& other) : RvDbSections() { *this = other; }

RvDbSections& RvDbSections::operator=(const RvDbSections& other) {
  if (&other == this) return *this;
  RvDbStyleEntity::operator=(other);
  mAlignmentId = other.mAlignmentId;
  mLines = other.mLines;
  mGroups = other.mGroups;
  mSources = other.mSources;
  mGroupCounter = other.mGroupCounter;
  mKnownStations = KnownStations();
  return *this;
}

RvDbSections::~RvDbSections() = default;

CString RvDbSections::objectTypeName() const { return u"Группа линий сечения"; }

Adesk::Boolean RvDbSections::subWorldDraw(AcGiWorldDraw*) { return true; }

void RvDbSections::subList() const { RvDbStyleEntity::subList(); }

// ---- alignment ----

AcDbObjectId RvDbSections::alignmentId() const {
  assertReadEnabled();
  return mAlignmentId;
}
void RvDbSections::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignmentId = id;
}

RvDbAlignment* RvDbSections::alignment(AcDb::OpenMode mode) const {
  assertReadEnabled();
  RvDbAlignment* opened = nullptr;
  if (mAlignmentId.isNull() || acdbOpenObject(opened, mAlignmentId, mode) != Acad::eOk) return nullptr;
  return opened;
}

// ---- sample lines ----

int RvDbSections::lineCount() const {
  assertReadEnabled();
  return mLines.length();
}
AcDbObjectId RvDbSections::lineAt(int index) const {
  assertReadEnabled();
  return rootIdAt(mLines, index);
}

bool RvDbSections::lineAppend(const AcDbObjectId& id) {
  assertWriteEnabled(false, true);
  recordLinesFrom(mLines.length(), mLines);
  mLines.append(id);
  return true;
}

void RvDbSections::lineRemove(const AcDbObjectId& id) {
  assertWriteEnabled(false, true);
  const int at = mLines.find(id);
  if (at < 0) return;
  if (AcDbDwgFiler* undo = undoFiler()) {
    undo->writeAddress(desc());
    undo->writeInt32(kRootUndoLineAt);
    undo->writeInt32(at);
    undo->writeHardPointerId(AcDbHardPointerId(id));
  }
  mLines.removeAt(at);
  // The lines known stay in order without it.
  if (at < int(mKnownStations.stations.size())) mKnownStations.stations.erase(mKnownStations.stations.begin() + at);
}

void RvDbSections::lineRemoveAll() {
  assertWriteEnabled();
  mLines.removeAll();
  mKnownStations = KnownStations();
}

void RvDbSections::recordLinesFrom(int first, const AcDbObjectIdArray& before) {
  AcDbDwgFiler* undo = undoFiler();
  if (undo == nullptr) return;
  undo->writeAddress(desc());
  undo->writeInt32(kRootUndoLinesFrom);
  undo->writeInt32(first);
  undo->writeInt32(before.length() - first);
  for (int i = first; i < before.length(); ++i) undo->writeHardPointerId(AcDbHardPointerId(before[i]));
}

AcDbObjectId RvDbSections::lineAtNumber(int number) const {
  assertReadEnabled();
  for (int i = 0; i < mLines.length(); ++i) {
    AcDbObjectPointer<RvDbSampleLine> line(mLines[i], AcDb::kForRead);
    if (line.openStatus() == Acad::eOk && line->sampleLineNumber() == number) return mLines[i];
  }
  return AcDbObjectId::kNull;
}

bool RvDbSections::lineIsNameExist(const CString& name, const AcDbObjectId& except) const {
  assertReadEnabled();
  for (int i = 0; i < mLines.length(); ++i) {
    if (mLines[i] == except) continue;
    const std::optional<CString> found = rvscnames::styledName(mLines[i]);
    if (found && isStringEqual(*found, name, kRootIgnoreCase)) return true;
  }
  return false;
}

CString RvDbSections::lineNextName(const CString& name, const AcDbObjectId& except) const {
  return rvscnames::nextFreeName(name, [&](const CString& candidate) { return lineIsNameExist(candidate, except); });
}

void RvDbSections::lineGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids = mLines;
  if (!sorted) return;
  rvscnames::sortIds<double>(
      ids, [](const AcDbObjectId& id) { return lineStation(id, nullptr); }, stationAfter);
}

void RvDbSections::lineGetDataArray(AcArray<CString>& names, bool sorted, AcDbObjectIdArray* ids,
                                    AcArray<double>* stations) const {
  AcDbObjectIdArray lines;
  lineGetObjectIdArray(lines, sorted);
  for (int i = 0; i < lines.length(); ++i) {
    AcDbObjectPointer<RvDbSampleLine> line(lines[i], AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) continue;
    names.append(line->name());
    if (ids != nullptr) ids->append(lines[i]);
    if (stations != nullptr) stations->append(line->station());
  }
}

void RvDbSections::sortLines(const RvDbSampleLine* open) {
  if (sortAppendedLine(open)) return;
  const std::uint64_t changes = rvscLineStationChanges();
  const auto items = rvscnames::sortedIds<double>(
      mLines, [open](const AcDbObjectId& id) { return lineStation(id, open); }, stationAfter);
  int first = 0;
  while (first < mLines.length() && mLines[first] == items[size_t(first)].item) ++first;
  if (first < mLines.length()) {
    assertWriteEnabled(false, true);
    recordLinesFrom(first, mLines);
    for (int i = first; i < mLines.length(); ++i) mLines[i] = items[size_t(i)].item;
  } else {
    // Nothing moved: the root is changed as before, with nothing to undo.
    assertWriteEnabled(false, true);
  }
  // What was read is known when every line opened with a station that is a number.
  mKnownStations = KnownStations();
  for (const auto& item : items) {
    if (!item.key || std::isnan(*item.key)) {
      mKnownStations = KnownStations();
      return;
    }
    mKnownStations.stations.push_back(*item.key);
  }
  mKnownStations.changes = changes;
  mKnownStations.valid = true;
}

bool RvDbSections::sortAppendedLine(const RvDbSampleLine* open) {
  KnownStations& known = mKnownStations;
  const int n = mLines.length();
  if (!known.valid || known.changes != rvscLineStationChanges() || int(known.stations.size()) + 1 != n) return false;
  const std::optional<double> appended = lineStation(mLines[n - 1], open);
  if (!appended) {
    // A line without a station stays where it is, and the others are in order.
    assertWriteEnabled(false, true);
    return true;
  }
  if (std::isnan(*appended)) return false;
  const std::vector<double>& stations = known.stations;
  // The exchange sort leaves the lines before the first station above the appended one as they are
  // (they are in order and not above it). From there each line is exchanged with the one carried at
  // the end when its station is above the carried one's: every line moves up by one place, but of lines
  // of equal stations the first goes to the end of their run.
  const int first = int(std::upper_bound(stations.begin(), stations.end(), *appended) - stations.begin());
  for (int i = first; i < n - 1; ++i) {
    // A line that moves must open with the station known: one that did not open would stay in place.
    const std::optional<double> station = lineStation(mLines[i], open);
    if (!station || !(*station == stations[size_t(i)])) return false;
  }
  assertWriteEnabled(false, true);
  if (first == n - 1) {
    known.stations.push_back(*appended);
    return true;
  }
  recordLinesFrom(first, mLines);
  AcDbObjectId carried = mLines[first];
  double carriedStation = stations[size_t(first)];
  std::vector<double> sorted(stations.begin(), stations.begin() + first);
  mLines[first] = mLines[n - 1];
  sorted.push_back(*appended);
  for (int j = first + 1; j < n - 1; ++j) {
    if (stationAfter(stations[size_t(j)], carriedStation)) {
      std::swap(mLines[j], carried);
      const double held = stations[size_t(j)];
      sorted.push_back(carriedStation);
      carriedStation = held;
    } else {
      sorted.push_back(stations[size_t(j)]);
    }
  }
  mLines[n - 1] = carried;
  sorted.push_back(carriedStation);
  known.stations = std::move(sorted);
  return true;
}

void RvDbSections::updateAllLines() const {
  assertReadEnabled();
  rvscchildren::forEach(mLines, AcDb::kForWrite, false, [](RvDbStyleEntity& line) { line.recordGraphicsModified(); });
}

// ---- sample-line groups ----

int RvDbSections::groupCount() const {
  assertReadEnabled();
  return mGroups.length();
}
AcDbObjectId RvDbSections::groupAt(int index) const {
  assertReadEnabled();
  return rootIdAt(mGroups, index);
}

bool RvDbSections::groupAppend(const AcDbObjectId& id, bool advanceCounter) {
  assertWriteEnabled();
  if (advanceCounter) ++mGroupCounter;
  if (mGroups.contains(id)) return false;
  mGroups.append(id);
  return true;
}

void RvDbSections::groupRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mGroups, id);
}

void RvDbSections::groupRemoveAll() {
  assertWriteEnabled();
  mGroups.removeAll();
}

int RvDbSections::groupNextCounter() const {
  assertReadEnabled();
  return mGroupCounter;
}

void RvDbSections::moveGroupNextCounter() {
  assertWriteEnabled();
  ++mGroupCounter;
}

bool RvDbSections::groupIsNameExist(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mGroups.length(); ++i) {
    const std::optional<CString> found = rvscnames::styledName(mGroups[i]);
    if (found && isStringEqual(*found, name, kRootIgnoreCase)) return true;
  }
  return false;
}

CString RvDbSections::groupNextName(const CString& name) const {
  return rvscnames::nextFreeName(name, [this](const CString& candidate) { return groupIsNameExist(candidate); });
}

void RvDbSections::groupGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids = mGroups;
  if (!sorted) return;
  // The group of all lines is taken to the front; the others follow by name.
  rvscnames::sortIds<CString>(ids, rvscnames::styledName, [](const CString& atJ, const CString& atK) {
    if (atK == RvSc::kAllLinesGroupName) return true;
    return atJ != RvSc::kAllLinesGroupName && rvscnames::collatesAfter(atJ, atK);
  });
}

void RvDbSections::groupGetDataArray(AcArray<CString>& names, bool sorted, AcDbObjectIdArray* ids) const {
  AcDbObjectIdArray groups;
  groupGetObjectIdArray(groups, sorted);
  for (int i = 0; i < groups.length(); ++i) {
    const std::optional<CString> found = rvscnames::styledName(groups[i]);
    if (!found) continue;
    names.append(*found);
    if (ids != nullptr) ids->append(groups[i]);
  }
}

void RvDbSections::updateAllGroups(RvDbAlignment* alignment) {
  assertReadEnabled();
  const RvScSwitchOff off(rvscIsGroupRactorActive, rvscSetGroupRactorActive);
  rvscchildren::forEach(mGroups, AcDb::kForWrite, false, [&](RvDbStyleEntity& entity) {
    if (auto* group = dynamic_cast<RvScSampleGroupLinks*>(&entity)) group->updateGroup(this, alignment, true);
  });
}

void RvDbSections::groupRemoveSampleLine(const AcDbObjectId& lineId) {
  assertReadEnabled();
  const RvScSwitchOff off(rvscIsGroupRactorActive, rvscSetGroupRactorActive);
  rvscchildren::forEach(mGroups, AcDb::kForWrite, false, [&](RvDbStyleEntity& entity) {
    if (auto* group = dynamic_cast<RvScSampleGroupLinks*>(&entity)) group->lineRemove(lineId);
  });
}

// ---- section sources ----

int RvDbSections::sourceCount() const {
  assertReadEnabled();
  return mSources.length();
}
AcDbObjectId RvDbSections::sourceAt(int index) const {
  assertReadEnabled();
  return rootIdAt(mSources, index);
}
RvDbCrossSectionSource* RvDbSections::source(int index, AcDb::OpenMode mode) const {
  return openRootSource(sourceAt(index), mode);
}
RvDbCrossSectionSource* RvDbSections::source(const CString& name, AcDb::OpenMode mode) const {
  return openRootSource(sourceAtName(name), mode);
}

bool RvDbSections::sourceAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (!mSources.contains(id)) mSources.append(id);
  return true;
}

void RvDbSections::sourceRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvscnames::removeFirst(mSources, id);
}

void RvDbSections::sourceRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mSources.length()) mSources.removeAt(index);
}

void RvDbSections::sourceRemoveAll() {
  assertWriteEnabled();
  mSources.removeAll();
}

AcDbObjectId RvDbSections::sourceAtNumber(int number) const {
  assertReadEnabled();
  AcDbObjectId found;
  rvscchildren::forEach(mSources, AcDb::kForRead, false, [&](RvDbStyleEntity& source) {
    if (found.isNull() && source.number() == number) found = source.objectId();
  });
  return found;
}

bool RvDbSections::sourceIsNameExist(const CString& name) const { return !sourceAtName(name).isNull(); }

AcDbObjectId RvDbSections::sourceAtName(const CString& name) const {
  assertReadEnabled();
  for (int i = 0; i < mSources.length(); ++i)
    if (collatesAs(rvscnames::styledName(mSources[i]), name)) return mSources[i];
  return AcDbObjectId::kNull;
}

CString RvDbSections::sourceNextName(const CString& name) const {
  return rvscnames::nextFreeName(name, [this](const CString& candidate) { return sourceIsNameExist(candidate); });
}

void RvDbSections::sourceGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids = mSources;
  if (sorted) rvscnames::sortIdsByName(ids);
}

void RvDbSections::sourceGetDataArray(AcArray<CString>& names, AcArray<RvSc::SectionSourceType>& kinds, bool sorted,
                                      AcDbObjectIdArray* ids) const {
  assertReadEnabled();
  struct Entry {
    CString name;
    RvSc::SectionSourceType kind;
    AcDbObjectId id;
  };
  std::vector<rvscnames::Keyed<Entry, CString>> entries;
  rvscchildren::forEach(mSources, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
    const RvDbCrossSectionSource* source = RvDbCrossSectionSource::cast(&entity);
    const RvSc::SectionSourceType kind = source != nullptr ? source->sourceType() : RvSc::kSourceManual;
    entries.push_back({{entity.name(), kind, entity.objectId()}, entity.name()});
  });
  if (sorted) rvscnames::exchangeSort(entries, rvscnames::collatesAfter);
  for (const auto& entry : entries) {
    names.append(entry.item.name);
    kinds.append(entry.item.kind);
    if (ids != nullptr) ids->append(entry.item.id);
  }
}

// ---- views ----

void RvDbSections::singleViewGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const {
  assertReadEnabled();
  ids.removeAll();
  for (int i = 0; i < mLines.length(); ++i) {
    AcDbObjectPointer<RvDbSampleLine> line(mLines[i], AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) continue;
    AcDbObjectIdArray views;
    line->viewGetObjectIdArray(views, false);
    rvscchildren::forEach(views, AcDb::kForRead, false, [&](RvDbStyleEntity& entity) {
      const RvDbSectionView* view = RvDbSectionView::cast(&entity);
      if (view != nullptr && view->sectionViewGroupId().isNull()) ids.append(entity.objectId());
    });
  }
  if (sorted) rvscnames::sortIdsByName(ids);
}

// ---- erasure and project ----

Acad::ErrorStatus RvDbSections::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  // Erased directly, the root goes alone and its children stay as they are.
  if (!isParentForEraseSet() || idParenForErase() != mAlignmentId) return Acad::eOk;
  // Refused before anything changes: the base step would already have taken the root out of its
  // style's list of users.
  if (isChildObjectsOnLockedLayer()) return Acad::eOnLockedLayer;
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  // The children may read the root while they go.
  downgradeOpen();
  {
    const RvScSwitchOff off(rvscIsSourceRactorActive, rvscSetSourceRactorActive);
    rvscchildren::eraseAllWithParent(mSources, this, erasing);
  }
  {
    const RvScSwitchOff off(rvscIsLineRactorActive, rvscSetLineRactorActive);
    rvscchildren::eraseAllWithParent(mLines, this, erasing);
  }
  {
    const RvScSwitchOff off(rvscIsGroupRactorActive, rvscSetGroupRactorActive);
    rvscchildren::eraseAllWithParent(mGroups, this, erasing);
  }
  upgradeOpen();
  return Acad::eOk;
}

void RvDbSections::setErasedFromProject(bool erased, bool propagate) {
  RvDbStyleEntity::setErasedFromProject(erased, false);
  if (!propagate) return;
  {
    const RvScSwitchOff off(rvscIsSourceRactorActive, rvscSetSourceRactorActive);
    rvscchildren::setAllErasedFromProject(mSources, erased, false);
  }
  {
    const RvScSwitchOff off(rvscIsLineRactorActive, rvscSetLineRactorActive);
    rvscchildren::setAllErasedFromProject(mLines, erased, true);
  }
  const RvScSwitchOff off(rvscIsGroupRactorActive, rvscSetGroupRactorActive);
  rvscchildren::setAllErasedFromProject(mGroups, erased, true);
}

bool RvDbSections::getChildObjects(int kind, AcDbObjectIdArray& ids) {
  assertReadEnabled();
  switch (kind) {
    case RvAg::kObjectSampleLine: ids = mLines; break;
    case RvAg::kObjectSampleGroup: ids = mGroups; break;
    case RvAg::kObjectCrossSectionSource: ids = mSources; break;
    default: ids.removeAll(); break;
  }
  return !ids.isEmpty();
}

bool RvDbSections::isChildObjectsOnLockedLayer() const {
  assertReadEnabled();
  for (int i = 0; i < mLines.length(); ++i) {
    AcDbObjectPointer<RvDbSampleLine> line(mLines[i], AcDb::kForRead, true);
    if (line.openStatus() != Acad::eOk) continue;
    if (rvdbIsEntityLayerLocked(mLines[i]) || line->isChildObjectsOnLockedLayer()) return true;
  }
  return false;
}

// ---- filing ----

Acad::ErrorStatus RvDbSections::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mAlignmentId));
  for (const AcDbObjectIdArray* list : {&mLines, &mGroups, &mSources}) {
    filer->writeInt32(list->length());
    for (int i = 0; i < list->length(); ++i) filer->writeHardPointerId(AcDbHardPointerId((*list)[i]));
  }
  filer->writeInt32(mGroupCounter);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSections::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  using rvscfile::NegativeCount;
  AcDbObjectId alignment;
  AcDbObjectIdArray lines, groups, sources;
  Adesk::Int32 counter = 1;
  in.read(alignment, RvDbAlignment::desc()).ids(lines, NegativeCount::kRefused, RvDbSampleLine::desc());
  in.ids(groups, NegativeCount::kRefused, RvDbSampleGroup::desc());
  in.ids(sources, NegativeCount::kRefused, RvDbCrossSectionSource::desc()).read(counter);
  if (!in.ok()) return in.status();
  mAlignmentId = alignment;
  mLines = lines;
  mGroups = groups;
  mSources = sources;
  mGroupCounter = counter;
  mKnownStations = KnownStations();
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSections::applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* classObj) {
  if (classObj != desc()) return RvDbStyleEntity::applyPartialUndo(filer, classObj);
  assertWriteEnabled(false, true);
  mKnownStations = KnownStations();
  Adesk::Int32 kind = 0, at = -1;
  if (filer->readInt32(&kind) != Acad::eOk || filer->readInt32(&at) != Acad::eOk) return Acad::eFilerError;
  if (at < 0 || at > mLines.length()) return Acad::eFilerError;
  if (kind == kRootUndoLineAt) {
    AcDbHardPointerId id;
    if (filer->readHardPointerId(&id) != Acad::eOk) return Acad::eFilerError;
    mLines.insertAt(at, id);
    return Acad::eOk;
  }
  if (kind != kRootUndoLinesFrom) return Acad::eFilerError;
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk || count < 0) return Acad::eFilerError;
  AcDbObjectIdArray lines;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerId(&id) != Acad::eOk) return Acad::eFilerError;
    lines.append(id);
  }
  mLines.setLogicalLength(at);
  mLines.append(lines);
  return Acad::eOk;
}
