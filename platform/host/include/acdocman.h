#pragma once
// Documents: one per open drawing. The document manager knows the current document (whose database
// is the working database), locks documents for changes with the host's lock modes, and tells its
// reactors when documents come and go.
#include <memory>
#include <string>
#include <vector>

#include "dbmain.h"

namespace AcAp {
// Lock modes; the numbers are the host's.
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x08,
  kRead = 0x10,
  kXWrite = 0x20,
};
}  // namespace AcAp

class AcApDocManager;
class AcEdInputPointManager;

class AcApDocument : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcApDocument);
  ~AcApDocument() override;

  // The document's drawing, owned by the document.
  AcDbDatabase* database() const { return mDb.get(); }
  // The drawing's file name ("" for a new, unsaved drawing) and the title shown for it.
  const ACHAR* fileName() const { return mFileName.c_str(); }
  const ACHAR* docTitle() const { return mTitle.c_str(); }
  // The mode of the innermost lock held (kNotLocked when none).
  AcAp::DocLockMode lockMode(bool bIncludeMyLocks = false) const;
  AcAp::DocLockMode myLockMode() const { return lockMode(); }
  bool isQuiescent() const { return mLocks.empty(); }
  bool isReadOnly() const { return false; }
  // The document's input point manager (acedinpt.h), made with its first use.
  AcEdInputPointManager* inputPointManager();
  // The current UCS of the document's drawing as the matrix from UCS to WCS coordinates; the editor
  // keeps it with the document (acedSetCurrentUCS, acdbUcsMatrix). The WCS for a new document.
  const AcGeMatrix3d& ucsMatrix() const { return mUcs; }
  void setUcsMatrix(const AcGeMatrix3d& ucs) { mUcs = ucs; }

private:
  friend class AcApDocManager;
  AcApDocument(std::unique_ptr<AcDbDatabase> db, std::u16string fileName, std::u16string title);
  std::unique_ptr<AcDbDatabase> mDb;
  std::u16string mFileName, mTitle;
  std::vector<AcAp::DocLockMode> mLocks;  // a stack: locks nest
  std::unique_ptr<AcEdInputPointManager> mInputPointManager;
  AcGeMatrix3d mUcs;
};

class AcApDocManagerReactor : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcApDocManagerReactor);
  virtual void documentCreateStarted(AcApDocument* pDocCreating) {}
  virtual void documentCreated(AcApDocument* pDocCreating) {}
  virtual void documentToBeDestroyed(AcApDocument* pDocToDestroy) {}
  // After a document is gone: the file name it had ("" for a drawing never saved).
  virtual void documentDestroyed(const ACHAR* fileName) {}
  virtual void documentCreateCanceled(AcApDocument* pDocCreateCancelled) {}
  virtual void documentLockModeWillChange(AcApDocument* doc, AcAp::DocLockMode myCurrentMode,
                                          AcAp::DocLockMode myNewMode, AcAp::DocLockMode currentMode,
                                          const ACHAR* pGlobalCmdName) {}
  // A lock asked for was refused because a reactor vetoed it (veto() in documentLockModeWillChange).
  virtual void documentLockModeChangeVetoed(AcApDocument* doc, const ACHAR* pGlobalCmdName) {}
  virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                       AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                       const ACHAR* pGlobalCmdName) {}
  virtual void documentBecameCurrent(AcApDocument* pDoc) {}
  virtual void documentToBeActivated(AcApDocument* pActivatingDoc) {}
  virtual void documentToBeDeactivated(AcApDocument* pDeActivatedDoc) {}
  virtual void documentActivationModified(bool bActivation) {}
  virtual void documentActivated(AcApDocument* pActivatedDoc) {}
  virtual void documentDeactivated(AcApDocument* pDeActivatedDoc) {}

protected:
  // Called from documentLockModeWillChange: the lock asked for is refused (lockDocument answers
  // eLockViolation) and every reactor hears documentLockModeChangeVetoed instead of the change.
  // eNotApplicable outside that notification.
  Acad::ErrorStatus veto();
};

class AcApDocumentIterator {
public:
  bool done() const { return mPos >= mDocs.size(); }
  void step() { ++mPos; }
  AcApDocument* document() const { return done() ? nullptr : mDocs[mPos]; }

private:
  friend class AcApDocManager;
  explicit AcApDocumentIterator(std::vector<AcApDocument*> docs) : mDocs(std::move(docs)) {}
  std::vector<AcApDocument*> mDocs;
  size_t mPos = 0;
};

class AcApDocManager : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcApDocManager);
  ~AcApDocManager() override;

  AcApDocument* curDocument() const { return mCurrent; }
  AcApDocument* mdiActiveDocument() const { return mCurrent; }
  // The document of a database, or null.
  AcApDocument* document(const AcDbDatabase* db) const;
  int documentCount() const { return int(mDocs.size()); }
  AcApDocumentIterator* newAcApDocumentIterator() const;
  Acad::ErrorStatus setCurDocument(AcApDocument* pDoc, AcAp::DocLockMode lockMode = AcAp::kNone, bool activate = false);
  Acad::ErrorStatus activateDocument(AcApDocument* pAcTargetDocument, bool bPassScript = false) {
    return setCurDocument(pAcTargetDocument);
  }

  // Locks a document (null: the current one). Locks nest and are released in reverse order; while a
  // document holds an exclusive lock (kXWrite) any further lock is refused with eLockViolation.
  Acad::ErrorStatus lockDocument(AcApDocument* pDoc, AcAp::DocLockMode lockMode = AcAp::kWrite,
                                 const ACHAR* pGlobalCmdName = nullptr, const ACHAR* pLocalCmdName = nullptr,
                                 bool prompt = true);
  // Releases the last lock taken (eNotApplicable when the document holds none).
  Acad::ErrorStatus unlockDocument(AcApDocument* pDoc);

  // Opening and closing drawings (the host program's side). A new document becomes current and its
  // database the working database.
  Acad::ErrorStatus newDocument(AcApDocument*& doc);
  // eFileNotFound, eDwgNotRecoverable ... as readDwgFile; no document is made then. A drawing the
  // audit repaired is opened with eDwgObjectImproperlyRead (rvdbOpenReport says what was done).
  Acad::ErrorStatus openDocument(const ACHAR* fileName, AcApDocument*& doc);
  // Takes a database made elsewhere into a new document.
  AcApDocument* addDocument(AcDbDatabase* db, const ACHAR* fileName = u"");
  Acad::ErrorStatus closeDocument(AcApDocument* doc);

  void addReactor(AcApDocManagerReactor* reactor);
  void removeReactor(AcApDocManagerReactor* reactor);

private:
  friend AcApDocManager* acDocManagerPtr();
  AcApDocManager() = default;
  std::vector<std::unique_ptr<AcApDocument>> mDocs;
  AcApDocument* mCurrent = nullptr;
  std::vector<AcApDocManagerReactor*> mReactors;
  int mNewCount = 0;
  // While the reactors hear of a lock about to change: whether one of them vetoed it.
  friend class AcApDocManagerReactor;
  bool mAskingLockChange = false;
  bool mLockVetoed = false;
};

// The process's document manager (the host has exactly one).
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The current document and its database.
AcApDocument* curDoc();
