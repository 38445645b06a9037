// The 3D street's join searches, for one offset index: the routine both street kinds share for both
// ends (RvCvStreetJoinSearch.h).
#include "RvCvStreetJoinSearch.h"
#include "RvDbStreet3D.h"

int RvDbStreet3D::findIntersectionEnd(const AcDbObjectId& selfId, int index) {
  return RvCv3DChain::JoinSearch(*this, selfId, index, true).run();
}

int RvDbStreet3D::findIntersectionStart(const AcDbObjectId& selfId, int index) {
  return RvCv3DChain::JoinSearch(*this, selfId, index, false).run();
}
