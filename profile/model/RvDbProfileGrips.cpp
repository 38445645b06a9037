// The profile's grips in its views: which grips each view offers, their glyphs, the dynamic dimensions
// shown at a grip, the values typed into them and what dragging the grips does to the PVIs.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbProfile.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "RvRsProfilePVI.h"
#include "dbapserv.h"
#include "dbdim.h"
#include "rvobServices.h"
#include "rvutModule.h"
#include "rvutNumbers.h"

namespace rvpfgrips {

// Glyph kinds of the grip drawer per grip type.
constexpr int kGlyphTangent = 0;
// These numbers are handed to rvobGripWorldDraw by grip_worldDraw, so they have to agree with that
// drawer's own numbering.
constexpr int kGlyphCurvePoint = 1;
constexpr int kGlyphJunction = 2;
constexpr int kGlyphPVI = 3;
// The grade dimensions stand this share of the dimension scale off their line.
constexpr double kGradeDimensionOffset = 0.2;
constexpr int kGradeDecimals = 3;

// Closes the database object it holds when it goes.
struct ObjectCloser {
  // A database object belongs to its database, so it is closed and not deleted. Without the close
  // it would stay open and block a later open for write.
  void operator()(AcDbObject* object) const {
    if (object != nullptr) object->close();
  }
};
template <class T>
using Opened = std::unique_ptr<T, ObjectCloser>;

// The holder is empty when the style does not open; the callers then offer, draw or move nothing.
Opened<RvDbProfileStyle> openProfileStyle(const RvDbProfile& profile) {
  RvDbProfileStyle* style = nullptr;
  if (acdbOpenObject(style, profile.styleId(), AcDb::kForRead) != Acad::eOk) return nullptr;
  return Opened<RvDbProfileStyle>(style);
}

// Takes over the view that viewAt opened and closes it when the holder goes out of scope, on early
// returns too.
Opened<RvDbProfileView> openProfileView(const RvDbProfile& profile, int index) {
  return Opened<RvDbProfileView>(profile.viewAt(index, AcDb::kForRead));
}

// Tests x and y in drawing coordinates. It must not be mixed with view.bound(), which is tested
// against points in station and elevation.
bool insideDrawingBound(const RvDbProfileView& view, const AcGePoint3d& point) {
  return view.acadBound().contains(AcGePoint2d(point.x, point.y));
}

// Only these two kinds get radius dimensions and the start, middle, end and through grips. The
// asymmetric curve has a grip of its own.
bool isFittedCurve(const RvRsProfilePVI& pvi) {
  return pvi.curveType() == RvRsProfilePVI::kCurveCircular || pvi.curveType() == RvRsProfilePVI::kCurveParabolic;
}

// An object that is null or not in a database falls back to the working database, which can itself
// be null, so radiusText tests the result again.
AcDbDatabase* databaseOf(const AcDbObject* object) {
  AcDbDatabase* db = object != nullptr ? object->database() : nullptr;
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

// Uses the drawing's linear precision, or four decimals without a database.
CString radiusText(const RvRsProfilePVI& pvi, AcDbDatabase* db) {
  const int precision = db != nullptr ? db->luprec() : 4;
  return rvutStringFormat(u"R%s", rvutDoubleToStr(pvi.curveRadius(), precision, true).GetString());
}

AcGePoint3d curveCentreInDrawing(const RvRsProfilePVI& pvi, const RvDbProfileView& view) {
  return view.transToAcad(pvi.curveCenter(), false);
}

// The drawing point of the PVI and its neighbour, the grade between them and the dimension's placing.
struct GradeDimensionGeometry {
  AcGePoint3d from, to, dimLine;
  double angle = 0.0;
  CString text;
};

GradeDimensionGeometry gradeGeometry(const RvRsProfilePVI& first, const RvRsProfilePVI& second, double grade,
                                     const RvDbProfileView& view, double dimScale) {
  GradeDimensionGeometry g;
  g.from = view.transToAcad(first.position(), false);
  g.to = view.transToAcad(second.position(), false);
  // The direction is taken in the drawing plane. For two PVIs at one point it stays zero instead
  // of being normalized; the shift across it is then zero as well and the dimension line passes
  // through the first point.
  AcGeVector3d d = g.to - g.from;
  d.z = 0.0;
  if (d.length() > AcGeContext::gTol.equalVector()) d.normalize();
  g.angle = AcGeVector2d(d.x, d.y).angle();
  // The direction turned a quarter to the left. From (100, 50) to (140, 50) it is (1, 0), which
  // gives (0, 1); with a dimension scale of 10 the line stands 0.2 * 10 = 2 off, through (100,
  // 52).
  const AcGeVector3d across(-d.y, d.x, 0.0);
  g.dimLine = g.from + across * (kGradeDimensionOffset * dimScale);
  g.dimLine.z = 0.0;
  // The text shows the grade the caller passes in, not one worked out from the drawing points.
  g.text = rvutStringFormat(u"%s", rvutDoubleToStr(grade, kGradeDecimals, true).GetString());
  return g;
}

// The aligned dimension's geometry, text and text turn: the text lies along the tangent, which is also
// the dimension's horizontal direction.
void applyGradeGeometry(AcDbAlignedDimension& dimension, const GradeDimensionGeometry& g) {
  // Used both for a new dimension and for one already on screen, so the two cannot drift apart.
  // The text set at the end replaces the measured length, which would say nothing about the grade.
  dimension.setXLine1Point(g.from);
  dimension.setXLine2Point(g.to);
  dimension.setDimLinePoint(g.dimLine);
  dimension.setHorizontalRotation(g.angle);
  dimension.setTextRotation(g.angle);
  dimension.setDimensionText(g.text.GetString());
}

AcDbAlignedDimension* newGradeDimension(const GradeDimensionGeometry& g) {
  auto* dimension = new AcDbAlignedDimension();
  dimension->setDatabaseDefaults();
  dimension->setNormal(AcGeVector3d::kZAxis);
  dimension->setElevation(0.0);
  dimension->setDynamicDimension(true);
  // Only the grade and the dimension line along the tangent show: no extension lines down to the
  // PVIs, and the text and line stay between them however short the tangent is drawn.
  dimension->setDimse1(true);
  dimension->setDimse2(true);
  dimension->setDimtix(true);
  dimension->setDimtofl(true);
  applyGradeGeometry(*dimension, g);
  return dimension;
}

// The record travels as application data, so that dim_setDimValueFunc can tell which grip and PVI
// a typed value is for. A null setValue makes a dimension that only shows its value.
AcDbDimData* newDimData(AcDbDimension* dimension, const AcDbObjectId& owner, unsigned int flags,
                        DimDataSetValueFuncPtr setValue, RvDbProfile::ProfileGripData* record) {
  auto* data = new AcDbDimData(dimension, setValue, flags, record);
  data->setOwnerId(owner);
  return data;
}

// Null is normal here: a PVI at an end of the profile has only one grade dimension.
void hideDimension(AcDbDimData* data) {
  if (data != nullptr) data->setDimInvisible(true);
}

// Changes the dimension the host already shows instead of making a new one. It does nothing at an
// end of the profile, where the dimension or the neighbour is missing.
void refreshGradeDimension(AcDbDimData* data, const RvRsProfilePVI* first, const RvRsProfilePVI* second, double grade,
                           const RvDbProfileView& view, double dimScale) {
  if (data == nullptr || first == nullptr || second == nullptr) return;
  auto* dimension = AcDbAlignedDimension::cast(data->dimension());
  if (dimension != nullptr) applyGradeGeometry(*dimension, gradeGeometry(*first, *second, grade, view, dimScale));
}

// Neighbouring grips share PVIs: moving 3 and 4 together reports 2, 3, 4 and 5, each once.
void addEdited(AcArray<Adesk::Int32>& edited, int index) {
  if (!edited.contains(index)) edited.append(index);
}

}  // namespace rvpfgrips

using namespace rvpfgrips;

// ---- offering grips ----

AcDbGripData* RvDbProfile::grip_create(const AcGePoint3d& point, ProfileGripData* record) const {
  // The same dimension callback serves both hover and hot grips.
  auto* grip = new AcDbGripData(point, record, &RvDbProfile::grip_hotGripFunc, &RvDbProfile::grip_hoverFunc,
                                &RvDbProfile::grip_worldDraw, &RvDbProfile::grip_viewportDraw,
                                &RvDbProfile::grip_gripOpStatFunc, &RvDbProfile::grip_toolTipFunc,
                                &RvDbProfile::dim_gripDimensionFunc, &RvDbProfile::dim_gripDimensionFunc);
  grip->setRtClk(&RvDbProfile::grip_rtClk);
  // mGripRecords owns the record from here on, while the grip holds a plain pointer to it. The
  // record therefore has to live as long as the grip, see subGripStatus.
  mGripRecords.emplace_back(record);
  return grip;
}

Acad::ErrorStatus RvDbProfile::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                int) const {
  assertReadEnabled();
  // A profile that belongs to a project offers grips only while that project is the current one
  // and the profile is not erased from it.
  if (hasProject()) {
    int state = 0;
    GUID current{};
    rvutGetProjectData(state, current);
    const GUID own = projectGUID();
    if (state == 0 || !(current == own) || isErasedFromProject()) return Acad::eNotImplementedYet;
  }
  // Only the simple kind is edited by grips. Superimposed and offset profiles, which hang on a
  // source profile, offer none.
  if (mF.profileType != RvPf::kProfileSimple) return Acad::eNotImplementedYet;
  Opened<RvDbProfileStyle> style = openProfileStyle(*this);
  if (!style) return Acad::eNotImplementedYet;
  for (int v = 0; v < viewCount(); ++v) {
    Opened<RvDbProfileView> view = openProfileView(*this, v);
    if (!view || view->useFaults() || view->number() != number()) return Acad::eNotImplementedYet;
    // Curve ends that fall on the start or end of the profile get no grip of their own.
    const double first = startStation();
    const double last = endStation();
    for (int i = 0; i < pviCount(); ++i) {
      const RvRsProfilePVI& pvi = *mPVIs[i];
      // Candidates are gathered in station and elevation; the loop at the end turns them into
      // drawing points and tests them in one place.
      struct Candidate {
        ProfileGripType type;
        AcGePoint2d point;
      };
      std::vector<Candidate> candidates;
      if (style->gripPVI()) candidates.push_back({kGripPVI, pvi.position()});
      // The tangent grip belongs to the PVI at the tangent's end, so the first PVI has none and
      // four PVIs give at most three. moveTangent counts on the same rule. A tangent of no length
      // is left out.
      if (style->gripTangentMid() && pvi.prevPVI() != nullptr) {
        const AcGeLineSeg2d tangent = pvi.tangentBefore(false);
        if (tangent.length() > 0.0) candidates.push_back({kGripTangentMid, tangent.midPoint()});
      }
      if (isFittedCurve(pvi)) {
        // A curve set by its through point offers that point alone, not its start, middle or end.
        if (pvi.curveCondition() == RvRsProfilePVI::kByThroughPoint) {
          if (style->gripCurveThrough()) candidates.push_back({kGripCurveThrough, pvi.curveConditionalThroughPoint()});
        } else {
          if (style->gripCurveStartEnd() && pvi.curveStartStation() != first)
            candidates.push_back({kGripCurveStart, pvi.curveStartPoint()});
          if (style->gripCurveStartEnd() && pvi.curveEndStation() != last)
            candidates.push_back({kGripCurveEnd, pvi.curveEndPoint()});
          if (style->gripCurveMid()) candidates.push_back({kGripCurveMid, pvi.curveMidPoint()});
        }
      } else if (pvi.curveType() == RvRsProfilePVI::kCurveAsymmetric) {
        // This grip has no switch in the style. It stands where the two halves of the asymmetric
        // curve meet.
        candidates.push_back({kGripAsymmetricMidShift, pvi.curveAsymmetric2().basePoint()});
      }
      for (const Candidate& c : candidates) {
        const AcGePoint3d point = view->transToAcad(c.point, false);
        if (!insideDrawingBound(*view, point)) continue;
        auto record = std::make_unique<ProfileGripData>();
        // Indices are kept, not pointers, because views and PVIs can change before a callback
        // runs. Each callback opens the view again and tests the PVI index.
        record->gripType = c.type;
        record->viewIndex = v;
        record->pviIndex = i;
        // The record changes hands here: release() gives it up and grip_create stores it in
        // mGripRecords.
        grips.append(grip_create(point, record.release()));
      }
    }
  }
  return Acad::eOk;
}

