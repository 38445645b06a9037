/*
 * Holds the alignments that profile and band drawing read from in three static slots, and turns
 * stations into text through whichever alignment a slot holds. A pass opens a slot, asks for
 * stations or texts, and closes it again; passes may nest, because each slot stacks the ids of the
 * alignments it set aside. The slots are shared by all callers, so opens and closes must pair up
 * in reverse order, which the hold functions arrange by tying a close to a successful open. The
 * fillet functions stand apart from the slots and hand their geometry on to RvGeFillet.
 */
#include "RvMtProfile.h"

#include <memory>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvGeFillet.h"
#include "RvPfFiling.h"
#include "RvStValue.h"
#include "dbmain.h"
#include "rvstValueFactory.h"

RvMtProfile::Slot RvMtProfile::s_alignmentView;
RvMtProfile::Slot RvMtProfile::s_alignmentProfile;
RvMtProfile::Slot RvMtProfile::s_alignmentBandHG;

namespace {
// Compared with == below, so a caller must pass exactly this value to get the placeholder text.
constexpr double kNoStation = -1e20;
constexpr const ACHAR* kNoStationText = u"?????";
constexpr int kStationValueKindForTexts = 11;
}  // namespace

// Opens the new alignment before the old one is closed, so that a failure returns 0 with the slot
// and its stack untouched. A caller that gets 0 must not close the slot, since that would pop an
// entry belonging to an outer pass.
int RvMtProfile::openSlot(Slot& slot, const AcDbObjectId& id) {
  // A failed open leaves the slot to the pass that holds it: the failing pass stops without closing.
  RvDbAlignment* alignment = rvpffile::openAlignmentForRead(id);
  if (alignment == nullptr) return 0;
  emptySlot(slot);
  slot.object = alignment;
  return 1;
}

// Ids are stacked, not pointers, because the object is closed here. Example: a pass holding A
// starts an inner pass on B; the stack goes from [null] to [null, A] and the object becomes B.
// Closing the inner pass closes B, reopens A and leaves [null].
void RvMtProfile::emptySlot(Slot& slot) {
  // Every pass keeps one entry to give back, an empty slot's too, so that closes pair with their opens.
  slot.outer.push_back(slot.object != nullptr ? slot.object->objectId() : AcDbObjectId::kNull);
  if (slot.object != nullptr) slot.object->close();
  slot.object = nullptr;
}

// Closes the pass's object and reopens what the outer pass held. The outer alignment is opened
// afresh by id, so a pointer taken from the slot before an inner pass must be fetched again after
// it.
int RvMtProfile::closeSlot(Slot& slot) {
  if (slot.object != nullptr) slot.object->close();
  slot.object = nullptr;
  // A close without an earlier open ends here, with the slot empty.
  if (slot.outer.empty()) return 1;
  const AcDbObjectId outer = slot.outer.back();
  // The entry is dropped before the reopening is tried, so the stack depth stays right even if the
  // outer alignment can no longer be opened.
  slot.outer.pop_back();
  slot.object = rvpffile::openAlignmentForRead(outer);
  return 1;
}

int RvMtProfile::openAlignmentView(RvDbProfileView* view) {
  return openSlot(s_alignmentView, view != nullptr ? view->alignmentId() : AcDbObjectId::kNull);
}

int RvMtProfile::closeAlignmentView() { return closeSlot(s_alignmentView); }

RvDbAlignment* RvMtProfile::alignmentView() { return s_alignmentView.object; }

RvStStationEquations* RvMtProfile::equationsAlignmentView() {
  return s_alignmentView.object != nullptr ? s_alignmentView.object->workEquations() : nullptr;
}

int RvMtProfile::getAlignmentViewHGP(AcArray<double>& points) {
  if (s_alignmentView.object == nullptr) return 0;
  return s_alignmentView.object->plan().getHorizontalGeometryPoints(points, nullptr, nullptr, 0);
}

// Fails when the alignment does not open, whereas the overload with a view returns 1 with an empty
// slot.
int RvMtProfile::openAlignmentProfile(RvDbProfile* profile) {
  if (profile == nullptr) return 0;
  return openSlot(s_alignmentProfile, profile->alignmentId());
}

int RvMtProfile::openAlignmentProfile(RvDbProfile* profile, RvDbProfileView* view) {
  if (profile == nullptr) return 0;
  // Without a project, or on the view's own alignment, stations are written through the view's slot:
  // the profile slot stays empty for the pass, and its close gives back what an outer pass held.
  if (!profile->hasProject() || (view != nullptr && profile->number() == view->number())) {
    emptySlot(s_alignmentProfile);
    return 1;
  }
  // A failed open has pushed nothing. Emptying the slot adds the entry that the caller's close
  // will pop, and stops an outer pass's alignment from being used for this profile.
  if (openSlot(s_alignmentProfile, profile->alignmentId()) == 0) emptySlot(s_alignmentProfile);
  return 1;
}

int RvMtProfile::closeAlignmentProfile() { return closeSlot(s_alignmentProfile); }

RvDbAlignment* RvMtProfile::alignmentProfile() { return s_alignmentProfile.object; }

