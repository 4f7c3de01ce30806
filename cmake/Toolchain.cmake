# Language level, warnings, sanitizers and the tools that make a build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Werror)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# The rules round exactly as written: no fused multiply-add.
add_compile_options(-ffp-contract=off)
# Qt wants position-independent code, and precompiled headers want the same flags everywhere.
add_compile_options(-fPIC -fno-semantic-interposition)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 sees overlaps in plain string concatenation, and takes the sources of a unity build for
    # headers when it meets their file-local types.
    add_compile_options(-Wno-restrict -Wno-subobject-linkage)
else()
    # Shadowing as g++ understands it, and precompiled headers that ccache can hand out again.
    add_compile_options(-Wshadow-all -Wno-shadow-field "SHELL:-Xclang -fno-pch-timestamp")
endif()

set(XIANYUN_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty")
if(XIANYUN_SANITIZERS)
    add_compile_options(-fsanitize=${XIANYUN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # A program at a random address can land in the ranges that the sanitizers claim.
    add_link_options(-fsanitize=${XIANYUN_SANITIZERS} -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
