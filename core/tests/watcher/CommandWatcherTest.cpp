// The command watcher: lock counts per document, the first modification of each command written into
// the drawing's "Command" record, ignored commands and the close command's undo purge.
#include <gtest/gtest.h>

#include "RvBsBaseApp.h"
#include "RvBsCommandWatcherReactor.h"
#include "RvBsDocuments.h"
#include "acdocman.h"
#include "aced.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvbsServices.h"
#include "rvtext.h"
#include "rvtesttext.h"

namespace {

// Opens an object of the drawing for write, as any command that changes the drawing does: a scratch
// record of its own in the named-object dictionary, made on first use.
void modify(AcDbDatabase& db) {
  // The lookup runs with the dictionary open for read and closes it before the write open below,
  // because an object held open by one reader cannot be opened for write.
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObjectId id;
  Acad::ErrorStatus found = named->getAt(u"SCRATCH", id);
  named->close();
  if (found != Acad::eOk) {
    ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    // setAt hands the new record over to the drawing and leaves it open, so it is closed here and
    // not deleted.
    auto* scratch = new AcDbXrecord();
    ASSERT_EQ(named->setAt(u"SCRATCH", scratch, id), Acad::eOk);
    scratch->close();
    named->close();
    return;
  }
  AcDbObject* object = nullptr;
  // Opening for write and closing is the whole change: no data is altered, yet the watcher's tests
  // count it as a modification.
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  object->close();
}

// A document whose drawing has the product dictionary and its record, made current, watched by a watcher.
class CommandWatcher : public ::testing::Test {
protected:
  // The order matters: the document must be current and its drawing the working database before
  // the product's load handler runs, since the record helpers take no document argument and work
  // on the current drawing.
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    ASSERT_EQ(rvbsCurrentDocument(), doc);
    db = rvbsDatabaseOf(doc);
    ASSERT_EQ(db, acdbHostApplicationServices()->workingDatabase());
    ASSERT_EQ(rvbsDocumentOf(db), doc);
    ASSERT_NE(rvbsGetBaseApp(), nullptr);
    ASSERT_EQ(rvbsGetBaseApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
    // The scratch record exists before any command, so that a command's first change is not the
    // named-object dictionary itself (held open for write, the record could not be reached).
    modify(*db);
    // Attached after the scratch record is made, so that the set-up's own change is not seen as a
    // modification.
    watcher.attachToDatabase();
    acedClearSentStrings();
  }
  // Lock counts are read through static methods and so are not tied to this fixture's watcher. A
  // test that stops halfway on a failed ASSERT would leave commands open, so both counts are run
  // down to zero while the document still exists.
  void TearDown() override {
    while (acedCommandDepth(doc) > 0) acedEndCommand(doc);
    while (RvBsCommandWatcherReactor::getDocumentLockNum(doc) > 0) RvBsCommandWatcherReactor::endLockDocument(doc);
    // The watcher leaves the drawing before the document that holds the drawing is closed.
    watcher.detachFromDatabase();
    acDocManager->closeDocument(doc);
  }
  // The name starts with a marker text, so a read that finds no record shows up as "<untouched>"
  // and not as an empty command name.
  CString recorded() {
    CString name = u"<untouched>";
    rvbsGetCurrentCommand(name);
    return name;
  }

  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
  RvBsCommandWatcherReactor watcher;
};

// The record is overwritten by hand between two changes of one command. If the second change wrote
// again, "OTHER" would turn back into "LINE".
TEST_F(CommandWatcher, FirstModificationRecordsTheCommandOnce) {
  acedBeginCommand(doc, u"LINE");
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 1);
  modify(*db);
  EXPECT_EQ(recorded(), CString(u"LINE"));
  // A later modification of the same command writes nothing more.
  rvbsSetCurrentCommand(u"OTHER");
  modify(*db);
  EXPECT_EQ(recorded(), CString(u"OTHER"));
  acedEndCommand(doc);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0);
}

// Ignored names match in any letter case. The count stays 0 between begin and end, and a change
// made meanwhile leaves "BEFORE" in the record, so ending such a command must not lower a count it
// never raised.
TEST_F(CommandWatcher, IgnoredCommandsNeitherCountNorRecord) {
  rvbsSetCurrentCommand(u"BEFORE");
  for (const char16_t* name : {u"UNDO", u"u", u"OPEN", u"MREDO", u"EditRedo", u"EDITUNDO"}) {
    acedBeginCommand(doc, name);
    EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0) << rv::toUtf8(name);
    modify(*db);
    acedEndCommand(doc);
  }
  EXPECT_EQ(recorded(), CString(u"BEFORE"));
}

