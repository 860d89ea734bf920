# dragstrip_check_not_linked(target library): stops the configure when
# `target` links `library`, directly or through any library it links. The
# player's game must not carry the development tools.
function(_dragstrip_collect_links target out)
  set(seen ${${out}})
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface)
    if(TARGET ${link} AND NOT link IN_LIST seen)
      list(APPEND seen ${link})
      _dragstrip_collect_links(${link} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(dragstrip_check_not_linked target library)
  set(links "")
  _dragstrip_collect_links(${target} links)
  if(library IN_LIST links)
    message(FATAL_ERROR "${target} links ${library}: the development tools stay out of the game")
  endif()
endfunction()
