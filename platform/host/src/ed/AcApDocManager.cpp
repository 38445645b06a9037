#include <algorithm>

#include "acdocman.h"
#include "acedinpt.h"
#include "dbapserv.h"
#include "rvtext.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocument, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocManagerReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcApDocManager, AcRxObject)

namespace {
std::u16string titleOf(const std::u16string& path) {
  size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}
}  // namespace

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> db, std::u16string fileName, std::u16string title)
    : mDb(std::move(db)), mFileName(std::move(fileName)), mTitle(std::move(title)) {}
AcApDocument::~AcApDocument() = default;

AcEdInputPointManager* AcApDocument::inputPointManager() {
  if (!mInputPointManager) mInputPointManager = std::make_unique<AcEdInputPointManager>();
  return mInputPointManager.get();
}

AcAp::DocLockMode AcApDocument::lockMode(bool) const { return mLocks.empty() ? AcAp::kNotLocked : mLocks.back(); }

AcApDocManager* acDocManagerPtr() {
  // The host's single document manager, made on first use.
  static AcApDocManager* manager = new AcApDocManager;
  return manager;
}

AcApDocument* curDoc() { return acDocManagerPtr()->curDocument(); }

AcApDocManager::~AcApDocManager() = default;

AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const {
  for (const auto& d : mDocs)
    if (d->database() == db) return d.get();
  return nullptr;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
  std::vector<AcApDocument*> docs;
  for (const auto& d : mDocs) docs.push_back(d.get());
  return new AcApDocumentIterator(docs);
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* pDoc, AcAp::DocLockMode, bool) {
  if (pDoc && !document(pDoc->database())) return Acad::eInvalidInput;
  mCurrent = pDoc;
  acdbHostApplicationServices()->setWorkingDatabase(pDoc ? pDoc->database() : nullptr);
  if (pDoc) {
    std::vector<AcApDocManagerReactor*> copy = mReactors;
    for (AcApDocManagerReactor* r : copy) r->documentBecameCurrent(pDoc);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* pDoc, AcAp::DocLockMode lockMode,
                                               const ACHAR* pGlobalCmdName, const ACHAR*, bool) {
  if (!pDoc) pDoc = mCurrent;
  if (!pDoc) return Acad::eNoDatabase;
  if (!pDoc->mLocks.empty() && pDoc->mLocks.back() == AcAp::kXWrite) return Acad::eLockViolation;
  AcAp::DocLockMode before = pDoc->lockMode();
  std::vector<AcApDocManagerReactor*> copy = mReactors;
  // A reactor may veto the change while it hears of it; lock requests do not nest inside that.
  mAskingLockChange = true;
  mLockVetoed = false;
  for (AcApDocManagerReactor* r : copy) r->documentLockModeWillChange(pDoc, before, lockMode, before, pGlobalCmdName);
  mAskingLockChange = false;
  if (mLockVetoed) {
    mLockVetoed = false;
    for (AcApDocManagerReactor* r : copy) r->documentLockModeChangeVetoed(pDoc, pGlobalCmdName);
    return Acad::eLockViolation;
  }
  pDoc->mLocks.push_back(lockMode);
  for (AcApDocManagerReactor* r : copy) r->documentLockModeChanged(pDoc, before, lockMode, lockMode, pGlobalCmdName);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* pDoc) {
  if (!pDoc) pDoc = mCurrent;
  if (!pDoc) return Acad::eNoDatabase;
  if (pDoc->mLocks.empty()) return Acad::eNotApplicable;
  AcAp::DocLockMode before = pDoc->lockMode();
  pDoc->mLocks.pop_back();
  AcAp::DocLockMode after = pDoc->lockMode();
  std::vector<AcApDocManagerReactor*> copy = mReactors;
  for (AcApDocManagerReactor* r : copy) r->documentLockModeChanged(pDoc, before, after, after, nullptr);
  return Acad::eOk;
}

AcApDocument* AcApDocManager::addDocument(AcDbDatabase* db, const ACHAR* fileName) {
  std::u16string file = fileName ? fileName : u"";
  std::u16string title =
      file.empty() ? u"Drawing" + std::u16string(1, u'0' + char16_t(++mNewCount % 10)) + u".dwg" : titleOf(file);
  mDocs.push_back(std::unique_ptr<AcApDocument>(new AcApDocument(std::unique_ptr<AcDbDatabase>(db), file, title)));
  AcApDocument* doc = mDocs.back().get();
  std::vector<AcApDocManagerReactor*> copy = mReactors;
  for (AcApDocManagerReactor* r : copy) r->documentCreateStarted(doc);
  for (AcApDocManagerReactor* r : copy) r->documentCreated(doc);
  setCurDocument(doc);
  return doc;
}

Acad::ErrorStatus AcApDocManager::newDocument(AcApDocument*& doc) {
  doc = addDocument(new AcDbDatabase(true, false));
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::openDocument(const ACHAR* fileName, AcApDocument*& doc) {
  doc = nullptr;
  auto db = std::make_unique<AcDbDatabase>(false, false);
  // A DXF file (by its extension, as the host's open does) is read as such; a drawing the audit repaired
  // opens too: the status says so (rvdbaudit.h).
  const std::u16string name = fileName ? fileName : u"";
  const bool dxf =
      name.size() > 4 && rv::compareNoCase(std::u16string_view(name).substr(name.size() - 4), u".dxf") == 0;
  Acad::ErrorStatus es = dxf ? db->dxfIn(fileName) : db->readDwgFile(fileName);
  if (es != Acad::eOk && es != Acad::eDwgObjectImproperlyRead) return es;
  doc = addDocument(db.release(), fileName);
  return es;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc) {
  auto it = std::find_if(mDocs.begin(), mDocs.end(), [&](const auto& d) { return d.get() == doc; });
  if (it == mDocs.end()) return Acad::eInvalidInput;
  std::vector<AcApDocManagerReactor*> copy = mReactors;
  for (AcApDocManagerReactor* r : copy) r->documentToBeDestroyed(doc);
  std::unique_ptr<AcApDocument> owned = std::move(*it);
  mDocs.erase(it);
  if (mCurrent == doc) setCurDocument(mDocs.empty() ? nullptr : mDocs.back().get());
  const std::u16string fileName = owned->fileName();
  owned.reset();
  copy = mReactors;
  for (AcApDocManagerReactor* r : copy) r->documentDestroyed(fileName.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManagerReactor::veto() {
  AcApDocManager* manager = acDocManagerPtr();
  if (!manager->mAskingLockChange) return Acad::eNotApplicable;
  manager->mLockVetoed = true;
  return Acad::eOk;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  if (reactor && std::find(mReactors.begin(), mReactors.end(), reactor) == mReactors.end())
    mReactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  mReactors.erase(std::remove(mReactors.begin(), mReactors.end(), reactor), mReactors.end());
}
