// rvhost: the host program. Loads the module files named on its command line in order through the
// dynamic linker (each receives the initialisation message), reports what loaded and what did not, and
// unloads the loaded modules in reverse order. Between the two it can make or open a drawing, tell the
// modules it was loaded, list its objects, write a picture of model space (and of windows of it), save it,
// and reopen the saved file to write the picture again (rvhostDrawing.h).
//
// The command line is kept to options followed by module files, so that later steps (drawings,
// pictures) can be added as further options without changing what exists.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "aced.h"
#include "acedappinfo.h"
#include "acutads.h"
#include "rvdbaudit.h"
#include "rvedinput.h"
#include "rvfile.h"
#include "rvfamily.h"
#include "rvhostDrawing.h"
#include "rvmodulefile.h"
#include "rvsourcedate.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace {

enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

struct Options {
  bool quiet = false;
  bool help = false;
  std::vector<std::u16string> modules;
  // Drawing steps, in the order they run.
  bool newDrawing = false;
  std::u16string openFile;  // empty: no file to open
  bool audit = false;       // the file is opened to audit it
  bool demo = false;
  std::u16string scriptFile;
  bool list = false;     // the summary
  bool listAll = false;  // the summary and every object
  std::u16string svgFile;
  std::u16string pngFile;
  struct WindowPicture {
    RvhostWindow window;
    std::u16string file;
  };
  std::vector<WindowPicture> windows;
  std::u16string saveFile;
  std::u16string dxfFile;
  bool reopen = false;
  bool replaceReadOnly = false;  // an output file the user may not write is replaced
  // A drawing is made (or opened) when any drawing step is asked for.
  bool wantsDrawing() const {
    return newDrawing || !openFile.empty() || demo || !scriptFile.empty() || list || listAll || !svgFile.empty() ||
           !pngFile.empty() || !windows.empty() || !saveFile.empty() || !dxfFile.empty() || reopen;
  }
};

void printUsage(FILE* out, const char* program) {
  std::fprintf(out,
               "Usage: %s [options] [module...]\n"
               "Loads each module file in order (sending it the initialisation message), reports what\n"
               "loaded, then unloads the loaded modules in reverse order (a module that keeps itself\n"
               "locked stays loaded).\n"
               "A module named without folder is looked for in the current folder and beside this program.\n"
               "A module of the other host family, or one that needs a library of it, is refused before\n"
               "anything of it runs; a module named twice is loaded once.\n"
               "\n"
               "With a drawing option, a drawing is made (or opened) after the modules load and the modules\n"
               "receive the drawing-load message; the steps run in the order of the options below.\n"
               "\n"
               "Options:\n"
               "  -q, --quiet   report failures only (a listing asked for is still printed; the classes of a\n"
               "                drawing that no loaded module defines are counted in one line)\n"
               "  -h, --help    show this text\n"
               "  --new         make a new drawing (the default for the drawing options)\n"
               "  --open FILE   open a drawing file instead (a .dxf file as DXF); what its audit found and\n"
               "                repaired is reported\n"
               "  --audit FILE  open a drawing file, report what its audit found (or that it found nothing);\n"
               "                the exit status is 1 when the drawing had to be repaired\n"
               "  --demo        add a line, an arc, a circle, a polyline with a bulge and a text to model space\n"
               "  --script FILE run the script FILE as typed input: each line a command name or an answer to\n"
               "                the prompt waiting (an empty line is Enter, *Cancel* is Esc, ~x,y ... moves\n"
               "                the cursor, a line starting with ; is a comment); the file is UTF-8 (an old\n"
               "                one in Windows-1251 is read as such when no line of it is UTF-8 beyond\n"
               "                ASCII); an answer a prompt refuses is asked for again; refused answers,\n"
               "                cancelled commands (Esc, or the script ending in a command) and failed\n"
               "                ones are counted on the run's last line and fail the run\n"
               "  --list        summarise the drawing: for each class of the system's objects its count and\n"
               "                the names of its named objects, then the host's entities in model space\n"
               "  --list-all    the same, then one line per object (class, handle, owner's handle)\n"
               "  --svg FILE    write a picture of model space as SVG\n"
               "  --png FILE    write the same picture as PNG\n"
               "  --window X1,Y1,X2,Y2 FILE\n"
               "                write a picture of the window of model space between the corners (X1,Y1)\n"
               "                and (X2,Y2), 2000 pixels wide, as PNG when FILE ends in .png (.PNG too),\n"
               "                else as SVG: lines and areas are cut at the window's sides, a text is\n"
               "                shown only when it lies wholly inside, and the window's frame is drawn in\n"
               "                grey; may be given again for more windows\n"
               "  --save FILE   save the drawing to FILE\n"
               "  --dxf FILE    write the drawing to FILE as DXF\n"
               "  --replace-read-only\n"
               "                replace an output file that the user may not write (one that no one may\n"
               "                write, for the superuser), which is otherwise refused as a read-only file\n"
               "  --reopen      then open the saved file (the DXF file without --save), list it again (with\n"
               "                --list or --list-all), write its picture to the --svg name with -reopened\n"
               "                before the extension and check both pictures agree\n"
               "\n"
               "An option that takes a file is given once, and each output names a file of its own. An output\n"
               "is written whole through a temporary file beside it, and a file replaced keeps its mode (and\n"
               "its owner and group where the host may give them); through a link, the file it names is; a\n"
               "FIFO or a device is written as it is. An output whose name ends in another kind's extension\n"
               "(a PNG picture named .svg) is written and said. A file name is used as the bytes given. A file\n"
               "to read that is a folder, a FIFO or a device, or larger than the memory the host may take, is\n"
               "refused; a script that changes while it runs fails the run, and nothing is written. Standard\n"
               "output that cannot be written (closed, full, or a reader that stopped) fails the run, which\n"
               "still writes its files.\n"
               "\n"
               "Exit status: 0 when every module loaded (with the modules it needs, and unloaded unless locked)\n"
               "and every drawing step succeeded, 1 when one did not, 2 for a usage error.\n",
               program);
}

