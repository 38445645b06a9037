#include "gitextstyle.h"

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

AcGePoint2d AcGiTextStyle::extents(const ACHAR* str, bool, int len, bool, AcGiWorldDraw*) const {
  if (str == nullptr) return {0.0, 0.0};
  int n = 0;
  while ((len < 0 || n < len) && str[n] != 0) ++n;
  if (n == 0) return {0.0, 0.0};
  const double advance = kCharAdvance * mTextSize * mXScale * mTracking;
  return {advance * n, mTextSize};
}
