// Command groups on the host's command stack.
#include "RvBsCmd.h"

#include "rxdict.h"

namespace {

// The host's command stack, found by its name in the system registry.
AcEdCommandStack* commandStack() { return AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK)); }

}  // namespace

void RvBsCmd::AddCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName, int flags,
                         void (*function)()) {
  if (AcEdCommandStack* stack = commandStack()) {
    stack->addCommand(group, globalName, localName, flags, function, nullptr, -1, nullptr, nullptr);
  }
}

void RvBsCmd::AddCommand(const ACHAR* globalName, const ACHAR* localName, void (*function)()) {
  AddCommand(m_strGroupName, globalName, localName, m_nCommandFlags, function);
}

void RvBsCmd::UnregisterCommands() {
  if (m_strGroupName.IsEmpty()) return;
  if (AcEdCommandStack* stack = commandStack()) stack->removeGroup(m_strGroupName);
}
