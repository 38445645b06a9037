#pragma once
// Checks of the ids that labels, generators and label sets keep: a stored id is answered only while it
// still names an object of the expected kind.
#include "dbid.h"

namespace rvaglabel {
// The id when it is null or opens for read as a styled entity; the null id otherwise.
AcDbObjectId validStyledEntity(const AcDbObjectId& id);
// The id when it is null, opens for read as an alignment, or is only held open for write or for
// notification; the null id otherwise.
AcDbObjectId validAlignment(const AcDbObjectId& id);
}  // namespace rvaglabel
