#pragma once
// Display components of object styles. RvRsDisplayStyle says whether a component is drawn and with
// which layer, colour, linetype, linetype scale and lineweight; its By-values are resolved against the
// entity being drawn (layer "0" is that entity's layer, ByBlock its colour, linetype and lineweight,
// ByLayer the effective layer's, the no-value scale its scale). RvRsDisplayHatchStyle is the matching
// record of a filled area.
#include "RvCmColor.h"
#include "RvRsObject.h"
#include "acdb.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

class AcDbEntity;
class AcDbLayerTableRecord;
class AcGiSubEntityTraits;

class RvRsDisplayStyle : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The linetype scale that stands for the drawn entity's own.
  static constexpr double kNoScale = -1e20;

  // An empty component to be read from a filer.
  explicit RvRsDisplayStyle(AcDbObject* owner);
  // A new component: layer "0" and the ByBlock linetype of the working drawing, colour and lineweight
  // ByLayer, the entity's linetype scale.
  RvRsDisplayStyle(const CString& name, AcDbObject* owner, bool visible, bool hidden);
  RvRsDisplayStyle(const RvRsDisplayStyle& other);
  ~RvRsDisplayStyle() override;
  RvRsDisplayStyle& operator=(const RvRsDisplayStyle& other);

  CString name() const;
  void setName(const CString& name);
  bool visible() const;
  void setVisible(bool visible);
  AcDbObjectId layerId() const;
  void setLayerId(const AcDbObjectId& id);
  void setColor(const RvCmColor& color);
  void setLinetypeId(const AcDbObjectId& id);
  void setLinetypeScale(double scale);
  void setLineWeight(AcDb::LineWeight weight);
  bool isHidden() const;
  void setHidden(bool hidden);

  // Resolved against the drawn entity while one of the drawing operations runs; stored otherwise.
  RvCmColor color() const;
  AcDbObjectId linetypeId() const;
  double linetypeScale() const;
  AcDb::LineWeight lineWeight() const;

  bool visibleForDraw(AcDbEntity* entity);
  void setEntityProperties(AcDbEntity* target, AcDbEntity* reference);
  void setSubEntityTraits(AcGiSubEntityTraits& traits, AcDbEntity* entity);

  CString visibleString() const;
  CString layerString() const;
  CString colorString() const;
  CString linetypeString() const;
  CString linetypeScaleString() const;
  CString lineWeightString() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the component as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  // The effective layer opened for read, or null; the caller closes it.
  AcDbLayerTableRecord* realLayer() const;

private:
  AcDbObjectId effectiveLayerId() const;
  AcDbObjectId layerToApply(AcDbEntity* reference) const;

  AcDbEntity* mDrawn = nullptr;
  CString mName;
  bool mVisible = true;
  AcDbObjectId mLayer;
  RvCmColor mColor;
  AcDbObjectId mLinetype;
  double mLinetypeScale = kNoScale;
  AcDb::LineWeight mLineWeight = AcDb::kLnWtByLayer;
  bool mHidden = false;
};

class RvRsDisplayHatchStyle : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::Int32 kPredefined = 1;

  explicit RvRsDisplayHatchStyle(AcDbObject* owner);
  // A new record: a predefined "SOLID" pattern at angle 0 and scale 1.
  RvRsDisplayHatchStyle(const CString& name, AcDbObject* owner);
  RvRsDisplayHatchStyle(const RvRsDisplayHatchStyle& other);
  ~RvRsDisplayHatchStyle() override;
  RvRsDisplayHatchStyle& operator=(const RvRsDisplayHatchStyle& other);

  CString name() const;
  void setName(const CString& name);
  Adesk::Int32 type() const;
  // Sets the pattern type.
  void setVisible(Adesk::Int32 type);
  CString hatchName() const;
  void setHatchName(const CString& name);
  double angle() const;
  void setAngle(double angle);
  double scale() const;
  // Stores the absolute value.
  void setScale(double scale);
  CString angleString() const;
  CString scaleString() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mName;
  Adesk::Int32 mType = kPredefined;
  CString mHatchName;
  double mAngle = 0.0;
  double mScale = 1.0;
};
