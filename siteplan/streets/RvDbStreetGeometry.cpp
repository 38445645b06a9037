// The offset-line services of both streets that come with the joins and the adjoining streets: the
// pieces that close an offset's ends, the joining of polylines and the join searches.
//
// Not built yet: no closing piece is built and no join is searched, so the plan street's areas answer -1.0.
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"

int RvDbStreet::CreateOffsetPolyStart(AcDbPolyline*&, int) const { return 0; }
int RvDbStreet::CreateOffsetPolyEnd(AcDbPolyline*&, int) const { return 0; }
int RvDbStreet::joinPoly(AcDbPolyline*&, const AcDbPolyline*) const { return 0; }
int RvDbStreet::findIntersectionStart(const AcDbObjectId&, int) { return 0; }
int RvDbStreet::findIntersectionEnd(const AcDbObjectId&, int) { return 0; }

int RvDbStreet3D::findIntersectionStart(const AcDbObjectId&, int) { return 0; }
int RvDbStreet3D::findIntersectionEnd(const AcDbObjectId&, int) { return 0; }
