#pragma once
// Dialog helpers of the toolbox: the wait cursor, the folder picker, tree expansion, combo and list box
// fillers with the drawing's layers, linetypes, styles and user coordinate systems, their finders, the
// drop-down width and the numbers of the current space's viewports.
#include "acarray.h"
#include "afxcmn.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "afxwin.h"
#include "dbid.h"

extern "C" {
// Set the system wait cursor (the arrow cursor); the cursor shown before.
HCURSOR rvedSetWaitCursor();
HCURSOR rvedEndWaitCursor();
// The shell's folder browser with the title over `owner`, showing the chosen folder's path as status
// text and starting at `initialFolder` when given. True with `folder` set when a folder with a
// file-system path was chosen; a cancel empties `folder` and gives false; a chosen item without a path
// leaves `folder` as it was and gives false.
bool rvedGetFolder(CString& folder, const ACHAR* title, HWND owner, const ACHAR* root, const ACHAR* initialFolder);
// Expands or collapses (TVE_*) the item and, when it has children, every item below it.
void rvedExpandTreeNode(CTreeCtrl* tree, HTREEITEM item, UINT action);
// Add the names of the working drawing's layers (linetypes) not dependent on an external reference, in
// table order; text and dimension styles the same, leaving empty names out.
void rvedCopyLayerNames(CComboBox* combo);
void rvedCopyLineTypeNames(CComboBox* combo);
void rvedCopyTextStyleNames(CComboBox* combo);
void rvedCopyDimStyleNames(CComboBox* combo);
// Empties the box, adds the table styles in dictionary order and selects the current style's entry (the
// first entry when the style is null or not found).
void rvedCopyTableStyleNames(CComboBox* combo, const AcDbObjectId& currentStyle);
// Adds the named user coordinate systems to each target given.
void rvedCopyUCSNames(CComboBox* combo, CStringArray* names);
// The index of the first item equal to the text ignoring case; -1 when none or no box.
int rvedFindStringInCombo(CComboBox* combo, const CString& text);
int rvedFindStringInList(CListBox* list, const CString& text);
// Empties the array, then the numbers of the current space's viewports, the current one first; false when
// the host cannot list them.
bool rvedGetViewportNumbers(AcArray<int>& numbers);
// Widens the drop-down list to its widest item.
void rvutSetMaxDroppedWidth(CComboBox* combo);
}
