# Profile-guided optimisation (GCC). With ASTRO_PROFILE_OPT on, the first build
# makes a copy of the game instrumented to count where it goes (in
# <build>/profile/build), has it play headless voyages (cmake/profile_play.cmake),
# and builds everything with those counts: the compiler lays out and inlines the
# code for the paths the game takes. The counts are made once per build folder;
# code changed after is built with the counts it has (a function whose code
# changed is optimised without them). Delete <build>/profile to make them again:
# the next build plays the voyages with the sources as they stand and rebuilds
# every object.
#
# Include it before the targets are made; call astro_profile_targets() with the
# targets once they are.

set(ASTRO_PROFILE_ACTIVE OFF)
if(ASTRO_PROFILE_WRITE)
  # The instrumented build (made by the one below): counts into that folder,
  # named relative to its own build folder so that the optimised build finds them.
  add_compile_options(-fprofile-generate=${ASTRO_PROFILE_WRITE} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                      -fprofile-update=single)
  add_link_options(-fprofile-generate=${ASTRO_PROFILE_WRITE})
elseif(ASTRO_PROFILE_OPT)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(STATUS "ASTRO_PROFILE_OPT needs GCC (this is ${CMAKE_CXX_COMPILER_ID}): built without a profile")
  elseif(ASTRO_SANITIZE)
    message(STATUS "ASTRO_PROFILE_OPT is left out of a sanitizer build")
  else()
    set(ASTRO_PROFILE_ACTIVE ON)
  endif()
endif()

if(ASTRO_PROFILE_ACTIVE)
  include(ExternalProject)
  set(ASTRO_PROFILE_ROOT ${CMAKE_BINARY_DIR}/profile)
  set(ASTRO_PROFILE_COUNTS ${ASTRO_PROFILE_ROOT}/counts)
  set(ASTRO_PROFILE_STAMP ${ASTRO_PROFILE_ROOT}/counts.stamp)
  # Built once: its steps do not follow the sources (see above).
  ExternalProject_Add(profile_game
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    PREFIX ${ASTRO_PROFILE_ROOT}
    BINARY_DIR ${ASTRO_PROFILE_ROOT}/build
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
      -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}
      -DASTRO_TESTS=OFF
      -DASTRO_BENCH=OFF
      -DASTRO_PROFILE_OPT=OFF
      -DASTRO_PROFILE_WRITE=${ASTRO_PROFILE_COUNTS}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target astrovoyage
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
  add_custom_command(OUTPUT ${ASTRO_PROFILE_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASTRO_PROFILE_COUNTS} ${ASTRO_PROFILE_ROOT}/play
    COMMAND ${CMAKE_COMMAND} -DGAME=${ASTRO_PROFILE_ROOT}/build/astrovoyage -DDATA=${ASTRO_PROFILE_ROOT}/play
            -P ${CMAKE_SOURCE_DIR}/cmake/profile_play.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${ASTRO_PROFILE_STAMP}
    DEPENDS profile_game ${CMAKE_SOURCE_DIR}/cmake/profile_play.cmake
    COMMENT "Playing headless voyages with the instrumented game for the optimiser's counts"
    USES_TERMINAL
    VERBATIM)
  add_custom_target(profile_counts DEPENDS ${ASTRO_PROFILE_STAMP})
  # Objects with no counts (the benchmarks' own, code never played headless)
  # are optimised as usual; so are functions changed since the counts were made.
  add_compile_options(-fprofile-use=${ASTRO_PROFILE_COUNTS} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                      -fprofile-partial-training -Wno-missing-profile -Wno-coverage-mismatch)
endif()

# Every object of these targets waits for the counts and is built again when
# they are made again.
function(astro_profile_targets)
  if(NOT ASTRO_PROFILE_ACTIVE)
    return()
  endif()
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      continue()
    endif()
    add_dependencies(${target} profile_counts)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
      PROPERTIES OBJECT_DEPENDS ${ASTRO_PROFILE_STAMP})
  endforeach()
endfunction()
