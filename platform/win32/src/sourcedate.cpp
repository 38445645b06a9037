// SOURCE_DATE_EPOCH: the time a reproducible run takes as "now" (rvsourcedate.h).
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "rvsourcedate.h"
#include "sourcedate_p.h"

namespace {

constexpr const char* kSourceDateVariable = "SOURCE_DATE_EPOCH";

// The last malformed value said on stderr, so that each is said once however often the clock is read.
std::mutex g_sourceDateWarnedMutex;
std::string g_sourceDateWarned;
bool g_sourceDateHasWarned = false;

void warnMalformedSourceDate(const char* value) {
  std::lock_guard<std::mutex> lock(g_sourceDateWarnedMutex);
  if (g_sourceDateHasWarned && g_sourceDateWarned == value) return;
  g_sourceDateHasWarned = true;
  g_sourceDateWarned = value;
  std::fprintf(stderr,
               "%s='%s' is no time in seconds since 1970 (digits only, 0 to %lld); ignored: the machine's clock "
               "and random GUIDs serve\n",
               kSourceDateVariable, value, static_cast<long long>(rvSourceDate::kLatest));
}

}  // namespace

namespace rvSourceDate {

std::optional<int64_t> parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    seconds = seconds * 10 + (c - '0');
    if (seconds > kLatest) return std::nullopt;
  }
  return seconds;
}

std::optional<int64_t> epoch() {
  // An empty value is how a shell or a CI job leaves the variable off.
  const char* value = std::getenv(kSourceDateVariable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  const std::optional<int64_t> seconds = parse(value);
  if (!seconds) warnMalformedSourceDate(value);
  return seconds;
}

void restart() {
  {
    std::lock_guard<std::mutex> lock(g_sourceDateWarnedMutex);
    g_sourceDateHasWarned = false;
    g_sourceDateWarned.clear();
  }
  rvRestartSeededGuids();
}

}  // namespace rvSourceDate
