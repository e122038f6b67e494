# vantage_library(NAME SOURCES... DEPS ...): one library target per folder.
function(vantage_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vantage_options ${ARG_DEPS})
endfunction()

# vantage_test(NAME SOURCES... DEPS ...): a GoogleTest program registered with CTest.
function(vantage_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # A test list naming a file not yet written is skipped loudly, so one unfinished folder does not
  # stop everyone else's configure.
  foreach(src ${ARG_SOURCES})
    if(NOT IS_ABSOLUTE ${src} AND NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${src})
      message(WARNING "${name}: ${src} is missing; the test is not built")
      return()
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vantage_options vantage_testing ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;DISPLAY="
    DISCOVERY_TIMEOUT 60)
endfunction()

# vantage_bench(NAME SOURCES... DEPS ...): a Google Benchmark program.
function(vantage_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vantage_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vantage_fuzz_target(NAME SOURCES... DEPS ...): a fuzz target, a file with LLVMFuzzerTestOneInput, in its
# folder tests/fuzz/NAME/ with its seed inputs under corpus/. In the fuzz preset it links libFuzzer; in every
# other build it links a driver that replays the seeds and the inputs once found (tests/fuzz/found/NAME/), so
# the ordinary test suite keeps every one of them as a regression case.
function(vantage_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE vantage_options ${ARG_DEPS})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  set(found ${CMAKE_SOURCE_DIR}/tests/fuzz/found/${name})
  if(VANTAGE_FUZZ)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    # The fuzz preset builds this one target and so only the libraries the fuzz targets link.
    if(NOT TARGET fuzz_targets)
      add_custom_target(fuzz_targets)
    endif()
    add_dependencies(fuzz_targets fuzz_${name})
  else()
    target_link_libraries(fuzz_${name} PRIVATE vantage_fuzz_replay)
    if(VANTAGE_BUILD_TESTS)
      add_test(NAME fuzz_replay_${name} COMMAND fuzz_${name} ${corpus} ${found} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
      set_tests_properties(fuzz_replay_${name} PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;DISPLAY=")
    endif()
  endif()
endfunction()
