#pragma once
// RvRsCrossSectionPoint: one point of a cross section, given by its offset across the sample line and
// its elevation, with a code (unique in its section without regard to case, as far as setCode is used),
// a description and a visibility flag. A record of its cross section, which owns it, keeps the points
// in offset order and files them; moving a point re-sorts its section.
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "gepnt2d.h"

class AcGiWorldDraw;
class RvDbCrossSection;
class RvDbSectionStylePoint;
class RvDbSectionView;

class RvRsCrossSectionPoint : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvRsCrossSectionPoint(double offset = 0.0, double elevation = 0.0, AcDbObject* owner = nullptr);
  RvRsCrossSectionPoint(const RvRsCrossSectionPoint& other);
  ~RvRsCrossSectionPoint() override;
  RvRsCrossSectionPoint& operator=(const RvRsCrossSectionPoint& other);

  // The owner object as a cross section; null without one or for an owner of another class.
  RvDbCrossSection* ownerSection() const;

  CString code() const;
  // False, nothing changed, for an empty code, the own code in any letter case, or a code another point
  // of the owning section carries in any letter case.
  bool setCode(const CString& code);
  CString description() const;
  void setDescription(const CString& description);
  // (offset, elevation); (-1e20, -1e20) marks a point without position.
  AcGePoint2d position() const;
  double offset() const;
  double elevation() const;
  bool visibility() const;
  void setVisibility(bool visible);
  // Stores the elevation; the order is not touched. True.
  bool setElevation(double elevation);
  // Store the value, then the owning section re-sorts its points. True.
  bool setOffset(double offset);
  bool setPosition(const AcGePoint2d& position);

  // The point in the view by a point style: a circle and a line down to the view's datum, each when its
  // component is shown (2D or 3D components by the view); nothing for a point without position.
  void drawObject(AcGiWorldDraw* draw, RvDbSectionStylePoint* style, RvDbSectionView* view) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy (301); a damaged record the filer's error, the point unchanged.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  void resortOwner();

  CString mCode;
  CString mDescription;
  AcGePoint2d mPosition;
  bool mVisibility = true;
};
