// The plain option accessors of the profile: stored and returned as given, nothing recomputed.
#include "RvDbProfile.h"

// Each entry of the included list expands into a getter and a setter. NAME serves as both the
// getter and the field of mF, so a new option needs a field and a getter of the same name. The
// setter calls assertWriteEnabled() before it assigns, because that call also records undo for the
// object and must see the old state.
#define RVPF_PROFILE_OPTION(TYPE, NAME, SETTER) \
  TYPE RvDbProfile::NAME() const {              \
    assertReadEnabled();                        \
    return mF.NAME;                             \
  }                                             \
  void RvDbProfile::SETTER(const TYPE& value) { \
    assertWriteEnabled();                       \
    mF.NAME = value;                            \
  }
#include "RvDbProfileOptionValues.inc"
#undef RVPF_PROFILE_OPTION

void RvDbProfile::setOffsetStartStation(double station) {
  assertWriteEnabled();
  mF.offsetStartStation = station;
}
void RvDbProfile::setOffsetEndStation(double station) {
  assertWriteEnabled();
  mF.offsetEndStation = station;
}
void RvDbProfile::setStartPVIDescription(const CString& text) {
  assertWriteEnabled();
  mF.startPVIDescription = text;
}
void RvDbProfile::setEndPVIDescription(const CString& text) {
  assertWriteEnabled();
  mF.endPVIDescription = text;
}
void RvDbProfile::setMidPVIDescription(const CString& text) {
  assertWriteEnabled();
  mF.midPVIDescription = text;
}
void RvDbProfile::setSkipUserPVIDescription(bool skip) {
  assertWriteEnabled();
  mF.skipUserPVIDescription = skip;
}

bool RvDbProfile::isAddPointsFixingTable() const {
  assertReadEnabled();
  return mF.isAddPointsFixingTable;
}
Adesk::Int32 RvDbProfile::tableFixingNumber() const {
  assertReadEnabled();
  return mF.tableFixingNumber;
}
// Flag and number are stored together in one write. The number is kept even when add is false, so
// tableFixingNumber() means something only while isAddPointsFixingTable() is true.
void RvDbProfile::setIsAddPointsFixingTable(bool add, Adesk::Int32 number) {
  assertWriteEnabled();
  mF.isAddPointsFixingTable = add;
  mF.tableFixingNumber = number;
}
double RvDbProfile::rangeStartStation() const {
  assertReadEnabled();
  return mF.rangeStartStation;
}
double RvDbProfile::rangeEndStation() const {
  assertReadEnabled();
  return mF.rangeEndStation;
}
// The two stations are stored in the order given, neither swapped nor compared, so the caller
// decides which is the start.
void RvDbProfile::setRangeStation(double startStation, double endStation) {
  assertWriteEnabled();
  mF.rangeStartStation = startStation;
  mF.rangeEndStation = endStation;
}
Adesk::Int32 RvDbProfile::outBorderMode() const {
  assertReadEnabled();
  return mF.outBorderMode;
}
void RvDbProfile::setOutBorderMode(Adesk::Int32 mode) {
  assertWriteEnabled();
  // The mode is kept in one byte, so only 0 to 255 come back unchanged from outBorderMode(): 3
  // stays 3, while 260 is stored as 4.
  mF.outBorderMode = static_cast<Adesk::UInt8>(mode & 0xFF);
}
bool RvDbProfile::isAddPointsByStep() const {
  assertReadEnabled();
  return mF.isAddPointsByStep;
}
double RvDbProfile::pointsStep() const {
  assertReadEnabled();
  return mF.pointsStep;
}
// The step is stored whether or not add is set, so read pointsStep() together with
// isAddPointsByStep().
void RvDbProfile::setIsAddPointsByStep(bool add, double step) {
  assertWriteEnabled();
  mF.isAddPointsByStep = add;
  mF.pointsStep = step;
}
bool RvDbProfile::isAddPointsVGP() const {
  assertReadEnabled();
  return mF.isAddPointsVGP;
}
Adesk::Int32 RvDbProfile::profileVGPNumber() const {
  assertReadEnabled();
  return mF.profileVGPNumber;
}
void RvDbProfile::setIsAddPointsVGP(bool add, Adesk::Int32 number) {
  assertWriteEnabled();
  mF.isAddPointsVGP = add;
  mF.profileVGPNumber = number;
}
bool RvDbProfile::isRoundElevation() const {
  assertReadEnabled();
  return mF.isRoundElevation;
}
Adesk::Int32 RvDbProfile::roundPrecitionElevation() const {
  assertReadEnabled();
  return mF.roundPrecitionElevation;
}
void RvDbProfile::setIsRoundElevation(bool round, Adesk::Int32 precision) {
  assertWriteEnabled();
  mF.isRoundElevation = round;
  // Kept in one byte like the border mode: a precision from 0 to 255 survives, higher bits are
  // dropped.
  mF.roundPrecitionElevation = static_cast<Adesk::UInt8>(precision & 0xFF);
}
