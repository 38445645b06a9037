#pragma once
// The street registry of each open document: the ids of its streets (which the end-join searches walk),
// the queue of streets waiting to be recomputed and redrawn, and three flags through which the product's
// command modules and the street operations coordinate. One record per document, made the first time it
// is asked for and dropped with the document; every function below works on the current document's.
// The grip callbacks that the street grips install are declared here too.
#include "acarray.h"
#include "dbgrip.h"
#include "dbid.h"

struct RvRsStreetDocData {
  // Each id at most once when entered through addAllStreetId.
  AcArray<AcDbObjectId> allStreetIds;
  // An id may be queued several times.
  AcArray<AcDbObjectId> streetIdsToUpdate;
  // While non-zero, grip moves of streets are refused.
  int creationInProcess = 0;
  // Set by the streets when the streets joined to a changed one need recomputing.
  int needStreetsToUpdate = 0;
  // Set by the intersection queries of plan streets.
  int needStreetsToReload = 0;
};

// The current document's record.
RvRsStreetDocData& rvcvStreetDocData();

// Registers a street unless it is registered already, or it is a street of fewer than two own vertices or
// of two vertices closer than the host's point tolerance (refused silently). An id whose object cannot be
// opened is registered; an object that is no street is not.
void addAllStreetId(AcDbObjectId id);
// Removes the first occurrence; nothing when absent.
void eraseAllStreetIdAt(AcDbObjectId id);
void eraseAllStreetId();
void addStreetIdsToUpdate(AcDbObjectId id);
void eraseStreetIdsToUpdateAll();
// The queued id at the index; the null id outside the queue.
AcDbObjectId getStreetIdsToUpdateAt(int index);
int getStreetIdsToUpdateNum();
void setCreationProcess(int value);
int CreationIsInProcess();
// The flag as it was; the flag then holds value (one call tests and resets it).
int NeedStreetsToUpdate(int value);
int NeedStreetsToReload(int value);
// Empties the registry and the queue; the flags stay.
void EraseAll();

// The street grips' drawing: the base module's grip glyph of shape 0 (segment middles), 1 (arc start, end
// and middle), 2 (offset widths) or 3 (vertices) along the X axis.
bool gripDrawShape0(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
bool gripDrawShape1(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
bool gripDrawShape2(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
bool gripDrawShape3(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
// The hot-grip operation of the 3D street's vertex grips: nothing, eOk.
AcDbGripOperations::ReturnValue gripHotNoOp(AcDbGripData* grip, const AcDbObjectId& entityId, int contextFlags);
