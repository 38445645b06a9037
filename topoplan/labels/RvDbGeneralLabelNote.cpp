// The note: construction, position and elevations, turning by the grade, its vocabulary and callbacks,
// erase and filing.
#include "RvDbGeneralLabelNote.h"

#include <memory>
#include <utility>

#include "RvDbLabelStyle.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcLabelFiling.h"
#include "RvTcLabelValues.h"
#include "RvTcRegistration.h"
#include "rxboiler.h"

namespace rvtcnote {

// {E7A6DBC5-0977-4DD4-9114-6B18D75F09CD}
constexpr CLSID kNoteClassId = {0xE7A6DBC5, 0x0977, 0x4DD4, {0x91, 0x14, 0x6B, 0x18, 0xD7, 0x5F, 0x09, 0xCD}};
// Records of this version carry the grades.
constexpr Adesk::UInt32 kGradeVersion = 2;

constexpr rvtclabel::FieldDecl kNoteFields[] = {
    {RvSt::kValueCoordinate, u"Координата - X"},   {RvSt::kValueCoordinate, u"Координата - Y"},
    {RvSt::kValueElevation, u"Координата - Z"},    {RvSt::kValueElevation, u"Отметка - Проектная"},
    {RvSt::kValueElevation, u"Отметка - Рабочая"}, {RvSt::kValueElevation, u"Отметка - Существующая"},
    {RvSt::kValueGrade, u"Уклон - Проектный"},     {RvSt::kValueGrade, u"Уклон - Существующий"},
};
constexpr rvtclabel::AnchorDecl kNoteAnchors[] = {{u"Точка подписи", RvDbGeneralLabelNote::kLocationLabel, true}};

}  // namespace rvtcnote

using namespace rvtcnote;

RVST_DEFINE_MEMBERS(RvDbGeneralLabelNote,
                    rvtcClass(u"RvDbLabel", u"RVDBGENERALLABELNOTE", u"Класс общей подписи - Заметка"))

RvDbGeneralLabelNote::RvDbGeneralLabelNote() = default;

RvDbGeneralLabelNote::RvDbGeneralLabelNote(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                           const AcGePoint3d& point)
    : RvDbLabel(styleId, markerStyleId, AcDbObjectId::kNull) {
  placement().initPoint(point);
}

RvDbGeneralLabelNote::RvDbGeneralLabelNote(const RvDbGeneralLabelNote& other) : RvDbLabel() { *this = other; }

RvDbGeneralLabelNote::~RvDbGeneralLabelNote() = default;

