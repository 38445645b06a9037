// rvdamagesweep: the whole-drawing damage sweep. Takes a drawing file (the demonstration's), makes
// damaged copies of it with the checksum made right, so that the readers meet the damage, and opens
// each as the host program does with the modules loaded once: the drawing-load message, the listing,
// the picture, the save and the reopening of what was saved. Each copy is opened in a child process of
// its own, so that a crash or a hang is one finding and the sweep goes on.
//
// The damage: every real of the drawing (a double, each coordinate of a point, vector or scale, the
// header's and every object's) set to NaN, infinity and 1e300, random single-byte changes, every id
// that names an object turned to an object of another class (a layer, or for a layer a line type; for an
// entity also an entity of another class), the header's integers set beyond every range, and
// items of the objects left out or filed twice, so that the items after them shift by one. A copy must
// be refused with a message, or open with a report, or (a byte changed as the format allows) open as the
// same drawing with a picture of numbers. An id at another class or a shifted record taken without a
// report is a reference or a record read short or long that the audit does not report, but for an id of
// a field that keeps an object of any class: a persistent reactor or an xrecord's data, which are left
// alone, or one whose reader notes no kind of object for it, which is counted apart and is no fault.
// What crashes, hangs, opens silently different (a real that is none taken without a report), or opens
// but cannot be saved and opened again is a reproducer: one line each (platform/testing/rvdwgsweep.h),
// which names the damage by the class of the object, the object's place among those of its class and the
// item's place in the object, so that the test suite can make it again from its own demonstration
// drawing.
//
// Usage: rvdamagesweep [options] DRAWING MODULE...  (see printUsage)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../rvhostDrawing.h"
#include "acutads.h"
#include "dbmain.h"
#include "rxclass.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdwgfieldkind.h"
#include "rvdwgitems.h"
#include "rvdwgpicture.h"
#include "rvdwgsweep.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace {

namespace fs = std::filesystem;

struct SweepOptions {
  std::string drawing;
  std::vector<std::u16string> modules;
  size_t everyReal = 1;    // each n-th real field of the drawing
  size_t byteChanges = 0;  // random single-byte changes
  bool ids = false;        // every id that names an object turned to another class
  size_t everyShift = 0;   // each n-th item of the objects left out and filed twice (0: none)
  size_t everyInt = 0;     // each n-th integer of the objects set beyond any range (0: none)
  std::string onlyClass;   // the integer cases and byte changes of the objects of this class only (all when empty)
  unsigned seed = 1;
  int jobs = 3;
  int timeoutSeconds = 30;
  std::string reproducers;  // the file the reproducer lines go to (standard output when empty)
  std::string keepFolder;   // where the drawings of the reproducers are written (none when empty)
};

void printUsage(FILE* out, const char* program) {
  std::fprintf(out,
               "Usage: %s [options] DRAWING MODULE...\n"
               "Opens damaged copies of DRAWING (a compact drawing file) with the modules, each in a child\n"
               "process, and reports how each was taken.\n"
               "  --every N        damage each N-th real field only (default 1: every one)\n"
               "  --bytes N        also N random single-byte changes (default 0)\n"
               "  --ids            also every id that names an object turned to an object of another class\n"
               "  --shifts N       also each N-th item of the objects left out, and filed twice\n"
               "  --ints N         also each N-th integer of the objects set to -1 and to its kind's largest\n"
               "                   value: taken without a report, the drawing must look the same; and every\n"
               "                   integer of the header set to its kind's smallest and largest: reported\n"
               "  --only CLASS     the integer cases and the byte changes of the objects of CLASS only\n"
               "  --seed N         the random changes' seed (default 1)\n"
               "  -j, --jobs N     copies opened at once (default 3)\n"
               "  --timeout S      seconds a copy may take before it counts as hung (default 30)\n"
               "  --reproducers F  write the reproducer lines to F instead of the standard output\n"
               "  --keep DIR       write the reproducers' drawings to DIR\n"
               "Exit status: 0 when no copy crashed, hung, opened silently different or could not be\n"
               "opened again after saving; 1 otherwise; 2 for a usage error.\n",
               program);
}