// Both commands count, but the first change, made at depth 2, is recorded under the outermost
// name: LINE, not ZOOM. A cancelled end lowers the count just as a normal one does, 2 to 1 to 0.
TEST_F(CommandWatcher, TransparentCommandOnlyCounts) {
  acedBeginCommand(doc, u"LINE");
  acedBeginCommand(doc, u"ZOOM");
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 2);
  modify(*db);
  EXPECT_EQ(recorded(), CString(u"LINE"));
  acedEndCommand(doc);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 1);
  acedEndCommand(doc, AcEdCommandOutcome::kCancelled);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0);
}

// LINE has used up its one recording before CIRCLE starts. The change at depth 2 therefore writes
// nothing and "MARK" stays.
TEST_F(CommandWatcher, NestedCommandsDoNotRecordTheirName) {
  acedBeginCommand(doc, u"LINE");
  modify(*db);
  acedBeginCommand(doc, u"CIRCLE");
  rvbsSetCurrentCommand(u"MARK");
  modify(*db);
  acedEndCommand(doc);
  EXPECT_EQ(recorded(), CString(u"MARK"));
  acedEndCommand(doc);
}

// Either outcome must bring the count to 0 and empty the pending name, or the next command would
// look nested. RPCLOSE sends its undo purge on a normal end, so here the list of sent strings
// stays empty.
TEST_F(CommandWatcher, CancelledAndFailedCommandsReleaseTheCount) {
  for (AcEdCommandOutcome outcome : {AcEdCommandOutcome::kCancelled, AcEdCommandOutcome::kFailed}) {
    acedBeginCommand(doc, u"RPCLOSE");
    acedEndCommand(doc, outcome);
    EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0);
    EXPECT_EQ(RvBsCommandWatcherReactor::getPendingCommand(doc), CString());
  }
  EXPECT_TRUE(acedSentStrings().empty());
}

// Three runs: the lower-case name and RPCLOSE nested in LINE send nothing; the exact name as
// outermost command sends one string. Unlike the ignored names, this match depends on letter case.
TEST_F(CommandWatcher, CloseCommandPurgesUndoOnlyWhenOutermostAndExact) {
  acedBeginCommand(doc, u"rpclose");
  acedEndCommand(doc);
  EXPECT_TRUE(acedSentStrings().empty());

  acedBeginCommand(doc, u"LINE");
  acedBeginCommand(doc, u"RPCLOSE");
  acedEndCommand(doc);
  acedEndCommand(doc);
  EXPECT_TRUE(acedSentStrings().empty());

  acedBeginCommand(doc, u"RPCLOSE");
  acedEndCommand(doc);
  ASSERT_EQ(acedSentStrings().size(), 1u);
  const AcEdSentString& sent = acedSentStrings()[0];
  EXPECT_EQ(sent.document, doc);
  // The spaces, the last one included, act as Enter on the command line, so each option is
  // confirmed without further input.
  EXPECT_EQ(sent.text, u"_UNDO _C _N _UNDO _A ");
  EXPECT_TRUE(sent.activate);
  EXPECT_FALSE(sent.wrapUpInactiveDoc);
  EXPECT_FALSE(sent.echoString);
}

// A named lock follows the rules of commands: X is outermost and gets recorded, Y merely raises
// the count to 2. The lock without a name further down counts too.
TEST_F(CommandWatcher, LockWithNameActsAsACommand) {
  RvBsCommandWatcherReactor::beginLockDocument(u"X", doc);
  RvBsCommandWatcherReactor::beginLockDocument(u"Y", doc);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 2);
  modify(*db);
  EXPECT_EQ(recorded(), CString(u"X"));
  RvBsCommandWatcherReactor::endLockDocument(doc);
  RvBsCommandWatcherReactor::endLockDocument(doc);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0);
  // Releasing a document without locks changes nothing.
  RvBsCommandWatcherReactor::endLockDocument(doc);
  // The count stops at 0 and does not go negative, which would swallow the next lock.
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0);
  // A null document is the current one.
  RvBsCommandWatcherReactor::beginLockDocument(nullptr, nullptr);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 1);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(nullptr), 1);
  RvBsCommandWatcherReactor::endLockDocument(nullptr);
  EXPECT_EQ(RvBsCommandWatcherReactor::getDocumentLockNum(doc), 0);
}

// This name is refused on two paths, whatever its letter case: by the watcher when the drawing
// changes during the command, and by rvbsSetCurrentCommand when it is called directly.
TEST_F(CommandWatcher, ProjectOpenCommandLeavesTheRecord) {
  rvbsSetCurrentCommand(u"BEFORE");
  for (const char16_t* name : {u"Открытие проекта", u"ОТКРЫТИЕ ПРОЕКТА", u"открытие Проекта"}) {
    acedBeginCommand(doc, name);
    modify(*db);
    acedEndCommand(doc);
    EXPECT_EQ(recorded(), CString(u"BEFORE"));
    rvbsSetCurrentCommand(name);
    EXPECT_EQ(recorded(), CString(u"BEFORE"));
  }
}

