#include "RvDbStyled.h"

#include <memory>

#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvFilingChecks.h"
#include "RvGeDwgIO.h"
#include "RvGiWorldDraw.h"
#include "RvStyledStamps.h"
#include "acutads.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "gedwgio.h"
#include "rvutModule.h"

namespace {
constexpr int kGrowth = 8;
constexpr int kChildKinds = 13;
constexpr Adesk::Int32 kSmallestMarker = -2147483647 - 1;

// A styled object opened by id for the duration of one use.
struct OpenedStyled {
  AcDbObject* object = nullptr;
  ~OpenedStyled() {
    if (object) object->close();
  }
  bool open(const AcDbObjectId& id, AcDb::OpenMode mode) { return acdbOpenObject(object, id, mode) == Acad::eOk; }
};
}  // namespace

RvDbStyled<RvDbEntity>* rvStyledEntity(AcDbObject* object) { return RvDbStyleEntity::cast(object); }
RvDbStyled<RvDbCurve>* rvStyledCurve(AcDbObject* object) { return RvDbStyleCurve::cast(object); }

// Calls f with the styled entity or curve behind the object (nothing for other objects).
template <class F>
static void withStyled(AcDbObject* object, F&& f) {
  if (auto* entity = rvStyledEntity(object)) f(*entity);
  else if (auto* curve = rvStyledCurve(object)) f(*curve);
}

template <class Base>
RvDbStyled<Base>::RvDbStyled() {
  mReferences.setGrowLength(kGrowth);
  mMarkers.setGrowLength(kGrowth);
  mCompanions.setGrowLength(kGrowth);
}

template <class Base>
RvDbStyled<Base>::~RvDbStyled() = default;

template <class Base>
CString RvDbStyled<Base>::name() const {
  this->assertReadEnabled();
  return mName;
}

template <class Base>
void RvDbStyled<Base>::setName(const CString& name) {
  this->assertWriteEnabled(true, true);
  if (name != mName) mName = name;
}

template <class Base>
AcDbObjectId RvDbStyled<Base>::styleId() const {
  this->assertReadEnabled();
  return mStyleId;
}

template <class Base>
void RvDbStyled<Base>::setStyleId(const AcDbObjectId& id) {
  this->assertWriteEnabled(true, true);
  if (id == mStyleId) return;
  removeStyleReferences();
  mStyleId = id;
  appendStyleReferences();
}

template <class Base>
void RvDbStyled<Base>::setErasedFromProject(bool erased, bool) {
  mErasedFromProject = erased;
}

template <class Base>
bool RvDbStyled<Base>::getChildObjects(int, AcDbObjectIdArray&) {
  return false;
}

template <class Base>
bool RvDbStyled<Base>::getLinkArray(AcDbObjectIdArray&) const {
  this->assertReadEnabled();
  return false;
}

template <class Base>
void RvDbStyled<Base>::linkErased(const AcDbObjectId&) {
  this->assertWriteEnabled(true, true);
}

namespace {
// Opens the style for write (not erased) and lets f change its list; false when it cannot be opened.
template <class F>
bool editStyle(const AcDbObjectId& styleId, F&& f) {
  if (styleId.isNull()) return true;
  RvDbStyleObject* style = nullptr;
  if (acdbOpenObject(style, styleId, AcDb::kForWrite) != Acad::eOk) return false;
  f(*style);
  style->close();
  return true;
}
}  // namespace

template <class Base>
bool RvDbStyled<Base>::appendStyleReferences() const {
  this->assertReadEnabled();
  const AcDbObjectId self = this->objectId();
  return editStyle(mStyleId, [&](RvDbStyleObject& style) { style.referenceEntityAppend(self); });
}

template <class Base>
bool RvDbStyled<Base>::removeStyleReferences() const {
  this->assertReadEnabled();
  const AcDbObjectId self = this->objectId();
  return editStyle(mStyleId, [&](RvDbStyleObject& style) { style.referenceEntityRemove(self); });
}

