#pragma once
// RvStFeatureData: the value provider through which a labelled or tabulated object publishes its named
// values. It holds the value objects the feature offers (names, kinds and formats, not the values), the
// named locations of label components, callbacks into the object that produce values at drawing time
// (plain functions, or functions bound to the context of the object being drawn: RvStCallback.h),
// optionally a private copy of an expression storage whose expressions are further values, and
// optionally sub-features for objects of several kinds at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "acarray.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbid.h"
#include "gemat3d.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "RvStCallback.h"
#include "RvStValueTypes.h"

class RvStValue;
class RvRsLabelEntity;
class RvDbExpressionStorage;

namespace RvSt {
// Where label coordinates are measured from.
enum CoordinateReferenceType : int32_t { kCoordWorld = 0, kCoordCurrentUCS = 1, kCoordNamedUCS = 2 };
}  // namespace RvSt

class RvStFeatureData {
public:
  using GetLocationFunc = int (*)(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity* component);
  using GetValueFunc = int (*)(const CString& name, COleVariant& value, const RvStValue* format);
  using GetStationDataFunc = int (*)(const CString& name, RvSt::ValueType kind, COleVariant& value);
  using GetDirectionFunc = int (*)(AcGeVector2d& direction);
  using GetDirectionOnLocationFunc = int (*)(AcGeVector2d& direction, unsigned int number);
  using GetIsGraphReversedFunc = int (*)(bool& reversed);
  using GetMultiTypeIndexFunc = int (*)(int& index);
  using GetDataObjectInfoFunc = int (*)(AcDbObjectId& object);
  // The callbacks as the set holds them: one of the plain functions above, or a function bound to its
  // context (RvStCallback).
  using LocationCallback = RvStCallback<int(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity* component)>;
  using ValueCallback = RvStCallback<int(const CString& name, COleVariant& value, const RvStValue* format)>;
  using StationDataCallback = RvStCallback<int(const CString& name, RvSt::ValueType kind, COleVariant& value)>;
  using DirectionCallback = RvStCallback<int(AcGeVector2d& direction)>;
  using DirectionOnLocationCallback = RvStCallback<int(AcGeVector2d& direction, unsigned int number)>;
  using IsGraphReversedCallback = RvStCallback<int(bool& reversed)>;
  using MultiTypeIndexCallback = RvStCallback<int(int& index)>;
  using DataObjectInfoCallback = RvStCallback<int(AcDbObjectId& object)>;

  // The kind of a registered value.
  enum ValueKind : int { kPlainValue = 0, kExpressionValue = 1, kBooleanExpressionValue = 2 };
  static constexpr unsigned int kNoLocation = 0xFFFFFFFFu;
  static constexpr double kNoRotation = -1e20;

  RvStFeatureData();
  RvStFeatureData(const RvStFeatureData& other);
  RvStFeatureData& operator=(const RvStFeatureData& other);
  virtual ~RvStFeatureData();

  // ---- values ----
  // Ownership of the value passes to the set.
  void valueAppend(RvStValue* value, int useInEditor, int isExpression, int isBoolean);
  int valueCount() const { return static_cast<int>(mValues.size()); }
  RvStValue* valueAt(int index) const;
  // Exact (case-sensitive) name.
  RvStValue* valueAt(const CString& name) const;
  int valueUseInEditor(int index) const;
  int valueIsExpression(int index) const;
  int valueIsExpression(const CString& name) const;
  int valueExpressionIsBoolean(int index) const;
  // Nonzero when a value was produced; see the lookup order in the source.
  int getValue(const CString& name, COleVariant& value, const RvStValue* format) const;

