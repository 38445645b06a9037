// Commands given as input: acedCommandS and acedCmdS, and the script loop that runs queued input as
// commands with their answers.
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <optional>

#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "edInternal.h"
#include "rvtext.h"

namespace {

// Strings sent to the command line run after their sender; a command that keeps sending itself would
// run for ever, so one command of the input and what its sent strings run take at most this many runs
// of sent strings.
constexpr int kMaxSentStrings = 1000;
// Commands that give commands nest; one that gives itself would nest until the stack ran out.
constexpr int kMaxCommandNesting = 16;

std::vector<RvEdHostCommand>& hostCommandLog() {
  static std::vector<RvEdHostCommand> log;
  return log;
}

std::u16string numberText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return rv::fromUtf8(buffer);
}

std::u16string pointText(const double* p, bool is3d) {
  std::u16string text = numberText(p[0]) + u"," + numberText(p[1]);
  return is3d ? text + u"," + numberText(p[2]) : text;
}

RvEdInputItem textItem(std::u16string text) {
  RvEdInputItem item;
  item.text = std::move(text);
  return item;
}

RvEdInputItem selectionItem(const ads_name name) {
  RvEdInputItem item;
  item.kind = RvEdInputItem::kSelection;
  item.name[0] = name[0];
  item.name[1] = name[1];
  return item;
}

std::u16string angleText(double radians) {
  // Typed angles are read in the current units from ANGBASE: the value is written back the same way.
  ACHAR buffer[64];
  resbuf base{};
  acedGetVar(u"ANGBASE", &base);
  double typed = radians - (base.restype == RTREAL ? base.resval.rreal : 0.0);
  if (acdbAngToS(typed, -1, 13, buffer, 64) != RTNORM) return numberText(radians);
  return buffer;
}

// The answer a result buffer gives; nullopt for a type that is no input.
std::optional<RvEdInputItem> itemOf(const resbuf* rb) {
  switch (rb->restype) {
    case RTSTR: return textItem(rb->resval.rstring == nullptr ? std::u16string() : std::u16string(rb->resval.rstring));
    case RTPOINT: return textItem(pointText(rb->resval.rpoint, false));
    case RT3DPOINT: return textItem(pointText(rb->resval.rpoint, true));
    case RTREAL: return textItem(numberText(rb->resval.rreal));
    case RTANG: return textItem(angleText(rb->resval.rreal));
    case RTSHORT: return textItem(numberText(rb->resval.rint));
    case RTLONG: return textItem(numberText(rb->resval.rlong));
    case RTENAME:
    case RTPICKS: return selectionItem(rb->resval.rlname);
    default: return std::nullopt;
  }
}

// A command name as typed: "_" (the global name), "." (the host's own command) and "'" (transparent)
// before it are dropped.
std::u16string bareName(std::u16string name) {
  while (!name.empty() && (name[0] == u'_' || name[0] == u'.' || name[0] == u'\'')) name.erase(0, 1);
  return name;
}

std::u16string answerText(const RvEdInputItem& item) {
  if (item.kind != RvEdInputItem::kSelection) return item.text;
  return (item.name[1] == 0 ? u"<entity " : u"<set ") + numberText(double(item.name[0])) + u">";
}

// Runs a command with its answers; RTERROR (recorded) when no module registered it.
int runWithAnswers(std::deque<RvEdInputItem> items) {
  if (items.empty() || items.front().kind != RvEdInputItem::kText) return RTERROR;
  const std::u16string typed = items.front().text;
  items.pop_front();
  const std::u16string name = bareName(typed);
  if (acedRegCmds->lookupCmd(name.c_str()) == nullptr) {
    RvEdHostCommand record{typed, {}};
    for (const RvEdInputItem& item : items) record.answers.push_back(answerText(item));
    rved::appendToLog(hostCommandLog(), std::move(record));
    return RTERROR;
  }
  static int nesting = 0;
  if (nesting >= kMaxCommandNesting) return RTERROR;
  ++nesting;
  rved::pushFrame(std::move(items));
  acedRunCommand(acDocManagerPtr()->curDocument(), name.c_str());
  rved::popFrame();
  --nesting;
  return RTNORM;
}

}  // namespace

int acedCmdS(const struct resbuf* rb) {
  std::deque<RvEdInputItem> items;
  for (; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == RTNONE) break;
    std::optional<RvEdInputItem> item = itemOf(rb);
    if (!item) return RTERROR;
    items.push_back(*item);
  }
  return runWithAnswers(std::move(items));
}

