# Points a copy of the game's resources at a local content server: the core configuration's host list and,
# with CROSSPROMO, the cross-promotion settings' API root ("<host>api/v1") and content servers, so that the
# server also stands in for the cross-promotion service with its sample creatives.
#   include(PointResources.cmake); point_resources(<resources copy> <host> <crosspromo> <error variable>)
#   cmake -DRESOURCES=<resources copy> -DHOST=<host> [-DCROSSPROMO=1] -P PointResources.cmake
# HOST ends with "/". The error variable is empty on success, else it says which asset names nothing to point.

# Replaces the setting the pattern matches in the asset's text; a pattern that matches nothing is an error.
# (The patterns hold unbalanced brackets, which a CMake list would not keep apart: one pattern a call.)
function(point_setting text_var pattern replacement error_out)
  if(NOT ${text_var} MATCHES "${pattern}")
    set(${error_out} "names no ${pattern} to point at the server" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "${pattern}" "${replacement}" pointed "${${text_var}}")
  set(${text_var} "${pointed}" PARENT_SCOPE)
endfunction()

# Points the asset's two settings (each a pattern and its replacement) at the server.
function(point_asset file first first_value second second_value error_out)
  file(READ "${file}" text)
  point_setting(text "${first}" "${first_value}" error)
  if(NOT error)
    point_setting(text "${second}" "${second_value}" error)
  endif()
  if(error)
    get_filename_component(name "${file}" NAME)
    set(${error_out} "${name} ${error}" PARENT_SCOPE)
    return()
  endif()
  file(WRITE "${file}" "${text}")
  set(${error_out} "" PARENT_SCOPE)
endfunction()

function(point_resources resources host crosspromo error_out)
  point_asset("${resources}/CoreConfig.asset"
    "\"ServersMainHostUrl\": \"[^\"]*\"" "\"ServersMainHostUrl\": \"${host}\""
    "\"ServerDefaultUrls\": \\[[^]]*\\]" "\"ServerDefaultUrls\": [\"${host}\"]" error)
  if(NOT error AND crosspromo)
    point_asset("${resources}/CrossPromoSettings.asset"
      "\"ApiRoot\": \"[^\"]*\"" "\"ApiRoot\": \"${host}api/v1\""
      "\"ContentServers\": \\[[^]]*\\]" "\"ContentServers\": [\"${host}\"]" error)
  endif()
  set(${error_out} "${error}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT RESOURCES OR NOT HOST)
    message(FATAL_ERROR "PointResources.cmake needs -DRESOURCES=... and -DHOST=...")
  endif()
  point_resources("${RESOURCES}" "${HOST}" "${CROSSPROMO}" error)
  if(error)
    message(FATAL_ERROR "${error}")
  endif()
endif()
