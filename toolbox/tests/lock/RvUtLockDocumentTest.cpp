// The scoped document lock: nesting, copies, the plain lock pair, the watcher's counts and the undo switch.
#include <gtest/gtest.h>

#include "RvBsCommandWatcherReactor.h"
#include "RvUtLockDocument.h"
#include "acdocman.h"
#include "dbmain.h"

namespace {

// Checks that a scoped lock takes the host's lock once per document and gives it back once, and
// that the plain lock and unlock functions do no such bookkeeping. Two static stores are watched
// beside the host's lock mode: the map of documents locked by scoped objects and the watcher's
// count per document. An object that finds its document in the map takes no further lock, and a
// copy never owns one, so only the object that took the lock releases it. Both stores outlive a
// test, so TearDown drains the host's locks and the watcher's count and clears the map before it
// closes the document.
class DocumentLock : public ::testing::Test {
protected:
  // The new document also has to be the current one, since several tests pass nullptr and expect
  // this document to be locked.
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk); }
  void TearDown() override {
    while (doc->lockMode() != AcAp::kNotLocked) acDocManager->unlockDocument(doc);
    while (RvBsCommandWatcherReactor::getDocumentLockNum(doc) > 0) RvBsCommandWatcherReactor::endLockDocument(doc);
    // The map is static, so an entry left by a failed test would make the next scoped object
    // believe its document is already locked.
    RvUtLockDocument::m_mapLockedDocuments.clear();
    acDocManager->closeDocument(doc);
  }
  bool hostLocked() const { return doc->lockMode() != AcAp::kNotLocked; }
  int watcherCount() const { return RvBsCommandWatcherReactor::getDocumentLockNum(doc); }

  AcApDocument* doc = nullptr;
};

TEST_F(DocumentLock, NestedObjectsLockOnce) {
  {
    // A null document stands for the current one, which is doc here.
    RvUtLockDocument outer(nullptr, AcAp::kWrite, u"RVEDIT");
    EXPECT_TRUE(hostLocked());
    EXPECT_EQ(watcherCount(), 1);
    EXPECT_EQ(RvBsCommandWatcherReactor::getPendingCommand(doc), CString(u"RVEDIT"));
    {
      RvUtLockDocument inner(doc, AcAp::kWrite, u"INNER");
      EXPECT_EQ(watcherCount(), 1);
      EXPECT_EQ(RvUtLockDocument::m_mapLockedDocuments.size(), 1u);
      // One host lock only: unlocking once frees the document.
      ASSERT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
      EXPECT_FALSE(hostLocked());
      // Puts back the lock taken away by the check, so that the outer object still finds one to
      // release at its own end.
      ASSERT_EQ(acDocManager->lockDocument(doc), Acad::eOk);
    }
    EXPECT_TRUE(hostLocked());
    EXPECT_EQ(watcherCount(), 1);
  }
  EXPECT_FALSE(hostLocked());
  EXPECT_EQ(watcherCount(), 0);
  EXPECT_TRUE(RvUtLockDocument::m_mapLockedDocuments.empty());
}

TEST_F(DocumentLock, CopiesDoNotOwnTheLock) {
  {
    // Held by pointer so that the owner can be destroyed while its copies are still alive.
    auto owner = std::make_unique<RvUtLockDocument>(doc);
    RvUtLockDocument copy(*owner);
    RvUtLockDocument assigned;
    assigned = *owner;
    owner.reset();
    EXPECT_FALSE(hostLocked());
    EXPECT_EQ(watcherCount(), 0);
    // The host would refuse a second unlock; the copies must not try it.
    ASSERT_EQ(acDocManager->lockDocument(doc), Acad::eOk);
  }
  // Still the test's own lock: the copies unlocked nothing.
  EXPECT_TRUE(hostLocked());
}

