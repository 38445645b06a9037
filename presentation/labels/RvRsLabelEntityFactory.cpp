// The component kinds a layout reads back from their filed type codes.
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"

RvRsLabelEntity* rvCreateLabelEntity(Adesk::Int32 typeCode) {
  switch (typeCode) {
    case RvSt::kLabelEntityText:
      return new RvRsLabelEntityText(nullptr);
    default:
      return nullptr;
  }
}
