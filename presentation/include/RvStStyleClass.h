#pragma once
// RvStStyleClass<Manager, Kind>: a kind of a module's style branch whose styles are objects of a class of
// their own (no label or table styles): the class by its exact name, so that the kind of a filed object is
// told without the class being linked in or registered, and the branch manager's creator of a new default
// style of the kind (none for a branch that makes its default styles otherwise). A branch lists its kinds
// once; telling the kind of a class and making the default style of a kind both read that list. A branch whose
// creators are const members names its manager const.
#include <cstddef>
#include <optional>

#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;

template <class Manager>
struct RvStStyleCreator {
  using Type = AcDbObjectId (Manager::*)(const CString& name, AcDbDatabase* db);
};
template <class Manager>
struct RvStStyleCreator<const Manager> {
  using Type = AcDbObjectId (Manager::*)(const CString& name, AcDbDatabase* db) const;
};

template <class Manager, class Kind>
struct RvStStyleClass {
  Kind kind;
  const char16_t* className;
  typename RvStStyleCreator<Manager>::Type create = nullptr;
};

// The kind of the class of that exact name among the branch's classes; nothing for a class the branch does
// not know.
template <class Manager, class Kind, std::size_t N>
std::optional<Kind> rvstKindOfStyleClass(const RvStStyleClass<Manager, Kind> (&classes)[N], const CString& className) {
  for (const RvStStyleClass<Manager, Kind>& style : classes) {
    if (className == style.className) return style.kind;
  }
  return std::nullopt;
}

// The exact name of the class of the kind among the branch's classes; null for a kind without a class of its
// own.
template <class Manager, class Kind, std::size_t N>
const char16_t* rvstClassNameOfStyleKind(const RvStStyleClass<Manager, Kind> (&classes)[N], Kind kind) {
  for (const RvStStyleClass<Manager, Kind>& style : classes) {
    if (style.kind == kind) return style.className;
  }
  return nullptr;
}

// The new default style of the kind under the name, made by the branch's creator of the kind; the null id for
// a kind without a class of its own or without a creator.
template <class Manager, class Kind, std::size_t N>
AcDbObjectId rvstCreateDefaultOfClass(Manager& manager, const RvStStyleClass<Manager, Kind> (&classes)[N], Kind kind,
                                      const CString& name, AcDbDatabase* db) {
  for (const RvStStyleClass<Manager, Kind>& style : classes) {
    if (style.kind == kind) return style.create != nullptr ? (manager.*style.create)(name, db) : AcDbObjectId::kNull;
  }
  return AcDbObjectId::kNull;
}
