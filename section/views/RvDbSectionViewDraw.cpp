// The drawing of a section view: its grid frame through its style, refreshed first from the sample line
// and the sections shown when its range is dynamic.
#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvGsViewer.h"
#include "RvDbSectionViewStyle.h"
#include "acgi.h"
#include "dbobjptr.h"
#include "gepoly2d.h"
#include "rvdbEntities.h"

Adesk::Boolean RvDbSectionView::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  mSnapStarts.setLogicalLength(0);
  mSnapEnds.setLogicalLength(0);
  if (worldDraw == nullptr || !rvutIsPlanView(worldDraw)) return Adesk::kTrue;
  const bool dragging = worldDraw->isDragging();
  if (dragging && gsMarkerCount() > 0 && gsMarkerFirst() < 0) {
    // A subentity grip drag: only the intertrack dimensions being dragged are drawn again.
    AcArray<int> intertracks;
    const int labels = mLabelSet.count();
    for (int i = 0; i < gsMarkerCount(); ++i) {
      const int marker = gsMarkerAt(i);
      if (marker >= 0) continue;
      const int k = -marker - 1;
      if (k >= labels) intertracks.append(k - labels);
    }
    mLabelSet.layout_data.view = this;
    mIntertrackSet.generateIntertracks(worldDraw, &intertracks);
    return Adesk::kTrue;
  }
  if (!dragging) {
    if (mOffsetDynamic) refreshOffsets();
    if (mElevationDynamic) updateElevationDynamic();
  }
  AcDbObjectPointer<RvDbSectionViewStyle> style(styleId(), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return Adesk::kFalse;
  // Each draw numbers its selectable lines from 1.
  int marker = 1;
  // The grid is clipped by the outline of the clip section when the style asks for it, except in a
  // drawing preview and while the whole view is dragged.
  AcGePolyline2d outline;
  bool clipped = false;
  if (!dragging && (style->clipVerticalGrid() || style->clipHorizontalGrid()) && rvbsIsDrawPreview() == FALSE) {
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
    AcDbObjectPointer<RvDbCrossSection> section(mClipSectionId, AcDb::kForRead);
    clipped = line.openStatus() == Acad::eOk && section.openStatus() == Acad::eOk &&
              section->getBoundaryForClip(outline, this);
  }
  style->drawView(worldDraw, this, marker, mSnapStarts, mSnapEnds, clipped ? &outline : nullptr);
  if (!dragging) {
    // The bands above the grid, then those below it, go on numbering the selectable lines.
    for (const unsigned short location : {0, 1}) {
      for (int i = 0; i < mBandSet.count(location); ++i)
        mBandSet.at(i, location)->worldDraw(worldDraw, marker, mSnapStarts, mSnapEnds);
    }
    // The annotation: the labels' callbacks read this view; then the marks of other alignments, the
    // intertrack dimensions and the projections label themselves.
    mLabelSet.layout_data.view = this;
    mAlignmentSet.generateAlignments(worldDraw);
    mIntertrackSet.generateIntertracks(worldDraw, nullptr);
    mProjectionSet.generateProjections(worldDraw);
  }
  return Adesk::kTrue;
}
