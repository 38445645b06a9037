// A network's style opened for read; its style references and its labels follow it when it is erased
// and unerased.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbLabel.h"
#include "RvDbLabelStyle.h"
#include "RvDbNetworkStyle.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

class NetworkErase : public rvnttest::PipingDrawingTest {
protected:
  AcDbObjectId addStyle() {
    AcDbObjectId id;
    auto* style = new RvDbLabelStyle;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }
  // A label of the style (labels without a style cannot leave its references and refuse to go).
  AcDbObjectId addLabel(const AcDbObjectId& style) {
    AcDbObjectId id;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* label = new RvDbLabel(style, AcDbObjectId::kNull);
    EXPECT_EQ(space->appendAcDbEntity(id, label), Acad::eOk);
    label->close();
    space->close();
    return id;
  }
  int references(const AcDbObjectId& style, const AcDbObjectId& net) {
    AcDbObjectPointer<RvDbStyleObject> opened(style, AcDb::kForRead);
    AcDbObjectIdArray ids;
    opened->referenceEntityGetArray(ids);
    return ids.contains(net) ? ids.length() : -ids.length();
  }
};

TEST_F(NetworkErase, TheStyleListsTheNetworkWhileItIsThere) {
  const AcDbObjectId first = addStyle();
  const AcDbObjectId second = addStyle();
  auto* made = new RvDbNet;
  rvnttest::addVertices(*made, {{0, 0}, {10, 0}});
  const AcDbObjectId id = rvnttest::appendNet(db, made);
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    net->setStyleId(first);
    EXPECT_EQ(net->styleId(), first);
  }
  EXPECT_EQ(references(first, id), 1);
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    net->setStyleId(second);
  }
  EXPECT_EQ(references(first, id), 0);
  EXPECT_EQ(references(second, id), 1);
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    ASSERT_EQ(net->erase(), Acad::eOk);
  }
  EXPECT_EQ(references(second, id), 0);
  // Unerased, the network is the style's again.
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite, true);
    ASSERT_EQ(net->erase(false), Acad::eOk);
  }
  EXPECT_EQ(references(second, id), 1);
}

// The network style opened for read, for the caller to close; none without a style, for a style of
// another class, or while the style is open for write elsewhere.
TEST_F(NetworkErase, TheNetworkStyleIsOpenedForRead) {
  AcDbObjectId styleId;
  auto* made = new RvDbNetworkStyle;
  ASSERT_EQ(db.addAcDbObject(styleId, made), Acad::eOk);
  made->close();
  auto* plain = new RvDbNet;
  rvnttest::addVertices(*plain, {{0, 0}, {10, 0}});
  const AcDbObjectId id = rvnttest::appendNet(db, plain);
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForRead);
    EXPECT_EQ(net->style(), nullptr);
  }
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    net->setStyleId(styleId);
  }
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForRead);
    RvDbNetworkStyle* style = net->style();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->objectId(), styleId);
    EXPECT_TRUE(style->isReadEnabled());
    EXPECT_FALSE(style->isWriteEnabled());
    style->close();
    AcDbObjectPointer<RvDbNetworkStyle> writing(styleId, AcDb::kForWrite);
    ASSERT_EQ(writing.openStatus(), Acad::eOk);
    EXPECT_EQ(net->style(), nullptr);
  }
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    net->setStyleId(addStyle());
    EXPECT_EQ(net->style(), nullptr);
  }
}

TEST_F(NetworkErase, TheLabelsGoAndComeBackWithTheNetwork) {
  const AcDbObjectId style = addStyle();
  const AcDbObjectId labels[] = {addLabel(style), addLabel(style)};
  auto* made = new RvDbNet;
  rvnttest::addVertices(*made, {{0, 0}, {10, 0}});
  for (const AcDbObjectId& label : labels) made->labelSet().labelAppend(label);
  // An id that names no label is passed over.
  made->labelSet().labelAppend(db.layerTableId());
  const AcDbObjectId id = rvnttest::appendNet(db, made);
  for (bool erasing : {true, false}) {
    SCOPED_TRACE(erasing);
    {
      AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite, true);
      ASSERT_EQ(net->erase(erasing), Acad::eOk);
    }
    for (const AcDbObjectId& label : labels) {
      AcDbObjectPointer<RvDbLabel> opened(label, AcDb::kForRead, true);
      ASSERT_EQ(opened.openStatus(), Acad::eOk);
      EXPECT_EQ(opened->isErased(), erasing);
      EXPECT_FALSE(opened->isParentErase());
    }
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForRead, true);
    EXPECT_EQ(net->labelSet().labelCount(), 3);
  }
}

}  // namespace
