#include <cmath>
#include <cstdlib>
#include <vector>

#include "DbList.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbmtext.h"
#include "gitextstyle.h"
#include "rvgifont.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbMText, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MTEXT, "AcDb")

namespace {
constexpr Adesk::UInt32 kMTextVersion = 1;
// Distance between base lines at line spacing factor 1, in text heights.
constexpr double kLinePitch = 5.0 / 3.0;

// The paragraphs of the contents with the formatting codes taken out: "\P" breaks a line, "\~" is a
// hard space, "\\", "\{", "\}" are the characters; other codes up to ';' and the braces of groups
// are dropped.
std::vector<std::u16string> plainLines(const std::u16string& s) {
  std::vector<std::u16string> lines(1);
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    if (c == u'{' || c == u'}') continue;
    if (c != u'\\' || i + 1 >= s.size()) {
      lines.back() += c;
      continue;
    }
    char16_t code = s[++i];
    switch (code) {
      case u'P':
      case u'p': lines.emplace_back(); break;
      case u'~': lines.back() += u' '; break;
      case u'\\':
      case u'{':
      case u'}': lines.back() += code; break;
      case u'L': case u'l': case u'O': case u'o': case u'K': case u'k': break;
      default: {
        size_t end = s.find(u';', i);
        if (end == std::u16string::npos) return lines;
        i = end;
      }
    }
  }
  return lines;
}
}  // namespace

AcDbMText::AcDbMText() = default;
AcDbMText::~AcDbMText() = default;

AcGePoint3d AcDbMText::location() const { assertReadEnabled(); return mLocation; }
Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& pt) { assertWriteEnabled(); mLocation = pt; return Acad::eOk; }
AcGeVector3d AcDbMText::normal() const { assertReadEnabled(); return mNormal; }
Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  AcGeVector3d d = mDirection - mNormal * mDirection.dotProduct(mNormal);
  mDirection = d.isZeroLength() ? mNormal.perpVector().normal() : d.normal();
  return Acad::eOk;
}
AcGeVector3d AcDbMText::direction() const { assertReadEnabled(); return mDirection; }
Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& v) {
  AcGeVector3d d = v - mNormal * v.dotProduct(mNormal);
  if (d.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDirection = d.normal();
  return Acad::eOk;
}
// The angle of the direction from the x axis of the text's plane.
double AcDbMText::rotation() const {
  assertReadEnabled();
  AcGeVector3d d = mDirection;
  d.transformBy(AcGeMatrix3d::worldToPlane(mNormal));
  return std::atan2(d.y, d.x);
}
Acad::ErrorStatus AcDbMText::setRotation(double angle) {
  assertWriteEnabled();
  mDirection = AcGeVector3d(std::cos(angle), std::sin(angle), 0).transformBy(AcGeMatrix3d::planeToWorld(mNormal));
  return Acad::eOk;
}
double AcDbMText::width() const { assertReadEnabled(); return mWidth; }
Acad::ErrorStatus AcDbMText::setWidth(double w) {
  if (w < 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidth = w;
  return Acad::eOk;
}
double AcDbMText::textHeight() const { assertReadEnabled(); return mHeight; }
Acad::ErrorStatus AcDbMText::setTextHeight(double h) {
  if (!(h > 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = h;
  return Acad::eOk;
}
AcDbMText::AttachmentPoint AcDbMText::attachment() const { assertReadEnabled(); return AttachmentPoint(mAttachment); }
Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint type) {
  if (type < kTopLeft || type > kBottomRight) return Acad::eInvalidInput;
  assertWriteEnabled();
  mAttachment = Adesk::Int16(type);
  return Acad::eOk;
}
AcDbMText::FlowDirection AcDbMText::flowDirection() const { assertReadEnabled(); return FlowDirection(mFlow); }
Acad::ErrorStatus AcDbMText::setFlowDirection(FlowDirection dir) { assertWriteEnabled(); mFlow = Adesk::Int16(dir); return Acad::eOk; }
AcDbObjectId AcDbMText::textStyle() const { assertReadEnabled(); return mStyle; }
Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId id) { assertWriteEnabled(); mStyle = id; return Acad::eOk; }
double AcDbMText::lineSpacingFactor() const { assertReadEnabled(); return mSpacing; }
Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
  if (factor < 0.25 || factor > 4.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpacing = factor;
  return Acad::eOk;
}
ACHAR* AcDbMText::contents() const { assertReadEnabled(); return acutNewString(mContents.c_str()); }
const ACHAR* AcDbMText::contentsConst() const { assertReadEnabled(); return mContents.c_str(); }
Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text) {
  if (!text) return Acad::eInvalidInput;
  assertWriteEnabled();
  mContents = text;
  return Acad::eOk;
}
std::u16string AcDbMText::text() const {
  std::u16string out;
  std::vector<std::u16string> lines = plainLines(contentsConst());
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? u"\r\n" : u"") + lines[i];
  return out;
}
double AcDbMText::actualHeight() const {
  size_t n = plainLines(contentsConst()).size();
  return mHeight + (double(n) - 1) * mHeight * kLinePitch * mSpacing;
}
double AcDbMText::actualWidth() const {
  // Measured in the stand-in's one font (rvgifont.h): the widest line.
  double natural = 0.0;
  for (const std::u16string& l : plainLines(contentsConst())) natural = std::max(natural, rvgiTextWidth(l, mHeight));
  return mWidth > 0 ? std::min(mWidth, natural) : natural;
}