// A text as the transcript shows it: UTF-8 with what would break or hide its line, and a file name's bytes
// that are not UTF-8, escaped (rv::shownText).
std::string utf8(const std::u16string& s) { return rv::shownText(s); }

// What a file name names, to tell two names of one file: the absolute path with links followed as far
// as they exist, and the file's device and number when it exists.
struct FileIdentity {
  std::filesystem::path path;
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity& other) const {
    return path == other.path || (exists && other.exists && device == other.device && inode == other.inode);
  }
};
FileIdentity fileIdentity(const std::u16string& name) {
  FileIdentity identity;
  const std::filesystem::path path = rv::osPath(name);
  std::error_code ec;
  identity.path = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  if (ec) identity.path = std::filesystem::absolute(path, ec).lexically_normal();
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    identity.exists = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
  }
  return identity;
}

// Two outputs that name one file would leave only the last written, though both were said written:
// refused, naming both options. False with the message on stderr.
bool outputsDistinct(const Options& options, const char* program) {
  std::vector<std::pair<std::string, std::u16string>> outputs;
  if (!options.svgFile.empty()) outputs.emplace_back("--svg", options.svgFile);
  if (!options.pngFile.empty()) outputs.emplace_back("--png", options.pngFile);
  for (const Options::WindowPicture& picture : options.windows) outputs.emplace_back("--window", picture.file);
  if (!options.saveFile.empty()) outputs.emplace_back("--save", options.saveFile);
  if (!options.dxfFile.empty()) outputs.emplace_back("--dxf", options.dxfFile);
  if (options.reopen && !options.svgFile.empty()) {
    outputs.emplace_back("--reopen's picture", rvhostReopenedName(options.svgFile));
  }
  std::vector<FileIdentity> identities;
  for (const auto& output : outputs) identities.push_back(fileIdentity(output.second));
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (!(identities[i] == identities[j])) continue;
      std::fprintf(stderr, "%s: %s %s names the same file as %s %s: each output needs a file of its own\n", program,
                   outputs[i].first.c_str(), utf8(outputs[i].second).c_str(), outputs[j].first.c_str(),
                   utf8(outputs[j].second).c_str());
      return false;
    }
  }
  return true;
}

