#pragma once
// RvDbLabelSet: the common base of the label sets of the object modules (and of band sets that reuse
// it). It adds no data: it gives all label sets one run-time class and a version of their own in the
// filing, after which the subclasses file their own data.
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
