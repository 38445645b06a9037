#pragma once
// A text style for drawing text: font file or typeface, size, width factor, oblique angle and the
// underline, overline, vertical, backward and upside-down settings.
#include <string>

#include "AdAChar.h"
#include "acadstrc.h"
#include "gepnt2d.h"

class AcDbObjectId;
class AcGiContext;
class AcGiWorldDraw;

class AcGiTextStyle {
public:
  AcGiTextStyle() = default;
  AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize, double xScale, double obliqueAngle,
                double trackPercent, bool isBackward, bool isUpsideDown, bool isVertical, bool isOverlined,
                bool isUnderlined, const ACHAR* styleName = nullptr);

  void setTextSize(double size) { mTextSize = size; }
  double textSize() const { return mTextSize; }
  void setXScale(double xScale) { mXScale = xScale; }
  double xScale() const { return mXScale; }
  // Oblique angle in radians, positive leaning right.
  void setObliquingAngle(double obliquingAngle) { mOblique = obliquingAngle; }
  double obliquingAngle() const { return mOblique; }
  void setTrackingPercent(double trackPercent) { mTracking = trackPercent; }
  double trackingPercent() const { return mTracking; }

  void setFileName(const ACHAR* fontName) { mFileName = fontName ? fontName : u""; }
  const ACHAR* fileName() const { return mFileName.c_str(); }
  void setBigFontFileName(const ACHAR* bigFontFileName) { mBigFontFileName = bigFontFileName ? bigFontFileName : u""; }
  const ACHAR* bigFontFileName() const { return mBigFontFileName.c_str(); }
  void setStyleName(const ACHAR* name) { mStyleName = name ? name : u""; }
  const ACHAR* styleName() const { return mStyleName.c_str(); }
  // A TrueType face; the charset and pitch are kept as given.
  void setFont(const ACHAR* typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  const ACHAR* typeface() const { return mTypeface.c_str(); }
  bool isBold() const { return mBold; }
  bool isItalic() const { return mItalic; }

  void setUnderlined(bool v) { mUnderlined = v; }
  bool isUnderlined() const { return mUnderlined; }
  void setOverlined(bool v) { mOverlined = v; }
  bool isOverlined() const { return mOverlined; }
  void setVertical(bool v) { mVertical = v; }
  bool isVertical() const { return mVertical; }
  void setBackward(bool v) { mBackward = v; }
  bool isBackward() const { return mBackward; }
  void setUpsideDown(bool v) { mUpsideDown = v; }
  bool isUpsideDown() const { return mUpsideDown; }

  // Width and height of the string drawn in this style, measured in the stand-in's one font
  // (rvgifont.h) at the text size, stretched by the width factor and the tracking; the height is the
  // text size. Texts, multiline texts, their extents and the drawn pictures all measure by it.
  AcGePoint2d extents(const ACHAR* str, bool penups, int len, bool raw, AcGiWorldDraw* ctxt = nullptr) const;

  // Makes the style's fonts ready for drawing and measuring. The stand-in measures every style in its one
  // font (rvgifont.h), so nothing is read: the answer says which fonts the style names, bit 1 the main font (a font
  // file or a typeface), bit 2 the big font; 0 when it names none.
  int loadStyleRec(AcGiContext* context = nullptr) const;

private:
  std::u16string mFileName = u"txt";
  std::u16string mBigFontFileName;
  std::u16string mStyleName;
  std::u16string mTypeface;
  double mTextSize = 1.0;
  double mXScale = 1.0;
  double mOblique = 0.0;
  double mTracking = 1.0;
  bool mBold = false;
  bool mItalic = false;
  bool mUnderlined = false;
  bool mOverlined = false;
  bool mVertical = false;
  bool mBackward = false;
  bool mUpsideDown = false;
};

// Fills a text style from a text style record of a drawing: font and big font files, text size (0 for a
// style without a fixed height), width factor, oblique angle, vertical, backward and upside-down, and
// the record's name as the style name. By id; or by name in the working drawing (eInvalidInput for a
// null name, eNoDatabase without a drawing, eKeyNotFound for a name the drawing does not have). The
// record's open status when it does not open; the style is left as it was on any failure.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const AcDbObjectId& styleId);
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const ACHAR* styleName);
