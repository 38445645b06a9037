#include "RvDbGeologyClassGeoindex.h"

#include "RvGoFiling.h"
#include "RvGoObjectManager.h"
#include "RvGoRegistration.h"

RVST_DEFINE_MEMBERS(RvDbGeologyClassGeoindex,
                    rvgoClass(u"RvDbStyleObject", u"RVDBGEOLOGYCLASSGEOINDEX", u"Геоиндекс", true))

namespace {
// Places of the texts in the part list: base, upper and lower text of each of the three triples.
enum GeoindexPart : int { kBase = 0, kUpper = 1, kLower = 2, kTripleSize = 3 };

// The text with the MText code characters made plain characters.
CString plainMText(const CString& text) {
  CString escaped;
  for (int i = 0; i < text.GetLength(); ++i) {
    const ACHAR c = text[i];
    if (c == u'\\' || c == u'{' || c == u'}' || c == u'^') escaped += u'\\';
    escaped += c;
  }
  return escaped;
}
}  // namespace

RvDbGeologyClassGeoindex::RvDbGeologyClassGeoindex() { mColor.setColorIndex(7); }

RvDbGeologyClassGeoindex::RvDbGeologyClassGeoindex(const RvDbGeologyClassGeoindex& other)
    : RvDbStyleObject(other), mColor(other.mColor) {
  for (int i = 0; i < kPartCount; ++i) mParts[i] = other.mParts[i];
}

RvDbGeologyClassGeoindex::~RvDbGeologyClassGeoindex() = default;

RvDbGeologyClassGeoindex& RvDbGeologyClassGeoindex::operator=(const RvDbGeologyClassGeoindex& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  for (int i = 0; i < kPartCount; ++i) mParts[i] = other.mParts[i];
  mColor = other.mColor;
  return *this;
}

CString RvDbGeologyClassGeoindex::part(int index) const {
  assertReadEnabled();
  return index >= 0 && index < kPartCount ? mParts[index] : CString();
}

CString RvDbGeologyClassGeoindex::n1() const { return part(kBase); }
CString RvDbGeologyClassGeoindex::h1() const { return part(kUpper); }
CString RvDbGeologyClassGeoindex::l1() const { return part(kLower); }
CString RvDbGeologyClassGeoindex::n2() const { return part(kTripleSize + kBase); }
CString RvDbGeologyClassGeoindex::h2() const { return part(kTripleSize + kUpper); }
CString RvDbGeologyClassGeoindex::l2() const { return part(kTripleSize + kLower); }
CString RvDbGeologyClassGeoindex::n3() const { return part(2 * kTripleSize + kBase); }
CString RvDbGeologyClassGeoindex::h3() const { return part(2 * kTripleSize + kUpper); }
CString RvDbGeologyClassGeoindex::l3() const { return part(2 * kTripleSize + kLower); }

void RvDbGeologyClassGeoindex::setPart(int index, const CString& text) {
  assertWriteEnabled();
  mParts[index] = text;
}

void RvDbGeologyClassGeoindex::setN1(const CString& text) { setPart(kBase, text); }
void RvDbGeologyClassGeoindex::setH1(const CString& text) { setPart(kUpper, text); }
void RvDbGeologyClassGeoindex::setL1(const CString& text) { setPart(kLower, text); }
void RvDbGeologyClassGeoindex::setN2(const CString& text) { setPart(kTripleSize + kBase, text); }
void RvDbGeologyClassGeoindex::setH2(const CString& text) { setPart(kTripleSize + kUpper, text); }
void RvDbGeologyClassGeoindex::setL2(const CString& text) { setPart(kTripleSize + kLower, text); }
void RvDbGeologyClassGeoindex::setN3(const CString& text) { setPart(2 * kTripleSize + kBase, text); }
void RvDbGeologyClassGeoindex::setH3(const CString& text) { setPart(2 * kTripleSize + kUpper, text); }
void RvDbGeologyClassGeoindex::setL3(const CString& text) { setPart(2 * kTripleSize + kLower, text); }

RvCmColor RvDbGeologyClassGeoindex::color() const {
  assertReadEnabled();
  return mColor;
}
void RvDbGeologyClassGeoindex::setColor(const RvCmColor& color) {
  assertWriteEnabled();
  mColor = color;
}

CString RvDbGeologyClassGeoindex::indexFormat() const {
  assertReadEnabled();
  CString text = u"\\Q0;\\A1;";
  for (int triple = 0; triple < kPartCount; triple += kTripleSize) {
    CString stacked;
    stacked.Format(u"%s{\\H0.6x;\\S%s^%s;}", rvFormatArg(plainMText(mParts[triple + kBase])),
                   rvFormatArg(plainMText(mParts[triple + kUpper])), rvFormatArg(plainMText(mParts[triple + kLower])));
    text += stacked;
  }
  return text;
}

void RvDbGeologyClassGeoindex::referenceUpdate() const {
  assertReadEnabled();
  if (referenceCount() <= 0) return;
  rvgoObjectManager()->updateObjects(RvGo::kObjectBoreholeView, database());
  rvgoObjectManager()->updateObjects(RvGo::kObjectSection, database());
}

Acad::ErrorStatus RvDbGeologyClassGeoindex::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  for (int triple = 0; triple < kPartCount; triple += kTripleSize) {
    filer->writeString(mParts[triple + kBase].GetString());
    filer->writeString(mParts[triple + kLower].GetString());
    filer->writeString(mParts[triple + kUpper].GetString());
  }
  mColor.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyClassGeoindex::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledFields kept = filedFields();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  CString parts[kPartCount];
  for (int i = 0; i < kPartCount; ++i) parts[i] = mParts[i];
  RvCmColor color = mColor;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version >= 1) {
    for (int triple = 0; triple < kPartCount; triple += kTripleSize)
      in.read(parts[triple + kBase]).read(parts[triple + kLower]).read(parts[triple + kUpper]);
    rvgofile::color(in, color);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledFields(std::move(kept));
    return es;
  }
  for (int i = 0; i < kPartCount; ++i) mParts[i] = parts[i];
  mColor = color;
  return filer->filerStatus();
}