void RvDbProfile::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kDimDataToBeDeleted) {
    // The host frees the dimension data it was handed: the records let go of them first.
    for (const auto& record : mGripRecords) {
      // Only the pointers to the dimensions are cleared. The records stay, since the grips still
      // refer to them.
      record->dimRadius = nullptr;
      record->dimGradeIn = nullptr;
      record->dimGradeOut = nullptr;
    }
    return;
  }
  // The grips are going too, so nothing needs the records any more and they are freed.
  if (status == AcDb::kGripsToBeDeleted) mGripRecords.clear();
}

// ---- grip callbacks ----

AcDbGripOperations::ReturnValue RvDbProfile::grip_hotGripFunc(AcDbGripData*, const AcDbObjectId&, int) {
  // The callbacks from here to grip_toolTipFunc add nothing to the host's handling; the dragging
  // itself is done in subMoveGripPointsAt.
  return AcDbGripOperations::eOk;
}

AcDbGripOperations::ReturnValue RvDbProfile::grip_hoverFunc(AcDbGripData*, const AcDbObjectId&, int) {
  return AcDbGripOperations::eOk;
}

AcDbGripOperations::ReturnValue RvDbProfile::grip_rtClk(AcDbGripDataPtrArray&, const AcDbObjectId&, const ACHAR*&,
                                                        ContextMenuItemIndexPtr&) {
  return AcDbGripOperations::eOk;
}

