// References of the alignment module's styles that keep drawing records of one kind (text styles, a
// layer, line types), saved pointing at a record of another kind: the drawing opens with the audit's
// report of the reference and the reference null.
#include <functional>
#include <string>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbCorridorStyleSurface.h"
#include "dbsymutl.h"
#include "rvdbtest.h"

namespace {

class StyleReferenceOfAnotherClass : public rvagtest::WorkingDrawingTest {};

struct Case {
  const char* what;
  std::string holderClass, keptClass;
  bool wrongIsLineType;  // the reference set to a line type (for a layer's field), else to layer "0"
  std::function<AcDbObject*(const AcDbObjectId& wrong)> make;
  std::function<AcDbObjectId(const AcDbObject&)> reference;
};

TEST_F(StyleReferenceOfAnotherClass, IsReportedAndSetToNull) {
  const auto errorStyle = [](void (RvDbAlignmentErrorStyle::*set)(const AcDbObjectId&)) {
    return [set](const AcDbObjectId& wrong) {
      auto* style = new RvDbAlignmentErrorStyle();
      (style->*set)(wrong);
      return static_cast<AcDbObject*>(style);
    };
  };
  const auto surfaceStyle = [](void (RvDbCorridorStyleSurface::*set)(const AcDbObjectId&)) {
    return [set](const AcDbObjectId& wrong) {
      auto* style = new RvDbCorridorStyleSurface();
      (style->*set)(wrong);
      return static_cast<AcDbObject*>(style);
    };
  };
  const Case cases[] = {
      {"an error style's plan text style", "RvDbAlignmentErrorStyle", "AcDbTextStyleTableRecord", false,
       errorStyle(&RvDbAlignmentErrorStyle::setPlanTextStyle),
       [](const AcDbObject& o) { return RvDbAlignmentErrorStyle::cast(&o)->planTextStyle(); }},
      {"an error style's profile text style", "RvDbAlignmentErrorStyle", "AcDbTextStyleTableRecord", false,
       errorStyle(&RvDbAlignmentErrorStyle::setProfileTextStyle),
       [](const AcDbObject& o) { return RvDbAlignmentErrorStyle::cast(&o)->profileTextStyle(); }},
      // A contour layer read null is layer "0" of the drawing: the report says it was set to null.
      {"an error style's contour layer", "RvDbAlignmentErrorStyle", "AcDbLayerTableRecord", true,
       errorStyle(&RvDbAlignmentErrorStyle::setBorderLayerId),
       [](const AcDbObject& o) {
         const AcDbObjectId layer = RvDbAlignmentErrorStyle::cast(&o)->borderLayerId();
         return layer == acdbSymUtil()->layerZeroId(o.database()) ? AcDbObjectId::kNull : layer;
       }},
      {"a corridor surface style's long slope line type", "RvDbCorridorStyleSurface", "AcDbLinetypeTableRecord", false,
       surfaceStyle(&RvDbCorridorStyleSurface::setSlopeLongLineTypeId),
       [](const AcDbObject& o) { return RvDbCorridorStyleSurface::cast(&o)->slopeLongLineTypeId(); }},
      {"a corridor surface style's short slope line type", "RvDbCorridorStyleSurface", "AcDbLinetypeTableRecord", false,
       surfaceStyle(&RvDbCorridorStyleSurface::setSlopeShortLineTypeId),
       [](const AcDbObject& o) { return RvDbCorridorStyleSurface::cast(&o)->slopeShortLineTypeId(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId wrong = c.wrongIsLineType ? acdbSymUtil()->linetypeContinuousId(&db) : db.layerZero();
    AcDbObject* made = c.make(wrong);
    AcDbObjectId holder;
    ASSERT_EQ(db.addAcDbObject(holder, made), Acad::eOk);
    made->close();
    rvdbtest::expectReopenedWithWrongClassNull(db, holder, c.holderClass, wrong,
                                               c.wrongIsLineType ? "AcDbLinetypeTableRecord" : "AcDbLayerTableRecord",
                                               c.keptClass, c.reference);
  }
}

}  // namespace
