# Applied to every target of the project.
add_compile_options(-Wall -Wextra -Werror)

# g++ 12 reports impossible overlaps inside std::string at -O2 (GCC bug 105329);
# the warning is wrong there and nowhere else useful to us.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Race times are whole milliseconds of single-precision arithmetic: no fused
# multiply-add and no fast-math anywhere, so every compiler gives the same result.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(DRAGSTRIP_SANITIZE)
  # Line tables are all a sanitizer report needs; full debug info made each test
  # binary a few hundred megabytes and its link the slowest step of the build.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# The game's libraries are static; the sanitized test build makes them shared,
# so that its forty test binaries do not each carry a copy of the whole game
# (a quarter of a gigabyte apiece with the sanitizers' data) and link in seconds.
set(DRAGSTRIP_LIBRARY_KIND STATIC CACHE STRING "STATIC, or SHARED for the test build")
set_property(CACHE DRAGSTRIP_LIBRARY_KIND PROPERTY STRINGS STATIC SHARED)
if(DRAGSTRIP_LIBRARY_KIND STREQUAL "SHARED")
  # Installed, the game finds its libraries in lib/ beside its bin/.
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")
endif()

# One library per folder under src/: dragstrip_add_library(name SOURCES ... LINKS ...)
function(dragstrip_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} ${DRAGSTRIP_LIBRARY_KIND} ${ARG_SOURCES})
  if(DRAGSTRIP_LIBRARY_KIND STREQUAL "SHARED")
    install(TARGETS ${name} LIBRARY DESTINATION lib)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  _dragstrip_use_pch(${name})
endfunction()
