#include "RvDbCorridorSurfaceDescStyle.h"

#include "RvCrRegistration.h"
#include "RvScFiling.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbCorridorSurfaceDescStyle,
                    rvcrClass(u"RvDbObjectStyle", u"RVDBCORRIDORSURFACEDESCSTYLE",
                              rvcrRegistrationText(u"Стиль описания поверхности коридора ")))

namespace {
RvCmColor surfaceDescColor(Adesk::UInt16 index) {
  RvCmColor color;
  color.setColorIndex(index);
  return color;
}
}  // namespace

RvDbCorridorSurfaceDescStyle::RvDbCorridorSurfaceDescStyle() {
  mOptions.layerPrefix = u"R_*_";
  mOptions.layerView = u"SRF-VIEW";
  mOptions.layerBoundaries = u"SRF-BND";
  mOptions.layerBreaklines = u"SRF-BRK";
  mOptions.layerBorders = u"SRF-BRD";
  mOptions.layerRedPrefix = u"V_*_";
  mOptions.layerRedContours = u"OPOR-CNT";
  mOptions.layerRedContoursMinor = u"RED-CNT-MIN";
  mOptions.layerRedContoursMajor = u"RED-CNT-MAJ";
}

RvDbCorridorSurfaceDescStyle::RvDbCorridorSurfaceDescStyle(const RvDbCorridorSurfaceDescStyle& other)
    : RvDbObjectStyle() {
  *this = other;
}

RvDbCorridorSurfaceDescStyle::~RvDbCorridorSurfaceDescStyle() = default;

RvDbCorridorSurfaceDescStyle& RvDbCorridorSurfaceDescStyle::operator=(const RvDbCorridorSurfaceDescStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mOptions = other.mOptions;
  return *this;
}

AcRxObject* RvDbCorridorSurfaceDescStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorSurfaceDescStyle::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

