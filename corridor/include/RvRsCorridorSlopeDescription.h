#pragma once
// RvRsCorridorSlopeDescription: one corridor slope drawing of the corridor data: which station intervals
// it covers (by number, in station order, each with a switch for the interval's imaginary stations), and
// how the Min and Max points of every section are picked from their point codes. Held by value in the
// corridor data's list and filed by it.
#include "RvCrCorridorDescription.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvDbCorridorData;

class RvRsCorridorSlopeDescription : public RvCrCorridorDescription {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The side filter: 1 the left side (offset < 0), 2 the right side (offset >= 0), 0 both.
  enum DirectionType : Adesk::Int32 { kDirectionBoth = 0, kDirectionLeft = 1, kDirectionRight = 2 };
  // The link ordering choice; kept and filed for the callers.
  enum LinkPriority : Adesk::Int32 { kLinkPriorityUpper = 0, kLinkPriorityLower = 1 };
  // The counting order of a Min or Max point over the coded points of a section, whose left and right
  // lists run from the outer edge towards the axis.
  enum SlopeCalculateDirection : Adesk::Int32 {
    kCalculateFromAxis = 0,     // both sides counted from the axis outwards
    kCalculateFromEdges = 1,    // both sides counted from the outer edge inwards
    kCalculateLeftToRight = 2,  // the left list, then the right list reversed: across from the left edge
    kCalculateRightToLeft = 3,  // the right list reversed, then the left list
  };

  // The name, free text, style (a slope style), side filter, link priority, update switch, back pointer
  // and intervals with their operations are those of RvCrCorridorDescription.
  explicit RvRsCorridorSlopeDescription(RvDbCorridorData* corridorData = nullptr);
  // Copies every field, the back pointer and the record base included.
  RvRsCorridorSlopeDescription(const RvRsCorridorSlopeDescription& other) = default;
  RvRsCorridorSlopeDescription& operator=(const RvRsCorridorSlopeDescription& other) = default;
  ~RvRsCorridorSlopeDescription() override;

  int slopeDirectionTypeMin() const;
  void setSlopeDirectionTypeMin(int type);
  int slopeCalculateDirectionMin() const;
  void setSlopeCalculateDirectionMin(int direction);
  int slopeLineNumberMin() const;
  void setSlopeLineNumberMin(int number);
  int slopeDirectionTypeMax() const;
  void setSlopeDirectionTypeMax(int type);
  int slopeCalculateDirectionMax() const;
  void setSlopeCalculateDirectionMax(int direction);
  int slopeLineNumberMax() const;
  void setSlopeLineNumberMax(int number);

  // ---- point codes of the Min and Max lines ----
  int numSlopeCodesMin() const;
  // An empty text for an index outside the list.
  CString slopeCodeMinAt(int index) const;
  // Inserts the code before the position (0 to the count; the count appends); other positions do nothing.
  void setSlopeCodeMinAt(int index, const CString& code);
  void appendSlopeCodeMin(const CString& code);
  void appendSlopeCodeMin(const AcArray<CString>& codes);
  // Ignores an index outside the list.
  void removeSlopeCodeMinAt(int index);
  void removeAllSlopeCodesMin();
  int numSlopeCodesMax() const;
  CString slopeCodeMaxAt(int index) const;
  void setSlopeCodeMaxAt(int index, const CString& code);
  void appendSlopeCodeMax(const CString& code);
  void appendSlopeCodeMax(const AcArray<CString>& codes);
  void removeSlopeCodeMaxAt(int index);
  void removeAllSlopeCodesMax();

  // The filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused (301) before any field; on any failure the record is left as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // ---- names, intervals and the drawn slope (RvRsCorridorSlopeDescriptionWork.cpp) ----
  // Stores the name made unique among the slope descriptions of the corridor data: a taken one gets
  // " (n)" with the first free n from 1; without corridor data the name is stored unchanged.
  void setName(const CString& name);
  // Adds an interval of the corridor data once, before the first listed interval that starts at or
  // after its end; an interval the corridor data does not hold is not added.
  void addInterval(int number, bool useImplicitStations);
  // Drops every entry whose interval the corridor data no longer holds.
  void updateIntervals();
  // The sample lines of the listed intervals, in station order.
  AcArray<AcDbObjectId> getSampleLines() const;
  // 1 when the station lies in a listed interval (ends included) that interpolates; else 0.
  int isInterpolated(double station) const;
  // Writes the slope into model space on the layer named by the description and its style: the Min and
  // Max lines as 3D polylines and long and short hachures between them every 1.5 times the output scale.
  // Nothing without the corridor data's alignment or a slope style (the description's or the standard one).
  void drawSlope() const;

protected:
  // The Min (side 1) or Max (side 0) line through the design sections in station order, broken where a
  // section gives no point; the caller owns the lines. maxOffset gets the greatest absolute offset.
  void createCharacteristicLinesForSlope(AcArray<AcArray<class AcGePoint3d>*>& lines, int side,
                                         double* maxOffset) const;
  // The slope point of one section from its sorted coded points, by the Min (side 1) or Max values; null
  // for a combination the table does not know or a position beyond the lists.
  class RvRsCorridorPoint* getPointForSlopeFromOneSection(const AcArray<class RvRsCorridorPoint*>& left,
                                                          const AcArray<RvRsCorridorPoint*>& right, int side) const;

private:
  static constexpr Adesk::Int32 kDefaultCalculateDirection = kCalculateLeftToRight;

  AcArray<CString> mCodesMin;
  Adesk::Int32 mDirectionTypeMin = kDirectionBoth;
  Adesk::Int32 mCalculateDirectionMin = kDefaultCalculateDirection;
  Adesk::Int32 mLineNumberMin = 0;
  AcArray<CString> mCodesMax;
  Adesk::Int32 mDirectionTypeMax = kDirectionBoth;
  Adesk::Int32 mCalculateDirectionMax = kDefaultCalculateDirection;
  Adesk::Int32 mLineNumberMax = 0;
};
