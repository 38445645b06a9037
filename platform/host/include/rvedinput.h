#pragma once
// The stand-in editor's input and what it records instead of showing it: the queue that answers prompts
// (filled by tests and by the host program's scripts), the script reader, the temporary graphics, the
// highlighting, the tooltips of the input point manager and the host commands it cannot run.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "AdAChar.h"
#include "adsdef.h"
#include "dbid.h"
#include "dbsubeid.h"
#include "gepnt3d.h"

class AcApDocument;
class RvGiDisplayList;

// One item of input.
struct RvEdInputItem {
  enum Kind {
    kText,       // a line typed and ended with Enter ("" is Enter alone)
    kCancel,     // Esc
    kCursor,     // the cursor moved over a point (UCS): monitors and jigs see it, no prompt ends
    kSelection,  // an entity or a selection set handed to a prompt by acedCommandS
  };
  Kind kind = kText;
  std::u16string text;
  AcGePoint3d point;
  ads_name name = {0, 0};
  size_t line = 0;    // the script's line that gave it; 0 for input not read from a script
  bool sent = false;  // sent to the command line by a command (acedSendStringToExecute)
};

void rvedQueueText(const ACHAR* line);
void rvedQueueCancel();
void rvedQueueCursor(const AcGePoint3d& ucsPoint);
void rvedQueueItems(const std::vector<RvEdInputItem>& items);
void rvedClearInput();
size_t rvedPendingInput();

// Reads a script line by line: UTF-8 text (a leading byte order mark is skipped), one input per line,
// CR LF or LF. An old script in Windows-1251 is read as such only when no line of it is UTF-8 beyond
// ASCII and it has no byte order mark (`readAsCp1251` says so); otherwise a line that is not UTF-8 is
// refused. A line is typed text, except: "*Cancel*" is Esc; "~" followed by points ("~10,5 12,7") moves
// the cursor over them; ";" starts a comment line. False with "line N: reason" for a line that is not
// UTF-8, is too long (read no further than the longest input the command line holds), holds a control
// character or gives no cursor points.
bool rvedReadScript(std::istream& in, std::vector<RvEdInputItem>& items, std::string& error,
                    bool* readAsCp1251 = nullptr);
// The same, of a script's bytes.
bool rvedParseScript(std::string_view bytes, std::vector<RvEdInputItem>& items, std::string& error,
                     bool* readAsCp1251 = nullptr);
// Queues a script file as rvedReadScript reads it, without holding it: the file is checked whole first
// (line by line, in memory bounded by the longest line; nothing is queued when a line is refused), then
// its lines are read again one by one as the input is taken. False with "line N: reason" or why the file
// cannot be read.
bool rvedQueueScriptFile(const std::string& osPath, std::string& error, bool* readAsCp1251 = nullptr);
// Whether the script file last queued changed while its lines were read: it ended before the lines it
// was checked with, a line the check took is refused, or at its end it is no longer the file it was
// (its size, time of change or file differ). Then its lines not yet read were not run. Cleared by
// rvedQueueScriptFile.
bool rvedScriptChanged();
// A command a script named that no module registered.
struct RvEdUnknownCommand {
  std::u16string name;
  size_t line = 0;     // the script's line; 0 when not read from a script
  size_t skipped = 0;  // the answer lines after it skipped with it
};
// Runs queued input as the host runs a script file in a document: each line outside a prompt names a
// command (a leading "_" or "." is dropped), which runs and takes its answers from the lines after it;
// strings sent with acedSendStringToExecute run after the command that sent them (at most 1000 runs of
// sent strings from one command and what they run, so that a command sending itself ends; what is
// dropped beyond them is counted). Unknown command names are reported through acutPrintf, and the lines
// after one that name no command are skipped with it as its answers. Returns the number of commands that
// were not found.
int rvedRunInput(AcApDocument* doc);
// What the last rvedRunInput found: its unknown commands (the first 100) and the sent strings it dropped.
const std::vector<RvEdUnknownCommand>& rvedUnknownCommands();
size_t rvedDroppedSentStrings();
// The script's line of the command that runs (or ran last) from rvedRunInput; 0 when not from a script.
size_t rvedCommandLine();

// Temporary graphics and highlighting, as the host would have shown them.
struct RvEdGraphicsEvent {
  enum Kind { kRedrawAll, kRedraw, kUndraw, kHighlight, kUnhighlight, kVector };
  Kind kind;
  AcDbObjectId id;       // the entity (kRedraw .. kUnhighlight)
  AcGePoint3d from, to;  // kVector, in the UCS as given
  int color = 0;
  bool highlighted = false;  // kVector drawn highlighted
  AcDbFullSubentPath path;   // kHighlight, kUnhighlight: the subentity, or the null path for the whole entity
};
const std::vector<RvEdGraphicsEvent>& rvedGraphicsLog();
void rvedClearGraphicsLog();
// Temporary vectors drawn since the last full redraw.
std::vector<RvEdGraphicsEvent> rvedTemporaryVectors();
bool rvedIsHighlighted(const AcDbObjectId& id);
// The graphics of an entity from its last regeneration by acdbEntUpd (each regeneration replaces the
// entity's old graphics); null when it has none. rvedClearGraphicsLog forgets them.
const RvGiDisplayList* rvedEntityGraphics(const AcDbObjectId& id);

// One cursor position handed to the input point manager, with the tooltip the filter and monitors gave.
struct RvEdTooltip {
  AcGePoint3d point;  // WCS
  std::u16string tooltip;
};
const std::vector<RvEdTooltip>& rvedTooltipLog();
void rvedClearTooltipLog();

// Commands given through acedCommandS that no module registered (the host's own commands), with their
// answers as text.
struct RvEdHostCommand {
  std::u16string name;
  std::vector<std::u16string> answers;
};
const std::vector<RvEdHostCommand>& rvedHostCommandLog();
void rvedClearHostCommandLog();

// Takes a system variable away from the host (withdrawn true) or gives it back: while it is withdrawn,
// acedGetVar and acedSetVar answer RTERROR for it, as for a variable the host does not have. Its value
// is kept for its return. For tests of what modules do without a variable.
void rvedWithdrawSysVar(const ACHAR* name, bool withdrawn);

// Answers that a prompt refused and asked for again (a batch run reports them: a refused answer takes
// the next line of a script, meant for what follows); cleared only by rvedClearRefusedAnswers.
size_t rvedRefusedAnswers();
void rvedClearRefusedAnswers();
// The script's lines of the refused answers (the first 100).
const std::vector<size_t>& rvedRefusedAnswerLines();

// The prompts shown, in order (also written to the text window): the last few thousand, as of the host
// commands and tooltips above, so that a long session's logs stay bounded.
const std::vector<std::u16string>& rvedPromptLog();
void rvedClearPromptLog();
