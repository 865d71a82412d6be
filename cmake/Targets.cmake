# The kinds of target that the project is made of. Each takes every source file in its folder.

# Adds the folders that match the patterns. Their build files stay out of the finished assets.
function(tavomi_add_subdirectories)
  list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
  file(GLOB lists RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    string(REGEX REPLACE "^assets/" "asset-rules/" binary ${folder})
    add_subdirectory(${folder} ${binary})
  endforeach()
endfunction()

# tavomi_library(name [libraries...]): the library tavomi_<name>, from all but a main.cpp.
function(tavomi_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tavomi_${name} STATIC ${sources})
  target_include_directories(tavomi_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tavomi_${name} PUBLIC ${ARGN})
endfunction()

# A library of the game itself, above src/platform. These share one precompiled header.
function(tavomi_game_library name)
  tavomi_library(${name} ${ARGN})
  target_compile_options(tavomi_${name} PRIVATE ${TAVOMI_GAME_OPTIMISATION})
  target_precompile_headers(tavomi_${name} REUSE_FROM tavomi_game_headers)
endfunction()

# A target that only precompiles the third-party headers which most files use.
function(tavomi_common_headers target optimisation)
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_compile_options(${target} PRIVATE ${optimisation})
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> ${ARGN})
endfunction()
