// Where a band of a profile view stands and how it is drawn: the working profiles through the band
// set's aliases, the band's rectangle stacked outwards from the frame, its border and its content.
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbTreeNode.h"
#include "RvPfStyleManager.h"
#include "RvRsProfileStationData.h"
#include "RvMtProfile.h"
#include "RvRsProfileViewBand.h"
#include "dbmain.h"

namespace {

// A profile opened for read as the horizontal-geometry band reads its elevations; closed with the holder.
class RvPfBandProfileReader : public RvPfElevationSource {
public:
  explicit RvPfBandProfileReader(const AcDbObjectId& id) {
    // A null id is not opened at all, and a failed open resets the pointer, so the destructor
    // closes only a profile that really opened.
    if (!id.isNull() && acdbOpenObject(mProfile, id, AcDb::kForRead) != Acad::eOk) mProfile = nullptr;
  }
  ~RvPfBandProfileReader() override {
    if (mProfile != nullptr) mProfile->close();
  }
  // A copy would close the same profile a second time.
  RvPfBandProfileReader(const RvPfBandProfileReader&) = delete;
  RvPfBandProfileReader& operator=(const RvPfBandProfileReader&) = delete;

  // Uses mProfile without a test, so it may be called only on what source() returned, which is
  // null when the profile did not open.
  double elevationAt(double station) const override { return mProfile->elevationAt(station); }
  // This source when the profile opened, else null.
  const RvPfElevationSource* source() const { return mProfile != nullptr ? this : nullptr; }

private:
  RvDbProfile* mProfile = nullptr;
};

// An object opened for read as the class, closed with the holder; null when the id does not open so.
template <class Object>
class RvPfBandOpened {
public:
  explicit RvPfBandOpened(const AcDbObjectId& id) {
    // The typed open also fails for an object of another class, so get() returns null for a wrong
    // class just as for a missing object.
    if (!id.isNull() && acdbOpenObject(mObject, id, AcDb::kForRead) != Acad::eOk) mObject = nullptr;
  }
  ~RvPfBandOpened() {
    if (mObject != nullptr) mObject->close();
  }
  RvPfBandOpened(const RvPfBandOpened&) = delete;
  RvPfBandOpened& operator=(const RvPfBandOpened&) = delete;
  Object* get() const { return mObject; }

private:
  Object* mObject = nullptr;
};

// The band style of the id opened for read as the class; null when it does not open so.
template <class Style>
Style* openBandStyleForRead(const AcDbObjectId& id) {
  // Nothing closes this style at the end of a scope, unlike RvPfBandOpened; a caller that gets a
  // non-null pointer has to close it.
  Style* style = nullptr;
  if (id.isNull() || acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return style;
}

}  // namespace

// With the alias switched on, the name is looked up in the owner's band set and the stored id is
// not used as a fallback. A band without such an owner therefore gives null, even if mProfile1 is
// set.
AcDbObjectId RvRsProfileViewBand::profile1Work() const {
  assertReadEnabled();
  if (!mUseAliasProfile1) return profile1();
  RvDbProfileViewBandSet* set = ownerBandSet();
  return set != nullptr ? set->aliasProfileAt(mAliasProfile1) : AcDbObjectId::kNull;
}

AcDbObjectId RvRsProfileViewBand::profile2Work() const {
  assertReadEnabled();
  if (!mUseAliasProfile2) return profile2();
  RvDbProfileViewBandSet* set = ownerBandSet();
  return set != nullptr ? set->aliasProfileAt(mAliasProfile2) : AcDbObjectId::kNull;
}

// A band belongs either to a stand-alone band set or to a view that contains one. The class is
// compared exactly, which justifies the static casts but also means that an owner of a derived
// class is not recognised. The result points to the owner or into it, so the caller must not close
// or delete it.
RvDbProfileViewBandSet* RvRsProfileViewBand::ownerBandSet() const {
  AcDbObject* owner = ownerDbObject();
  if (owner == nullptr) return nullptr;
  if (owner->isA() == RvDbProfileViewBandSet::desc()) return static_cast<RvDbProfileViewBandSet*>(owner);
  if (owner->isA() == RvDbProfileView::desc()) return &static_cast<RvDbProfileView*>(owner)->bandSet();
  return nullptr;
}

RvDbProfileView* RvRsProfileViewBand::ownerProfileView() const {
  AcDbObject* owner = ownerDbObject();
  if (owner == nullptr || owner->isA() != RvDbProfileView::desc()) return nullptr;
  return static_cast<RvDbProfileView*>(owner);
}

// The first band is placed against the frame, and each further one is placed from its neighbour by
// recursion through mPrev. Bands below the view grow downwards from the start elevation, those
// above it upwards from the end elevation. The gap lies on the side towards the frame and is not
// part of the rectangle.
AcGeBoundBlock2d RvRsProfileViewBand::acadBound() const {
  assertReadEnabled();
  RvDbProfileView* view = ownerProfileView();
  // The rectangle is measured from a view's frame; a band of a stand-alone set has none.
  if (view == nullptr) return AcGeBoundBlock2d();
  const double own = height() + mGap;
  if (mPrev != nullptr) {
    // One gap (this band's) beyond the neighbour, one height further out.
    const AcGeBoundBlock2d previous = mPrev->acadBound();
    // Below a frame edge at y 100, a first band of height 10 and gap 2 spans 88 to 98. A second of
    // height 5 and gap 1 has own 6 and step 11, so it spans 82 to 87: one unit under its neighbour
    // and 5 high.
    const double step = mPrev->height() + mGap;
    AcGePoint2d low = previous.minPoint();
    AcGePoint2d high = previous.maxPoint();
    if (mLocation == kBandBottom) {
      low.y -= own;
      high.y -= step;
    } else {
      low.y += step;
      high.y += own;
    }
    return AcGeBoundBlock2d(low, high);
  }
  const bool below = mLocation == kBandBottom;
  const double edge = below ? view->startElevation() : view->endElevation();
  // Only the frame's corners go through the view's transformation; height and gap are then added
  // directly in drawing coordinates.
  const AcGePoint3d left = view->transToAcad(view->leftStation(), edge, false);
  const AcGePoint3d right = view->transToAcad(view->rightStation(), edge, false);
  if (below) return AcGeBoundBlock2d(AcGePoint2d(left.x, left.y - own), AcGePoint2d(right.x, right.y - mGap));
  return AcGeBoundBlock2d(AcGePoint2d(left.x, left.y + mGap), AcGePoint2d(right.x, right.y + own));
}

double RvRsProfileViewBand::bottom() const {
  const AcGeBoundBlock2d bound = acadBound();
  // An empty bound means that no view owns the band. The 0.0 returned then can also be a real
  // coordinate, so it does not tell the two cases apart.
  return bound.isEmpty() ? 0.0 : bound.minPoint().y;
}

void RvRsProfileViewBand::worldDraw(AcGiWorldDraw* draw, int& marker, AcArray<AcGePoint2d>& starts,
                                    AcArray<AcGePoint2d>& ends) {
  assertReadEnabled();
  RvDbProfileView* view = ownerProfileView();
  if (view == nullptr) return;
  // Each limit is chosen on its own, so a band may start at its own station and still end where
  // the view ends.
  const double from = mUseStartStation ? mStartStation : view->startStation();
  const double to = mUseEndStation ? mEndStation : view->endStation();
  const AcGeBoundBlock2d bound = acadBound();
  // The style is opened through its base class for the border and closed before the content
  // methods open it again as the class they need. A style of another kind thus gives a border
  // without content.
  RvDbProfileViewBandStyle* style = openBandStyleForRead<RvDbProfileViewBandStyle>(mStyle);
  // Without its style the band is not drawn at all, not even its border.
  if (style == nullptr) return;
  style->drawBandBorder(draw, view, this, bound.minPoint(), bound.maxPoint(), marker, starts, ends);
  style->close();
  // The flag governs the content only; the border has already been drawn, with marker, starts and
  // ends handed to it.
  if (!mVisibility) return;
  const double bottomY = bound.minPoint().y;
  switch (mType) {
    case kBandHorizontalGeometry: drawHorizontalGeometry(draw, view, bottomY, from, to); break;
    case kBandProfileData: drawProfileData(draw, view, bottomY, from, to); break;
    case kBandVerticalGeometry:
    case kBandStationData:
    case kBandErrorControl: drawOnProfile(draw, view, bottomY, from, to); break;
    default: break;
  }
}

void RvRsProfileViewBand::drawProfileData(AcGiWorldDraw* draw, RvDbProfileView* view, double bottomY, double from,
                                          double to) {
  const RvPfBandOpened<RvDbProfileViewBandStyleProfile> style(mStyle);
  if (style.get() == nullptr) return;
  // Either profile may be missing: the style receives null for it and is still asked to draw.
  const RvPfBandOpened<RvDbProfile> first(profile1Work());
  const RvPfBandOpened<RvDbProfile> second(profile2Work());
  style.get()->drawBand(draw, bottomY, view, first.get(), second.get(), from, to, mWeeding, &mStyleSelector,
                        &mStationDataNames);
}

void RvRsProfileViewBand::drawOnProfile(AcGiWorldDraw* draw, RvDbProfileView* view, double bottomY, double from,
                                        double to) {
  const RvPfBandOpened<RvDbProfile> profile(profile1Work());
  // Unlike profile data, these three kinds cannot be drawn without the first profile.
  if (profile.get() == nullptr) return;
  // The hold is a named variable so that it lasts through the drawing below. Being declared after
  // the profile, it is released before the profile is closed.
  const RvMtProfile::Hold held = RvMtProfile::holdAlignmentProfile(profile.get(), view);
  if (!held) return;
  if (mType == kBandVerticalGeometry) {
    if (auto* style = openBandStyleForRead<RvDbProfileViewBandStyleVG>(mStyle)) {
      style->drawBand(draw, bottomY, view, profile.get(), from, to, &mStyleSelector);
      style->close();
    }
  } else if (mType == kBandStationData) {
    drawStationData(draw, view, profile.get(), bottomY, from, to);
  } else if (auto* style = openBandStyleForRead<RvDbProfileViewBandStyleError>(mStyle)) {
    style->drawBand(draw, bottomY, view, profile.get(), this);
    style->close();
  }
}

// A station-data band draws its record with its own style, or, for a style named "#" and a text column,
// each value with the station-data band style that the value's text names.
void RvRsProfileViewBand::drawStationData(AcGiWorldDraw* draw, RvDbProfileView* view, RvDbProfile* profile,
                                          double bottomY, double from, double to) {
  // The record is found by the band's single station data name, in the data set of the profile
  // being drawn.
  RvRsProfileStationData* record = profile->stationDataSet().at(stationDataName());
  if (record == nullptr) return;
  const RvPfBandOpened<RvDbProfileViewBandStyleSD> style(mStyle);
  if (style.get() == nullptr) return;
  const CString name = style.get()->name();
  if (name.GetLength() == 0 || name[0] != u'#') {
    // Here one style draws the whole record, and -1 stands in place of a row index.
    style.get()->drawBand(draw, bottomY, view, profile, from, to, record, &mStyleSelector, -1);
    return;
  }
  // The rest of the name is the column to look in: a style named "#Type" reads column "Type". If
  // row 2 holds the text "Culvert", the style "Culvert" from the station-data style folder is
  // opened and called with index 2.
  const int column = record->columnIndex(name.Mid(1));
  if (column < 0 || record->valueType(column) != RvSt::kValueString) return;
  const RvPfBandOpened<RvDbTreeNode> folder(RvPfStyleManager().styleRoot(RvPf::kStyleBandSD, view->database()));
  if (folder.get() == nullptr) return;
  for (int j = 0; j < record->count(); ++j) {
    const RvPfBandOpened<RvDbProfileViewBandStyleSD> rowStyle(folder.get()->at(record->at(j)->valueString(column)));
    // A row whose text leads to no station-data style is skipped, and the other rows are still
    // drawn.
    if (rowStyle.get() != nullptr)
      rowStyle.get()->drawBand(draw, bottomY, view, profile, from, to, record, &mStyleSelector, j);
  }
}

void RvRsProfileViewBand::drawHorizontalGeometry(AcGiWorldDraw* draw, RvDbProfileView* view, double bottomY,
                                                 double from, double to) {
  RvDbAlignment* alignment = nullptr;
  const AcDbObjectId alignmentId = this->alignment();
  if (alignmentId.isNull() || acdbOpenObject(alignment, alignmentId, AcDb::kForRead) != Acad::eOk) return;
  const RvMtProfile::Hold held = RvMtProfile::holdAlignmentBandHG(alignment);
  if (auto* style = openBandStyleForRead<RvDbProfileViewBandStyleHG>(mStyle)) {
    // The readers must outlive the drawBand call, because the style asks them for elevations while
    // drawing. source() passes null for a profile that did not open, and the band is drawn all the
    // same.
    const RvPfBandProfileReader first(profile1Work());
    const RvPfBandProfileReader second(profile2Work());
    style->drawBand(draw, bottomY, view, first.source(), second.source(), from, to, &mStyleSelector);
    style->close();
  }
}
