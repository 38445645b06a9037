#pragma once
// The piping module's exported functions for the product's command modules: its managers and style
// roots, the trench table styles of the working drawing, the row function of the wells table, and the
// module's way of writing numbers with its typed values (rvntSettingsValue). Each works on the module's
// one application object; without it the managers are null and the texts empty.
#include "RvDbTableDataNetworkWell.h"
#include "RvNtStyleTypes.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
class RvNtObjectManager;
class RvNtStyleManager;

extern "C" RvNtObjectManager* rvntObjectManager();
extern "C" RvNtStyleManager* rvntStyleManager();
// The null id: the module keeps no object tree.
AcDbObjectId rvntObjectsRoot();
AcDbObjectId rvntStylesRoot(RvNt::StyleType type, AcDbDatabase* database);
// The standard trench table style of the working drawing: 0 segments, 1 ditches, 2 summary; the null id
// for any other type or without the trench folders.
AcDbObjectId rvntGetNetTrenchTableStyle(int tableType);
// Replaces the row function of the wells table; null removes it.
extern "C" void rvntSetTableDataWellGetItemInfoFunc(RvDbTableDataNetworkWell::GetItemInfoFunc function);

// Texts of numbers by the module's typed values: the prompt form when `prompt` is non-zero, else the
// display form.
CString rvntDoubleToString(double x);
CString rvntDistanceToString(double x, int prompt);
CString rvntDirectionToString(double x, int prompt);
CString rvntAreaToString(double x, int prompt);
CString rvntVolumeToString(double x, int prompt);
CString rvntPaperToString(double x, int prompt);
// "?????" for the no-value marker -1e20.
CString rvntOffsetToString(double x, int prompt);
CString rvntStationToString(double x, int prompt);
CString rvntIntegerToString(int n);
CString rvntVariantToString(const COleVariant& value);
// The prompt form with the given precision for this call only.
CString rvntDistanceToStringEx(double x, int precision);
CString rvntDoubleToStringEx(double x, int precision);
// Millimetres with one decimal, whatever the shared distance format is; the text is read back to metres
// (non-zero on success).
CString rvntDistanceInMillimeterToString(double x);
int rvntStringToDistanceInMillimeter(const CString& text, double& x);
