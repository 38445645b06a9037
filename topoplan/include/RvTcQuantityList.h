#pragma once
// RvTcQuantityList: what the two material lists share. They list the quantities attached to the objects
// the document selects (by default every kind of object on the named layers and those picked), of the
// quantity numbers chosen, attached in the ways allowed, a length quantity taken by plan or 3D length.
// The record holds the table document's fields, the lists' version (1; a newer one is refused with
// eMakeMeProxy), the numbers and the four switches; none of the setters asks for the table to be built
// again.
#include "RvRsQuantityDefinition.h"
#include "RvTcEntityList.h"
#include "acarray.h"

class RvDbQuantityDataRegistry;
class RvRsQuantityValue;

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
        +[](void* context, const Accepted& pair) { (*static_cast<Take*>(context))(pair); },
        &take);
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
