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

# One library per folder under src/: dragstrip_add_library(name SOURCES ... LINKS ...)
function(dragstrip_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  _dragstrip_use_pch(${name})
endfunction()