bool parseSweepArguments(int argc, char** argv, SweepOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ids") {
      options.ids = true;
      continue;
    }
    const bool takesValue = arg == "--every" || arg == "--bytes" || arg == "--shifts" || arg == "--ints" ||
                            arg == "--only" || arg == "--seed" || arg == "-j" || arg == "--jobs" ||
                            arg == "--timeout" || arg == "--reproducers" || arg == "--keep";
    if (takesValue) {
      if (i + 1 >= argc) return false;
      const std::string value = argv[++i];
      if (arg == "--reproducers") options.reproducers = value;
      else if (arg == "--keep") options.keepFolder = value;
      else if (arg == "--only") options.onlyClass = value;
      else {
        char* end = nullptr;
        const unsigned long n = std::strtoul(value.c_str(), &end, 10);
        if (end == value.c_str() || *end != '\0') return false;
        if (arg == "--every") options.everyReal = n == 0 ? 1 : n;
        if (arg == "--bytes") options.byteChanges = n;
        if (arg == "--shifts") options.everyShift = n;
        if (arg == "--ints") options.everyInt = n;
        if (arg == "--seed") options.seed = unsigned(n);
        if (arg == "-j" || arg == "--jobs") options.jobs = n == 0 ? 1 : int(n);
        if (arg == "--timeout") options.timeoutSeconds = n == 0 ? 1 : int(n);
      }
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return false;
    if (options.drawing.empty()) options.drawing = arg;
    else options.modules.push_back(rv::fromUtf8(arg));
  }
  return !options.drawing.empty() && !options.modules.empty();
}

// How a copy was taken.
enum class Outcome {
  kRefused,
  kReported,
  kSame,
  kAnyClass,
  kOfItsKind,
  kSilent,
  kCrashed,
  kHung,
  kNotReopened,
  kCount
};
constexpr const char* kOutcomeNames[] = {"refused",
                                         "reported",
                                         "same",
                                         "kept in a field of any class",
                                         "kept in a field of a kind that takes it",
                                         "silently different",
                                         "crashed",
                                         "hung",
                                         "not opened again after saving"};

bool isFault(Outcome o) {
  return o == Outcome::kSilent || o == Outcome::kCrashed || o == Outcome::kHung || o == Outcome::kNotReopened;
}

// The values a real field is set to.
struct BadValue {
  const char* name;
  double value;
};
constexpr BadValue kBadValues[] = {
    {"nan", std::numeric_limits<double>::quiet_NaN()},
    {"inf", std::numeric_limits<double>::infinity()},
    {"1e300", 1e300},
};
constexpr size_t kBadValueCount = std::size(kBadValues);

// The kinds of damage: each taken without a report is a fault but for a changed byte, which may be one
// the format allows.
enum class Kind { kValue, kByte, kId, kShift, kInt };

// One damaged copy: what it is, and the line that makes it (rvdwgsweep.h), in the child that opens it.
struct DamageCase {
  Kind kind = Kind::kByte;
  size_t badValue = 0;     // index into kBadValues for a value case
  uint64_t handle = 0;     // an id case's object (0 for the header's)
  size_t idOrdinal = 0;    // and the place of the id turned among the ids the object files
  std::string target;      // and the class of the object it is turned to
  std::string className;   // of the record damaged ("header" for the header's reals)
  std::string reproducer;  // the case as one line; empty for the undamaged drawing
};

// The drawing taken apart, with the class name and the place among its class of each record.
struct Drawing {
  std::string file;
  rvdwg::Layout layout;
  std::vector<std::string> className;  // per record
  std::vector<size_t> ordinal;         // per record: its place among the records of its class
};

Drawing takeApart(const std::string& file) {
  Drawing d;
  d.file = file;
  d.layout = rvdwg::layoutOf(file);
  std::map<std::string, size_t> seen;
  for (const rvdwg::Record& r : d.layout.records) {
    d.className.push_back(rvdwg::classNameOf(d.layout, r));
    d.ordinal.push_back(seen[d.className.back()]++);
  }
  return d;
}

// The drawing a case opens.
std::string fileOf(const Drawing& d, const DamageCase& c) {
  return c.reproducer.empty() ? d.file : rvdwg::damagedBySweepLine(d.file, d.layout, c.reproducer);
}