// Parses the command line; false (with a message on stderr) for an unknown option, an option without
// its file, an option of one value given twice, contradicting options, two outputs to one file, or
// nothing to do.
bool parseArguments(int argc, char** argv, Options& options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::u16string* fileOption = nullptr;
    if (!optionsEnded) {
      if (arg == "--open" || arg == "--audit") fileOption = &options.openFile;
      if (arg == "--svg") fileOption = &options.svgFile;
      if (arg == "--png") fileOption = &options.pngFile;
      if (arg == "--save") fileOption = &options.saveFile;
      if (arg == "--dxf") fileOption = &options.dxfFile;
      if (arg == "--script") fileOption = &options.scriptFile;
    }
    if (!optionsEnded && arg == "--window") {
      RvhostWindow window;
      std::string why;
      const bool read = i + 1 < argc && rvhostParseWindow(argv[i + 1], window, &why);
      if (!why.empty()) {
        std::fprintf(stderr, "%s: --window %s: %s\n", argv[0], argv[i + 1], why.c_str());
        return false;
      }
      if (!read || i + 2 >= argc || argv[i + 2][0] == '\0') {
        std::fprintf(stderr, "%s: --window needs a window X1,Y1,X2,Y2 with width and height and a file name\n",
                     argv[0]);
        return false;
      }
      options.windows.push_back({window, rv::fromOsBytes(argv[i + 2])});
      i += 2;
      continue;
    }
    if (fileOption != nullptr) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "%s: %s needs a file name\n", argv[0], argv[i]);
        return false;
      }
      // One file each: a second would silently take the first's place.
      if (!fileOption->empty()) {
        const bool openTwice = fileOption == &options.openFile && (arg == "--audit") != options.audit;
        std::fprintf(stderr, "%s: %s given twice: it takes one file\n", argv[0],
                     openTwice ? "--open or --audit" : argv[i]);
        return false;
      }
      if (arg == "--audit") options.audit = true;
      *fileOption = rv::fromOsBytes(argv[++i]);
    } else if (!optionsEnded && arg == "--new") {
      options.newDrawing = true;
    } else if (!optionsEnded && arg == "--demo") {
      options.demo = true;
    } else if (!optionsEnded && arg == "--list") {
      options.list = true;
    } else if (!optionsEnded && arg == "--list-all") {
      options.listAll = true;
    } else if (!optionsEnded && arg == "--reopen") {
      options.reopen = true;
    } else if (!optionsEnded && arg == "--replace-read-only") {
      options.replaceReadOnly = true;
    } else if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "-q" || arg == "--quiet")) {
      options.quiet = true;
    } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
      options.help = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
      return false;
    } else {
      options.modules.push_back(rv::fromOsBytes(arg));
    }
  }
  if (options.newDrawing && !options.openFile.empty()) {
    std::fprintf(stderr, "%s: --new and --open exclude each other\n", argv[0]);
    return false;
  }
  if (options.reopen && options.saveFile.empty() && options.dxfFile.empty()) {
    std::fprintf(stderr, "%s: --reopen needs --save or --dxf\n", argv[0]);
    return false;
  }
  if (!outputsDistinct(options, argv[0])) return false;
  if (!options.help && options.modules.empty() && !options.wantsDrawing()) {
    std::fprintf(stderr, "%s: no module file named\n", argv[0]);
    return false;
  }
  return true;
}

// The modules needed by a loaded one that it could not load, from the `from`th note on: said (the module
// said it too, in its own words), and the run fails, since the loaded module lacks what it builds on.
void reportMissingRequiredModules(AcRxDynamicLinker& linker, size_t from, bool& allOk) {
  const std::vector<std::u16string>& missing = linker.missingRequiredModules();
  for (size_t i = from; i < missing.size(); ++i) {
    std::fflush(stdout);
    std::fprintf(stderr, "not loaded: %s\n", utf8(missing[i]).c_str());
    allOk = false;
  }
}

// Loads the modules in order; returns those that loaded. A module named again (by its name or another
// path of its file) is loaded once, and said.
std::vector<std::u16string> loadModules(AcRxDynamicLinker& linker, const Options& options, bool& allOk) {
  std::vector<std::u16string> loaded;
  std::vector<const void*> named;  // the application ids of the modules named and loaded
  for (const std::u16string& module : options.modules) {
    if (const void* id = linker.appId(module.c_str()); id != nullptr && std::count(named.begin(), named.end(), id)) {
      if (!options.quiet) std::printf("named again: %s: loaded once\n", utf8(module).c_str());
      continue;
    }
    const size_t missingBefore = linker.missingRequiredModules().size();
    const bool ok = linker.loadModule(module.c_str(), false);
    reportMissingRequiredModules(linker, missingBefore, allOk);
    if (!ok) {
      std::fflush(stdout);
      std::fprintf(stderr, "not loaded: %s\n", utf8(linker.lastError()).c_str());
      allOk = false;
      continue;
    }
    loaded.push_back(module);
    named.push_back(linker.appId(module.c_str()));
    if (!options.quiet) {
      std::printf("loaded:     %s%s%s\n", utf8(module).c_str(),
                  linker.isAppMDIAware(module.c_str()) ? " (MDI-aware)" : "",
                  linker.isApplicationLocked(module.c_str()) ? " (locked)" : "");
    }
  }
  return loaded;
}

