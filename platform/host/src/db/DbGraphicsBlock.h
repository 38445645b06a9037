#pragma once
// The anonymous block that draws a table ("*T1" ...) or a dimension ("*D1" ...) in a DXF file, as DXF
// readers draw such an entity: its block's lines, texts, arcs and faces. The host keeps no such block
// (the entity draws itself); the DXF writer makes one from what the entity draws, and the reader
// drops the one it finds, keeping only the handles it had so that the next file holds the same.
#include <string>
#include <vector>

#include "dbmain.h"
#include "girecord.h"

namespace rvdb {

// One entity of such a block: its DXF kind and its groups after its handle and owner (from its
// AcDbEntity subclass on).
struct DxfBlockEntity {
  std::u16string kind;
  std::u16string groups;
};

// The DXF entities that draw what `list` holds, relative to `origin` (the block's insertion point),
// each with the layer, line type, colour and line weight its primitive was drawn with. Screen-space
// decorations and values that are not finite are left out.
std::vector<DxfBlockEntity> dxfBlockEntitiesOf(const RvGiDisplayList& list, const AcGePoint3d& origin,
                                               AcDbDatabase* db);

// What the entity draws in the regeneration for proxy graphics (world draw, then viewport draw when
// world draw says it is not complete).
void recordForProxy(AcDbEntity* entity, AcDbDatabase* db, RvGiDisplayList& list);

}  // namespace rvdb