template <class Base>
int RvDbStyled<Base>::gsMarkerCount() const {
  return mMarkers.length();
}

template <class Base>
bool RvDbStyled<Base>::gsMarkerAppend(int marker) {
  this->assertReadEnabled();
  if (!mMarkers.isEmpty()) {
    const int first = mMarkers.first();
    if (first > 0 || (first < 0 && marker > 0) || (minMarkerClears() && marker == kSmallestMarker))
      mMarkers.setLogicalLength(0);
  }
  if (!mMarkers.contains(marker)) mMarkers.append(marker);
  return true;
}

template <class Base>
int RvDbStyled<Base>::gsMarkerFirst() const {
  return mMarkers.first();
}

template <class Base>
int RvDbStyled<Base>::gsMarkerAt(int index) const {
  return mMarkers[index];
}

template <class Base>
void RvDbStyled<Base>::gsMarkerRemoveAll() {
  mMarkers.setLogicalLength(0);
  mCompanions.setLogicalLength(0);
}

template <class Base>
void RvDbStyled<Base>::gsMarkerSubentPaths(AcArray<AcDbFullSubentPath>& paths) const {
  const AcDbObjectId self = this->objectId();
  if (mMarkers.isEmpty() || mMarkers.first() >= 0) {
    paths.append(AcDbFullSubentPath(self, AcDb::kEdgeSubentType, 0));
    return;
  }
  for (int i = 0; i < mMarkers.length(); ++i)
    paths.append(AcDbFullSubentPath(self, AcDb::kEdgeSubentType, mMarkers[i]));
}

