#pragma once
// RvRsObject: the base of records owned by a database object (components, segments, parameters ...).
// A record is not a database object itself: its accessors check the open state of its owner, so that
// it is read only while the owner is open and changed only while the owner is open for write, and the
// change is recorded for undo as a change of the owner. A record without an owner passes both checks.
class AcDbObject;

class RvRsObject {
public:
  explicit RvRsObject(AcDbObject* owner = nullptr);
  RvRsObject(const RvRsObject& other);
  virtual ~RvRsObject();
  // Copies the base part, the owner link included.
  RvRsObject& operator=(const RvRsObject& other);

  AcDbObject* ownerDbObject() const { return mOwner; }

  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Records holding further records override it to pass the owner on.
  virtual void setOwnerDbObject(AcDbObject* owner);

private:
  AcDbObject* mOwner = nullptr;
};
