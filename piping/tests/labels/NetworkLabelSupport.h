#pragma once
// Helpers of the network label tests: a drawing with the module's style tree, networks of straight
// pipes built from points, labels appended, and the values the label context answers.
#include <initializer_list>

#include "../PipingTestSupport.h"
#include "RvDbNetworkLabel.h"
#include "afxdisp.h"

namespace rvntlabeltest {

// What a value callback answered: nothing, a number, an integer or a text.
struct Answer {
  bool has = false;
  double number = 0.0;
  long integer = 0;
  CString text;
  bool isText = false;
  bool isInteger = false;
};

// The callback's answer for the key with the label's context holding the label on the network (and, for
// a crossing label, its crossing context); the context is emptied afterwards.
Answer labelValue(RvDbNetworkLabel& label, RvDbNet* net, const CString& key);

class NetworkLabelTest : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override;
  // A pipe network through the points in the drawing: every segment a pipe of the diameter with its
  // bottom at the elevation throughout; its id.
  AcDbObjectId addPipe(std::initializer_list<AcGePoint2d> points, const CString& name, double bottom, double diameter);
  // Appends the label to model space and lists it with its network (and a crossing label with the other
  // network's references); its id.
  AcDbObjectId addLabel(RvDbNetworkLabel* label);
  // The standard style of the style type.
  AcDbObjectId standardStyle(int type);
};

}  // namespace rvntlabeltest
