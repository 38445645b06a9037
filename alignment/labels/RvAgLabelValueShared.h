#pragma once
// The value code that the single alignment label and the alignment label set share: preparing the
// draw context from the inputs of a label (entity or record), the field and location declarations of
// each kind and the answers of the values. Only the inputs of the two label sources differ.
#include "RvAgStyleType.h"
#include "RvDbAlignmentLabel.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"

class COleVariant;
class RvRsAlignmentPlan;
class RvStFeatureData;
class RvStValue;

namespace rvaglabelvalues {
using Data = RvDbAlignmentLabel::LayoutData;

// The label's own texts ("Название точки", "Описание точки").
struct PointTexts {
  CString name;
  CString description;
};

bool isNoPoint(const AcGePoint2d& p);

// Where the bisector of the PI (start, pi, end) first meets an element of the plan from first to last
// (an arc or a spiral): its distance from the PI; the no-value number when none is met.
double bisectorDistance(const RvRsAlignmentPlan& plan, int first, int last, const AcGePoint2d& start,
                        const AcGePoint2d& pi, const AcGePoint2d& end);

// ---- preparation (the context was reset and holds the drawn alignment) ----
void openProfiles(Data& data, const AcDbObjectId& first, const AcDbObjectId& second);
// The PI label's alignment: the drawn one when it is that id or does not open.
void openSource(Data& data, const AcDbObjectId& id, bool fallBackToDrawn);
// The PI at the index of the source alignment's PI records; false when there is no such record.
bool preparePI(Data& data, int index);
// A station-offset place: the point when fixed, else station place.x and offset place.y.
void prepareStationOffset(Data& data, bool fixedXY, const AcGePoint2d& place);
// A point-on place at the station; the other alignment was opened into sourceAlignment.
void preparePointOn(Data& data, double station);
// The element of the drawn plan with the number (and, for curves, its PI); false without the element.
bool prepareElement(Data& data, RvAg::StyleType kind, int elementNumber);
// Closes what the preparation opened and resets the context to its initial values.
void closeOpened(Data& data);

// ---- declarations ----
// The fields of the kind in declaration order.
void declareFields(RvStFeatureData& data, RvAg::StyleType kind);
// The anchor locations of the kind; the first is the insertion location when insertion is set.
void declareLocations(RvStFeatureData& data, RvAg::StyleType kind, bool insertion);

// ---- values ----
// The value of a PI, station-offset or point-on label.
int placedOrPIValue(const Data& data, RvAg::StyleType kind, const PointTexts& texts, const CString& name,
                    COleVariant& value, const RvStValue* format);
// The value of the labelled element; the element number text answers the element's number field.
int elementValue(const Data& data, const CString& numberText, const CString& name, COleVariant& value,
                 const RvStValue* format);
// "%d_%d" with the alignment's number and the element's (or record's) number.
CString elementNumberText(const RvDbAlignment* alignment, int number);
}  // namespace rvaglabelvalues
