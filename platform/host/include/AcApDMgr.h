#pragma once
// AcApDataManager<T>: one T per open document, made (default-constructed) the first time it is asked
// for and destroyed when the host destroys the document. The manager is a document-manager reactor that
// registers itself for its own lifetime; modules keep one as a static for the data type they hold per
// document.
#include <map>
#include <memory>

#include "acdocman.h"

template <class T>
class AcApDataManager : public AcApDocManagerReactor {
public:
  AcApDataManager() { acDocManager->addReactor(this); }
  ~AcApDataManager() override { acDocManager->removeReactor(this); }
  AcApDataManager(const AcApDataManager&) = delete;
  AcApDataManager& operator=(const AcApDataManager&) = delete;

  // The data of a document (null: the data kept while no document is open).
  T& docData(AcApDocument* doc) {
    std::unique_ptr<T>& data = mData[doc];
    if (!data) data = std::make_unique<T>();
    return *data;
  }
  // The data of the current document.
  T& docData() { return docData(curDoc()); }
  // How many documents have data now.
  int dataCount() const { return static_cast<int>(mData.size()); }

  void documentToBeDestroyed(AcApDocument* doc) override { mData.erase(doc); }

private:
  std::map<AcApDocument*, std::unique_ptr<T>> mData;
};
