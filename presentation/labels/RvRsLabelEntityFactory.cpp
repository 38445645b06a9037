// The component kinds a layout reads back from their filed type codes.
#include "RvRsLabelEntityBlock.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"

RvRsLabelEntity* rvCreateLabelEntity(Adesk::Int32 typeCode) {
  switch (typeCode) {
    case RvSt::kLabelEntityLine: return new RvRsLabelEntityLine(nullptr);
    case RvSt::kLabelEntityText: return new RvRsLabelEntityText(nullptr);
    case RvSt::kLabelEntityBlock: return new RvRsLabelEntityBlock(nullptr);
    case RvSt::kLabelEntityLeader: return new RvRsLabelEntityLeader(nullptr);
    default: return nullptr;
  }
}