void RvDbProfile::grip_contextMenuItemIndexFunc(unsigned int) {}

void RvDbProfile::grip_gripOpStatFunc(AcDbGripData*, const AcDbObjectId&, AcDbGripOperations::GripStatus) {}

void RvDbProfile::grip_viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&, AcDbGripOperations::DrawType,
                                    AcGePoint3d*, int) {}

const ACHAR* RvDbProfile::grip_toolTipFunc(AcDbGripData*) { return nullptr; }

bool RvDbProfile::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                                 AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const ProfileGripData*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  // The value -1 never reaches the drawer: a grip type outside the cases returns before the call.
  int glyph = -1;
  switch (record->gripType) {
    case kGripPVI: glyph = kGlyphPVI; break;
    case kGripTangentMid: glyph = kGlyphTangent; break;
    case kGripCurveStart:
    case kGripCurveMid:
    case kGripCurveEnd:
    case kGripCurveThrough: glyph = kGlyphCurvePoint; break;
    case kGripAsymmetricMidShift: glyph = kGlyphJunction; break;
    default: return true;
  }
  return rvobGripWorldDraw(glyph, &grip->gripPoint(), worldDraw, entityId, static_cast<int>(type), imageGripPoint,
                           gripSize, &AcGeVector2d::kXAxis);
}

