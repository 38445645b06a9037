#pragma once
// RvRsProfileViewBand: one data band of a profile view, a strip of fixed height above or below the
// view's frame in which a band style writes data along the stations. The record says which kind of
// band it is, which style draws it, which profiles and alignment it shows, over which station range,
// and how far it stands from its neighbour. Bands live in the lists of a band set, which keeps their
// neighbour links and location.
#include "RvRsObject.h"
#include "RvRsStyleSelector.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "geblok2d.h"
#include "gepnt2d.h"

class AcGiWorldDraw;
class RvDbProfile;
class RvDbProfileView;
class RvDbProfileViewBandSet;

class RvRsProfileViewBand : public RvRsObject {
public:
  enum BandType : Adesk::UInt8 {
    kBandProfileData = 0,
    kBandVerticalGeometry = 1,
    kBandHorizontalGeometry = 2,
    kBandStationData = 3,
    kBandErrorControl = 4,
  };
  enum BandLocation : Adesk::UInt8 { kBandTop = 0, kBandBottom = 1 };

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 5;

  explicit RvRsProfileViewBand(BandType type = kBandProfileData);
  // Starts with no owner and no neighbours, then assigns.
  RvRsProfileViewBand(const RvRsProfileViewBand& other);
  ~RvRsProfileViewBand() override;
  // Copies every filed field and the transient error lists; never the owner or the neighbours.
  RvRsProfileViewBand& operator=(const RvRsProfileViewBand& other);

  BandType type() const;
  BandLocation location() const;
  // The kind's name; empty for a kind outside the known ones.
  CString typeString() const;

  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId style() const;
  void setStyle(const AcDbObjectId& id);
  CString description() const;
  void setDescription(const CString& text);
  double gap() const;
  void setGap(double gap);
  // The height of the band's style; 0 when the style does not open as a band style.
  double height() const;

  // The ids when null or opening as the expected class; the null id otherwise.
  AcDbObjectId alignment() const;
  void setAlignment(const AcDbObjectId& id);
  AcDbObjectId profile1() const;
  void setProfile1(const AcDbObjectId& id);
  AcDbObjectId profile2() const;
  void setProfile2(const AcDbObjectId& id);
  bool useAliasProfile1() const;
  void setUseAliasProfile1(bool use);
  CString aliasProfile1() const;
  void setAliasProfile1(const CString& name);
  bool useAliasProfile2() const;
  void setUseAliasProfile2(bool use);
  CString aliasProfile2() const;
  void setAliasProfile2(const CString& name);

  bool useStartStation() const;
  void setUseStartStation(bool use);
  double startStation() const;
  void setStartStation(double station);
  bool useEndStation() const;
  void setUseEndStation(bool use);
  double endStation() const;
  void setEndStation(double station);
  double weeding() const;
  void setWeeding(double weeding);

  // The single name when the list holds exactly one; empty otherwise.
  CString stationDataName() const;
  // The list becomes that one name; an empty name leaves the list empty.
  void setStationDataName(const CString& name);
  AcArray<CString>& stationDataNameArray();
  // "<НЕТ ЗНАЧЕНИЯ>" for an empty list; the single name for a station-data band; else all names
  // joined with "; ".
  CString stationDataNameString() const;
  RvRsStyleSelector& styleSelector();

  // Filled by the error-control band style while it draws; never filed.
  AcArray<int>& errorGsMarkerArray() { return mErrorMarkers; }
  AcArray<CString>& errorStringArray() { return mErrorStrings; }

  // The profiles the band really shows: through the owning band set's alias when the band uses one
  // (the null id without a band set or for an unknown alias), else its own id.
  AcDbObjectId profile1Work() const;
  AcDbObjectId profile2Work() const;
  // The owner when it is exactly a band set, the view's band set when it is exactly a view; else null.
  RvDbProfileViewBandSet* ownerBandSet() const;
  // The owner when it is exactly a profile view; else null.
  RvDbProfileView* ownerProfileView() const;
  // The band's rectangle beside the owning view's frame, stacked outwards from its neighbours; an
  // empty (reset) block when the band has no owning view.
  AcGeBoundBlock2d acadBound() const;
  // The smallest y of the rectangle.
  double bottom() const;
  // The border through the band style, then (when visible) the content by the style of the kind. Draws
  // nothing without an owning view or when the style does not open.
  void worldDraw(AcGiWorldDraw* worldDraw, int& marker, AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);

  RvRsProfileViewBand* prevBand() const { return mPrev; }
  RvRsProfileViewBand* nextBand() const { return mNext; }

  void setOwnerDbObject(AcDbObject* owner) override;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged or newer record leaves the band as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvDbProfileViewBandSet;
  // The content of a horizontal-geometry band: its alignment held by the drawing context meanwhile.
  void drawHorizontalGeometry(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double bottomY, double from, double to);
  // The contents of the other kinds; each draws nothing when what it needs does not open.
  void drawProfileData(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double bottomY, double from, double to);
  // Vertical geometry, station data and error control: the working profile with its alignment held by
  // the drawing context for the view.
  void drawOnProfile(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double bottomY, double from, double to);
  void drawStationData(AcGiWorldDraw* worldDraw, RvDbProfileView* view, RvDbProfile* profile, double bottomY,
                       double from, double to);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  BandLocation mLocation = kBandTop;
  BandType mType = kBandProfileData;
  bool mVisibility = true;
  AcDbObjectId mStyle;
  CString mDescription;
  double mGap = 0.0;
  AcDbObjectId mAlignment;
  AcDbObjectId mProfile1;
  bool mUseAliasProfile1 = false;
  CString mAliasProfile1;
  AcDbObjectId mProfile2;
  bool mUseAliasProfile2 = false;
  CString mAliasProfile2;
  bool mUseStartStation = false;
  double mStartStation = 0.0;
  bool mUseEndStation = false;
  double mEndStation = 0.0;
  double mWeeding = 0.0;
  AcArray<CString> mStationDataNames;
  RvRsStyleSelector mStyleSelector;
  AcArray<int> mErrorMarkers;
  AcArray<CString> mErrorStrings;
  RvRsProfileViewBand* mPrev = nullptr;
  RvRsProfileViewBand* mNext = nullptr;
};
