#pragma once
// RvRsCorridorGenerator: the label generator that knows which kind of corridor element (point, link or
// shape) it labels, and the label context of corridor elements. The code style set fills a context for
// one element immediately before it draws that element's label and binds the callbacks installed on
// the label style to it; they answer the label's values, anchor points and direction from it while the
// label is laid out.
#include "RvRsLabel.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class COleVariant;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;

class RvRsCorridorGenerator : public RvRsLabelGenerator {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  enum GeneratorType : Adesk::UInt8 { kGeneratorPoint = 0, kGeneratorLink = 1, kGeneratorShape = 2 };

  explicit RvRsCorridorGenerator(AcDbObject* owner = nullptr);
  // A copy has no owner object.
  RvRsCorridorGenerator(const RvRsCorridorGenerator& other);
  ~RvRsCorridorGenerator() override;
  RvRsCorridorGenerator& operator=(const RvRsCorridorGenerator& other);

  GeneratorType generatorType() const;
  void setGeneratorType(GeneratorType type, const AcDbObjectId& labelStyleId);

  struct LayoutData;
  // The values and locations of the generator's kind, the callbacks unbound (they answer from an empty
  // context until a drawing binds them to its own: RvStLayoutBinding); a type outside the list connects
  // nothing.
  void connectToLabelStyle(RvDbLabelStyle* style) const;
  static void connectToLabelStylePoint(RvDbLabelStyle* style);
  static void connectToLabelStyleLink(RvDbLabelStyle* style);
  static void connectToLabelStyleShape(RvDbLabelStyle* style);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301); a damaged record leaves the generator as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The element whose label is being drawn, one context per label drawn. Offsets and elevations are in
  // real units (divided by the section view's scales); locations are drawing positions.
  struct LayoutData {
    CString currentCode;
    CString allCodes;
    CString description;
    double pointOffset = 0.0;
    CString pointSide;
    double pointRelativeElevation = 0.0;
    double baseElevation = 0.0;
    AcGePoint2d startLocation{0.0, 0.0};
    AcGePoint2d endLocation{0.0, 0.0};
    AcGeVector2d direction{1.0, 0.0};
    AcGePoint2d linkStart{0.0, 0.0};  // (signed offset, relative elevation)
    AcGePoint2d linkEnd{0.0, 0.0};
    int viewEdgesKnown = 0;
    double viewBottom = 0.0;
    double viewTop = 0.0;
    double shapeArea = 0.0;
    int anchoredOnEdge = 0;
  };

  // The callbacks the label engine calls, of the context they are bound to; public so that the drawing
  // of one label can be checked. An edge anchor marks the context as anchored on the edge.
  static int layout_FeatureGetLocation(LayoutData* context, unsigned number, AcGePoint2d& location,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

private:
  Adesk::UInt8 mGeneratorType = kGeneratorPoint;
};
