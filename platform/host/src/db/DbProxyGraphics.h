#pragma once
// Proxy entity graphics: the public binary form in which a DXF file keeps what an entity draws beside
// its data (groups 92 and 310), so that a reader without the entity's module still shows it. The
// block is an 8-byte head (its size, its number of chunks) and chunks, each its size, its kind and
// its little-endian values: primitives (circles, arcs, polylines, lightweight polylines with their
// widths in a bit stream, polygons, meshes, shells, texts, unbounded lines), the traits they are drawn
// with (colour, layer and line type by their places in the drawing's tables, line weight, line type
// scale, thickness, fill) and model transforms.
#include <cstdint>
#include <vector>

#include "dbmain.h"

class AcGiWorldDraw;

namespace rvdb {

// The graphics of what the entity draws in the regeneration for proxy graphics (its world draw, then
// its viewport draw when world draw says it is not complete), in world coordinates and with the traits
// each primitive was drawn with; empty when it draws nothing. Screen-space decorations are left out, and
// what clip boundaries hide. Written so that readers draw what the host does: a polyline's width as a
// lightweight polyline, filled circles and the faces of filled shells as filled polygons, the fill
// given for every filled primitive (readers take it back after each).
std::vector<std::uint8_t> proxyGraphicsOf(AcDbEntity* entity, AcDbDatabase* db);

// Draws such a block into the world draw (layers and line types found by their places in the tables of
// `db`). False for bytes that are no such block: what stood before the damage is drawn, nothing after
// it.
bool drawProxyGraphics(const std::vector<std::uint8_t>& data, AcGiWorldDraw* mode, AcDbDatabase* db);

}  // namespace rvdb
