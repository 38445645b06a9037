#include "RvDbProfileViewBandEditVG.h"

#include <cmath>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "RvPfGripSupport.h"
#include "RvPfRegistration.h"
#include "RvRsProfilePVI.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbmtext.h"
#include "gelnsg2d.h"
#include "rvstDraw.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

namespace rvpfbandedit {
// The strip reaches this far below the view's bottom axis.
constexpr double kStripDepth = 10.0;
// Tangents shorter than this across the drawing are not drawn.
constexpr double kShortestLine = 0.001;
constexpr double kTextHeight = 0.5;
// The grade text's distance from the line's start and from the strip's top.
constexpr double kTextInset = 0.5;
constexpr double kTextWidthShare = 0.5;
constexpr Adesk::UInt16 kGradeLineColor = 1;
constexpr Adesk::UInt16 kGradeTextColor = 7;
constexpr const ACHAR* kTextStyleName = u"Standard";
const RvSt::AnchorLocationType kBottomLeft = RvSt::AnchorLocationType(9);
const RvSt::AnchorLocationType kBottomRight = RvSt::AnchorLocationType(11);

// The strip below the view: its left and right x and its bottom and top y.
struct Strip {
  double left = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double top = 0.0;
};

Strip stripUnder(const RvDbProfileView& view) {
  const AcGePoint2d bottomLeft = view.acadLocationPoint(kBottomLeft);
  const AcGePoint2d bottomRight = view.acadLocationPoint(kBottomRight);
  return {bottomLeft.x, bottomRight.x, bottomLeft.y - kStripDepth, bottomRight.y};
}

// A grade text is given half the width of its line's span.
void setTextWidth(AcDbMText* text, double width) {
  if (text != nullptr) text->setWidth(width * kTextWidthShare);
}

// Draws the strip and its grade lines under one view, counting the markers from 1 and noting each in
// the entity's marker map.
class Painter {
public:
  using Markers = std::map<Adesk::Int32, RvDbProfileViewBandEditVG::GsMarkerData>;

  Painter(AcGiWorldDraw* worldDraw, const RvDbProfileView& view, Markers& markers)
      : mDraw(worldDraw), mView(view), mMarkers(markers), mStrip(stripUnder(view)) {
    if (view.database() != nullptr) mText.setDatabaseDefaults(view.database());
    AcDbObjectId styleId;
    if (rvdbGetTextStyleIdFromString(kTextStyleName, styleId) == Acad::eOk && !styleId.isNull())
      mText.setTextStyle(styleId);
    mText.setTextHeight(kTextHeight);
    mText.setRotation(0.0);
  }

  void drawFrame() {
    mDraw->subEntityTraits().setSelectionMarker(RvDbProfileViewBandEditVG::kFrameMarker);
    drawLine(mStrip.left, mStrip.bottom, mStrip.left, mStrip.top);
    drawLine(mStrip.left, mStrip.top, mStrip.right, mStrip.top);
    drawLine(mStrip.right, mStrip.top, mStrip.right, mStrip.bottom);
    drawLine(mStrip.right, mStrip.bottom, mStrip.left, mStrip.bottom);
  }

  // One tangent from station u to station w: skipped when it is too short across the drawing or
  // reaches beyond the view; with the text flag a rising tangent gets its grade written in the strip.
  void drawTangent(const AcGeLineSeg2d& tangent, double grade, bool withText) {
    const double u = tangent.startPoint().x;
    const double w = tangent.endPoint().x;
    const double xu = stationX(u);
    const double xw = stationX(w);
    if (std::fabs(xw - xu) <= kShortestLine || !mView.isStationValid(u) || !mView.isStationValid(w)) return;
    double startY = 0.0;
    double endY = 0.0;
    gradeEnds(grade, startY, endY);
    AcGiSubEntityTraits& traits = mDraw->subEntityTraits();
    traits.setColor(kGradeLineColor);
    traits.setSelectionMarker(mMarker);
    drawLine(xu, startY, xw, endY);
    note(RvDbProfileViewBandEditVG::kMarkerGradeLine);
    if (!withText || grade <= 0.0) return;
    mText.setLocation(AcGePoint3d(xu + kTextInset, mStrip.top - kTextInset, 0.0));
    mText.setAttachment(AcDbMText::kTopLeft);
    mText.setContents(rvpfGradeText(grade).GetString());
    // The width follows the line's span across the drawing, whichever way the view runs.
    setTextWidth(&mText, std::fabs(xw - xu));
    traits.setColor(kGradeTextColor);
    traits.setSelectionMarker(mMarker);
    rvstDrawMText(mDraw, &mText);
    note(RvDbProfileViewBandEditVG::kMarkerGradeText);
  }

private:
  // The x of a station on the view's continuous frame.
  double stationX(double station) const { return mView.transToAcad(station, 0.0, false).x; }