int acedCommandS(int rtype, ...) {
  std::deque<RvEdInputItem> items;
  va_list args;
  va_start(args, rtype);
  bool bad = false;
  for (int type = rtype; type != RTNONE && type != 0 && !bad; type = va_arg(args, int)) {
    resbuf rb{};
    rb.restype = short(type);
    switch (type) {
      case RTSTR: rb.resval.rstring = const_cast<ACHAR*>(va_arg(args, const ACHAR*)); break;
      case RTPOINT:
      case RT3DPOINT: {
        const double* p = va_arg(args, const double*);
        for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = p[i];
        break;
      }
      case RTREAL:
      case RTANG: rb.resval.rreal = va_arg(args, double); break;
      case RTSHORT: rb.resval.rint = short(va_arg(args, int)); break;
      case RTLONG: rb.resval.rlong = va_arg(args, Adesk::Int32); break;
      case RTENAME:
      case RTPICKS: {
        const Adesk::LongPtr* n = va_arg(args, const Adesk::LongPtr*);
        rb.resval.rlname[0] = n[0];
        rb.resval.rlname[1] = n[1];
        break;
      }
      default: bad = true; continue;
    }
    items.push_back(*itemOf(&rb));
  }
  va_end(args);
  if (bad) return RTERROR;
  return runWithAnswers(std::move(items));
}

namespace {

// What a run found; of its unknown commands the first kKeptUnknown are kept, so that a script of any
// size runs in bounded memory.
constexpr size_t kKeptUnknown = 100;
struct RunRecord {
  std::vector<RvEdUnknownCommand> unknown;
  int unknownCount = 0;
  bool skippingKept = false;  // the lines skipped belong to the last kept unknown command
  size_t dropped = 0;
  size_t commandLine = 0;
};
RunRecord& runRecord() {
  static RunRecord record;
  return record;
}

}  // namespace

int rvedRunInput(AcApDocument* doc) {
  RunRecord& record = runRecord();
  record = RunRecord();
  // Runs of sent strings since the script's last command: they and what they run count to its cap.
  int sentRuns = 0;
  // After an unknown command, the lines that name no command are its answers.
  bool skipping = false;
  RvEdInputItem item;
  while (rved::nextItem(item)) {
    if (item.kind == RvEdInputItem::kCursor) rved::cursorMoved(item.point);
    if (item.kind != RvEdInputItem::kText || item.text.empty()) continue;
    const std::u16string name = bareName(item.text);
    if (!item.sent) {
      if (skipping && acedRegCmds->lookupCmd(name.c_str()) == nullptr) {
        if (record.skippingKept) ++record.unknown.back().skipped;
        continue;
      }
      skipping = false;
      sentRuns = 0;
      record.commandLine = item.line;
    }
    acutPrintf(u"\nКоманда: %s", item.text.c_str());
    if (acedRunCommand(doc, name.c_str()) != Acad::eOk) {
      acutPrintf(u"\nНеизвестная команда \"%s\".", name.c_str());
      ++record.unknownCount;
      record.skippingKept = record.unknown.size() < kKeptUnknown;
      if (record.skippingKept) record.unknown.push_back({name, item.line, 0});
      skipping = !item.sent;
    }
    std::vector<std::u16string> sent = rved::takeSentInput(doc);
    if (!sent.empty() && ++sentRuns > kMaxSentStrings) {
      acutPrintf(u"\nСтроки, посланные командной строке, отброшены: их больше %d.", kMaxSentStrings);
      record.dropped += sent.size();
      continue;
    }
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      RvEdInputItem sentItem = textItem(*it);
      sentItem.sent = true;
      sentItem.line = record.commandLine;
      rved::pushFront(sentItem);
    }
  }
  acutPrintf(u"\n");
  return record.unknownCount;
}

const std::vector<RvEdUnknownCommand>& rvedUnknownCommands() { return runRecord().unknown; }
size_t rvedDroppedSentStrings() { return runRecord().dropped; }
size_t rvedCommandLine() { return runRecord().commandLine; }

const std::vector<RvEdHostCommand>& rvedHostCommandLog() { return hostCommandLog(); }
void rvedClearHostCommandLog() { hostCommandLog().clear(); }
