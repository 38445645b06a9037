#pragma once
// The host's jig: a command shows an entity that follows the cursor while the user gives a point, a
// distance or an angle. drag() takes the editor's input (rvedinput.h): every cursor position is a sample
// (sampler, then update when the sample changed something), and the typed input that follows ends the
// drag: a point or value (kNormal, after one more sample of it), a keyword of the jig's list (kKW1 for
// the first), Enter (kNull, when the controls accept it), other text (kOther, with
// kAcceptOtherInputString) or Esc (kCancel; also when the input runs dry).
#include <string>

#include "acadstrc.h"
#include "gepnt3d.h"

class AcDbEntity;
class AcDbObjectId;

class AcEdJig {
public:
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
    kGovernedByUCSDetect = 0x1000,
    kNoZDirectionOrtho = 0x2000,
    kImpliedFaceForUCSChange = 0x4000,
    kUseBasePointElevation = 0x8000,
    kDisableDirectDistanceInput = 0x10000,
  };
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1,
    kKW2,
    kKW3,
    kKW4,
    kKW5,
    kKW6,
    kKW7,
    kKW8,
    kKW9,
  };
  enum CursorType {
    kNoSpecialCursor = -1,
    kCrosshair = 0,
    kRectCursor,
    kRubberBand,
    kNotRotated,
    kTargetBox,
    kRotatedCrosshair,
    kCrosshairNoRotate,
    kInvisible,
    kEntitySelect,
    kParallelogram,
    kEntitySelectNoPersp,
    kPkfirstOrGrips,
    kCrosshairDashed,
  };

  AcEdJig();
  virtual ~AcEdJig();

  DragStatus drag();
  virtual DragStatus sampler();
  virtual Adesk::Boolean update();
  virtual AcDbEntity* entity() const;
  // Adds the jig's entity to the current space of the working drawing (the jig no longer shows it).
  AcDbObjectId append();

  const ACHAR* dispPrompt() const { return mPrompt.c_str(); }
  void setDispPrompt(const ACHAR* prompt, ...);
  // Acquisition, called from sampler: a point (WCS), a distance or an angle (radians), with a rubber
  // band from a base point (WCS) or without. Answer the sample's status.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
  DragStatus acquireString(ACHAR (&text)[2049]);

  // The keyword list in acedInitGet's form; it stays until set again.
  const ACHAR* keywordList() const { return mKeywords.c_str(); }
  void setKeywordList(const ACHAR* keywords) { mKeywords = keywords == nullptr ? u"" : keywords; }
  UserInputControls userInputControls() const { return mControls; }
  void setUserInputControls(UserInputControls controls) { mControls = controls; }
  CursorType specialCursorType() const { return mCursor; }
  void setSpecialCursorType(CursorType cursor) { mCursor = cursor; }

  // What the last drag did: the samples taken and how many of them were shown (update called).
  int sampleCount() const { return mSamples; }
  int updateCount() const { return mUpdates; }

private:
  struct Input;
  DragStatus acquire(AcGePoint3d* point, double* distance, double* angle, const AcGePoint3d* basePoint);
  std::u16string mPrompt;
  std::u16string mKeywords;
  UserInputControls mControls = UserInputControls(0);
  CursorType mCursor = kCrosshair;
  const Input* mInput = nullptr;  // the input of the sample being taken, during drag
  int mSamples = 0;
  int mUpdates = 0;
};
