#pragma once
// What the section view fuzz target and damage tests ask of records taken from bytes: a view answers its
// transforms, the geometry of its grid and the items of its sets, places its marks' dimension lines,
// labels its marks, dimensions and projections and files itself again; a view style
// draws the grid of a view (its ticks from whatever intervals it holds) and files itself again.
#include "RvDbSectionView.h"
#include "RvDbSectionViewStyle.h"
#include "SectionFuzzRecords.h"
#include "girecord.h"

namespace rvscfuzz {

inline void askSectionView(RvDbSectionView& view, AcDbDatabase* db) {
  view.transToOfEl(view.transToAcad(1.0, 2.0));
  view.acadBound();
  view.acadBoundFull();
  for (int anchor = 0; anchor < 13; ++anchor) view.acadLocationPoint(static_cast<RvSt::AnchorLocationType>(anchor));
  view.transToViewForGeology(AcGePoint3d(1.0, 1.0, 0.0));
  RvDbSectionViewBandSet& bands = view.bandSet();
  for (int i = 0; i < bands.bandTopCount(); ++i) bands.bandTopAt(i)->typeString();
  for (int i = 0; i < bands.bandBottomCount(); ++i) bands.bandBottomAt(i)->prevBand();
  for (int i = 0; i < view.labelSet().countOld(); ++i) view.labelSet().atOld(i)->middleOE();
  RvRsSectionViewAlignmentSet& marks = view.alignmentSet();
  for (int i = 0; i < marks.count(); ++i) {
    marks.atNumber(marks.at(i)->number());
    marks.at(i)->elevationDifference();
    marks.at(i)->intertrack();
  }
  RvRsSectionViewIntertrackSet& dimensions = view.intertrackSet();
  for (int i = 0; i < dimensions.count(); ++i) {
    RvRsSectionViewIntertrack* dimension = dimensions.at(i);
    for (int k = 0; k < dimension->count(); ++k) dimension->at(k);
    dimension->sortAlignment();
    dimension->dimensionPointEndArray();
    dimension->dimensionPointMidArray();
    dimension->setDimensionElevation(dimension->dimensionElevation());
  }
  RvRsSectionViewProjectionSet& projections = view.projectionSet();
  for (int i = 0; i < projections.count(); ++i) projections.nextName(projections.at(i)->name());
  {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    marks.generateAlignments(context.worldDraw());
    dimensions.generateIntertracks(context.worldDraw(), nullptr);
    projections.generateProjections(context.worldDraw());
  }
  fileAgain(view, db);
}

inline void askSectionViewStyle(RvDbSectionViewStyle& style, AcDbDatabase* db) {
  RvDbSectionView view;
  view.setOffsetElevation(-20.0, 20.0, 97.3, 121.0);
  RvGiDisplayList list;
  {
    RvGiRecordingContext context(list);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    style.drawView(context.worldDraw(), &view, marker, starts, ends, nullptr);
  }
  fileAgain(style, db);
}

}  // namespace rvscfuzz
