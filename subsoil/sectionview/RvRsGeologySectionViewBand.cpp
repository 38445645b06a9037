#include "RvRsGeologySectionViewBand.h"

#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "dbfiler.h"
#include "rvdbaudit.h"

RvRsGeologySectionViewBand::RvRsGeologySectionViewBand(BandType type) : mType(type) {}

RvRsGeologySectionViewBand::RvRsGeologySectionViewBand(const RvRsGeologySectionViewBand& other) : RvRsObject() {
  *this = other;
}

RvRsGeologySectionViewBand::~RvRsGeologySectionViewBand() = default;

RvRsGeologySectionViewBand& RvRsGeologySectionViewBand::operator=(const RvRsGeologySectionViewBand& other) {
  if (&other == this) return *this;
  mLocation = other.mLocation;
  mType = other.mType;
  mVisibility = other.mVisibility;
  mStyle = other.mStyle;
  mDescription = other.mDescription;
  mGap = other.mGap;
  mWeeding = other.mWeeding;
  return *this;
}

RvRsGeologySectionViewBand::BandType RvRsGeologySectionViewBand::type() const {
  assertReadEnabled();
  return static_cast<BandType>(mType);
}
RvRsGeologySectionViewBand::BandLocation RvRsGeologySectionViewBand::location() const {
  assertReadEnabled();
  return static_cast<BandLocation>(mLocation);
}
CString RvRsGeologySectionViewBand::typeString() const {
  assertReadEnabled();
  return mType == kBandSectionData ? CString(u"Данные разреза") : CString();
}
bool RvRsGeologySectionViewBand::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsGeologySectionViewBand::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}
AcDbObjectId RvRsGeologySectionViewBand::style() const {
  assertReadEnabled();
  return mStyle;
}
void RvRsGeologySectionViewBand::setStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyle = id;
}
CString RvRsGeologySectionViewBand::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsGeologySectionViewBand::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
double RvRsGeologySectionViewBand::gap() const {
  assertReadEnabled();
  return mGap;
}
void RvRsGeologySectionViewBand::setGap(double gap) {
  assertWriteEnabled();
  mGap = gap;
}
double RvRsGeologySectionViewBand::weeding() const {
  assertReadEnabled();
  return mWeeding;
}
void RvRsGeologySectionViewBand::setWeeding(double weeding) {
  assertWriteEnabled();
  mWeeding = weeding;
}

double RvRsGeologySectionViewBand::height() const {
  rvgo::Opened<RvDbGeologySectionViewBandStyle> style(mStyle);
  return style ? style->height() : 0.0;
}

RvDbGeologySectionViewBandSet* RvRsGeologySectionViewBand::ownerBandSet() const {
  AcDbObject* owner = ownerDbObject();
  if (auto* set = RvDbGeologySectionViewBandSet::cast(owner)) return set;
  if (RvDbGeologySectionView* view = ownerSectionView()) return &view->bandSet();
  return nullptr;
}

RvDbGeologySectionView* RvRsGeologySectionViewBand::ownerSectionView() const {
  AcDbObject* owner = ownerDbObject();
  return owner != nullptr && owner->isA() == RvDbGeologySectionView::desc()
             ? static_cast<RvDbGeologySectionView*>(owner)
             : nullptr;
}

void RvRsGeologySectionViewBand::verticalBounds(const RvDbGeologySectionView& view, double& low, double& high) const {
  const double h = height(), g = mGap;
  if (mPrev == nullptr) {
    if (mLocation == kBandTop) {
      const double top = view.transToAcadForGeology(view.startStation(), view.endElevation()).y;
      low = top + g;
      high = top + g + h;
    } else {
      const double bottom = view.transToAcadForGeology(view.startStation(), view.startElevation()).y;
      low = bottom - g - h;
      high = bottom - g;
    }
    return;
  }
  double prevLow = 0.0, prevHigh = 0.0;
  mPrev->verticalBounds(view, prevLow, prevHigh);
  if (mLocation == kBandTop) {
    low = prevLow + mPrev->height() + g;
    high = prevHigh + h + g;
  } else {
    low = prevLow - (h + g);
    high = prevHigh - (mPrev->height() + g);
  }
}

AcGeBoundBlock2d RvRsGeologySectionViewBand::acadBound() const {
  const RvDbGeologySectionView* view = ownerSectionView();
  if (view == nullptr) return AcGeBoundBlock2d(AcGePoint2d::kOrigin, AcGePoint2d::kOrigin);
  double low = 0.0, high = 0.0;
  verticalBounds(*view, low, high);
  const double left = view->transToAcadForGeology(view->startStation(), view->startElevation()).x;
  const double right = view->transToAcadForGeology(view->endStation(), view->startElevation()).x;
  return AcGeBoundBlock2d(AcGePoint2d(left, low), AcGePoint2d(right, high));
}

double RvRsGeologySectionViewBand::bottom() const { return acadBound().minPoint().y; }

Acad::ErrorStatus RvRsGeologySectionViewBand::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mLocation);
  filer->writeUInt8(mType);
  filer->writeBool(mVisibility);
  filer->writeHardPointerId(AcDbHardPointerId(mStyle));
  filer->writeString(mDescription);
  filer->writeDouble(mGap);
  filer->writeDouble(mWeeding);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionViewBand::dwgInFields(AcDbDwgFiler* filer) {
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es;
  Adesk::UInt8 location = 0, type = 0;
  bool visible = true;
  AcDbObjectId style;
  CString description;
  double gap = 0.0, weeding = 0.0;
  in.read(location).read(type).read(visible).read(style, RvDbGeologySectionViewBandStyle::desc()).read(description);
  in.measure(gap).measure(weeding);
  // A band of no kind is a damaged record, refused; one above or below the view, else set below and said.
  if (in.ok() && type != kBandSectionData) in.refuse();
  if (!in.ok()) return in.status();
  Adesk::Int32 side = location;
  if (!rvdbMendInteger(filer, u"a band's place", side, kBandTop, kBandBottom, kBandBottom, u"below the view"))
    return Acad::eDwgObjectImproperlyRead;
  location = static_cast<Adesk::UInt8>(side);
  mLocation = location;
  mType = type;
  mVisibility = visible;
  mStyle = style;
  mDescription = description;
  mGap = gap;
  mWeeding = weeding;
  return Acad::eOk;
}

void RvRsGeologySectionViewBand::worldDraw(AcGiWorldDraw* worldDraw, int& counter, AcArray<AcGePoint2d>& starts,
                                           AcArray<AcGePoint2d>& ends) {
  RvDbGeologySectionView* view = ownerSectionView();
  if (view == nullptr) return;
  const AcGeBoundBlock2d box = acadBound();
  {
    // A band whose style does not open draws nothing, as its height is 0.
    rvgo::Opened<RvDbGeologySectionViewBandStyle> style(mStyle);
    if (!style) return;
    style->drawBandBorder(worldDraw, view, this, box.minPoint(), box.maxPoint(), counter, starts, ends);
  }
  if (!mVisibility || mType != kBandSectionData) return;
  rvgo::Opened<RvDbGeologySectionViewBandStyleSection> section(mStyle);
  if (!section) return;
  section->drawBand(worldDraw, box.minPoint().y, view);
}
