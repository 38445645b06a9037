#pragma once
// What an assembly tells the design sections that apply it when its structure changes: a subassembly or
// an assembly offset added or removed, or the assembly erased. Each design section of the working
// drawing whose assembly is the given one is opened for write in turn; those that do not open are
// skipped.
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

// The targets of the subassembly, made for each design section, are appended to its list.
void rvcrRedSectionsAddSubassembly(const AcDbObjectId& assemblyId, const AcDbObjectId& subassemblyId);
void rvcrRedSectionsRemoveSubassembly(const AcDbObjectId& assemblyId, const AcDbObjectId& subassemblyId);
// The offset and elevation targets of a new assembly offset, with its name.
void rvcrRedSectionsAppendOffset(const AcDbObjectId& assemblyId, int number, const CString& name);
// The offset's shift and targets go, then the applied subassemblies and targets of its subassemblies.
void rvcrRedSectionsRemoveOffset(const AcDbObjectId& assemblyId, int number, const AcDbObjectIdArray& subassemblyIds);
// Every design section of the assembly is erased, the kernel's erase switch on meanwhile.
void rvcrRedSectionsErase(const AcDbObjectId& assemblyId);
