#pragma once
// The drawing-load passes of the section module besides the style tree: the one-time conversion of
// section-view labels that older drawings kept as records, and the sections-root pass run on every load.
// The conversion of older section objects is exported (rvscConvertOldSections in RvScExports.h).
#include "dbid.h"

// Older label records of every section view become label entities listed in their view.
void rvscConvertOldViewLabels();
// Every alignment gets a sections root with the group "<ВСЕ ЛИНИИ>", view groups repair their member
// references and every group of all lines is given that name again.
void rvscUpdateSectionsRoots();
// The sections root of the alignment: the one it has, else a new one with its group of all lines,
// stored in the alignment. Null when the alignment does not open or the new root could not be made or
// stored. `created` tells whether a new root was made.
AcDbObjectId rvscCreateSectionsRoot(const AcDbObjectId& alignmentId, bool* created = nullptr);
