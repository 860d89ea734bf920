# Rules on what a target really links: its whole link closure, every library
# it reaches through the libraries it links, privately linked ones included.
# A rule on direct links alone let the importer gain the race's HUD and the
# menus through one link of the garage's.
#
# Checked once every target is known (the top CMakeLists calls
# dragstrip_check_link_rules at its end): a link to a library defined later
# is followed too. tests/cmake/ configures small graphs that break each rule.

# The project's own targets: ALIAS resolved, imported ones (the outside
# libraries) and link flags left out.
function(_dragstrip_own_target name out)
  set(${out} "" PARENT_SCOPE)
  # A static library's private links are kept as $<LINK_ONLY:...>: they are
  # linked all the same.
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" name "${name}")
  if(NOT TARGET "${name}")
    return()
  endif()
  get_target_property(aliased "${name}" ALIASED_TARGET)
  if(aliased)
    set(name "${aliased}")
  endif()
  get_target_property(imported "${name}" IMPORTED)
  if(NOT imported)
    set(${out} "${name}" PARENT_SCOPE)
  endif()
endfunction()

# dragstrip_link_closure(target out [PATHS paths_out]): every project library
# `target` reaches through its links, breadth first; with PATHS, for each the
# shortest chain of links from `target` to it ("a -> b -> c").
function(dragstrip_link_closure target out)
  cmake_parse_arguments(ARG "" "PATHS" "" ${ARGN})
  set(closure "")
  set(queue "${target}")
  set(chain_${target} "${target}")
  while(queue)
    list(POP_FRONT queue current)
    set(links "")
    get_target_property(type "${current}" TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own "${current}" LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(interface "${current}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      _dragstrip_own_target("${link}" name)
      if(name AND NOT name STREQUAL target AND NOT name IN_LIST closure)
        list(APPEND closure "${name}")
        list(APPEND queue "${name}")
        set(chain_${name} "${chain_${current}} -> ${name}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
  if(ARG_PATHS)
    set(paths "")
    foreach(name IN LISTS closure)
      list(APPEND paths "${chain_${name}}")
    endforeach()
    set(${ARG_PATHS} ${paths} PARENT_SCOPE)
  endif()
endfunction()

# dragstrip_closure_faults(target out ALLOWED regex... | FORBIDDEN regex...):
# the chains to each library of the closure that no ALLOWED pattern matches,
# or that a FORBIDDEN pattern matches.
function(dragstrip_closure_faults target out)
  cmake_parse_arguments(ARG "" "" "ALLOWED;FORBIDDEN" ${ARGN})
  dragstrip_link_closure("${target}" closure PATHS paths)
  set(faults "")
  foreach(name chain IN ZIP_LISTS closure paths)
    set(allowed TRUE)
    if(ARG_ALLOWED)
      set(allowed FALSE)
      foreach(pattern IN LISTS ARG_ALLOWED)
        if(name MATCHES "${pattern}")
          set(allowed TRUE)
        endif()
      endforeach()
    endif()
    foreach(pattern IN LISTS ARG_FORBIDDEN)
      if(name MATCHES "${pattern}")
        set(allowed FALSE)
      endif()
    endforeach()
    if(NOT allowed)
      list(APPEND faults "${chain}")
    endif()
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

# The rules. Each names what a target may reach, by the libraries' names, so
# a library that moves to another folder keeps its rule.
#
# The car's physics: the headless simulator and the importer drive it without
# any of the race's presentation, so it reaches the content, the core and the
# engine's modules below its presentation, and nothing else: no part of the
# race above it, nor the engine's render, audio, input or window module (nor
# the frame loop, which composes them).
set(DRAGSTRIP_PHYSICS_REACHES
  "^dragstrip_content$" "^dragstrip_core$"
  "^dragstrip_engine_(math|world|assets|animation|physics)$")
# The content importer's command: the content, the physics, the text and
# what they stand on; nothing of the race above the physics, no screen, menu,
# map or garage, nothing of the player's game.
set(DRAGSTRIP_IMPORTER_REACHES
  "^dragstrip_devtools$" "^dragstrip_race_physics$" "^dragstrip_text$" "^dragstrip_content$"
  "^dragstrip_core(_device)?$" "^dragstrip_platform$"
  "^dragstrip_engine_(math|world|assets|animation|render|physics|input)$")
# The player's game: no development tool, whatever folder it sits in.
set(DRAGSTRIP_GAME_NEVER_REACHES "^dragstrip_devtools")

# Stops the configure with every chain that breaks a rule: each names its
# target, whether its patterns list what it may reach or what it may not, and
# what a fault says.
set(DRAGSTRIP_LINK_RULES
  "dragstrip_race_physics|ALLOWED|DRAGSTRIP_PHYSICS_REACHES|the car's physics reaches above it"
  "dragstrip-import|ALLOWED|DRAGSTRIP_IMPORTER_REACHES|the importer reaches beyond the content, the physics and the text"
  "dragstrip|FORBIDDEN|DRAGSTRIP_GAME_NEVER_REACHES|the game links a development tool")
function(dragstrip_check_link_rules)
  set(faults "")
  foreach(rule IN LISTS DRAGSTRIP_LINK_RULES)
    string(REPLACE "|" ";" rule "${rule}")
    list(GET rule 0 target)
    list(GET rule 1 kind)
    list(GET rule 2 patterns)
    list(GET rule 3 what)
    if(TARGET ${target})
      dragstrip_closure_faults(${target} found ${kind} ${${patterns}})
      foreach(chain IN LISTS found)
        list(APPEND faults "${what}: ${chain}")
      endforeach()
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "link rules:\n  ${text}")
  endif()
endfunction()
