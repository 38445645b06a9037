#pragma once
// Conversions between the world coordinate system and an entity's object coordinate system (ECS),
// whose Z axis is the entity's normal and whose X and Y axes follow the arbitrary axis rule.
#include "adsdef.h"

// p (world) to q (ECS of the normal `normal`, a world vector); with `vec` true p is a displacement and
// is only turned. False for a zero normal (q untouched). p and q may be the same array.
bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point normal, bool vec);
// q (ECS of the normal) to p (world); the same rules.
bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point normal, bool vec);

// p (current UCS of the working drawing) to q (world); with `vec` true p is a displacement and is only
// turned. False without a drawing (q untouched). p and q may be the same array.
bool acdbUcs2Wcs(const ads_point p, ads_point q, bool vec);
// q (world) to the current UCS; the same rules.
bool acdbWcs2Ucs(const ads_point p, ads_point q, bool vec);
