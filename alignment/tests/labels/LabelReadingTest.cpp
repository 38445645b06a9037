// The alignment's labels read from below or from the right, as a plan is read: whatever way the road runs,
// the texts of every label kind that turns them along it (stations, start and end, geometry points, PIs) point
// between -70 and 110 degrees from the X axis (the default styles' bias, 110 degrees: upright, 90, give or
// take the 20 degrees a drawing tolerates before a text leans over to read from the left or upside down).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgDefaultLabelStyles.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvRsAlignmentGenerator.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "dbobjptr.h"
#include "girecord.h"

namespace {

using ReadingGenerator = RvRsAlignmentGenerator;

// The directions a text of a plan label may point in, in degrees from the X axis: from below (0) round to
// the right (90), and 20 degrees beyond either: half a turn from the bias of 110 degrees down to -70.
constexpr double kReadFromBelowLeast = -70.0;
constexpr double kReadFromRightMost = 110.0;

// The angle of a direction in degrees, in (-180, 180].
double readingDegrees(const AcGeVector3d& direction) { return std::atan2(direction.y, direction.x) * 180.0 / M_PI; }

class AlignmentLabelReading : public rvagtest::StyledAlignmentTest {
protected:
  // A default style of a label kind in the drawing, its texts turned by `turn` degrees from the direction
  // they follow; its id.
  AcDbObjectId addStyle(std::unique_ptr<RvDbLabelStyle> style, double turn) {
    style->visibility() = true;
    RvRsLabelLayout& layout = style->layout();
    for (int i = 0; i < layout.count(); ++i)
      if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i)))
        text->angle() = text->angle().value() + turn * M_PI / 180.0;
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style.get()), Acad::eOk);
    style.release()->close();
    return id;
  }

  // The directions of the texts the alignment draws with its label set of the kinds' default styles.
  std::vector<AcGeVector3d> textDirections(const AcDbObjectId& id) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    RvDbAlignment* alignment = nullptr;
    EXPECT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    if (alignment == nullptr) return {};
    context.draw(alignment);
    alignment->close();
    std::vector<AcGeVector3d> directions;
    for (const RvGiPrimitive& p : list.primitives())
      if (p.kind == RvGiPrimitive::kText && !p.text.empty()) directions.push_back(p.direction);
    return directions;
  }
};

// A road of tangents 200 long turning 40 degrees left at each vertex, from east round to 280 degrees (the
// demonstration's road heads 40 degrees, its station texts across it at -50), labelled at its stations, its
// start and end, its geometry points and its PIs; the texts along the road, across it to the left and across
// it to the right.
TEST_F(AlignmentLabelReading, EveryLabelKindsTextsReadFromBelowOrFromTheRight) {
  RvRsAlignmentPlan plan;
  std::vector<AcGePoint2d> vertices{AcGePoint2d(0.0, 0.0)};
  for (int k = 0; k < 8; ++k) {
    const double heading = 40.0 * k * M_PI / 180.0;
    vertices.push_back(vertices.back() + AcGeVector2d(std::cos(heading), std::sin(heading)) * 200.0);
  }
  rvagtest::setPolylinePlan(plan, {vertices[0], vertices[1], vertices[2], vertices[3], vertices[4], vertices[5],
                                   vertices[6], vertices[7], vertices[8]});
  for (const double turn : {0.0, 90.0, -90.0}) {
    SCOPED_TRACE(turn);
    const AcDbObjectId id = addAlignment(plan);
    {
      AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite);
      ASSERT_EQ(alignment.openStatus(), Acad::eOk);
      RvDbAlignmentLabelSet& labels = alignment->labelSet();
      labels.append(ReadingGenerator::kStation, addStyle(rvag::createDefaultLabelStyleStation(u"Пикет"), turn));
      labels.append(ReadingGenerator::kStartEnd,
                    addStyle(rvag::createDefaultLabelStyleStartEnd(u"Начало и конец"), turn));
      labels.append(ReadingGenerator::kHGP, addStyle(rvag::createDefaultLabelStyleHGP(u"Геометрия"), turn));
      labels.append(ReadingGenerator::kPI, addStyle(rvag::createDefaultLabelStylePI(u"Вершина"), turn));
    }
    const std::vector<AcGeVector3d> directions = textDirections(id);
    // Fifteen stations (every 100 m of 1600 but the end), the two ends, seven joints, seven PIs.
    EXPECT_GE(directions.size(), 15u + 2u + 7u + 7u);
    for (const AcGeVector3d& direction : directions) {
      const double degrees = readingDegrees(direction);
      EXPECT_GT(degrees, kReadFromBelowLeast) << direction.x << ", " << direction.y;
      EXPECT_LE(degrees, kReadFromRightMost + 1e-9) << direction.x << ", " << direction.y;
    }
  }
}

}  // namespace