Acad::ErrorStatus AcDbMText::setBackgroundFill(bool enable) { assertWriteEnabled(); mBackground = enable; return Acad::eOk; }
bool AcDbMText::backgroundFillOn() const { assertReadEnabled(); return mBackground; }
Acad::ErrorStatus AcDbMText::setUseBackgroundColor(bool enable) { assertWriteEnabled(); mUseBackgroundColor = enable; return Acad::eOk; }
bool AcDbMText::useBackgroundColorOn() const { assertReadEnabled(); return mUseBackgroundColor; }
Acad::ErrorStatus AcDbMText::setBackgroundScaleFactor(double scale) {
  if (scale < 1.0 || scale > 5.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBackgroundScale = scale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::getBackgroundScaleFactor(double& scale) const { scale = mBackgroundScale; return Acad::eOk; }
Acad::ErrorStatus AcDbMText::setBackgroundFillColor(const AcCmColor& color) { assertWriteEnabled(); mBackgroundColor = color; return Acad::eOk; }
AcCmColor AcDbMText::getBackgroundFillColor() const { return mBackgroundColor; }

// Corners of the text's box: bottom left, bottom right, top right, top left.
void AcDbMText::box(AcGePoint3d c[4]) const {
  double w = actualWidth(), h = actualHeight();
  AcGeVector3d x = mDirection, y = mNormal.crossProduct(mDirection);
  int col = (mAttachment - 1) % 3, row = (mAttachment - 1) / 3;
  AcGePoint3d topLeft = mLocation - x * (w * col / 2.0) + y * (h * row / 2.0);
  c[3] = topLeft;
  c[2] = topLeft + x * w;
  c[1] = c[2] - y * h;
  c[0] = topLeft - y * h;
}

void AcDbMText::getBoundingPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  AcGePoint3d c[4];
  box(c);
  points.append(c[3]);
  points.append(c[2]);
  points.append(c[0]);
  points.append(c[1]);
}

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d c[4];
  box(c);
  AcGeVector3d y = mNormal.crossProduct(mDirection);
  std::vector<std::u16string> lines = plainLines(mContents);
  for (size_t i = 0; i < lines.size(); ++i) {
    AcGePoint3d base = c[3] - y * (mHeight + double(i) * mHeight * kLinePitch * mSpacing);
    mode->geometry().text(base, mNormal, mDirection, mHeight, 1.0, 0.0, lines[i].c_str());
  }
  return true;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGePoint3d top = mLocation + mNormal.crossProduct(mDirection) * mHeight;
  mLocation.transformBy(xform);
  top.transformBy(xform);
  AcGeVector3d n = mNormal, d = mDirection;
  n.transformBy(xform);
  d.transformBy(xform);
  if (n.isZeroLength() || d.isZeroLength()) return Acad::eInvalidInput;
  double scale = d.length();
  mNormal = n.normal();
  mDirection = d.normal();
  mHeight = mLocation.distanceTo(top);
  mWidth *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d c[4];
  box(c);
  extents = AcDbExtents();
  for (const AcGePoint3d& p : c) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subExplode(AcDbVoidPtrArray& entitySet) const {
  AcGePoint3d c[4];
  box(c);
  AcGeVector3d y = mNormal.crossProduct(mDirection);
  std::vector<std::u16string> lines = plainLines(mContents);
  for (size_t i = 0; i < lines.size(); ++i) {
    AcGePoint3d base = c[3] - y * (mHeight + double(i) * mHeight * kLinePitch * mSpacing);
    auto* t = new AcDbText(base, lines[i].c_str(), mStyle, mHeight, rotation());
    t->setNormal(mNormal);
    t->setPropertiesFrom(this);
    entitySet.append(t);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kMTextVersion);
  f->writePoint3d(mLocation);
  f->writeVector3d(mNormal);
  f->writeVector3d(mDirection);
  f->writeDouble(mWidth);
  f->writeDouble(mHeight);
  f->writeDouble(mSpacing);
  f->writeInt16(mAttachment);
  f->writeInt16(mFlow);
  f->writeHardPointerId(mStyle);
  f->writeString(mContents.c_str());
  f->writeBool(mBackground);
  f->writeBool(mUseBackgroundColor);
  f->writeDouble(mBackgroundScale);
  f->writeUInt32(mBackgroundColor.color());
  return f->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, color = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kMTextVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId style;
  ACHAR* text = nullptr;
  f->readPoint3d(&mLocation);
  f->readVector3d(&mNormal);
  f->readVector3d(&mDirection);
  f->readDouble(&mWidth);
  f->readDouble(&mHeight);
  f->readDouble(&mSpacing);
  f->readInt16(&mAttachment);
  f->readInt16(&mFlow);
  f->readHardPointerId(&style);
  f->readString(&text);
  f->readBool(&mBackground);
  f->readBool(&mUseBackgroundColor);
  f->readDouble(&mBackgroundScale);
  f->readUInt32(&color);
  mStyle = style;
  mContents = text ? text : u"";
  std::free(text);
  mBackgroundColor.setColor(color);
  if (mAttachment < kTopLeft || mAttachment > kBottomRight) return Acad::eFilerError;
  return f->filerStatus();
}

// One grip at the location; moving it moves the text.
Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(mLocation);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0 || indices[0] != 0) return Acad::eOk;
  assertWriteEnabled();
  mLocation += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIns) snaps.append(mLocation);
  return Acad::eOk;
}

void AcDbMText::subList() const {
  AcDbEntity::subList();
  rvdbListPoint(u"Location:", mLocation);
  rvdbListValue(u"Width", mWidth);
  rvdbListValue(u"Text height", mHeight);
  acutPrintf(u"Contents: \"%s\"\n", mContents.c_str());
}
