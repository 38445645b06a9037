#pragma once
// Insertion of blocks, texts and multiline texts into the current space of the working drawing with
// colour, layer and text style in one call. The stand-in has no automation server: the entities are
// made directly, with what the automation insertion gives them.
#include "afxstr.h"
#include "dbid.h"
#include "gepnt3d.h"
#include "gescl3d.h"

extern "C" {
// A reference of the named block at the point, turned by the rotation (pi - rotation when the user
// coordinate system looks from below), scaled; in the colour ("" keeps the default) on the layer. The
// null id when the block, the layer or the scale is refused.
AcDbObjectId rvdbInsertBlock(const CString& blockName, const AcGePoint3d& point, double rotation,
                             const AcGeScale3d& scale, CString colour, const CString& layer,
                             const CString& attributeStyle);
// A single-line text, likewise; the text style by name ("" or an unknown name keeps the drawing's).
AcDbObjectId rvdbInsertText(const CString& text, const AcGePoint3d& point, double height, double rotation,
                            CString colour, const CString& layer, const CString& style);
// A multiline text, likewise.
AcDbObjectId rvdbInsertMText(const CString& contents, const AcGePoint3d& point, double height, double rotation,
                             CString colour, const CString& layer, const CString& style);
}