  // Up for a rising grade, down for a falling one, level in the middle of the strip.
  void gradeEnds(double grade, double& startY, double& endY) const {
    if (grade > 0.0) {
      startY = mStrip.bottom;
      endY = mStrip.top;
    } else if (grade < 0.0) {
      startY = mStrip.top;
      endY = mStrip.bottom;
    } else {
      startY = endY = (mStrip.bottom + mStrip.top) * 0.5;
    }
  }

  void drawLine(double x0, double y0, double x1, double y1) {
    AcGePoint3d points[2] = {AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0)};
    mDraw->geometry().polyline(2, points);
  }

  void note(RvDbProfileViewBandEditVG::MarkerType type) {
    RvDbProfileViewBandEditVG::GsMarkerData& entry = mMarkers[mMarker];
    entry.type = type;
    entry.gsMarker = mMarker;
    ++mMarker;
  }

  AcGiWorldDraw* mDraw;
  const RvDbProfileView& mView;
  Markers& mMarkers;
  Strip mStrip;
  AcDbMText mText;
  Adesk::Int32 mMarker = 1;
};

}  // namespace rvpfbandedit

RVST_DEFINE_MEMBERS(RvDbProfileViewBandEditVG,
                    rvpfClass(u"RvDbStyleEntity", u"RVDBPROFILEVIEWBANDEDITVG", u"Object of RvDbProfileViewBandEditVG"))

RvDbProfileViewBandEditVG::RvDbProfileViewBandEditVG() = default;
RvDbProfileViewBandEditVG::~RvDbProfileViewBandEditVG() = default;

void RvDbProfileViewBandEditVG::setData(const AcDbObjectId& viewId, const AcDbObjectId& profileId) {
  assertWriteEnabled();
  mViewId = viewId;
  mProfileId = profileId;
}

AcDbObjectId RvDbProfileViewBandEditVG::viewId() const {
  assertReadEnabled();
  return mViewId;
}

AcDbObjectId RvDbProfileViewBandEditVG::profileId() const {
  assertReadEnabled();
  return mProfileId;
}

void RvDbProfileViewBandEditVG::correctTextSize(AcDbMText* text, double, double width) {
  rvpfbandedit::setTextWidth(text, width);
}

// Drawing.

Adesk::Boolean RvDbProfileViewBandEditVG::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (worldDraw == nullptr) return false;
  RvDbProfileView* view = nullptr;
  if (acdbOpenObject(view, mViewId, AcDb::kForRead) != Acad::eOk) return false;
  RvDbProfile* profile = nullptr;
  if (acdbOpenObject(profile, mProfileId, AcDb::kForRead) != Acad::eOk) {
    view->close();
    return false;
  }
  rvpfbandedit::Painter painter(worldDraw, *view, mGsMarkers);
  painter.drawFrame();
  for (int i = 1; i + 1 < profile->pviCount(); ++i) {
    const RvRsProfilePVI* pvi = profile->pviAt(i);
    if (pvi == nullptr) continue;
    painter.drawTangent(pvi->tangentBefore(false), pvi->gradeIn(0), true);
    painter.drawTangent(pvi->tangentAfter(false), pvi->gradeOut(0), false);
  }
  profile->close();
  view->close();
  return true;
}

// Subentities: the class subentity whose index is a marker drawn in the strip.

Acad::ErrorStatus RvDbProfileViewBandEditVG::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker gsMark,
                                                                         const AcGePoint3d&, const AcGeMatrix3d&,
                                                                         int& numPaths,
                                                                         AcDbFullSubentPath*& subentPaths, int,
                                                                         AcDbObjectId*) const {
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  if (gsMark <= 0) return Acad::eInvalidInput;
  numPaths = 1;
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(RvDbProfileViewBandEditVG::desc(), gsMark));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileViewBandEditVG::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                                         AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileViewBandEditVG::subGetGripPointsAtSubentPath(const AcDbFullSubentPath&,
                                                                          AcDbGripDataPtrArray&, double, int,
                                                                          const AcGeVector3d&, int) const {
  assertReadEnabled();
  return Acad::eNotApplicable;
}

Acad::ErrorStatus RvDbProfileViewBandEditVG::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray&,
                                                                            const AcDbVoidPtrArray&,
                                                                            const AcGeVector3d&, int) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileViewBandEditVG::subDeleteSubentPaths(const AcDbFullSubentPathArray&) { return Acad::eOk; }

// Filing: the styled entity's fields, the version and the two ids. The marker map is not filed.

Acad::ErrorStatus RvDbProfileViewBandEditVG::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mViewId));
  filer->writeHardPointerId(AcDbHardPointerId(mProfileId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandEditVG::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // Both ids are taken over together, so that a cut record leaves the entity as it was.
  AcDbObjectId viewId;
  AcDbObjectId profileId;
  rvpffile::FieldReader read(filer);
  read.hardId(viewId, RvDbProfileView::desc());
  read.hardId(profileId, RvDbProfile::desc());
  if (!read.ok()) return rvpffile::readFailure(filer);
  mViewId = viewId;
  mProfileId = profileId;
  return filer->filerStatus();
}
