// Jigs driven by cursor positions and typed input.
#include <cmath>

#include "EditorFixture.h"
#include "dbjig.h"

namespace {

// Drags the end of a line from a fixed start; "Замкнуть" (global Close) is its keyword.
class LineJig : public AcEdJig {
public:
  // The line starts with zero length; its start stays fixed and only the end follows the samples.
  // The jig owns it until release() is called.
  explicit LineJig(const AcGePoint3d& start) : mLine(new AcDbLine(start, start)) {
    setDispPrompt(u"\nКонец линии или [%s]: ", u"Замкнуть");
    setKeywordList(u"Замкнуть _Close");
    setUserInputControls(UserInputControls(kAccept3dCoordinates | kNullResponseAccepted));
  }
  // After release() the pointer is null and the delete does nothing, so a line handed to the
  // database is not destroyed twice.
  ~LineJig() override { delete mLine; }
  DragStatus sampler() override {
    // The line's start serves as the base point. Each status is kept so that a test can compare
    // the whole sequence.
    DragStatus status = acquirePoint(mEnd, mLine->startPoint());
    statuses.push_back(status);
    return status;
  }
  Adesk::Boolean update() override {
    // Only here does a sampled point reach the line; `shown` grows once per update, not once per
    // sample.
    mLine->setEndPoint(mEnd);
    shown.push_back(mEnd);
    return Adesk::kTrue;
  }
  AcDbEntity* entity() const override { return mLine; }
  // Call it after append(), since entity() returns null from then on.
  AcDbLine* release() {
    AcDbLine* line = mLine;
    mLine = nullptr;
    return line;
  }

  std::vector<DragStatus> statuses;
  std::vector<AcGePoint3d> shown;

private:
  AcDbLine* mLine;
  AcGePoint3d mEnd;
};

// Acquires a distance and an angle from a base point.
class MeasureJig : public AcEdJig {
public:
  bool angle = false;
  double value = 0;
  DragStatus sampler() override {
    // Both measure from (1,1): the point (4,5) is 3 across and 4 up, a distance of 5, and (1,3) is
    // straight up, an angle of pi/2.
    return angle ? acquireAngle(value, AcGePoint3d(1, 1, 0)) : acquireDist(value, AcGePoint3d(1, 1, 0));
  }
};

class Jigs : public EditorFixture {};

}  // namespace

TEST_F(Jigs, LineDraggedThroughThreeSamplesEndsWithAKeyword) {
  LineJig jig(AcGePoint3d(0, 0, 0));
  rvedQueueCursor(AcGePoint3d(1, 1, 0));
  rvedQueueCursor(AcGePoint3d(2, 3, 0));
  rvedQueueCursor(AcGePoint3d(2, 3, 0));  // the cursor rests: no change, nothing shown again
  rvedQueueCursor(AcGePoint3d(4, 2, 0));
  // The capital letter of the keyword is its short form. The typed answer is not a sample: four
  // cursor positions give four samples, and the resting one is left out of the three updates.
  rvedQueueText(u"З");
  EXPECT_EQ(jig.drag(), AcEdJig::kKW1);
  ACHAR keyword[16];
  // The status gives only the keyword's position; its global name is fetched afterwards as the
  // pending input.
  ASSERT_EQ(acedGetInput(keyword, 16), RTNORM);
  EXPECT_EQ(std::u16string(keyword), u"Close");
  EXPECT_EQ(jig.sampleCount(), 4);
  EXPECT_EQ(jig.updateCount(), 3);
  EXPECT_EQ(jig.statuses, (std::vector<AcEdJig::DragStatus>{AcEdJig::kNormal, AcEdJig::kNormal, AcEdJig::kNoChange,
                                                            AcEdJig::kNormal}));
  ASSERT_EQ(jig.shown.size(), 3u);
  EXPECT_EQ(jig.shown[2], AcGePoint3d(4, 2, 0));
  // Ending with a keyword leaves the line at the last sampled point.
  EXPECT_EQ(static_cast<AcDbLine*>(jig.entity())->endPoint(), AcGePoint3d(4, 2, 0));
  EXPECT_EQ(rvedPromptLog().back(), u"\nКонец линии или [Замкнуть]: ");
}

