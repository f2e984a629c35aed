# Headers that CMake writes for the framework, included as "generated/NAME.h".
set(GENERATED_ROOT ${PROJECT_BINARY_DIR}/include/private)

# The substitution tables stand once, in the file that the bake reads too.
function(generate_substitutions)
    set(source ${PROJECT_SOURCE_DIR}/assets/substitutions.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} json)
    set(tables "")
    foreach(name text name binary digits http)
        string(JSON values GET "${json}" ${name})
        string(REGEX REPLACE "[][ \n]" "" values "${values}")
        string(APPEND tables "inline constexpr unsigned char ${name}[] = {${values}};\n")
    endforeach()
    file(CONFIGURE OUTPUT ${GENERATED_ROOT}/generated/Substitutions.h
        CONTENT "#pragma once\nnamespace substitutions {\n${tables}}\n")
endfunction()
generate_substitutions()

set(PUMLETOPIA_GAME_HOST "" CACHE STRING "Host of the game server; empty for none")
set(PUMLETOPIA_TIME_HOST "" CACHE STRING "Host of the web time service; empty for none")
set(PUMLETOPIA_GRAPH_URL "" CACHE STRING "HTTPS address of the social network's graph service, ending in /; empty for none")
file(CONFIGURE OUTPUT ${GENERATED_ROOT}/generated/ServerHosts.h CONTENT [[
#pragma once
namespace server_hosts {
inline constexpr const char* kGame = "@PUMLETOPIA_GAME_HOST@";
inline constexpr const char* kTime = "@PUMLETOPIA_TIME_HOST@";
inline constexpr const char* kGraph = "@PUMLETOPIA_GRAPH_URL@";
}
]])
