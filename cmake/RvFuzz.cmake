# Fuzz targets: one libFuzzer program per reader of outside bytes, built only with RV_FUZZ=ON (clang).
# Everything is then built with coverage for the fuzzer and with AddressSanitizer and UBSan. The seed
# corpus of each target is written by the reader's damage test (rvdamage::writeSeed) when the test runs
# with RV_FUZZ_SEEDS set; the target `fuzz-seeds` does that for every fuzz target, `fuzz` builds them all.
# scripts/fuzz builds, makes the seeds and runs a target.
option(RV_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(RV_FUZZ_SEED_DIR ${CMAKE_BINARY_DIR}/fuzz-seeds)

if(RV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RV_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Undefined behaviour ends the run (-fno-sanitize-recover), so the fuzzer records it as a crash.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzz)
  add_custom_target(fuzz-seeds)
endif()

# rv_add_fuzz_target(NAME drawing_file SOURCES host/fuzz/drawing_file.cpp LINKS RvHost${RV_SFX}
#                    SEEDS platform_host FILTER "DrawingDamage.*")
# builds bin/fuzz_<NAME><family>; its seeds come from running the test program <SEEDS>_tests<family>
# (only the tests FILTER selects) into ${RV_FUZZ_SEED_DIR}/<NAME>.
function(rv_add_fuzz_target)
  if(NOT RV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "NAME;SEEDS;FILTER" "SOURCES;LINKS" ${ARGN})
  set(target fuzz_${F_NAME}${RV_SFX})
  add_executable(${target} ${F_SOURCES})
  rv_family_source(${target})
  target_link_libraries(${target} PRIVATE ${F_LINKS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz ${target})
  if(F_SEEDS AND RV_BUILD_TESTS)
    set(tests ${F_SEEDS}_tests${RV_SFX})
    if(NOT F_FILTER)
      set(F_FILTER "*")
    endif()
    add_custom_target(${target}_seeds
      COMMAND ${CMAKE_COMMAND} -E make_directory ${RV_FUZZ_SEED_DIR}/${F_NAME}
      COMMAND ${CMAKE_COMMAND} -E env RV_FUZZ_SEEDS=${RV_FUZZ_SEED_DIR}
              RV_REGISTRY_ROOT=${CMAKE_BINARY_DIR}/testreg/${target}
              LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp
              $<TARGET_FILE:${tests}> --gtest_filter=${F_FILTER} --gtest_brief=1
      DEPENDS ${tests}
      COMMENT "Seeds of ${target}"
      VERBATIM)
    add_dependencies(fuzz-seeds ${target}_seeds)
  endif()
endfunction()
