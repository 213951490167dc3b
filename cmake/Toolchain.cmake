if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR
        "Quillmere needs clang: g++ 12 frees the temporaries of `co_await f({...})` twice. "
        "Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-missing-field-initializers
    # Line tables are enough for the error dialog's stack trace, whose reader wants DWARF 4.
    -gdwarf-4 -gline-tables-only -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Sets `out` to every .cpp file below the given folders.
function(quillmere_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Links a target to libraries and gives it the one precompiled header.
function(quillmere_link target)
    target_link_libraries(${target} PUBLIC engine ${ARGN})
    target_precompile_headers(${target} REUSE_FROM engine)
endfunction()
