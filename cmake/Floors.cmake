# Each floor of the house is a library of its own, and its folder is its only include root: the build mirrors the
# folder under build/floors/TARGET, with links to its files and subfolders but not to the floors nested in it. A file
# sees the headers of its own floor and of the floors that its target links, so an #include that runs up a floor
# finds no file, and tools/layers/floors.txt is the second net.

set(TWOTURN_FLOORS_DIR ${CMAKE_BINARY_DIR}/floors)
file(REMOVE_RECURSE ${TWOTURN_FLOORS_DIR})
set_property(GLOBAL PROPERTY TWOTURN_FLOORS "")

# twoturn_floor(TARGET FOLDER [INTERFACE]): TARGET's headers are FOLDER's. Without INTERFACE the target is a static
# library, and each folder's CMakeLists.txt adds its sources to it.
function(twoturn_floor target folder)
  cmake_parse_arguments(PARSE_ARGV 2 floor "INTERFACE" "" "")
  if(floor_INTERFACE)
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(${target} STATIC)
    set(scope PUBLIC)
  endif()
  if(folder)
    target_include_directories(${target} ${scope} ${TWOTURN_FLOORS_DIR}/${target})
    set_property(GLOBAL APPEND PROPERTY TWOTURN_FLOORS "${target}=${folder}")
  endif()
endfunction()

# Links ROOT/PATH's entries into MIRROR/PATH, leaving out the floor folders in NESTED and going into the folders that
# hold one.
function(_twoturn_mirror path mirror nested)
  file(MAKE_DIRECTORY ${mirror}/${path})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${path}/*)
  foreach(entry IN LISTS entries)
    if(entry IN_LIST nested OR entry MATCHES "/CMakeLists.txt$")
      continue()
    endif()
    set(holds FALSE)
    foreach(inner IN LISTS nested)
      string(FIND "${inner}" "${entry}/" at)
      if(at EQUAL 0)
        set(holds TRUE)
      endif()
    endforeach()
    if(holds)
      _twoturn_mirror(${entry} ${mirror} "${nested}")
    else()
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${mirror}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Builds every floor's mirror; called once, after every floor is declared.
function(twoturn_mirror_floors)
  get_property(floors GLOBAL PROPERTY TWOTURN_FLOORS)
  set(folders "")
  foreach(floor IN LISTS floors)
    string(REGEX REPLACE "^[^=]*=" "" folder "${floor}")
    list(APPEND folders ${folder})
  endforeach()
  foreach(floor IN LISTS floors)
    string(REGEX REPLACE "=.*$" "" target "${floor}")
    string(REGEX REPLACE "^[^=]*=" "" folder "${floor}")
    set(nested "")
    foreach(other IN LISTS folders)
      string(FIND "${other}" "${folder}/" at)
      if(at EQUAL 0)
        list(APPEND nested ${other})
      endif()
    endforeach()
    _twoturn_mirror(${folder} ${TWOTURN_FLOORS_DIR}/${target} "${nested}")
  endforeach()
endfunction()
