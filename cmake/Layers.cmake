# One folder of src/ is one library. Its tests link that library alone, so a layer that reaches for a
# higher one does not link.

find_package(fmt REQUIRED)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

set(XIANYUN_COMMON_HEADERS <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `result` to the sources below `folder`. A program's main.cpp belongs to no library.
function(xianyun_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)

    # A unity build compiles each folder as one unit, which is several times quicker from scratch.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH place)
        cmake_path(RELATIVE_PATH place)
        string(MAKE_C_IDENTIFIER ${place} unit)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${unit})
    endforeach()
endfunction()

# Makes `link` in the build tree lead to a folder of the source tree, wherever the two are moved together.
function(xianyun_link_folder folder link)
    cmake_path(GET link PARENT_PATH place)
    file(MAKE_DIRECTORY ${place})
    file(REAL_PATH ${place} place)
    file(REAL_PATH ${folder} folder)
    file(RELATIVE_PATH way ${place} ${folder})
    file(CREATE_LINK ${way} ${link} SYMBOLIC)
endfunction()

# A set of headers that is compiled once and shared: xianyun_headers(name HEADERS ... LINKS ...).
function(xianyun_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LINKS")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LINKS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_precompile_headers(${name} PRIVATE ${XIANYUN_COMMON_HEADERS} ${ARG_HEADERS})
endfunction()

# The library of a folder: xianyun_library(name folder HEADERS set PUBLIC ... PRIVATE ...).
# EXCEPT names a sub-folder that is a library of its own.
function(xianyun_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "HEADERS;EXCEPT" "PUBLIC;PRIVATE")
    xianyun_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${ARG_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    # A static library needs only the headers of the ones below it, so all of them compile side by side.
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON UNITY_BUILD_MODE GROUP)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
endfunction()
