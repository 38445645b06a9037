#pragma once
// RvNtGripInfo: the record of one grip a pipe network publishes to the host, handed over as the grip's
// application data. The network owns it from publication until the host reports that the grips are to
// be deleted; the dynamic dimensions listed here are the host's.
#include "dbdimdata.h"
#include "gevec2d.h"

struct RvNtGripInfo {
  Adesk::Int32 gripKind = 0;  // RvOb::GripType
  AcGeVector2d direction;
  AcDbDimDataPtrArray dimensions;
  Adesk::Int32 gripIndex = 0;     // position in the network's grip list
  Adesk::Int32 ownerKind = 0;     // RvDbNet::GripOwnerKind
  Adesk::Int32 ownerId = 0;       // vertex or casing id
  Adesk::Int32 vertexIndex = -1;  // index of the owning vertex at publication (owner kind vertex)
};
