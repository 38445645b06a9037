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

// The block an outside file drew a table or a dimension by is its picture, as its writer drew it: kept
// in the drawing, it draws the entity and is written as the entity's block while the entity's fields
// are as they were read (DxfMarkers::picture, pictureOf). These compare the fields as the entity's
// drawing file has them, without the picture, which the entity files only while it is not being compared.
bool comparingPictureFields();
// Keeps `picture` as the entity's picture, with the entity's fields as they are now.
void keepPicture(const AcDbEntity* entity, const AcDbObjectId& picture);
// The entity's picture while its fields are as they were when it was kept; null otherwise.
AcDbObjectId pictureOf(const AcDbEntity* entity);
// Draws the picture as a reference at `at` (its ByBlock entities in the entity's properties); false,
// drawing nothing, without a picture.
bool drawPicture(const AcDbEntity* entity, AcGiWorldDraw* mode, const AcGePoint3d& at);

}  // namespace rvdb
