/*
 * Holds the settings of one kind of profile label, the minor generators below it and the label
 * overrides stored by key, and files the settings in the drawing. Minors are owned by their major
 * and carry its address and database owner, so every route by which they arrive goes through
 * adoptMinor. Accessors assert read or write access before touching the data. Filing writes a
 * version number and then the fields in a fixed order that the reader follows, with each minor
 * nested as a full record. Reading collects the settings and minors in local copies and puts them
 * in place once the whole record has been read.
 */
#include "RvRsProfileGenerator.h"

#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvPfFiling.h"

namespace {
// Buckets of the override map, reserved with its first entry: most generators never hold one.
constexpr size_t kRvpfOverrideBuckets = 1000;
// Stored versions that added the work-point rows, the extremum flags and the curve PVI flag.
constexpr Adesk::UInt32 kRvpfGeneratorVersionWorkPoints = 2;
// A version 2 record goes straight from the station-data flag to the work elevation style flag.
// Reading the two extremum flags from it would shift every later field.
constexpr Adesk::UInt32 kRvpfGeneratorVersionExtremum = 3;
// The flag added by this version stands last, so an older record simply ends after the three style
// ids.
constexpr Adesk::UInt32 kRvpfGeneratorVersionCurvePVI = 4;
}  // namespace

// Assigning a fresh context resets every field at once, so nothing of the previous layout pass
// remains.
void RvRsProfileGenerator::clearLayout(ProfileLabelContext& context) { context = ProfileLabelContext(); }

RvRsProfileGenerator::RvRsProfileGenerator(AcDbObject* owner) : RvRsLabelGenerator(owner) {}

// Starts as an empty generator without an owner and lets the assignment do the copying, so both
// ways of copying follow the same rules.
RvRsProfileGenerator::RvRsProfileGenerator(const RvRsProfileGenerator& other) : RvRsProfileGenerator(nullptr) {
  *this = other;
}

RvRsProfileGenerator::~RvRsProfileGenerator() = default;

RvRsProfileGenerator& RvRsProfileGenerator::operator=(const RvRsProfileGenerator& other) {
  // Passes adoptMinor along because a copied minor must point to this generator as its major and
  // not to the one it was copied from.
  return assignWithMinors(*this, other, &RvRsProfileGenerator::mData, &RvRsProfileGenerator::mMinors,
                          &RvRsProfileGenerator::adoptMinor);
}

// Gives the minor this generator's database owner and a plain pointer back to it. The pointer does
// not own anything and is valid as long as this generator stays at its address.
void RvRsProfileGenerator::adoptMinor(RvRsProfileGenerator& minor) {
  minor.setOwnerDbObject(ownerDbObject());
  minor.mMajorGenerator = this;
}

// ---- accessors ----

RvRsProfileGenerator::GeneratorType RvRsProfileGenerator::generatorType() const {
  assertReadEnabled();
  // The stored number is cast without a range check. The reader keeps a kind beyond the known
  // range, so a switch over the result needs a default case.
  return static_cast<GeneratorType>(mData.generatorType);
}
void RvRsProfileGenerator::setGeneratorType(GeneratorType type) {
  assertWriteEnabled(true, true);
  mData.generatorType = type;
}

CString RvRsProfileGenerator::generatorName() const {
  assertReadEnabled();
  switch (mData.generatorType) {
    case kStationMajor: return u"Главные пикеты";
    // The leading spaces are part of the returned name, so code comparing or showing names has to
    // reckon with them.
    case kStationMinor: return u"     Вспомогательные пикеты";
    case kPVI: return u"Точки перелома профиля";
    case kTangent: return u"Прямые";
    case kCurveCrest: return u"Выпуклые кривые";
    case kCurveSag: return u"Вогнутые кривые";
    case kHGP: return u"Точки горизонтальной геометрии";
    case kVGPPositive: return u"Точки вертикальной геометрии (+)";
    case kVGPNegative: return u"Точки вертикальной геометрии (-)";
    case kStationData: return u"Пикетажные данные";
    case kWorkElevation: return u"Рабочие отметки";
    case kStartEnd: return u"Точки начала и конца профиля";
    // A kind beyond the known ones, which a drawing may bring, has an empty name.
    default: return CString();
  }
}

