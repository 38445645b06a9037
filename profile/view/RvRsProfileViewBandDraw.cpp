// Where a band of a profile view stands and how it is drawn.
#include "RvDbProfileView.h"
#include "RvRsProfileViewBand.h"

AcDbObjectId RvRsProfileViewBand::profile1Work() const { return mProfile1; }
AcDbObjectId RvRsProfileViewBand::profile2Work() const { return mProfile2; }
RvDbProfileViewBandSet* RvRsProfileViewBand::ownerBandSet() const { return nullptr; }
RvDbProfileView* RvRsProfileViewBand::ownerProfileView() const { return nullptr; }
AcGeBoundBlock2d RvRsProfileViewBand::acadBound() const { return AcGeBoundBlock2d(); }
double RvRsProfileViewBand::bottom() const { return 0.0; }
void RvRsProfileViewBand::worldDraw(AcGiWorldDraw*, int&, AcArray<AcGePoint2d>&, AcArray<AcGePoint2d>&) {}
