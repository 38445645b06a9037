#pragma once
// RvScViewRecord<Record>: what the records a section view labels share (its alignment marks, intertrack
// dimensions and projections): a name and a description, whether it is shown and the label style that
// labels it; RvScPlacedRecord<Record> adds the (offset, elevation) point of the view where the record
// stands.
// RvScViewRecordSet<Set, Record>: the list of one kind of those records a view owns, looked up by index and
// name, each record answering to the list's owner; RvScNumberedRecordSet adds the numbers given 1, 2, 3, ...
// as records are appended and never given again. A copy of a record or list answers to no owner and an
// assignment keeps the owner, so that the kinds' own copies and assignments are the defaults over their
// fields. None is a class of the drawing; each files itself. What each needs of its Record and Set is
// stated by one concept of rvscrecord (ViewRecordOf, PlacedRecordOf, RecordSetOf, NumberedRecordSetOf); a
// record keeps its fields in mFields and befriends rvscrecord::Access.
#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

#include "RvRsObject.h"
#include "RvScRecordList.h"
#include "RvScTypes.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"

namespace rvscrecord {
// What the records' templates reach of a record: its fields.
struct Access {
  template <class Record>
  static auto fields(Record& record) -> decltype((record.mFields)) {
    return record.mFields;
  }
};
template <class Record>
concept HasFields = requires(Record& record) {
  Access::fields(record);
};
template <class Record>
using FieldsOf = std::remove_reference_t<decltype(Access::fields(std::declval<Record&>()))>;

// The fields of every record: its name, description, visibility and label style; copied by assignment, as
// the records' assignments take them whole.
template <class Fields>
concept ViewRecordFields = std::is_copy_assignable_v<Fields> && requires(Fields& f) {
  { f.name } -> std::same_as<CString&>;
  { f.description } -> std::same_as<CString&>;
  { f.visibility } -> std::same_as<bool&>;
  { f.labelStyleId } -> std::same_as<AcDbObjectId&>;
};
// A placed record's fields add the (offset, elevation) point.
template <class Fields>
concept PlacedRecordFields = ViewRecordFields<Fields> && requires(Fields& f) {
  { f.position } -> std::same_as<AcGePoint2d&>;
};
template <class Record>
concept ViewRecordKind = HasFields<Record> && ViewRecordFields<FieldsOf<Record>>;
template <class Record>
concept PlacedRecordKind = HasFields<Record> && PlacedRecordFields<FieldsOf<Record>>;
// A record a list holds: copied, named, answering to the list's owner and filed by itself.
template <class Record>
concept ListedRecord = std::copy_constructible<Record> &&
    requires(Record& record, const Record& named, AcDbObject* owner, AcDbDwgFiler* filer) {
  { named.name() } -> std::convertible_to<CString>;
  record.setOwnerDbObject(owner);
  record.dwgOutFields(filer);
  { record.dwgInFields(filer) } -> std::same_as<Acad::ErrorStatus>;
};
// A record a numbered list holds keeps its number in its fields.
template <class Record>
concept NumberedRecord = ListedRecord<Record> && HasFields<Record> && requires(Record& record) {
  { Access::fields(record).number } -> std::same_as<Adesk::Int32&>;
};
// A numbered list removes a record by index, as its own removeAt does (false outside the list).
template <class Set>
concept NumberedSet = requires(Set& set, int index) {
  { set.removeAt(index) } -> std::same_as<bool>;
};
// The record or list derives from the base it hands itself to: the base's casts of itself to the record or
// list rely on it.
template <class Derived, class Base>
concept HandsItselfTo = std::derived_from<Derived, Base>;

// Everything each template needs of its record or list, as its constructor checks it (in its body, where
// the record or list is complete): a record's fields and its deriving from its base; a list's records and
// its deriving from its base; a numbered list's records, its removal and its deriving from its base.
template <class Record, class Base>
concept ViewRecordOf = ViewRecordKind<Record> && HandsItselfTo<Record, Base>;
template <class Record, class Base>
concept PlacedRecordOf = PlacedRecordKind<Record> && HandsItselfTo<Record, Base>;
template <class Set, class Record, class Base>
concept RecordSetOf = ListedRecord<Record> && HandsItselfTo<Set, Base>;
template <class Set, class Record, class Base>
concept NumberedRecordSetOf = NumberedRecord<Record> && NumberedSet<Set> && HandsItselfTo<Set, Base>;
}  // namespace rvscrecord

template <class Record>
class RvScPlacedRecord;