DamageCase caseOfLine(std::string className, std::string line) {
  DamageCase dc;
  dc.className = std::move(className);
  dc.reproducer = std::move(line);
  return dc;
}

// The value cases: every `every`-th real of the header and of each object, set to each bad value.
std::vector<DamageCase> valueCases(const Drawing& d, size_t every) {
  std::vector<DamageCase> cases;
  size_t counter = 0;
  auto addField = [&](const std::string& cls, size_t ordinal, size_t itemIndex, const rvdwg::Item& item) {
    for (int c = 0; c < rvdwg::realCount(item); ++c) {
      if (counter++ % every != 0) continue;
      for (size_t v = 0; v < kBadValueCount; ++v) {
        DamageCase dc =
            caseOfLine(cls, "value " + cls + " " + std::to_string(ordinal) + " " + std::to_string(itemIndex) + " " +
                                std::to_string(c) + " " + kBadValues[v].name);
        dc.kind = Kind::kValue;
        dc.badValue = v;
        cases.push_back(std::move(dc));
      }
    }
  };
  for (size_t i = 0; i < d.layout.header.size(); ++i) addField("header", 0, i, d.layout.header[i]);
  for (size_t r = 0; r < d.layout.records.size(); ++r) {
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(d.file, d.layout.records[r]);
    for (size_t i = 0; i < items.size(); ++i) addField(d.className[r], d.ordinal[r], i, items[i]);
  }
  return cases;
}

// Random single-byte changes of the objects' data (of the objects of the class `only` when given), each to
// a random other value.
std::vector<DamageCase> byteCases(const Drawing& d, size_t count, unsigned seed, const std::string& only) {
  std::vector<DamageCase> cases;
  const auto lengthOf = [&](size_t r) {
    const rvdwg::Record& record = d.layout.records[r];
    return only.empty() || d.className[r] == only ? record.dataEnd - record.dataAt : 0;
  };
  size_t total = 0;
  for (size_t r = 0; r < d.layout.records.size(); ++r) total += lengthOf(r);
  if (total == 0) return cases;
  std::mt19937_64 random(seed);
  for (size_t n = 0; n < count; ++n) {
    size_t at = size_t(random() % total);
    size_t r = 0;
    for (size_t length; at >= (length = lengthOf(r)); ++r) at -= length;
    const auto before = static_cast<unsigned char>(d.file[d.layout.records[r].dataAt + at]);
    const auto after = static_cast<unsigned char>(before ^ (1 + random() % 255));
    cases.push_back(caseOfLine(d.className[r], "byte " + d.className[r] + " " + std::to_string(d.ordinal[r]) + " " +
                                                   std::to_string(at) + " " + std::to_string(after)));
  }
  return cases;
}

// Whether the class registered under the name is an entity's.
bool isEntityClass(const std::string& name) {
  const AcRxClass* cls = acrxFindClass(rv::fromUtf8(name).c_str());
  return cls != nullptr && cls->isDerivedFrom(AcDbEntity::desc());
}

// Every id of the header and of the objects that names an object, turned to the first object of another
// class: a layer, or a line type for an id that names a layer; and an id that names an entity also to the
// first entity of another class (a wipeout, or a point for a wipeout), which a field of one class of
// entities does not keep. The ids of fields that keep an object of any class (rvdwg::keepsAnyClass) are
// left alone, as nothing can report them; `anyClass` counts them.
std::vector<DamageCase> idCases(const Drawing& d, size_t& anyClass) {
  std::vector<DamageCase> cases;
  anyClass = 0;
  auto addItems = [&](const std::string& cls, size_t ordinal, const std::vector<rvdwg::Item>& items, uint64_t handle) {
    for (size_t i = 0; i < items.size(); ++i) {
      const rvdwg::Item& item = items[i];
      const rvdwg::Record* named = item.isId() && item.number != 0 ? d.layout.ofHandle(item.number) : nullptr;
      if (named == nullptr) continue;
      if (handle != 0 && rvdwg::keepsAnyClass(cls, items, i)) {
        ++anyClass;
        continue;
      }
      const std::string namedClass = rvdwg::classNameOf(d.layout, *named);
      std::vector<std::string> targets{namedClass == "AcDbLayerTableRecord" ? "AcDbLinetypeTableRecord"
                                                                            : "AcDbLayerTableRecord"};
      const std::string entity = namedClass == "AcDbWipeout" ? "AcDbPoint" : "AcDbWipeout";
      if (isEntityClass(namedClass) && rvdwg::recordOfClass(d.layout, entity, 0) != nullptr) targets.push_back(entity);
      for (const std::string& target : targets) {
        DamageCase dc =
            caseOfLine(cls, "id " + cls + " " + std::to_string(ordinal) + " " + std::to_string(i) + " " + target);
        dc.kind = Kind::kId;
        dc.handle = handle;
        dc.target = target;
        dc.idOrdinal = size_t(std::count_if(items.begin(), items.begin() + std::ptrdiff_t(i),
                                            [](const rvdwg::Item& it) { return it.isId(); }));
        cases.push_back(std::move(dc));
      }
    }
  };
  addItems("header", 0, d.layout.header, 0);
  for (size_t r = 0; r < d.layout.records.size(); ++r)
    addItems(d.className[r], d.ordinal[r], rvdwg::itemsOf(d.file, d.layout.records[r]), d.layout.records[r].handle);
  return cases;
}

