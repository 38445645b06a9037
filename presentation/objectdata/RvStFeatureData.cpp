/*
 * Supplies a label or table with the values, locations and directions of the object it describes,
 * mostly through callbacks installed by that object's code. Callbacks and values are registered
 * first and the expression storage last, because the storage is handed the callbacks the set has
 * at that time. getValue is the central path and may pass a request on to a sub-feature, which is
 * a complete set of its own. Each set owns its values, its sub-features and its storage. The
 * coordinate reference stands apart as one transform shared by all sets.
 */
#include "RvStFeatureData.h"

#include <cmath>

#include "RvDbDataPropertySet.h"
#include "RvDbExpressionStorage.h"
#include "RvStObjectDataManager.h"
#include "RvStSemanticDataManager.h"
#include "RvStValue.h"
#include "acedads.h"
#include "dbsymtb.h"
#include "rvutSymbolTables.h"

namespace rvfeature_reference {
// The coordinate reference of the label or table being composed. Process-wide because the objects'
// value callbacks translate their coordinates through the static coordinateTranslate without knowing
// which set asks; it holds between coordinateReferenceInit and the end of that composition.
struct CoordinateReference {
  RvSt::CoordinateReferenceType type = RvSt::kCoordWorld;
  CString ucsName;
  // The identity as long as nothing is set, so world coordinates pass through unchanged.
  AcGeMatrix3d toReference;  // world to reference
};

CoordinateReference& current() {
  static CoordinateReference reference;
  return reference;
}

// The plan angle of a vector from the world X axis, 0 to 2π.
double planAngle(const AcGeVector3d& v) {
  // atan2 answers between -π and π, and negative angles are moved up by a full turn: the vector
  // (0,-1) gives -π/2, which becomes 3π/2.
  const double angle = std::atan2(v.y, v.x);
  return angle < 0.0 ? angle + 2.0 * 3.141592653589793 : angle;
}

// The reference-to-world matrix of a named UCS of the working drawing; false when it is not there.
bool namedUcsMatrix(const CString& name, AcGeMatrix3d& matrix) {
  AcDbDatabase* db = rvdbGetDb();
  AcDbUCSTable* table = nullptr;
  if (!db || db->getUCSTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbSymbolTableRecord* found = nullptr;
  const Acad::ErrorStatus es = table->getAt(name.GetString(), found, AcDb::kForRead);
  // The table can be closed as soon as getAt has answered, because the record it found stays open
  // on its own until the close further down.
  table->close();
  if (es != Acad::eOk || !found) return false;
  auto* record = AcDbUCSTableRecord::cast(found);
  if (record) {
    const AcGeVector3d x = record->xAxis();
    const AcGeVector3d y = record->yAxis();
    const AcGeVector3d z = planAngle(y) > planAngle(x) ? AcGeVector3d(0, 0, 1) : AcGeVector3d(0, 0, -1);
    matrix.setCoordSystem(record->origin(), x, y, z);
  }
  // Closed also when the cast failed, since getAt opened the record in either case.
  found->close();
  return record != nullptr;
}
}  // namespace rvfeature_reference

RvStFeatureData::RvStFeatureData() = default;

// Delegating to the default constructor first gives the assignment initialised members, which its
// call to clearData relies on.
RvStFeatureData::RvStFeatureData(const RvStFeatureData& other) : RvStFeatureData() { *this = other; }

// The copy does not touch the process-wide coordinate reference: a set copied or destroyed while
// another label is composed must not switch that label to world coordinates.
RvStFeatureData& RvStFeatureData::operator=(const RvStFeatureData& other) {
  // Without this test an assignment to itself would clear the source before anything was copied.
  if (this == &other) return *this;
  clearData();
  mGetLocation = other.mGetLocation;
  mGetValue = other.mGetValue;
  mGetStationData = other.mGetStationData;
  mGetDirection = other.mGetDirection;
  mGetDirectionOnLocation = other.mGetDirectionOnLocation;
  mGetIsGraphReversed = other.mGetIsGraphReversed;
  mDragged = other.mDragged;
  mDraggedOffset = other.mDraggedOffset;
  mFlipped = other.mFlipped;
  mRotation = other.mRotation;
  mLocations = other.mLocations;
  for (const RegisteredValue& registered : other.mValues) {
    // The values are cloned because each set deletes its own; two sets must not hold the same
    // pointer.
    mValues.push_back({std::unique_ptr<RvStValue>(registered.value->clone()), registered.kind, registered.useInEditor});
  }
  if (other.mStorage) mStorage = std::make_unique<RvDbExpressionStorage>(*other.mStorage);
  // The copy constructor runs for each sub-feature in turn, so nested sets are copied to their
  // full depth.
  for (const auto& sub : other.mSubFeatures) mSubFeatures.push_back(std::make_unique<RvStFeatureData>(*sub));
  mGetMultiTypeIndex = other.mGetMultiTypeIndex;
  mGetDataObjectInfo = other.mGetDataObjectInfo;
  return *this;
}

RvStFeatureData::~RvStFeatureData() { clearData(); }

// ---- values ----

void RvStFeatureData::valueAppend(RvStValue* value, int useInEditor, int isExpression, int isBoolean) {
  // The set takes ownership of the value. isBoolean counts only together with isExpression: the
  // flags 0 and 1 register a plain value, 1 and 1 a boolean expression.
  const ValueKind kind = isExpression == 0 ? kPlainValue : (isBoolean ? kBooleanExpressionValue : kExpressionValue);
  mValues.push_back({std::unique_ptr<RvStValue>(value), kind, useInEditor});
}

// A negative index turns into a very large size_t, so at() throws for it just as it does for an
// index past the end.
RvStValue* RvStFeatureData::valueAt(int index) const { return mValues.at(static_cast<size_t>(index)).value.get(); }

// The comparison is exact, and the first of several values with the same name is found. The
// pointer stays owned by the set and is null for an unknown name.
RvStValue* RvStFeatureData::valueAt(const CString& name) const {
  for (const RegisteredValue& registered : mValues) {
    if (registered.value && registered.value->name() == name) return registered.value.get();
  }
  return nullptr;
}

int RvStFeatureData::valueUseInEditor(int index) const { return mValues.at(static_cast<size_t>(index)).useInEditor; }

int RvStFeatureData::valueIsExpression(int index) const {
  return mValues.at(static_cast<size_t>(index)).kind != kPlainValue ? 1 : 0;
}

// An unknown name gives 0, the same answer as a plain value.
int RvStFeatureData::valueIsExpression(const CString& name) const {
  for (const RegisteredValue& registered : mValues) {
    if (registered.value && registered.value->name() == name) return registered.kind != kPlainValue ? 1 : 0;
  }
  return 0;
}

int RvStFeatureData::valueExpressionIsBoolean(int index) const {
  return mValues.at(static_cast<size_t>(index)).kind == kBooleanExpressionValue ? 1 : 0;
}

// Lookup order: no value callback gives 0; an attached expression of the name (any letter case);
// semantic data ("SD:" anywhere in the name); the value callback and then the sub-feature the multi-type
// callback picks; object data ("OD:set:property").
int RvStFeatureData::getValue(const CString& name, COleVariant& value, const RvStValue* format) const {
  if (!mGetValue) return 0;
  // An expression hides a callback value of the same name. If it cannot be evaluated, the answer
  // is 0 and the callback is not asked instead.
  if (mStorage && mStorage->isExist(name)) {
    double result = 0.0;
    if (!mStorage->at(name)->getValue(result)) return 0;
    value = COleVariant(result);
    return 1;
  }
  // The search ends here for these names whether or not data is found, so neither the value
  // callback nor a sub-feature sees them.
  if (name.Find(u"SD:") >= 0 || name.Find(u"OD:") >= 0) return dataValue(name, value);
  const int answer = mGetValue(name, value, format);
  if (answer != 0 || mSubFeatures.empty()) return answer;
  if (!mGetMultiTypeIndex) return 0;
  int index = 0;
  if (mGetMultiTypeIndex(index) == 0) return 0;
  // The index comes from a callback, so it is checked before it is used without bounds checking
  // below. With two sub-features, 0 and 1 pass while -1 and 2 give no value.
  if (index < 0 || index >= multiTypeCount()) return 0;
  // The sub-feature goes through the whole lookup again with its own storage and callbacks.
  return mSubFeatures[static_cast<size_t>(index)]->getValue(name, value, format);
}

bool RvStFeatureData::dataObject(AcDbObjectId& object) const {
  // Set to null first, so that the caller gets a defined id even when no callback is installed.
  object = AcDbObjectId::kNull;
  return mGetDataObjectInfo && mGetDataObjectInfo(object) != 0 && !object.isNull();
}

// A semantic ("SD:property") or object-data ("OD:set:property") value of the object the data-object
// callback names; a yes/no object-data value comes as the property's caption.
int RvStFeatureData::dataValue(const CString& name, COleVariant& value) const {
  AcDbObjectId object;
  if (!dataObject(object)) return 0;
  // Drops the three characters of the prefix: "SD:Height" leaves "Height", and "OD:Walls:Height"
  // leaves "Walls:Height".
  const CString rest = name.Mid(3);
  if (name.Find(u"SD:") >= 0) {
    return RvStSemanticDataManager::instance()->getValueForCaption(object, rest, value, rvdbGetDb()) ? 1 : 0;
  }
  // The first colon separates the set from the property: "Walls:Height" gives colon 5, the set
  // "Walls" and the property "Height". A property name may thus contain a colon, a set name may
  // not.
  const int colon = rest.Find(u':');
  if (colon < 0) return 0;
  RvStObjectDataManager* manager = RvStObjectDataManager::instance();
  const AcDbObjectId set = manager->propertySetIdByName(rest.Left(colon), rvdbGetDb());
  if (set.isNull()) return 0;
  return manager->getValueForCaption(object, set, rest.Mid(colon + 1), value) ? 1 : 0;
}

// ---- locations ----

void RvStFeatureData::locationAppend(const CString& caption, unsigned int number, bool insertion) {
  mLocations.push_back({caption, number, insertion ? 1 : 0});
}

CString RvStFeatureData::locationCaption(int index) const { return mLocations.at(static_cast<size_t>(index)).caption; }

unsigned int RvStFeatureData::locationNumber(int index) const {
  return mLocations.at(static_cast<size_t>(index)).number;
}

// The first location marked for insertion wins, and kNoLocation tells that there is none.
unsigned int RvStFeatureData::locationIsertion() const {
  for (const Location& location : mLocations) {
    if (location.insertion) return location.number;
  }
  return kNoLocation;
}

int RvStFeatureData::getLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity* component) const {
  return mGetLocation ? mGetLocation(number, point, component) : 0;
}

