#pragma once
// A dynamic dimension shown while a grip is hovered or hot: the dimension entity to show, the entity
// that owns it, what the user may do with it (flags) and the callback that applies a typed value.
// The dimension data does not own its dimension: whoever deletes the data deletes the dimension.
#include "dbgrip.h"
#include "gevec3d.h"

class AcDbDimension;
class AcDbEntity;

// Applies a value typed into the dimension to the entity (open for write); returns the offset the
// host is to apply to the hot grips instead of the one it had.
typedef AcGeVector3d (*DimDataSetValueFuncPtr)(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                               const AcGeVector3d& offset);

class AcDbDimData {
public:
  enum DimDataFlags {
    kDimEditable = 0x1,
    kDimInvisible = 0x2,
    kDimFocal = 0x4,
    kDimHideIfValueIsZero = 0x8,
    kDimEmptyData = 0x10,
    kDimResultantLength = 0x20,
    kDimDeltaLength = 0x40,
    kDimResultantAngle = 0x80,
    kDimDeltaAngle = 0x100,
    kDimRadius = 0x200,
    kDimCustomValue = 0x400,
    kDimConstrain = 0x800,
    kDimCustomString = 0x1000
  };

  AcDbDimData() = default;
  explicit AcDbDimData(AcDbDimension* dimension, DimDataSetValueFuncPtr setValue = nullptr, unsigned int bitFlags = 0,
                       void* appData = nullptr)
      : mDimension(dimension), mSetValue(setValue), mFlags(bitFlags), mAppData(appData) {}

  AcDbDimension* dimension() const { return mDimension; }
  void setDimension(AcDbDimension* dimension) { mDimension = dimension; }
  AcDbObjectId ownerId() const { return mOwner; }
  void setOwnerId(const AcDbObjectId& owner) { mOwner = owner; }
  unsigned int bitFlags() const { return mFlags; }
  void setBitFlags(unsigned int flags) { mFlags = flags; }
  void* appData() const { return mAppData; }
  void setAppData(void* appData) { mAppData = appData; }
  DimDataSetValueFuncPtr dimSetFunc() const { return mSetValue; }
  void setDimSetFunc(DimDataSetValueFuncPtr f) { mSetValue = f; }

  bool isDimFocal() const { return flag(kDimFocal); }
  void setDimFocal(bool on) { setFlag(kDimFocal, on); }
  bool isDimEditable() const { return flag(kDimEditable); }
  void setDimEditable(bool on) { setFlag(kDimEditable, on); }
  bool isDimInvisible() const { return flag(kDimInvisible); }
  void setDimInvisible(bool on) { setFlag(kDimInvisible, on); }
  bool isDimHideIfValueIsZero() const { return flag(kDimHideIfValueIsZero); }
  void setDimHideIfValueIsZero(bool on) { setFlag(kDimHideIfValueIsZero, on); }
  bool isDimRadius() const { return flag(kDimRadius); }
  void setDimRadius(bool on) { setFlag(kDimRadius, on); }

private:
  bool flag(unsigned int bit) const { return (mFlags & bit) != 0; }
  void setFlag(unsigned int bit, bool on) { mFlags = on ? (mFlags | bit) : (mFlags & ~bit); }

  AcDbDimension* mDimension = nullptr;
  AcDbObjectId mOwner;
  DimDataSetValueFuncPtr mSetValue = nullptr;
  unsigned int mFlags = 0;
  void* mAppData = nullptr;
};
