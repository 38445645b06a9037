#pragma once
// RvDbLabelSet: the base of every module's label set, a styled object of the style tree that groups
// the label generators and settings a module draws along its objects. It adds only a version of its
// own to the filing, after which the modules' sets file their data.
#include "RvDbStyleObject.h"

class RvDbLabelSet : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbLabelSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbLabelSet();
  RvDbLabelSet(const RvDbLabelSet& other);
  ~RvDbLabelSet() override;
  RvDbLabelSet& operator=(const RvDbLabelSet& other);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};
