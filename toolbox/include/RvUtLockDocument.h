#pragma once
// RvUtLockDocument: locks a document for the lifetime of the object, so that code outside a command (a
// modeless dialog, a palette, a reactor) may change the drawing. A document is locked only once through
// this class: objects built while an outer one holds the lock leave it to the outer one. Each lock and
// unlock is reported to the core module's command watcher with the operation's command name.
//
// A copy never owns the lock: only the object that took it unlocks, once. The static pair
// disableUndoRecording / enableUndoRecording switches undo recording of a database off and back on, one
// level deep.
#include <map>

#include "acdocman.h"

class AcDbDatabase;

class RvUtLockDocument {
public:
  // A null document means the current one. The global command name is what the watcher records.
  explicit RvUtLockDocument(AcApDocument* document = nullptr, AcAp::DocLockMode mode = AcAp::kWrite,
                            const ACHAR* globalCommand = nullptr, const ACHAR* localCommand = nullptr,
                            bool prompt = true);
  virtual ~RvUtLockDocument();
  // The copy refers to the same document and owns nothing.
  RvUtLockDocument(const RvUtLockDocument& other);
  // Releases this object's own lock first, then refers to the other's document, owning nothing.
  RvUtLockDocument& operator=(const RvUtLockDocument& other);

  static void disableUndoRecording(AcDbDatabase* db);
  static void enableUndoRecording(AcDbDatabase* db);

  // Documents locked through this class (the value is always 1). Main thread only.
  static std::map<AcApDocument*, int> m_mapLockedDocuments;
  // The undo-recording state remembered when recording was last switched off through the class.
  static bool g_bUndoRecording;
  // True while undo recording is off through the class.
  static bool g_bIsUndoDisabled;

private:
  void unlock();

  bool m_bLocked = false;
  AcApDocument* m_pDocument = nullptr;  // not owned
};

// A plain lock and unlock (a null document means the current one), counted by the command watcher on
// success; the host's status otherwise. They do not consult RvUtLockDocument's map.
extern "C" {
int rvdbLockDocument(AcApDocument* document, AcAp::DocLockMode mode, const ACHAR* globalCommand,
                     const ACHAR* localCommand, bool prompt);
int rvdbUnlockDocument(AcApDocument* document);
}