int RvDbCorridorSurfaceDescStyle::zoomAfterBuild() const {
  assertReadEnabled();
  return mOptions.zoomAfterBuild;
}
void RvDbCorridorSurfaceDescStyle::setZoomAfterBuid(int value) {
  assertWriteEnabled();
  mOptions.zoomAfterBuild = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::drawAfterBuild() const {
  assertReadEnabled();
  return mOptions.drawAfterBuild;
}
void RvDbCorridorSurfaceDescStyle::setDrawAfterBuid(int value) {
  assertWriteEnabled();
  mOptions.drawAfterBuild = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::saveAfterBuild() const {
  assertReadEnabled();
  return mOptions.saveAfterBuild;
}
void RvDbCorridorSurfaceDescStyle::setSaveAfterBuid(int value) {
  assertWriteEnabled();
  mOptions.saveAfterBuild = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::drawContours() const {
  assertReadEnabled();
  return mOptions.drawContours;
}
void RvDbCorridorSurfaceDescStyle::setDrawContours(int value) {
  assertWriteEnabled();
  mOptions.drawContours = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::countourPolyDesegmentation() const {
  assertReadEnabled();
  return mOptions.countourPolyDesegmentation;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyDesegmentation(int value) {
  assertWriteEnabled();
  mOptions.countourPolyDesegmentation = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::countourPolyFix() const {
  assertReadEnabled();
  return mOptions.countourPolyFix;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyFix(int value) {
  assertWriteEnabled();
  mOptions.countourPolyFix = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::countourPolyGeneralization() const {
  assertReadEnabled();
  return mOptions.countourPolyGeneralization;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyGeneralization(int value) {
  assertWriteEnabled();
  mOptions.countourPolyGeneralization = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::buildSurface() const {
  assertReadEnabled();
  return mOptions.buildSurface;
}
void RvDbCorridorSurfaceDescStyle::setBuildSurface(int value) {
  assertWriteEnabled();
  mOptions.buildSurface = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::clearBreaklinesLayer() const {
  assertReadEnabled();
  return mOptions.clearBreaklinesLayer;
}
void RvDbCorridorSurfaceDescStyle::setClearBreaklinesLayer(int value) {
  assertWriteEnabled();
  mOptions.clearBreaklinesLayer = value != 0 ? 1 : 0;
}

int RvDbCorridorSurfaceDescStyle::drawType() const {
  assertReadEnabled();
  return mOptions.drawType;
}
void RvDbCorridorSurfaceDescStyle::setDrawType(int value) {
  assertWriteEnabled();
  mOptions.drawType = value;
}

CString RvDbCorridorSurfaceDescStyle::layerPrefix() const {
  assertReadEnabled();
  return mOptions.layerPrefix;
}
void RvDbCorridorSurfaceDescStyle::setLayerPrefix(const CString& value) {
  assertWriteEnabled();
  mOptions.layerPrefix = value;
}

CString RvDbCorridorSurfaceDescStyle::layerView() const {
  assertReadEnabled();
  return mOptions.layerView;
}
void RvDbCorridorSurfaceDescStyle::setLayerView(const CString& value) {
  assertWriteEnabled();
  mOptions.layerView = value;
}

CString RvDbCorridorSurfaceDescStyle::layerBoundaries() const {
  assertReadEnabled();
  return mOptions.layerBoundaries;
}
void RvDbCorridorSurfaceDescStyle::setLayerBoundaries(const CString& value) {
  assertWriteEnabled();
  mOptions.layerBoundaries = value;
}

CString RvDbCorridorSurfaceDescStyle::layerBreaklines() const {
  assertReadEnabled();
  return mOptions.layerBreaklines;
}
void RvDbCorridorSurfaceDescStyle::setLayerBreaklines(const CString& value) {
  assertWriteEnabled();
  mOptions.layerBreaklines = value;
}

CString RvDbCorridorSurfaceDescStyle::layerBorders() const {
  assertReadEnabled();
  return mOptions.layerBorders;
}
void RvDbCorridorSurfaceDescStyle::setLayerBorders(const CString& value) {
  assertWriteEnabled();
  mOptions.layerBorders = value;
}

CString RvDbCorridorSurfaceDescStyle::layerRedPrefix() const {
  assertReadEnabled();
  return mOptions.layerRedPrefix;
}
void RvDbCorridorSurfaceDescStyle::setLayerRedPrefix(const CString& value) {
  assertWriteEnabled();
  mOptions.layerRedPrefix = value;
}

CString RvDbCorridorSurfaceDescStyle::layerRedContours() const {
  assertReadEnabled();
  return mOptions.layerRedContours;
}
void RvDbCorridorSurfaceDescStyle::setLayerRedContours(const CString& value) {
  assertWriteEnabled();
  mOptions.layerRedContours = value;
}

CString RvDbCorridorSurfaceDescStyle::layerRedContoursMinor() const {
  assertReadEnabled();
  return mOptions.layerRedContoursMinor;
}
void RvDbCorridorSurfaceDescStyle::setLayerRedContoursMinor(const CString& value) {
  assertWriteEnabled();
  mOptions.layerRedContoursMinor = value;
}

CString RvDbCorridorSurfaceDescStyle::layerRedContoursMajor() const {
  assertReadEnabled();
  return mOptions.layerRedContoursMajor;
}
void RvDbCorridorSurfaceDescStyle::setLayerRedContoursMajor(const CString& value) {
  assertWriteEnabled();
  mOptions.layerRedContoursMajor = value;
}

double RvDbCorridorSurfaceDescStyle::countourStepMin() const {
  assertReadEnabled();
  return mOptions.countourStepMin;
}
void RvDbCorridorSurfaceDescStyle::setCountourStepMin(double value) {
  assertWriteEnabled();
  mOptions.countourStepMin = value;
}

double RvDbCorridorSurfaceDescStyle::countourStepMaj() const {
  assertReadEnabled();
  return mOptions.countourStepMaj;
}
void RvDbCorridorSurfaceDescStyle::setCountourStepMaj(double value) {
  assertWriteEnabled();
  mOptions.countourStepMaj = value;
}

int RvDbCorridorSurfaceDescStyle::countourPolySmoothingType() const {
  assertReadEnabled();
  return mOptions.countourPolySmoothingType;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolySmoothingType(int value) {
  assertWriteEnabled();
  mOptions.countourPolySmoothingType = value;
}

double RvDbCorridorSurfaceDescStyle::countourPolyDesegmentationAngle() const {
  assertReadEnabled();
  return mOptions.countourPolyDesegmentationAngle;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyDesegmentationAngle(double value) {
  assertWriteEnabled();
  mOptions.countourPolyDesegmentationAngle = value;
}

double RvDbCorridorSurfaceDescStyle::countourPolySmoothSegLen() const {
  assertReadEnabled();
  return mOptions.countourPolySmoothSegLen;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolySmoothSegLen(double value) {
  assertWriteEnabled();
  mOptions.countourPolySmoothSegLen = value;
}

double RvDbCorridorSurfaceDescStyle::countourPolyGeneralizationDiam() const {
  assertReadEnabled();
  return mOptions.countourPolyGeneralizationDiam;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyGeneralizationDiam(double value) {
  assertWriteEnabled();
  mOptions.countourPolyGeneralizationDiam = value;
}

int RvDbCorridorSurfaceDescStyle::countourPolySplineFactor() const {
  assertReadEnabled();
  return mOptions.countourPolySplineFactor;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolySplineFactor(int value) {
  assertWriteEnabled();
  mOptions.countourPolySplineFactor = value;
}

double RvDbCorridorSurfaceDescStyle::countourPolyWidthMin() const {
  assertReadEnabled();
  return mOptions.countourPolyWidthMin;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyWidthMin(double value) {
  assertWriteEnabled();
  mOptions.countourPolyWidthMin = value;
}

double RvDbCorridorSurfaceDescStyle::countourPolyWidthMaj() const {
  assertReadEnabled();
  return mOptions.countourPolyWidthMaj;
}
void RvDbCorridorSurfaceDescStyle::setCountourPolyWidthMaj(double value) {
  assertWriteEnabled();
  mOptions.countourPolyWidthMaj = value;
}

Adesk::UInt32 RvDbCorridorSurfaceDescStyle::breaklinesColor() const {
  assertReadEnabled();
  return mOptions.breaklinesColor;
}
void RvDbCorridorSurfaceDescStyle::setBreaklinesColor(Adesk::UInt32 value) {
  assertWriteEnabled();
  mOptions.breaklinesColor = value;
}

AcDb::LineWeight RvDbCorridorSurfaceDescStyle::breaklinesWidth() const {
  assertReadEnabled();
  return mOptions.breaklinesWidth;
}
void RvDbCorridorSurfaceDescStyle::setBreaklinesWidth(AcDb::LineWeight value) {
  assertWriteEnabled();
  mOptions.breaklinesWidth = value;
}

RvCmColor RvDbCorridorSurfaceDescStyle::surfaceColor() const {
  assertReadEnabled();
  return surfaceDescColor(mOptions.surfaceColor);
}
void RvDbCorridorSurfaceDescStyle::setSurfaceColor(const RvCmColor& color) {
  assertWriteEnabled();
  mOptions.surfaceColor = color.colorIndex();
}
void RvDbCorridorSurfaceDescStyle::setSurfaceColorIndex(int index) {
  assertWriteEnabled();
  mOptions.surfaceColor = static_cast<Adesk::UInt16>(index & 0xFFFF);
}

RvCmColor RvDbCorridorSurfaceDescStyle::countourColorMin() const {
  assertReadEnabled();
  return surfaceDescColor(mOptions.countourColorMin);
}
void RvDbCorridorSurfaceDescStyle::setCountourColorMin(const RvCmColor& color) {
  assertWriteEnabled();
  mOptions.countourColorMin = color.colorIndex();
}
void RvDbCorridorSurfaceDescStyle::setCountourColorMinIndex(int index) {
  assertWriteEnabled();
  mOptions.countourColorMin = static_cast<Adesk::UInt16>(index & 0xFFFF);
}

RvCmColor RvDbCorridorSurfaceDescStyle::countourColorMaj() const {
  assertReadEnabled();
  return surfaceDescColor(mOptions.countourColorMaj);
}
void RvDbCorridorSurfaceDescStyle::setCountourColorMaj(const RvCmColor& color) {
  assertWriteEnabled();
  mOptions.countourColorMaj = color.colorIndex();
}
void RvDbCorridorSurfaceDescStyle::setCountourColorMajIndex(int index) {
  assertWriteEnabled();
  mOptions.countourColorMaj = static_cast<Adesk::UInt16>(index & 0xFFFF);
}

int RvDbCorridorSurfaceDescStyle::countourType() const {
  assertReadEnabled();
  return mOptions.countourType;
}
void RvDbCorridorSurfaceDescStyle::setCountourType(int value) {
  assertWriteEnabled();
  mOptions.countourType = static_cast<Adesk::UInt8>(value & 0xFF);
}

Acad::ErrorStatus RvDbCorridorSurfaceDescStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  const Options& o = mOptions;
  filer->writeBool(o.zoomAfterBuild != 0);
  filer->writeBool(o.drawAfterBuild != 0);
  filer->writeBool(o.saveAfterBuild != 0);
  filer->writeInt32(o.drawType);
  filer->writeUInt16(o.surfaceColor);
  for (const CString* layer :
       {&o.layerPrefix, &o.layerView, &o.layerBoundaries, &o.layerBreaklines, &o.layerBorders, &o.layerRedPrefix,
        &o.layerRedContours, &o.layerRedContoursMinor, &o.layerRedContoursMajor})
    filer->writeString(layer->GetString());
  filer->writeBool(o.drawContours != 0);
  filer->writeDouble(o.countourStepMin);
  filer->writeDouble(o.countourStepMaj);
  filer->writeUInt16(o.countourColorMin);
  filer->writeUInt16(o.countourColorMaj);
  filer->writeUInt8(o.countourType);
  filer->writeInt32(o.countourPolySmoothingType);
  filer->writeBool(o.countourPolyDesegmentation != 0);
  filer->writeDouble(o.countourPolyDesegmentationAngle);
  filer->writeBool(o.countourPolyFix != 0);
  filer->writeBool(o.countourPolyGeneralization != 0);
  filer->writeDouble(o.countourPolySmoothSegLen);
  filer->writeDouble(o.countourPolyGeneralizationDiam);
  filer->writeInt32(o.countourPolySplineFactor);
  filer->writeDouble(o.countourPolyWidthMin);
  filer->writeDouble(o.countourPolyWidthMaj);
  filer->writeBool(o.buildSurface != 0);
  filer->writeBool(o.clearBreaklinesLayer != 0);
  filer->writeUInt32(o.breaklinesColor);
  filer->writeUInt32(static_cast<Adesk::UInt32>(o.breaklinesWidth));
  return filer->filerStatus();
}

namespace {
// A Bool item into a 0 or 1 byte.
rvscfile::Reader& surfaceDescFlag(rvscfile::Reader& in, Adesk::UInt8& value) {
  bool read = false;
  if (in.read(read).ok()) value = read ? 1 : 0;
  return in;
}
}  // namespace

Acad::ErrorStatus RvDbCorridorSurfaceDescStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return refuse(es);
  Options o = mOptions;
  surfaceDescFlag(in, o.zoomAfterBuild);
  surfaceDescFlag(in, o.drawAfterBuild);
  surfaceDescFlag(in, o.saveAfterBuild);
  in.read(o.drawType);
  if (in.ok()) in.nested(filer->readUInt16(&o.surfaceColor));
  for (CString* layer : {&o.layerPrefix, &o.layerView, &o.layerBoundaries, &o.layerBreaklines, &o.layerBorders,
                         &o.layerRedPrefix, &o.layerRedContours, &o.layerRedContoursMinor, &o.layerRedContoursMajor})
    in.read(*layer);
  surfaceDescFlag(in, o.drawContours);
  in.finite(o.countourStepMin).finite(o.countourStepMaj);
  if (in.ok()) in.nested(filer->readUInt16(&o.countourColorMin));
  if (in.ok()) in.nested(filer->readUInt16(&o.countourColorMaj));
  if (version >= 3) {
    in.read(o.countourType);
  } else {
    surfaceDescFlag(in, o.countourType);
  }
  in.read(o.countourPolySmoothingType);
  surfaceDescFlag(in, o.countourPolyDesegmentation);
  in.finite(o.countourPolyDesegmentationAngle);
  surfaceDescFlag(in, o.countourPolyFix);
  surfaceDescFlag(in, o.countourPolyGeneralization);
  in.finite(o.countourPolySmoothSegLen).finite(o.countourPolyGeneralizationDiam).read(o.countourPolySplineFactor);
  in.finite(o.countourPolyWidthMin).finite(o.countourPolyWidthMaj);
  if (version >= 2) {
    surfaceDescFlag(in, o.buildSurface);
    surfaceDescFlag(in, o.clearBreaklinesLayer);
    in.read(o.breaklinesColor);
    Adesk::UInt32 weight = 0;
    in.read(weight);
    // A line weight is one of the host's values, from "by default" (-3) to 2.11 mm.
    const Adesk::Int32 signedWeight = static_cast<Adesk::Int32>(weight);
    if (in.ok() && (signedWeight < AcDb::kLnWtByLwDefault || signedWeight > AcDb::kLnWt211)) in.refuse();
    if (in.ok()) o.breaklinesWidth = static_cast<AcDb::LineWeight>(signedWeight);
  }
  if (!in.ok()) return refuse(in.status());
  mOptions = o;
  return filer->filerStatus();
}