// The modules that the named ones loaded because they need them stay loaded after those, as on the host
// until it ends: they are unloaded last. A module is listed after the modules its initialisation
// loaded, so walking the list backwards unloads each before those it needs.
void unloadRequiredModules(AcRxDynamicLinker& linker, const Options& options, bool& allOk) {
  const std::vector<std::u16string> loaded = linker.loadedModules();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    const std::u16string& path = *it;
    while (linker.isModuleLoaded(path.c_str()) && !linker.isApplicationLocked(path.c_str())) {
      if (linker.unloadModule(path.c_str(), false)) continue;
      std::fflush(stdout);
      std::fprintf(stderr, "not unloaded: %s\n", utf8(linker.lastError()).c_str());
      allOk = false;
      break;
    }
    if (options.quiet || linker.isModuleLoaded(path.c_str())) continue;
    std::printf("unloaded:   %s (loaded by a module that needs it)\n", utf8(path).c_str());
  }
}

void unloadModules(AcRxDynamicLinker& linker, const Options& options, const std::vector<std::u16string>& loaded,
                   bool& allOk) {
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    // A module that keeps itself locked stays until the host ends, as on the host; that is no failure.
    if (linker.isApplicationLocked(it->c_str())) {
      if (!options.quiet) std::printf("kept:       %s (locked)\n", utf8(*it).c_str());
      continue;
    }
    if (!linker.unloadModule(it->c_str(), false)) {
      std::fflush(stdout);
      std::fprintf(stderr, "not unloaded: %s\n", utf8(linker.lastError()).c_str());
      allOk = false;
      continue;
    }
    if (!options.quiet) std::printf("unloaded:   %s\n", utf8(*it).c_str());
  }
  unloadRequiredModules(linker, options, allOk);
}

// Standard output, where the transcript and the listings go: a write to it that failed (it was closed,
// its disk is full, the program reading it stopped) fails the run, which goes on and writes its files,
// and is said at its end.
struct StandardOutput {
  bool closed = false;  // closed when the host began
  int error = 0;        // the first failed write's error number; -1 for one whose number was not kept
};
StandardOutput gStandardOutput;

// Flushes standard output and keeps why that failed.
void flushStandardOutput() {
  const bool flushed = std::fflush(stdout) == 0;
  if (gStandardOutput.error == 0 && !flushed) gStandardOutput.error = errno != 0 ? errno : -1;
  if (gStandardOutput.error == 0 && std::ferror(stdout)) gStandardOutput.error = -1;
}

// Standard input, output and error closed when the host began are opened again, so that no file the
// host opens takes their numbers (and receives the transcript): output on a device that refuses
// every write, so that what is printed is known to be lost.
void holdStandardDescriptors() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int held = -1;
    if (fd == STDIN_FILENO) held = ::open("/dev/null", O_RDONLY);
    else if (fd == STDOUT_FILENO) held = ::open("/dev/full", O_WRONLY);
    if (held < 0) held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
    if (fd == STDOUT_FILENO) gStandardOutput.closed = true;
  }
}

// Why standard output could not be written, for the run's end; empty when it could.
std::string standardOutputFailure() {
  flushStandardOutput();
  int error = gStandardOutput.error;
  if (error == 0) return std::string();
  // A write that failed inside a print left no error number: a pipe whose reader is gone says so.
  struct pollfd output = {STDOUT_FILENO, POLLOUT, 0};
  if (error < 0 && ::poll(&output, 1, 0) == 1 && (output.revents & POLLERR) != 0) error = EPIPE;
  std::string words = "standard output not written: ";
  if (gStandardOutput.closed) words += "it was closed";
  else if (error == EPIPE) words += "the program reading it stopped";
  else if (error == ENOSPC) words += "no space left on the device";
  else if (error > 0) words += std::strerror(error);
  else words += "a write failed";
  if (!gStandardOutput.closed && error > 0 && ::strerrorname_np(error) != nullptr)
    words += std::string(" (") + ::strerrorname_np(error) + ")";
  return words + "; the run went on without it";
}

void reportError(const std::string& error) {
  flushStandardOutput();
  std::fprintf(stderr, "%s\n", error.c_str());
}

// A file written in a folder that could not be locked: its write could not make sure that no other
// writer's file replaced it afterwards, which is said (the file was written: the run does not fail).
void reportWriteDoubt(const std::u16string& file) {
  const std::string doubt = rv::fileWriteWarning();
  if (!doubt.empty()) reportError("warning: " + utf8(file) + ": " + doubt);
}

// What each output writes, and the extensions of names that say what a file holds; compared without
// regard to case (".PNG" is a PNG picture).
enum class OutputKind { kSvg, kPng, kDrawing, kDxf };
const struct {
  OutputKind kind;
  const char16_t* extension;
  const char* what;
} kOutputKinds[] = {
    {OutputKind::kSvg, u".svg", "an SVG picture"},
    {OutputKind::kPng, u".png", "a PNG picture"},
    {OutputKind::kDrawing, u".dwg", "a drawing"},
    {OutputKind::kDxf, u".dxf", "a DXF file"},
};

