#include "gitextstyle.h"

#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvgifont.h"

AcGiTextStyle::AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize, double xScale,
                             double obliqueAngle, double trackPercent, bool isBackward, bool isUpsideDown,
                             bool isVertical, bool isOverlined, bool isUnderlined, const ACHAR* styleName)
    : mTextSize(textSize),
      mXScale(xScale),
      mOblique(obliqueAngle),
      mTracking(trackPercent),
      mUnderlined(isUnderlined),
      mOverlined(isOverlined),
      mVertical(isVertical),
      mBackward(isBackward),
      mUpsideDown(isUpsideDown) {
  setFileName(fontName);
  setBigFontFileName(bigFontName);
  setStyleName(styleName);
}

void AcGiTextStyle::setFont(const ACHAR* typeface, bool bold, bool italic, int, int) {
  mTypeface = typeface ? typeface : u"";
  mBold = bold;
  mItalic = italic;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR* str, bool, int len, bool raw, AcGiWorldDraw*) const {
  if (str == nullptr) return {0.0, 0.0};
  int n = 0;
  while ((len < 0 || n < len) && str[n] != 0) ++n;
  if (n == 0) return {0.0, 0.0};
  return {rvgiTextWidth(std::u16string_view(str, size_t(n)), mTextSize, mXScale * mTracking, raw), mTextSize};
}

int AcGiTextStyle::loadStyleRec(AcGiContext*) const {
  int loaded = 0;
  if (!mFileName.empty() || !mTypeface.empty()) loaded |= 1;
  if (!mBigFontFileName.empty()) loaded |= 2;
  return loaded;
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const AcDbObjectId& styleId) {
  AcDbTextStyleTableRecord* record = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(record, styleId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  const ACHAR* file = nullptr;
  const ACHAR* bigFont = nullptr;
  const ACHAR* name = nullptr;
  record->fileName(file);
  record->bigFontFileName(bigFont);
  record->getName(name);
  AcGiTextStyle style;
  style.setFileName(file);
  style.setBigFontFileName(bigFont);
  style.setStyleName(name);
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  style.setObliquingAngle(record->obliquingAngle());
  style.setVertical(record->isVertical());
  style.setBackward((record->flagBits() & AcDbTextStyleTableRecord::kBackward) != 0);
  style.setUpsideDown((record->flagBits() & AcDbTextStyleTableRecord::kUpsideDown) != 0);
  record->close();
  textStyle = style;
  return Acad::eOk;
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const ACHAR* styleName) {
  if (styleName == nullptr) return Acad::eInvalidInput;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbTextStyleTable* table = nullptr;
  Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->getAt(styleName, id);
  table->close();
  if (es != Acad::eOk) return Acad::eKeyNotFound;
  return fromAcDbTextStyle(textStyle, id);
}