TEST_F(DocumentLock, AssignmentReleasesTheTargetsOwnLock) {
  AcApDocument* other = nullptr;
  ASSERT_EQ(acDocManager->newDocument(other), Acad::eOk);
  {
    RvUtLockDocument onOther(other);
    EXPECT_NE(other->lockMode(), AcAp::kNotLocked);
    RvUtLockDocument onDoc(doc);
    // The target first gives up its lock on the other document and then refers to doc without
    // owning its lock. At the end of the block onDoc, declared last, is destroyed first and
    // unlocks doc; onOther then has nothing to release.
    onOther = onDoc;
    EXPECT_EQ(other->lockMode(), AcAp::kNotLocked);
    EXPECT_TRUE(hostLocked());
  }
  EXPECT_FALSE(hostLocked());
  acDocManager->closeDocument(other);
  // Makes doc current again after the second document is gone, as it was when the test began.
  acDocManager->setCurDocument(doc);
}

TEST_F(DocumentLock, RefusedLockLeavesNothingToUndo) {
  // The exclusive lock is taken directly from the host, so the scoped object's own request is
  // refused.
  ASSERT_EQ(acDocManager->lockDocument(doc, AcAp::kXWrite), Acad::eOk);
  {
    RvUtLockDocument refused(doc);
    EXPECT_EQ(watcherCount(), 0);
    EXPECT_TRUE(RvUtLockDocument::m_mapLockedDocuments.empty());
  }
  // The destructor of the refused object must leave this lock alone, as it was not the one to take
  // it.
  EXPECT_EQ(doc->lockMode(), AcAp::kXWrite);
}

TEST_F(DocumentLock, PlainPairAsksTheHostEachTime) {
  EXPECT_EQ(rvdbLockDocument(nullptr, AcAp::kWrite, u"A", nullptr, true), Acad::eOk);
  EXPECT_EQ(rvdbLockDocument(doc, AcAp::kWrite, u"B", nullptr, true), Acad::eOk);
  // Each call counts, unlike nested scoped objects, so two unlocks are needed. The pending command
  // stays that of the first lock.
  EXPECT_EQ(watcherCount(), 2);
  EXPECT_EQ(RvBsCommandWatcherReactor::getPendingCommand(doc), CString(u"A"));
  EXPECT_EQ(rvdbUnlockDocument(doc), Acad::eOk);
  EXPECT_TRUE(hostLocked());
  EXPECT_EQ(rvdbUnlockDocument(nullptr), Acad::eOk);
  EXPECT_FALSE(hostLocked());
  EXPECT_EQ(watcherCount(), 0);
  // The surplus unlock fails and leaves the count at 0 instead of taking it to -1.
  EXPECT_NE(rvdbUnlockDocument(doc), Acad::eOk);
  EXPECT_EQ(watcherCount(), 0);
}

TEST_F(DocumentLock, UndoSwitchWorksOneLevel) {
  AcDbDatabase* db = doc->database();
  db->disableUndoRecording(false);
  // Enabling without an earlier disable changes nothing; recording was on already.
  RvUtLockDocument::enableUndoRecording(db);
  EXPECT_TRUE(db->undoRecording());
  RvUtLockDocument::disableUndoRecording(db);
  EXPECT_FALSE(db->undoRecording());
  EXPECT_TRUE(RvUtLockDocument::g_bIsUndoDisabled);
  // A second disable is not counted, so the single enable that follows turns recording back on.
  RvUtLockDocument::disableUndoRecording(db);
  RvUtLockDocument::enableUndoRecording(db);
  EXPECT_TRUE(db->undoRecording());
  EXPECT_FALSE(RvUtLockDocument::g_bIsUndoDisabled);

  // Recording is now off by someone else's choice. The switch doesn't set its flag in that case,
  // so the matching enable leaves recording off.
  db->disableUndoRecording(true);
  RvUtLockDocument::disableUndoRecording(db);
  EXPECT_FALSE(RvUtLockDocument::g_bIsUndoDisabled);
  RvUtLockDocument::enableUndoRecording(db);
  EXPECT_FALSE(db->undoRecording());
}

}  // namespace
