# Compiler, linker and cache settings shared by every target.

option(TAVOMI_WERROR "Treat warnings as errors" OFF)
option(TAVOMI_SANITIZE "Build with ASan and UBSan" OFF)
option(TAVOMI_FUZZ "Add the libFuzzer programs" OFF)
set(TAVOMI_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of the folders above src/platform")
set(TAVOMI_PREBUILT_ASSETS "" CACHE PATH "Use the assets of another build folder instead of making them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Scores are computed in single precision in a fixed order, so nothing may fuse a multiply with an add.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 raises these falsely inside std::string and std::optional.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")
if(TAVOMI_WERROR)
  add_compile_options(-Werror)
endif()

if(TAVOMI_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(TAVOMI_PREBUILT_ASSETS)
  set(TAVOMI_ASSETS_DIR ${TAVOMI_PREBUILT_ASSETS})
  # The programs look for their assets beside themselves.
  file(CREATE_LINK ${TAVOMI_ASSETS_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
else()
  set(TAVOMI_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
  file(MAKE_DIRECTORY ${TAVOMI_ASSETS_DIR})
endif()
