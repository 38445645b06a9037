// The viewport descriptors of the current space (acedVports).
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbmain.h"

namespace {

constexpr short kPaperSpaceViewport = 1;

struct ViewportDescriptor {
  short number;
  double lowerLeft[2];
  double upperRight[2];
};

// Appends a node to the chain that ends at `tail`; false when out of memory.
bool appendNode(resbuf*& head, resbuf*& tail, resbuf* node) {
  if (node == nullptr) return false;
  if (head == nullptr) head = node;
  else tail->rbnext = node;
  tail = node;
  return true;
}

resbuf* pointNode(const double xy[2]) {
  resbuf* node = acutNewRb(RTPOINT);
  if (node == nullptr) return nullptr;
  node->resval.rpoint[0] = xy[0];
  node->resval.rpoint[1] = xy[1];
  node->resval.rpoint[2] = 0.0;
  return node;
}

resbuf* numberNode(short number) {
  resbuf* node = acutNewRb(RTSHORT);
  if (node != nullptr) node->resval.rint = number;
  return node;
}

bool appendDescriptor(resbuf*& head, resbuf*& tail, const ViewportDescriptor& viewport) {
  return appendNode(head, tail, acutNewRb(RTLB)) && appendNode(head, tail, numberNode(viewport.number)) &&
         appendNode(head, tail, pointNode(viewport.lowerLeft)) &&
         appendNode(head, tail, pointNode(viewport.upperRight)) && appendNode(head, tail, acutNewRb(RTLE));
}

}  // namespace

int acedVports(struct resbuf** vlist) {
  if (vlist == nullptr) return RTERROR;
  *vlist = nullptr;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return RTERROR;
  // The stand-in's model space shows one tiled viewport covering the screen; paper space is viewed
  // through its own viewport.
  ViewportDescriptor viewport{kPaperSpaceViewport, {0.0, 0.0}, {1.0, 1.0}};
  if (db->tileMode()) {
    resbuf current{};
    if (acedGetVar(u"CVPORT", &current) != RTNORM || current.restype != RTSHORT) return RTERROR;
    viewport.number = current.resval.rint;
  }
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  if (!appendDescriptor(head, tail, viewport)) {
    acutRelRb(head);
    return RTERROR;
  }
  *vlist = head;
  return RTNORM;
}
