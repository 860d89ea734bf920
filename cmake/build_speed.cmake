# What makes the builds faster without changing what they build.

# lld links the suite's sanitized binaries in about a third of the default
# linker's time (the game: 2.3 s for 6.2 s); used where it is installed.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld DRAGSTRIP_HAVE_LLD)
if(DRAGSTRIP_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The sanitizers' data is mostly pointers: a position-independent executable
# over the static libraries carried some 85 MB of relocations (the game: 263 MB,
# 178 MB without) and applied them at each of the suite's 1,800 process starts
# (0.32 s a start, 0.19 s without). The optimised build, the one players run,
# stays position-independent, and so does every shared library.
if(DRAGSTRIP_SANITIZE)
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# The headers nearly every library of the game includes, precompiled once
# (DRAGSTRIP_PCH): dragstrip_core makes it and every library after it reuses
# it, all built with the same flags. Headers parsed over and over were most
# of a library source's compile time.
set(DRAGSTRIP_PCH_HEADERS
  <algorithm> <array> <charconv> <cmath> <cstdint> <functional> <limits> <map> <memory>
  <optional> <string> <string_view> <unordered_map> <utility> <vector>
  [["engine/math/color.h"]] [["engine/math/vector3.h"]] [["engine/world/component.h"]]
  [["engine/world/event.h"]] [["engine/world/game_object.h"]] [["engine/world/lifecycle.h"]]
  [["engine/world/log.h"]] [["engine/world/method_table.h"]] [["engine/world/object.h"]]
  [["engine/world/time.h"]] [["engine/world/transform.h"]] [["core/debug.h"]])

# g++ 12 takes the standard headers for the program's own when they come from a
# precompiled header, so at -O2 it reports its own false bounds warnings on
# std::string's copies (GCC bug 105329's kin), which a plain compile keeps quiet.
if((DRAGSTRIP_PCH OR DRAGSTRIP_TEST_PCH) AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

function(_dragstrip_use_pch name)
  if(NOT DRAGSTRIP_PCH)
    return()
  endif()
  # A precompiled header serves only where every macro it was made with is
  # defined alike, and a shared library's <name>_EXPORTS differs in each; no
  # library exports its symbols by a macro.
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  if(name STREQUAL "dragstrip_core")
    target_precompile_headers(${name} PRIVATE ${DRAGSTRIP_PCH_HEADERS})
  elseif(TARGET dragstrip_core)
    target_precompile_headers(${name} REUSE_FROM dragstrip_core)
  endif()
endfunction()
