// The drawing-load step of the alignment module gives a valid drawing its style branch, and the
// exported functions reach the branch through the module's style manager.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"
#include "RvStDrawingStorage.h"
#include "acdocman.h"
#include "rvstTree.h"

namespace {

// Runs the module's drawing-load step on a fresh document and checks which style folders appear.
// The step takes no drawing argument, so SetUp makes the new document current before a test calls
// it, and TearDown closes it and puts the previous one back. Each expected id is found by walking
// the tree key by key, then compared with what the exported functions answer.
class AlignmentStyleLoad : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  void SetUp() override {
    previous = acDocManager->curDocument();
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    ASSERT_EQ(acDocManager->setCurDocument(document), Acad::eOk);
  }
  void TearDown() override {
    acDocManager->closeDocument(document);
    if (previous != nullptr) acDocManager->setCurDocument(previous);
  }
  AcApDocument* document = nullptr;
  AcApDocument* previous = nullptr;
};

TEST_F(AlignmentStyleLoad, LoadingAValidDrawingCreatesTheBranchOnce) {
  ASSERT_NE(rvagObjectsApp(), nullptr);
  AcDbDatabase* db = document->database();
  // This call decides the outcome: after it the step builds the branch, while in the test without
  // it the step still answers kRetOK but both roots stay null.
  rvstCheckDrawingStorage(db);
  ASSERT_EQ(rvagObjectsApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  ASSERT_EQ(rvagStyleManager(), rvagObjectsApp()->styleManager());
  const AcDbObjectId moduleRoot = rvagtest::nodeEntry(rvstGetStylesRoot(db), u"Alignments_Root");
  ASSERT_FALSE(moduleRoot.isNull());
  EXPECT_EQ(rvagModuleStylesRoot(db), moduleRoot);
  const AcDbObjectId alignment = rvagtest::nodeEntry(moduleRoot, u"Alignment");
  EXPECT_EQ(rvagAlignmentStylesRoot(db), alignment);
  const AcDbObjectId labels = rvagtest::nodeEntry(alignment, u"Alignment_Label_Styles");
  EXPECT_EQ(rvagStylesRoot(RvAg::kStyleLabelRoot, db), labels);
  EXPECT_EQ(rvagStylesRoot(RvAg::kStyleLabelBreak, db), rvagtest::nodeEntry(labels, u"Alignment_Label_Break"));
  const std::vector<CString> folders = rvagtest::nodeKeys(alignment);
  // The step may run again on a drawing that has its branch, so the second run must leave the
  // folder keys unchanged.
  ASSERT_EQ(rvagObjectsApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_EQ(rvagtest::nodeKeys(alignment), folders);
  EXPECT_EQ(rvagtest::nodeKeys(moduleRoot), std::vector<CString>{CString(u"Alignment")});
}

TEST_F(AlignmentStyleLoad, ADrawingWithoutTheProductStorageGetsNoBranch) {
  ASSERT_EQ(rvagObjectsApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  EXPECT_TRUE(rvagModuleStylesRoot(document->database()).isNull());
  EXPECT_TRUE(rvagAlignmentStylesRoot(document->database()).isNull());
}

}  // namespace