// Each `every`-th item of the objects left out, and filed twice: the items after it shift by one.
std::vector<DamageCase> shiftCases(const Drawing& d, size_t every) {
  std::vector<DamageCase> cases;
  size_t counter = 0;
  for (size_t r = 0; r < d.layout.records.size(); ++r) {
    const size_t items = rvdwg::itemsOf(d.file, d.layout.records[r]).size();
    for (size_t i = 0; i < items; ++i) {
      if (counter++ % every != 0) continue;
      for (const char* how : {"drop ", "again "}) {
        DamageCase dc = caseOfLine(d.className[r],
                                   how + d.className[r] + " " + std::to_string(d.ordinal[r]) + " " + std::to_string(i));
        dc.kind = Kind::kShift;
        cases.push_back(std::move(dc));
      }
    }
  }
  return cases;
}

// The integer cases: each `every`-th integer item of the objects (an index, a count, a flag, an
// enumeration) set to -1 and to the largest value of its kind, where it was not that already; and every
// integer of the header (its variables of a range) set to the smallest and the largest value of its
// kind, which no variable takes (for the header, -1 is a line weight).
std::vector<DamageCase> intCases(const Drawing& d, size_t every, const std::string& only) {
  std::vector<DamageCase> cases;
  for (size_t i = 0; only.empty() && i < d.layout.header.size(); ++i) {
    const rvdwg::Item& item = d.layout.header[i];
    if (item.kind != rvdwg::kInt16 && item.kind != rvdwg::kInt32) continue;
    const long long largest = item.kind == rvdwg::kInt16 ? 0x7FFF : 0x7FFFFFFF;
    for (const long long value : {-largest - 1, largest}) {
      DamageCase dc = caseOfLine("header", "int header 0 " + std::to_string(i) + " " + std::to_string(value));
      dc.kind = Kind::kInt;
      cases.push_back(std::move(dc));
    }
  }
  size_t counter = 0;
  for (size_t r = 0; r < d.layout.records.size(); ++r) {
    if (!only.empty() && d.className[r] != only) continue;
    const std::vector<rvdwg::Item> items = rvdwg::itemsOf(d.file, d.layout.records[r]);
    for (size_t i = 0; i < items.size(); ++i) {
      const rvdwg::Item& item = items[i];
      if (item.kind != rvdwg::kInt8 && item.kind != rvdwg::kInt16 && item.kind != rvdwg::kInt32) continue;
      if (counter++ % every != 0) continue;
      const long long largest = item.kind == rvdwg::kInt8 ? 0x7F : item.kind == rvdwg::kInt16 ? 0x7FFF : 0x7FFFFFFF;
      for (const long long value : {-1LL, largest}) {
        if (item.integer() == value) continue;
        DamageCase dc = caseOfLine(d.className[r], "int " + d.className[r] + " " + std::to_string(d.ordinal[r]) + " " +
                                                       std::to_string(i) + " " + std::to_string(value));
        dc.kind = Kind::kInt;
        cases.push_back(std::move(dc));
      }
    }
  }
  return cases;
}

