#pragma once
// The host editor: command stack, editor reactors, the commands running in each document, strings sent
// to a document's command line, and the host's windows.
//
// There is no interactive command line here. A command runs when the host program or a test calls
// acedRunCommand (or acedBeginCommand/acedEndCommand for commands that nest), and when a script runs
// (rvedRunInput): the editor reactors hear commandWillStart before the command's function and
// commandEnded, commandCancelled or commandFailed after it, as on the host.
#include <string>
#include <vector>

#include "acadstrc.h"
#include "adesk.h"
#include "acedcmd.h"
#include "acedreactor.h"

class AcApDocument;
class AcCmColor;
class AcGeMatrix3d;
class CWnd;
class CView;

// How a command run ends, and which reactor notification it gives.
enum class AcEdCommandOutcome { kEnded, kCancelled, kFailed };

// Starts a command in a document (the reactors hear commandWillStart). Commands nest: one started while
// another runs in the same document is transparent to it.
void acedBeginCommand(AcApDocument* doc, const ACHAR* cmdName);
// Ends the innermost command of the document with the outcome's notification; kEnded gives the outcome
// the command came to while it ran (kCancelled when one of its prompts was cancelled, by Esc or by input
// that ran out; kFailed when it reported a failure). eNotApplicable when no command runs in the document.
Acad::ErrorStatus acedEndCommand(AcApDocument* doc, AcEdCommandOutcome outcome = AcEdCommandOutcome::kEnded);
// A command that could not do what it was asked reports it before it returns (after saying why on the
// command line): it ends with commandFailed, and a batch run counts it. eNotApplicable when no command
// runs in the document.
Acad::ErrorStatus acedFailCommand(AcApDocument* doc);
// Runs a registered command (global or local name) in a document: begins it, calls its function and
// ends it. The pick-first set is cleared first unless the command's flags hold kUsePickSet, kRedraw or
// kTransparent. eKeyNotFound (and the reactors' unknownCommand) when no command has that name.
Acad::ErrorStatus acedRunCommand(AcApDocument* doc, const ACHAR* cmdName);

// The global name of the outermost command running in the document; eNotApplicable (and a null name)
// when none runs.
Acad::ErrorStatus acedGetCommandForDocument(AcApDocument* doc, const ACHAR*& pGlobalCmdName);
// Number of commands running in the document (nested ones counted).
int acedCommandDepth(AcApDocument* doc);

// A string sent to a document's command line, as the editor recorded it.
struct AcEdSentString {
  AcApDocument* document;
  std::u16string text;
  bool activate;
  bool wrapUpInactiveDoc;
  bool echoString;
};
// Records the string for the document; it runs when the document next waits for a command: in
// rvedRunInput (rvedinput.h) after the command that sent it. A blank or line end in the text submits
// what precedes it, as a key press would.
Acad::ErrorStatus acedSendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);
const std::vector<AcEdSentString>& acedSentStrings();
void acedClearSentStrings();

// The host's main frame (a CFrameWnd) and its drawing view; both live for the whole process.
CWnd* acedGetAcadFrame();
CView* acedGetAcadDwgView();

// The current UCS of the current document's drawing, as the matrix from UCS to WCS coordinates (see
// acdbUcsMatrix). Setting it needs an orthonormal matrix: eInvalidInput otherwise, eNoDatabase without
// a drawing.
Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat);
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat);

// The host's colour dialog with its index, true-colour and colour-book tabs. The stand-in shows no
// dialog: the next item of the editor's input queue is the user's answer. A colour text (index number or
// standard name, "r,g,b", "book|colour") confirms that colour; Esc, an empty queue, Enter, a text that
// is no colour, or ByLayer/ByBlock while meta colours are not allowed cancel. True with `color` set when
// confirmed; false with `color` unchanged otherwise.
bool acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor, const AcCmColor& curLayerColor, int tabs = 7);

// The display colours of the drawing windows from the host's options, each 0x00BBGGRR (red in the
// lowest byte). The stand-in starts with a black model background, a white layout background and
// crosshairs in the contrasting colour; acedSetCurrentColors changes them for the whole process.
struct AcColorSettings {
  Adesk::UInt32 dwGfxModelBkColor;
  Adesk::UInt32 dwGfxLayoutBkColor;
  Adesk::UInt32 dwGfxModelCrosshairColor;
  Adesk::UInt32 dwGfxLayoutCrosshairColor;
};
// False (and nothing changed) for a null pointer.
bool acedGetCurrentColors(AcColorSettings* pColorSettings);
bool acedSetCurrentColors(AcColorSettings* pColorSettings);
