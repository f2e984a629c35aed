# The standard headers that nearly every file wants, compiled once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE PkgConfig::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <string>
    <unordered_map> <variant> <vector> <fmt/core.h>)

# add_layer(NAME [FOLDERS ...] [FILES ...]): a static library. Its include root holds links to its own folders and
# nothing else, so including a header of a layer above fails to compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;FILES")
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(path IN LISTS layer_FOLDERS layer_FILES)
        cmake_path(GET path FILENAME link)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${link} SYMBOLIC)
    endforeach()

    list(TRANSFORM layer_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS} ${layer_FILES})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${root})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(NAME FOLDER): an executable of the sources that lie directly in a folder.
function(add_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
