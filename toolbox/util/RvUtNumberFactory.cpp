// Number ranges and the number factory.
#include "RvUtNumberFactory.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "RvBsProgress.h"
#include "tchar.h"

namespace {

constexpr int kGrowLength = 8;
// Marks a removed repeat: above every number that may be stored.
constexpr int kRemovedMark = RvUtNumberFactory::LAST_NUMBER + 1;

// The ranges of a range list: spaces removed, only digits, "," and "-", commas at the ends dropped and
// runs of commas read as one, every piece a readable range. nullopt when the text is not such a list.
std::optional<std::vector<RvUtDomen>> readRangeList(const CString& text) {
  CString list = text;
  list.Remove(u' ');
  if (list.SpanIncluding(u"0123456789,-").GetLength() != list.GetLength()) return std::nullopt;
  std::vector<RvUtDomen> ranges;
  int start = 0;
  // Tokenize skips empty pieces, so commas at the ends and runs of commas do not count.
  for (CString piece = list.Tokenize(u",", start); start >= 0; piece = list.Tokenize(u",", start)) {
    RvUtDomen range;
    if (!range.parse(piece)) return std::nullopt;
    ranges.push_back(range);
  }
  if (ranges.empty()) return std::nullopt;
  return ranges;
}

}  // namespace

int RvUtDomen::parse(const CString& text) {
  const int dash = text.Find(u'-');
  if (dash < 0) {
    m_nFrom = m_nTo = _wtoi(text);
    return 1;
  }
  if (text.Find(u'-', dash + 1) >= 0) return 0;
  if (dash == 0 || dash == text.GetLength() - 1) return 0;
  m_nFrom = _wtoi(text.Left(dash));
  m_nTo = _wtoi(text.Mid(dash + 1));
  return 1;
}

int RvUtDomen::contains(int n) const { return std::min(m_nFrom, m_nTo) <= n && n <= std::max(m_nFrom, m_nTo) ? 1 : 0; }

RvUtNumberFactory::RvUtNumberFactory() : m_arrNumbers(0, kGrowLength) {}

RvUtNumberFactory::RvUtNumberFactory(const AcArray<int>& numbers) : RvUtNumberFactory() { init(numbers); }

RvUtNumberFactory::RvUtNumberFactory(const AcArray<CString>& numbers) : RvUtNumberFactory() { init(numbers); }

RvUtNumberFactory::RvUtNumberFactory(int count) : RvUtNumberFactory() { init(count); }

int RvUtNumberFactory::init(int n) {
  const int size = std::max(n, 0);
  m_arrNumbers.setLogicalLength(0);
  for (int i = 0; i < size; ++i) m_arrNumbers.append(0);
  m_bSorted = false;
  return 1;
}

int RvUtNumberFactory::init(const AcArray<int>& numbers) {
  m_arrNumbers = numbers;
  m_bSorted = false;
  sort();
  return 1;
}

int RvUtNumberFactory::init(const AcArray<CString>& numbers) {
  AcArray<int> values;
  for (int i = 0; i < numbers.length(); ++i) values.append(_wtoi(numbers[i]));
  return init(values);
}

void RvUtNumberFactory::append(int n) {
  if (find(n) >= 0) return;
  m_arrNumbers.append(n);
  m_bSorted = false;
  sort();
}

void RvUtNumberFactory::append(const AcArray<int>& numbers) {
  sort();
  const RvUtNumberFactory before(*this);
  for (int i = 0; i < numbers.length(); ++i) {
    if (before.find(numbers[i]) < 0) m_arrNumbers.append(numbers[i]);
  }
  m_bSorted = false;
  sort();
}

void RvUtNumberFactory::remove(int n) {
  const int i = find(n);
  if (i >= 0) m_arrNumbers.removeAt(i);
}

void RvUtNumberFactory::clear() {
  m_arrNumbers.setLogicalLength(0);
  m_bSorted = false;
}

void RvUtNumberFactory::sort() {
  if (m_bSorted) return;
  if (m_arrNumbers.length() == 0) return;
  std::sort(m_arrNumbers.asArrayPtr(), m_arrNumbers.asArrayPtr() + m_arrNumbers.length());
  m_bSorted = true;
}

int RvUtNumberFactory::find(int n) const {
  const int* begin = m_arrNumbers.asArrayPtr();
  const int* end = begin + m_arrNumbers.length();
  if (begin == nullptr) return -1;
  const int* found = std::lower_bound(begin, end, n);
  return found != end && *found == n ? static_cast<int>(found - begin) : -1;
}

int RvUtNumberFactory::removeDuplicates() {
  if (m_arrNumbers.length() == 0) return 0;
  sort();
  bool found = false;
  int kept = m_arrNumbers[0];
  for (int i = 1; i < m_arrNumbers.length(); ++i) {
    if (m_arrNumbers[i] == kept) {
      m_arrNumbers[i] = kRemovedMark;
      found = true;
    } else {
      kept = m_arrNumbers[i];
    }
  }
  if (!found) return 0;
  m_bSorted = false;
  sort();
  const int* begin = m_arrNumbers.asArrayPtr();
  const int cut = static_cast<int>(std::lower_bound(begin, begin + m_arrNumbers.length(), kRemovedMark) - begin);
  m_arrNumbers.setLogicalLength(cut);
  return 1;
}

CString RvUtNumberFactory::stringOfUsedNumbers() {
  CString text;
  if (m_arrNumbers.length() == 0) return text;
  removeDuplicates();
  sort();
  text.Format(u"%d", m_arrNumbers[0]);
  bool pending = false;  // a run of consecutive numbers is open
  for (int i = 1; i < m_arrNumbers.length(); ++i) {
    if (static_cast<long long>(m_arrNumbers[i]) - m_arrNumbers[i - 1] == 1) {
      pending = true;
      continue;
    }
    if (pending) text.AppendFormat(u"-%d", m_arrNumbers[i - 1]);
    pending = false;
    text.AppendFormat(u",%d", m_arrNumbers[i]);
  }
  if (pending) text.AppendFormat(u"-%d", m_arrNumbers[m_arrNumbers.length() - 1]);
  return text;
}

int RvUtNumberFactory::getFactoryFromString(const CString& text, RvUtNumberFactory& result, RvBsProgress* progress,
                                            int progressFlag) {
  result.clear();
  std::optional<std::vector<RvUtDomen>> ranges = readRangeList(text);
  if (!ranges) return 0;
  if (m_arrNumbers.length() == 0) return 1;
  sort();
  RvBsProgress* shown = progressFlag != 0 ? progress : nullptr;
  if (shown != nullptr) shown->StartOperation(0, m_arrNumbers.length());
  AcArray<int> selected;
  for (int i = 0; i < m_arrNumbers.length(); ++i) {
    for (const RvUtDomen& range : *ranges) {
      if (range.contains(m_arrNumbers[i])) selected.append(m_arrNumbers[i]);
    }
    if (shown == nullptr) continue;
    if (shown->IsCanceled() != 0) return 0;
    shown->SetOperationProgress(i);
  }
  if (shown != nullptr) shown->CompleteOperation();
  result.init(selected);
  return 1;
}

int RvUtNumberFactory::isHasError(const CString& text) { return readRangeList(text) ? 0 : 1; }

int RvUtNumberFactory::compareSort(const void* a, const void* b) {
  const int x = *static_cast<const int*>(a);
  const int y = *static_cast<const int*>(b);
  return x < y ? -1 : (x == y ? 0 : 1);
}

int RvUtNumberFactory::compareFind(const void* a, const void* b) { return compareSort(a, b); }
