#pragma once
// RvDbGeologyClassGround: a soil class of the drawing's catalogue, an entry of the folder "Class_Ground"
// of the geology style tree. It holds the two predefined hatch patterns with which a soil is drawn, one
// for the main soil and one for its inclusions, each with its angle (radians), scale and colour.
// Engineering-geological elements name their soil classes by id.
#include "RvCmColor.h"
#include "RvDbStyleObject.h"

class RvDbGeologyClassGround : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyClassGround);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Both patterns "SOLID" at angle 0 and scale 1, both colours index 7.
  RvDbGeologyClassGround();
  RvDbGeologyClassGround(const RvDbGeologyClassGround& other);
  ~RvDbGeologyClassGround() override;
  // The style object's fields and both hatches (the target open for write).
  RvDbGeologyClassGround& operator=(const RvDbGeologyClassGround& other);

  CString hatchMainName() const;
  void setHatchMainName(const CString& name);
  double hatchMainAngle() const;
  void setHatchMainAngle(const double& angle);
  double hatchMainScale() const;
  void setHatchMainScale(const double& scale);
  RvCmColor colorMain() const;
  void setColorMain(const RvCmColor& color);
  CString hatchIncludeName() const;
  void setHatchIncludeName(const CString& name);
  double hatchIncludeAngle() const;
  void setHatchIncludeAngle(const double& angle);
  double hatchIncludeScale() const;
  void setHatchIncludeScale(const double& scale);
  RvCmColor colorInclude() const;
  void setColorInclude(const RvCmColor& color);

  // With references: the borehole views, then the sections of its drawing are redrawn.
  void referenceUpdate() const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record leaves the object as it was; a
  // version-0 record keeps the defaults.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // One pattern with its look.
  struct Hatch {
    CString name = u"SOLID";
    double angle = 0.0;
    double scale = 1.0;
    RvCmColor color;
  };

private:
  Hatch mMain;
  Hatch mInclude;
};
