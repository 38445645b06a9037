// The dynamic dimensions at the grips of a pipe network: lengths with grades and the pipe elevations
// at a hovered vertex, the bare lengths of a network not drawn as pipe, the end vertices, a well's
// diameter, their refresh while a vertex is dragged, and the typed value that changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetworkGripSupport.h"
#include "RvDbShaft.h"
#include "acutads.h"
#include "dbdim.h"
#include "rvgripedit.h"
#include "rvobServices.h"

namespace netgripdim {

using netgriptest::NetworkGripTest;
using rvnttest::addVertices;

// (0,0,103)-(4,0,100)-(4,12,95): 3D lengths 5 and 13, stored grades 0.25 and 0.125.
class GripDimensions : public NetworkGripTest {
protected:
  AcDbObjectId addTriangleNet(bool pipe, bool wellAtEnd = false) {
    auto* net = new RvDbNet;
    addVertices(*net, {{0, 0}, {4, 0}, {4, 12}});
    netgriptest::setElevations(*net, {{103, 100}, {100, 95}});
    net->segmentInfo(0)->setBias(0.25);
    net->segmentInfo(1)->setBias(0.125);
    net->setIsPipe(pipe);
    if (wellAtEnd) net->addShaft(2, RvDbVertex::kShaft);
    return rvnttest::appendNet(db, net);
  }
};

struct ShownDimension {
  std::u16string text;
  AcGePoint3d at;
  double elevation;
};

ShownDimension shown(const AcDbDimData* data) {
  const auto* dimension = AcDbAlignedDimension::cast(data->dimension());
  EXPECT_NE(dimension, nullptr);
  if (dimension == nullptr) return {};
  ACHAR* text = dimension->dimensionText();
  ShownDimension result{text != nullptr ? text : u"", dimension->dimLinePoint(), dimension->elevation()};
  acutDelString(text);
  EXPECT_TRUE(dimension->xLine1Point().isEqualTo(result.at));
  EXPECT_TRUE(dimension->xLine2Point().isEqualTo(result.at));
  return result;
}

void expectShown(const AcDbDimDataPtrArray& dimensions, const std::vector<ShownDimension>& expected,
                 const AcDbObjectId& owner) {
  ASSERT_EQ(dimensions.length(), static_cast<int>(expected.size()));
  for (int i = 0; i < dimensions.length(); ++i) {
    SCOPED_TRACE(i);
    const ShownDimension got = shown(dimensions[i]);
    EXPECT_EQ(got.text, expected[static_cast<size_t>(i)].text);
    EXPECT_NEAR(got.at.distanceTo(expected[static_cast<size_t>(i)].at), 0.0, 1e-9)
        << got.at.x << " " << got.at.y << " " << got.at.z;
    EXPECT_NEAR(got.elevation, expected[static_cast<size_t>(i)].elevation, 1e-9);
    const AcDbDimData* data = dimensions[i];
    EXPECT_EQ(data->bitFlags(), static_cast<unsigned int>(AcDbDimData::kDimFocal));
    EXPECT_EQ(data->ownerId(), owner);
    EXPECT_EQ(data->dimSetFunc(), &RvDbNet::dim_setDimValueFunc);
    const auto* dimension = AcDbAlignedDimension::cast(data->dimension());
    ASSERT_NE(dimension, nullptr);
    EXPECT_TRUE(dimension->isDynamicDimension());
    EXPECT_TRUE(dimension->normal().isEqualTo(AcGeVector3d::kZAxis));
  }
}

// The inner vertex at the output scale 0.5: both lengths at their middles, then the elevations 2.5
// from the vertex towards vertex 2 (along (0, 12, -5) / 13) and towards vertex 0 (along (-4, 0, 3) / 5),
// at the height of the last length's middle.
TEST_F(GripDimensions, AHoveredInnerVertexShowsBothLengthsAndElevations) {
  ASSERT_TRUE(rvobSetOutputScale(0.5, &db));
  const AcDbObjectId id = addTriangleNet(true);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hover(2), Acad::eOk);
  expectShown(edit.dimensions(),
              {{u"Длина: 13.00\n Уклон: 0.13", {4, 6, 97.5}, 97.5},
               {u"Длина: 5.00\n Уклон: 0.25", {2, 0, 101.5}, 101.5},
               {u"Отметка: 100.00", {4, 2.5 * 12 / 13, 100 - 2.5 * 5 / 13}, 101.5},
               {u"Отметка: 100.00", {4 - 2.5 * 4 / 5, 0, 100 + 2.5 * 3 / 5}, 101.5}},
              id);
  // The record lists what it made.
  const auto* info = static_cast<const RvNtGripInfo*>(edit.grips()[2]->appData());
  ASSERT_EQ(info->dimensions.length(), 4);
  EXPECT_EQ(info->dimensions[0], edit.dimensions()[0]);
  EXPECT_EQ(edit.dimensions()[0]->appData(), info);
  // Hot, the grip shows them again, made afresh.
  ASSERT_EQ(edit.hot(2), AcDbGripOperations::eOk);
  EXPECT_EQ(edit.dimensions().length(), 4);
  EXPECT_EQ(info->dimensions.length(), 4);
}

