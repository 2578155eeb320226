if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tumo needs clang 19 or later: g++ 12 miscompiles coroutines. Use a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# What is worth keeping between builds and checkouts lives outside the tree.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(TUMO_CACHE $ENV{XDG_CACHE_HOME}/tumo)
else()
    set(TUMO_CACHE $ENV{HOME}/.cache/tumo)
endif()

# Fused multiply-add is off so that the same seed and touches give the same game on every machine.
set(TUMO_LANGUAGE_OPTIONS -D_GLIBCXX_ASSERTIONS -ffp-contract=off -pthread -fPIE)
add_compile_options(${TUMO_LANGUAGE_OPTIONS} -fdebug-compilation-dir=.
    -Wall -Wextra -Werror -Wno-missing-designated-field-initializers)
# Call stacks name our functions from the program's own symbol table, which is kept; exporting them
# all to the dynamic linker would cost every start.
add_link_options(-fuse-ld=mold -pthread)
# An optimised program leaves out the functions that nothing calls and keeps one copy of those that
# compile to the same code, unless their address is taken: less of it is mapped while it runs,
# nearly a megabyte in a level. Call stacks may then name a twin of the function that ran.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections>)
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections> $<$<CONFIG:Release>:LINKER:--icf=safe>)
# Compressed line tables keep the many test programs small on disk.
add_link_options(LINKER:--compress-debug-sections=zlib)
include_directories(${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
