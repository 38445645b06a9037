#pragma once
// RvDbGeologyElementStyle: the style of engineering-geological elements, an entry of the folder
// "Element_Object_Styles". It has no display components; it says from which source an element's 2D
// hatch colours, its 2D background colour and its 3D colour are taken (rvgoGetElementColors resolves
// the 2D ones).
#include "RvDbObjectStyle.h"

class RvDbGeologyElementStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyElementStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Where a colour comes from.
  enum ColorSourceType : Adesk::Int32 {
    kColorElement = 1,        // the element's own colour
    kColorGeoindex = 2,       // its geological index's colour
    kColorGroundMain = 3,     // its main soil class's colour
    kColorGroundInclude = 4,  // its inclusion soil class's colour
    kColorGrounds = 5,        // main hatch by the main class, inclusion hatch by the inclusion class
    kColorFixed = 6,          // colour index 7
    kColorBackground = 7,     // the drawing's background
  };

  // Hatches by the soil classes, background by the drawing, 3D by the main soil class.
  RvDbGeologyElementStyle();
  RvDbGeologyElementStyle(const RvDbGeologyElementStyle& other);
  ~RvDbGeologyElementStyle() override;
  RvDbGeologyElementStyle& operator=(const RvDbGeologyElementStyle& other);

  // A new style, a copy of this one, in no drawing.
  AcRxObject* clone() const override;
  // eNullObjectPointer (15) without a source, eOk unchanged for the style itself, eNotThatKindOfClass
  // (46) for anything but an element style; otherwise the object style's part and the three sources, eOk.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // Setters store any value; reading replaces what lies outside the valid sets.
  ColorSourceType color2dHatch() const;
  void setColor2dHatch(const ColorSourceType& source);
  ColorSourceType color2dBackground() const;
  void setColor2dBackground(const ColorSourceType& source);
  ColorSourceType color3d() const;
  void setColor3d(const ColorSourceType& source);

  // With references: the elements, the sections and the borehole views of its drawing are redrawn.
  void referenceUpdate() const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record leaves the style as it was. A hatch
  // source other than 1, 2, 5 or 6 reads as 5, a background source outside 1 to 7 as 7, a 3D source
  // outside 1 to 7 as 1.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  ColorSourceType mColor2dHatch = kColorGrounds;
  ColorSourceType mColor2dBackground = kColorBackground;
  ColorSourceType mColor3d = kColorGroundMain;
};