RvRsProfileGenerator::DimensionType RvRsProfileGenerator::dimensionType() const {
  assertReadEnabled();
  return static_cast<DimensionType>(mData.dimensionType);
}
void RvRsProfileGenerator::setDimensionType(DimensionType type) {
  assertWriteEnabled(true, true);
  mData.dimensionType = type;
}
double RvRsProfileGenerator::dimensionValue() const {
  assertReadEnabled();
  return mData.dimensionValue;
}
void RvRsProfileGenerator::setDimensionValue(double value) {
  assertWriteEnabled(true, true);
  mData.dimensionValue = value;
}
double RvRsProfileGenerator::reservedValue() const {
  assertReadEnabled();
  return mData.reservedValue;
}
void RvRsProfileGenerator::setReservedValue(double value) {
  assertWriteEnabled(true, true);
  mData.reservedValue = value;
}
CString RvRsProfileGenerator::stationDataName() const {
  assertReadEnabled();
  return mData.stationDataName;
}
void RvRsProfileGenerator::setStationDataName(const CString& name) {
  assertWriteEnabled(true, true);
  mData.stationDataName = name;
}
AcDbObjectId RvRsProfileGenerator::profile() const {
  assertReadEnabled();
  // The id is checked when it is asked for, not when it is set. Filing writes the stored id
  // itself, so this check does not alter what is saved.
  return rvpffile::idIfOpensAs(mData.otherProfileId, u"RvDbProfile");
}
void RvRsProfileGenerator::setProfile(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.otherProfileId = id;
}

// The flag accessors below share this getter and the setter after it through a pointer to member,
// which keeps the access assertion in one place.
bool RvRsProfileGenerator::flag(bool Data::*field) const {
  assertReadEnabled();
  return mData.*field;
}
void RvRsProfileGenerator::setFlag(bool Data::*field, bool value) {
  assertWriteEnabled(true, true);
  mData.*field = value;
}

// A new flag of this kind needs more than an accessor pair: it must also be written in
// dwgOutFields and read at the same position in readWorkPoints, behind a version test so that
// older records still read correctly.
bool RvRsProfileGenerator::workPointStart() const { return flag(&Data::workPointStart); }
void RvRsProfileGenerator::setWorkPointStart(bool value) { setFlag(&Data::workPointStart, value); }
bool RvRsProfileGenerator::workPointEnd() const { return flag(&Data::workPointEnd); }
void RvRsProfileGenerator::setWorkPointEnd(bool value) { setFlag(&Data::workPointEnd, value); }
bool RvRsProfileGenerator::workPointKilometre() const { return flag(&Data::workPointKilometre); }
void RvRsProfileGenerator::setWorkPointKilometre(bool value) { setFlag(&Data::workPointKilometre, value); }
bool RvRsProfileGenerator::workPointStationMajor() const { return flag(&Data::workPointStationMajor); }
void RvRsProfileGenerator::setWorkPointStationMajor(bool value) { setFlag(&Data::workPointStationMajor, value); }
bool RvRsProfileGenerator::workPointStationMinor() const { return flag(&Data::workPointStationMinor); }
void RvRsProfileGenerator::setWorkPointStationMinor(bool value) { setFlag(&Data::workPointStationMinor, value); }
bool RvRsProfileGenerator::workPointPVIProfile1() const { return flag(&Data::workPointPVIProfile1); }
void RvRsProfileGenerator::setWorkPointPVIProfile1(bool value) { setFlag(&Data::workPointPVIProfile1, value); }
bool RvRsProfileGenerator::workPointPVIProfile2() const { return flag(&Data::workPointPVIProfile2); }
void RvRsProfileGenerator::setWorkPointPVIProfile2(bool value) { setFlag(&Data::workPointPVIProfile2, value); }
bool RvRsProfileGenerator::workPointVGProfile1() const { return flag(&Data::workPointVGProfile1); }
void RvRsProfileGenerator::setWorkPointVGProfile1(bool value) { setFlag(&Data::workPointVGProfile1, value); }
bool RvRsProfileGenerator::workPointVGProfile2() const { return flag(&Data::workPointVGProfile2); }
void RvRsProfileGenerator::setWorkPointVGProfile2(bool value) { setFlag(&Data::workPointVGProfile2, value); }
bool RvRsProfileGenerator::workPointStationData() const { return flag(&Data::workPointStationData); }
void RvRsProfileGenerator::setWorkPointStationData(bool value) { setFlag(&Data::workPointStationData, value); }
bool RvRsProfileGenerator::workPointIntersect() const { return flag(&Data::workPointIntersect); }
void RvRsProfileGenerator::setWorkPointIntersect(bool value) { setFlag(&Data::workPointIntersect, value); }
bool RvRsProfileGenerator::workPointExtremumProfile1() const { return flag(&Data::workPointExtremumProfile1); }
void RvRsProfileGenerator::setWorkPointExtremumProfile1(bool value) {
  setFlag(&Data::workPointExtremumProfile1, value);
}
bool RvRsProfileGenerator::workPointExtremumProfile2() const { return flag(&Data::workPointExtremumProfile2); }
void RvRsProfileGenerator::setWorkPointExtremumProfile2(bool value) {
  setFlag(&Data::workPointExtremumProfile2, value);
}
bool RvRsProfileGenerator::useWorkElevationStyles() const { return flag(&Data::useWorkElevationStyles); }
void RvRsProfileGenerator::setUseWorkElevationStyles(bool value) { setFlag(&Data::useWorkElevationStyles, value); }
// Filed from version 4 on. After reading an older record it keeps the value the generator had
// before.
bool RvRsProfileGenerator::showPVILabelInCurve() const { return flag(&Data::showPVILabelInCurve); }
void RvRsProfileGenerator::setShowPVILabelInCurve(bool value) { setFlag(&Data::showPVILabelInCurve, value); }