// A file written whose name says it holds another kind of file than it does ("p.svg" for a PNG
// picture) is said: a program that goes by the name would misread it. The file is written as asked.
void reportKindAndName(const std::u16string& file, OutputKind kind) {
  // Each extension is four characters long, after at least one of the name.
  if (file.size() <= 4) return;
  const std::u16string ending = file.substr(file.size() - 4);
  const char* what = nullptr;
  bool another = false;
  for (const auto& k : kOutputKinds) {
    if (k.kind == kind) what = k.what;
    else if (rv::compareNoCase(ending, k.extension) == 0) another = true;
  }
  if (another) reportError("warning: " + utf8(file) + ": " + what + " written to a name ending in " + utf8(ending));
}

// Tells the loaded modules that a drawing was loaded, is about to be saved or to be closed; a refusal
// is reported.
bool tellModules(AcRxDynamicLinker& linker, AcRx::AppMsgCode msg) {
  if (linker.broadcastMessage(msg, nullptr) == AcRx::kRetOK) return true;
  reportError(msg == AcRx::kLoadDwgMsg ? "a module refused the drawing-load message"
              : msg == AcRx::kSaveMsg  ? "a module refused the drawing-save message"
                                       : "a module refused the drawing-unload message");
  return false;
}

// Prints what opening the drawing found (nothing for a clean drawing); with --audit also that it found
// nothing. False when the drawing had to be repaired.
bool reportOpen(AcDbDatabase* db, const Options& options) {
  const RvDbOpenReport& report = rvdbOpenReport(db);
  RvDbOpenReport shown = report;
  if (options.quiet) {
    // A drawing opened without its modules is no failure: quiet, the classes no loaded module defines are
    // one line.
    size_t objects = 0, classes = 0;
    std::erase_if(shown.proxies, [&](const RvDbOpenReport::Proxies& p) {
      if (p.reason != RvDbProxyReason::kUnknownClass) return false;
      objects += p.count;
      ++classes;
      return true;
    });
    if (classes > 0) {
      std::printf("proxy:      %zu object(s) of %zu class(es) kept as proxies: no loaded module defines them\n",
                  objects, classes);
    }
  }
  // Each line says what it is about before its first colon: aligned as the other steps' lines.
  for (const std::u16string& line : shown.lines()) {
    const std::string text = utf8(line);
    const size_t colon = text.find(": ");
    if (colon == std::string::npos) std::printf("%s\n", text.c_str());
    else std::printf("%-12s%s\n", text.substr(0, colon + 1).c_str(), text.substr(colon + 2).c_str());
  }
  if (options.audit && report.empty()) std::printf("audit:      nothing found\n");
  return !report.damaged();
}

// What went wrong in a script's run, for the last line of the batch run.
struct ScriptFaults {
  std::string unread;    // why the script was not read; empty when it was
  bool changed = false;  // the script file changed while it ran: what ran is not what it says
  int unknown = 0;
  int cancelled = 0;
  int failed = 0;
  size_t refused = 0;
  size_t dropped = 0;  // strings sent to the command line beyond a command's cap
  // "line N: ..." of each command that was cancelled or failed, in order.
  std::vector<std::string> commandLines;
  bool any() const {
    return !unread.empty() || changed || unknown > 0 || cancelled > 0 || failed > 0 || refused > 0 || dropped > 0;
  }
};

// "line N: " of the script's line; nothing for input not read from it.
std::string lineText(size_t line) { return line == 0 ? std::string() : "line " + std::to_string(line) + ": "; }

// Counts the commands of a script that were cancelled (a prompt answered Esc, or the script ended in
// the middle of the command) or that reported a failure, with the script's line of the command.
class ScriptOutcomeReactor : public AcEditorReactor {
public:
  explicit ScriptOutcomeReactor(ScriptFaults& faults) : mFaults(faults) { acedEditor->addReactor(this); }
  ~ScriptOutcomeReactor() override { acedEditor->removeReactor(this); }
  ScriptOutcomeReactor(const ScriptOutcomeReactor&) = delete;
  ScriptOutcomeReactor& operator=(const ScriptOutcomeReactor&) = delete;
  void commandCancelled(const ACHAR* name) override {
    ++mFaults.cancelled;
    note(name, "cancelled");
  }
  void commandFailed(const ACHAR* name) override {
    ++mFaults.failed;
    note(name, "failed");
  }

private:
  // The first 100 are said by their lines: a script of any size runs in bounded memory.
  void note(const ACHAR* name, const char* how) {
    if (mFaults.commandLines.size() >= 100) return;
    mFaults.commandLines.push_back(lineText(rvedCommandLine()) + utf8(name != nullptr ? name : u"?") + " " + how);
  }
  ScriptFaults& mFaults;
};

