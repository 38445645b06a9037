// Message boxes answered from a scripted queue and recorded, for tests and the host runner.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "rvmessagebox.h"
#include "rvtext.h"

namespace {

// One answer source for the whole process: boxes may come from any module, and the runner or a test
// scripts them in one place.
struct MessageboxScript {
  // Guards the fields below. It is not recursive, so a function that holds it must not call
  // another that locks it, such as pushAnswer() or records().
  std::mutex mutex;
  std::deque<int> answers;
  std::vector<RvMessageBoxRecord> records;
  std::deque<RvDialogAnswer> dialogAnswers;
  std::vector<std::u16string> dialogRecords;
  // Zero stands for no default, which leaves the choice to the box's own default button.
  int defaultAnswer = 0;
  bool echo = false;
  bool environmentRead = false;
};

// Created on first use and never deleted, so a box raised while static objects are being destroyed
// still finds a live queue.
MessageboxScript& script() {
  static auto* s = new MessageboxScript();
  return *s;
}

// Expects a word already in lower case and without spaces, as readEnvironment() prepares it.
// Returns 0 for a word it does not know; no button has that code.
int answerCode(const std::string& word) {
  static const struct {
    const char* name;
    int code;
  } kNames[] = {{"ok", IDOK},
                {"cancel", IDCANCEL},
                {"abort", IDABORT},
                {"retry", IDRETRY},
                {"ignore", IDIGNORE},
                {"yes", IDYES},
                {"no", IDNO},
                {"close", IDCLOSE},
                {"help", IDHELP},
                {"tryagain", IDTRYAGAIN},
                {"continue", IDCONTINUE}};
  for (const auto& n : kNames)
    if (word == n.name) return n.code;
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  // The number must fill the whole word: "6" gives IDYES, but "6x" stops at the x and gives 0. An
  // empty word parses as 0, which lies below IDOK, so it gives 0 too.
  return (end && *end == 0 && v >= IDOK && v <= IDCONTINUE) ? static_cast<int>(v) : 0;
}

// The caller must hold the mutex. The flag is set even when the variable is absent, so the
// environment is looked at once until reset() clears it.
void readEnvironment(MessageboxScript& s) {
  if (s.environmentRead) return;
  s.environmentRead = true;
  const char* list = std::getenv("RV_MESSAGEBOX_ANSWERS");
  if (!list) return;
  std::string word;
  for (const char* p = list;; ++p) {
    // The terminating zero closes a word just as a comma does, so the last answer is queued before
    // the loop ends. In "yes,,no" the empty middle word is skipped without a message.
    if (*p == ',' || *p == 0) {
      std::string w;
      // Spaces are dropped inside a word as well, so "Try Again" becomes "tryagain". The cast to
      // unsigned char is needed because tolower is undefined for negative values other than EOF.
      for (char c : word)
        if (c != ' ') w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (int code = answerCode(w)) s.answers.push_back(code);
      else if (!w.empty()) std::fprintf(stderr, "RV_MESSAGEBOX_ANSWERS: unknown answer '%s' ignored\n", w.c_str());
      word.clear();
      if (*p == 0) break;
    } else {
      word += *p;
    }
  }
}

// The buttons of each box type, in order.
std::vector<int> buttons(UINT type) {
  // The mask removes the icon, default-button and Help bits, which would otherwise keep the type
  // from matching a case.
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
  }
}

int defaultButton(UINT type) {
  std::vector<int> b = buttons(type);
  // The default-button field starts at bit 8, so the shift turns it into an index: MB_DEFBUTTON2
  // (0x100) gives 1, which is IDNO in an MB_YESNO box. MB_DEFBUTTON3 there gives 2, past the end,
  // and falls back to IDYES.
  size_t index = (type & MB_DEFMASK) >> 8;
  return index < b.size() ? b[index] : b[0];
}

bool offers(UINT type, int answer) {
  for (int b : buttons(type))
    if (b == answer) return true;
  // The Help button is an extra of its own flag.
  return (answer == IDHELP && (type & MB_HELP));
}

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  readEnvironment(s);
  RvMessageBoxRecord record{owner, text ? text : u"", caption ? caption : u"Error", type, 0, false};
  int answer = 0;
  // A queued answer is used up even when the box has no such button. A queued IDYES met by an
  // MB_OK box is dropped, the record stays unscripted and the box returns IDOK.
  if (!s.answers.empty()) {
    answer = s.answers.front();
    s.answers.pop_front();
    record.scripted = offers(type, answer);
    if (!record.scripted) answer = 0;
  }
  // The process-wide default applies when this box offers it; otherwise the box's own default
  // button answers.
  if (answer == 0) answer = (s.defaultAnswer && offers(type, s.defaultAnswer)) ? s.defaultAnswer : defaultButton(type);
  record.answer = answer;
  if (s.echo)
    std::fprintf(stderr, "[message box] %s: %s -> %d\n", rv::toUtf8(record.caption).c_str(),
                 rv::toUtf8(record.text).c_str(), answer);
  // The record is moved away here, so the echo above has to read its texts first.
  s.records.push_back(std::move(record));
  return answer;
}

BOOL MessageBeep(UINT) { return TRUE; }

namespace rvMessageBoxes {

// The environment is read first so that its answers stay ahead of pushed ones. The code is not
// checked here; MessageBoxW tests it against the box that takes it.
void pushAnswer(int answer) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  readEnvironment(s);
  s.answers.push_back(answer);
}

// Marks the environment as read, so a variable not yet parsed cannot refill the queue later.
// reset() does the opposite.
void clearAnswers() {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.environmentRead = true;
  s.answers.clear();
}

size_t pendingAnswers() {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  readEnvironment(s);
  return s.answers.size();
}

void setDefaultAnswer(int answer) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.defaultAnswer = answer;
}

// Returns a copy made under the lock, so the caller can go through it while other threads show
// boxes.
std::vector<RvMessageBoxRecord> records() {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.records;
}

void clearRecords() {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.records.clear();
}

void setEcho(bool on) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echo = on;
}

// Clearing environmentRead makes the next MessageBoxW, pushAnswer() or pendingAnswers() parse the
// variable again, so the queue may not stay empty.
void reset() {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.answers.clear();
  s.records.clear();
  s.defaultAnswer = 0;
  s.echo = false;
  s.environmentRead = false;
  s.dialogAnswers.clear();
  s.dialogRecords.clear();
}

void pushDialogAnswer(const RvDialogAnswer& answer) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.dialogAnswers.push_back(answer);
}

// Returns false on an empty queue and leaves the caller's answer as it was.
bool popDialogAnswer(RvDialogAnswer& answer) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.dialogAnswers.empty()) return false;
  answer = s.dialogAnswers.front();
  s.dialogAnswers.pop_front();
  return true;
}

std::vector<std::u16string> dialogRecords() {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.dialogRecords;
}

void recordDialog(const std::u16string& kind) {
  MessageboxScript& s = script();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.dialogRecords.push_back(kind);
}

}  // namespace rvMessageBoxes
