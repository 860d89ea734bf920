# Applied to every target of the project.
add_compile_options(-Wall -Wextra -Werror)

# Race times are whole milliseconds of single-precision arithmetic: no fused
# multiply-add and no fast-math anywhere, so every compiler gives the same result.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(DRAGSTRIP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# One library per folder under src/: dragstrip_add_library(name SOURCES ... LINKS ...)
function(dragstrip_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()
