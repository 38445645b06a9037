#pragma once
// RvDbExpressionStorage: the drawing object that holds the user's named expressions of one style type
// and the names those expressions may reference. A stored storage keeps only its expressions and its
// property names; a private copy made for one composition also gets the drawing's semantic and
// object-data names and the callbacks that give referenced values.
#include <memory>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvRsExpression.h"
#include "RvStCallback.h"
#include "afxdisp.h"

class RvStValue;
class RvStFeatureData;

class RvDbExpressionStorage : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbExpressionStorage);
  static constexpr Adesk::UInt32 kCurrentVersion = 1;

  // Gives a referenced feature value; nonzero on success.
  using GetValueFunc = int (*)(const CString& name, COleVariant& value, const RvStValue* format);
  // Gives the object whose semantic and object data are read; nonzero on success.
  using GetDataObjectInfoFunc = int (*)(AcDbObjectId& object);
  // The callbacks as the storage holds them, plain or bound to their context (those of RvStFeatureData).
  using ValueCallback = RvStCallback<int(const CString& name, COleVariant& value, const RvStValue* format)>;
  using DataObjectInfoCallback = RvStCallback<int(AcDbObjectId& object)>;

  RvDbExpressionStorage();
  RvDbExpressionStorage(const RvDbExpressionStorage& other);
  RvDbExpressionStorage& operator=(const RvDbExpressionStorage& other);
  ~RvDbExpressionStorage() override;

  int count() const;
  // Null for an empty or taken name (without regard to case); "_" is put in front of a name without it.
  RvRsExpression* append(const CString& name);
  RvRsExpression* at(int index) const;
  RvRsExpression* at(const CString& name) const;
  bool isExist(const CString& name) const;
  void removeAt(int index);
  void removeAt(const CString& name);
  void removeLast();
  void removeAll();

  int propertyCount() const;
  bool propertyAppend(const CString& name);
  CString propertyAt(int index) const;
  bool propertyIsExist(const CString& name) const;

  const ValueCallback& expressionGetValueFunc() const { return mGetValue; }
  void setExpressionGetValueFunc(ValueCallback func) { mGetValue = func; }
  const DataObjectInfoCallback& expressionGetDataObjectInfoFunc() const { return mGetDataObject; }
  void setExpressionGetDataObjectInfoFunc(DataObjectInfoCallback func) { mGetDataObject = func; }

  // Evaluates the named expression into a double; false (value left) for a missing or failing one.
  bool calculateValue(const CString& name, COleVariant& value);

  // Fills the property list (plain values; String values only with strings) and the callbacks from a
  // feature data set, and the drawing's data names when the set names a data object.
  void initExpressionProperties(const RvStFeatureData& featureData, bool withStrings);

  bool isSemanticDataExist() const;
  bool semanticDataPropertyIsExist(const CString& name) const;
  bool isObjectDataExist() const;
  bool objectDataPropertyIsExist(const CString& name) const;
  AcDbObjectIdArray& arrayObjectDataPropertySetId() { return mObjectDataSets; }
  // The name lists a private copy gets from the drawing (exact names "SD:..." and "OD:set:property").
  void semanticNameAppend(const CString& name) { mSemanticNames.append(name); }
  void objectDataNameAppend(const CString& name) { mObjectDataNames.append(name); }
  // Appends the expression names of the integer and real properties of the sets in the set id list.
  void appendObjectDataNames();
  // Appends the expression names of the integer and real properties of the working drawing's
  // semantic registry.
  void appendSemanticNames();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void copyExpressionsFrom(const RvDbExpressionStorage& other);
  int indexOf(const CString& name) const;

  std::vector<std::unique_ptr<RvRsExpression>> mExpressions;
  AcArray<CString> mPropertyNames;
  AcArray<CString> mSemanticNames;
  AcDbObjectIdArray mObjectDataSets;
  AcArray<CString> mObjectDataNames;
  ValueCallback mGetValue;
  DataObjectInfoCallback mGetDataObject;
};
