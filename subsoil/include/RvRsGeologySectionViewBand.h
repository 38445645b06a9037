#pragma once
// RvRsGeologySectionViewBand: one data band of a geology section view, a strip above or below the view's
// frame drawn by its band style. It stacks itself a gap beyond its inner neighbour (or the frame) and
// takes its height from its style. Bands live in the lists of a band set, which sets their location,
// neighbour links and owner.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "geblok2d.h"
#include "gepnt2d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class RvDbGeologySectionView;
class RvDbGeologySectionViewBandSet;

class RvRsGeologySectionViewBand : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  enum BandType : Adesk::UInt8 { kBandSectionData = 0 };
  enum BandLocation : Adesk::UInt8 { kBandTop = 0, kBandBottom = 1 };
  static constexpr double kDefaultWeeding = 100.0;

  explicit RvRsGeologySectionViewBand(BandType type = kBandSectionData);
  // The filed fields; the copy has no owner and no neighbours.
  RvRsGeologySectionViewBand(const RvRsGeologySectionViewBand& other);
  ~RvRsGeologySectionViewBand() override;
  RvRsGeologySectionViewBand& operator=(const RvRsGeologySectionViewBand& other);

  BandType type() const;
  BandLocation location() const;
  // "Данные разреза" for the section data band, empty for another code.
  CString typeString() const;
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId style() const;
  void setStyle(const AcDbObjectId& id);
  CString description() const;
  void setDescription(const CString& description);
  double gap() const;
  void setGap(double gap);
  double weeding() const;
  void setWeeding(double weeding);
  RvRsGeologySectionViewBand* prevBand() const { return mPrev; }
  RvRsGeologySectionViewBand* nextBand() const { return mNext; }

  // The height of the band's style; 0 when it does not open as a band style.
  double height() const;
  // The band's drawing box, stacked on its inner neighbour or the frame; the empty box at the origin for a
  // band in no view.
  AcGeBoundBlock2d acadBound() const;
  double bottom() const;
  RvDbGeologySectionViewBandSet* ownerBandSet() const;
  RvDbGeologySectionView* ownerSectionView() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; a refused record keeps its fields.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // The border and title through the band style, then the data of a visible section data band; nothing
  // for a band in no view or whose style does not open.
  virtual void worldDraw(AcGiWorldDraw* worldDraw, int& counter, AcArray<AcGePoint2d>& starts,
                         AcArray<AcGePoint2d>& ends);

private:
  friend class RvDbGeologySectionViewBandSet;
  // The lower and upper drawing Y of the band.
  void verticalBounds(const RvDbGeologySectionView& view, double& low, double& high) const;

  Adesk::UInt8 mLocation = kBandTop;
  Adesk::UInt8 mType;
  bool mVisibility = true;
  AcDbObjectId mStyle;
  CString mDescription;
  double mGap = 0.0;
  double mWeeding = kDefaultWeeding;
  RvRsGeologySectionViewBand* mPrev = nullptr;
  RvRsGeologySectionViewBand* mNext = nullptr;
};
