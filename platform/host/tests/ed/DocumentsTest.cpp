#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "acdocman.h"
#include "acedads.h"
#include "dbapserv.h"
#include "rvtestfolder.h"

namespace {
struct LockRecorder : AcApDocManagerReactor {
  std::vector<std::pair<int, int>> changes;  // (previous, current)
  void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode prev, AcAp::DocLockMode cur, AcAp::DocLockMode,
                               const ACHAR*) override {
    changes.emplace_back(prev, cur);
  }
};

// Closes every document a test opened.
struct Documents : ::testing::Test {
  void TearDown() override {
    while (AcApDocument* d = acDocManager->curDocument()) acDocManager->closeDocument(d);
  }
};
}  // namespace

TEST_F(Documents, NewDocumentIsCurrentAndWorking) {
  AcApDocument* a = nullptr;
  AcApDocument* b = nullptr;
  ASSERT_EQ(acDocManager->newDocument(a), Acad::eOk);
  ASSERT_EQ(acDocManager->newDocument(b), Acad::eOk);
  EXPECT_EQ(acDocManager->documentCount(), 2);
  EXPECT_EQ(curDoc(), b);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), b->database());
  EXPECT_EQ(acdbCurDwg(), b->database());
  EXPECT_EQ(acDocManager->document(a->database()), a);
  ASSERT_EQ(acDocManager->setCurDocument(a), Acad::eOk);
  EXPECT_EQ(acdbCurDwg(), a->database());
  ASSERT_EQ(acDocManager->closeDocument(a), Acad::eOk);
  EXPECT_EQ(curDoc(), b);
  EXPECT_EQ(acdbCurDwg(), b->database());
}

TEST_F(Documents, LocksNestAndReport) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  LockRecorder rec;
  acDocManager->addReactor(&rec);
  EXPECT_EQ(doc->lockMode(), AcAp::kNotLocked);
  ASSERT_EQ(acDocManager->lockDocument(doc, AcAp::kWrite, u"CMD", u"CMD", false), Acad::eOk);
  ASSERT_EQ(acDocManager->lockDocument(nullptr, AcAp::kRead), Acad::eOk);
  EXPECT_EQ(doc->lockMode(), AcAp::kRead);
  ASSERT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
  ASSERT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
  ASSERT_EQ(acDocManager->lockDocument(doc, AcAp::kXWrite), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kRead), Acad::eLockViolation);
  acDocManager->unlockDocument(doc);
  acDocManager->removeReactor(&rec);
  std::vector<std::pair<int, int>> expected = {{AcAp::kNotLocked, AcAp::kWrite},  {AcAp::kWrite, AcAp::kRead},
                                               {AcAp::kRead, AcAp::kWrite},       {AcAp::kWrite, AcAp::kNotLocked},
                                               {AcAp::kNotLocked, AcAp::kXWrite}, {AcAp::kXWrite, AcAp::kNotLocked}};
  EXPECT_EQ(rec.changes, expected);
}

TEST_F(Documents, OpenSavedDrawingAndRefuseMissingFile) {
  const rvtest::TestFolder folder("rv-doc-test");
  const std::u16string path = (folder / "rv_doc_test.dwg").u16string();
  {
    AcDbDatabase db;
    db.setLuprec(6);
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
  }
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->openDocument(path.c_str(), doc), Acad::eOk);
  EXPECT_EQ(std::u16string(doc->docTitle()), u"rv_doc_test.dwg");
  EXPECT_EQ(doc->database()->luprec(), 6);
  AcApDocument* none = nullptr;
  EXPECT_EQ(acDocManager->openDocument(u"/no/such/file.dwg", none), Acad::eFileNotFound);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(acDocManager->documentCount(), 1);
}

TEST_F(Documents, SystemVariables) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  resbuf rb{};
  ASSERT_EQ(acedGetVar(u"TILEMODE", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, 1);
  rb.resval.rint = 0;
  ASSERT_EQ(acedSetVar(u"tilemode", &rb), RTNORM);
  EXPECT_FALSE(doc->database()->tileMode());
  EXPECT_EQ(doc->database()->currentSpaceId(), doc->database()->paperSpaceId());
  resbuf bad{};
  bad.restype = RTSHORT;
  bad.resval.rint = 12;
  EXPECT_EQ(acedSetVar(u"LUPREC", &bad), RTERROR);
  bad.resval.rint = 2;
  EXPECT_EQ(acedSetVar(u"LUPREC", &bad), RTNORM);
  EXPECT_EQ(doc->database()->luprec(), 2);

  resbuf name{};
  ASSERT_EQ(acedGetVar(u"LOGINNAME", &name), RTNORM);
  ASSERT_EQ(name.restype, RTSTR);
  EXPECT_GT(std::u16string(name.resval.rstring).size(), 0u);
  acutDelString(name.resval.rstring);
  EXPECT_EQ(acedSetVar(u"LOGINNAME", &name), RTERROR);

  resbuf layer{};
  ASSERT_EQ(acedGetVar(u"CLAYER", &layer), RTNORM);
  EXPECT_EQ(std::u16string(layer.resval.rstring), u"0");
  acutDelString(layer.resval.rstring);

  resbuf view{};
  ASSERT_EQ(acedGetVar(u"VIEWSIZE", &view), RTNORM);
  EXPECT_EQ(view.restype, RTREAL);
  EXPECT_EQ(acedGetVar(u"NO_SUCH_VARIABLE", &view), RTERROR);
}

TEST(AcutPrintf, WritesToTheCapturedStream) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  acutPrintf(u"\n%s: %d", u"Ось", 5);
  acutSetPrintStream(nullptr);
  EXPECT_EQ(out.str(), "\nОсь: 5");
}

// A module's trace of a fault is one line of its own on the trace stream, never text of the command
// line: two traces in a row are two lines.
TEST(AcutPrintf, TracesAreLinesOfTheirOwnBesideTheCommandLine) {
  std::ostringstream commandLine, traces;
  acutSetPrintStream(&commandLine);
  rvSetTraceStream(&traces);
  acutPrintf(u"\nКоманда: ");
  rvTraceFault(u"RvCvStyleManager", 172, Acad::eNotThatKindOfClass);
  rvTraceFault(u"RvGoStyleManager", 9, Acad::eWasErased);
  acutPrintf(u"RVDEMOGROUND");
  rvSetTraceStream(nullptr);
  acutSetPrintStream(nullptr);
  EXPECT_EQ(commandLine.str(), "\nКоманда: RVDEMOGROUND");
  EXPECT_EQ(traces.str(), "!RvCvStyleManager@172: eNotThatKindOfClass\n!RvGoStyleManager@9: eWasErased\n");
}
