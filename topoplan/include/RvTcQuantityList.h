#pragma once
// RvTcQuantityList: what the two material lists share. They list the quantities attached to the objects
// the document selects (by default every kind of object on the named layers and those picked), of the
// quantity numbers chosen, attached in the ways allowed, a length quantity taken by plan or 3D length.
// The record holds the table document's fields, the lists' version (1; a newer one is refused with
// eMakeMeProxy), the numbers and the four switches; none of the setters asks for the table to be built
// again.
#include <vector>

#include "RvRsQuantityDefinition.h"
#include "RvTcEntityList.h"
#include "acarray.h"

class RvDbQuantityDataRegistry;
class RvDbTableStyle;
class RvRsQuantityValue;
class RvStValue;

class RvTcQuantityList : public RvTcEntityList {
public:
  ~RvTcQuantityList() override = default;

  void setMaterialTypes(const AcArray<int>& numbers);
  AcArray<int> materialTypes() const;
  void setAllowedAttachTypes(int count, int length, int area);
  void allowedAttachTypes(int& count, int& length, int& area) const;
  void setCalcLineByLength(int byLength);
  int calcLineByLength() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  RvTcQuantityList(const ACHAR* name);
  RvTcQuantityList(const RvTcQuantityList& other) = default;
  RvTcQuantityList& operator=(const RvTcQuantityList& other);

  // One accepted pair of a definition and a selected object.
  struct Accepted {
    const RvRsQuantityDefinition* definition;
    AcDbObjectId objectId;
    const RvRsQuantityValue* value;
    double quantity;
  };
  // Selects the objects again and calls `take` for every accepted pair: the definitions in registry order
  // whose numbers are listed, for each the objects in selection order. False, with nothing called, when
  // the drawing's quantity registry does not open.
  template <class Take>
  bool forEachAccepted(Take&& take) const {
    updateFeatureEntityIdArrayBeforeStartCreate();
    return visitAccepted(
        +[](void* context, const Accepted& pair) { (*static_cast<Take*>(context))(pair); }, &take);
  }

  // The summary's two switches after the shared fields; the detailed list files none.
  virtual Acad::ErrorStatus writeOwnFields(AcDbDwgFiler*) const { return Acad::eOk; }
  virtual Acad::ErrorStatus readOwnFields(AcDbDwgFiler*) { return Acad::eOk; }

private:
  bool visitAccepted(void (*take)(void* context, const Accepted& pair), void* context) const;
  bool isAllowed(RvSt::QuantityAttachType type) const;

  AcArray<int> mMaterialTypes;
  bool mAllowCount = true;
  bool mAllowLength = true;
  bool mAllowArea = true;
  bool mLineByLength = true;
};

// RvTcQuantityRows<List>: the row protocol of a material list, written once for both: the count of its rows
// (built to be counted), the list bound to a style's values, the rows built when a table starts and dropped
// when it is finished, and the value of the row being written. The list builds its rows (buildRows, false
// when the registry does not open), keeps them in feature_table_data, publishes a row's values
// (layout_FeatureGetValueByItem) and binds its values to a style (connectToTableStyleData with the list).
template <class List>
class RvTcQuantityRows : public RvTcQuantityList {
public:
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  // False, with no rows, when the drawing's quantity registry does not open.
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;
  const auto& tableItems() const { return list().feature_table_data; }

protected:
  using RvTcQuantityList::RvTcQuantityList;
  RvTcQuantityRows(const RvTcQuantityRows& other) = default;
  RvTcQuantityRows& operator=(const RvTcQuantityRows& other) = default;

  // The value of the row the list (null: none) is writing.
  static int layout_FeatureGetValue(const List* list, const CString& name, COleVariant& value, const RvStValue* format);

private:
  const List& list() const { return static_cast<const List&>(*this); }
};
