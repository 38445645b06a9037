// Prompts answered from the input queue: values, keywords with their local, short and global forms,
// Enter, Esc and refused answers, with the host's result codes.
#include <cmath>

#include "EditorFixture.h"

namespace {
constexpr double kPromptPi = 3.14159265358979323846;

class Prompts : public EditorFixture {};

short errnoValue() {
  resbuf rb{};
  acedGetVar(u"ERRNO", &rb);
  return rb.resval.rint;
}

std::u16string input() {
  ACHAR text[64] = {};
  EXPECT_EQ(acedGetInput(text, 64), RTNORM);
  return text;
}
}  // namespace

TEST_F(Prompts, PointPromptAnsweredByAKeyword) {
  acedInitGet(0, u"Дуга длИна Замкнуть _Arc Length Close");
  type({u"и"});  // the short form of длИна
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, u"\nТочка или [Дуга/длИна/Замкнуть]: ", p), RTKWORD);
  EXPECT_EQ(input(), u"Length");

  struct Case {
    const char16_t* typed;
    const char16_t* global;
  } cases[] = {
      {u"Дуга", u"Arc"}, {u"д", u"Arc"}, {u"ДЛИНА", u"Length"}, {u"_close", u"Close"}, {u"З", u"Close"},
  };
  for (const Case& c : cases) {
    acedInitGet(0, u"Дуга длИна Замкнуть _Arc Length Close");
    rvedQueueText(c.typed);
    EXPECT_EQ(acedGetPoint(nullptr, u"?", p), RTKWORD) << rv::toUtf8(c.typed);
    EXPECT_EQ(input(), c.global) << rv::toUtf8(c.typed);
  }
}

TEST_F(Prompts, KeywordsApplyToTheNextPromptOnly) {
  acedInitGet(0, u"Да Нет _Yes No");
  type({u"Нет", u"Нет", u"7,8"});
  ACHAR word[16];
  ASSERT_EQ(acedGetKword(u"?", word, 16), RTNORM);
  EXPECT_EQ(std::u16string(word), u"No");
  ads_point p;
  // Without keywords "Нет" is no point: refused, and the prompt asks again.
  ASSERT_EQ(acedGetPoint(nullptr, u"\nТочка: ", p), RTNORM);
  EXPECT_EQ(p[0], 7);
  EXPECT_EQ(p[1], 8);
  EXPECT_NE(window.str().find("Неверная точка."), std::string::npos);
}

TEST_F(Prompts, CancelEnterAndDryInput) {
  ads_point p;
  rvedQueueCancel();
  EXPECT_EQ(acedGetPoint(nullptr, u"?", p), RTCAN);
  rvedQueueText(u"");
  EXPECT_EQ(acedGetPoint(nullptr, u"?", p), RTNONE);
  EXPECT_EQ(acedGetPoint(nullptr, u"?", p), RTCAN);  // nothing left to answer with
  acedInitGet(RSG_NONULL, nullptr);
  type({u"", u"1,2,3"});
  EXPECT_EQ(acedGetPoint(nullptr, u"?", p), RTNORM);
  EXPECT_EQ(p[2], 3);
}

TEST_F(Prompts, NumbersWithTheirRefusals) {
  type({u"1.5", u"x", u"40000", u"12", u"-3"});
  ads_real r = 0;
  EXPECT_EQ(acedGetReal(u"?", &r), RTNORM);
  EXPECT_EQ(r, 1.5);
  int i = 0;
  EXPECT_EQ(acedGetInt(u"?", &i), RTNORM);  // "x" and 40000 refused
  EXPECT_EQ(i, 12);
  acedInitGet(RSG_NONEG, nullptr);
  rvedQueueText(u"2");
  EXPECT_EQ(acedGetInt(u"?", &i), RTNORM);  // -3 refused
  EXPECT_EQ(i, 2);
  acedInitGet(RSG_OTHER, u"Да");
  rvedQueueText(u"что-то");
  EXPECT_EQ(acedGetReal(u"?", &r), RTKWORD);
  EXPECT_EQ(input(), u"что-то");
}

