#pragma once
// RvDbCorridorSlopeStyle ("Стиль откоса коридора"): the settings with which the slopes of a corridor are
// hachured: the lengths of the long and short strokes (a fraction of the slope's width or a length), the
// layer they go to (the slope description's text followed by the layer name prefix, emptied first when
// asked) and whether they lie at elevation 0. Components in each list: 0 "Короткие штрихи", 1 "Длинные
// штрихи", 2 "Границы откоса".
#include "RvCrTypes.h"
#include "RvDbObjectStyle.h"

class RvDbCorridorSlopeStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorSlopeStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbCorridorSlopeStyle();
  RvDbCorridorSlopeStyle(const RvDbCorridorSlopeStyle& other);
  ~RvDbCorridorSlopeStyle() override;
  RvDbCorridorSlopeStyle& operator=(const RvDbCorridorSlopeStyle& other);

  AcRxObject* clone() const override;
  // 15 without a source, 46 for another class, else assigns and gives eOk.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvCr::SlopeLinesLengthType longLinesLengthType() const;
  void setLongLinesLengthType(RvCr::SlopeLinesLengthType type);
  double longLinesLength() const;
  void setLongLinesLength(double length);
  double longLinesPercent() const;
  void setLongLinesPercent(double percent);
  RvCr::SlopeLinesLengthType shortLinesLengthType() const;
  void setShortLinesLengthType(RvCr::SlopeLinesLengthType type);
  double shortLinesLength() const;
  void setShortLinesLength(double length);
  double shortLinesPercent() const;
  void setShortLinesPercent(double percent);
  RvCr::SlopeDirectionType slopeDirectionType() const;
  void setSlopeDirectionType(RvCr::SlopeDirectionType type);
  int clearLayer() const;
  // Any non-zero value is stored as true.
  void setClearLayer(int clear);
  CString layerNamePrefix() const;
  void setLayerNamePrefix(const CString& prefix);
  int createIn2DMode() const;
  void setCreateIn2DMode(int create);

  RvRsDisplayStyle* displayShortLines() const;
  RvRsDisplayStyle* displayLongLines() const;
  RvRsDisplayStyle* displayBoundaries() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Every field whatever the version; a style of version 0 (two stroke components) gains "Границы
  // откоса". A version above 1 gives eMakeMeProxy (301); a refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Settings {
    RvCr::SlopeLinesLengthType longLinesLengthType = RvCr::kSlopeLinesPercent;
    double longLinesLength = 10.0;
    double longLinesPercent = 0.95;
    RvCr::SlopeLinesLengthType shortLinesLengthType = RvCr::kSlopeLinesPercent;
    double shortLinesLength = 2.0;
    double shortLinesPercent = 0.33;
    RvCr::SlopeDirectionType slopeDirectionType = RvCr::kSlopeDirectionDefault;
    bool clearLayer = true;
    CString layerNamePrefix;
    bool createIn2DMode = false;
  };
  Settings mSettings;
};