// What the child found of one copy.
struct Opened {
  Outcome outcome = Outcome::kSame;
  std::string detail;  // the refusal's message, the report's first line, what differs
};

bool broadcast(AcRx::AppMsgCode msg) { return acrxDynamicLinker->broadcastMessage(msg, nullptr) == AcRx::kRetOK; }

// Opens the drawing file as the host program does and judges it against the undamaged drawing's listing
// (empty: the undamaged drawing itself, whose listing goes to `listing`). Runs in the child.
Opened openAndJudge(const std::u16string& path, const DamageCase& c, std::vector<std::string>& listing) {
  const Kind kind = c.kind;
  Opened o;
  std::string error;
  AcApDocument* doc = rvhostOpenDrawing(path, error);
  if (doc == nullptr) {
    o.outcome = Outcome::kRefused;
    o.detail = error;
    return o;
  }
  broadcast(AcRx::kLoadDwgMsg);
  AcDbDatabase* db = doc->database();
  const RvDbOpenReport& report = rvdbOpenReport(db);
  const bool reported = report.damaged();
  if (reported) {
    o.outcome = Outcome::kReported;
    o.detail = rv::toUtf8(report.lines().front());
  }
  const std::vector<std::string> objects = rvhostListObjects(db);
  rvhostSummary(db);
  RvGiDisplayList list;
  rvhostRegenerate(db, list, error);
  std::string svg;
  rvhostPicture(db, svg, error);
  // The picture goes with the listing, as its last line: an integer beyond its range taken without a
  // report must leave the drawing as it looks.
  const std::string pictureLine = "picture " + std::to_string(std::hash<std::string>{}(svg));
  if (listing.empty()) {
    listing = objects;
    listing.push_back(pictureLine);
  }
  const bool samePicture = listing.back() == pictureLine;
  const std::vector<std::string> listed(listing.begin(), listing.end() - 1);
  if (!reported) {
    if (kind == Kind::kValue) {
      o.outcome = Outcome::kSilent;
      o.detail = "taken without a report";
    } else if (kind == Kind::kId && c.handle != 0 && !rvdwg::fieldNotesAKind(db, c.handle, c.idOrdinal)) {
      o.outcome = Outcome::kAnyClass;
      o.detail = "its reader notes no kind of object for the field";
    } else if (kind == Kind::kId && c.handle != 0 &&
               rvdwg::fieldKindsTake(db, c.handle, c.idOrdinal, acrxFindClass(rv::fromUtf8(c.target).c_str()))) {
      o.outcome = Outcome::kOfItsKind;
      o.detail = "its reader notes a kind of object for the field that takes a " + c.target;
    } else if (kind == Kind::kId) {
      o.outcome = Outcome::kSilent;
      o.detail = "a reference at another class taken without a report";
    } else if (kind == Kind::kShift) {
      o.outcome = Outcome::kSilent;
      o.detail = "a record read short or long taken without a report";
    } else if (kind == Kind::kInt && c.className == "header") {
      o.outcome = Outcome::kSilent;
      o.detail = "a header value beyond its range taken without a report";
    } else if (objects != listed) {
      o.outcome = Outcome::kSilent;
      o.detail = "other objects, owners or classes";
    } else if (kind == Kind::kInt && !samePicture) {
      o.outcome = Outcome::kSilent;
      o.detail = "an integer beyond its range taken without a report: the picture differs";
    } else if (!rvdwg::pictureHoldsNumbers(list)) {
      o.outcome = Outcome::kSilent;
      o.detail = "a picture of values that are no numbers";
    }
  }
  // What opened must save and open again.
  broadcast(AcRx::kSaveMsg);
  std::vector<Adesk::UInt8> saved;
  const Acad::ErrorStatus written = db->writeToBuffer(saved);
  broadcast(AcRx::kUnloadDwgMsg);
  rvhostCloseDrawing(doc);
  Acad::ErrorStatus reread = Acad::eOk;
  if (written == Acad::eOk) {
    AcDbDatabase again(false, true);
    reread = again.readFromBuffer(saved.data(), saved.size());
  }
  if (written != Acad::eOk || (reread != Acad::eOk && reread != Acad::eDwgObjectImproperlyRead)) {
    o.outcome = Outcome::kNotReopened;
    o.detail = std::string(written != Acad::eOk ? "not saved: " : "saved, not opened again: ") +
               rv::toUtf8(acadErrorStatusText(written != Acad::eOk ? written : reread));
  }
  return o;
}

