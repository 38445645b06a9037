#pragma once
// What the editor's pieces (prompts, selection, jigs, input points, commands) share inside the host
// library.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "adsdef.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepnt3d.h"
#include "rvedinput.h"

class AcApDocument;

namespace rved {

// The editor's logs for tests (prompts, host commands, tooltips, sent strings) keep what came last: a
// session that runs a script of millions of lines keeps between kLogKept and twice as many entries of
// each, in bounded memory. The text window has every prompt as it was shown.
constexpr size_t kLogKept = 4096;
template <class Entry>
void appendToLog(std::vector<Entry>& log, Entry entry) {
  if (log.size() >= 2 * kLogKept) log.erase(log.begin(), log.end() - kLogKept);
  log.push_back(std::move(entry));
}

// The input queue. Answers given to a command by acedCommandS form a frame of their own on top of the
// queue: a prompt reads the top frame only, and a frame that runs dry answers Esc.
bool nextItem(RvEdInputItem& item);
void pushFront(const RvEdInputItem& item);
// The script's line of the last item taken; 0 when none came from a script.
size_t inputLine();
void pushFrame(std::deque<RvEdInputItem> items);
void popFrame();

// A keyword list in acedInitGet's form.
struct Keywords {
  std::vector<std::u16string> locals;
  std::vector<std::u16string> globals;
  bool empty() const { return locals.empty() && globals.empty(); }
  // Position (0-based) of the keyword the text names: a local keyword in full or by its short form
  // (its capitals), or "_" and a global keyword; -1 when none.
  int match(const std::u16string& text) const;
  // The global form of the keyword at a position (the local one when there is no global list).
  std::u16string global(int index) const;
};
Keywords parseKeywords(const std::u16string& list);
void setLastInput(const std::u16string& text);

// The largest magnitude of a number typed at a prompt (a coordinate, distance or value): three orders
// below what a drawing holds, so that what a command builds about a typed point (offsets, extents,
// labels) still fits in the drawing and reads back. Beyond it a number is refused.
inline constexpr double kLargestTyped = kRvDbMaxMeasure / 1e3;
// The smallest magnitude of a distance (a radius, a length) typed or picked other than zero: what a
// command builds of a smaller one (an arc about a typed point, its square, its tangents) cannot be told
// from nothing, or is no number. Below it a distance is refused.
inline constexpr double kSmallestDistance = 1.0 / kLargestTyped;

// Points typed: "x,y[,z]", "@dx,dy[,dz]" from LASTPOINT, "dist<angle" and "@dist<angle", in the UCS.
// Every number typed must be finite and within kLargestTyped, and so must every coordinate of the point
// that results (a point given from the last one too).
bool parsePoint(const std::u16string& text, AcGePoint3d& ucsPoint);
bool parseNumber(const std::u16string& text, double& value);
// Whether the text would be a number or a point but for a number beyond kLargestTyped (an overflow
// or an infinity included) or a point that lands beyond it: the answer is refused with the drawing's
// limits named.
bool beyondDrawing(const std::u16string& text);
// An angle typed in the current units, turned by ANGBASE and ANGDIR into a direction, 0 .. 2 pi.
bool parseAngle(const std::u16string& text, double& radians);
double planAngleOf(const AcGePoint3d& from, const AcGePoint3d& to);
AcGePoint3d ucsToWcs(const AcGePoint3d& p);
AcGePoint3d wcsToUcs(const AcGePoint3d& p);
void setLastPoint(const AcGePoint3d& ucsPoint);

// The text window: the prompt is shown and logged, the answer echoed after it.
void showPrompt(const std::u16string& prompt);
void echo(const std::u16string& answer);
void message(const char16_t* text);
// A prompt ends with Esc (typed, or the input ran out): "*Отмена*" is echoed and the command that asked
// ends cancelled.
void cancelPrompt();
// The innermost command of the current document ends cancelled (unless it reported a failure).
void commandCancelled();
// The message of a refused answer: `text`, or, when a number beyond the drawing's limits was the
// reason, one that names the limits.
void refusal(const std::u16string& answer, const char16_t* text);
// Asks the prompt again after a refused answer, which rvedRefusedAnswers counts.
void askAgain(const std::u16string& prompt);

// Hands a cursor position (UCS) to the current document's input point manager; returns the point (WCS)
// the filter settled on.
AcGePoint3d cursorMoved(const AcGePoint3d& ucsPoint);

// Entities of the current space whose geometry passes within `half` drawing units of the point (WCS, in
// plan), in drawing order.
std::vector<AcDbObjectId> entitiesAt(const AcGePoint3d& wcsPoint, double half);
// A pixel setting (PICKBOX, APERTURE) as half a box side in drawing units: pixels x VIEWSIZE / screen
// height.
double pixelsToUnits(const ACHAR* variable);
void setErrno(int value);

// Tell the editor's reactors of a system variable's change (edreactorEditor.cpp). While acedSetVar sets
// a variable, the working database's own report of that variable is not passed on a second time.
void sysVarWillChange(const std::u16string& name);
void sysVarChanged(const std::u16string& name, bool success);
class SettingSysVar {
public:
  explicit SettingSysVar(const std::u16string& name);
  ~SettingSysVar();
  SettingSysVar(const SettingSysVar&) = delete;
  SettingSysVar& operator=(const SettingSysVar&) = delete;
};

// The strings sent to the document and not yet run, as lines of input (edreactorEditor.cpp).
std::vector<std::u16string> takeSentInput(AcApDocument* doc);

}  // namespace rved
