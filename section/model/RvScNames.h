#pragma once
// The naming and ordering rules the section objects share: the free name " (n)" of a child, the exchange
// sort of id lists that never exchanges equal keys and leaves an item that does not open where it is, and
// the comparisons of names.
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "RvScTypes.h"
#include "afxstr.h"
#include "dbid.h"
#include "dbidar.h"

namespace rvscnames {

// The wanted name when `taken` says it is free, else the wanted name followed by " (n)" for the first
// free n from 1; the candidate of kLastNameNumber is given even when it is taken.
template <class Taken>
CString nextFreeName(const CString& wanted, Taken&& taken) {
  if (!taken(wanted)) return wanted;
  CString candidate;
  for (int n = 1; n <= RvSc::kLastNameNumber; ++n) {
    candidate = wanted;
    candidate.AppendFormat(u" (%d)", n);
    if (!taken(candidate)) break;
  }
  return candidate;
}

// An item of an exchange sort with the key it is ordered by; no key when its object did not open.
template <class Item, class Key>
struct Keyed {
  Item item;
  std::optional<Key> key;
};

// For each position j, each later position k is compared with the item now at j and the two are
// exchanged when `exchange(key at j, key at k)` says so. Items without a key are never compared or moved.
template <class Item, class Key, class Exchange>
void exchangeSort(std::vector<Keyed<Item, Key>>& items, Exchange&& exchange) {
  for (size_t j = 0; j + 1 < items.size(); ++j) {
    if (!items[j].key) continue;
    for (size_t k = j + 1; k < items.size(); ++k) {
      if (!items[k].key) continue;
      if (exchange(*items[j].key, *items[k].key)) std::swap(items[j], items[k]);
    }
  }
}

// Whether the exchange sort would move nothing: no keyed item is to be exchanged with the next keyed one.
// That settles every later pair too only for an order that chains (a number that is no number, which
// compares false with everything, does not), so such a key answers false.
template <class Item, class Key, class Exchange>
bool inExchangeOrder(const std::vector<Keyed<Item, Key>>& items, Exchange&& exchange) {
  const Key* previous = nullptr;
  for (const Keyed<Item, Key>& item : items) {
    if (!item.key) continue;
    if (std::isnan(*item.key)) return false;
    if (previous != nullptr && exchange(*previous, *item.key)) return false;
    previous = &*item.key;
  }
  return true;
}

// Ids keyed by what `keyOf(id)` answers (an empty optional when the object does not open), sorted by the
// exchange rule: sortedIds gives them with their keys, sortIds writes them back into the list. Numeric
// keys already in order (a line appended after the others) are left as they are without the quadratic
// sort, which would not move them either.
template <class Key, class KeyOf, class Exchange>
std::vector<Keyed<AcDbObjectId, Key>> sortedIds(const AcDbObjectIdArray& ids, KeyOf&& keyOf, Exchange&& exchange) {
  std::vector<Keyed<AcDbObjectId, Key>> items;
  items.reserve(static_cast<size_t>(ids.length()));
  for (int i = 0; i < ids.length(); ++i) items.push_back({ids[i], keyOf(ids[i])});
  if constexpr (std::is_floating_point_v<Key>) {
    if (inExchangeOrder(items, exchange)) return items;
  }
  exchangeSort(items, exchange);
  return items;
}

template <class Key, class KeyOf, class Exchange>
void sortIds(AcDbObjectIdArray& ids, KeyOf&& keyOf, Exchange&& exchange) {
  const std::vector<Keyed<AcDbObjectId, Key>> items = sortedIds<Key>(ids, keyOf, exchange);
  for (int i = 0; i < ids.length(); ++i) ids[i] = items[static_cast<size_t>(i)].item;
}

// Whether `a` collates after `b` in the user's order, without regard to case.
inline bool collatesAfter(const CString& a, const CString& b) { return a.CollateNoCase(b) > 0; }

// The name of a styled entity that opens for read; empty when it does not open.
std::optional<CString> styledName(const AcDbObjectId& id);

// The ids sorted by the names of their objects in the user's collation without regard to case.
void sortIdsByName(AcDbObjectIdArray& ids);

// The first occurrence of the id removed; nothing when absent.
void removeFirst(AcDbObjectIdArray& ids, const AcDbObjectId& id);

}  // namespace rvscnames
