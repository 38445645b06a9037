/*
 * Holds the settings of one band of a profile view and files them with the drawing. Setters store
 * ids as given; the alignment and profile getters check them at each call instead. dwgOutFields
 * writes the current layout, while dwgInFields accepts that layout and earlier ones, letting
 * readFields fill a staged copy that is assigned to the band only after every read succeeded.
 * Assignment is therefore part of reading, and a new filed field needs its place in operator=,
 * dwgOutFields and readFields alike.
 */
#include "RvRsProfileViewBand.h"

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvPfFiling.h"
#include "dbmain.h"
#include "rvdbaudit.h"

namespace {
constexpr const ACHAR* kNoValueText = u"<НЕТ ЗНАЧЕНИЯ>";
constexpr const ACHAR* kNameSeparator = u"; ";
constexpr const ACHAR* kAlignmentClass = u"RvDbAlignment";
constexpr const ACHAR* kProfileClass = u"RvDbProfile";

// The kinds' names, by kind.
constexpr const ACHAR* kBandTypeNames[] = {u"Данные профиля", u"Вертикальная геометрия", u"Горизонтальная геометрия",
                                           u"Пикетажные данные", u"Контроль нарушений"};

}  // namespace

RvRsProfileViewBand::RvRsProfileViewBand(BandType type) : mType(type) {}

// The base part is built from null, not from the other band; the assignment then fills in the
// band's own fields.
RvRsProfileViewBand::RvRsProfileViewBand(const RvRsProfileViewBand& other) : RvRsObject(nullptr) { *this = other; }

RvRsProfileViewBand::~RvRsProfileViewBand() = default;

// The owner and mPrev, the neighbour that acadBound stacks from, are not copied. They stay as they
// were when dwgInFields assigns its staged copy, so a band read again in place keeps its position
// in the stack. A filed field missing from this list would be read and then dropped.
RvRsProfileViewBand& RvRsProfileViewBand::operator=(const RvRsProfileViewBand& other) {
  if (this == &other) return *this;
  mType = other.mType;
  mVisibility = other.mVisibility;
  mDescription = other.mDescription;
  mStyle = other.mStyle;
  mAlignment = other.mAlignment;
  mProfile1 = other.mProfile1;
  mUseAliasProfile1 = other.mUseAliasProfile1;
  mAliasProfile1 = other.mAliasProfile1;
  mProfile2 = other.mProfile2;
  mUseAliasProfile2 = other.mUseAliasProfile2;
  mAliasProfile2 = other.mAliasProfile2;
  mUseStartStation = other.mUseStartStation;
  mStartStation = other.mStartStation;
  mUseEndStation = other.mUseEndStation;
  mEndStation = other.mEndStation;
  mLocation = other.mLocation;
  mGap = other.mGap;
  mWeeding = other.mWeeding;
  mStationDataNames = other.mStationDataNames;
  mStyleSelector = other.mStyleSelector;
  mErrorMarkers = other.mErrorMarkers;
  mErrorStrings = other.mErrorStrings;
  return *this;
}

RvRsProfileViewBand::BandType RvRsProfileViewBand::type() const {
  assertReadEnabled();
  return mType;
}

RvRsProfileViewBand::BandLocation RvRsProfileViewBand::location() const {
  assertReadEnabled();
  return mLocation;
}

CString RvRsProfileViewBand::typeString() const {
  assertReadEnabled();
  // A kind above the last one gives an empty string, not an index past the end of kBandTypeNames.
  // The names must follow the numeric order of the kinds.
  if (mType > kBandErrorControl) return CString();
  return CString(kBandTypeNames[mType]);
}

bool RvRsProfileViewBand::visibility() const {
  assertReadEnabled();
  return mVisibility;
}

void RvRsProfileViewBand::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}

AcDbObjectId RvRsProfileViewBand::style() const {
  assertReadEnabled();
  return mStyle;
}

void RvRsProfileViewBand::setStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyle = id;
}

CString RvRsProfileViewBand::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvRsProfileViewBand::setDescription(const CString& text) {
  assertWriteEnabled();
  mDescription = text;
}

double RvRsProfileViewBand::gap() const {
  assertReadEnabled();
  return mGap;
}

void RvRsProfileViewBand::setGap(double gap) {
  assertWriteEnabled();
  mGap = gap;
}

// The height belongs to the style and is read anew at each call, so a change to the style shows at
// once. With no style that opens as a band style the result is 0.0, and the band then takes up
// only its gap in the stack.
double RvRsProfileViewBand::height() const {
  assertReadEnabled();
  RvDbProfileViewBandStyle* style = nullptr;
  if (mStyle.isNull() || acdbOpenObject(style, mStyle, AcDb::kForRead) != Acad::eOk) return 0.0;
  const double value = style->height();
  style->close();
  return value;
}

// A failed check leaves mAlignment itself unchanged, so a null result does not prove that no id is
// stored. dwgOutFields files the stored id, not this result.
AcDbObjectId RvRsProfileViewBand::alignment() const {
  assertReadEnabled();
  return rvpffile::idIfOpensAs(mAlignment, kAlignmentClass);
}