// ---- dynamic dimensions ----

void RvDbProfile::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                        AcDbDimDataPtrArray& dimData) {
  auto* record = grip != nullptr ? static_cast<ProfileGripData*>(grip->appData()) : nullptr;
  if (record == nullptr) return;
  // Kept for the drag, when moveGripRecord places the grade dimensions again and is not given the
  // scale.
  record->dimScale = dimScale;
  RvDbProfile* opened = nullptr;
  if (acdbOpenObject(opened, entityId, AcDb::kForRead) != Acad::eOk) return;
  // The holder is declared before those of the style and the view, so the profile is the last of
  // the three to close.
  Opened<RvDbProfile> profile(opened);
  Opened<RvDbProfileStyle> style = openProfileStyle(*profile);
  Opened<RvDbProfileView> view = openProfileView(*profile, record->viewIndex);
  if (!style || !view || record->pviIndex < 0 || record->pviIndex >= profile->pviCount()) return;
  const RvRsProfilePVI& pvi = *profile->pviAt(record->pviIndex);
  const int type = record->gripType;
  // Counts on ProfileGripType listing the curve grips in a row, from start to through point. A new
  // type placed between them would be taken for a curve grip.
  const bool curveGrip = type >= kGripCurveStart && type <= kGripCurveThrough;
  if (style->showDimRadius() && curveGrip && isFittedCurve(pvi)) {
    const CString text = radiusText(pvi, databaseOf(profile.get()));
    auto* dimension = new AcDbRadialDimension();
    dimension->setDatabaseDefaults();
    dimension->setNormal(AcGeVector3d::kZAxis);
    dimension->setElevation(0.0);
    dimension->setCenter(curveCentreInDrawing(pvi, *view));
    dimension->setChordPoint(grip->gripPoint());
    dimension->setDynamicDimension(true);
    // The text is set because the distance from centre to grip is in drawing units, while the
    // value shown is the curve radius of the PVI.
    dimension->setDimensionText(text.GetString());
    // At a through point the radius follows from the point, so it is shown but cannot be typed: no
    // editable flag and no callback.
    const bool editable = type != kGripCurveThrough;
    unsigned int flags = AcDbDimData::kDimFocal | AcDbDimData::kDimHideIfValueIsZero;
    if (editable) flags |= AcDbDimData::kDimEditable;
    // The host gets the same pointer in dimData and frees it. The record keeps it so that a drag
    // can update the dimension, until subGripStatus clears it.
    record->dimRadius =
        newDimData(dimension, entityId, flags, editable ? &RvDbProfile::dim_setDimValueFunc : nullptr, record);
    dimData.append(record->dimRadius);
  }
  if (type != kGripPVI || !style->showDimGrade()) return;
  const unsigned int gradeFlags = AcDbDimData::kDimEditable | AcDbDimData::kDimFocal;
  // The first PVI has no grade in and the last has no grade out, so each of them gets one
  // dimension and the PVIs between get two.
  if (const RvRsProfilePVI* prev = pvi.prevPVI()) {
    auto* dimension = newGradeDimension(gradeGeometry(*prev, pvi, pvi.gradeIn(0), *view, dimScale));
    record->dimGradeIn = newDimData(dimension, entityId, gradeFlags, &RvDbProfile::dim_setDimValueFunc, record);
    dimData.append(record->dimGradeIn);
  }
  if (const RvRsProfilePVI* next = pvi.nextPVI()) {
    auto* dimension = newGradeDimension(gradeGeometry(pvi, *next, pvi.gradeOut(0), *view, dimScale));
    record->dimGradeOut = newDimData(dimension, entityId, gradeFlags, &RvDbProfile::dim_setDimValueFunc, record);
    dimData.append(record->dimGradeOut);
  }
}

