// The viewport descriptors of the current space: five nodes a viewport, the current one first.
#include <gtest/gtest.h>

#include "acdocman.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"

namespace {

struct ViewportList : ::testing::Test {
  void TearDown() override {
    while (AcApDocument* d = acDocManager->curDocument()) acDocManager->closeDocument(d);
  }
};

// Checks the one descriptor of the list: number and corners of the whole screen.
void expectWholeScreenViewport(const resbuf* list, short number) {
  const int kinds[] = {RTLB, RTSHORT, RTPOINT, RTPOINT, RTLE};
  const resbuf* node = list;
  for (int kind : kinds) {
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->restype, kind);
    node = node->rbnext;
  }
  EXPECT_EQ(node, nullptr);
  EXPECT_EQ(list->rbnext->resval.rint, number);
  const resbuf* lowerLeft = list->rbnext->rbnext;
  const resbuf* upperRight = lowerLeft->rbnext;
  EXPECT_EQ(lowerLeft->resval.rpoint[0], 0.0);
  EXPECT_EQ(lowerLeft->resval.rpoint[1], 0.0);
  EXPECT_EQ(upperRight->resval.rpoint[0], 1.0);
  EXPECT_EQ(upperRight->resval.rpoint[1], 1.0);
}

TEST_F(ViewportList, ModelSpaceListsTheCurrentViewport) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  resbuf current{};
  ASSERT_EQ(acedGetVar(u"CVPORT", &current), RTNORM);
  resbuf* list = nullptr;
  ASSERT_EQ(acedVports(&list), RTNORM);
  expectWholeScreenViewport(list, current.resval.rint);
  acutRelRb(list);
}

TEST_F(ViewportList, PaperSpaceListsItsOwnViewport) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  ASSERT_EQ(doc->database()->setTileMode(false), Acad::eOk);
  resbuf* list = nullptr;
  ASSERT_EQ(acedVports(&list), RTNORM);
  expectWholeScreenViewport(list, 1);
  acutRelRb(list);
}

TEST_F(ViewportList, RefusedWithoutAListOrADrawing) {
  EXPECT_EQ(acedVports(nullptr), RTERROR);
  if (acdbHostApplicationServices()->workingDatabase() != nullptr) GTEST_SKIP() << "a drawing is still open";
  resbuf* list = reinterpret_cast<resbuf*>(1);
  EXPECT_EQ(acedVports(&list), RTERROR);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