void RvRsProfileViewBand::setAlignment(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignment = id;
}

// Looks at the stored id even while the alias is switched on; profile1Work makes the choice
// between the two.
AcDbObjectId RvRsProfileViewBand::profile1() const {
  assertReadEnabled();
  return rvpffile::idIfOpensAs(mProfile1, kProfileClass);
}

void RvRsProfileViewBand::setProfile1(const AcDbObjectId& id) {
  assertWriteEnabled();
  mProfile1 = id;
}

AcDbObjectId RvRsProfileViewBand::profile2() const {
  assertReadEnabled();
  return rvpffile::idIfOpensAs(mProfile2, kProfileClass);
}

void RvRsProfileViewBand::setProfile2(const AcDbObjectId& id) {
  assertWriteEnabled();
  mProfile2 = id;
}

bool RvRsProfileViewBand::useAliasProfile1() const {
  assertReadEnabled();
  return mUseAliasProfile1;
}

// The id and the alias are stored side by side, so switching the flag back and forth loses
// neither.
void RvRsProfileViewBand::setUseAliasProfile1(bool use) {
  assertWriteEnabled();
  mUseAliasProfile1 = use;
}

CString RvRsProfileViewBand::aliasProfile1() const {
  assertReadEnabled();
  return mAliasProfile1;
}

void RvRsProfileViewBand::setAliasProfile1(const CString& name) {
  assertWriteEnabled();
  mAliasProfile1 = name;
}

bool RvRsProfileViewBand::useAliasProfile2() const {
  assertReadEnabled();
  return mUseAliasProfile2;
}

void RvRsProfileViewBand::setUseAliasProfile2(bool use) {
  assertWriteEnabled();
  mUseAliasProfile2 = use;
}

CString RvRsProfileViewBand::aliasProfile2() const {
  assertReadEnabled();
  return mAliasProfile2;
}

void RvRsProfileViewBand::setAliasProfile2(const CString& name) {
  assertWriteEnabled();
  mAliasProfile2 = name;
}

bool RvRsProfileViewBand::useStartStation() const {
  assertReadEnabled();
  return mUseStartStation;
}

// While the flag is off, worldDraw starts at the view's start station and mStartStation is merely
// kept.
void RvRsProfileViewBand::setUseStartStation(bool use) {
  assertWriteEnabled();
  mUseStartStation = use;
}

double RvRsProfileViewBand::startStation() const {
  assertReadEnabled();
  return mStartStation;
}

void RvRsProfileViewBand::setStartStation(double station) {
  assertWriteEnabled();
  mStartStation = station;
}

bool RvRsProfileViewBand::useEndStation() const {
  assertReadEnabled();
  return mUseEndStation;
}

void RvRsProfileViewBand::setUseEndStation(bool use) {
  assertWriteEnabled();
  mUseEndStation = use;
}

double RvRsProfileViewBand::endStation() const {
  assertReadEnabled();
  return mEndStation;
}

void RvRsProfileViewBand::setEndStation(double station) {
  assertWriteEnabled();
  mEndStation = station;
}

double RvRsProfileViewBand::weeding() const {
  assertReadEnabled();
  return mWeeding;
}

void RvRsProfileViewBand::setWeeding(double weeding) {
  assertWriteEnabled();
  mWeeding = weeding;
}

CString RvRsProfileViewBand::stationDataName() const {
  assertReadEnabled();
  // With no name or with several there is no single answer, so the result is empty.
  if (mStationDataNames.length() != 1) return CString();
  return mStationDataNames[0];
}

// Replaces the whole list: afterwards it holds one name, or none when the name is empty, and
// stationDataNameString then shows its no-value text.
void RvRsProfileViewBand::setStationDataName(const CString& name) {
  assertWriteEnabled();
  mStationDataNames.removeAll();
  if (!name.IsEmpty()) mStationDataNames.append(name);
}

AcArray<CString>& RvRsProfileViewBand::stationDataNameArray() {
  assertReadEnabled();
  return mStationDataNames;
}

CString RvRsProfileViewBand::stationDataNameString() const {
  assertReadEnabled();
  if (mStationDataNames.isEmpty()) return CString(kNoValueText);
  // A station-data band works with a single record, so several names are not joined for it;
  // stationDataName gives an empty string in that case.
  if (mType == kBandStationData) return stationDataName();
  // The separator goes before each name but the first: names A and B give "A; B".
  CString joined;
  for (int i = 0; i < mStationDataNames.length(); ++i) {
    if (i > 0) joined += kNameSeparator;
    joined += mStationDataNames[i];
  }
  return joined;
}

RvRsStyleSelector& RvRsProfileViewBand::styleSelector() {
  assertReadEnabled();
  return mStyleSelector;
}

// The selector is a member with an owner link of its own; setting only the base would leave it
// with its former owner.
void RvRsProfileViewBand::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  mStyleSelector.setOwnerDbObject(owner);
}