AcGeVector3d RvDbProfile::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                              const AcGeVector3d& offset) {
  RvDbProfile* profile = RvDbProfile::cast(entity);
  auto* record = dimData != nullptr ? static_cast<ProfileGripData*>(dimData->appData()) : nullptr;
  if (profile == nullptr || record == nullptr) return offset;
  // The PVI may have gone since the dimension was shown. The typed value is then ignored and the
  // offset goes back as it came.
  if (record->pviIndex < 0 || record->pviIndex >= profile->pviCount()) return offset;
  // The view is opened only to see that it is still there; this temporary holder closes it again
  // before the PVI is changed.
  if (!openProfileView(*profile, record->viewIndex)) return offset;
  RvRsProfilePVI& pvi = *profile->pviAt(record->pviIndex);
  const int type = record->gripType;
  if (type >= kGripCurveStart && type <= kGripCurveEnd) {
    // The sign is dropped, so typing -250 sets a radius of 250.
    if (isFittedCurve(pvi)) (void)pvi.setCurveConditionalRadius(std::fabs(newValue));
  } else if (type == kGripPVI) {
    // Both grade dimensions share one record, so the pointer tells which of them the value was
    // typed into.
    if (dimData == record->dimGradeIn) (void)pvi.setGradeIn(newValue, true);
    else if (dimData == record->dimGradeOut) (void)pvi.setGradeOut(newValue, true);
  }
  return offset;
}

// ---- moving grips ----

Acad::ErrorStatus RvDbProfile::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int) {
  assertWriteEnabled();
  Opened<RvDbProfileStyle> style = openProfileStyle(*this);
  if (!style) return Acad::eNotImplementedYet;
  // Emptied before the early return, so that the list never shows the PVIs of an earlier drag.
  mEditedPVIIndices.removeAll();
  if (gripAppData.isEmpty()) return Acad::eOk;
  // A move that fails part way puts back every PVI of the call, not just the one that failed.
  RvDbProfile kept;
  kept.loadPVIs(this);
  // Dimensions follow the drag for one grip only; with several they are hidden.
  const bool single = gripAppData.length() == 1;
  for (int i = 0; i < gripAppData.length(); ++i) {
    auto* record = static_cast<ProfileGripData*>(gripAppData[i]);
    if (record == nullptr) continue;
    const Acad::ErrorStatus es = moveGripRecord(*record, offset, *style, single);
    // The zero drag is a success for the host and is told apart from a failure, which restores the
    // PVIs.
    if (es == Acad::eEndOfFile) return Acad::eOk;
    if (es != Acad::eOk) {
      // With three grips of which the second fails, the move of the first is taken back as well.
      loadPVIs(&kept);
      return es;
    }
  }
  return Acad::eOk;
}

