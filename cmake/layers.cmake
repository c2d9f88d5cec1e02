set(precompiled_headers
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Puts a link to one of the project's folders into `directory`.
function(link_folder folder directory)
  file(RELATIVE_PATH target ${directory} ${PROJECT_SOURCE_DIR}/${folder})
  cmake_path(GET folder FILENAME name)
  file(CREATE_LINK ${target} ${directory}/${name} SYMBOLIC)
endfunction()

# Lets a target include from `folders`, and from no other folder of the project: its include path
# is a directory that holds links to just those.
function(expose_folders target)
  set(links ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${links})
  foreach(folder ${ARGN})
    link_folder(${folder} ${links})
  endforeach()
  target_include_directories(${target} PUBLIC ${links})
endfunction()

# A library that sees its own folders and those of the layers below it.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" ABOVE FOLDERS)
  find_sources(sources ${layer_FOLDERS})
  add_library(${name} STATIC ${sources})
  expose_folders(${name} ${layer_FOLDERS})
  target_link_libraries(${name} PUBLIC common_libraries ${layer_ABOVE})
  target_precompile_headers(${name} PRIVATE ${precompiled_headers})
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" FOLDERS)
  find_sources(sources ${program_FOLDERS})
  add_executable(${name} ${sources})
  expose_folders(${name} ${program_FOLDERS})
endfunction()
