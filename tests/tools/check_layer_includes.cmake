# Fails when a layer includes a header of a layer it must not reach:
#  - the drawings of graphics/ read the Model and data headers only, never a calculation's, so
#    that a change in a calculation never reaches a picture through a side door;
#  - the design checks of design/ reach the profile families only through their registry
#    (design/profile_family.h), never a header of profiles/, so that the families build on the
#    design layer and not the other way round.
#   cmake -DSOURCE_DIR=<repository> -P tests/tools/check_layer_includes.cmake
set(found "")
# check_layer(<folder> <regex of the forbidden include paths> <what they are>)
function(check_layer folder forbidden what)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  set(hits "")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${forbidden})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${source}")
      string(APPEND hits "\n  ${rel}: ${line}")
    endforeach()
  endforeach()
  if(hits)
    set(found "${found}\n${folder}/ includes ${what}:${hits}" PARENT_SCOPE)
  endif()
endfunction()

check_layer(graphics "design|analysis|profiles" "calculation headers")
check_layer(design "profiles" "headers of the profile families")
if(found)
  message(FATAL_ERROR "Includes across the layers:${found}")
endif()
