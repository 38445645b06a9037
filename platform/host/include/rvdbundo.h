#pragma once
// The stand-in's undo of an object's change, as the host's UNDO puts an object back: the object is filed
// in from the state recorded before the change, and its reactors and the database reactors hear it
// modified while isUndoing() is true.
#include "acadstrc.h"

class AcDbObject;

// Ends the object's write open by undoing the changes made during it: the object is filed back in from
// the state recorded before its first change (when the database records undo; otherwise it keeps them)
// and closed, its modified notifications sent while isUndoing() is true. eNotOpenForWrite when the
// object is not open for write in a database.
Acad::ErrorStatus rvdbUndoWriteOpen(AcDbObject* object);
