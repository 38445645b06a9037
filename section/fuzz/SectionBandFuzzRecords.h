#pragma once
// What the section band fuzz target and damage tests ask of band styles taken from bytes: each draws its
// frame and title and its values for a small view with two cross sections (every layout, from whatever
// intervals, precisions and components the record holds) and files itself again.
#include "RvDbCrossSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvRsStyleSelector.h"
#include "SectionFuzzRecords.h"
#include "girecord.h"

namespace rvscfuzz {

struct BandScene {
  RvDbSectionView view;
  RvDbCrossSection first, second;
  RvRsSectionViewBand band{RvRsSectionViewBand::kBandSectionData};
  BandScene() {
    view.setOffsetDynamic(false);
    view.setOffsetElevation(-20.0, 20.0, 90.0, 110.0);
    for (const AcGePoint2d& p : {AcGePoint2d(-15, 100), AcGePoint2d(-2, 101), AcGePoint2d(0, 101), AcGePoint2d(9, 99)})
      first.pointAppend(p);
    second.pointAppend(AcGePoint2d(-10, 98));
    second.pointAppend(AcGePoint2d(12, 98.5));
    auto* projection = new RvRsSectionViewProjection(3.0, 100.0);
    if (!view.projectionSet().append(projection)) delete projection;
    auto* mark = new RvRsSectionViewAlignment(-4.0, 100.5);
    if (!view.alignmentSet().append(mark)) delete mark;
  }
};

inline void askBandStyle(RvDbSectionViewBandStyle& style, BandScene& scene) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 1;
  AcArray<AcGePoint2d> starts, ends;
  style.drawBandBorder(context.worldDraw(), &scene.view, &scene.band, AcGePoint2d(-20, 70), AcGePoint2d(20, 80), marker,
                       starts, ends);
  for (int i = 0; i < style.layoutCount() + 1; ++i) style.layoutNameAt(i);
}

inline void askBandStyleSection(RvDbSectionViewBandStyleSection& style, AcDbDatabase* db) {
  BandScene scene;
  askBandStyle(style, scene);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  style.drawBand(context.worldDraw(), 70.0, &scene.view, &scene.first, &scene.second, 0.5, RvRsStyleSelector());
  // Every distance break of the style's switches.
  for (int i = 3; i < style.displayStyle2dCount(); ++i) style.displayStyle2dAt(i)->setVisible(true);
  style.setCenterlineUse(true);
  style.setProjectionUse(true);
  style.setAlignmentExistingUse(true);
  style.drawBand(context.worldDraw(), 70.0, &scene.view, &scene.first, &scene.second, 0.0, RvRsStyleSelector());
  fileAgain(style, db);
}

inline void askBandStyleSegment(RvDbSectionViewBandStyleSegment& style, AcDbDatabase* db) {
  BandScene scene;
  askBandStyle(style, scene);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  style.drawBand(context.worldDraw(), 70.0, &scene.view, &scene.first, RvRsStyleSelector());
  fileAgain(style, db);
}

}  // namespace rvscfuzz