template <class Record>
class RvScViewRecord : public RvRsObject {
public:
  CString name() const { return read().name; }
  CString description() const { return read().description; }
  void setDescription(const CString& description) { write().description = description; }
  bool visibility() const { return read().visibility; }
  void setVisibility(bool visible) { write().visibility = visible; }
  AcDbObjectId labelStyleId() const { return read().labelStyleId; }
  void setLabelStyleId(const AcDbObjectId& id) { write().labelStyleId = id; }

private:
  // Only Record itself (or the placed record's base of Record) derives from the base of its own kind: a
  // class deriving from the base of another record does not compile, since the base would read and write
  // it as that record (read, write).
  friend Record;
  friend class RvScPlacedRecord<Record>;
  // The needs are checked in the constructor's body, which is compiled where the record's constructor is
  // defined and so the record complete (a constraint would be weighed where the record is still being
  // declared); the needs tests put the same concept to records that lack one.
  explicit RvScViewRecord(AcDbObject* owner) : RvRsObject(owner) {
    static_assert(rvscrecord::ViewRecordOf<Record, RvScViewRecord>, "a view record lacks what its base needs of it");
  }
  RvScViewRecord(const RvScViewRecord&) : RvRsObject(nullptr) {}
  RvScViewRecord& operator=(const RvScViewRecord& other) {
    if (this != &other) assertWriteEnabled();
    return *this;
  }

protected:
  // The text unless it is empty or equal to the stored one without regard to case; false, nothing
  // changed, then.
  static bool storeNewName(CString& stored, const CString& name) {
    if (name.IsEmpty() || stored.CompareNoCase(name) == 0) return false;
    stored = name;
    return true;
  }
  // The record's name by that rule, also refused when a record of the list (the owner view's) holds it.
  template <class List>
  bool storeUniqueName(const CString& name, const List* list) {
    auto& fields = write();
    if (name.IsEmpty() || fields.name.CompareNoCase(name) == 0) return false;
    if (list != nullptr && list->contains(name)) return false;
    fields.name = name;
    return true;
  }

  const auto& read() const {
    assertReadEnabled();
    return rvscrecord::Access::fields(static_cast<const Record&>(*this));
  }
  auto& write() {
    assertWriteEnabled();
    return rvscrecord::Access::fields(static_cast<Record&>(*this));
  }
};

template <class Record>
class RvScPlacedRecord : public RvScViewRecord<Record> {
public:
  // (offset, elevation) in the view.
  AcGePoint2d position() const { return this->read().position; }
  void setPosition(const AcGePoint2d& position) { this->write().position = position; }
  double offset() const { return position().x; }
  void setOffset(double offset) { this->write().position.x = offset; }
  double elevation() const { return position().y; }
  void setElevation(double elevation) { this->write().position.y = elevation; }
  // Neither offset nor elevation is -1e20.
  bool isValid() const {
    const AcGePoint2d at = position();
    return at.x != RvSc::kNoValue && at.y != RvSc::kNoValue;
  }

private:
  // Only Record itself derives from the base of its own kind, as for RvScViewRecord.
  friend Record;
  explicit RvScPlacedRecord(AcDbObject* owner) : RvScViewRecord<Record>(owner) {
    static_assert(rvscrecord::PlacedRecordOf<Record, RvScPlacedRecord>,
                  "a placed record lacks what its base needs of it");
  }
};

template <class Set, class Record>
class RvScViewRecordSet : public RvRsObject {
public:
  int count() const {
    assertReadEnabled();
    return static_cast<int>(mRecords.size());
  }
  // Null outside the list.
  Record* at(int index) const {
    assertReadEnabled();
    return rvsclist::at(mRecords, index);
  }
  // A record has the name, without regard to case; never an empty one.
  bool contains(const CString& name) const {
    assertReadEnabled();
    return rvsclist::containsName(mRecords, name);
  }
  // The name when no record has it, else the name with " (n)" for the first free n from 1.
  CString nextName(const CString& name) const {
    assertReadEnabled();
    return rvsclist::nextName(mRecords, name);
  }
  // Deletes the record; false outside the list.
  bool removeAt(int index) {
    assertWriteEnabled();
    if (rvsclist::at(mRecords, index) == nullptr) return false;
    mRecords.erase(mRecords.begin() + index);
    return true;
  }
  void removeAll() {
    assertWriteEnabled();
    mRecords.clear();
  }
  // Gives the list and every record the owner.
  void setOwnerDbObject(AcDbObject* owner) override {
    RvRsObject::setOwnerDbObject(owner);
    rvsclist::giveOwner(mRecords, owner);
  }

protected:
  explicit RvScViewRecordSet(AcDbObject* owner) : RvRsObject(owner) {
    static_assert(rvscrecord::RecordSetOf<Set, Record, RvScViewRecordSet>, "a record list lacks what its base needs");
  }
  // The kind copies the records.
  RvScViewRecordSet(const RvScViewRecordSet&) : RvRsObject(nullptr) {}
  RvScViewRecordSet& operator=(const RvScViewRecordSet&) { return *this; }

