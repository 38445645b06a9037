# The configuration of scripts/test, shared with scripts/build-time so that both build the same thing:
# Debug with small debug information, AddressSanitizer and UBSan (LeakSanitizer in the tests), both
# host families. Sourced, not run.
RV_TEST_CMAKE_ARGS=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
  -DCMAKE_C_FLAGS_DEBUG=-g1
  -DRV_SANITIZE=ON
  "-DRV_HOST_FAMILIES=21;19"
)