// The changed drawing is deliberately not the current one. A watcher that wrote through the
// current document would put "BACKGROUND" into the wrong drawing, which the two reads at the end
// tell apart by switching documents.
TEST_F(CommandWatcher, RecordGoesToTheDrawingOfTheCommand) {
  AcApDocument* otherDoc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(otherDoc), Acad::eOk);
  AcDbDatabase* other = rvbsDatabaseOf(otherDoc);
  rvbsGetBaseApp()->OnkLoadDwgMsg();
  // The second drawing gets its scratch record before the watcher is added to it, for the same
  // reason as in SetUp.
  modify(*other);
  acDocManager->setCurDocument(doc);
  other->addReactor(&watcher);
  rvbsSetCurrentCommand(u"BEFORE");

  ASSERT_EQ(rvbsDocumentOf(other), otherDoc);
  RvBsCommandWatcherReactor::beginLockDocument(u"BACKGROUND", otherDoc);
  modify(*other);
  RvBsCommandWatcherReactor::endLockDocument(otherDoc);
  // Added by hand, so removed by hand: TearDown does not know of this drawing.
  other->removeReactor(&watcher);

  EXPECT_EQ(recorded(), CString(u"BEFORE"));
  acDocManager->setCurDocument(otherDoc);
  EXPECT_EQ(recorded(), CString(u"BACKGROUND"));
  acDocManager->setCurDocument(doc);
  acDocManager->closeDocument(otherDoc);
  EXPECT_EQ(rvbsCurrentDocument(), doc);
}

// The return value depends on the running command: -1 for undo, 1 for redo, 0 for another command
// or none. The name comes from the record in every case; as nothing is modified, it stays LINE
// even while MOVE runs.
TEST_F(CommandWatcher, UndoAndRedoAreReportedWithTheRecord) {
  rvbsSetCurrentCommand(u"LINE");
  struct Case {
    const char16_t* running;
    int answer;
  };
  const Case cases[] = {{u"U", -1},       {u"undo", -1}, {u"EDITUNDO", -1}, {u"MREDO", 1},
                        {u"EditRedo", 1}, {u"MOVE", 0},  {nullptr, 0}};
  for (const Case& c : cases) {
    if (c.running != nullptr) acedBeginCommand(doc, c.running);
    CString name;
    EXPECT_EQ(rvbsGetCurrentCommand(name), c.answer);
    EXPECT_EQ(name, CString(u"LINE"));
    if (c.running != nullptr) acedEndCommand(doc);
  }
}

// A database made on its own belongs to no document, and null maps to null both ways. Creating a
// document makes it current, and after the last one is closed there is no current document.
TEST(Documents, SideDrawingsAndNullDocumentsAreNoDocuments) {
  AcDbDatabase side;
  EXPECT_EQ(rvbsDocumentOf(&side), nullptr);
  EXPECT_EQ(rvbsDocumentOf(nullptr), nullptr);
  EXPECT_EQ(rvbsDatabaseOf(nullptr), nullptr);
  AcApDocument* first = nullptr;
  AcApDocument* second = nullptr;
  ASSERT_EQ(acDocManager->newDocument(first), Acad::eOk);
  ASSERT_EQ(acDocManager->newDocument(second), Acad::eOk);
  EXPECT_EQ(rvbsCurrentDocument(), second);
  EXPECT_EQ(rvbsDocumentOf(rvbsDatabaseOf(first)), first);
  EXPECT_NE(rvbsDatabaseOf(first), rvbsDatabaseOf(second));
  acDocManager->setCurDocument(first);
  EXPECT_EQ(rvbsCurrentDocument(), first);
  acDocManager->closeDocument(second);
  acDocManager->closeDocument(first);
  EXPECT_EQ(rvbsCurrentDocument(), nullptr);
}

// Writing into a drawing without the product dictionary must not create one, and reading must
// return 0 and leave the caller's text alone.
TEST(CommandRecord, MissingDictionaryLeavesTextUntouched) {
  AcDbDatabase bare;
  acdbHostApplicationServices()->setWorkingDatabase(&bare);
  rvbsSetCurrentCommand(u"LINE");
  CString name = u"kept";
  EXPECT_EQ(rvbsGetCurrentCommand(name), 0);
  EXPECT_EQ(name, CString(u"kept"));
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(bare.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(named->has(RVBS_PRODUCT_DICTIONARY));
  named->close();
  // The database is a local object, so the global pointer to it is cleared before it goes out of
  // scope.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
