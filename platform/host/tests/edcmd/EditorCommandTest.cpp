// The host editor stand-in: command stack, editor reactors around running commands, strings sent to a
// document, demand-load entries.
#include <gtest/gtest.h>

#include "aced.h"
#include "acedappinfo.h"

namespace {

AcApDocument* const kDoc = reinterpret_cast<AcApDocument*>(static_cast<uintptr_t>(0x100));

TEST(CommandStack, AddLookUpAndRemove) {
  AcEdCommandStack stack;
  auto fn = +[] {};
  EXPECT_EQ(stack.addCommand(u"G1", u"LINE", u"ОТРЕЗОК", 2, fn), Acad::eOk);
  EXPECT_EQ(stack.addCommand(u"G1", u"line", u"X", 0, fn), Acad::eDuplicateKey);
  EXPECT_EQ(stack.addCommand(u"", u"A", u"A", 0, fn), Acad::eInvalidInput);
  EXPECT_EQ(stack.addCommand(u"G2", u"LINE", u"LINE2", 0, fn), Acad::eOk);
  // The most recent group is searched first; names compare without case.
  EXPECT_EQ(std::u16string(stack.lookupGlobalCmd(u"line")->groupName()), u"G2");
  EXPECT_EQ(std::u16string(stack.lookupLocalCmd(u"отрезок")->globalName()), u"LINE");
  EXPECT_EQ(stack.lookupCmd(u"ОТРЕЗОК")->commandFlags(), 2);
  EXPECT_EQ(stack.removeGroup(u"g2"), Acad::eOk);
  EXPECT_EQ(std::u16string(stack.lookupGlobalCmd(u"LINE")->groupName()), u"G1");
  EXPECT_EQ(stack.removeGroup(u"G2"), Acad::eKeyNotFound);
  EXPECT_EQ(stack.removeCmd(u"G1", u"LINE"), Acad::eOk);
  EXPECT_EQ(stack.lookupCmd(u"LINE"), nullptr);
  EXPECT_NE(acedRegCmds, nullptr);
}

struct Journal : AcEditorReactor {
  std::u16string text;
  void commandWillStart(const ACHAR* c) override { text += u"start:" + std::u16string(c) + u";"; }
  void commandEnded(const ACHAR* c) override { text += u"ended:" + std::u16string(c) + u";"; }
  void commandCancelled(const ACHAR* c) override { text += u"cancelled:" + std::u16string(c) + u";"; }
  void commandFailed(const ACHAR* c) override { text += u"failed:" + std::u16string(c) + u";"; }
  void unknownCommand(const ACHAR* c, void*) override { text += u"unknown:" + std::u16string(c) + u";"; }
};

int gRuns = 0;

TEST(Editor, ReactorsHearCommandsAroundTheirFunction) {
  Journal journal;
  acedEditor->addReactor(&journal);
  acedEditor->addReactor(&journal);
  EXPECT_EQ(acedEditor->reactorCount(), 1);
  ASSERT_EQ(acedRegCmds->addCommand(
                u"EdTest", u"EDTESTRUN", u"EDTESTRUN", 0,
                +[] {
                  ++gRuns;
                  const ACHAR* running = nullptr;
                  EXPECT_EQ(acedGetCommandForDocument(kDoc, running), Acad::eOk);
                }),
            Acad::eOk);
  EXPECT_EQ(acedRunCommand(kDoc, u"edtestrun"), Acad::eOk);
  EXPECT_EQ(gRuns, 1);
  EXPECT_EQ(acedRunCommand(kDoc, u"NOSUCH"), Acad::eKeyNotFound);

  acedBeginCommand(kDoc, u"LINE");
  acedBeginCommand(kDoc, u"ZOOM");
  const ACHAR* running = nullptr;
  EXPECT_EQ(acedGetCommandForDocument(kDoc, running), Acad::eOk);
  EXPECT_EQ(std::u16string(running), u"LINE");
  EXPECT_EQ(acedCommandDepth(kDoc), 2);
  acedEndCommand(kDoc, AcEdCommandOutcome::kFailed);
  acedEndCommand(kDoc, AcEdCommandOutcome::kCancelled);
  EXPECT_EQ(acedEndCommand(kDoc), Acad::eNotApplicable);
  EXPECT_EQ(acedGetCommandForDocument(kDoc, running), Acad::eNotApplicable);
  EXPECT_EQ(running, nullptr);
  EXPECT_EQ(journal.text,
            u"start:EDTESTRUN;ended:EDTESTRUN;unknown:NOSUCH;start:LINE;start:ZOOM;failed:ZOOM;cancelled:LINE;");
  acedEditor->removeReactor(&journal);
  EXPECT_EQ(acedEditor->reactorCount(), 0);
  acedRegCmds->removeGroup(u"EdTest");
}

TEST(Editor, SentStringsAreRecorded) {
  acedClearSentStrings();
  EXPECT_EQ(acedSendStringToExecute(kDoc, u"_UNDO _C _N ", true, false, false), Acad::eOk);
  EXPECT_EQ(acedSendStringToExecute(kDoc, nullptr), Acad::eInvalidInput);
  ASSERT_EQ(acedSentStrings().size(), 1u);
  EXPECT_EQ(acedSentStrings()[0].text, u"_UNDO _C _N ");
  EXPECT_FALSE(acedSentStrings()[0].echoString);
}

TEST(DemandLoad, EntryRoundTrips) {
  AcadAppInfo info;
  info.setAppName(u"RvEdTest21");
  info.setModuleName(u"C:\\Bin\\RvEdTest21.dbx");
  info.setAppDesc(u"Описание");
  info.setLoadReason(static_cast<AcadApp::LoadReasons>(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest));
  ASSERT_EQ(info.writeToRegistry(), AcadApp::eOk);
  AcadAppInfo back;
  back.setAppName(u"RvEdTest21");
  ASSERT_EQ(back.readFromRegistry(), AcadApp::eOk);
  EXPECT_EQ(std::u16string(back.moduleName()), u"C:\\Bin\\RvEdTest21.dbx");
  EXPECT_EQ(std::u16string(back.appDesc()), u"Описание");
  EXPECT_EQ(static_cast<int>(back.loadReason()), 9);
  EXPECT_EQ(back.delFromRegistry(), AcadApp::eOk);
  EXPECT_EQ(back.readFromRegistry(), AcadApp::eKeyNotFound);
  AcadAppInfo unnamed;
  EXPECT_EQ(unnamed.writeToRegistry(), AcadApp::eInvalidKey);
}

}  // namespace
