# The configuration of scripts/test, shared with scripts/build-time so that both build the same thing:
# Debug with small debug information, AddressSanitizer and UBSan (LeakSanitizer in the tests), both
# host families; the product's code at -Og (the tests spend most of their time in it), the tests' own
# code at -O0. Sourced, not run.
RV_TEST_CMAKE_ARGS=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
  -DCMAKE_C_FLAGS_DEBUG=-g1
  -DRV_SANITIZE=ON
  -DRV_PRODUCT_OPTIMIZATION=-Og
  "-DRV_HOST_FAMILIES=21;19"
)