int RvStFeatureData::getFeatureDirection(AcGeVector2d& direction, unsigned int number) const {
  // A callback that knows locations takes precedence. Its answer is final even when it is 0; the
  // general direction callback is not tried after it.
  if (mGetDirectionOnLocation) return mGetDirectionOnLocation(direction, number);
  return mGetDirection ? mGetDirection(direction) : 0;
}

int RvStFeatureData::getStationData(const CString& name, RvSt::ValueType kind, COleVariant& value) const {
  return mGetStationData ? mGetStationData(name, kind, value) : 0;
}

bool RvStFeatureData::isGraphReversed() const {
  bool reversed = false;
  if (mGetIsGraphReversed) mGetIsGraphReversed(reversed);
  return reversed;
}

void RvStFeatureData::setDraggedParams(int dragged, const AcGeVector2d& offset) {
  mDragged = dragged;
  mDraggedOffset = offset;
}

// ---- sub-features ----

void RvStFeatureData::multiTypeAppend(RvStFeatureData* feature) { mSubFeatures.emplace_back(feature); }

RvStFeatureData* RvStFeatureData::multiTypeAt(int index) const {
  return mSubFeatures.at(static_cast<size_t>(index)).get();
}

int RvStFeatureData::multiTypeCurrentTypeIndex() const {
  if (mSubFeatures.empty() || !mGetMultiTypeIndex) return -1;
  // Stays -1 if the callback leaves it alone. The index is passed on as the callback sets it; the
  // range check is made in getValue.
  int index = -1;
  mGetMultiTypeIndex(index);
  return index;
}