// Input that the command line shows and nobody keeps (a quiet run's transcript).
class DiscardingBuffer : public std::streambuf {
protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Queues the script file: a regular file (not a folder or a device), checked whole line by line with the
// command line's bound on a line, then read line by line as it runs. False with the reason in `unread`
// (the run's last line says it).
bool queueScript(const Options& options, std::string& unread) {
  const std::string path = rv::osPath(options.scriptFile);
  if (const std::string fault = rvhostInputFault(options.scriptFile, false); !fault.empty()) {
    unread = "script not read: " + utf8(options.scriptFile) + ": " + fault;
    return false;
  }
  std::string error;
  bool cp1251 = false;
  if (!rvedQueueScriptFile(path, error, &cp1251)) {
    unread = "script " + utf8(options.scriptFile) + ", " + error;
    return false;
  }
  if (cp1251 && !options.quiet) {
    std::printf("script:     %s read as Windows-1251 (no line of it is UTF-8)\n", utf8(options.scriptFile).c_str());
  }
  return true;
}

// Which module has a command that no loaded module registers, as the modules' demand-load entries say (the
// host enters there the commands a module registers when it is loaded): " (a command of the module
// RvX21.arx, which is not loaded)", or of a module of the other family with the host that loads it; empty
// when no entry holds the command.
std::string commandModuleText(const std::u16string& command) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  std::string ofOtherFamily;
  for (const std::u16string& module : rvedModulesOfCommand(command.c_str())) {
    if (linker->isModuleLoaded(module.c_str())) continue;
    const std::string path = rv::osPath(module);
    const std::string file = std::filesystem::path(path).filename().string();
    const RvModuleFileHeaders headers = rvModuleFileHeadersOf(path);
    if (headers.kind != RvModuleFileHeaders::Kind::kMarked || headers.family == rv::hostFamily())
      return " (a command of the module " + file + ", which is not loaded)";
    if (ofOtherFamily.empty()) {
      const std::string family = std::to_string(headers.family);
      ofOtherFamily =
          " (a command of the module " + file + ", of host family " + family + ": rvhost" + family + " loads it)";
    }
  }
  return ofOtherFamily;
}

// Runs the script's lines as typed input in the document; the command line's transcript goes to the
// standard output unless quiet. False for a script that cannot be read, names an unknown command, gives
// an answer that a prompt refused, whose commands were cancelled or failed or sent more input than a
// command may (counted in `faults`); each such line is said with its number.
bool runScript(AcApDocument* doc, const Options& options, ScriptFaults& faults) {
  rvedClearInput();
  rvedClearRefusedAnswers();
  if (!queueScript(options, faults.unread)) return false;
  DiscardingBuffer discardedBuffer;
  std::ostream discarded(&discardedBuffer);
  if (options.quiet) acutSetPrintStream(&discarded);
  {
    ScriptOutcomeReactor outcomes(faults);
    faults.unknown = rvedRunInput(doc);
  }
  faults.changed = rvedScriptChanged();
  rvedClearInput();
  std::fflush(stdout);
  acutSetPrintStream(nullptr);
  if (faults.changed) {
    reportError("the script " + utf8(options.scriptFile) +
                " changed while it ran: its lines not yet read were not run");
  }
  for (const RvEdUnknownCommand& unknown : rvedUnknownCommands()) {
    std::string line =
        lineText(unknown.line) + "unknown command \"" + utf8(unknown.name) + "\"" + commandModuleText(unknown.name);
    if (unknown.skipped > 0) line += " (" + std::to_string(unknown.skipped) + " answer line(s) after it skipped)";
    reportError(line);
  }
  if (faults.unknown > 0) reportError("the script named " + std::to_string(faults.unknown) + " unknown command(s)");
  // A refused answer is asked for again and takes the script's next line, meant for what follows: the
  // run did not do what the script says.
  faults.refused = rvedRefusedAnswers();
  for (size_t line : rvedRefusedAnswerLines()) reportError(lineText(line) + "an answer a prompt refused");
  if (faults.refused > 0) {
    reportError("the script gave " + std::to_string(faults.refused) + " answer(s) that a prompt refused");
  }
  for (const std::string& line : faults.commandLines) reportError(line);
  if (faults.cancelled > 0) reportError("the script's commands cancelled: " + std::to_string(faults.cancelled));
  if (faults.failed > 0) reportError("the script's commands failed: " + std::to_string(faults.failed));
  faults.dropped = rvedDroppedSentStrings();
  if (faults.dropped > 0) {
    reportError("input a command sent dropped beyond its cap: " + std::to_string(faults.dropped) + " string(s)");
  }
  if (faults.any()) return false;
  if (!options.quiet) std::printf("script:     %s\n", utf8(options.scriptFile).c_str());
  return true;
}

