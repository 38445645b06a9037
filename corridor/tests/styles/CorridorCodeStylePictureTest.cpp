// The picture of a corridor point, link and shape drawn in plan through a code style set with labels of
// their values, written as corridor-code-styles.svg and read back from the SVG document: the label
// texts carry the numbers worked by hand (offset 1.5 "Право" of a point 3 units right of the base in a
// view of horizontal scale 2, slope length 3.014963 of the link from (-2, 0.1) to (1, -0.2), area 1 of
// a unit square) and the link's label is turned along the link.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../CorridorTestSupport.h"
#include "RvCrStyleManager.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvRsCorridorGenerator.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsLabelEntityText.h"
#include "RvStValue.h"
#include "dbents.h"
#include "gisvg.h"
#include "rvstValueFactory.h"

namespace {

struct PictureText {
  std::string text;
  double angle;
};

std::vector<PictureText> pictureTexts(const std::string& svg) {
  std::vector<PictureText> texts;
  const std::regex text(
      "<text x=\"0\" y=\"0\" transform=\"translate\\([^)]*\\) rotate\\((-?[0-9.e+-]+)\\)[^\"]*\"[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    texts.push_back({(*it)[2], std::stod((*it)[1])});
  return texts;
}

double firstNumber(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("-?[0-9]+([.,][0-9]+)?"))) return NAN;
  std::string number = m[0];
  for (char& c : number)
    if (c == ',') c = '.';
  return std::stod(number);
}

CString field(int kind, const ACHAR* name) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  return value->formatString();
}

class CorridorCodeStylePicture : public rvcrtest::CorridorDrawingTest {
protected:
  AcDbObjectId add(AcDbObject* object) {
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
    object->close();
    return id;
  }
  // A label style of the kind whose one text shows the fields.
  AcDbObjectId labelStyle(RvCr::StyleType type, const CString& contents) {
    RvDbLabelStyle* style = RvCrStyleManager().createDefaultLabelStyle(type, u"Подпись");
    style->layout().at(0)->asText()->contents() = contents;
    return add(style);
  }
};

TEST_F(CorridorCodeStylePicture, PointLinkAndShapeLabelledInPlan) {
  RvDbCorridorCodeStyleSet set;
  set.pointCodeDefault()->setObjectStyleId(add(new RvDbCorridorPointStyle));
  set.pointCodeDefault()->setLabelStyleId(
      labelStyle(RvCr::kStyleLabelPoint, field(3, u"Смещение точки элемента конструкции") + u" " +
                                             field(1, u"Направление смещения точки элемента конструкции")));
  set.linkCodeDefault()->setObjectStyleId(add(new RvDbCorridorLinkStyle));
  set.linkCodeDefault()->setLabelStyleId(labelStyle(RvCr::kStyleLabelLink, field(3, u"Длина откоса звена")));
  set.shapeCodeDefault()->setObjectStyleId(add(new RvDbCorridorShapeStyle));
  set.shapeCodeDefault()->setLabelStyleId(labelStyle(RvCr::kStyleLabelShape, field(8, u"Площадь фигуры")));

  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  AcDbLine labelled;
  RvDbSectionView view;
  ASSERT_TRUE(view.setScale(2.0, 1.0));
  RvRsCorridorPoint point;
  point.set(3.0, 1.0);
  point.addCode(u"ETW");
  set.drawSinglePoint(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &point, &view);
  RvRsCorridorPoint s, e;
  s.set(-2.0, 0.1);
  e.set(1.0, -0.2);
  RvRsCorridorLink link;
  link.setStartPoint(&s);
  link.setEndPoint(&e);
  link.addCode(u"Top");
  set.drawSingleLink(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &link, nullptr);
  RvRsCorridorPoint q[4];
  const double xy[4][2] = {{4, -3}, {5, -3}, {5, -2}, {4, -2}};
  RvRsCorridorShape shape;
  for (int i = 0; i < 4; ++i) {
    q[i].set(xy[i][0], xy[i][1]);
    shape.addPoint(&q[i]);
  }
  shape.addCode(u"Pave");
  set.drawSingleShape(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &shape, nullptr);

  RvGiSvgOptions options;
  options.pixelsPerUnit = 40.0;
  EXPECT_TRUE(rvgiWriteSvg(list, u"corridor-code-styles.svg", options));
  const std::vector<PictureText> texts = pictureTexts(rvgiToSvg(list, options));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NEAR(firstNumber(texts[0].text), 1.5, 1e-3) << texts[0].text;
  EXPECT_NE(texts[0].text.find("Право"), std::string::npos) << texts[0].text;
  EXPECT_NEAR(texts[0].angle, 0.0, 1e-6);
  EXPECT_NEAR(firstNumber(texts[1].text), 3.014963, 5e-3) << texts[1].text;
  // Turned along the link: atan(0.3 / 3) = 5.71 degrees (the picture's y axis points down).
  EXPECT_NEAR(std::fabs(texts[1].angle), std::atan(0.1) * 180.0 / M_PI, 1e-2);
  EXPECT_NEAR(firstNumber(texts[2].text), 1.0, 1e-3) << texts[2].text;
}

}  // namespace