  // ---- locations ----
  void locationAppend(const CString& caption, unsigned int number, bool insertion);
  int locationCount() const { return static_cast<int>(mLocations.size()); }
  CString locationCaption(int index) const;
  unsigned int locationNumber(int index) const;
  // The number of the first insertion location; kNoLocation when none.
  unsigned int locationIsertion() const;
  int getLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity* component) const;
  int getFeatureDirection(AcGeVector2d& direction, unsigned int number) const;
  int getStationData(const CString& name, RvSt::ValueType kind, COleVariant& value) const;
  bool isGraphReversed() const;

  // Each takes a plain function or a bound one ({function, context}); null removes the callback.
  void setFeatureGetLocationFunc(LocationCallback f) { mGetLocation = f; }
  void setFeatureGetStationDataFunc(StationDataCallback f) { mGetStationData = f; }
  void setFeatureGetValueFunc(ValueCallback f) { mGetValue = f; }
  void setFeatureGetDirectionFunc(DirectionCallback f) { mGetDirection = f; }
  void setFeatureGetDirectionOnLocationFunc(DirectionOnLocationCallback f) { mGetDirectionOnLocation = f; }
  void setFeatureGetIsGraphReversedFunc(IsGraphReversedCallback f) { mGetIsGraphReversed = f; }
  void setFeatureGetMultiTypeFeatureIndexFunc(MultiTypeIndexCallback f) { mGetMultiTypeIndex = f; }
  void setFeatureGetDataObjectInfoFunc(DataObjectInfoCallback f) { mGetDataObjectInfo = f; }
  const LocationCallback& featureGetLocationFunc() const { return mGetLocation; }
  const ValueCallback& featureGetValueFunc() const { return mGetValue; }
  const DataObjectInfoCallback& featureGetDataObjectInfoFunc() const { return mGetDataObjectInfo; }
  const StationDataCallback& featureGetStationDataFunc() const { return mGetStationData; }
  const DirectionCallback& featureGetDirectionFunc() const { return mGetDirection; }
  const DirectionOnLocationCallback& featureGetDirectionOnLocationFunc() const { return mGetDirectionOnLocation; }
  const IsGraphReversedCallback& featureGetIsGraphReversedFunc() const { return mGetIsGraphReversed; }

  // ---- label state ----
  int isDragged() const { return mDragged; }
  AcGeVector2d getDraggedOffset() const { return mDraggedOffset; }
  void setDraggedParams(int dragged, const AcGeVector2d& offset);
  void resetDraggedParams() { mDragged = 0; }
  int isFlipped() const { return mFlipped; }
  void setIsFlipped(int flipped) { mFlipped = flipped; }
  double rotation() const { return mRotation; }
  void setRotation(double rotation) { mRotation = rotation; }

  // ---- sub-features ----
  // Ownership of the sub-feature passes to the set.
  void multiTypeAppend(RvStFeatureData* feature);
  int multiTypeCount() const { return static_cast<int>(mSubFeatures.size()); }
  RvStFeatureData* multiTypeAt(int index) const;
  int isMultiType() const { return mSubFeatures.empty() ? 0 : 1; }
  int multiTypeCurrentTypeIndex() const;

  // ---- expressions and data ----
  RvDbExpressionStorage* expressionStorage() const { return mStorage.get(); }
  // Attaches a private copy of a stored storage; nothing for a null id or a storage that cannot be opened.
  void expressionStorageAttach(const AcDbObjectId& storageId);
  // Takes ownership of the storage (null detaches) and joins it to this set's callbacks and data.
  void setExpressionStorage(RvDbExpressionStorage* storage, bool loadValues);
  void loadExpressionValues();
  int isSemanticDataExist() const { return mGetDataObjectInfo ? 1 : 0; }
  int isObjectDataExist() const { return mGetDataObjectInfo ? 1 : 0; }
  int getUsedSemanticNumberArray(AcArray<int>& numbers) const;
  int getUsedPropertySetArray(AcArray<AcDbObjectId>& sets) const;

  // ---- clearing ----
  // Values, locations, the storage and the sub-features; callbacks and label state stay.
  void removeAll();
  // Everything removeAll does, and every callback becomes null.
  void clearData();

  // ---- coordinate reference of the label or table being composed (process-wide) ----
  static void coordinateReferenceInit(const RvSt::CoordinateReferenceType& type, const CString& ucsName);
  // Back to world: type, name and transform.
  static void coordinateReferenceClear();
  static RvSt::CoordinateReferenceType coordinateReference();
  static CString coordinateUCSName();
  // The point (z = 0) in coordinates of the reference.
  static AcGePoint2d coordinateTranslate(const AcGePoint2d& point);

private:
  struct RegisteredValue {
    std::unique_ptr<RvStValue> value;
    ValueKind kind = kPlainValue;
    int useInEditor = 0;
  };
  struct Location {
    CString caption;
    unsigned int number = 0;
    int insertion = 0;
  };

  int dataValue(const CString& name, COleVariant& value) const;
  bool dataObject(AcDbObjectId& object) const;

  std::vector<RegisteredValue> mValues;
  std::vector<Location> mLocations;
  int mDragged = 0;
  AcGeVector2d mDraggedOffset;
  int mFlipped = 0;
  double mRotation = kNoRotation;
  LocationCallback mGetLocation;
  ValueCallback mGetValue;
  StationDataCallback mGetStationData;
  DirectionCallback mGetDirection;
  DirectionOnLocationCallback mGetDirectionOnLocation;
  IsGraphReversedCallback mGetIsGraphReversed;
  std::unique_ptr<RvDbExpressionStorage> mStorage;
  std::vector<std::unique_ptr<RvStFeatureData>> mSubFeatures;
  MultiTypeIndexCallback mGetMultiTypeIndex;
  DataObjectInfoCallback mGetDataObjectInfo;
};