// The last line of a batch run whose script was not read or did less than it says.
void reportScriptFaults(const ScriptFaults& faults) {
  if (!faults.any()) return;
  if (!faults.unread.empty()) return reportError(faults.unread);
  if (faults.changed) {
    return reportError("script changed while it ran: the drawing was not saved and no file was written");
  }
  reportError("script failed: " + std::to_string(faults.cancelled) + " command(s) cancelled, " +
              std::to_string(faults.failed) + " failed, " + std::to_string(faults.refused) + " answer(s) refused, " +
              std::to_string(faults.unknown) + " unknown command(s)" +
              (faults.dropped > 0 ? ", " + std::to_string(faults.dropped) + " sent string(s) dropped" : ""));
}

// The listing and the picture of the current drawing; the picture's text is kept in `svg`.
bool describeDrawing(AcDbDatabase* db, const Options& options, const std::u16string& svgFile, std::string& svg) {
  if (options.list || options.listAll) {
    const RvhostSummary summary = rvhostSummary(db);
    std::printf("objects:    %s\n", summary.total.c_str());
    for (const std::string& line : summary.classes) std::printf("class:      %s\n", line.c_str());
    if (!summary.entities.empty()) std::printf("entities:   %s\n", summary.entities.c_str());
  }
  if (options.listAll) {
    for (const std::string& line : rvhostListObjects(db)) std::printf("object:     %s\n", line.c_str());
  }
  // A listing lost is a failure: said at the run's end.
  if (options.list || options.listAll) flushStandardOutput();
  if (svgFile.empty()) return true;
  std::string error;
  if (!rvhostPicture(db, svg, error)) {
    reportError(error);
    return false;
  }
  if (!rvhostWriteFile(svgFile, svg, error)) {
    reportError(error);
    return false;
  }
  reportWriteDoubt(svgFile);
  reportKindAndName(svgFile, OutputKind::kSvg);
  if (!options.quiet) std::printf("picture:    %s\n", utf8(svgFile).c_str());
  return true;
}

// Opens the saved drawing again and checks that it gives the same picture.
bool reopenDrawing(AcRxDynamicLinker& linker, const Options& options, const std::string& firstSvg) {
  std::string error;
  const std::u16string& file = options.saveFile.empty() ? options.dxfFile : options.saveFile;
  AcApDocument* doc = rvhostOpenDrawing(file, error);
  if (doc == nullptr) {
    reportError(error);
    return false;
  }
  if (!options.quiet) std::printf("reopened:   %s\n", utf8(file).c_str());
  bool ok = tellModules(linker, AcRx::kLoadDwgMsg);
  reportOpen(doc->database(), Options());
  const std::u16string svgFile = options.svgFile.empty() ? std::u16string() : rvhostReopenedName(options.svgFile);
  std::string svg;
  if (describeDrawing(doc->database(), options, svgFile, svg) && !svgFile.empty()) {
    if (svg != firstSvg) {
      reportError("the reopened drawing's picture differs: " + utf8(svgFile));
      ok = false;
    } else if (!options.quiet) {
      std::printf("same picture after reopening\n");
    }
  } else if (!svgFile.empty()) {
    ok = false;
  }
  ok = tellModules(linker, AcRx::kUnloadDwgMsg) && ok;
  rvhostCloseDrawing(doc);
  return ok;
}

