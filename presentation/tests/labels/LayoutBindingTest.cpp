// A drawing's context handed to a style's layout: unbound callbacks bound for the binding's lifetime and
// nested bindings, another style's layout made to answer from this one's context, callbacks of another
// context type or of a context the binding does not name left alone, and a context that may not be
// changed never handed to a callback that changes it.
#include <gtest/gtest.h>

#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"

namespace {

struct Cell {
  double width = 0.0;
  double height = 0.0;
  int located = 0;
};
struct OtherKind {
  double value = 0.0;
};

// What a callback of a cell answers: its area, 0 outside a drawing; its corner (width, height).
int cellArea(const Cell* cell, const CString&, COleVariant& value, const RvStValue*) {
  value = COleVariant(rvstLayoutContext(cell).width * rvstLayoutContext(cell).height);
  return cell != nullptr ? 1 : 0;
}
int cellCorner(Cell* cell, unsigned int, AcGePoint2d& point, const RvRsLabelEntity*) {
  if (cell == nullptr) return 0;
  ++cell->located;
  point = AcGePoint2d(cell->width, cell->height);
  return 1;
}
int cellAreaOf(const Cell& cell, const CString&, COleVariant& value, const RvStValue*) {
  value = COleVariant(cell.width * cell.height);
  return 1;
}
int otherValue(const OtherKind* other, const CString&, COleVariant& value, const RvStValue*) {
  value = COleVariant(other != nullptr ? other->value : -1.0);
  return 1;
}
int cellReversed(const Cell* cell, bool& reversed) {
  reversed = cell != nullptr && cell->width < 0.0;
  return 1;
}

double valueOf(const RvRsLabelLayout& layout) {
  COleVariant value;
  layout.featureData().getValue(u"Площадь", value, nullptr);
  return value.vt == VT_R8 ? value.dblVal : -100.0;
}

TEST(LayoutBinding, UnboundCallbacksAnswerFromTheDrawingsContextWhileItLasts) {
  RvRsLabelLayout layout;
  RvStFeatureData& data = layout.featureData();
  data.setFeatureGetValueFunc(rvstUnbound(&cellArea));
  data.setFeatureGetLocationFunc(rvstUnbound(&cellCorner));
  data.setFeatureGetIsGraphReversedFunc(rvstUnbound(&cellReversed));
  EXPECT_DOUBLE_EQ(valueOf(layout), 0.0);
  Cell outer{2.0, 3.0};
  Cell inner{-4.0, 5.0};
  {
    const RvStLayoutBinding drawing(layout, outer);
    EXPECT_DOUBLE_EQ(valueOf(layout), 6.0);
    EXPECT_FALSE(data.isGraphReversed());
    {
      const RvStLayoutBinding nested(layout, inner);
      EXPECT_DOUBLE_EQ(valueOf(layout), -20.0);
      EXPECT_TRUE(data.isGraphReversed());
      AcGePoint2d at;
      ASSERT_EQ(data.getLocation(1, at, nullptr), 1);
      EXPECT_EQ(at, AcGePoint2d(-4.0, 5.0));
      EXPECT_EQ(inner.located, 1);
    }
    EXPECT_DOUBLE_EQ(valueOf(layout), 6.0);
  }
  EXPECT_DOUBLE_EQ(valueOf(layout), 0.0);
  EXPECT_TRUE(data.featureGetValueFunc() == rvstUnbound(&cellArea));
  AcGePoint2d at;
  EXPECT_EQ(data.getLocation(1, at, nullptr), 0);
  EXPECT_EQ(outer.located, 0);
}

TEST(LayoutBinding, AnotherStylesLayoutAnswersFromThisStylesContext) {
  Cell mine{2.0, 7.0};
  Cell theirs{1.0, 1.0};
  RvRsLabelLayout chosen;
  chosen.featureData().setFeatureGetValueFunc({&cellAreaOf, theirs});
  EXPECT_DOUBLE_EQ(valueOf(chosen), 1.0);
  {
    const RvStLayoutBinding bound(chosen, theirs, mine);
    EXPECT_DOUBLE_EQ(valueOf(chosen), 14.0);
  }
  EXPECT_DOUBLE_EQ(valueOf(chosen), 1.0);
  // Bound to some other cell than the one named: left as it is.
  Cell third{5.0, 5.0};
  const RvStLayoutBinding bound(chosen, third, mine);
  EXPECT_DOUBLE_EQ(valueOf(chosen), 1.0);
}

TEST(LayoutBinding, CallbacksOfAnotherContextTypeOrThatChangeAReadOnlyContextAreLeftAlone) {
  RvRsLabelLayout layout;
  RvStFeatureData& data = layout.featureData();
  data.setFeatureGetValueFunc(rvstUnbound(&otherValue));
  data.setFeatureGetLocationFunc(rvstUnbound(&cellCorner));
  const Cell readOnly{3.0, 4.0};
  const RvStLayoutBinding bound(layout, readOnly);
  COleVariant value;
  ASSERT_EQ(data.getValue(u"Площадь", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, -1.0);
  AcGePoint2d at;
  EXPECT_EQ(data.getLocation(1, at, nullptr), 0);
}

}  // namespace
