#pragma once
// RvRsProfileLabel: the override record of one label a profile label generator draws (its label style,
// visibility, pinned flag and offset, all from the label record base). It files only a version of its
// own; the label fields stay in memory.
#include "RvRsLabel.h"

class RvRsProfileLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsProfileLabel(AcDbObject* owner = nullptr);
  RvRsProfileLabel(const RvRsProfileLabel& other);
  ~RvRsProfileLabel() override;
  RvRsProfileLabel& operator=(const RvRsProfileLabel& other);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301); a missing version the read error.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};
