#pragma once
// The scripted answer source of message boxes, for tests and the host runner.
//
// Every box (MessageBoxW, AfxMessageBox) takes the next queued answer. A queued answer that is not one of
// the box's buttons is dropped in favour of the box's default button, so a wrong script shows in the
// record instead of steering the module into a branch the user could not choose. With an empty queue the
// box answers with the fixed default answer when one is set, otherwise with its default button
// (MB_DEFBUTTON*). At first use the queue is filled from the environment variable RV_MESSAGEBOX_ANSWERS,
// a comma-separated list of answer codes (6,7,1) or names (yes,no,ok,cancel,abort,retry,ignore,
// tryagain,continue).
#include <string>
#include <vector>

#include "windows.h"

struct RvMessageBoxRecord {
  HWND owner;
  std::u16string text;
  std::u16string caption;
  UINT type;
  int answer;
  bool scripted;  // the answer came from the queue
};

struct RvDialogAnswer {
  int result = IDCANCEL;
  std::u16string path;      // a file dialog's full path
  COLORREF color = 0;       // a colour dialog's colour, a font dialog's text colour
  std::u16string faceName;  // a font dialog's face
  int pointSizeTenths = 0;  // a font dialog's size in tenths of a point
  bool bold = false;
  bool italic = false;
};

namespace rvMessageBoxes {
void pushAnswer(int answer);
void clearAnswers();
size_t pendingAnswers();
// 0 clears the fixed default (each box then answers with its default button).
void setDefaultAnswer(int answer);
// Every box shown since the last clearRecords, oldest first.
std::vector<RvMessageBoxRecord> records();
void clearRecords();
// When on, each box is also written to standard error (the runner turns this on).
void setEcho(bool on);
// Common dialogs (file, font, colour) take their answers from a queue of their own: the user's choice
// (IDOK or IDCANCEL) and what was chosen. With nothing queued the user cancels. Each dialog shown is recorded
// by its kind ("file-open", "file-save", "font", "colour").
void pushDialogAnswer(const struct RvDialogAnswer& answer);
bool popDialogAnswer(struct RvDialogAnswer& answer);
std::vector<std::u16string> dialogRecords();
void recordDialog(const std::u16string& kind);
// Queue, records, default answer and echo back to their initial state (the environment is read again
// at the next box).
void reset();
}  // namespace rvMessageBoxes
