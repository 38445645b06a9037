// The step loop of the toolbox's jigs.
#include "RvUtJig.h"

#include "gegbl.h"

namespace {
// Only the capacity reserved for the first keyword, not a limit on their number.
constexpr size_t kKeywordGrowth = 8;
}

RvUtJig::RvUtJig() = default;
RvUtJig::~RvUtJig() = default;

// Replaces the whole prompt of the step; it lasts until releaseStep, so onPromptInit has to set it
// again for each step.
int RvUtJig::setPrompt(const CString& text, AcquireType kind, UserInputControls controls) {
  auto prompt = std::make_unique<Prompt>();
  prompt->text = text;
  prompt->kind = kind;
  prompt->controls = controls;
  m_prompt = std::move(prompt);
  return TRUE;
}

// Inserts before position index, with -1 meaning the end: with 3 entries, 3 and -1 both append and
// 4 is refused. An id of 0 or one already present gives FALSE and changes nothing, so an id
// identifies one entry.
int RvUtJig::insertPromptCmd(CString keyword, unsigned int id, int index) {
  if (id == 0) return FALSE;
  const int count = countPromptCmd();
  if (index != -1 && (index < 0 || index > count)) return FALSE;
  if (m_keywords) {
    for (const auto& entry : *m_keywords) {
      if (entry->id == id) return FALSE;
    }
  } else {
    m_keywords = std::make_unique<std::vector<std::unique_ptr<Keyword>>>();
    m_keywords->reserve(kKeywordGrowth);
  }
  auto entry = std::make_unique<Keyword>();
  entry->text = keyword;
  entry->id = id;
  const int at = index == -1 ? count : index;
  m_keywords->insert(m_keywords->begin() + at, std::move(entry));
  return TRUE;
}

int RvUtJig::removePromptCmd(int id) {
  if (!m_keywords) return FALSE;
  for (auto it = m_keywords->begin(); it != m_keywords->end(); ++it) {
    if ((*it)->id == static_cast<unsigned int>(id)) {
      m_keywords->erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

int RvUtJig::countPromptCmd() const { return m_keywords ? static_cast<int>(m_keywords->size()) : 0; }

CString RvUtJig::promptCmdList() const {
  CString list;
  if (!m_keywords) return list;
  for (const auto& entry : *m_keywords) {
    if (!list.IsEmpty()) list += u"/";
    list += entry->text;
  }
  return list;
}

CString RvUtJig::keywordList() const {
  CString list;
  if (!m_keywords) return list;
  for (const auto& entry : *m_keywords) {
    if (entry->text.IsEmpty()) continue;
    if (!list.IsEmpty()) list += u" ";
    list += entry->text;
  }
  return list;
}

// Drops the prompt and keywords together, so nothing of one step carries over into the next.
void RvUtJig::releaseStep() {
  m_prompt.reset();
  m_keywords.reset();
}

void RvUtJig::passKeywords() {
  const CString keywords = keywordList();
  if (!keywords.IsEmpty()) setKeywordList(keywords.GetString());
}

// Runs one drag per step until onPromptAction returns false or onPromptInit leaves no usable
// prompt.
void RvUtJig::doIt() {
  bool goOn = true;
  while (goOn) {
    onPromptInit();
    if (!m_prompt || m_promptId == 0 || m_prompt->kind == kAcquireNone) {
      releaseStep();
      return;
    }
    const CString list = promptCmdList();
    CString prompt;
    if (list.IsEmpty()) prompt.Format(u"%s: ", m_prompt->text.GetString());
    else prompt.Format(u"%s или [%s]: ", m_prompt->text.GetString(), list.GetString());
    // The prompt goes in as an argument, so a percent sign in its text is not read as a format.
    setDispPrompt(u"%s", prompt.GetString());
    passKeywords();  // the host matches typed keywords against the list in force
    setUserInputControls(m_prompt->controls);
    const DragStatus status = drag();
    if (status >= kKW1) {
      // A keyword by its position among this step's entries; one the step does not have repeats it.
      if (status <= countPromptCmd()) goOn = onPromptAction(DragStatus((*m_keywords)[status - 1]->id));
    } else {
      goOn = onPromptAction(status);
      // Updated after onPromptAction, which therefore still sees the base point of the step
      // before.
      if (m_prompt && m_prompt->kind == kAcquirePoint) m_basePoint = m_currentPoint;
    }
    releaseStep();
  }
}

AcEdJig::DragStatus RvUtJig::sampler() {
  // Saved first because the acquire calls overwrite the members they are compared with below.
  const AcGePoint3d previousPoint = m_currentPoint;
  const double previousDistance = m_distance;
  const double previousAngle = m_angle;
  passKeywords();
  const AcquireType kind = m_prompt ? m_prompt->kind : kAcquireNone;
  if (m_prompt) setUserInputControls(m_prompt->controls);
  DragStatus status = kNormal;
  switch (kind) {
    case kAcquirePoint:
      status = m_useBasePoint ? acquirePoint(m_currentPoint, m_basePoint) : acquirePoint(m_currentPoint);
      if (status != kNormal) return status;
      // A point within tolerance of the base point in use, or of the previous sample, counts as no
      // movement.
      if ((m_useBasePoint && m_currentPoint.isEqualTo(m_basePoint, AcGeContext::gTol)) ||
          m_currentPoint.isEqualTo(previousPoint, AcGeContext::gTol))
        return kNoChange;
      return kNormal;
    case kAcquireAngle:
      status = m_useBasePoint ? acquireAngle(m_angle, m_basePoint) : acquireAngle(m_angle);
      // Angles and distances are compared exactly, without a tolerance; a status other than
      // kNormal passes through unchanged.
      return status == kNormal && m_angle == previousAngle ? kNoChange : status;
    case kAcquireDistance:
      status = m_useBasePoint ? acquireDist(m_distance, m_basePoint) : acquireDist(m_distance);
      return status == kNormal && m_distance == previousDistance ? kNoChange : status;
    case kAcquireNone: {
      // The point goes into a copy, so m_currentPoint keeps its value while cancels and keywords
      // still get through.
      AcGePoint3d scratch = m_currentPoint;
      status = m_useBasePoint ? acquirePoint(scratch, m_basePoint) : acquirePoint(scratch);
      return status == kNormal ? kNoChange : status;
    }
  }
  return status;
}