// One grip's move. eEndOfFile stands for the zero drag that ends the call without change.
Acad::ErrorStatus RvDbProfile::moveGripRecord(ProfileGripData& record, const AcGeVector3d& offset,
                                              const RvDbProfileStyle& style, bool single) {
  Opened<RvDbProfileView> view = openProfileView(*this, record.viewIndex);
  // A view that no longer opens, or a PVI that is gone, changes nothing.
  if (!view || record.pviIndex < 0 || record.pviIndex >= pviCount()) return Acad::eNotImplementedYet;
  // The drag comes in drawing units and is turned into station and elevation by the grip's own
  // view. The test for zero stands before the edited list is filled, so a grip that did not move
  // reports no PVI.
  const AcGeVector2d delta = rvpfGetStElVector(offset, view->objectId());
  if (delta.length() == 0.0) return Acad::eEndOfFile;
  const int index = record.pviIndex;
  RvRsProfilePVI* pvi = mPVIs[index].get();
  // The neighbours are listed too, because the tangents to them change: PVI 2 reports 1, 2 and 3,
  // while the first PVI reports 0 and 1.
  addEdited(mEditedPVIIndices, index);
  if (pvi->prevPVI() != nullptr) addEdited(mEditedPVIIndices, index - 1);
  if (pvi->nextPVI() != nullptr) addEdited(mEditedPVIIndices, index + 1);
  rvutQSort(mEditedPVIIndices.asArrayPtr(), mEditedPVIIndices.length());
  const AcGeBoundBlock2d bound = view->bound();
  AcGePoint3d chord;
  switch (record.gripType) {
    case kGripPVI: {
      // The offset is added in drawing coordinates and the result turned back, so the bound is
      // tested at the place where the grip is seen.
      const AcGePoint3d moved = view->transToAcad(pvi->position(), false) + offset;
      if (!insideDrawingBound(*view, moved)) return Acad::eNotImplementedYet;
      if (!pvi->setPosition(view->transToStEl(moved, false), true)) return Acad::eNotImplementedYet;
      // Fetched again after setPosition, so that the lines below work with the object mPVIs holds
      // at this index now.
      pvi = mPVIs[index].get();
      if (!style.showDimGrade()) return Acad::eOk;
      if (!single) {
        hideDimension(record.dimGradeIn);
        hideDimension(record.dimGradeOut);
        return Acad::eOk;
      }
      refreshGradeDimension(record.dimGradeIn, pvi->prevPVI(), pvi, pvi->gradeIn(0), *view, record.dimScale);
      refreshGradeDimension(record.dimGradeOut, pvi, pvi->nextPVI(), pvi->gradeOut(0), *view, record.dimScale);
      return Acad::eOk;
    }
    case kGripTangentMid: return moveTangent(index, delta, bound) ? Acad::eOk : Acad::eNotImplementedYet;
    case kGripCurveStart:
    case kGripCurveMid:
    case kGripCurveEnd: {
      const int type = record.gripType;
      const AcGePoint2d current = type == kGripCurveStart ? pvi->curveStartPoint()
                                  : type == kGripCurveMid ? pvi->curveMidPoint()
                                                          : pvi->curveEndPoint();
      // Curve points are moved in station and elevation, so they use delta and the view's own
      // bound, not the raw offset.
      const AcGePoint2d moved = current + delta;
      if (!bound.contains(moved)) return Acad::eNotImplementedYet;
      const bool set = type == kGripCurveStart ? pvi->setCurveStartPoint(moved)
                       : type == kGripCurveMid ? pvi->setCurveMidPoint(moved)
                                               : pvi->setCurveEndPoint(moved);
      if (!set) return Acad::eInvalidInput;
      (void)pvi->calculate();
      // Read back after the calculation: the curve may settle at a point other than the dragged
      // one, and the radius dimension has to end on the curve.
      const AcGePoint2d after = type == kGripCurveStart ? pvi->curveStartPoint()
                                : type == kGripCurveMid ? pvi->curveMidPoint()
                                                        : pvi->curveEndPoint();
      chord = view->transToAcad(after, false);
      break;
    }
    case kGripCurveThrough: {
      const AcGePoint3d moved = view->transToAcad(pvi->curveConditionalThroughPoint(), false) + offset;
      if (!insideDrawingBound(*view, moved)) return Acad::eNotImplementedYet;
      // A through point the curve cannot pass is refused as invalid input.
      if (!pvi->setCurveConditionalThroughPoint(view->transToStEl(moved, false))) return Acad::eInvalidInput;
      // The curve has accepted this very point, so it serves as the chord point without being read
      // back.
      chord = moved;
      break;
    }
    case kGripAsymmetricMidShift: {
      const AcGePoint2d moved = pvi->curveAsymmetric2().basePoint() + delta;
      if (!bound.contains(moved)) return Acad::eNotImplementedYet;
      // Only the station part of the drag counts: a shift of 2 with a delta.x of 1.5 becomes 3.5.
      // The elevation part matters for the bound test alone. The condition and both lengths are
      // passed back unchanged.
      if (!pvi->setCurveAsymmetric(pvi->curveCondition(), pvi->lengthProjectionAsymmetric1(),
                                   pvi->lengthProjectionAsymmetric2(), pvi->midShiftAsymmetric() + delta.x))
        return Acad::eInvalidInput;
      (void)pvi->calculate();
      return Acad::eOk;
    }
    default: return Acad::eOk;
  }
  // Only the curve grips get this far. The dimension is missing when the host asked for none or
  // the style has it switched off.
  if (!style.showDimRadius() || !isFittedCurve(*pvi) || record.dimRadius == nullptr) return Acad::eOk;
  if (!single) {
    hideDimension(record.dimRadius);
    return Acad::eOk;
  }
  if (auto* dimension = AcDbRadialDimension::cast(record.dimRadius->dimension())) {
    // Moving a curve point can change the radius, so the centre, the chord point and the text are
    // set together.
    dimension->setCenter(curveCentreInDrawing(*pvi, *view));
    dimension->setChordPoint(chord);
    dimension->setDimensionText(radiusText(*pvi, acdbHostApplicationServices()->workingDatabase()).GetString());
  }
  return Acad::eOk;
}