TEST_F(Jigs, TypedPointEnterEscAndOtherInput) {
  LineJig jig(AcGePoint3d(0, 0, 0));
  type({u"x", u"5,6"});  // "x" is no point: refused, asked again
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(static_cast<AcDbLine*>(jig.entity())->endPoint(), AcGePoint3d(5, 6, 0));
  rvedQueueText(u"");
  EXPECT_EQ(jig.drag(), AcEdJig::kNull);
  rvedQueueCancel();
  EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
  EXPECT_EQ(jig.drag(), AcEdJig::kCancel);  // dry input
  // Replaces the flags set in the constructor instead of adding to them, so kNullResponseAccepted
  // no longer holds.
  jig.setUserInputControls(AcEdJig::kAcceptOtherInputString);
  type({u"", u"текст"});  // Enter is not accepted now: asked again
  EXPECT_EQ(jig.drag(), AcEdJig::kOther);
  ACHAR other[16];
  ASSERT_EQ(acedGetInput(other, 16), RTNORM);
  EXPECT_EQ(std::u16string(other), u"текст");

  // append() has to come before release(), while the jig still has its entity, and release()
  // before the jig is destroyed.
  AcDbObjectId id = jig.append();
  AcDbLine* line = jig.release();
  ASSERT_FALSE(id.isNull());
  AcDbLine* stored = nullptr;
  ASSERT_EQ(acdbOpenObject(stored, id, AcDb::kForRead), Acad::eOk);
  // The database holds the very object the jig dragged, not a copy.
  EXPECT_EQ(stored, line);
  stored->close();
}

TEST_F(Jigs, DistanceAndAngleFromTheBasePoint) {
  MeasureJig jig;
  rvedQueueCursor(AcGePoint3d(4, 5, 0));
  type({u"4,5"});
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(jig.value, 5);
  // A plain number is the distance itself, with no regard to the base point.
  type({u"2.5"});
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(jig.value, 2.5);
  jig.angle = true;
  type({u"1,3"});
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(jig.value, M_PI / 2, 1e-12);
  // Typed angles are in degrees, the value in radians: 30 gives pi/6.
  type({u"30"});
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(jig.value, M_PI / 6, 1e-12);
}

// A typed distance the drawing cannot tell from nothing (a radius of 1e-300) is refused and asked for
// again; the smallest it holds is taken.
TEST_F(Jigs, ADistanceTooSmallForADrawingIsRefused) {
  MeasureJig jig;
  // The fixture's SetUp does not clear this counter, so the test compares against its starting
  // value.
  const size_t refused = rvedRefusedAnswers();
  type({u"1e-300", u"1e-12"});
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.value, 1e-12);
  EXPECT_EQ(rvedRefusedAnswers(), refused + 1);
}

TEST_F(Jigs, KeywordPositionsCountTheLocalList) {
  LineJig jig(AcGePoint3d(0, 0, 0));
  // The four words before the underscore are the local list, the four after it their global names.
  // A local word gives its own position, so "Arc" is 2 and "length" is 4; "_length" searches the
  // global names and stops at the first match, position 3.
  jig.setKeywordList(u"Дуга Arc длИна Length _ arc arc length length");
  struct Case {
    const char16_t* typed;
    AcEdJig::DragStatus status;
  } cases[] = {{u"Дуга", AcEdJig::kKW1},
               {u"Arc", AcEdJig::kKW2},
               {u"И", AcEdJig::kKW3},
               {u"length", AcEdJig::kKW4},
               {u"_length", AcEdJig::kKW3}};
  for (const Case& c : cases) {
    // The keyword list was set once before the loop and serves every drag.
    rvedQueueText(c.typed);
    EXPECT_EQ(jig.drag(), c.status) << rv::toUtf8(c.typed);
  }
}
