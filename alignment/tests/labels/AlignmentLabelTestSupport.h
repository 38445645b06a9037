#pragma once
// Helpers of the alignment label entity and label value tests: a working drawing with styled
// alignments, labels added to the drawing and listed by their alignment, label styles, erasing and a
// locked layer.
#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentLabel.h"
#include "dbidar.h"

namespace rvaglabeltest {

class AlignmentLabelFixture : public rvagtest::StyledAlignmentTest {
protected:
  // Adds the label to model space (the fixture closes it); its id.
  AcDbObjectId addLabel(RvDbAlignmentLabel* label);
  // Adds the label, enters it in its style's references and lists it in the alignment's label set; its id.
  AcDbObjectId addListedLabel(RvDbAlignmentLabel* label, const AcDbObjectId& alignment);
  // The ids the alignment's label set lists.
  AcDbObjectIdArray listedLabels(const AcDbObjectId& alignment);
  // A new label style in the drawing; its id.
  AcDbObjectId addLabelStyle();
  int styleReferenceCount(const AcDbObjectId& style);
  // Erases (or unerases) the object; the status of the erase.
  Acad::ErrorStatus eraseObject(const AcDbObjectId& id, bool erasing = true);
  // Puts the alignment on a new locked layer.
  void lockAlignmentLayer(const AcDbObjectId& alignment);
  static void expectSameOwnFields(const RvDbAlignmentLabel& actual, const RvDbAlignmentLabel& expected);
};

}  // namespace rvaglabeltest
