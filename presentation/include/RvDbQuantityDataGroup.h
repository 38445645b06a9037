#pragma once
// RvDbQuantityDataGroup: a named list of quantity definition numbers, so that a whole group of
// quantities can be attached to a drawing object at once. The registry is not consulted.
#include "RvDbStyleObject.h"
#include "RvNumberList.h"

class RvRsQuantityDefinition;

class RvDbQuantityDataGroup : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbQuantityDataGroup);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbQuantityDataGroup();
  RvDbQuantityDataGroup(const RvDbQuantityDataGroup& other);
  RvDbQuantityDataGroup& operator=(const RvDbQuantityDataGroup& other);
  ~RvDbQuantityDataGroup() override;

  int count() const;
  int at(int index) const;
  // False when the number is already listed.
  bool append(int number);
  bool append(const RvRsQuantityDefinition* definition);
  bool isExist(int number) const;
  bool moveDefinitionUp(int index);
  bool moveDefinitionDown(int index);
  void removeAt(int index);
  void removeAll();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  RvNumberList mNumbers;
};