// The end vertices: one length and the elevation 5 along the segment; a network not drawn as pipe
// shows the bare lengths.
TEST_F(GripDimensions, EndVerticesAndNetworksNotDrawnAsPipe) {
  const AcDbObjectId id = addTriangleNet(false);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hover(0), Acad::eOk);
  expectShown(edit.dimensions(), {{u"5.00", {2, 0, 101.5}, 101.5}, {u"Отметка: 103.00", {4, 0, 100}, 101.5}}, id);
  ASSERT_EQ(edit.hover(4), Acad::eOk);
  expectShown(edit.dimensions(),
              {{u"13.00", {4, 6, 97.5}, 97.5}, {u"Отметка: 95.00", {4, 12 - 5.0 * 12 / 13, 95 + 5.0 * 5 / 13}, 97.5}},
              id);
  // Segment middles and inscriptions get none.
  ASSERT_EQ(edit.hover(1), Acad::eOk);
  EXPECT_TRUE(edit.dimensions().isEmpty());
}

// A well of diameter 1 at the last vertex: its size grip shows "D=1000.00" halfway between the grip
// and the vertex.
TEST_F(GripDimensions, AWellsSizeGripShowsItsDiameterInMillimetres) {
  const AcDbObjectId id = addTriangleNet(true, true);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  int sizeGrip = -1;
  for (int i = 0; i < edit.grips().length(); ++i)
    if (static_cast<const RvNtGripInfo*>(edit.grips()[i]->appData())->ownerKind == RvDbNet::kGripOwnerStructure)
      sizeGrip = i;
  ASSERT_GE(sizeGrip, 0);
  const AcGePoint3d grip = edit.grips()[sizeGrip]->gripPoint();
  ASSERT_EQ(edit.hover(sizeGrip), Acad::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  const ShownDimension got = shown(edit.dimensions()[0]);
  EXPECT_EQ(got.text, u"D=1000.00");
  // The grip lies half the drawn diameter to the left of the vertex (4, 12) at the well's top 95.
  EXPECT_TRUE(grip.isEqualTo(AcGePoint3d(3.5, 12, 95)));
  EXPECT_TRUE(got.at.isEqualTo(AcGePoint3d(3.75, 12, 95)));
}

// Dragging vertex 1 to (4, 3): the two lengths follow the segments' new middles without the grade
// line, the elevations are hidden; the release applies the move.
TEST_F(GripDimensions, TheDimensionsFollowTheDraggedVertex) {
  const AcDbObjectId id = addTriangleNet(true);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hot(2), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 4);
  ASSERT_EQ(edit.drag(AcGePoint3d(4, 3, 100)), Acad::eOk);
  // (0,0,103)-(4,3,100) is sqrt(34) long, (4,3,100)-(4,12,95) sqrt(106).
  const ShownDimension first = shown(edit.dimensions()[0]), second = shown(edit.dimensions()[1]);
  EXPECT_EQ(first.text, u"Длина: 10.30");
  EXPECT_TRUE(first.at.isEqualTo(AcGePoint3d(4, 7.5, 97.5)));
  EXPECT_EQ(second.text, u"Длина: 5.83");
  EXPECT_TRUE(second.at.isEqualTo(AcGePoint3d(2, 1.5, 101.5)));
  EXPECT_NEAR(second.elevation, 101.5, 1e-12);
  EXPECT_FALSE(edit.dimensions()[0]->isDimInvisible());
  EXPECT_TRUE(edit.dimensions()[2]->isDimInvisible());
  EXPECT_TRUE(edit.dimensions()[3]->isDimInvisible());
  // The dimensions are not editable: a typed value has nowhere to go.
  EXPECT_EQ(edit.typeValue(7.0), Acad::eNotApplicable);
  ASSERT_EQ(edit.release(AcGePoint3d(4, 3, 100)), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 5);
  EXPECT_TRUE(edit.grips()[2]->gripPoint().isEqualTo(AcGePoint3d(4, 3, 100)));
}

TEST(GripDimensionValue, TheValueFunctionAnswersTheOffsetItIsGiven) {
  const AcGeVector3d offset(1.5, -2, 0.25);
  EXPECT_TRUE(RvDbNet::dim_setDimValueFunc(nullptr, nullptr, 42.0, offset).isEqualTo(offset));
}

}  // namespace netgripdim
