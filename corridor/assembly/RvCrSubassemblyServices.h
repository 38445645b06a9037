#pragma once
// The services through which applied subassemblies reach subassembly entities (RvDbSubassembly) and
// tell whether their owner is a design section (RvDbRedSection).

// Installs the module's services (repeated calls install the same object).
void rvcrInstallSubassemblyServices();