// A child at work on one case.
struct Running {
  pid_t pid = 0;
  size_t index = 0;
  int pipe = -1;
  std::chrono::steady_clock::time_point deadline;
  std::string said;
};

class Sweep {
public:
  Sweep(const SweepOptions& options, const Drawing& drawing, fs::path folder)
      : mOptions(options), mDrawing(drawing), mFolder(std::move(folder)) {}

  // Opens the undamaged drawing (its listing is the measure) and then every case; false when the
  // undamaged drawing itself does not open cleanly.
  bool run(std::vector<DamageCase>& cases, std::vector<Opened>& results) {
    std::vector<DamageCase> first{DamageCase()};
    std::vector<Opened> firstResult;
    runAll(first, firstResult);
    if (firstResult[0].outcome != Outcome::kSame) {
      std::fprintf(stderr, "the undamaged drawing: %s (%s)\n", kOutcomeNames[int(firstResult[0].outcome)],
                   firstResult[0].detail.c_str());
      return false;
    }
    mListing = splitLines(mCleanListing);
    runAll(cases, results);
    return true;
  }

private:
  static std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The child: opens one case, writes its outcome, detail and (for the undamaged drawing) the listing to
  // the pipe, and ends without unwinding the modules.
  [[noreturn]] void child(const DamageCase& c, int out) {
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      ::dup2(devnull, STDOUT_FILENO);
      ::dup2(devnull, STDERR_FILENO);
    }
    std::ostringstream discarded;
    acutSetPrintStream(&discarded);
    const fs::path path = mFolder / ("case-" + std::to_string(::getpid()) + ".dwg");
    const std::string file = fileOf(mDrawing, c);
    std::ofstream(path, std::ios::binary).write(file.data(), std::streamsize(file.size()));
    std::vector<std::string> listing = mListing;
    const Opened o = openAndJudge(rv::fromUtf8(path.string()), c, listing);
    std::string text = std::to_string(int(o.outcome)) + "\n" + o.detail + "\n";
    if (mListing.empty())
      for (const std::string& line : listing) text += line + "\n";
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(out, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    fs::remove(path);
    ::_exit(0);
  }

  void start(const std::vector<DamageCase>& cases, size_t index) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      child(cases[index], fds[1]);
    }
    ::close(fds[1]);
    Running r;
    r.pid = pid;
    r.index = index;
    r.pipe = fds[0];
    ::fcntl(r.pipe, F_SETFL, O_NONBLOCK);
    r.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(mOptions.timeoutSeconds);
    mRunning.push_back(r);
  }

  static void drain(Running& r) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(r.pipe, buffer, sizeof buffer);
      if (n <= 0) return;
      r.said.append(buffer, size_t(n));
    }
  }

  Opened finish(Running& r, int status, bool hung) {
    drain(r);
    ::close(r.pipe);
    Opened o;
    if (hung) {
      o.outcome = Outcome::kHung;
      o.detail = "over " + std::to_string(mOptions.timeoutSeconds) + " s";
      return o;
    }
    if (WIFSIGNALED(status) || r.said.empty()) {
      o.outcome = Outcome::kCrashed;
      o.detail = WIFSIGNALED(status) ? std::string("signal ") + strsignal(WTERMSIG(status)) : "no answer";
      return o;
    }
    const size_t first = r.said.find('\n');
    const size_t second = r.said.find('\n', first + 1);
    o.outcome = Outcome(std::atoi(r.said.substr(0, first).c_str()));
    o.detail = r.said.substr(first + 1, second - first - 1);
    if (mListing.empty()) mCleanListing = r.said.substr(second + 1);
    return o;
  }

  void runAll(const std::vector<DamageCase>& cases, std::vector<Opened>& results) {
    results.assign(cases.size(), Opened());
    size_t next = 0, done = 0;
    auto lastNote = std::chrono::steady_clock::now();
    while (done < cases.size()) {
      while (next < cases.size() && int(mRunning.size()) < mOptions.jobs) start(cases, next++);
      std::vector<pollfd> fds;
      for (const Running& r : mRunning) fds.push_back({r.pipe, POLLIN, 0});
      ::poll(fds.data(), fds.size(), 100);
      const auto now = std::chrono::steady_clock::now();
      for (size_t i = 0; i < mRunning.size();) {
        Running& r = mRunning[i];
        drain(r);
        int status = 0;
        const bool ended = ::waitpid(r.pid, &status, WNOHANG) == r.pid;
        const bool hung = !ended && now > r.deadline;
        if (!ended && !hung) {
          ++i;
          continue;
        }
        if (hung) {
          ::kill(r.pid, SIGKILL);
          ::waitpid(r.pid, &status, 0);
        }
        results[r.index] = finish(r, status, hung);
        ++done;
        mRunning.erase(mRunning.begin() + std::ptrdiff_t(i));
      }
      if (cases.size() > 1 && now - lastNote > std::chrono::seconds(60)) {
        std::fprintf(stderr, "%zu of %zu copies opened\n", done, cases.size());
        lastNote = now;
      }
    }
  }

  const SweepOptions& mOptions;
  const Drawing& mDrawing;
  fs::path mFolder;
  std::vector<Running> mRunning;
  std::vector<std::string> mListing;  // the undamaged drawing's objects
  std::string mCleanListing;
};

