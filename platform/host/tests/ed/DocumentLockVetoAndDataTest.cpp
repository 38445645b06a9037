// Vetoed document locks and the per-document data manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AcApDMgr.h"
#include "acdocman.h"

namespace doc_lock_veto_test {

// Vetoes every lock asked for under the command "VETOED"; records what it hears.
struct VetoingReactor : AcApDocManagerReactor {
  std::vector<std::string> heard;
  Acad::ErrorStatus vetoAnswer = Acad::eNotApplicable;
  void documentLockModeWillChange(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                                  const ACHAR* command) override {
    heard.push_back("will");
    if (command != nullptr && std::u16string(command) == u"VETOED") vetoAnswer = veto();
  }
  void documentLockModeChangeVetoed(AcApDocument*, const ACHAR* command) override {
    heard.push_back("vetoed " + std::string(command ? "named" : "unnamed"));
  }
  void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                               const ACHAR*) override {
    heard.push_back("changed");
  }
  void documentDestroyed(const ACHAR* fileName) override { heard.push_back("destroyed"); }
  Acad::ErrorStatus vetoOutside() { return veto(); }
};

struct DocumentLockVeto : ::testing::Test {
  AcApDocument* doc = nullptr;
  VetoingReactor reactor;
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    acDocManager->addReactor(&reactor);
  }
  void TearDown() override {
    acDocManager->removeReactor(&reactor);
    while (AcApDocument* d = acDocManager->curDocument()) acDocManager->closeDocument(d);
  }
};

TEST_F(DocumentLockVeto, AVetoedLockIsRefusedAndReported) {
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kWrite, u"VETOED"), Acad::eLockViolation);
  EXPECT_EQ(reactor.vetoAnswer, Acad::eOk);
  EXPECT_EQ(reactor.heard, (std::vector<std::string>{"will", "vetoed named"}));
  EXPECT_EQ(doc->lockMode(), AcAp::kNotLocked);
  // The next lock is not vetoed.
  reactor.heard.clear();
  ASSERT_EQ(acDocManager->lockDocument(doc, AcAp::kWrite, u"LINE"), Acad::eOk);
  EXPECT_EQ(reactor.heard, (std::vector<std::string>{"will", "changed"}));
  EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  // Outside a lock notification there is nothing to veto.
  EXPECT_EQ(reactor.vetoOutside(), Acad::eNotApplicable);
}

TEST_F(DocumentLockVeto, ADestroyedDocumentIsReportedAfterItIsGone) {
  reactor.heard.clear();
  ASSERT_EQ(acDocManager->closeDocument(doc), Acad::eOk);
  EXPECT_EQ(reactor.heard, (std::vector<std::string>{"destroyed"}));
}

// A data object that counts the live ones.
struct CountedDocData {
  static int& live() {
    static int n = 0;
    return n;
  }
  int value = 7;
  CountedDocData() { ++live(); }
  ~CountedDocData() { --live(); }
};

TEST(AcApDataManager, OneDataObjectPerDocumentMadeOnFirstUseGoneWithTheDocument) {
  AcApDataManager<CountedDocData> manager;
  AcApDocument* a = nullptr;
  AcApDocument* b = nullptr;
  ASSERT_EQ(acDocManager->newDocument(a), Acad::eOk);
  ASSERT_EQ(acDocManager->newDocument(b), Acad::eOk);
  EXPECT_EQ(CountedDocData::live(), 0);         // nothing until asked
  CountedDocData& current = manager.docData();  // b is current
  EXPECT_EQ(&current, &manager.docData(b));
  current.value = 42;
  EXPECT_EQ(manager.docData(a).value, 7);
  EXPECT_NE(&manager.docData(a), &manager.docData(b));
  EXPECT_EQ(CountedDocData::live(), 2);
  EXPECT_EQ(manager.dataCount(), 2);
  ASSERT_EQ(acDocManager->closeDocument(b), Acad::eOk);
  EXPECT_EQ(CountedDocData::live(), 1);
  EXPECT_EQ(manager.docData().value, 7);  // a is current now
  ASSERT_EQ(acDocManager->closeDocument(a), Acad::eOk);
  EXPECT_EQ(CountedDocData::live(), 0);
}

}  // namespace doc_lock_veto_test