// ---- expressions and data ----

void RvStFeatureData::expressionStorageAttach(const AcDbObjectId& storageId) {
  if (storageId.isNull()) return;
  RvDbExpressionStorage* stored = nullptr;
  if (acdbOpenObject(stored, storageId, AcDb::kForRead) != Acad::eOk || !stored) return;
  // The set works on a copy, so the drawing's own storage can be closed at once and does not
  // receive the callbacks that setExpressionStorage puts into the storage.
  auto copy = std::make_unique<RvDbExpressionStorage>(*stored);
  stored->close();
  setExpressionStorage(copy.release(), true);
}

void RvStFeatureData::setExpressionStorage(RvDbExpressionStorage* storage, bool loadValues) {
  // Takes ownership and destroys the storage held before; null just removes it. The callbacks of
  // the set have to be installed by now, because the lines below hand them to the storage.
  mStorage.reset(storage);
  if (!mStorage) return;
  mStorage->setExpressionGetValueFunc(mGetValue);
  mStorage->appendSemanticNames();
  // Fills the storage's own id array in place. Without a data-object callback the array is left as
  // it was.
  getUsedPropertySetArray(mStorage->arrayObjectDataPropertySetId());
  mStorage->appendObjectDataNames();
  mStorage->setExpressionGetDataObjectInfoFunc(mGetDataObjectInfo);
  if (loadValues) loadExpressionValues();
}

