#pragma once
// The services through which applied subassemblies reach subassembly entities (RvDbSubassembly); the
// design-section side answers that no owner is a design section.

// Installs the module's services (repeated calls install the same object).
void rvcrInstallSubassemblyServices();