// The three style ids are filed as hard pointers, which keep the styles from being purged; the
// other profile is a soft pointer and gets no such protection.
AcDbObjectId RvRsProfileGenerator::stylePositive() const {
  assertReadEnabled();
  return mData.stylePositive;
}
void RvRsProfileGenerator::setStylePositive(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.stylePositive = id;
}
AcDbObjectId RvRsProfileGenerator::styleNegative() const {
  assertReadEnabled();
  return mData.styleNegative;
}
void RvRsProfileGenerator::setStyleNegative(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.styleNegative = id;
}
AcDbObjectId RvRsProfileGenerator::styleZero() const {
  assertReadEnabled();
  return mData.styleZero;
}
void RvRsProfileGenerator::setStyleZero(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mData.styleZero = id;
}

// ---- minor generators ----

int RvRsProfileGenerator::minorCount() const {
  assertReadEnabled();
  return int(mMinors.size());
}

// Takes ownership: after a successful call the caller must not delete the generator or append it
// to another one. A refused pointer stays with the caller.
void RvRsProfileGenerator::minorAppend(RvRsProfileGenerator* generator) {
  assertWriteEnabled(true, true);
  // A generator that owned itself would be destroyed twice, and filing it would recurse without
  // end.
  if (generator == nullptr || generator == this) return;
  adoptMinor(*generator);
  mMinors.emplace_back(generator);
}

// Lends the minor without giving it away. The pointer is good until that minor is removed or the
// list is replaced by a read or an assignment.
RvRsProfileGenerator* RvRsProfileGenerator::minorAt(int index) const {
  assertReadEnabled();
  if (index < 0 || size_t(index) >= mMinors.size()) return nullptr;
  return mMinors[size_t(index)].get();
}

void RvRsProfileGenerator::minorRemoveAt(int index) {
  assertWriteEnabled(true, true);
  if (index < 0 || size_t(index) >= mMinors.size()) return;
  // Erasing destroys the minor, so pointers obtained from minorAt for it become invalid, and later
  // minors move down: after removing 1 of 0, 1, 2 the old 2 is at 1.
  mMinors.erase(mMinors.begin() + index);
}

void RvRsProfileGenerator::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelGenerator::setOwnerDbObject(owner);
  // Minors have to follow a change of owner, and since each passes it on in the same way, the
  // whole tree below gets it.
  for (const auto& minor : mMinors) minor->setOwnerDbObject(owner);
}

// ---- overrides ----

void RvRsProfileGenerator::setOverrideLabel(unsigned key, const RvRsLabel& label) {
  assertWriteEnabled(true, true);
  // The test is for an empty map, so the first entry after removeAll asks for the buckets again.
  if (mOverrideLabels.empty()) mOverrideLabels.reserve(kRvpfOverrideBuckets);
  // Only the label record is kept, without the owner of the caller's copy.
  RvRsLabel copy(label);
  copy.setOwnerDbObject(nullptr);
  // A second record for the same key replaces the first, so there is at most one override for a
  // label.
  mOverrideLabels.insert_or_assign(key, copy);
}

