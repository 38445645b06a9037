# The configurations of scripts/test, shared with scripts/build-time so that both build the same thing,
# and with scripts/run-host, which builds the second one without its tests. Sourced, not run.
#
# The test configuration: Debug with small debug information, AddressSanitizer and UBSan (LeakSanitizer
# in the tests), family 21; the product's code at -Og (the tests spend most of their time in it), the
# tests' own code at -O0. A compiler warning fails the build. One family is enough under the sanitizers:
# both families run the same compiled code and differ only in the answers of rvfamily.h, and the
# configuration users run below builds and tests both.
RV_TEST_CMAKE_ARGS=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Debug
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
  -DCMAKE_C_FLAGS_DEBUG=-g1
  -DRV_SANITIZE=ON
  -DRV_PRODUCT_OPTIMIZATION=-Og
  -DRV_HOST_FAMILIES=21
  -DRV_WERROR=ON
)
# The configuration users run: what scripts/run-host builds (RelWithDebInfo, both host families).
RV_RUN_HOST_CMAKE_ARGS=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
)
# The same with its tests, as scripts/test builds it: the product exactly as users run it, the tests' own
# code unoptimised and without debug information (it only drives the product). A warning fails the build.
RV_HOST_TEST_CMAKE_ARGS=(
  "${RV_RUN_HOST_CMAKE_ARGS[@]}"
  -DRV_BUILD_TESTS=ON
  "-DRV_TEST_OPTIMIZATION=-O0;-g0"
  -DRV_WERROR=ON
)
