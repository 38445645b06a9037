// The plan street's join searches, for one offset index: the routine both street kinds share for both
// ends (RvCvStreetJoinSearch.h).
#include "RvCvStreetJoinSearch.h"
#include "RvDbStreet.h"

int RvDbStreet::findIntersectionEnd(const AcDbObjectId& selfId, int index) {
  return RvCvPlanChain::JoinSearch(*this, selfId, index, true).run();
}

int RvDbStreet::findIntersectionStart(const AcDbObjectId& selfId, int index) {
  return RvCvPlanChain::JoinSearch(*this, selfId, index, false).run();
}