RvDbGeneralLabelNote& RvDbGeneralLabelNote::operator=(const RvDbGeneralLabelNote& other) {
  if (&other == this) return *this;
  RvDbLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

int RvDbGeneralLabelNote::type() const { return RvTc::kStyleGeneralLabelNote; }

AcGePoint3d RvDbGeneralLabelNote::position() const {
  assertReadEnabled();
  const AcGePoint2d at = placement().coordinate();
  return AcGePoint3d(at.x, at.y, placement().elevation());
}

void RvDbGeneralLabelNote::setPosition(const AcGePoint3d& point) {
  assertWriteEnabled();
  placement().initPoint(point);
}

AcGePoint2d RvDbGeneralLabelNote::coordinate() const {
  assertReadEnabled();
  return placement().coordinate();
}

void RvDbGeneralLabelNote::setCoordinate(const AcGePoint2d& point) {
  assertWriteEnabled();
  placement().initCoordinate(point);
}

double RvDbGeneralLabelNote::elevation() const {
  assertReadEnabled();
  return placement().elevation();
}

void RvDbGeneralLabelNote::setElevation(double elevation) {
  assertWriteEnabled();
  placement().setElevation(elevation);
}

#define RVTC_NOTE_VALUE(Type, getter, setter, member) \
  Type RvDbGeneralLabelNote::getter() const {         \
    assertReadEnabled();                              \
    return mFields.member;                            \
  }                                                   \
  void RvDbGeneralLabelNote::setter(Type value) {     \
    assertWriteEnabled();                             \
    mFields.member = value;                           \
  }

RVTC_NOTE_VALUE(double, elevationRed, setElevationRed, elevationRed)
RVTC_NOTE_VALUE(double, elevationBlack, setElevationBlack, elevationBlack)
RVTC_NOTE_VALUE(bool, isAutoUpdateElevationRed, setAutoUpdateElevationRed, autoUpdateElevationRed)
RVTC_NOTE_VALUE(bool, isAutoUpdateElevationBlack, setAutoUpdateElevationBlack, autoUpdateElevationBlack)
RVTC_NOTE_VALUE(double, gradeRed, setGradeRed, gradeRed)
RVTC_NOTE_VALUE(double, gradeBlack, setGradeBlack, gradeBlack)
RVTC_NOTE_VALUE(bool, isAutoUpdateGradeRed, setAutoUpdateGradeRed, autoUpdateGradeRed)
RVTC_NOTE_VALUE(bool, isAutoUpdateGradeBlack, setAutoUpdateGradeBlack, autoUpdateGradeBlack)

#undef RVTC_NOTE_VALUE

CString RvDbGeneralLabelNote::surfaceNameRed() const {
  assertReadEnabled();
  return mFields.surfaceNameRed;
}

void RvDbGeneralLabelNote::setSurfaceNameRed(const CString& name) {
  assertWriteEnabled();
  mFields.surfaceNameRed = name;
}

CString RvDbGeneralLabelNote::surfaceNameBlack() const {
  assertReadEnabled();
  return mFields.surfaceNameBlack;
}

void RvDbGeneralLabelNote::setSurfaceNameBlack(const CString& name) {
  assertWriteEnabled();
  mFields.surfaceNameBlack = name;
}

double RvDbGeneralLabelNote::elevationWork() const {
  assertReadEnabled();
  return mFields.elevationRed - mFields.elevationBlack;
}

void RvDbGeneralLabelNote::setElevationWork(double work) {
  assertWriteEnabled();
  mFields.elevationRed = mFields.elevationBlack + work;
}

Adesk::Int8 RvDbGeneralLabelNote::typeRotateByGrade() const {
  assertReadEnabled();
  return mFields.typeRotateByGrade;
}

void RvDbGeneralLabelNote::setTypeRotateByGrade(Adesk::Int8 type) {
  assertWriteEnabled();
  setTextAngle(textAngle() - mFields.gradeAngle);
  mFields.typeRotateByGrade = type;
  mFields.gradeAngle = 0.0;
}

double RvDbGeneralLabelNote::gradeAngle() const {
  assertReadEnabled();
  return mFields.gradeAngle;
}

void RvDbGeneralLabelNote::setGradeAngle(double angle) {
  assertWriteEnabled();
  setTextAngle(textAngle() - mFields.gradeAngle + angle);
  mFields.gradeAngle = angle;
}

CString RvDbGeneralLabelNote::labelTypeString() const { return CString(u"Подпись общего вида - Заметка"); }

CString RvDbGeneralLabelNote::labeledObjectString() const { return CString(u"Заметка"); }

AcGePoint3d RvDbGeneralLabelNote::markerPosition() const { return position(); }

Acad::ErrorStatus RvDbGeneralLabelNote::subGetClassID(CLSID* classId) const {
  return rvtclabel::putClassId(classId, kNoteClassId);
}

Acad::ErrorStatus RvDbGeneralLabelNote::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (rvtclabel::isLabelledLayerLocked(labeledObject())) return Acad::eOnLockedLayer;
  return RvDbLabel::subErase(erasing);
}

// ---- vocabulary and callbacks ----

void RvDbGeneralLabelNote::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) connectToLabelStyleDataNote(style->featureData(), nullptr);
}

void RvDbGeneralLabelNote::connectToLabelStyleDataNote(RvStFeatureData& data, const LayoutData* context) {
  rvtclabel::beginVocabulary<RvDbGeneralLabelNote>(data, context);
  rvtclabel::declareFields(data, rvtclabel::kNameFields);
  rvtclabel::declareFields(data, kNoteFields);
  rvtclabel::declareAnchors(data, kNoteAnchors);
  rvtclabel::attachKindExpressions(data, RvTc::kStyleGeneralLabelNote);
}

void RvDbGeneralLabelNote::initLabelDraw(RvDbLabelStyle*, AcDbEntity*) { layout_data.label = this; }

