#pragma once
// Codes shared by the styled framework's decorators, views and projection sources: the entity type
// codes (completing the kernel's declaration), localization kinds, view kinds, view anchors and the
// projection kinds.
#include <cstdint>

#include "RvKernelTypes.h"

namespace RvSt {
// The numeric kind of an entity, host or own; -1 when unknown.
enum EntityType : int {
  kEntityUnknown = -1,
  kEntityPoint = 100,
  kEntityBlockReference = 101,
  kEntityLine = 200,
  kEntityArc = 201,
  kEntityCircle = 202,
  kEntityEllipse = 203,
  kEntitySpline = 204,
  kEntityPolyline = 205,
  kEntity3dPolyline = 206,
  kEntityHatch = 300,
  kEntityRegion = 301,
  kEntityGeoPoint = 400,
  kEntityRedPoint = 401,
  kEntityPlanLine = 500,
  kEntityPlanArc = 501,
  kEntityPlanSpiral = 502,
  kEntityGeoLine = 503,
  kEntityTopoLine = 504,
  kEntityBreakline = 505,
  kEntitySurfaceBoundary = 506,
  kEntityFence = 507,
  kEntityNet = 508,
  kEntityAlignment = 509,
  kEntityBuilding = 600,
};

// How an object lies in the plan: at a point, along a line, over an area; "any" in filters.
enum EntityLocalizatonType : int {
  kLocalizationUnknown = -1,
  kLocalizationPoint = 0,
  kLocalizationLine = 1,
  kLocalizationArea = 2,
  kLocalizationAny = 4,
};

// Kinds of views that share the base view's operations.
enum ViewType : int { kViewProfile = 0, kViewSection = 1, kViewGeologySection = 2 };

// Anchor of a view's frame (0 to 11); the view modules say which point each value is.
enum AnchorLocationType : std::uint8_t;

// Kinds of objects projected onto cross sections; 0 is the generic projection.
enum ProjectionObjectType : int {
  kProjectionGeneric = 0,
  kProjectionPlatformPoint = 1,
  kProjectionPlatformBlock = 2,
  kProjectionPolyline2d = 3,
  kProjectionPolyline3d = 4,
  kProjectionSpline = 5,
  kProjectionGeoPoint = 6,
  kProjectionGeoLine = 7,
  kProjectionPlatformLine = 8,
  kProjectionLine = 9,
  kProjectionPlatformArc = 10,
  kProjectionArc = 11,
  kProjectionClothoid = 12,
  kProjectionNet = 13,
};

// How a projection takes its elevations; interpreted by the module that projects.
enum ProjectionElevationType : int;
}  // namespace RvSt
