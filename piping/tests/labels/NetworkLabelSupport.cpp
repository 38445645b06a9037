/*
 * Builds the drawing the label tests run on and asks a label for single values. SetUp has to run
 * first, since it creates the styles that standardStyle looks up. From there addPipe gives the ids
 * of the networks, a label is built on those ids, and addLabel puts it into model space and into
 * the lists of its networks. labelValue works on a label and a network the caller has open, and it
 * fills the label's own context for one key.
 */
#include "NetworkLabelSupport.h"

#include "RvDbSegmentInfo.h"
#include "RvNtStyleManager.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstTree.h"

namespace rvntlabeltest {

Answer labelValue(RvDbNetworkLabel& label, RvDbNet* net, const CString& key) {
  RvDbNetworkLabel::LayoutData& context = label.layout_data;
  context.reset();
  context.label = &label;
  context.network = net;
  // A crossing label also needs its upper and lower networks, worked out from the labelled one
  // before the key is asked.
  if (label.type() == RvDbNetworkLabel::kLabelIntersection) label.initIntersectionLayoutData(net);
  COleVariant value;
  Answer answer;
  answer.has = RvDbNetworkLabel::layout_FeatureGetValue(&context, key, value, nullptr) != 0;
  // Emptied ahead of both returns, so a key without a value leaves nothing behind for the next
  // call.
  context.reset();
  if (!answer.has) return answer;
  if (value.vt == VT_BSTR) {
    answer.isText = true;
    answer.text = CString(value.bstrVal);
  } else if (value.vt == VT_I4) {
    answer.isInteger = true;
    answer.integer = value.lVal;
  } else if (value.vt == VT_R8) {
    answer.number = value.dblVal;
  }
  return answer;
}

void NetworkLabelTest::SetUp() {
  PipingDrawingTest::SetUp();
  rvstCheckDrawingStorage(&db);
  ASSERT_EQ(RvNtStyleManager().createDatabase(&db), 1);
}

AcDbObjectId NetworkLabelTest::addPipe(std::initializer_list<AcGePoint2d> points, const CString& name, double bottom,
                                       double diameter) {
  auto* net = new RvDbNet;
  rvnttest::addVertices(*net, points);
  net->setUniqueName(name);
  for (int i = 0; i < net->numSegments(); ++i) {
    RvDbSegmentInfo* segment = net->segmentInfo(i);
    segment->setTypePipe(u"ПЭ");
    segment->setPipeDiam(diameter);
    segment->setZInStartOfSegment(bottom);
    segment->setZInEndOfSegment(bottom);
  }
  return rvnttest::appendNet(db, net);
}

AcDbObjectId NetworkLabelTest::addLabel(RvDbNetworkLabel* label) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete label;
    return id;
  }
  // Both ids are read while the label is still open: below it is closed or deleted and can no
  // longer be asked.
  const AcDbObjectId network = label->labeledObject(), other = label->otherNetId();
  if (space->appendAcDbEntity(id, label) == Acad::eOk) {
    label->close();
  } else {
    delete label;
  }
  space->close();
  {
    AcDbObjectPointer<RvDbNet> net(network, AcDb::kForWrite);
    if (net.openStatus() == Acad::eOk) net->labelSet().labelAppend(id);
  }
  if (!other.isNull()) {
    AcDbObjectPointer<RvDbNet> net(other, AcDb::kForWrite);
    if (net.openStatus() == Acad::eOk) net->labelSet().referenceAppend(id);
  }
  return id;
}

AcDbObjectId NetworkLabelTest::standardStyle(int type) {
  return RvNtStyleManager().styleStandard(static_cast<RvNt::StyleType>(type), &db);
}

}  // namespace rvntlabeltest
