#pragma once
// Messages and resources of the toolbox: message boxes with the product's caption, the toolbox's own
// strings (loaded with the toolbox as the resource module for the call), the text of an automation error,
// layer-name validation with its warning, and the display names of the host's common entity properties.
#include "AdAChar.h"
#include "afxstr.h"
#include "comdef.h"
#include "oleauto.h"

class CWnd;

// The toolbox's string-table entry shown for an invalid layer name.
constexpr UINT RVUT_IDS_INVALID_LAYER_NAME = 141;

extern "C" {
// A message box owned by `owner` (the active window when null) with `caption` (the product's short name
// when null), shown inside the product's modal state; the button pressed.
int rvutMessage(const ACHAR* text, UINT type, CWnd* owner, const ACHAR* caption);
// A string of the toolbox's table; "" when missing.
CString rvutLoadString(UINT id);
// The string used as a printf-style format of the further arguments.
CString rvutFormatString(UINT id, ...);
// The same, printed on the host's command line.
void rvutPrintf(UINT id, ...);
// True when the host accepts the name as a layer name (no vertical bar). Otherwise false, after showing
// the toolbox's warning when asked and giving the focus to `focus` when given.
bool rvedIsLayerNameValid(const CString& name, bool showMessage, CWnd* focus);
// True and a new string (the caller frees it) with the Russian display name of a common entity property
// (colour, layer, linetype, linetype scale, plot style, line weight, hyperlink, material, visual style);
// false for any other identifier.
bool rvutGetCommonEntityPropertiesDisplayName(DISPID id, BSTR* text);
// Lets waiting paint messages through; there is no message queue on this platform, so nothing waits.
int rvutProcessPaintMessages();
}

// "Ошибка" with the error's result code, its standard message, its source and its description.
CString rvutPrintComError(const _com_error& error);
