#pragma once
// RvDbSemanticPropertyGroup: a named list of semantic registry property numbers, used to attach several
// semantic properties to an entity at once.
#include "RvDbStyleObject.h"
#include "RvNumberList.h"

class RvRsDataProperty;

class RvDbSemanticPropertyGroup : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbSemanticPropertyGroup);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSemanticPropertyGroup();
  RvDbSemanticPropertyGroup(const RvDbSemanticPropertyGroup& other);
  RvDbSemanticPropertyGroup& operator=(const RvDbSemanticPropertyGroup& other);
  ~RvDbSemanticPropertyGroup() override;

  int count() const;
  int at(int index) const;
  bool append(int number);
  bool append(const RvRsDataProperty* definition);
  bool isExist(int number) const;
  bool movePropertyUp(int index);
  bool movePropertyDown(int index);
  void removeAt(int index);
  void removeAll();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  RvNumberList mNumbers;
};
