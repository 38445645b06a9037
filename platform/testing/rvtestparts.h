#pragma once
// Types put together from parts, each part one member, so that a test of what a template needs of its
// argument can make the argument without any one member: Without<std::tuple<A, B, C>, 1> derives from A
// and C, Without<std::tuple<A, B, C>> from all three. A test evaluates its concept over every index of the
// list (an index sequence) and checks each type lacking a member is refused.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace rvtest {

// Stands in for the part left out: one type per place, so that no base comes twice.
template <std::size_t>
struct Gap {};
template <class... Parts>
struct Joined : Parts... {};
inline constexpr std::size_t kNothingLeft = ~std::size_t(0);

template <class List, std::size_t Left, class = std::make_index_sequence<std::tuple_size_v<List>>>
struct WithoutPart;
template <class List, std::size_t Left, std::size_t... I>
struct WithoutPart<List, Left, std::index_sequence<I...>> {
  using type = Joined<std::conditional_t<I == Left, Gap<I>, std::tuple_element_t<I, List>>...>;
};
// The parts of the list joined, but the one at Left (all of them when Left is kNothingLeft).
template <class List, std::size_t Left = kNothingLeft>
using Without = typename WithoutPart<List, Left>::type;

// The indexes of the list's parts.
template <class List>
inline constexpr auto kPartIndexes = std::make_index_sequence<std::tuple_size_v<List>>();

// Whether no (every) answer of a range of answers is true.
constexpr bool noneAccepted(const auto& accepted) {
  for (const bool one : accepted)
    if (one) return false;
  return true;
}
constexpr bool allAccepted(const auto& accepted) {
  for (const bool one : accepted)
    if (!one) return false;
  return true;
}

}  // namespace rvtest