int RvMtProfile::openAlignmentBandHG(RvDbAlignment* alignment) {
  // The caller's open is the pass's own: the slot's object, an outer pass's, is closed and kept to give
  // back, the same object included (opened once more for the inner pass).
  emptySlot(s_alignmentBandHG);
  // The slot takes over the open object: closeSlot closes it, so the caller must not close it as
  // well.
  s_alignmentBandHG.object = alignment;
  return 1;
}

int RvMtProfile::closeAlignmentBandHG() { return closeSlot(s_alignmentBandHG); }

// The close function is handed over only after a successful open; an empty Hold stands for a
// failed one.
RvMtProfile::Hold RvMtProfile::holdAlignmentView(RvDbProfileView* view) {
  return openAlignmentView(view) != 0 ? Hold(&closeAlignmentView) : Hold();
}

RvMtProfile::Hold RvMtProfile::holdAlignmentProfile(RvDbProfile* profile) {
  return openAlignmentProfile(profile) != 0 ? Hold(&closeAlignmentProfile) : Hold();
}

RvMtProfile::Hold RvMtProfile::holdAlignmentProfile(RvDbProfile* profile, RvDbProfileView* view) {
  return openAlignmentProfile(profile, view) != 0 ? Hold(&closeAlignmentProfile) : Hold();
}

RvMtProfile::Hold RvMtProfile::holdAlignmentBandHG(RvDbAlignment* alignment) {
  return openAlignmentBandHG(alignment) != 0 ? Hold(&closeAlignmentBandHG) : Hold();
}

RvDbAlignment* RvMtProfile::alignmentBandHG() { return s_alignmentBandHG.object; }

int RvMtProfile::convertLengthToView(double&) { return 1; }
int RvMtProfile::convertLengthToProfile(double&) { return 1; }

// Picks the writer in order: the placeholder for no station, the alignment with its own
// stationing, the bare format, and last a default value object, which is freed on return. If the
// factory gives none, the text is empty.
CString RvMtProfile::stationText(double station, RvDbAlignment* alignment, const RvStValue* format) {
  if (station == kNoStation) return CString(kNoStationText);
  // The alignment's formatting copies the format and never changes it.
  if (alignment != nullptr) return rvdbStationToString(station, alignment, false, const_cast<RvStValue*>(format));
  if (format != nullptr) return format->valueString(station);
  const std::unique_ptr<RvStValue> station11(rvstDefaultValue(kStationValueKindForTexts));
  return station11 ? station11->valueString(station) : CString();
}

CString RvMtProfile::stationToStringView(double station, const RvStValue* format) {
  return stationText(station, s_alignmentView.object, format);
}

CString RvMtProfile::stationToStringProfile(double station, const RvStValue* format) {
  // The fallback to the view's slot is what makes an empty profile slot usable after the
  // two-argument open.
  RvDbAlignment* alignment = s_alignmentProfile.object != nullptr ? s_alignmentProfile.object : s_alignmentView.object;
  return stationText(station, alignment, format);
}

CString RvMtProfile::stationToStringBandHG(double station, const RvStValue* format) {
  return stationText(station, s_alignmentBandHG.object, format);
}

int RvMtProfile::fillet_PVI_circular_radius(const AcGePoint2d& before, const AcGePoint2d& pvi, const AcGePoint2d& after,
                                            double radius, AcGeCircArc2d& arc, int* error) {
  return RvGeFillet::math_fillet_TT_arc_radius(before, pvi, after, radius, arc, error);
}

int RvMtProfile::fillet_PVI_circular_start_point(const AcGePoint2d& before, const AcGePoint2d& pvi,
                                                 const AcGePoint2d& after, const AcGePoint2d& start, AcGeCircArc2d& arc,
                                                 int* error) {
  return RvGeFillet::math_fillet_TT_arc_point_start(before, pvi, after, start, arc, error);
}

int RvMtProfile::fillet_PVI_circular_end_point(const AcGePoint2d& before, const AcGePoint2d& pvi,
                                               const AcGePoint2d& after, const AcGePoint2d& end, AcGeCircArc2d& arc,
                                               int* error) {
  return RvGeFillet::math_fillet_TT_arc_point_end(before, pvi, after, end, arc, error);
}

int RvMtProfile::fillet_PVI_circular_through_point(const AcGePoint2d& before, const AcGePoint2d& pvi,
                                                   const AcGePoint2d& after, const AcGePoint2d& point,
                                                   AcGeCircArc2d& arc, int* error) {
  return RvGeFillet::math_fillet_TT_arc_point_on(before, pvi, after, point, arc, error);
}

int RvMtProfile::fillet_PVI_circular_length(const AcGePoint2d& before, const AcGePoint2d& pvi, const AcGePoint2d& after,
                                            double length, AcGeCircArc2d& arc, int* error) {
  return RvGeFillet::math_fillet_TT_arc_length(before, pvi, after, length, arc, error);
}

int RvMtProfile::fillet_PVI_asymmetrical(const AcGePoint2d&, const AcGePoint2d&, const AcGePoint2d&, double, double,
                                         AcGeCircArc2d&, AcGeCircArc2d&, int*) {
  return 0;
}
