# Helpers shared by every module: family settings, deliverables named as the host loads them, tests.

# Sets RV_SFX (the family suffix in file names) and the family's release numbers for the current family.
function(rv_family_settings family)
  if(family STREQUAL "21")
    set(gen 24)
  elseif(family STREQUAL "19")
    set(gen 23)
  else()
    message(FATAL_ERROR "Unknown host family '${family}' (use 21 or 19)")
  endif()
  set(RV_SFX ${family} PARENT_SCOPE)
  set(RV_ACDB_GENERATION ${gen} PARENT_SCOPE)
  set(RV_FAMILY_DEFS RV_HOST_FAMILY=${family} RV_ACDB_GENERATION=${gen} PARENT_SCOPE)
endfunction()

# Collects the sources of the given folders (relative to the current source dir).
function(rv_glob_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A module deliverable: rv_add_module(NAME RvNumerics KIND arx SOURCES ... LINKS ...)
# builds ${NAME}${RV_SFX}.${KIND} into bin/.
function(rv_add_module)
  cmake_parse_arguments(M "" "NAME;KIND" "SOURCES;LINKS;INCLUDES" ${ARGN})
  set(target ${M_NAME}${RV_SFX})
  add_library(${target} SHARED ${M_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".${M_KIND}" OUTPUT_NAME ${target})
  target_compile_definitions(${target} PUBLIC ${RV_FAMILY_DEFS} PRIVATE RV_MODULE_NAME=u"${target}.${M_KIND}")
  target_include_directories(${target} PUBLIC ${M_INCLUDES})
  target_link_libraries(${target} PUBLIC ${M_LINKS})
endfunction()

# A test executable over the sources in the given folder.
# rv_add_tests(NAME platform_mfc DIR tests LINKS ...)
function(rv_add_tests)
  if(NOT RV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME;DIR" "LINKS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(srcs)
    rv_add_test_exe(${T_NAME} "${srcs}" "${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}" "${T_LINKS}")
  endif()
endfunction()

# Builds NAME_tests<suffix> from SRCS; test data is looked up in DATA_ROOT/data (RV_TEST_DATA_DIR).
function(rv_add_test_exe name srcs dir links)
  set(target ${name}_tests${RV_SFX})
  add_executable(${target} ${srcs})
  target_compile_definitions(${target} PRIVATE ${RV_FAMILY_DEFS} RV_TEST_DATA_DIR="${dir}/data")
  target_link_libraries(${target} PRIVATE ${links} GTest::gtest GTest::gmock GTest::gtest_main)
  # One CTest entry per executable: a process per test costs more than the tests themselves
  # under the sanitizers.
  add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "RV_REGISTRY_ROOT=${CMAKE_BINARY_DIR}/testreg/${target};ASAN_OPTIONS=detect_leaks=0")
endfunction()

# One test executable per immediate subfolder of DIR (NAME_<sub>), and one for the files directly in DIR.
function(rv_add_test_tree)
  if(NOT RV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME;DIR" "LINKS" ${ARGN})
  file(GLOB top CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(top)
    rv_add_test_exe(${T_NAME} "${top}" "${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}" "${T_LINKS}")
  endif()
  file(GLOB subs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*)
  foreach(sub IN LISTS subs)
    if(IS_DIRECTORY ${sub})
      get_filename_component(subname ${sub} NAME)
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${sub}/*.cpp)
      if(srcs)
        rv_add_test_exe(${T_NAME}_${subname} "${srcs}" "${sub}" "${T_LINKS}")
      endif()
    endif()
  endforeach()
endfunction()
