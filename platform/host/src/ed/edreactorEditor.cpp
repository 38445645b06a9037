// The host editor: its reactors, the commands running in each document and the strings sent to a
// document's command line.
#include <algorithm>
#include <map>

#include "../db/DbImpl.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "edInternal.h"
#include "afxwin_rv.h"
#include "rxboiler.h"
#include "rxclass.h"
#include "rxdict.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcEditorReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEditor, AcRxObject)

void AcEditor::addReactor(AcEditorReactor* reactor) {
  if (reactor == nullptr || hasReactor(reactor)) return;
  mReactors.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) {
  mReactors.erase(std::remove(mReactors.begin(), mReactors.end(), reactor), mReactors.end());
}

bool AcEditor::hasReactor(const AcEditorReactor* reactor) const {
  return std::find(mReactors.begin(), mReactors.end(), reactor) != mReactors.end();
}

AcEditor* acedEditorObject() {
  // Kept in the system registry for the life of the process, where modules look it up by name.
  AcRxDictionary* registry = acrxSysRegistry();
  if (AcEditor* editor = AcEditor::cast(registry->at(ACAD_EDITOR))) return editor;
  AcEditorReactor::rxInit();
  AcEditor::rxInit();
  acrxBuildClassHierarchy();
  auto* editor = new AcEditor();
  registry->atPut(ACAD_EDITOR, editor);
  return editor;
}

namespace {

// A command running in a document, and how it ends so far: a prompt that was cancelled or the
// command's own report of a failure changes that.
struct RunningCommand {
  std::u16string name;
  AcEdCommandOutcome outcome = AcEdCommandOutcome::kEnded;
};

// The commands running in each document, outermost first. Main thread only, as on the host.
std::map<AcApDocument*, std::vector<RunningCommand>>& runningCommands() {
  static std::map<AcApDocument*, std::vector<RunningCommand>> commands;
  return commands;
}

std::vector<AcEdSentString>& sentStrings() {
  static std::vector<AcEdSentString> strings;
  return strings;
}

// Strings sent and not yet executed: the host runs them when the document next waits for a command.
std::vector<AcEdSentString>& pendingStrings() {
  static std::vector<AcEdSentString> strings;
  return strings;
}

// The variables acedSetVar is setting, innermost last: their report by the working database is the
// one acedSetVar gives itself.
std::vector<std::u16string>& varsBeingSet() {
  static std::vector<std::u16string> names;
  return names;
}

// A header variable of the working database is a system variable of the session; other databases'
// variables are not.
void headerVarObserved(const AcDbDatabase* db, const ACHAR* name, bool after) {
  if (db == nullptr || db != acdbHostApplicationServices()->workingDatabase()) return;
  const std::vector<std::u16string>& setting = varsBeingSet();
  if (std::find(setting.begin(), setting.end(), name) != setting.end()) return;
  if (after) {
    rved::sysVarChanged(name, true);
  } else {
    rved::sysVarWillChange(name);
  }
}

struct RegisterEditorAtLoad {
  RegisterEditorAtLoad() {
    acedEditorObject();
    gRvDbHeaderVarObserver = &headerVarObserved;
  }
} gRegisterEditorAtLoad;

}  // namespace

void rved::sysVarWillChange(const std::u16string& name) {
  acedEditor->forEachReactor([&](AcEditorReactor* r) { r->sysVarWillChange(name.c_str()); });
}

void rved::sysVarChanged(const std::u16string& name, bool success) {
  acedEditor->forEachReactor([&](AcEditorReactor* r) { r->sysVarChanged(name.c_str(), success); });
}

rved::SettingSysVar::SettingSysVar(const std::u16string& name) { varsBeingSet().push_back(name); }
rved::SettingSysVar::~SettingSysVar() { varsBeingSet().pop_back(); }

void acedBeginCommand(AcApDocument* doc, const ACHAR* cmdName) {
  std::u16string name = cmdName == nullptr ? std::u16string() : std::u16string(cmdName);
  runningCommands()[doc].push_back({name});
  acedEditor->forEachReactor([&](AcEditorReactor* r) { r->commandWillStart(name.c_str()); });
}

