#pragma once
// A step-driven jig: a derived jig describes each step in onPromptInit (step number, prompt, keywords)
// and reacts to its result in onPromptAction; the base runs the loop, composes the prompt with its
// keyword options, acquires a point, distance or angle (from the base point on request) and reports
// samples that did not change as kNoChange.
#include <memory>
#include <vector>

#include "afxstr.h"
#include "dbjig.h"
#include "gepnt3d.h"

class RvUtJig : public AcEdJig {
public:
  enum AcquireType { kAcquireNone = 0, kAcquireAngle = 1, kAcquireDistance = 2, kAcquirePoint = 3 };

  RvUtJig();
  ~RvUtJig() override;
  RvUtJig(const RvUtJig&) = delete;
  RvUtJig& operator=(const RvUtJig&) = delete;

  void doIt();
  DragStatus sampler() override;

protected:
  struct Prompt {
    CString text;
    AcquireType kind = kAcquireNone;
    UserInputControls controls = UserInputControls(kAccept3dCoordinates | kNullResponseAccepted);
  };
  struct Keyword {
    CString text;
    unsigned int id = 0;
  };

  void setPromptId(unsigned int id) { m_promptId = id; }
  unsigned int promptId() const { return m_promptId; }
  int setPrompt(const CString& text, AcquireType kind, UserInputControls controls);
  // Adds a keyword before the entry at `index` (-1 or the count append). FALSE for id 0, an id present
  // or an index out of range.
  int insertPromptCmd(CString keyword, unsigned int id, int index);
  int removePromptCmd(int id);
  int countPromptCmd() const;
  // The keyword texts joined by "/" for the prompt.
  CString promptCmdList() const;
  // The non-empty keyword texts joined by " " for the host.
  CString keywordList() const;

  virtual void onPromptInit() {}
  virtual bool onPromptAction(AcEdJig::DragStatus status) { return false; }

  AcGePoint3d m_currentPoint;
  AcGePoint3d m_basePoint;
  int m_useBasePoint = 0;
  double m_distance = 0;  // set by distance steps
  double m_angle = 0;     // set by angle steps
  unsigned int m_promptId = 0;
  std::unique_ptr<Prompt> m_prompt;
  std::unique_ptr<std::vector<std::unique_ptr<Keyword>>> m_keywords;

private:
  void releaseStep();
  void passKeywords();
};
