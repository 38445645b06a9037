// The host's command stack: groups of registered commands, looked up by global or local name.
#include <algorithm>

#include "acedappinfo.h"
#include "acedcmd.h"
#include "rxboiler.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rvtext.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommand, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject)

namespace {

bool sameName(const std::u16string& a, const ACHAR* b) { return b != nullptr && lstrcmpiW(a.c_str(), b) == 0; }
bool emptyText(const ACHAR* s) { return s == nullptr || *s == 0; }

}  // namespace

AcEdCommand::AcEdCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, Adesk::Int32 flags,
                         AcRxFunctionPtr function, AcRxObject* uiContext, int functionCode, HINSTANCE resourceInstance)
    : mGroup(group),
      mGlobalName(globalName),
      mLocalName(localName),
      mFlags(flags),
      mFunction(function),
      mUiContext(uiContext),
      mFunctionCode(functionCode),
      mResourceInstance(resourceInstance) {}

struct AcEdCommandStack::Group {
  std::u16string name;
  std::vector<std::unique_ptr<AcEdCommand>> commands;  // order of registration
};

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const ACHAR* name) const {
  for (const auto& g : mGroups) {
    if (sameName(g->name, name)) return g.get();
  }
  return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr functionAddr, AcRxObject* uiContext, int fcode,
                                               HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet) {
  if (cmdPtrRet != nullptr) *cmdPtrRet = nullptr;
  if (emptyText(cmdGroupName) || emptyText(cmdGlobalName)) return Acad::eInvalidInput;
  if (emptyText(cmdLocalName)) cmdLocalName = cmdGlobalName;
  Group* group = findGroup(cmdGroupName);
  if (group == nullptr) {
    auto created = std::make_unique<Group>();
    created->name = cmdGroupName;
    group = created.get();
    mGroups.insert(mGroups.begin(), std::move(created));
  }
  for (const auto& c : group->commands) {
    if (sameName(c->globalName(), cmdGlobalName) || sameName(c->localName(), cmdLocalName)) {
      return Acad::eDuplicateKey;
    }
  }
  group->commands.push_back(std::make_unique<AcEdCommand>(
      group->name.c_str(), cmdGlobalName, cmdLocalName, commandFlags, functionAddr, uiContext, fcode, hResourceHandle));
  if (cmdPtrRet != nullptr) *cmdPtrRet = group->commands.back().get();
  rvedNoteModuleCommand(group->name.c_str(), cmdGlobalName, cmdLocalName, reinterpret_cast<const void*>(functionAddr));
  return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* cmdName) { return lookupCmd(cmdName, true); }
AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* cmdName) { return lookupCmd(cmdName, false); }

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroupsFlag, bool skipUndefed) {
  return lookupCmd(cmdName, globalFlag, allGroupsFlag, skipUndefed, false);
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroupsFlag, bool skipUndefed,
                                         bool) {
  if (emptyText(cmdName)) return nullptr;
  for (const auto& g : mGroups) {
    for (const auto& c : g->commands) {
      if (skipUndefed && c->isUndefined()) continue;
      if (sameName(globalFlag ? c->globalName() : c->localName(), cmdName)) return c.get();
    }
    if (!allGroupsFlag) break;
  }
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName) {
  AcEdCommand* found = lookupGlobalCmd(cmdName);
  return found != nullptr ? found : lookupLocalCmd(cmdName);
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName) {
  Group* group = findGroup(cmdGroupName);
  if (group == nullptr) return Acad::eKeyNotFound;
  auto it = std::find_if(group->commands.begin(), group->commands.end(),
                         [&](const auto& c) { return sameName(c->globalName(), cmdGlobalName); });
  if (it == group->commands.end()) return Acad::eKeyNotFound;
  group->commands.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
  auto it = std::find_if(mGroups.begin(), mGroups.end(), [&](const auto& g) { return sameName(g->name, groupName); });
  if (it == mGroups.end()) return Acad::eKeyNotFound;
  mGroups.erase(it);
  return Acad::eOk;
}

std::vector<std::u16string> AcEdCommandStack::groupNames() const {
  std::vector<std::u16string> names;
  for (const auto& g : mGroups) names.push_back(g->name);
  return names;
}

int AcEdCommandStack::commandCount(const ACHAR* groupName) const {
  Group* group = findGroup(groupName);
  return group == nullptr ? 0 : static_cast<int>(group->commands.size());
}

AcEdCommandStack* acedRegCmdsStack() {
  // Created with the first use and kept in the system registry for the life of the process, as the
  // host keeps it; modules find it there by name.
  AcRxDictionary* registry = acrxSysRegistry();
  if (AcEdCommandStack* stack = AcEdCommandStack::cast(registry->at(ACRX_COMMAND_DOCK))) return stack;
  AcEdCommand::rxInit();
  AcEdCommandStack::rxInit();
  acrxBuildClassHierarchy();
  auto* stack = new AcEdCommandStack();
  registry->atPut(ACRX_COMMAND_DOCK, stack);
  return stack;
}

namespace {
// The stack is in the registry as soon as the host library is loaded, so that modules that look it up
// by name find it.
struct RegisterCommandStackAtLoad {
  RegisterCommandStackAtLoad() { acedRegCmdsStack(); }
} gRegisterCommandStackAtLoad;
}  // namespace
