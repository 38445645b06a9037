#pragma once
// RvCrOwnedList: an ordered list of records that owns them, shown to the host-shaped interfaces as the
// array of pointers those interfaces hand out. Records come in as std::unique_ptr (or, where an
// interface passes ownership with a raw pointer, are adopted at that call), leave the list as
// std::unique_ptr, and are deleted with it. Handing the whole list over to another owner empties it
// without deleting anything.
#include <memory>
#include <utility>

#include "acarray.h"

template <class T>
class RvCrOwnedList {
public:
  RvCrOwnedList() = default;
  explicit RvCrOwnedList(int growLength) : mItems(0, growLength) {}
  RvCrOwnedList(const RvCrOwnedList&) = delete;
  RvCrOwnedList& operator=(const RvCrOwnedList&) = delete;
  ~RvCrOwnedList() { clear(); }

  // The records in order, still owned here.
  const AcArray<T*>& items() const { return mItems; }
  // For an interface that hands the array out to be changed: what is put into it belongs to the list.
  AcArray<T*>& items() { return mItems; }
  int length() const { return mItems.length(); }
  bool isEmpty() const { return mItems.isEmpty(); }
  T* operator[](int index) const { return mItems[index]; }
  T* first() const { return mItems.first(); }
  T* last() const { return mItems.last(); }
  T* const* begin() const { return mItems.asArrayPtr(); }
  T* const* end() const { return mItems.asArrayPtr() + mItems.length(); }

  T* append(std::unique_ptr<T> item) {
    T* held = item.release();
    mItems.append(held);
    return held;
  }
  // Takes a record that a host-shaped interface handed over with a raw pointer.
  T* adopt(T* item) {
    mItems.append(item);
    return item;
  }
  T* insertAt(int index, std::unique_ptr<T> item) {
    T* held = item.release();
    mItems.insertAt(index, held);
    return held;
  }
  // The record at the index is deleted and the new one takes its place.
  void replaceAt(int index, std::unique_ptr<T> item) {
    std::unique_ptr<T> old(mItems[index]);
    mItems[index] = item.release();
  }
  // Out of the list; the caller owns it.
  std::unique_ptr<T> take(int index) {
    std::unique_ptr<T> taken(mItems[index]);
    mItems.removeAt(index);
    return taken;
  }
  void erase(int index) { take(index); }
  // Deletes every record, the last first.
  void clear() {
    while (!mItems.isEmpty()) {
      std::unique_ptr<T> last(mItems.last());
      mItems.removeLast();
    }
  }
  // Empties the list without deleting: what it held belongs to the one it was handed to.
  void releaseAll() { mItems.setLogicalLength(0).setPhysicalLength(0); }
  void swap(RvCrOwnedList& other) { std::swap(mItems, other.mItems); }
  // Takes every record of the other list at the end of this one.
  void appendAll(RvCrOwnedList& other) {
    mItems.append(other.mItems);
    other.releaseAll();
  }

private:
  AcArray<T*> mItems;
};