void RvStFeatureData::loadExpressionValues() {
  if (!mStorage) return;
  for (int i = 0; i < mStorage->count(); ++i) {
    std::unique_ptr<RvStValue> format(mStorage->at(i)->valueFormat());
    // A name that is already registered is skipped, so loading twice adds nothing and an
    // expression does not double a plain value. The format that is skipped is deleted by the
    // unique_ptr.
    if (!format || valueAt(format->name())) continue;
    valueAppend(format.release(), 1, 1, 0);
  }
}

int RvStFeatureData::getUsedSemanticNumberArray(AcArray<int>& numbers) const {
  // Semantic data is read from an object, so without the callback that names one there are no
  // usable numbers, and 0 is returned.
  if (!mGetDataObjectInfo) return 0;
  RvStSemanticDataManager::instance()->getAllPropertyNumberArray(numbers, rvdbGetDb());
  return 1;
}

int RvStFeatureData::getUsedPropertySetArray(AcArray<AcDbObjectId>& sets) const {
  if (!mGetDataObjectInfo) return 0;
  // The list is replaced, not extended, so ids from an earlier call do not remain.
  sets.removeAll();
  RvStObjectDataManager::instance()->getAllPropertySetArray(sets, rvdbGetDb());
  return 1;
}

// ---- clearing ----

void RvStFeatureData::removeAll() {
  // Empties the contents but keeps the callbacks, so the set can be filled again for the same
  // source. clearData drops the callbacks as well.
  mValues.clear();
  mLocations.clear();
  mStorage.reset();
  mSubFeatures.clear();
}

void RvStFeatureData::clearData() {
  removeAll();
  mGetLocation = nullptr;
  mGetValue = nullptr;
  mGetStationData = nullptr;
  mGetDirection = nullptr;
  mGetDirectionOnLocation = nullptr;
  mGetIsGraphReversed = nullptr;
  mGetMultiTypeIndex = nullptr;
  mGetDataObjectInfo = nullptr;
}

// ---- coordinate reference ----

void RvStFeatureData::coordinateReferenceInit(const RvSt::CoordinateReferenceType& type, const CString& ucsName) {
  // Replaces the reference for all sets at once. coordinateReferenceClear has to follow when the
  // composition ends, or later translations go on using this one.
  rvfeature_reference::CoordinateReference& reference = rvfeature_reference::current();
  reference.type = type;
  reference.ucsName = ucsName;
  // Stays the identity for world coordinates. When a UCS cannot be read, it is set back to the
  // identity, so the points then come out in world coordinates although the type still names the
  // UCS.
  AcGeMatrix3d toWorld;
  if (type == RvSt::kCoordCurrentUCS) {
    if (!acdbUcsMatrix(toWorld)) toWorld = AcGeMatrix3d();
  } else if (type == RvSt::kCoordNamedUCS) {
    if (!rvfeature_reference::namedUcsMatrix(ucsName, toWorld)) toWorld = AcGeMatrix3d();
  }
  // The UCS matrix leads from the reference to the world, while points are translated the other
  // way, hence the inverse. For an unrotated UCS with its origin at (100,50), the world point
  // (110,70) becomes (10,20).
  reference.toReference = toWorld.inverse();
}

// Clearing returns to world entirely: a transform left from the last reference would otherwise move
// the coordinates of the next label that reads world.
void RvStFeatureData::coordinateReferenceClear() {
  rvfeature_reference::current() = rvfeature_reference::CoordinateReference();
}

RvSt::CoordinateReferenceType RvStFeatureData::coordinateReference() { return rvfeature_reference::current().type; }

CString RvStFeatureData::coordinateUCSName() { return rvfeature_reference::current().ucsName; }

AcGePoint2d RvStFeatureData::coordinateTranslate(const AcGePoint2d& point) {
  // The point is placed at height 0 for the transform, and the height that results is dropped.
  const AcGePoint3d translated =
      AcGePoint3d(point.x, point.y, 0.0).transformBy(rvfeature_reference::current().toReference);
  return AcGePoint2d(translated.x, translated.y);
}