// Returns null when the key has no override. The record still belongs to the map, so copy it
// before changing the map, as moveGripPoint does.
const RvRsLabel* RvRsProfileGenerator::overrideLabel(unsigned key) const {
  assertReadEnabled();
  const auto found = mOverrideLabels.find(key);
  return found == mOverrideLabels.end() ? nullptr : &found->second;
}

int RvRsProfileGenerator::overrideLabelCount() const {
  assertReadEnabled();
  return int(mOverrideLabels.size());
}

void RvRsProfileGenerator::removeAll() {
  assertWriteEnabled(true, true);
  // Drops the overrides of this generator; its minors and their own overrides stay.
  mOverrideLabels.clear();
}

void RvRsProfileGenerator::cleanUp() { assertWriteEnabled(true, true); }

// ---- filing ----

Acad::ErrorStatus RvRsProfileGenerator::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The base record comes first and the version number after it, so that number governs the fields
  // of this class alone.
  if (const Acad::ErrorStatus es = RvRsLabelGenerator::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mData.generatorType);
  filer->writeDouble(mData.reservedValue);
  filer->writeSoftPointerId(mData.otherProfileId);
  filer->writeString(mData.stationDataName);
  filer->writeUInt8(mData.dimensionType);
  filer->writeDouble(mData.dimensionValue);
  // The count goes ahead of the minors so that the reader knows how many records follow.
  filer->writeInt32(Adesk::Int32(mMinors.size()));
  for (const auto& minor : mMinors) {
    // Each minor writes a complete record with its own base fields, version and minors. These lie
    // in the middle of this one, between the dimension value and the flags.
    if (const Acad::ErrorStatus es = minor->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  filer->writeBool(mData.workPointStart);
  filer->writeBool(mData.workPointEnd);
  filer->writeBool(mData.workPointKilometre);
  filer->writeBool(mData.workPointStationMajor);
  filer->writeBool(mData.workPointStationMinor);
  filer->writeBool(mData.workPointPVIProfile1);
  filer->writeBool(mData.workPointPVIProfile2);
  filer->writeBool(mData.workPointVGProfile1);
  filer->writeBool(mData.workPointVGProfile2);
  // The intersection flag stands before the station-data flag in every stored version.
  filer->writeBool(mData.workPointIntersect);
  // readWorkPoints reads these fields in the same order. Swapping two flags would not raise an
  // error on reading, it would exchange their values.
  filer->writeBool(mData.workPointStationData);
  filer->writeBool(mData.workPointExtremumProfile1);
  filer->writeBool(mData.workPointExtremumProfile2);
  filer->writeBool(mData.useWorkElevationStyles);
  filer->writeHardPointerId(mData.stylePositive);
  filer->writeHardPointerId(mData.styleNegative);
  filer->writeHardPointerId(mData.styleZero);
  filer->writeBool(mData.showPVILabelInCurve);
  // The single writes are not checked one by one; the filer's status reports whether any of them
  // failed.
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileGenerator::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  // Depth 0 marks the outermost generator; readMinors raises it by one for each level below.
  return readRecord(filer, 0);
}

Acad::ErrorStatus RvRsProfileGenerator::readRecord(AcDbDwgFiler* filer, int depth) {
  // Copies the base part alone, because the base reader changes this object directly while the
  // fields of this class are first read into local copies.
  const RvRsLabelGenerator before(*this);
  bool newerVersion = false;
  const Acad::ErrorStatus es = readOwnFields(filer, depth, newerVersion);
  // A refused record keeps the base fields it had; a newer one keeps those it brought, as the base
  // record reader does for itself.
  if (es != Acad::eOk && !newerVersion) RvRsLabelGenerator::operator=(before);
  // The status is passed on unchanged, so the caller still sees whether the record was refused or
  // came from a newer version.
  return es;
}

Acad::ErrorStatus RvRsProfileGenerator::readOwnFields(AcDbDwgFiler* filer, int depth, bool& newerVersion) {
  // A failure here leaves newerVersion false, so readRecord puts the earlier base fields back.
  if (const Acad::ErrorStatus es = RvRsLabelGenerator::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  newerVersion = version > kCurrentVersionNumber;
  // The layout of a newer record is unknown, so reading stops before its fields, and the status
  // asks AutoCAD to keep the object as a proxy.
  if (newerVersion) return Acad::eMakeMeProxy;
  // Starts from the present values, so fields that an older version does not hold keep them.
  // Reading a version 1 record leaves all the work-point settings as they were.
  Data read = mData;
  rvpffile::FieldReader in(filer);
  in.u8(read.generatorType);
  // A kind above kStartEnd is noted and kept, not refused, so the rest of the record can still be
  // read.
  if (in.ok() && read.generatorType > kStartEnd) noteKindBeyondRange(filer, read.generatorType);
  in.real(read.reservedValue);
  in.softId(read.otherProfileId, RvDbProfile::desc());
  in.text(read.stationDataName);
  in.u8(read.dimensionType);
  in.real(read.dimensionValue);
  // One check covers the six fields above, and it must come before the minor count is read from
  // the same filer.
  if (!in.ok()) return rvpffile::readFailure(filer);
  Minors minors;
  // Minors stand before the flags in the record, so they are read at this point, into a local list
  // that is discarded if a later step fails.
  if (const Acad::ErrorStatus es = readMinors(filer, minors, depth); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = readWorkPoints(filer, version, read); es != Acad::eOk) return es;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Everything has been read by now. Until this line neither the settings nor the minors have
  // changed, so every earlier return leaves them as they were.
  mData = read;
  mMinors = std::move(minors);
  // The minors were created without an owner or a major, so they are adopted once they are in this
  // generator's list.
  for (const auto& minor : mMinors) adoptMinor(*minor);
  return Acad::eOk;
}

Acad::ErrorStatus RvRsProfileGenerator::readMinors(AcDbDwgFiler* filer, Minors& minors, int depth) {
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvpffile::readCount(filer, count); es != Acad::eOk) return es;
  // Nesting is limited so that a damaged record cannot drive the recursion ever deeper. A
  // generator at the limit is still accepted when its count is 0.
  if (count > 0 && depth >= kMaxMinorDepth) return Acad::eDwgObjectImproperlyRead;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto minor = std::make_unique<RvRsProfileGenerator>(nullptr);
    // One bad minor fails the whole list. If it is of a newer version, its eMakeMeProxy status
    // goes up through the majors, yet their own newerVersion stays false and they restore their
    // base fields.
    if (const Acad::ErrorStatus es = minor->readRecord(filer, depth + 1); es != Acad::eOk) return es;
    minors.push_back(std::move(minor));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvRsProfileGenerator::readWorkPoints(AcDbDwgFiler* filer, Adesk::UInt32 version, Data& read) {
  // A version 1 record ends after its minors, so there is nothing more to read and that counts as
  // success.
  if (version < kRvpfGeneratorVersionWorkPoints) return Acad::eOk;
  rvpffile::FieldReader in(filer);
  in.flag(read.workPointStart);
  in.flag(read.workPointEnd);
  in.flag(read.workPointKilometre);
  in.flag(read.workPointStationMajor);
  in.flag(read.workPointStationMinor);
  in.flag(read.workPointPVIProfile1);
  in.flag(read.workPointPVIProfile2);
  in.flag(read.workPointVGProfile1);
  in.flag(read.workPointVGProfile2);
  // The intersection flag comes before the station-data flag, as dwgOutFields writes them,
  // although the accessors list them the other way round.
  in.flag(read.workPointIntersect);
  in.flag(read.workPointStationData);
  // Version 2 records lack these two, and the next value in them is the work elevation style flag.
  if (version >= kRvpfGeneratorVersionExtremum) {
    in.flag(read.workPointExtremumProfile1);
    in.flag(read.workPointExtremumProfile2);
  }
  in.flag(read.useWorkElevationStyles);
  in.hardId(read.stylePositive, RvDbLabelStyle::desc());
  in.hardId(read.styleNegative, RvDbLabelStyle::desc());
  in.hardId(read.styleZero, RvDbLabelStyle::desc());
  if (version >= kRvpfGeneratorVersionCurvePVI) in.flag(read.showPVILabelInCurve);
  // The reader is asked once at the end; a failure in any field above gives an error, and the
  // caller then drops the half-filled copy.
  return in.ok() ? Acad::eOk : rvpffile::readFailure(filer);
}