// The drawing steps asked for on the command line; false when one failed.
bool runDrawing(AcRxDynamicLinker& linker, const Options& options, ScriptFaults& faults) {
  std::string error;
  AcApDocument* doc = options.openFile.empty() ? rvhostNewDrawing(error) : rvhostOpenDrawing(options.openFile, error);
  if (doc == nullptr) {
    reportError(error);
    return false;
  }
  if (!options.quiet) {
    if (options.openFile.empty()) std::printf("drawing:    new\n");
    else std::printf("drawing:    %s\n", utf8(options.openFile).c_str());
  }
  bool ok = tellModules(linker, AcRx::kLoadDwgMsg);
  AcDbDatabase* db = doc->database();
  if (!reportOpen(db, options) && options.audit) ok = false;
  if (options.demo) {
    if (rvhostAddDemoEntities(db, error)) {
      if (!options.quiet) std::printf("demo:       line, arc, circle, polyline, text added\n");
    } else {
      reportError(error);
      ok = false;
    }
  }
  if (!options.scriptFile.empty()) ok = runScript(doc, options, faults) && ok;
  if (faults.changed) {
    // The drawing holds what part of a script made: none of it is written.
    tellModules(linker, AcRx::kUnloadDwgMsg);
    rvhostCloseDrawing(doc);
    return false;
  }
  std::string svg;
  ok = describeDrawing(db, options, options.svgFile, svg) && ok;
  if (!options.pngFile.empty()) {
    if (rvhostPicturePng(db, options.pngFile, error)) {
      reportWriteDoubt(options.pngFile);
      reportKindAndName(options.pngFile, OutputKind::kPng);
      if (!options.quiet) std::printf("picture:    %s\n", utf8(options.pngFile).c_str());
    } else {
      reportError(error);
      ok = false;
    }
  }
  for (const Options::WindowPicture& picture : options.windows) {
    if (rvhostWindowPicture(db, picture.window, picture.file, error)) {
      reportWriteDoubt(picture.file);
      reportKindAndName(picture.file, rvhostNamedPng(picture.file) ? OutputKind::kPng : OutputKind::kSvg);
      if (!options.quiet) std::printf("picture:    %s\n", utf8(picture.file).c_str());
    } else {
      reportError(error);
      ok = false;
    }
  }
  bool saved = false;
  if (!options.saveFile.empty()) {
    // The modules write what they keep in the drawing before it is saved.
    ok = tellModules(linker, AcRx::kSaveMsg) && ok;
    saved = rvhostSaveDrawing(db, options.saveFile, error);
    if (!saved) reportError(error);
    else reportWriteDoubt(options.saveFile);
    if (saved) reportKindAndName(options.saveFile, OutputKind::kDrawing);
    if (saved && !options.quiet) std::printf("saved:      %s\n", utf8(options.saveFile).c_str());
    ok = ok && saved;
  }
  if (!options.dxfFile.empty()) {
    if (options.saveFile.empty()) ok = tellModules(linker, AcRx::kSaveMsg) && ok;
    const bool written = rvhostWriteDxf(db, options.dxfFile, error);
    if (!written) reportError(error);
    else reportWriteDoubt(options.dxfFile);
    if (written) reportKindAndName(options.dxfFile, OutputKind::kDxf);
    if (written && !options.quiet) std::printf("dxf:        %s\n", utf8(options.dxfFile).c_str());
    if (options.saveFile.empty()) saved = written;
    ok = ok && written;
  }
  ok = tellModules(linker, AcRx::kUnloadDwgMsg) && ok;
  rvhostCloseDrawing(doc);
  if (options.reopen && saved) ok = reopenDrawing(linker, options, svg) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  holdStandardDescriptors();
  // A reader of standard output that stops makes writes to it fail, as a full disk does, instead of
  // ending the host before it has written its files.
  std::signal(SIGPIPE, SIG_IGN);
  // Interrupted or told to end, the host removes the temporary files of the writes under way.
  rv::removeTemporariesOnSignals();
  Options options;
  if (!parseArguments(argc, argv, options)) {
    printUsage(stderr, argv[0]);
    return kExitUsage;
  }
  if (options.help) {
    printUsage(stdout, argv[0]);
    const std::string lost = standardOutputFailure();
    if (lost.empty()) return kExitOk;
    std::fprintf(stderr, "%s\n", lost.c_str());
    return kExitFailed;
  }
  // A SOURCE_DATE_EPOCH that is no time is said at once (and ignored), whether or not the run reads
  // the clock.
  rvSourceDate::epoch();
  rv::replaceReadOnlyFiles(options.replaceReadOnly);
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  bool allOk = true;
  std::vector<std::u16string> loaded = loadModules(*linker, options, allOk);
  const size_t missingAfterLoading = linker->missingRequiredModules().size();
  ScriptFaults faults;
  if (options.wantsDrawing() && !runDrawing(*linker, options, faults)) allOk = false;
  // A module loaded while the drawing steps ran (by a module that needs it) may have missed one too.
  reportMissingRequiredModules(*linker, missingAfterLoading, allOk);
  std::fflush(stdout);
  unloadModules(*linker, options, loaded, allOk);
  reportScriptFaults(faults);
  if (const std::string lost = standardOutputFailure(); !lost.empty()) {
    std::fprintf(stderr, "%s\n", lost.c_str());
    allOk = false;
  }
  return allOk ? kExitOk : kExitFailed;
}