  rvsclist::Records<Record> mRecords;
};

template <class Set, class Record>
class RvScNumberedRecordSet : public RvScViewRecordSet<Set, Record> {
public:
  // The first record of the number; null when none has it.
  Record* atNumber(int number) const {
    this->assertReadEnabled();
    const int index = indexOfNumber(number);
    return index < 0 ? nullptr : this->mRecords[static_cast<size_t>(index)].get();
  }
  // Deletes the first record of the number as the set's removeAt does; false when none has it.
  bool removeAtNumber(int number) {
    this->assertWriteEnabled();
    const int index = indexOfNumber(number);
    return index >= 0 && static_cast<Set&>(*this).removeAt(index);
  }
  int nextNumber() const {
    this->assertReadEnabled();
    return mNextNumber;
  }
  // The set takes the record and gives it the next number; false (the record stays the caller's) for null.
  bool append(Record* record) {
    if (record == nullptr) return false;
    this->assertWriteEnabled();
    rvscrecord::Access::fields(*record).number = mNextNumber++;
    record->setOwnerDbObject(this->ownerDbObject());
    this->mRecords.emplace_back(record);
    return true;
  }

protected:
  explicit RvScNumberedRecordSet(AcDbObject* owner) : RvScViewRecordSet<Set, Record>(owner) {
    static_assert(rvscrecord::NumberedRecordSetOf<Set, Record, RvScNumberedRecordSet>,
                  "a numbered record list lacks what its base needs");
  }
  RvScNumberedRecordSet(const RvScNumberedRecordSet& other) : RvScViewRecordSet<Set, Record>(other) {
    assignNumbered(other);
  }
  RvScNumberedRecordSet& operator=(const RvScNumberedRecordSet& other) {
    if (this != &other) assignNumbered(other);
    return *this;
  }

  // The next number and copies of the records, numbers kept, each answering to this set's owner.
  void assignNumbered(const RvScNumberedRecordSet& other) {
    mNextNumber = other.mNextNumber;
    rvsclist::copyInto(this->mRecords, other.mRecords, this->ownerDbObject());
  }
  // The next number, the count and the records.
  void writeNumbered(AcDbDwgFiler* filer) const {
    filer->writeInt32(mNextNumber);
    rvsclist::write(filer, this->mRecords);
  }
  // The version, then what writeNumbered writes; the filer's status.
  Acad::ErrorStatus writeNumberedSet(AcDbDwgFiler* filer, Adesk::UInt32 version) const {
    this->assertReadEnabled();
    if (const Acad::ErrorStatus es = filer->writeUInt32(version); es != Acad::eOk) return es;
    writeNumbered(filer);
    return filer->filerStatus();
  }
  // Reads what writeNumberedSet wrote in the version `current`: a newer version gives kNewerVersion, an
  // older one reads nothing more (the filer's status); the records are made by make.
  template <class Make>
  Acad::ErrorStatus readNumberedSet(AcDbDwgFiler* filer, Adesk::UInt32 current, Make&& make) {
    this->assertWriteEnabled();
    return rvscfile::readVersioned(filer, current, current,
                                   [&](rvscfile::Reader& in, Adesk::UInt32) { return readNumbered(in, make); });
  }
  // Reads what writeNumbered wrote, the records made by make; the set is taken only when all of it read.
  template <class Make>
  Acad::ErrorStatus readNumbered(rvscfile::Reader& in, Make&& make) {
    Adesk::Int32 next = 1;
    rvsclist::Records<Record> records;
    in.read(next);
    rvsclist::read(in, records, make);
    if (!in.ok()) return in.status();
    // A damaged next number never gives a number a read record has.
    for (const auto& record : records) next = std::max(next, rvscrecord::Access::fields(*record).number + 1);
    mNextNumber = next;
    this->mRecords = std::move(records);
    rvsclist::giveOwner(this->mRecords, this->ownerDbObject());
    return Acad::eOk;
  }

private:
  int indexOfNumber(int number) const {
    for (size_t i = 0; i < this->mRecords.size(); ++i) {
      if (rvscrecord::Access::fields(*this->mRecords[i]).number == number) return static_cast<int>(i);
    }
    return -1;
  }

  Adesk::Int32 mNextNumber = 1;
};
