#pragma once
// RvRsSectionViewBand: one data band of a section view, a strip stacked above or below the view's grid
// in which values of the view's cross sections are written. It names its band style, chooses the cross
// sections it shows by their names (section codes), keeps its gap to the band before it and a style
// selector, and knows its neighbours in its band set's list, which the set links. Its owner object is
// the band set, or the section view whose band set holds it.
#include "RvRsObject.h"
#include "RvRsStyleSelector.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "acarray.h"
#include "geblok2d.h"
#include "gepnt2d.h"

class AcGiWorldDraw;

class RvDbSectionView;
class RvDbSectionViewBandSet;

class RvRsSectionViewBand : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  enum BandLocation : Adesk::UInt8 {
    kBandTop = 0,     // stacked upwards from the view's maximum elevation
    kBandBottom = 1,  // stacked downwards from the view's datum
  };
  enum BandType : Adesk::UInt8 {
    kBandSectionData = 0,     // offsets and elevations of one or two sections
    kBandSectionSegment = 1,  // grades of the segments of one section
  };

  // Visible, no style, no gap; above the grid until a band set takes it.
  explicit RvRsSectionViewBand(BandType type = kBandSectionData);
  // Without owner; every field but the neighbours, which the band set links.
  RvRsSectionViewBand(const RvRsSectionViewBand& other);
  ~RvRsSectionViewBand() override;
  // Every field and the style selector; the neighbour links stay as they are.
  RvRsSectionViewBand& operator=(const RvRsSectionViewBand& other);

  BandLocation location() const;
  BandType type() const;
  // "Данные сечения", "Сегменты сечения"; empty for another type.
  CString typeString() const;
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId style() const;
  void setStyle(const AcDbObjectId& id);
  CString description() const;
  void setDescription(const CString& description);
  // Drawing units between this band and the one before it (or the grid).
  double gap() const;
  void setGap(double gap);
  CString sectionCode1() const;
  void setSectionCode1(const CString& name);
  CString sectionCode2() const;
  void setSectionCode2(const CString& name);
  // Drawing units: the thinning distance of the values a section-data band writes.
  double weeding() const;
  void setWeeding(double weeding);
  RvRsStyleSelector& styleSelector();
  const RvRsStyleSelector& styleSelector() const;
  RvRsSectionViewBand* prevBand() const { return mPrev; }
  RvRsSectionViewBand* nextBand() const { return mNext; }

  // The owner when it is exactly a section view; null otherwise.
  RvDbSectionView* ownerSectionView() const;
  // The owner when it is exactly a band set, the owner view's band set; null otherwise.
  RvDbSectionViewBandSet* ownerBandSet() const;
  // The band and its style selector answer to the owner.
  void setOwnerDbObject(AcDbObject* owner) override;

  // The height of the band's style; 0 when the style does not open.
  double height() const;
  // The band's rectangle in the drawing: stacked `gap` beyond the band before it, or beyond the owner
  // view's maximum (upper list) or datum (lower list) over the view's width; an empty box at the origin
  // without a view.
  AcGeBoundBlock2d acadBound() const;
  double top() const;
  double bottom() const;
  // The frame and title through the band style, then (when visible) the values through the style of
  // the band's type; nothing unless the owner is a section view. The marker counter and both snap lists
  // go on to the style.
  virtual void worldDraw(AcGiWorldDraw* worldDraw, int& marker, AcArray<AcGePoint2d>& starts,
                         AcArray<AcGePoint2d>& ends);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Versions 1 (without the style selector, which keeps its contents) and 2; a newer one gives
  // eMakeMeProxy (301). A damaged record leaves the band as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvDbSectionViewBandSet;

  struct Fields {
    BandLocation location = kBandTop;
    BandType type = kBandSectionData;
    bool visibility = true;
    AcDbObjectId style;
    CString description;
    double gap = 0.0;
    CString sectionCode1;
    CString sectionCode2;
    double weeding = 0.0;
  };
  Fields mFields;
  RvRsStyleSelector mStyleSelector;
  RvRsSectionViewBand* mPrev = nullptr;
  RvRsSectionViewBand* mNext = nullptr;
};
