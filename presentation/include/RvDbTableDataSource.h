#pragma once
// RvDbTableDataSource: a stored set of drawing objects that a table lists as one item: the objects of
// the listed kinds on the listed layers, plus chosen objects of those kinds. It works out the objects
// the set holds and totals their count, 3D length and area.
#include "RvDbStyleObject.h"
#include "RvStFrameworkTypes.h"

class RvDbTableDataSource : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataSource);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbTableDataSource();
  RvDbTableDataSource(const RvDbTableDataSource& other);
  RvDbTableDataSource& operator=(const RvDbTableDataSource& other);
  ~RvDbTableDataSource() override;

  CString sourceText() const;
  void setSourceText(const CString& text);
  AcArray<RvSt::EntityType> sourceObjectTypeArray() const;
  void setSourceObjectTypeArray(const AcArray<RvSt::EntityType>& kinds);
  AcArray<CString> sourceObjectLayerArray() const;
  void setSourceObjectLayerArray(const AcArray<CString>& layers);
  AcDbObjectIdArray sourceObjectIdArray() const;
  void setSourceObjectIdArray(const AcDbObjectIdArray& ids);
  void sourceObjectIdArrayAppend(const AcDbObjectIdArray& ids);
  void sourceObjectIdArrayRemove(const AcDbObjectIdArray& ids);
  AcDbObjectIdArray featureEntityIds() const;

  void updateFeatureEntity();
  int totalCount() const;
  double totalLength() const;
  double totalArea() const;

  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Area for a non-zero kind, 3D length otherwise; objects without one add nothing.
  double totalValue(int kind) const;

private:
  CString mSourceText;
  AcArray<RvSt::EntityType> mTypes;
  AcArray<CString> mLayers;
  AcDbObjectIdArray mIds;
  AcDbObjectIdArray mFeatureEntityIds;
};
