#pragma once
// The reproducible form of the machine: while the environment variable SOURCE_DATE_EPOCH holds a time
// (decimal seconds since 1 January 1970 UTC, as reproducible builds set it), that time is "now" for
// GetLocalTime, GetSystemTime and the run-time's _time64 (rvtime.h), all in UTC (a fixed time has no
// time zone, so the host's date stamps do not depend on where a run happens), and CoCreateGuid draws
// its version-4 GUIDs from a generator seeded from it, the same sequence in every process. Two runs of
// the same work then save the same drawing byte for byte. Unset, the machine's clock and random source
// serve. A value that is no such time is ignored as if unset, and said once on stderr. A clock set by
// rvClock::set comes first.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rvSourceDate {

// The last second that still has a four-digit year: 9999-12-31 23:59:59 UTC.
inline constexpr int64_t kLatest = 253402300799;

// The time a value of the variable gives: decimal digits and nothing else (at least one; no sign, no
// space), at most kLatest; none for anything else.
std::optional<int64_t> parse(std::string_view text);

// The time the variable gives now; none when it is unset or empty, or its value is no time.
std::optional<int64_t> epoch();

// Begins anew as a new process would (for tests that make a drawing twice): CoCreateGuid's seeded
// sequence starts again, and a malformed value is said again.
void restart();

}  // namespace rvSourceDate
