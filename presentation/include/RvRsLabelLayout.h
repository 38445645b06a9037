#pragma once
// RvRsLabelLayout: the ordered list of a label's components. The layout owns them, keeps their names
// unique (case-sensitively), gives new ones their kind's next free name, resolves anchors by name and
// lets the components that named a removed one drop their anchor.
#include <memory>
#include <vector>

#include "RvRsLabelEntity.h"
#include "RvRsObject.h"
#include "afxstr.h"

class RvRsLabelLayout : public RvRsObject {
public:
  explicit RvRsLabelLayout(AcDbObject* ownerStyle = nullptr);
  ~RvRsLabelLayout() override;
  RvRsLabelLayout(const RvRsLabelLayout&) = delete;
  RvRsLabelLayout& operator=(const RvRsLabelLayout&) = delete;

  // The layout, then every component in list order.
  void setOwnerDbObject(AcDbObject* owner) override;

  int count() const;
  // Takes the component: an empty name becomes the kind's next free name; false (and the caller keeps
  // it) when the name is already held.
  bool append(RvRsLabelEntity* component);
  // Null for an index out of range or a name nobody holds.
  RvRsLabelEntity* at(int index) const;
  RvRsLabelEntity* at(const CString& name) const;
  int indexByName(const CString& name) const;
  bool isNameExist(const CString& name) const;
  // Every component anchored to the removed one drops that anchor; false for an index out of range.
  bool removeAt(int index);
  int removeAt(const CString& name);
  void removeAll();
  bool moveEntityUp(int index);
  bool moveEntityDown(int index);
  // "Отрезок.1", "Текст.1", "Блок.1" or "Примитив.1" with the first number that neither the layout
  // nor the exclusions hold.
  CString nextEntityName(RvSt::LabelEntityType type, const std::vector<CString>* excluded = nullptr) const;

private:
  bool validIndex(int index) const;

  std::vector<std::unique_ptr<RvRsLabelEntity>> mEntities;
};
