#pragma once
// What opening a drawing found. Every drawing read from a file is audited before it is handed out:
// each object's owner exists, may own it and holds it; every reference names an object the drawing
// holds; every object is reached from the drawing's roots through what owns it. What can be repaired
// safely is repaired (a reference to nothing becomes null, an owner is set to the object that holds
// it), nothing is deleted, and each finding is reported. Objects kept as proxies are counted by class
// with the reason, and a module that makes its default objects again on load, because the drawing's
// own could not be found, is named. A damaged drawing opens with the status
// eDwgObjectImproperlyRead; a clean one opened with its modules gives an empty report.
#include <string>
#include <vector>

#include "AdAChar.h"
#include "acadstrc.h"
#include "adesk.h"

class AcDbDatabase;
class AcDbDwgFiler;

// Why an object of a drawing is kept as a proxy, which keeps its data and writes it back unchanged.
enum class RvDbProxyReason {
  kUnknownClass,  // no loaded module defines its class
  kNewerVersion,  // its class's reader answered that the data is of a newer version
  kUnreadable,    // its class's reader refused the data
  kUnsupported,   // its class's reader does not read that form of it (an outside DXF file's)
  kNotReadToEnd,  // its class's reader took the data but read less or more than its record holds
};

struct RvDbOpenReport {
  struct Proxies {
    std::u16string className;
    RvDbProxyReason reason = RvDbProxyReason::kUnknownClass;
    Acad::ErrorStatus status = Acad::eOk;  // the reader's answer for kUnreadable
    Adesk::UInt32 count = 0;
  };
  // Proxies by class and reason, in the order the drawing holds them (a DXF file's entity its reader
  // refused is reported by a finding of its own, with its line and why, and not counted here too).
  std::vector<Proxies> proxies;
  // Objects of DXF's own kinds that the host does not use (an outside file's materials, visual
  // styles, placeholders, dictionary variables, layouts), by class: kept as read and written back as
  // read; nothing is lost by them, and they are not reported.
  std::vector<Proxies> keptAsRead;
  // What the audit found, each with what was done about it.
  std::vector<std::u16string> findings;
  // Modules that made default objects again on load, each with what they made.
  std::vector<std::u16string> remade;
  // What is kept whole but not in the form that files written of the drawing carry (an older file's
  // modeler data kept as text), each once: no damage.
  std::vector<std::u16string> notes;

  bool empty() const { return proxies.empty() && findings.empty() && remade.empty() && notes.empty(); }
  // Whether the drawing was found damaged: anything but proxies of classes no loaded module defines
  // and of forms of a class its reader does not read.
  bool damaged() const;
  // The report as lines of text, one a finding; none for an empty report.
  std::vector<std::u16string> lines() const;
  // Counts one more object kept as a proxy.
  void addProxy(const std::u16string& className, RvDbProxyReason reason, Acad::ErrorStatus status);
};

// The report of the drawing's last read from a file (readDwgFile, readFromBuffer) and of the modules'
// drawing-load steps since; empty for a database not read from a file.
const RvDbOpenReport& rvdbOpenReport(const AcDbDatabase* db);
// Why the last drawing file this thread read was refused, in words a user can act on ("the file ends
// early: at byte N of the M its header gives", "the record of object 1A2 (AcDbLine) is damaged", ...);
// empty when it was read, or was refused before its bytes were looked at.
const std::u16string& rvdbReadFailure();

// A value outside its set that an object's reader met: while a drawing file's loader reads the object
// with `filer`, the reader takes its field's default and the audit says so (`what`: "the line weight
// 33, which is no line weight; set to \"ByLayer\""), and true is answered. With another filer (a copy,
// an undo record) false: the reader refuses the value. Modules' readers use it as the host's own do.
bool rvdbMendValue(AcDbDwgFiler* filer, std::u16string what);
// A code read from a file (an enumeration's value, an anchor's code) that its field takes from `first`
// to `last`: any other is set to `fallback` and said by the audit as "the attachment 4294967295 of the
// component \"Текст\", which is none; set to the middle centre" (`what`, the value, `where`, the
// fallback's name). False where no audit reads it: the reader refuses the value.
template <class T>
bool rvdbMendCode(AcDbDwgFiler* filer, const std::u16string& what, T& value, long long first, long long last,
                  T fallback, const std::u16string& fallbackName, const std::u16string& where = std::u16string()) {
  const long long read = static_cast<long long>(value);
  if (read >= first && read <= last) return true;
  const std::string number = std::to_string(read);
  if (!rvdbMendValue(filer, what + u" " + std::u16string(number.begin(), number.end()) + where +
                                u", which is none; set to " + fallbackName))
    return false;
  value = fallback;
  return true;
}
// An integer field of a closed range read from `filer`: a value beyond first .. last is mended to `sound`
// ("the placement's kind 300, beyond 0 to 2; set to 0 (`soundName`)") as rvdbMendValue does. True when
// the value is in its range or was mended; false when it must be refused.
bool rvdbMendInteger(AcDbDwgFiler* filer, const char16_t* what, Adesk::Int32& value, Adesk::Int32 first,
                     Adesk::Int32 last, Adesk::Int32 sound, const char16_t* soundName);

// A finding of a module's own check of what a drawing read from a file holds, made in its drawing-load
// step (a key of its trees one character apart from what the entry holds), with what was done about it:
// the open report says it as an audit finding, and the drawing counts as damaged. Nothing for a drawing
// not read from a file.
void rvdbReportFinding(AcDbDatabase* db, const std::u16string& what);

// The host calls these around each module's drawing-load message. The objects a module makes in its
// step that repeat objects the drawing was read with (of the same class, with the same fields but for
// the objects they name) are defaults made again because the stored ones were not found: the report
// names the module.
void rvdbLoadStepBegin(AcDbDatabase* db);
void rvdbLoadStepEnd(AcDbDatabase* db, const ACHAR* moduleName);