// The order of these writes is the record's layout and must match what readFields expects at the
// current version.
Acad::ErrorStatus RvRsProfileViewBand::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt8(mLocation);
  filer->writeUInt8(mType);
  filer->writeBool(mVisibility);
  filer->writeHardPointerId(AcDbHardPointerId(mStyle));
  filer->writeString(mDescription);
  filer->writeDouble(mGap);
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignment));
  filer->writeSoftPointerId(AcDbSoftPointerId(mProfile1));
  filer->writeBool(mUseAliasProfile1);
  filer->writeString(mAliasProfile1);
  filer->writeSoftPointerId(AcDbSoftPointerId(mProfile2));
  filer->writeBool(mUseAliasProfile2);
  filer->writeString(mAliasProfile2);
  filer->writeBool(mUseStartStation);
  filer->writeDouble(mStartStation);
  filer->writeBool(mUseEndStation);
  filer->writeDouble(mEndStation);
  filer->writeDouble(mWeeding);
  filer->writeInt32(static_cast<Adesk::Int32>(mStationDataNames.length()));
  for (int i = 0; i < mStationDataNames.length(); ++i) filer->writeString(mStationDataNames[i]);
  // The writes above are not tested one by one; a failure among them is picked up here, before the
  // selector adds its own data.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return mStyleSelector.dwgOutFields(filer);
}

Acad::ErrorStatus RvRsProfileViewBand::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  // A later layout cannot be interpreted here; this status asks for the object to be kept as a
  // proxy.
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Read into a copy, so that a record that breaks off leaves this band as it was.
  RvRsProfileViewBand staged(*this);
  // The staged copy starts with this band's values, so fields that an older layout lacks keep
  // them: a version 3 record leaves both station limits as they are.
  const Acad::ErrorStatus es = staged.readFields(filer, version);
  if (es != Acad::eOk) return es;
  *this = staged;
  return Acad::eOk;
}

Acad::ErrorStatus RvRsProfileViewBand::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  mStationDataNames.removeAll();
  // A version 0 record has nothing after its number, so only the station data names are cleared.
  if (version == 0) return filer->filerStatus();
  rvpffile::FieldReader read(filer);
  Adesk::UInt8 location = 0;
  Adesk::UInt8 type = 0;
  read.u8(location);
  read.u8(type);
  read.flag(mVisibility);
  read.hardId(mStyle, RvDbProfileViewBandStyle::desc());
  read.text(mDescription);
  read.real(mGap);
  // The version tests follow the growth of the layout: version 1 has no alignment, no station
  // limits and no style selector. Reading a field that the record lacks would shift all fields
  // after it.
  if (version >= 2) read.softId(mAlignment, RvDbAlignment::desc());
  read.softId(mProfile1, RvDbProfile::desc());
  read.flag(mUseAliasProfile1);
  read.text(mAliasProfile1);
  read.softId(mProfile2, RvDbProfile::desc());
  read.flag(mUseAliasProfile2);
  read.text(mAliasProfile2);
  if (version >= 4) {
    read.flag(mUseStartStation);
    read.real(mStartStation);
    read.flag(mUseEndStation);
    read.real(mEndStation);
  }
  read.real(mWeeding);
  // After a failed read the reader skips the remaining ones, so a single test covers the whole
  // run. It has to come before the kind and the place are judged, since these may still hold their
  // initial zeros.
  if (!read.ok()) return rvpffile::readFailure(filer);
  // A band of no kind is a damaged record, refused; one above or below the view, else set below and said.
  if (type > kBandErrorControl) return Acad::eDwgObjectImproperlyRead;
  // The mending call works on a 32-bit integer, so the byte is widened for it and narrowed again
  // once the value is known to be in range.
  Adesk::Int32 side = location;
  if (!rvdbMendInteger(filer, u"a band's place", side, kBandTop, kBandBottom, kBandBottom, u"below the view"))
    return Acad::eDwgObjectImproperlyRead;
  location = static_cast<Adesk::UInt8>(side);
  mLocation = static_cast<BandLocation>(location);
  mType = static_cast<BandType>(type);
  // Older layouts hold exactly one name without a count; the current one writes a count first.
  if (version < kCurrentVersionNumber) {
    CString name;
    if (!rvpffile::readString(filer, name)) return rvpffile::readFailure(filer);
    mStationDataNames.append(name);
  } else {
    Adesk::Int32 count = 0;
    const Acad::ErrorStatus es = rvpffile::readCount(filer, count);
    if (es != Acad::eOk) return es;
    // One name at a time: a count the stream does not hold ends at the first failed read.
    for (Adesk::Int32 i = 0; i < count; ++i) {
      CString name;
      if (!rvpffile::readString(filer, name)) return rvpffile::readFailure(filer);
      mStationDataNames.append(name);
    }
  }
  if (version >= 3) {
    // The selector comes last in the layout, as dwgOutFields writes it, and brings its own reader.
    const Acad::ErrorStatus es = mStyleSelector.dwgInFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}
