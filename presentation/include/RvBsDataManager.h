#pragma once
// RvBsDataManager<T>: one data object per open document, following the host's document events. T is
// built from a database pointer. The manager registers itself with the host's document manager while
// it lives and owns every data object.
#include <memory>
#include <vector>

#include "acdocman.h"
#include "dbapserv.h"

template <class T>
class RvBsDataManager : public AcApDocManagerReactor {
public:
  RvBsDataManager() { acDocManager->addReactor(this); }
  ~RvBsDataManager() override {
    if (AcApDocManager* manager = acDocManager) manager->removeReactor(this);
  }
  RvBsDataManager(const RvBsDataManager&) = delete;
  RvBsDataManager& operator=(const RvBsDataManager&) = delete;

  // Data of the document that became current last, or was appended last; null when none.
  T* currentData() const { return m_currentData; }
  int count() const { return static_cast<int>(m_documents.size()); }

  // A listed document is left as it is; otherwise its data is made and becomes current.
  void appendDocument(AcApDocument* document) {
    if (document == nullptr || find(document) >= 0) return;
    AcDbDatabase* database = document->database();
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    m_documents.push_back(document);
    m_databases.push_back(database);
    m_dataItems.push_back(std::make_unique<T>(database));
    m_currentData = m_dataItems.back().get();
  }

  void removeDocument(AcApDocument* document) {
    const int index = find(document);
    if (index < 0) return;
    if (m_currentData == m_dataItems[index].get()) m_currentData = nullptr;
    m_documents.erase(m_documents.begin() + index);
    m_databases.erase(m_databases.begin() + index);
    m_dataItems.erase(m_dataItems.begin() + index);
    if (m_documents.empty()) m_currentData = nullptr;
  }

  // The document's data, made when the document is not known yet.
  T* documentData(AcApDocument* document) {
    if (T* data = findDocumentData(document)) return data;
    appendDocument(document);
    return findDocumentData(document);
  }

  // The data of a listed document; nothing is made.
  T* findDocumentData(AcApDocument* document) const {
    const int index = find(document);
    return index < 0 ? nullptr : m_dataItems[index].get();
  }

  // The data of the first document whose database is the given one.
  T* databaseData(const AcDbDatabase* database) const {
    for (size_t i = 0; i < m_databases.size(); ++i) {
      if (m_databases[i] == database) return m_dataItems[i].get();
    }
    return nullptr;
  }

  // What the data object makes on creation must not be undoable.
  void documentCreated(AcApDocument* document) override {
    AcDbDatabase* database = document != nullptr ? document->database() : nullptr;
    if (database == nullptr) {
      appendDocument(document);
      return;
    }
    const bool recording = database->undoRecording();
    database->disableUndoRecording(true);
    appendDocument(document);
    database->disableUndoRecording(!recording);
  }
  void documentToBeDestroyed(AcApDocument* document) override { removeDocument(document); }
  void documentBecameCurrent(AcApDocument* document) override {
    if (document == nullptr) return;
    const int index = find(document);
    if (index < 0) {
      appendDocument(document);
      return;
    }
    m_currentData = m_dataItems[index].get();
  }

private:
  int find(const AcApDocument* document) const {
    for (size_t i = 0; i < m_documents.size(); ++i) {
      if (m_documents[i] == document) return static_cast<int>(i);
    }
    return -1;
  }

  T* m_currentData = nullptr;
  std::vector<AcApDocument*> m_documents;       // not owned
  std::vector<AcDbDatabase*> m_databases;       // not owned
  std::vector<std::unique_ptr<T>> m_dataItems;  // owned, parallel to m_documents
};
