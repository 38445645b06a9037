// The editor's reactors hear of system variable changes: around acedSetVar (the refused ones with
// success false) and around every change of a header variable of the working database; a withdrawn
// variable is neither read nor set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "rvedinput.h"
#include "rvtext.h"

namespace {

// Each notification with the value the variable had when it came (a real variable; -1 unread).
struct SysVarJournal : AcEditorReactor {
  explicit SysVarJournal(const ACHAR* watched) : watched(watched) {}
  void sysVarWillChange(const ACHAR* name) override { note(u"will:" + std::u16string(name)); }
  void sysVarChanged(const ACHAR* name, Adesk::Boolean success) override {
    note(u"changed:" + std::u16string(name) + (success ? u":ok" : u":refused"));
  }
  void note(const std::u16string& entry) {
    entries.push_back(entry);
    resbuf rb{};
    seen.push_back(acedGetVar(watched, &rb) == RTNORM && rb.restype == RTREAL ? rb.resval.rreal : -1.0);
  }
  const ACHAR* watched;
  std::vector<std::u16string> entries;
  std::vector<double> seen;
};

resbuf sysVarReal(double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return rb;
}

resbuf sysVarShort(int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  return rb;
}

class SysVarNotification : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(mDoc), Acad::eOk);
    acedEditor->addReactor(&journal);
    resbuf old{};
    ASSERT_EQ(acedGetVar(u"VIEWSIZE", &old), RTNORM);
    mViewSize = old.resval.rreal;
  }
  void TearDown() override {
    acedEditor->removeReactor(&journal);
    rvedWithdrawSysVar(u"VIEWSIZE", false);
    const resbuf old = sysVarReal(mViewSize);
    acedSetVar(u"VIEWSIZE", &old);
    while (AcApDocument* d = acDocManager->curDocument()) acDocManager->closeDocument(d);
  }
  AcDbDatabase* db() const { return mDoc->database(); }

  SysVarJournal journal{u"VIEWSIZE"};
  AcApDocument* mDoc = nullptr;
  double mViewSize = 0.0;
};

TEST_F(SysVarNotification, SetVarIsHeardBeforeAndAfterOnceEach) {
  const resbuf size = sysVarReal(250.0);
  ASSERT_EQ(acedSetVar(u"viewsize", &size), RTNORM);
  EXPECT_EQ(journal.entries, (std::vector<std::u16string>{u"will:VIEWSIZE", u"changed:VIEWSIZE:ok"}));
  // The reactors see the old value before and the new one after.
  EXPECT_EQ(journal.seen, (std::vector<double>{mViewSize, 250.0}));
}

// A drawing variable set through acedSetVar changes the working database, which is heard once only.
TEST_F(SysVarNotification, DrawingVariablesAreHeardOnceAndRefusalsAsRefused) {
  const resbuf paper = sysVarShort(0);
  ASSERT_EQ(acedSetVar(u"TILEMODE", &paper), RTNORM);
  EXPECT_FALSE(db()->tileMode());
  const resbuf wrong = sysVarShort(2);
  EXPECT_EQ(acedSetVar(u"TILEMODE", &wrong), RTERROR);
  EXPECT_FALSE(db()->tileMode());
  EXPECT_EQ(journal.entries, (std::vector<std::u16string>{u"will:TILEMODE", u"changed:TILEMODE:ok", u"will:TILEMODE",
                                                          u"changed:TILEMODE:refused"}));
}

// The grip colours are session variables of colour indexes 1-255: a change is heard once before and
// once after, a value outside the range is heard as refused and leaves the colour as it was.
TEST_F(SysVarNotification, GripColoursAreHeardOnceEachAndKeptInRange) {
  resbuf old{};
  ASSERT_EQ(acedGetVar(u"GRIPCOLOR", &old), RTNORM);
  const resbuf red = sysVarShort(1);
  ASSERT_EQ(acedSetVar(u"GRIPCOLOR", &red), RTNORM);
  const resbuf none = sysVarShort(0);
  EXPECT_EQ(acedSetVar(u"GRIPCOLOR", &none), RTERROR);
  resbuf now{};
  ASSERT_EQ(acedGetVar(u"GRIPCOLOR", &now), RTNORM);
  EXPECT_EQ(now.resval.rint, 1);
  EXPECT_EQ(journal.entries, (std::vector<std::u16string>{u"will:GRIPCOLOR", u"changed:GRIPCOLOR:ok", u"will:GRIPCOLOR",
                                                          u"changed:GRIPCOLOR:refused"}));
  ASSERT_EQ(acedSetVar(u"GRIPCOLOR", &old), RTNORM);
}

TEST_F(SysVarNotification, UnknownReadOnlyAndUnsettableNamesAreNotHeard) {
  const resbuf text = sysVarShort(1);
  for (const ACHAR* name : {u"NO_SUCH_VARIABLE", u"LOGINNAME", u"DWGNAME", u"DWGPREFIX"})
    EXPECT_EQ(acedSetVar(name, &text), RTERROR) << rv::toUtf8(name);
  EXPECT_EQ(acedSetVar(nullptr, &text), RTERROR);
  EXPECT_EQ(acedSetVar(u"TILEMODE", nullptr), RTERROR);
  EXPECT_TRUE(journal.entries.empty());
}

// Header variables changed on the working database directly are system variables changed; another
// database's are not.
TEST_F(SysVarNotification, HeaderVariablesOfTheWorkingDatabaseAreHeard) {
  ASSERT_EQ(db()->setLtscale(4.0), Acad::eOk);
  ASSERT_EQ(db()->setInsbase(AcGePoint3d(1, 2, 3)), Acad::eOk);
  AcDbDatabase other;
  ASSERT_EQ(other.setLtscale(2.0), Acad::eOk);
  EXPECT_EQ(journal.entries, (std::vector<std::u16string>{u"will:LTSCALE", u"changed:LTSCALE:ok", u"will:INSBASE",
                                                          u"changed:INSBASE:ok"}));
}

TEST_F(SysVarNotification, AWithdrawnVariableIsNeitherReadNorSetAndComesBackUnchanged) {
  rvedWithdrawSysVar(u"viewsize", true);
  resbuf value{};
  EXPECT_EQ(acedGetVar(u"VIEWSIZE", &value), RTERROR);
  const resbuf size = sysVarReal(500.0);
  EXPECT_EQ(acedSetVar(u"VIEWSIZE", &size), RTERROR);
  EXPECT_TRUE(journal.entries.empty());
  // Other variables are still there.
  EXPECT_EQ(acedGetVar(u"VIEWDIR", &value), RTNORM);
  rvedWithdrawSysVar(u"VIEWSIZE", false);
  ASSERT_EQ(acedGetVar(u"VIEWSIZE", &value), RTNORM);
  EXPECT_EQ(value.resval.rreal, mViewSize);
}

}  // namespace
