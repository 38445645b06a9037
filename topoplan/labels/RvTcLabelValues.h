#pragma once
// What the general labels' vocabularies share: the declaration of fields and anchors, the attachment of a
// style kind's expressions, the answers of the value callbacks and the azimuths of plan directions.
#include <cstddef>

#include "AdAChar.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "guiddef.h"

namespace rvtclabel {

inline constexpr double kNoValue = -1e20;

struct FieldDecl {
  int kind;
  const ACHAR* name;
};

struct AnchorDecl {
  const ACHAR* caption;
  unsigned int number;
  bool insertion;
};

// The name and description a kind offers before its totals, the fields of a straight segment from its start
// to its end, and the anchors at its ends, its middle and the label's point.
extern const FieldDecl kNameFields[2];
extern const FieldDecl kSegmentFields[14];
extern const AnchorDecl kSegmentAnchors[4];

// Empties the feature data and installs the four callbacks of the label class, bound to the drawing context
// of a label (null: none is drawn).
template <class Label>
void beginVocabulary(RvStFeatureData& data, const typename Label::LayoutData* context) {
  data.clearData();
  data.setFeatureGetLocationFunc({&Label::layout_FeatureGetLocation, context});
  data.setFeatureGetValueFunc({&Label::layout_FeatureGetValue, context});
  data.setFeatureGetDataObjectInfoFunc({&Label::layout_FeatureGetDataObjectInfo, context});
  data.setFeatureGetDirectionFunc({&Label::layout_FeatureGetDirection, context});
}

// Appends the fields in order, each a default value of its kind, offered in the editor.
void declareFields(RvStFeatureData& data, const FieldDecl* fields, size_t count);
void declareAnchors(RvStFeatureData& data, const AnchorDecl* anchors, size_t count);
template <size_t N>
void declareFields(RvStFeatureData& data, const FieldDecl (&fields)[N]) {
  declareFields(data, fields, N);
}
template <size_t N>
void declareAnchors(RvStFeatureData& data, const AnchorDecl (&anchors)[N]) {
  declareAnchors(data, anchors, N);
}

// Attaches the expression storage of the kind's node in the working drawing; nothing when the drawing has
// no such node or the node no storage.
void attachKindExpressions(RvStFeatureData& data, int styleKind);

// The answers of a value callback: 1 with the value set, 0 for no value.
int putNumber(COleVariant& value, double number);
int putText(COleVariant& value, const CString& text);
// No value for the no-value marker.
int putMeasure(COleVariant& value, double number);
// (end - start) / length; no value for a length of 0.
int putGrade(COleVariant& value, double startElevation, double endElevation, double length);

bool isNoValue(const AcGePoint2d& point);
bool isNoValue(const AcGeVector2d& vector);
// The point in the coordinates of the label's coordinate reference.
AcGePoint2d translated(const AcGePoint2d& point);
// The azimuth of a plan direction: clockwise from the drawing's +Y axis, in [0, 2 pi).
double azimuthOf(const AcGeVector2d& direction);
// The direction turned 90 degrees to the left.
AcGeVector2d leftNormal(const AcGeVector2d& direction);

// An erase of a label is refused while the layer of its labelled object is locked; tested before anything
// changes, so that a refused erase keeps the style references.
bool isLabelledLayerLocked(const AcDbObjectId& labelled);
// The class identifier into the caller's; eInvalidInput for none.
Acad::ErrorStatus putClassId(CLSID* classId, const CLSID& id);

}  // namespace rvtclabel
