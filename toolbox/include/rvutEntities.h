#pragma once
// Entities of the working drawing.
#include "afxstr.h"

extern "C" {
// Erases every entity of the drawing's spaces (model space and the layouts) that lies on the layer of
// exactly that name (compared without regard to case, as layer names are; "*" and "?" are plain
// characters). Returns the number of entities found on the layer, those that could not be opened for
// write included; 0 when none.
int rvutEraseAllEntitiesByLayer(CString layer);
}
