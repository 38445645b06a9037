// The cross-section catalogue: its sections and their lookups, and its record inside the DWG data of the
// 3D street that holds it.
#include "RvRsStreetSection.h"

#include "RvCvStreetFiling.h"
#include "afxexcept.h"
#include "dbfiler.h"
#include "rvutColors.h"

namespace {

using RvStreetBands = CArray<RvRsStreetSection::RvBand, const RvRsStreetSection::RvBand&>;

void writeSectionBandsToDwg(AcDbDwgFiler* filer, const RvStreetBands& bands) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(bands.GetSize()));
  for (INT_PTR i = 0; i < bands.GetSize(); ++i) {
    const RvRsStreetSection::RvBand& band = bands[i];
    filer->writeDouble(band.slope);
    filer->writeDouble(band.width);
    filer->writeUInt32(static_cast<Adesk::UInt32>(band.code));
    filer->writeString(band.text1.GetString());
    filer->writeString(band.text2.GetString());
    filer->writeString(rvedColorToString(band.color).GetString());
  }
}

void readSectionBandsFromDwg(rvcvstreet::Reader& in, RvStreetBands& bands) {
  Adesk::UInt32 count = 0;
  in.uint32(count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    RvRsStreetSection::RvBand band;
    Adesk::UInt32 code = 0;
    CString colorText;
    in.finite(band.slope).measure(band.width).uint32(code).text(band.text1).text(band.text2).text(colorText);
    if (!in.ok()) return;
    band.code = static_cast<Adesk::Int32>(code);
    band.color = rvedStringToColor(colorText);
    bands.Add(band);
  }
}

bool sameSectionName(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

}  // namespace

RvRsStreetSection::COneSection::COneSection(const COneSection& other) : name(other.name), note(other.note) {
  leftBands.Copy(other.leftBands);
  rightBands.Copy(other.rightBands);
}

RvRsStreetSection::COneSection& RvRsStreetSection::COneSection::operator=(const COneSection& other) {
  if (this == &other) return *this;
  leftBands.Copy(other.leftBands);
  rightBands.Copy(other.rightBands);
  name = other.name;
  note = other.note;
  return *this;
}

RvRsStreetSection::RvRsStreetSection(AcDbObject* owner) : RvRsObject(owner), mFileName(kDefaultFileName) {}

RvRsStreetSection::RvRsStreetSection(const RvRsStreetSection& other) : RvRsObject(other) {
  mSections.Copy(other.mSections);
}

RvRsStreetSection& RvRsStreetSection::operator=(const RvRsStreetSection& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  mSections.Copy(other.mSections);
  return *this;
}

RvRsStreetSection* RvRsStreetSection::operator=(const RvRsStreetSection* other) {
  if (other != nullptr) *this = *other;
  return this;
}

RvRsStreetSection::~RvRsStreetSection() = default;

int RvRsStreetSection::numSections() const {
  assertReadEnabled();
  return static_cast<int>(mSections.GetSize());
}

RvRsStreetSection::COneSection RvRsStreetSection::getSectionAt(int index) const {
  assertReadEnabled();
  return mSections.GetAt(index);
}

const RvRsStreetSection::COneSection& RvRsStreetSection::section(int index) const {
  assertReadEnabled();
  return mSections.GetAt(index);
}

void RvRsStreetSection::setSectionAt(COneSection section, int index) {
  if (index < 0 || index >= mSections.GetSize()) AfxThrowInvalidArgException();
  assertWriteEnabled();
  mSections.GetAt(index) = section;
}

void RvRsStreetSection::removeSectionAt(int index) {
  if (index < 0 || index >= mSections.GetSize()) AfxThrowInvalidArgException();
  assertWriteEnabled();
  mSections.RemoveAt(index);
}

int RvRsStreetSection::appendSection(COneSection section) {
  const int known = getSectionByName(section.name);
  if (known >= 0) return known;
  assertWriteEnabled();
  return static_cast<int>(mSections.Add(section));
}

int RvRsStreetSection::getSectionByName(const CString& name) const {
  assertReadEnabled();
  for (INT_PTR i = 0; i < mSections.GetSize(); ++i) {
    if (sameSectionName(mSections[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

RvCmColor RvRsStreetSection::getBandColor(int sectionIndex, int bandIndex, int left) const {
  assertReadEnabled();
  const INT_PTR sections = mSections.GetSize();
  if (sections == 0) AfxThrowInvalidArgException();
  const COneSection& section = mSections.GetAt(sectionIndex >= sections ? sections - 1 : sectionIndex);
  const RvStreetBands& bands = left != 0 ? section.leftBands : section.rightBands;
  if (bands.IsEmpty()) AfxThrowInvalidArgException();
  const INT_PTR last = bands.GetSize() - 1;
  const INT_PTR band = bandIndex < 0 ? 0 : (bandIndex > last ? last : bandIndex);
  return bands[band].color;
}

Acad::ErrorStatus RvRsStreetSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Adesk::Int32 count = static_cast<Adesk::Int32>(mSections.GetSize());
  filer->writeInt32(count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    const COneSection& section = mSections[i];
    filer->writeString(section.name.GetString());
    filer->writeString(section.note.GetString());
    writeSectionBandsToDwg(filer, section.leftBands);
    writeSectionBandsToDwg(filer, section.rightBands);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsStreetSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvcvstreet::Reader in(filer);
  Adesk::UInt32 count = 0;
  in.uint32(count);
  CArray<COneSection, const COneSection&> read;
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    COneSection section;
    in.text(section.name).text(section.note);
    readSectionBandsFromDwg(in, section.leftBands);
    readSectionBandsFromDwg(in, section.rightBands);
    if (in.ok()) read.Add(section);
  }
  if (!in.ok()) return in.status();
  mSections.Copy(read);
  return filer->filerStatus();
}