Acad::ErrorStatus acedEndCommand(AcApDocument* doc, AcEdCommandOutcome outcome) {
  auto it = runningCommands().find(doc);
  if (it == runningCommands().end() || it->second.empty()) return Acad::eNotApplicable;
  // The reactors still find the command running while they hear that it ends, as on the host. A
  // command that was cancelled or failed ends so, whatever its caller says.
  const std::u16string name = it->second.back().name;
  if (outcome == AcEdCommandOutcome::kEnded) outcome = it->second.back().outcome;
  acedEditor->forEachReactor([&](AcEditorReactor* r) {
    switch (outcome) {
      case AcEdCommandOutcome::kEnded: r->commandEnded(name.c_str()); break;
      case AcEdCommandOutcome::kCancelled: r->commandCancelled(name.c_str()); break;
      case AcEdCommandOutcome::kFailed: r->commandFailed(name.c_str()); break;
    }
  });
  it = runningCommands().find(doc);
  if (it == runningCommands().end() || it->second.empty()) return Acad::eOk;
  it->second.pop_back();
  if (it->second.empty()) runningCommands().erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus acedFailCommand(AcApDocument* doc) {
  auto it = runningCommands().find(doc);
  if (it == runningCommands().end() || it->second.empty()) return Acad::eNotApplicable;
  it->second.back().outcome = AcEdCommandOutcome::kFailed;
  return Acad::eOk;
}

void rved::commandCancelled() {
  AcApDocument* doc = acDocManagerPtr() != nullptr ? acDocManagerPtr()->curDocument() : nullptr;
  auto it = runningCommands().find(doc);
  if (it == runningCommands().end() || it->second.empty()) return;
  // A failure the command reported stays what it ended with.
  AcEdCommandOutcome& outcome = it->second.back().outcome;
  if (outcome == AcEdCommandOutcome::kEnded) outcome = AcEdCommandOutcome::kCancelled;
}

Acad::ErrorStatus acedRunCommand(AcApDocument* doc, const ACHAR* cmdName) {
  AcEdCommand* command = acedRegCmds->lookupCmd(cmdName);
  if (command == nullptr) {
    acedEditor->forEachReactor([&](AcEditorReactor* r) { r->unknownCommand(cmdName, nullptr); });
    return Acad::eKeyNotFound;
  }
  // A command that does not take the pick-first set finds it cleared, as on the host.
  if (!(command->commandFlags() & (Acad::kUsePickSet | Acad::kRedraw | Acad::kTransparent))) {
    acedSSSetFirst(nullptr, nullptr);
  }
  acedBeginCommand(doc, command->globalName());
  if (AcRxFunctionPtr function = command->functionAddr()) function();
  return acedEndCommand(doc, AcEdCommandOutcome::kEnded);
}

Acad::ErrorStatus acedGetCommandForDocument(AcApDocument* doc, const ACHAR*& pGlobalCmdName) {
  pGlobalCmdName = nullptr;
  auto it = runningCommands().find(doc);
  if (it == runningCommands().end() || it->second.empty()) return Acad::eNotApplicable;
  pGlobalCmdName = it->second.front().name.c_str();
  return Acad::eOk;
}

int acedCommandDepth(AcApDocument* doc) {
  auto it = runningCommands().find(doc);
  return it == runningCommands().end() ? 0 : static_cast<int>(it->second.size());
}

Acad::ErrorStatus acedSendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate, bool wrapUpInactiveDoc,
                                          bool echoString) {
  if (text == nullptr) return Acad::eInvalidInput;
  const AcEdSentString sent{doc, text, activate, wrapUpInactiveDoc, echoString};
  rved::appendToLog(sentStrings(), sent);
  pendingStrings().push_back(sent);
  return Acad::eOk;
}

std::vector<std::u16string> rved::takeSentInput(AcApDocument* doc) {
  std::vector<std::u16string> lines;
  auto& pending = pendingStrings();
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->document != doc) {
      ++it;
      continue;
    }
    // A blank or a line end submits what was typed before it; text after the last one stays on the
    // command line unsubmitted, as on the host.
    std::u16string token;
    for (char16_t c : it->text) {
      if (c == u' ' || c == u'\n' || c == u'\r') {
        lines.push_back(token);
        token.clear();
      } else {
        token += c;
      }
    }
    it = pending.erase(it);
  }
  return lines;
}

const std::vector<AcEdSentString>& acedSentStrings() { return sentStrings(); }
void acedClearSentStrings() {
  sentStrings().clear();
  pendingStrings().clear();
}

// The host's main frame and drawing view live for the whole process.
CWnd* acedGetAcadFrame() {
  static CFrameWnd frame;
  return &frame;
}
CView* acedGetAcadDwgView() {
  static CView view;
  return &view;
}