template <class Base>
void RvDbStyled<Base>::dragStatus(const AcDb::DragStat) {
  this->assertReadEnabled();
  gsMarkerRemoveAll();
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                                const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                                AcDbFullSubentPath*& subentPaths, int,
                                                                AcDbObjectId*) const {
  numPaths = 0;
  subentPaths = nullptr;
  if (type != AcDb::kEdgeSubentType || gsMark == 0) return Acad::eInvalidInput;
  subentPaths = new AcDbFullSubentPath[1]{AcDbFullSubentPath(this->objectId(), AcDb::kEdgeSubentType, gsMark)};
  numPaths = 1;
  return Acad::eOk;
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                AcArray<Adesk::GsMarker>& markers) const {
  if (path.subentId().type() != AcDb::kEdgeSubentType) return Acad::eWrongSubentityType;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

template <class Base>
unsigned RvDbStyled<Base>::objectClass() const {
  this->assertReadEnabled();
  return mObjectClass;
}
template <class Base>
void RvDbStyled<Base>::setObjectClass(unsigned value) {
  this->assertWriteEnabled(true, true);
  mObjectClass = value;
}
template <class Base>
CString RvDbStyled<Base>::description() const {
  this->assertReadEnabled();
  return mDescription;
}
template <class Base>
void RvDbStyled<Base>::setDescription(const CString& value) {
  this->assertWriteEnabled(true, true);
  mDescription = value;
}
template <class Base>
GUID RvDbStyled<Base>::projectGUID() const {
  this->assertReadEnabled();
  return mProjectGuid;
}
template <class Base>
void RvDbStyled<Base>::setProjectGUID(const GUID& value) {
  this->assertWriteEnabled(true, true);
  mProjectGuid = value;
}
template <class Base>
bool RvDbStyled<Base>::hasProject() const {
  this->assertReadEnabled();
  return mHasProject;
}
template <class Base>
void RvDbStyled<Base>::setHasProject(bool value) {
  this->assertWriteEnabled(true, true);
  mHasProject = value;
}
template <class Base>
bool RvDbStyled<Base>::autoUpdate() const {
  this->assertReadEnabled();
  return mAutoUpdate;
}
template <class Base>
void RvDbStyled<Base>::setAutoUpdate(bool value) {
  this->assertWriteEnabled(true, true);
  mAutoUpdate = value;
}
template <class Base>
bool RvDbStyled<Base>::isErasedFromProject() const {
  this->assertReadEnabled();
  return mErasedFromProject;
}
template <class Base>
int RvDbStyled<Base>::number() const {
  this->assertReadEnabled();
  return mNumber;
}
template <class Base>
void RvDbStyled<Base>::setNumber(int value) {
  this->assertWriteEnabled(true, true);
  mNumber = value;
}
template <class Base>
AcDbObjectId RvDbStyled<Base>::drawBlockId() const {
  this->assertReadEnabled();
  return mDrawBlockId;
}
template <class Base>
void RvDbStyled<Base>::setDrawBlockId(const AcDbObjectId& value) {
  this->assertWriteEnabled(true, true);
  mDrawBlockId = value;
}

template <class Base>
void RvDbStyled<Base>::updateCreated() {
  this->assertWriteEnabled(true, true);
  mCreator = rvstyled::loginName();
  mCreationDate = rvstyled::now();
  updateModified();
}

template <class Base>
void RvDbStyled<Base>::updateModified() {
  this->assertWriteEnabled(true, true);
  mModifier = rvstyled::loginName();
  mModificationDate = rvstyled::now();
}

template <class Base>
CString RvDbStyled<Base>::createdName() const {
  this->assertReadEnabled();
  return mCreator;
}
template <class Base>
CString RvDbStyled<Base>::modifiedName() const {
  this->assertReadEnabled();
  return mModifier;
}
template <class Base>
CString RvDbStyled<Base>::createdDate() const {
  this->assertReadEnabled();
  return rvstyled::formatDate(mCreationDate);
}
template <class Base>
CString RvDbStyled<Base>::modifiedDate() const {
  this->assertReadEnabled();
  return rvstyled::formatDate(mModificationDate);
}

template <class Base>
int RvDbStyled<Base>::referenceCount() const {
  this->assertReadEnabled();
  return mReferences.length();
}
template <class Base>
bool RvDbStyled<Base>::referenceIsExist(const AcDbObjectId& id) const {
  this->assertReadEnabled();
  return mReferences.contains(id);
}

template <class Base>
void RvDbStyled<Base>::referenceAppend(const AcDbObjectId& id) {
  this->assertWriteEnabled(true, true);
  if (!id.isNull() && !mReferences.contains(id)) mReferences.append(id);
}

template <class Base>
void RvDbStyled<Base>::referenceRemove(const AcDbObjectId& id) {
  this->assertWriteEnabled(true, true);
  mReferences.remove(id);
}

template <class Base>
void RvDbStyled<Base>::referenceUpdateAll() const {
  this->assertReadEnabled();
  for (int i = 0; i < mReferences.length(); ++i) {
    OpenedStyled other;
    if (!other.open(mReferences[i], AcDb::kForWrite)) continue;
    withStyled(other.object, [](auto& styled) { styled.updateData(); });
  }
}

template <class Base>
void RvDbStyled<Base>::referenceRemoveThis() const {
  this->assertReadEnabled();
  const AcDbObjectId self = this->objectId();
  for (int i = 0; i < mReferences.length(); ++i) {
    OpenedStyled other;
    if (!other.open(mReferences[i], AcDb::kForWrite)) continue;
    withStyled(other.object, [&](auto& styled) { styled.linkErased(self); });
  }
  AcDbObjectIdArray links;
  if (!getLinkArray(links)) return;
  for (int i = 0; i < links.length(); ++i) {
    OpenedStyled other;
    if (!other.open(links[i], AcDb::kForWrite)) continue;
    withStyled(other.object, [&](auto& styled) { styled.referenceRemove(self); });
  }
}

template <class Base>
bool RvDbStyled<Base>::hasCrossLink(const AcDbObjectId& id) const {
  AcDbObjectIdArray visited;
  return hasCrossLink(id, visited);
}

template <class Base>
bool RvDbStyled<Base>::hasCrossLink(const AcDbObjectId& id, AcDbObjectIdArray& visited) const {
  visited.append(this->objectId());
  AcDbObjectIdArray links;
  if (!getLinkArray(links)) return false;
  if (links.contains(id)) return true;
  for (int i = 0; i < links.length(); ++i) {
    if (visited.contains(links[i])) continue;
    OpenedStyled other;
    if (!other.open(links[i], AcDb::kForRead)) return true;
    bool found = false;
    withStyled(other.object, [&](auto& styled) { found = styled.hasCrossLink(id, visited); });
    if (found) return true;
  }
  return false;
}

template <class Base>
bool RvDbStyled<Base>::isAnyChildErasedFromProject() const {
  AcDbObjectIdArray visited;
  return isAnyChildErasedFromProject(visited);
}

template <class Base>
bool RvDbStyled<Base>::isAnyChildErasedFromProject(AcDbObjectIdArray& visited) const {
  this->assertReadEnabled();
  visited.append(this->objectId());
  if (mErasedFromProject) return true;
  for (int kind = 0; kind < kChildKinds; ++kind) {
    AcDbObjectIdArray ids;
    const_cast<RvDbStyled*>(this)->getChildObjects(kind, ids);
    for (int i = 0; i < ids.length(); ++i) {
      if (visited.contains(ids[i])) continue;
      OpenedStyled child;
      if (!child.open(ids[i], AcDb::kForRead)) continue;
      bool erased = false;
      withStyled(child.object, [&](auto& styled) { erased = styled.isAnyChildErasedFromProject(visited); });
      if (erased) return true;
    }
  }
  return false;
}

template <class Base>
void RvDbStyled<Base>::assignStyled(const RvDbStyled& other) {
  this->setPropertiesFrom(&other, true);
  mObjectClass = other.mObjectClass;
  setName(other.mName);
  mDescription = other.mDescription;
  mCreator = other.mCreator;
  mCreationDate = other.mCreationDate;
  mModifier = other.mModifier;
  mModificationDate = other.mModificationDate;
  setStyleId(other.mStyleId);
  mHasProject = other.mHasProject;
  mProjectGuid = other.mProjectGuid;
  mNumber = other.mNumber;
  mAutoUpdate = other.mAutoUpdate;
  mErasedFromProject = other.mErasedFromProject;
  if (&other == this) return;
  mMarkers = other.mMarkers;
  mCompanions = other.mCompanions;
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::subErase(Adesk::Boolean erasing) {
  if (this->isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = Base::subErase(erasing);
  if (es != Acad::eOk) return es;
  // Erasing leaves the style's list; unerasing joins it again, so the list holds the live users.
  const bool done = erasing ? removeStyleReferences() : appendStyleReferences();
  return done ? Acad::eOk : Acad::eNotApplicable;
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::dwgOutFields(AcDbDwgFiler* filer) const {
  this->assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersion)) != Acad::eOk) return es;
  filer->writeUInt32(mObjectClass);
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeString(mCreator.GetString());
  mCreationDate.dwgOut(filer);
  filer->writeString(mModifier.GetString());
  mModificationDate.dwgOut(filer);
  filer->writeHardPointerId(AcDbHardPointerId(mStyleId));
  // The draw block stays with the original: a deep or wblock clone names none.
  const AcDb::FilerType type = filer->filerType();
  const bool cloning = type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler;
  filer->writeHardPointerId(AcDbHardPointerId(cloning ? AcDbObjectId::kNull : mDrawBlockId));
  filer->writeBool(mHasProject);
  RvGeDwgIO::outFields(filer, mProjectGuid);
  filer->writeInt32(mNumber);
  filer->writeBool(mAutoUpdate);
  filer->writeBool(mErasedFromProject);
  AcGeDwgIO::outFields(filer, mMarkers);
  AcGeDwgIO::outFields(filer, mCompanions);
  return filer->filerStatus();
}

namespace {
// An integer-array record, refused when its count is negative.
Acad::ErrorStatus readIntArray(AcDbDwgFiler* filer, AcArray<Adesk::Int32>& values) {
  AcGeIntArray read;
  const Acad::ErrorStatus es = AcGeDwgIO::inFields(filer, read);
  if (es != Acad::eOk) return es;
  values.setLogicalLength(0);
  for (int i = 0; i < read.length(); ++i) values.append(read[i]);
  return Acad::eOk;
}
}  // namespace

template <class Base>
bool RvDbStyled<Base>::triesRecord() {
  return rvfile::probingRecord();
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::dwgInFields(AcDbDwgFiler* filer) {
  this->assertWriteEnabled();
  Acad::ErrorStatus es = rvfile::probeWholeRecord(this, filer);
  if (es != Acad::eOk) return es;
  es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvfile::readVersion(filer, version)) != Acad::eOk) return es;
  if (version == 0) return Acad::eOk;
  // Read into locals, so that a damaged record leaves the object as it was.
  Adesk::UInt32 objectClass = 0;
  CString name, description, creator, modifier;
  AcDbDate created, modified;
  AcDbHardPointerId styleId, drawBlockId(mDrawBlockId);
  bool hasProject = false, autoUpdate = true, erasedFromProject = mErasedFromProject;
  GUID project{};
  Adesk::Int32 number = -1;
  AcArray<Adesk::Int32> markers, companions;
  const bool withDrawBlock = readsDrawBlockFields(version);
  if (filer->readUInt32(&objectClass) != Acad::eOk || !rvfile::readString(filer, name) ||
      !rvfile::readString(filer, description) || !rvfile::readString(filer, creator))
    return rvfile::readFailure(filer);
  if ((es = created.dwgIn(filer)) != Acad::eOk) return es;
  if (!rvfile::readString(filer, modifier)) return rvfile::readFailure(filer);
  if ((es = modified.dwgIn(filer)) != Acad::eOk) return es;
  if (filer->readHardPointerIdOfKind(&styleId, styleKind()) != Acad::eOk) return rvfile::readFailure(filer);
  if (withDrawBlock && filer->readHardPointerIdOfKind(&drawBlockId, AcDbBlockTableRecord::desc()) != Acad::eOk)
    return rvfile::readFailure(filer);
  if (filer->readBool(&hasProject) != Acad::eOk) return rvfile::readFailure(filer);
  if ((es = RvGeDwgIO::inFields(filer, project)) != Acad::eOk) return es;
  if (filer->readInt32(&number) != Acad::eOk || filer->readBool(&autoUpdate) != Acad::eOk)
    return rvfile::readFailure(filer);
  if (withDrawBlock && filer->readBool(&erasedFromProject) != Acad::eOk) return rvfile::readFailure(filer);
  if ((es = readIntArray(filer, markers)) != Acad::eOk) return es;
  if ((es = readIntArray(filer, companions)) != Acad::eOk) return es;
  // Undo puts back the style of the time of the open: the object moves back between the style lists.
  const bool styleRestored = filer->filerType() == AcDb::kUndoFiler && styleId != mStyleId && !this->isErased();
  if (styleRestored) removeStyleReferences();
  mObjectClass = objectClass;
  mName = name;
  mDescription = description;
  mCreator = creator;
  mCreationDate = created;
  mModifier = modifier;
  mModificationDate = modified;
  mStyleId = styleId;
  mDrawBlockId = drawBlockId;
  mHasProject = hasProject;
  mProjectGuid = project;
  mNumber = number;
  mAutoUpdate = autoUpdate;
  mErasedFromProject = erasedFromProject;
  mMarkers = markers;
  mCompanions = companions;
  es = filer->filerStatus();
  const bool joinsStyle = styleRestored || filer->filerType() == AcDb::kIdXlateFiler;
  if (es == Acad::eOk && joinsStyle && !appendStyleReferences()) return Acad::eNotApplicable;
  return es;
}