// The outcomes of one kind of damage: counts, and per class of the value cases.
struct Tally {
  size_t count[size_t(Outcome::kCount)] = {};
  size_t total = 0;
  void add(Outcome o) {
    ++count[size_t(o)];
    ++total;
  }
};

void printTally(const char* what, const Tally& t) {
  std::printf("%-8s %6zu copies:", what, t.total);
  for (size_t o = 0; o < size_t(Outcome::kCount); ++o)
    if (t.count[o] != 0) std::printf(" %s %zu,", kOutcomeNames[o], t.count[o]);
  std::printf("\n");
}

// The report: totals by kind of damage, the classes that take a bad value silently, the reproducers.
bool report(const SweepOptions& options, const Drawing& drawing, const std::vector<DamageCase>& cases,
            const std::vector<Opened>& results) {
  Tally values[kBadValueCount], bytes, ids, shifts, ints;
  // Per class: fields tried and fields taken silently, per bad value.
  std::map<std::string, std::pair<size_t[kBadValueCount], size_t[kBadValueCount]>> classes;
  std::ofstream reproducerFile;
  if (!options.reproducers.empty()) reproducerFile.open(options.reproducers);
  std::ostream& reproducers = options.reproducers.empty() ? static_cast<std::ostream&>(std::cout) : reproducerFile;
  if (!options.keepFolder.empty()) fs::create_directories(options.keepFolder);
  bool faultless = true;
  size_t kept = 0;
  std::vector<std::string> anyClassFields, widerKindFields;
  for (size_t i = 0; i < cases.size(); ++i) {
    const DamageCase& c = cases[i];
    const Opened& o = results[i];
    if (c.kind == Kind::kValue) {
      values[c.badValue].add(o.outcome);
      auto& perClass = classes[c.className];
      ++perClass.first[c.badValue];
      if (o.outcome == Outcome::kSilent) ++perClass.second[c.badValue];
    } else {
      (c.kind == Kind::kId      ? ids
       : c.kind == Kind::kShift ? shifts
       : c.kind == Kind::kInt   ? ints
                                : bytes)
          .add(o.outcome);
    }
    // Which fields their readers say keep any class, or any of a kind as wide as the entity, for whoever
    // looks whether each should keep one.
    if (o.outcome == Outcome::kAnyClass) anyClassFields.push_back(c.reproducer);
    if (o.outcome == Outcome::kOfItsKind) widerKindFields.push_back(c.reproducer);
    if (!isFault(o.outcome)) continue;
    faultless = false;
    reproducers << c.reproducer << " : " << kOutcomeNames[int(o.outcome)] << " (" << o.detail << ")\n";
    if (options.keepFolder.empty()) continue;
    const fs::path path = fs::path(options.keepFolder) / ("reproducer-" + std::to_string(kept++) + ".dwg");
    const std::string file = fileOf(drawing, c);
    std::ofstream(path, std::ios::binary).write(file.data(), std::streamsize(file.size()));
  }
  for (size_t v = 0; v < kBadValueCount; ++v) printTally(kBadValues[v].name, values[v]);
  if (bytes.total != 0) printTally("bytes", bytes);
  if (ids.total != 0) printTally("ids", ids);
  if (shifts.total != 0) printTally("shifts", shifts);
  if (ints.total != 0) printTally("ints", ints);
  for (const auto& [name, counts] : classes) {
    const auto& [tried, silent] = counts;
    bool any = false;
    for (size_t v = 0; v < kBadValueCount; ++v) any = any || silent[v] != 0;
    if (!any) continue;
    std::printf("taken silently by %s:", name.c_str());
    for (size_t v = 0; v < kBadValueCount; ++v) std::printf(" %s %zu of %zu", kBadValues[v].name, silent[v], tried[v]);
    std::printf("\n");
  }
  for (const std::string& line : anyClassFields) std::printf("kept in a field of any class: %s\n", line.c_str());
  for (const std::string& line : widerKindFields)
    std::printf("kept in a field of a kind that takes it: %s\n", line.c_str());
  std::fflush(stdout);
  return faultless;
}

}  // namespace

