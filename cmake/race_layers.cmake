# The race's layers (src/race/*, bottom to top as src/race/CMakeLists.txt
# lists them). The car's physics is the bottom: the headless simulator and the
# content importer use it without any of the race's presentation, so it may
# use the content, the core and the engine's math and world, and nothing of the
# race above it nor the engine's render, audio, input or window module, nor
# the core's part over the device and the screen.
#
# Checked at configure time, both by its links and by its includes (every
# include path reaches every header, so a link rule alone would let a header
# of the presentation in); what its links reach in turn, cmake/link_rules.cmake
# checks. The include check also runs as a script, for its own test:
#   cmake -DFOLDER=<folder> -DROOT=<src> -P cmake/race_layers.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

set(DRAGSTRIP_PHYSICS_INCLUDES race/physics/ content/ core/ engine/math/ engine/world/)
set(DRAGSTRIP_PHYSICS_UNREACHABLE race/ core/device/ engine/render/ engine/audio/ engine/input/ engine/window/ engine/engine.h)
set(DRAGSTRIP_PHYSICS_LINKS dragstrip_content dragstrip_core dragstrip_engine_math dragstrip_engine_world)

function(_dragstrip_starts_with_any text out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(prefix IN LISTS ARGN)
    string(FIND "${text}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(_dragstrip_quoted_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(headers "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    list(APPEND headers "${header}")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Stops with every fault: a source or header of `folder` whose own include is
# not under an allowed prefix, or a header under an unreachable prefix that its
# includes reach through the headers under `root`.
function(dragstrip_check_physics_includes folder root)
  file(GLOB files "${folder}/*.h" "${folder}/*.cpp")
  if(NOT files)
    message(FATAL_ERROR "race layers: no sources in ${folder}")
  endif()
  set(faults "")
  set(queue "")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${folder}" "${file}")
    _dragstrip_quoted_includes("${file}" headers)
    foreach(header IN LISTS headers)
      _dragstrip_starts_with_any("${header}" allowed ${DRAGSTRIP_PHYSICS_INCLUDES})
      _dragstrip_starts_with_any("${header}" own race/physics/)
      _dragstrip_starts_with_any("${header}" unreachable ${DRAGSTRIP_PHYSICS_UNREACHABLE})
      if(allowed AND (own OR NOT unreachable))
        list(APPEND queue "${header}|${name}")
      else()
        list(APPEND faults "${name} includes ${header}")
      endif()
    endforeach()
  endforeach()

  # Through the project's headers: a core or content header may not bring in
  # what the physics may not include itself.
  set(seen "")
  while(queue)
    list(POP_FRONT queue entry)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 header)
    list(GET parts 1 via)
    if(header IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${header}")
    _dragstrip_starts_with_any("${header}" own race/physics/)
    _dragstrip_starts_with_any("${header}" unreachable ${DRAGSTRIP_PHYSICS_UNREACHABLE})
    if(unreachable AND NOT own)
      # Through a header of the physics itself, its own include was reported.
      _dragstrip_starts_with_any("${via}" viaOwn race/physics/)
      if(NOT viaOwn)
        list(APPEND faults "${via} reaches ${header}")
      endif()
      continue()
    endif()
    if(EXISTS "${root}/${header}")
      _dragstrip_quoted_includes("${root}/${header}" next)
      foreach(inner IN LISTS next)
        list(APPEND queue "${inner}|${header}")
      endforeach()
    endif()
  endwhile()

  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "race layers: the car's physics uses what is above it:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED FOLDER OR NOT DEFINED ROOT)
    message(FATAL_ERROR "usage: cmake -DFOLDER=<folder> -DROOT=<src> -P race_layers.cmake")
  endif()
  get_filename_component(folder "${FOLDER}" ABSOLUTE)
  get_filename_component(root "${ROOT}" ABSOLUTE)
  dragstrip_check_physics_includes("${folder}" "${root}")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/link_rules.cmake)

# dragstrip_check_race_layers(part...): the parts bottom to top. The physics
# links only its allowed libraries and nothing of the engine that presents;
# no part links or includes a part after it, so no two link each other.
function(dragstrip_check_race_layers)
  get_target_property(direct dragstrip_race_physics LINK_LIBRARIES)
  foreach(link IN LISTS direct)
    if(NOT link IN_LIST DRAGSTRIP_PHYSICS_LINKS)
      list(JOIN DRAGSTRIP_PHYSICS_LINKS ", " allowed)
      message(FATAL_ERROR "race layers: dragstrip_race_physics links ${link}; it may link only ${allowed}")
    endif()
  endforeach()

  set(above ${ARGN})
  foreach(part IN LISTS ARGN)
    list(POP_FRONT above)
    dragstrip_link_closure(dragstrip_race_${part} links)
    set(higherFolders "")
    foreach(higher IN LISTS above)
      if(dragstrip_race_${higher} IN_LIST links)
        message(FATAL_ERROR "race layers: dragstrip_race_${part} links dragstrip_race_${higher}, which is above it")
      endif()
      list(APPEND higherFolders "race/${higher}/")
    endforeach()
    # Nor does it include a header of a part above it.
    file(GLOB files "${PROJECT_SOURCE_DIR}/src/race/${part}/*.h" "${PROJECT_SOURCE_DIR}/src/race/${part}/*.cpp")
    foreach(file IN LISTS files)
      _dragstrip_quoted_includes("${file}" headers)
      foreach(header IN LISTS headers)
        _dragstrip_starts_with_any("${header}" higher ${higherFolders})
        if(higher)
          message(FATAL_ERROR "race layers: ${file} includes ${header}, which is above race/${part}")
        endif()
      endforeach()
    endforeach()
  endforeach()

  dragstrip_check_physics_includes("${PROJECT_SOURCE_DIR}/src/race/physics" "${PROJECT_SOURCE_DIR}/src")
endfunction()