template <class Base>
bool RvDbStyled<Base>::createDrawBlock() {
  this->assertWriteEnabled(true, true);
  AcDbDatabase* db = this->database();
  if (db == nullptr || !mHasProject) return false;
  if (!mDrawBlockId.isNull()) {
    AcDbObject* old = nullptr;
    if (acdbOpenObject(old, mDrawBlockId, AcDb::kForWrite) == Acad::eOk) {
      old->erase();
      old->close();
    }
  }
  AcDbVoidPtrArray captured;
  {
    RvGiWorldDraw draw(this);
    this->worldDraw(&draw);
    draw.entityArray(captured);
  }
  auto* record = new AcDbBlockTableRecord();
  record->setName(u"*U");
  AcDbBlockTable* table = nullptr;
  AcDbObjectId recordId;
  if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk || table->add(recordId, record) != Acad::eOk) {
    if (table) table->close();
    delete record;
    for (int i = 0; i < captured.length(); ++i) delete static_cast<AcDbEntity*>(captured[i]);
    return false;
  }
  table->close();
  mDrawBlockId = recordId;
  for (int i = 0; i < captured.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(captured[i]);
    if (record->appendAcDbEntity(entity) != Acad::eOk) {
      delete entity;
      continue;
    }
    entity->close();
  }
  record->close();
  return true;
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::explodeIntoPrimitives(AcDbVoidPtrArray& entitySet) const {
  std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(this->clone()));
  if (!copy) return Acad::eNotApplicable;
  AcDbVoidPtrArray captured;
  {
    RvGiWorldDraw draw;
    draw.setInitialProps(const_cast<RvDbStyled*>(this));
    copy->worldDraw(&draw);
    draw.entityArray(captured);
  }
  // Nothing to give is a failure: the caller would otherwise erase the entity for nothing.
  if (captured.isEmpty()) return Acad::eNotApplicable;
  entitySet.append(captured);
  return Acad::eOk;
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::explodeToDrawBlock() const {
  auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, mDrawBlockId);
  reference->setLayer(this->layerId(), true, false);
  reference->setColor(this->color());
  // The reference goes into the space the entity is in (model space for an entity outside one).
  AcDbObjectId spaceId = this->blockId();
  if (spaceId.isNull() && this->database()) spaceId = this->database()->modelSpaceId();
  AcDbBlockTableRecord* space = nullptr;
  if (spaceId.isNull() || acdbOpenObject(space, spaceId, AcDb::kForWrite) != Acad::eOk) {
    delete reference;
    return Acad::eNotApplicable;
  }
  const Acad::ErrorStatus es = space->appendAcDbEntity(reference);
  space->close();
  if (es != Acad::eOk) {
    delete reference;
    return es;
  }
  reference->close();
  return Acad::eOk;
}