int main(int argc, char** argv) {
  SweepOptions options;
  if (!parseSweepArguments(argc, argv, options)) {
    printUsage(stderr, argv[0]);
    return 2;
  }
  std::ifstream in(options.drawing, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Drawing drawing = takeApart(file);
  if (!drawing.layout.ok) {
    std::fprintf(stderr, "%s: not a compact drawing file\n", options.drawing.c_str());
    return 2;
  }
  std::ostringstream discarded;
  acutSetPrintStream(&discarded);
  for (const std::u16string& module : options.modules) {
    if (acrxDynamicLinker->loadModule(module.c_str(), false)) continue;
    std::fprintf(stderr, "not loaded: %s\n", rv::toUtf8(acrxDynamicLinker->lastError()).c_str());
    return 2;
  }
  acutSetPrintStream(nullptr);
  std::vector<DamageCase> cases = valueCases(drawing, options.everyReal);
  size_t reals = 0;
  for (const DamageCase& c : cases) reals += c.badValue == 0;
  std::vector<DamageCase> changes = byteCases(drawing, options.byteChanges, options.seed, options.onlyClass);
  cases.insert(cases.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
  size_t anyClass = 0;
  std::vector<DamageCase> retargeted = options.ids ? idCases(drawing, anyClass) : std::vector<DamageCase>();
  cases.insert(cases.end(), std::make_move_iterator(retargeted.begin()), std::make_move_iterator(retargeted.end()));
  std::vector<DamageCase> shifted =
      options.everyShift != 0 ? shiftCases(drawing, options.everyShift) : std::vector<DamageCase>();
  cases.insert(cases.end(), std::make_move_iterator(shifted.begin()), std::make_move_iterator(shifted.end()));
  std::vector<DamageCase> integers =
      options.everyInt != 0 ? intCases(drawing, options.everyInt, options.onlyClass) : std::vector<DamageCase>();
  cases.insert(cases.end(), std::make_move_iterator(integers.begin()), std::make_move_iterator(integers.end()));
  std::printf(
      "drawing: %s, %zu objects; %zu real fields damaged, %zu byte changes, %zu ids turned (%zu of fields "
      "of any class left alone), %zu items shifted, %zu integers set beyond range: %zu copies\n",
      options.drawing.c_str(), drawing.layout.records.size(), reals, options.byteChanges, retargeted.size(), anyClass,
      shifted.size(), integers.size(), cases.size());
  std::fflush(stdout);

  const fs::path folder = fs::temp_directory_path() / ("rvdamagesweep-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  Sweep sweep(options, drawing, folder);
  std::vector<Opened> results;
  const bool opened = sweep.run(cases, results);
  const bool faultless = opened && report(options, drawing, cases, results);
  fs::remove_all(folder);
  // The modules stay loaded: the sweep ends here, as its children do.
  std::fflush(stdout);
  ::_exit(faultless ? 0 : 1);
}