void RvDbGeneralLabelNote::endLabelDraw(RvDbLabelStyle*, AcDbEntity*) { layout_data.label = nullptr; }

std::unique_ptr<RvStLayoutBinding> RvDbGeneralLabelNote::bindLabelDraw(RvDbLabelStyle* style) {
  return std::make_unique<RvStLayoutBinding>(style->layout(), layout_data);
}

int RvDbGeneralLabelNote::layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                                    const RvRsLabelEntity*) {
  const RvDbGeneralLabelNote* note = context != nullptr ? context->label : nullptr;
  if (note == nullptr) return 0;
  if (number == kLocationLabel) point = note->placement().locationFromPlacement(static_cast<AcDbEntity*>(nullptr));
  return rvtclabel::isNoValue(point) ? 0 : 1;
}

int RvDbGeneralLabelNote::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (context == nullptr || context->label == nullptr) return 0;
  direction.set(1.0, 0.0);
  return 1;
}

int RvDbGeneralLabelNote::layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& id) {
  if (context == nullptr || context->label == nullptr) return 0;
  id = context->label->objectId();
  return 1;
}

int RvDbGeneralLabelNote::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                 const RvStValue*) {
  using rvtclabel::putNumber;
  const RvDbGeneralLabelNote* note = context != nullptr ? context->label : nullptr;
  if (note == nullptr) return 0;
  const Fields& f = note->mFields;
  if (name == u"Название") return rvtclabel::putText(value, note->name());
  if (name == u"Описание") return rvtclabel::putText(value, note->description());
  const AcGePoint2d at = rvtclabel::translated(note->placement().coordinate());
  if (name == u"Координата - X") return putNumber(value, at.x);
  if (name == u"Координата - Y") return putNumber(value, at.y);
  if (name == u"Координата - Z") return putNumber(value, note->placement().elevation());
  if (name == u"Отметка - Проектная") return putNumber(value, f.elevationRed);
  if (name == u"Отметка - Рабочая") return putNumber(value, f.elevationRed - f.elevationBlack);
  if (name == u"Отметка - Существующая") return putNumber(value, f.elevationBlack);
  if (name == u"Уклон - Проектный") return putNumber(value, f.gradeRed);
  if (name == u"Уклон - Существующий") return putNumber(value, f.gradeBlack);
  return 0;
}

// ---- filing ----

Acad::ErrorStatus RvDbGeneralLabelNote::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mFields.elevationRed);
  filer->writeDouble(mFields.elevationBlack);
  filer->writeString(mFields.surfaceNameRed);
  filer->writeString(mFields.surfaceNameBlack);
  filer->writeBool(mFields.autoUpdateElevationRed);
  filer->writeBool(mFields.autoUpdateElevationBlack);
  filer->writeDouble(mFields.gradeRed);
  filer->writeDouble(mFields.gradeBlack);
  filer->writeInt8(mFields.typeRotateByGrade);
  filer->writeDouble(mFields.gradeAngle);
  filer->writeBool(mFields.autoUpdateGradeRed);
  filer->writeBool(mFields.autoUpdateGradeBlack);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeneralLabelNote::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus read = rvtclabelfile::readClassVersion(filer, kCurrentVersionNumber, version);
      read != Acad::eOk)
    return read;
  if (version == 0) return filer->filerStatus();
  // A record of version 1 has no grades: the note keeps its own.
  Fields read = mFields;
  rvtclabelfile::LabelFieldReader in(filer);
  in.measure(read.elevationRed);
  in.measure(read.elevationBlack);
  in.text(read.surfaceNameRed);
  in.text(read.surfaceNameBlack);
  in.flag(read.autoUpdateElevationRed);
  in.flag(read.autoUpdateElevationBlack);
  if (version >= kGradeVersion) {
    in.real(read.gradeRed);
    in.real(read.gradeBlack);
    in.i8(read.typeRotateByGrade);
    in.real(read.gradeAngle);
    in.flag(read.autoUpdateGradeRed);
    in.flag(read.autoUpdateGradeBlack);
  }
  if (!in.ok()) return rvtcfile::readFailure(filer);
  mFields = std::move(read);
  return filer->filerStatus();
}