template <class Base>
Acad::ErrorStatus RvDbStyled<Base>::subExplode(AcDbVoidPtrArray& entitySet) const {
  this->assertReadEnabled();
  int state = 0;
  GUID current{};
  rvutGetProjectData(state, current);
  const bool ownProject = !mHasProject || (state != 0 && current == mProjectGuid);
  if (ownProject || mDrawBlockId.isNull()) return explodeIntoPrimitives(entitySet);
  return explodeToDrawBlock();
}

template <class Base>
void RvDbStyled<Base>::subList() const {
  this->assertReadEnabled();
  Base::subList();
  acutPrintf(u"\n\t Номер: %d", mNumber);
  acutPrintf(u"\n\t Название: %s", mName.GetString());
  acutPrintf(u"\n\t Описание: %s", mDescription.GetString());
  acutPrintf(u"\n");
  RvDbStyleObject* style = nullptr;
  if (mStyleId.isNull() || acdbOpenObject(style, mStyleId, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(u"\n\t Стиль объекта: ");
  } else {
    acutPrintf(u"\n\t Стиль объекта: %s", style->name().GetString());
    style->close();
  }
  acutPrintf(u"\n");
  acutPrintf(mErasedFromProject ? u"\n\t Принадлежность к проекту: Нет" : u"\n\t Принадлежность к проекту: Да");
}

template <class Base>
AcRxClass* RvDbStyled<Base>::styleKind() const {
  return RvDbStyleObject::desc();
}

template class RvDbStyled<RvDbEntity>;
template class RvDbStyled<RvDbCurve>;
