// The numbered properties of a trench segment, as the trench tables show them.
#include <iterator>

#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchSegment.h"
#include "rvutNumbers.h"

namespace {

// The captions by property index.
const char16_t* const kSegmentPropertyNames[] = {
    u"Номер",
    u"Сеть",
    u"Труба",
    u"Пикет начала",
    u"Пикет конца",
    u"Длина",
    u"Глубина от, м",
    u"Отметка земли в начале",
    u"Глубина до, м",
    u"Отметка земли в конце",
    u"Средняя глубина",
    u"Площадь начального сечения",
    u"Площадь конечного сечения",
    u"Среднее сечение",
    u"Откос",
    u"Рабочая зона",
    u"Толщина недобора",
    u"Объем труб",
    u"Объем",
    u"Высота подсыпки",
    u"Высота засыпки",
    u"Объем подсыпки песка",
    u"Местный грунт",
    u"Объем ручной копки",
    u"Объем механизированной копки",
    u"Объем лишнего грунта",
    u"Вес лишнего грунта",
    u"Плотность грунта",
    u"Описание",
};

}  // namespace

CString RvRsNetTrenchSegment::propertyName(PropertyType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(std::size(kSegmentPropertyNames))) return CString();
  return CString(kSegmentPropertyNames[index]);
}

int RvRsNetTrenchSegment::getProperty(int index, int& value) const {
  assertReadEnabled();
  if (index != kPropertyNumber) return 0;
  if (mIndexInGroup != -1) {
    value = mIndexInGroup;
    return 1;
  }
  // The position in the trench, counted from 1; 0 outside a trench.
  const RvDbNetTrench* trench = ownerTrench();
  value = (trench != nullptr ? trench->segmentIndexByNumber(mNumber) : -1) + 1;
  return 1;
}

int RvRsNetTrenchSegment::getProperty(int index, double& value) const {
  assertReadEnabled();
  switch (index) {
    case kPropertyLength: value = mLength; return 1;
    case kPropertyStartHeight: value = mStartHeight; return 1;
    case kPropertyStartElevation: value = mStartElevation; return 1;
    case kPropertyEndHeight: value = mEndHeight; return 1;
    case kPropertyEndElevation: value = mEndElevation; return 1;
    case kPropertyMiddleHeight: value = (mStartHeight + mEndHeight) / 2.0; return 1;
    case kPropertyStartSectionArea: value = mStartSectionArea; return 1;
    case kPropertyEndSectionArea: value = mEndSectionArea; return 1;
    case kPropertyMiddleSectionArea: value = (mStartSectionArea + mEndSectionArea) / 2.0; return 1;
    case kPropertyGrade: value = mGrade; return 1;
    case kPropertyShortage: value = mShortage; return 1;
    case kPropertyPipesVolume: value = mPipesVolume; return 1;
    case kPropertyTrenchVolume: value = mTrenchVolume; return 1;
    case kPropertySandVolume: value = mSandVolume; return 1;
    case kPropertyFilingUpVolume: value = mFilingUpVolume; return 1;
    case kPropertyManualDiggingVolume: value = mManualDiggingVolume; return 1;
    case kPropertyMechanizedDiggingVolume: value = mMechanizedDiggingVolume; return 1;
    case kPropertyExcessVolume: value = mExcessVolume; return 1;
    case kPropertyExcessWeight: value = mExcessWeight; return 1;
    case kPropertyDensity: value = mDensity; return 1;
    default: return 0;
  }
}

int RvRsNetTrenchSegment::getProperty(int index, CString& value) const {
  assertReadEnabled();
  if (index != kPropertyDescription) return 0;
  value = mDescription;
  return 1;
}

int RvRsNetTrenchSegment::getPropertyAsString(int index, CString& value) const {
  assertReadEnabled();
  if (index == kPropertyDescription) return getProperty(index, value);
  if (index == kPropertyNumber) {
    int number = 0;
    getProperty(index, number);
    value = rvutIntToStr(number, 0);
    return 1;
  }
  double number = 0.0;
  if (getProperty(index, number) != 0) value = rvutDoubleToStr(number, 2, true);
  return 1;
}

int RvRsNetTrenchSegment::setProperty(int, const int&) { return 0; }

int RvRsNetTrenchSegment::setProperty(int index, const double& value) {
  assertWriteEnabled(true, true);
  switch (index) {
    case kPropertyLength: mLength = value; return 1;
    case kPropertyStartHeight: mStartHeight = value; return 1;
    case kPropertyEndHeight: mEndHeight = value; return 1;
    case kPropertyStartSectionArea: mStartSectionArea = value; return 1;
    case kPropertyEndSectionArea: mEndSectionArea = value; return 1;
    // Floored as setGrade floors it: a wall of no slope would give no finite section.
    case kPropertyGrade: mGrade = rvnttrench::flooredGrade(value); return 1;
    case kPropertyShortage: mShortage = value; return 1;
    case kPropertyPipesVolume: mPipesVolume = value; return 1;
    case kPropertyTrenchVolume: mTrenchVolume = value; return 1;
    case kPropertySandVolume: mSandVolume = value; return 1;
    case kPropertyFilingUpVolume: mFilingUpVolume = value; return 1;
    case kPropertyManualDiggingVolume: mManualDiggingVolume = value; return 1;
    case kPropertyMechanizedDiggingVolume: mMechanizedDiggingVolume = value; return 1;
    case kPropertyExcessVolume: mExcessVolume = value; return 1;
    case kPropertyExcessWeight: mExcessWeight = value; return 1;
    case kPropertyDensity: mDensity = value; return 1;
    default: return 0;
  }
}

int RvRsNetTrenchSegment::setProperty(int index, const CString& value) {
  assertWriteEnabled(true, true);
  if (index != kPropertyDescription) return 0;
  mDescription = value;
  return 1;
}

int RvRsNetTrenchSegment::getPropertyArray(int, AcArray<int>& values) const {
  assertReadEnabled();
  values.setLogicalLength(0);
  return 0;
}

int RvRsNetTrenchSegment::getPropertyArray(int index, AcArray<double>& values) const {
  assertReadEnabled();
  values.setLogicalLength(0);
  double (RvRsNetTrenchSegmentParams::*value)() const = nullptr;
  switch (index) {
    case kPropertyStartStation: value = &RvRsNetTrenchSegmentParams::startStation; break;
    case kPropertyEndStation: value = &RvRsNetTrenchSegmentParams::endStation; break;
    case kPropertyWorkZone: value = &RvRsNetTrenchSegmentParams::workZone; break;
    case kPropertyPouringHeight: value = &RvRsNetTrenchSegmentParams::pouringHeight; break;
    case kPropertyFilingUpHeight: value = &RvRsNetTrenchSegmentParams::filingUpHeight; break;
    default: return 0;
  }
  for (const auto& pipe : mParams) values.append((pipe.get()->*value)());
  return 1;
}

int RvRsNetTrenchSegment::getPropertyArray(int index, CStringArray& values) const {
  assertReadEnabled();
  values.RemoveAll();
  CString (RvRsNetTrenchSegmentParams::*value)() const = nullptr;
  switch (index) {
    case kPropertyNetName: value = &RvRsNetTrenchSegmentParams::netName; break;
    case kPropertyPipe: value = &RvRsNetTrenchSegmentParams::pipeInscription; break;
    default: return 0;
  }
  for (const auto& pipe : mParams) values.Add((pipe.get()->*value)());
  return 1;
}
