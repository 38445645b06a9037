#pragma once
// Services of the core module that every module and the product's outside modules call: the core
// module's instance, resources and folder, the product's names and registry key, help, the counted modal
// state, the double comparison with a tolerance and the drawing's command record.
#include "afxstr.h"
#include "dbid.h"
#include "windows.h"

class AcGeTol;
class AcRxClass;
class CComboBox;
class CControlBar;
class CFrameWnd;
struct CPoint;
struct HICON__;
typedef HICON__* HICON;

// Names of the product dictionary of a drawing and of its command record.
#define RVBS_PRODUCT_DICTIONARY u"VESTREL"
#define RVBS_COMMAND_RECORD u"Command"
// The command that opens a project: its changes are never recorded as the drawing's last command.
#define RVBS_PROJECT_OPEN_COMMAND u"Открытие проекта"

extern "C" {
HINSTANCE rvbsGetInstance();
CString rvbsGetAppPath();
CString rvbsGetManufacturerName();
CString rvbsGetProductName();
CString rvbsGetProductNameShort();
// "Software\Tavrix\Vestrel\24.0\" - the root of the product's per-user settings under HKEY_CURRENT_USER.
CString rvbsRegistryProductKey();
// The host generation: 10, 11 or 12 for host versions "18.0", "18.1", "18.2", otherwise 100.
int rvbsPlatformVersion();
CString rvbsGetLinetypesFileName();
CString rvbsGetHatchesFileName();
// The product folder given by the project module when it is loaded, otherwise empty.
CString rvbsGetDefaultPathHatchPattern();
// Opens a help topic in the e-book viewer of the product's help folder. The two further arguments are
// not used (callers pass 0).
void rvbsHelp(HWND parent, const ACHAR* topic, ...);
void rvbsEmptyException();
bool rvbsIsUserAdmin();
// Writes the name of the command that last changed the working drawing into its "Command" record; does
// nothing when the drawing has no such record.
void rvbsSetCurrentCommand(const CString& name);
// Reads the recorded name into `name` (left as it is when there is no record); returns -1 while the
// host undoes, 1 while it redoes, otherwise 0.
int rvbsGetCurrentCommand(CString& name);
CString rvbsLoadString(UINT id);
CString rvbsFormatString(UINT id, ...);
// Icon resource 3000 of the core module.
HICON rvbsGetProductIcon();
// Widens the combo box's drop-down list to its widest item.
void rvbsSetMaxDroppedWidth(CComboBox* combo);
// Show, hide or float a palette set on the host's main frame; a null bar is ignored.
void rvbsShowPaletteSet(CControlBar* bar, BOOL show, BOOL delay);
void rvbsFloatPaletteSet(CControlBar* bar, CPoint point, DWORD style);
// Redraws the host's drawing view at once.
BOOL rvbsRedrawDwgWindow();
}

// The frame windows that follow the modal state (not owned). A frame is listed once; a frame must be
// unregistered before it is destroyed.
void rvbsRegisterFrameWnd(CFrameWnd* frame);
void rvbsUnregisterFrameWnd(CFrameWnd* frame);

// The counted modal state of the product's frame windows: the first begin calls BeginModalState on each
// registered frame, the last end EndModalState. An end without a begin is ignored.
void rvbsBeginModalState();
void rvbsEndModalState();
int rvbsModalStateCount();

// A message box of the product ("Vestrel"), owned by the active window, inside the modal state; the
// button chosen.
int rvbsMessageBox(const ACHAR* text, UINT type);

// True when |a - b| does not exceed the tolerance's equal-point value.
bool isEqual(double a, double b, const AcGeTol& tol);
// Null for a null id, otherwise the class of the object.
AcRxClass* rvbsGetClass(const AcDbObjectId& id);

class AcDbDatabase;
// Writes the name into the "Command" record of the drawing (unless it is the project-open command);
// nothing is created when the dictionary or the record is missing.
void rvbsWriteCommandRecord(AcDbDatabase* db, const CString& name);

// The generation number of a host version text, as rvbsPlatformVersion gives it.
int rvbsPlatformVersionOf(const ACHAR* version);

// The parameters rvbsHelp gives the e-book viewer for a topic.
CString rvbsHelpParameters(const CString& topic);
// The project module's file name and the folders its exports give (empty when it is not loaded).
CString rvbsProjectModuleName();
CString rvbsProjectHelpFolder();
CString rvbsProjectProductFolder();
