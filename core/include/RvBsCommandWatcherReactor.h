#pragma once
// RvBsCommandWatcherReactor: watches the host's commands and the first change each command makes to a
// drawing. Every document has a lock count and the name of its outermost running command; when that
// command first opens an object of the drawing for modification, its name is written into the drawing's
// "Command" record. Undo, redo and file-open commands are left out. After the product's close command
// "RPCLOSE" the host is asked to forget the document's undo history.
//
// The lock counts are a public service: code that locks a document for an operation of the product counts
// the lock with beginLockDocument / endLockDocument and the operation's name, and is then treated like a
// running command.
#include <map>

#include "acedreactor.h"
#include "afxstr.h"
#include "dbmain.h"

class AcApDocument;

class RvBsCommandWatcherReactor : public AcEditorReactor, public AcDbDatabaseReactor {
public:
  // Adds itself to the host editor; the destructor removes it.
  RvBsCommandWatcherReactor();
  ~RvBsCommandWatcherReactor() override;
  RvBsCommandWatcherReactor(const RvBsCommandWatcherReactor&) = delete;
  RvBsCommandWatcherReactor& operator=(const RvBsCommandWatcherReactor&) = delete;

  void commandWillStart(const ACHAR* cmdStr) override;
  void commandEnded(const ACHAR* cmdStr) override;
  void commandCancelled(const ACHAR* cmdStr) override;
  void commandFailed(const ACHAR* cmdStr) override;
  void objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* dbObj) override;

  // One lock of the document (the current document when null). The outermost lock makes `command` (when
  // given) the document's pending command; nested locks only count.
  static void beginLockDocument(const ACHAR* command, AcApDocument* doc = nullptr);
  // Releases one lock; the last one forgets the pending command. A document without locks is ignored.
  static void endLockDocument(AcApDocument* doc = nullptr);
  // The lock count of the document (the current document when null); 0 when it has none.
  static int getDocumentLockNum(AcApDocument* doc = nullptr);
  // The pending command of the document, empty when none.
  static CString getPendingCommand(AcApDocument* doc);

  // Adds or removes the database part on the host's working database, when there is one.
  void attachToDatabase();
  void detachFromDatabase();

  // Commands whose runs are not counted ("OPEN", "UNDO", "U", "MREDO", "EDITREDO", "EDITUNDO").
  static bool isIgnoredCommand(const ACHAR* name);

private:
  void endCommand(const ACHAR* cmdStr, bool ended);

  // Per-document tables for the whole process; the host calls on its main thread only.
  static std::map<AcApDocument*, int> m_mapLockedDocuments;
  static std::map<AcApDocument*, CString> m_mapDocumentCommand;
};
