// The preparation of each drawing the host loads.
#include "RvNtDrawingLoad.h"

#include "RvNtStyleManager.h"
#include "acdocman.h"
#include "dbmain.h"
#include "rvstDrawingSettings.h"

void rvntPrepareLoadedDrawing() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  // A drawing of a version this build cannot handle is left as it is.
  if (document == nullptr || !rvstIsDrawingValid(document)) return;
  AcDbDatabase* database = document->database();
  if (database == nullptr) return;
  // Nothing made while the drawing loads is undoable; the drawing's own recording state comes back.
  const bool recording = database->undoRecording();
  database->disableUndoRecording(true);
  RvNtStyleManager().createDatabase(database);
  database->disableUndoRecording(!recording);
}
