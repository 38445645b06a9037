#pragma once
// Module-wide values of the toolbox: the output scale installed by an outside module, the text-height
// conversions built on it, and the current project's state and GUID.
#include "RvUtUtilitiesApp.h"

extern "C" {
// Installs the output-scale function; null removes it.
void rvutSetGetOutputScaleFunc(RvUtOutputScaleFunc func);
// Always 1.
int rvutGetTxtHeightType();
// The output-scale function's factor for the database; 1.0 when none is installed.
double rvutGetTxtHeightKoef(AcDbDatabase* db);
// A height on paper as a height in the drawing: height x factor.
double rvutCalculateTxtHeightToDrw(double height, AcDbDatabase* db);
// A height in the drawing as a height on paper: height / factor (infinite for a factor of 0).
double rvutCalculateTxtHeightToDlg(double height, AcDbDatabase* db);
}

// The current project; state 0 means none. rvutGetProjectData also returns the state.
void rvutSetProjectData(int state, const GUID& guid);
int rvutGetProjectData(int& state, GUID& guid);
