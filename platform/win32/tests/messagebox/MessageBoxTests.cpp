// Scripted message boxes: queued answers, default answers and the record of every box.
#include <gtest/gtest.h>

#include "afx.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
  void SetUp() override { rvMessageBoxes::reset(); }
  void TearDown() override { rvMessageBoxes::reset(); }
};

TEST_F(MessageBoxTest, QueuedAnswersInOrderThenTheDefaultButton) {
  rvMessageBoxes::pushAnswer(IDNO);
  rvMessageBoxes::pushAnswer(IDCANCEL);
  EXPECT_EQ(rvMessageBoxes::pendingAnswers(), 2u);
  EXPECT_EQ(MessageBoxW(nullptr, u"Сохранить?", u"Vestrel", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"Точно?", u"Vestrel", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"c", MB_YESNO), IDYES);                 // first button
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"c", MB_YESNO | MB_DEFBUTTON2), IDNO);  // its default button
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"c", MB_OK | MB_ICONWARNING), IDOK);
  auto records = rvMessageBoxes::records();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].text, u"Сохранить?");
  EXPECT_EQ(records[0].caption, u"Vestrel");
  EXPECT_EQ(records[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(records[0].answer, IDNO);
  EXPECT_TRUE(records[0].scripted);
  EXPECT_FALSE(records[2].scripted);
  rvMessageBoxes::clearRecords();
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

TEST_F(MessageBoxTest, AnAnswerTheBoxDoesNotOfferFallsBackToTheDefaultButton) {
  rvMessageBoxes::pushAnswer(IDYES);
  EXPECT_EQ(MessageBoxW(nullptr, u"x", u"y", MB_OK), IDOK);
  EXPECT_FALSE(rvMessageBoxes::records()[0].scripted);
  EXPECT_EQ(rvMessageBoxes::pendingAnswers(), 0u);
}

TEST_F(MessageBoxTest, FixedDefaultAnswer) {
  rvMessageBoxes::setDefaultAnswer(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"x", u"y", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"x", u"y", MB_OK), IDOK);  // not offered: default button
  rvMessageBoxes::setDefaultAnswer(0);
  EXPECT_EQ(MessageBoxW(nullptr, u"x", u"y", MB_YESNO), IDYES);
}

TEST_F(MessageBoxTest, NullTextsAndAfxMessageBox) {
  EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_OK), IDOK);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, u"");
  EXPECT_EQ(rvMessageBoxes::records()[0].caption, u"Error");
  rvAfxSetAppName(u"Приложение");
  rvMessageBoxes::pushAnswer(IDRETRY);
  EXPECT_EQ(AfxMessageBox(u"Повторить?", MB_RETRYCANCEL), IDRETRY);
  EXPECT_EQ(rvMessageBoxes::records()[1].caption, u"Приложение");
  EXPECT_EQ(rvMessageBoxes::records()[1].type, static_cast<UINT>(MB_RETRYCANCEL));
}

}  // namespace

namespace {

TEST_F(MessageBoxTest, AnswersFromTheEnvironment) {
  setenv("RV_MESSAGEBOX_ANSWERS", "no, 1,bogus,Cancel", 1);
  rvMessageBoxes::reset();
  EXPECT_EQ(rvMessageBoxes::pendingAnswers(), 3u);
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"b", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"b", MB_OKCANCEL), IDOK);
  EXPECT_EQ(MessageBoxW(nullptr, u"a", u"b", MB_OKCANCEL), IDCANCEL);
  unsetenv("RV_MESSAGEBOX_ANSWERS");
}

}  // namespace
