#pragma once
// The services through which applied subassemblies reach subassembly entities (RvDbSubassembly) and
// tell whether their owner is a design section (RvDbRedSection).

#include "RvRsAppliedSubassembly.h"

// The module's services: one object for the process, installed from the start (they keep no state, and
// before the entity classes are registered no object is one of them).
const RvCrAppliedSubassemblyServices* rvcrSubassemblyServices();
