#pragma once
// Steps of the drawing load that other work of the module provides; each stands in for the named member
// until that member exists.
class AcDbDatabase;

namespace rvpfapp {

// Stands for RvPfStyleManager::createDatabase: builds the module's style branch with its defaults in the
// drawing. Does nothing yet.
void createStyleBranch(AcDbDatabase* database);

}  // namespace rvpfapp
