# Every folder below the given roots that holds a CMakeLists.txt is one area
# and is added here; areas never add sub-folders themselves. Areas link by
# target name, so the order they are added in does not matter.
function(thirteen_add_areas)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists ${CMAKE_CURRENT_SOURCE_DIR}/${root}/CMakeLists.txt)
    list(SORT lists)
    foreach(list_file IN LISTS lists)
      get_filename_component(dir ${list_file} DIRECTORY)
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${dir})
      add_subdirectory(${dir} ${CMAKE_CURRENT_BINARY_DIR}/${rel})
    endforeach()
  endforeach()
endfunction()

# One GoogleTest program; its cases are listed when ctest runs, so a window
# test needs no display at build time. WINDOW marks programs that open
# windows: they take turns on the one display, because a window losing the
# focus to another test's window cancels the touches a test is feeding it.
function(thirteen_gtest name)
  cmake_parse_arguments(T "WINDOW" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(properties "")
  if(T_WINDOW)
    set(properties PROPERTIES RESOURCE_LOCK display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${properties})
endfunction()

# One Google Benchmark program, named bench-<name>.
function(thirteen_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench-${name} ${B_SOURCES})
  target_link_libraries(bench-${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
