#pragma once
// AcDbFcf: a feature control frame of a DXF file (TOLERANCE), kept with its groups as read (3 its
// dimension style, 10 its insertion point, 1 its text, 11 its direction, 210 its normal) and drawn by
// them. The text's rows are its lines, each row's boxes its parts between "%%v"; a font's switch
// ("{\Fgdt;j}") shows its characters. The text is as high as the style's texts (DIMTXT by DIMSCALE),
// each box twice that, each as wide as its text and a text height more (no narrower than it is high);
// the first row's middle stands on the insertion point, its left side there, the others below it.
// Moved, turned or mirrored, its insertion point and direction go with it; scaled, its size stays its
// style's.
#include <string>
#include <vector>

#include "rvdbkeptgroups.h"

class AcDbFcf : public RvDbKeptGroupsEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbFcf);
  AcDbFcf();

  // The text as the file gives it.
  std::u16string text() const;
  AcGePoint3d location() const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  std::vector<RvDbGroupRole> groupRoles() const override;
};
