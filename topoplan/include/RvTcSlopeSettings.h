#pragma once
// The settings of a slope's hachures, shared by the slope symbol and its style: pattern, construction
// method, side, end treatment, percentage methods, spacing, lengths, the four lineweights, the crest and
// toe linetypes, the fill flag and the thinning angle. Setters check their values as both classes do;
// the settings are filed as one block in the same order by both.
#include "acdb.h"
#include "dbid.h"

class AcDbDatabase;
class AcDbDwgFiler;

struct RvTcSlopeSettings {
  Adesk::UInt8 slopeType = 1;
  Adesk::UInt8 buildMethod = 0;
  Adesk::UInt8 shadeDirection = 0;
  Adesk::UInt8 shadeDeadMethod = 2;
  Adesk::UInt8 percentMethodLong = 0;
  Adesk::UInt8 percentMethodShort = 0;
  // Drawing units before scaling; greater than 0.
  double stepShading = 2.0;
  // Positive: drawing units before scaling; negative: a percentage.
  double lengthLong = 1e10;
  double lengthShort = 1.5;
  AcDb::LineWeight lineWeightUp = AcDb::kLnWtByLayer;
  AcDb::LineWeight lineWeightDown = AcDb::kLnWtByLayer;
  AcDb::LineWeight lineWeightLong = AcDb::kLnWtByLayer;
  AcDb::LineWeight lineWeightShort = AcDb::kLnWtByLayer;
  AcDbObjectId linetypeUp;
  AcDbObjectId linetypeDown;
  Adesk::Int32 backgroundFill = 0;
  // Radians.
  double weedAngle = 0.0;

  // The largest pattern, method and end treatment codes, and the largest weed angle a setter takes (pi/6).
  static constexpr int kLastSlopeType = 3;
  static constexpr int kLastBuildMethod = 1;
  static constexpr int kLastShadeDirection = 1;
  static constexpr int kLastShadeDeadMethod = 2;
  static constexpr int kLastPercentMethod = 3;
  static constexpr double kMaxWeedAngle = 0.5235987755982988;

  // The values of a new slope and of a new style: both linetypes Continuous of the drawing (null: the
  // working drawing); the style's lengths are 100 and 4 and its fill is on.
  static RvTcSlopeSettings slopeDefaults(AcDbDatabase* db);
  static RvTcSlopeSettings styleDefaults(AcDbDatabase* db);

  // Each eOk, or eInvalidInput with the field unchanged. The codes count by their low 8 bits.
  Acad::ErrorStatus setSlopeType(int value);
  Acad::ErrorStatus setBuildMethod(int value);
  Acad::ErrorStatus setShadeDirection(int value);
  Acad::ErrorStatus setShadeDeadMethod(int value);
  Acad::ErrorStatus setPercentMethodLong(int value);
  Acad::ErrorStatus setPercentMethodShort(int value);
  Acad::ErrorStatus setStepShading(double value);
  // Any value that the host accepts as a lineweight.
  static Acad::ErrorStatus setLineWeight(AcDb::LineWeight& field, int value);
  // Any non-zero value stores 1.
  void setBackgroundFill(int value) { backgroundFill = value != 0 ? 1 : 0; }
  // Taken only within [0, pi/6]; anything else is ignored.
  void setWeedAngle(double angle);

  // The block as the files hold it: six Int8 codes, lengthLong, lengthShort, stepShading, the four
  // lineweights (crest, toe, long, short), the two linetype ids and, from that version on (filing
  // version 7 of the slope), backgroundFill and (version 8) weedAngle.
  Acad::ErrorStatus write(AcDbDwgFiler* filer) const;
  // Reads the same into this block; the filer's status (a lineweight no host knows, a real that is not
  // finite is refused as damage). What was read stays even when the status is not eOk: callers read
  // into a copy.
  Acad::ErrorStatus read(AcDbDwgFiler* filer, bool withFill = true, bool withWeed = true);

  // Brings values read from a file into range: codes out of range to their defaults, a spacing that is
  // not positive or above 1e10 to 2, percentages beyond 100 to 100 and their methods into range, null
  // linetypes to Continuous of the drawing, a weed angle below 0 or from 2 pi on to 0, the fill flag to 0
  // or 1.
  void correct(AcDbDatabase* db);
};

// The captions of the percentage methods, which listings print; empty for a value outside 0..3.
const ACHAR* rvtcPercentMethodCaption(int method);
// The Continuous linetype of a drawing (null: the working drawing); null when there is none.
AcDbObjectId rvtcSlopeContinuousLinetype(AcDbDatabase* db);
