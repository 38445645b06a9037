#pragma once
// The drawing-load step that replaces the legacy profile curve entities of the working drawing by
// circular curve entities in model space.
class AcDbDatabase;

// Each legacy curve that opens for write gets its circular replacement appended to model space; the
// legacy entity is erased only once its replacement is in the drawing, and stays when the append
// fails. The number of curves replaced.
int convertLegacyProfileCurves(AcDbDatabase* db);
