#pragma once
// The numbers a drawing object is connected to, kept in its extended data of one application: the
// application-name item (1001) followed by one 32-bit integer item (1071) per number, in the order the
// connections were made, without repetition. The semantic and the quantity data share this form; the
// object class says which objects can be connected.
#include <map>

#include "acarray.h"
#include "acutads.h"
#include "dbidar.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace rvnumber_connections {
constexpr int kAppGroup = 1001;
constexpr int kNumberGroup = 1071;

// The numbers of an open object, in order.
inline void numbersOf(const AcDbObject* object, const ACHAR* application, AcArray<int>& numbers) {
  resbuf* chain = object->xData(application);
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == kNumberGroup) numbers.append(static_cast<int>(rb->resval.rlong));
  }
  if (chain) acutRelRb(chain);
}

// Appends the object's numbers (erased objects included); true when the list is not empty afterwards.
template <class Connectable>
bool connectedNumbers(const AcDbObjectId& id, const ACHAR* application, AcArray<int>& numbers) {
  AcDbObjectPointer<Connectable> object(id, AcDb::kForRead, true);
  if (object.openStatus() == Acad::eOk) numbersOf(object.object(), application, numbers);
  return !numbers.isEmpty();
}

template <class Connectable>
bool isConnected(const AcDbObjectId& id, const ACHAR* application, int number) {
  AcArray<int> numbers;
  connectedNumbers<Connectable>(id, application, numbers);
  return numbers.contains(number);
}

// Adds the number after the others and attaches the reactor; false when the object holds the number
// already or cannot be opened for write.
template <class Connectable>
bool connect(const AcDbObjectId& id, const ACHAR* application, int number, AcDbObjectReactor* reactor) {
  if (isConnected<Connectable>(id, application, number)) return false;
  AcDbObjectPointer<Connectable> object(id, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return false;
  resbuf* chain = object->xData(application);
  if (!chain) {
    acdbRegApp(application, object->database());
    chain = acutBuildList(kAppGroup, application, 0);
  }
  resbuf* last = chain;
  while (last->rbnext) last = last->rbnext;
  last->rbnext = acutBuildList(kNumberGroup, static_cast<int32_t>(number), 0);
  object->setXData(chain);
  acutRelRb(chain);
  if (reactor) object->addReactor(reactor);
  return true;
}

// Removes the first item holding the number; false when there is none or the object cannot be opened
// for write. The reactor stays attached.
template <class Connectable>
bool disconnect(const AcDbObjectId& id, const ACHAR* application, int number) {
  AcDbObjectPointer<Connectable> object(id, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return false;
  resbuf* chain = object->xData(application);
  if (!chain) return false;
  bool removed = false;
  for (resbuf* prev = chain; prev->rbnext; prev = prev->rbnext) {
    resbuf* rb = prev->rbnext;
    if (rb->restype != kNumberGroup || rb->resval.rlong != number) continue;
    prev->rbnext = rb->rbnext;
    rb->rbnext = nullptr;
    acutRelRb(rb);
    removed = true;
    break;
  }
  if (removed) object->setXData(chain);
  acutRelRb(chain);
  return removed;
}

// Attaches the reactor to each object that can be opened (erased ones are left out). An object keeps
// a reactor once however often it is added.
inline void attachReactor(const AcDbObjectIdArray& ids, AcDbObjectReactor* reactor) {
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() == Acad::eOk) object->addReactor(reactor);
  }
}

// Copies the host has made but not yet appended, each with the object it was copied from: a copy's
// values are taken from its source when the copy is appended.
class CopySources {
public:
  void remember(const AcDbObject* copy, const AcDbObjectId& source) { mSources[copy] = source; }
  // The source of the copy (null when it is none), forgotten from then on.
  AcDbObjectId take(const AcDbObject* copy) {
    const auto found = mSources.find(copy);
    if (found == mSources.end()) return AcDbObjectId::kNull;
    const AcDbObjectId source = found->second;
    mSources.erase(found);
    return source;
  }

  void forget(const AcDbObject* copy) { mSources.erase(copy); }
  bool isPending(const AcDbObject* copy) const { return mSources.count(copy) > 0; }

private:
  std::map<const AcDbObject*, AcDbObjectId> mSources;
};
}  // namespace rvnumber_connections
