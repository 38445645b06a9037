// The step loop of the jig base: prompt composition, keyword lists and ids, steps ending the loop, and
// the base point following every point step.
#include <vector>

#include "InteractiveFixture.h"
#include "RvUtJig.h"

namespace {

// Step 1 asks for a point with "Дуга" (1) and "длИна" (3); step 2 asks for a distance without keywords;
// step 3 has no acquisition and ends the loop.
class StepJig : public RvUtJig {
public:
  void onPromptInit() override {
    if (promptId() == 0) setPromptId(1);
    if (promptId() == 1) {
      setPrompt(u"\nТочка", kAcquirePoint, UserInputControls(kAccept3dCoordinates | kNullResponseAccepted));
      insertPromptCmd(u"Дуга", 1, -1);
      insertPromptCmd(u"длИна", 3, -1);
      lists.push_back(promptCmdList());
      hostLists.push_back(keywordList());
    } else if (promptId() == 2) {
      setPrompt(u"\nДлина", kAcquireDistance, UserInputControls(kNullResponseAccepted));
    } else {
      setPrompt(u"\nНичего", kAcquireNone, UserInputControls(0));
    }
  }
  bool onPromptAction(DragStatus status) override {
    actions.push_back(status);
    bases.push_back(m_basePoint);
    if (status == kCancel || status == kNull) return false;
    if (promptId() == 1 && status == 3) setPromptId(2);
    else if (promptId() == 2 && status == kNormal) setPromptId(3);
    return true;
  }
  AcGePoint3d base() const { return m_basePoint; }
  double distance() const { return m_distance; }

  // The keyword operations, open to the test.
  using RvUtJig::countPromptCmd;
  using RvUtJig::insertPromptCmd;
  using RvUtJig::keywordList;
  using RvUtJig::promptCmdList;
  using RvUtJig::removePromptCmd;

  std::vector<int> actions;
  std::vector<AcGePoint3d> bases;
  std::vector<CString> lists, hostLists;
};

class JigSteps : public InteractiveFixture {};

TEST_F(JigSteps, KeywordsByIdPromptsAndTheBasePoint) {
  StepJig jig;
  // A point, the keyword длИна (id 3), a keyword of the earlier list in the distance step (ignored),
  // the distance; step 3 ends the loop.
  type({u"4,5", u"длИна", u"Дуга", u"7"});
  jig.doIt();
  EXPECT_EQ(jig.actions, (std::vector<int>{AcEdJig::kNormal, 3, AcEdJig::kNormal}));
  EXPECT_EQ(jig.bases[1], AcGePoint3d(4, 5, 0));  // copied after the point step
  EXPECT_EQ(jig.base(), AcGePoint3d(4, 5, 0));
  EXPECT_EQ(jig.distance(), 7);
  EXPECT_EQ(jig.lists[0], CString(u"Дуга/длИна"));
  EXPECT_EQ(jig.hostLists[0], CString(u"Дуга длИна"));
  const std::vector<std::u16string>& prompts = rvedPromptLog();
  ASSERT_GE(prompts.size(), 3u);
  EXPECT_EQ(prompts[0], u"\nТочка или [Дуга/длИна]: ");
  EXPECT_EQ(prompts[2], u"\nДлина: ");
}

TEST_F(JigSteps, CancelAndEnterReachTheDerivedJig) {
  StepJig jig;
  rvedQueueCancel();
  jig.doIt();
  EXPECT_EQ(jig.actions, std::vector<int>{AcEdJig::kCancel});
  StepJig enter;
  type({u""});
  enter.doIt();
  EXPECT_EQ(enter.actions, std::vector<int>{AcEdJig::kNull});
}

TEST_F(JigSteps, KeywordEntriesAreCheckedBeforeTheyChangeAnything) {
  StepJig jig;
  EXPECT_FALSE(jig.insertPromptCmd(u"Ноль", 0, -1));
  EXPECT_EQ(jig.countPromptCmd(), 0);
  EXPECT_FALSE(jig.removePromptCmd(1));
  EXPECT_TRUE(jig.insertPromptCmd(u"Б", 2, -1));
  EXPECT_TRUE(jig.insertPromptCmd(u"А", 1, 0));
  EXPECT_FALSE(jig.insertPromptCmd(u"Ещё", 1, -1));    // id present
  EXPECT_FALSE(jig.insertPromptCmd(u"Далеко", 5, 3));  // count + 1
  EXPECT_FALSE(jig.insertPromptCmd(u"Минус", 6, -2));
  EXPECT_TRUE(jig.insertPromptCmd(u"В", 3, 2));  // count appends
  EXPECT_EQ(jig.promptCmdList(), CString(u"А/Б/В"));
  EXPECT_TRUE(jig.insertPromptCmd(u"", 4, -1));
  EXPECT_EQ(jig.keywordList(), CString(u"А Б В"));
  EXPECT_TRUE(jig.removePromptCmd(2));
  EXPECT_FALSE(jig.removePromptCmd(2));
  EXPECT_EQ(jig.promptCmdList(), CString(u"А/В/"));
  EXPECT_EQ(jig.countPromptCmd(), 3);
}

TEST_F(JigSteps, AJigWithoutStepsEndsAtOnce) {
  RvUtJig plain;
  type({u"1,1"});
  plain.doIt();
  EXPECT_EQ(rvedPendingInput(), 1u);
  EXPECT_TRUE(rvedPromptLog().empty());
}

}  // namespace