TEST_F(Prompts, DistancesAndAnglesByValueOrByPoints) {
  ads_point base = {1, 1, 0};
  ads_real d = 0;
  type({u"4,5"});
  ASSERT_EQ(acedGetDist(base, u"?", &d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 5);
  type({u"0,0", u"6,8"});  // no base: a first and a second point
  ASSERT_EQ(acedGetDist(nullptr, u"?", &d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 10);
  ads_real a = 0;
  type({u"1,2"});
  ASSERT_EQ(acedGetAngle(base, u"?", &a), RTNORM);
  EXPECT_NEAR(a, kPromptPi / 2, 1e-12);
  type({u"45"});
  ASSERT_EQ(acedGetOrient(nullptr, u"?", &a), RTNORM);
  EXPECT_NEAR(a, kPromptPi / 4, 1e-12);
  type({u"-90"});
  ASSERT_EQ(acedGetAngle(nullptr, u"?", &a), RTNORM);
  EXPECT_NEAR(a, 3 * kPromptPi / 2, 1e-12);
}

TEST_F(Prompts, RelativeAndPolarPoints) {
  ads_point p;
  type({u"10,20", u"@5,-5", u"@10<90", u"3<0"});
  for (int k = 0; k < 4; ++k) ASSERT_EQ(acedGetPoint(nullptr, u"?", p), RTNORM);
  EXPECT_NEAR(p[0], 3, 1e-12);
  EXPECT_NEAR(p[1], 0, 1e-12);
  resbuf last{};
  acedGetVar(u"LASTPOINT", &last);
  EXPECT_NEAR(last.resval.rpoint[0], 3, 1e-12);
  type({u"@"});
  ASSERT_EQ(acedGetPoint(nullptr, u"?", p), RTNORM);
  EXPECT_NEAR(p[0], 3, 1e-12);
}

TEST_F(Prompts, PointsAreInTheUserCoordinateSystem) {
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(AcGePoint3d(100, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  AcDbObjectId line = addLine(90, 5, 110, 5);  // world y = 5 is UCS x = 5
  ads_name picked;
  ads_point at;
  type({u"5,0"});
  ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
  EXPECT_EQ(idOf(picked), line);
}

TEST_F(Prompts, TextsWithBlanksAndShortBuffers) {
  type({u"две части"});
  ACHAR text[32];
  ASSERT_EQ(acedGetString(0, u"?", text, 32), RTNORM);  // a blank ends the text
  EXPECT_EQ(std::u16string(text), u"две");
  ASSERT_EQ(acedGetString(1, u"?", text, 32), RTNORM);  // the rest is the next input
  EXPECT_EQ(std::u16string(text), u"части");
  type({u"длинный текст"});
  ACHAR small[5];
  EXPECT_EQ(acedGetString(1, u"?", small, 5), RTINPUTTRUNCATED);
  EXPECT_EQ(std::u16string(small), u"длин");
  EXPECT_EQ(acedGetString(1, u"?", nullptr, 5), RTERROR);
}

TEST_F(Prompts, EntitySelectionWithTheHostsReasons) {
  AcDbObjectId below = addLine(0, 0, 10, 0);
  AcDbObjectId above = addLine(5, -5, 5, 5);
  ads_name picked;
  ads_point at;
  type({u"5,0"});
  ASSERT_EQ(acedEntSel(u"\nОбъект: ", picked, at), RTNORM);
  EXPECT_EQ(idOf(picked), above);  // the one drawn last
  type({u"2,0.1"});
  ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
  EXPECT_EQ(idOf(picked), below);
  EXPECT_DOUBLE_EQ(at[1], 0.1);

  type({u"50,50"});
  EXPECT_EQ(acedEntSel(nullptr, picked, at), RTERROR);
  EXPECT_EQ(errnoValue(), 7);
  type({u""});
  EXPECT_EQ(acedEntSel(nullptr, picked, at), RTERROR);
  EXPECT_EQ(errnoValue(), 52);
  acedInitGet(0, u"Диалог Д Dialog _Dialog Dialog Dialog");
  type({u"Д"});
  EXPECT_EQ(acedEntSel(nullptr, picked, at), RTKWORD);
  EXPECT_EQ(input(), u"Dialog");
  EXPECT_EQ(rvedPromptLog().front(), u"\nОбъект: ");
}

TEST_F(Prompts, ObjectSnaps) {
  addLine(0, 0, 10, 0);
  add(new AcDbCircle(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 1));
  ads_point near = {4, 0.2, 0}, end = {9.5, 0.1, 0}, on = {21, 0, 0}, result;
  ASSERT_EQ(acedOsnap(near, u"_near", result), RTNORM);
  EXPECT_NEAR(result[0], 4, 1e-12);
  EXPECT_NEAR(result[1], 0, 1e-12);
  ASSERT_EQ(acedOsnap(end, u"_end", result), RTNORM);
  EXPECT_NEAR(result[0], 10, 1e-12);
  ASSERT_EQ(acedOsnap(near, u"_mid", result), RTNORM);
  EXPECT_NEAR(result[0], 5, 1e-12);
  ASSERT_EQ(acedOsnap(on, u"_cen", result), RTNORM);
  EXPECT_NEAR(result[0], 20, 1e-12);
  ads_point empty = {50, 50, 0};
  EXPECT_EQ(acedOsnap(empty, u"_near", result), RTERROR);
}

// A number beyond what a drawing holds (1e12 and more than three orders of magnitude below its limit,
// an overflow, an infinity) is refused by every prompt that takes coordinates or values, with the
// limits named; each refusal is counted. Up to the limit a number is taken.
TEST_F(Prompts, NumbersBeyondTheDrawingAreRefusedAndCounted) {
  const char16_t* beyond[] = {u"1e308,0", u"-1e308,5", u"1e15,0", u"0,1.000001e12", u"1e400,0", u"inf,0", u"1e13<45"};
  rvedClearRefusedAnswers();
  for (const char16_t* typed : beyond) {
    window.str("");
    type({typed, u"3,4"});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, u"?", p), RTNORM) << rv::toUtf8(typed);
    EXPECT_EQ(p[0], 3) << rv::toUtf8(typed);
    EXPECT_NE(window.str().find("Число вне пределов чертежа: по модулю не больше 1e+12."), std::string::npos)
        << rv::toUtf8(typed) << window.str();
  }
  EXPECT_EQ(rvedRefusedAnswers(), std::size(beyond));
  const struct {
    const char16_t* typed;
    double value;  // what the prompt takes after the refusal
  } values[] = {{u"1e308", 2.0}, {u"-1e13", 2.0}, {u"1e12", 1e12}, {u"-1e12", -1e12}};
  for (const auto& v : values) {
    rvedClearRefusedAnswers();
    type({v.typed, u"2"});
    ads_real real = 0, dist = 0;
    ASSERT_EQ(acedGetReal(u"?", &real), RTNORM) << rv::toUtf8(v.typed);
    EXPECT_EQ(real, v.value) << rv::toUtf8(v.typed);
    rvedClearInput();
    type({v.typed, u"2"});
    ASSERT_EQ(acedGetDist(nullptr, u"?", &dist), RTNORM) << rv::toUtf8(v.typed);
    EXPECT_EQ(dist, v.value) << rv::toUtf8(v.typed);
    EXPECT_EQ(rvedRefusedAnswers(), v.value == 2.0 ? 2u : 0u) << rv::toUtf8(v.typed);
    rvedClearInput();
  }
  // Other refusals keep their own message and are counted too.
  rvedClearRefusedAnswers();
  window.str("");
  type({u"x", u"1"});
  ads_real real = 0;
  ASSERT_EQ(acedGetReal(u"?", &real), RTNORM);
  EXPECT_NE(window.str().find("Требуется число."), std::string::npos) << window.str();
  EXPECT_EQ(window.str().find("вне пределов"), std::string::npos) << window.str();
  EXPECT_EQ(rvedRefusedAnswers(), 1u);
}

// The limit holds for the point that results, however it was given: from the last point, at a distance
// from it, or at a distance from the origin; a point that lands on the limit is taken.
TEST_F(Prompts, APointFromTheLastOneStaysWithinTheLimit) {
  const struct {
    const char16_t* last;
    const char16_t* typed;
    bool taken;
  } cases[] = {
      {u"1e12,0", u"@1e12,0", false},     {u"1e12,0", u"@1,0", false},       {u"0,-1e12", u"@0,-1", false},
      {u"1e12,1e12", u"@1e12<90", false}, {u"-1e12,0", u"@-1,0,0", false},   {u"0,0", u"@0,0,1e12", true},
      {u"5e11,0", u"@5e11,0", true},      {u"1e12,0", u"@-1e12,1e12", true}, {u"1e12,0", u"@", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.last) + " " + rv::toUtf8(c.typed));
    rvedClearRefusedAnswers();
    window.str("");
    type({c.last, c.typed, u"3,4"});
    ads_point last, p;
    ASSERT_EQ(acedGetPoint(nullptr, u"?", last), RTNORM);
    ASSERT_EQ(acedGetPoint(nullptr, u"?", p), RTNORM);
    EXPECT_EQ(rvedRefusedAnswers(), c.taken ? 0u : 1u);
    if (!c.taken) {
      EXPECT_EQ(p[0], 3);
      EXPECT_NE(window.str().find("Число вне пределов чертежа: по модулю не больше 1e+12."), std::string::npos)
          << window.str();
    }
    for (double coordinate : {p[0], p[1], p[2]}) EXPECT_LE(std::fabs(coordinate), 1e12);
    rvedClearInput();
  }
}

// A long session keeps the last prompts, not all: the log stays within a bound, its last prompt the last
// one shown, and the text window has every one of them.
TEST_F(Prompts, TheLogKeepsTheLastPromptsInBoundedMemory) {
  constexpr int kPrompts = 20000;
  for (int n = 0; n < kPrompts; ++n) {
    type({u"1"});
    int value = 0;
    const std::u16string prompt = u"\nЧисло " + rv::fromUtf8(std::to_string(n)) + u": ";
    ASSERT_EQ(acedGetInt(prompt.c_str(), &value), RTNORM);
  }
  const std::vector<std::u16string>& log = rvedPromptLog();
  EXPECT_LE(log.size(), 10000u);
  EXPECT_GE(log.size(), 1000u);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), u"\nЧисло 19999: ");
  EXPECT_EQ(log[log.size() - 2], u"\nЧисло 19998: ");
  const std::string shown = window.str();
  EXPECT_NE(shown.find("\nЧисло 0: "), std::string::npos);
  EXPECT_NE(shown.find("\nЧисло 19999: "), std::string::npos);
}