// Shifts the tangent that ends at this PVI by moving both of its PVIs by the same delta. Its grade
// stays, while the grades of the tangents on either side change. False means that nothing was
// moved or that the old PVIs were put back.
bool RvDbProfile::moveTangent(int index, const AcGeVector2d& delta, const AcGeBoundBlock2d& bound) {
  RvRsProfilePVI* pvi = mPVIs[index].get();
  RvRsProfilePVI* prev = pvi->prevPVI();
  if (prev == nullptr) return false;
  const AcGePoint2d prevMoved = prev->position() + delta;
  const AcGePoint2d moved = pvi->position() + delta;
  // Both ends are tested before either moves, so a refusal here has nothing to restore.
  if (!bound.contains(prevMoved) || !bound.contains(moved)) return false;
  RvDbProfile kept;
  kept.loadPVIs(this);
  (void)prev->setPosition(prevMoved, false);
  (void)pvi->setPosition(moved, false);
  // The curves of up to four PVIs depend on the changed grades: for index 3 of six these are 1, 2,
  // 3 and 4. At an end of the profile the outer one is missing.
  std::vector<RvRsProfilePVI*> dependent;
  if (prev->prevPVI() != nullptr) dependent.push_back(prev->prevPVI());
  dependent.push_back(prev);
  dependent.push_back(pvi);
  if (pvi->nextPVI() != nullptr) dependent.push_back(pvi->nextPVI());
  // All curves are reset before the first is tested, so that no test meets a neighbour still in
  // its old state.
  for (RvRsProfilePVI* p : dependent) p->resetCurve();
  for (RvRsProfilePVI* p : dependent) {
    if (!p->isValid(0)) {
      // One curve that no longer fits refuses the whole move. Loading the copy changes the PVI
      // list, so the pointers taken above must not be used after it.
      loadPVIs(&kept);
      return false;
    }
  }
  setRecalcualted(true);
  return true;
}
