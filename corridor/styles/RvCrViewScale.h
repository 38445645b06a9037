#pragma once
// How a section view's scales act on what corridor styles draw in it: the factor of a scale type
// (RvCr::ScaleType), 1 without a view.
#include "RvCrTypes.h"
#include "RvDbSectionView.h"

inline double rvcrViewScaleFactor(const RvDbSectionView* view, int scaleType) {
  if (view == nullptr) return 1.0;
  if (scaleType == RvCr::kScaleHorizontal) return view->scaleHorizontal();
  if (scaleType == RvCr::kScaleVertical) return view->scaleVertical();
  return 1.0;
}
