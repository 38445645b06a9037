// The dressing of a profile view drawn by its style: regions, axes, marks and title.
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"

RvDbProfileViewStyle::LayoutData RvDbProfileViewStyle::layout_data;

void RvDbProfileViewStyle::drawView(AcGiWorldDraw*, RvDbProfileView*, int&, AcArray<AcGePoint2d>&,
                                    AcArray<AcGePoint2d>&, AcGePolyline2d*) {}
void RvDbProfileViewStyle::drawAxeLeft(AcGiWorldDraw*, RvDbProfileView*, int&, AcArray<AcGePoint2d>&,
                                       AcArray<AcGePoint2d>&, AcGiClipBoundary*) {}
void RvDbProfileViewStyle::drawAxeRight(AcGiWorldDraw*, RvDbProfileView*, int&, AcArray<AcGePoint2d>&,
                                        AcArray<AcGePoint2d>&, AcGiClipBoundary*) {}
void RvDbProfileViewStyle::drawAxeTop(AcGiWorldDraw*, RvDbProfileView*, int&, AcArray<AcGePoint2d>&,
                                      AcArray<AcGePoint2d>&, AcGiClipBoundary*) {}
void RvDbProfileViewStyle::drawAxeBottom(AcGiWorldDraw*, RvDbProfileView*, int&, AcArray<AcGePoint2d>&,
                                         AcArray<AcGePoint2d>&, AcGiClipBoundary*) {}
void RvDbProfileViewStyle::drawViewTitle(AcGiWorldDraw*, RvDbProfileView*, int&) {}
int RvDbProfileViewStyle::layout_FeatureGetValue(const CString&, COleVariant&, const RvStValue*) { return 0; }
void RvDbProfileViewStyle::connectToTitleData(RvStFeatureData&) {}
void RvDbProfileViewStyle::connectToAxeTitleData(RvStFeatureData&) {}
void RvDbProfileViewStyle::connectToTickHorizontalData(RvStFeatureData&) {}
void RvDbProfileViewStyle::connectToTickVerticalData(RvStFeatureData&) {}
double RvDbProfileViewStyle::firstElevationTick(double start, double, bool) { return start; }
double RvDbProfileViewStyle::firstStationTick(double start, double, bool) { return start; }
