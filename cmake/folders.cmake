# How the tree becomes targets. Every folder with a CMakeLists.txt is found by itself and globs its sources.

set(PARDOVIX_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Holds a precompiled header that other targets reuse.
function(pardovix_precompiled target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${target} PRIVATE ${PARDOVIX_COMMON_HEADERS} ${ARGN})
endfunction()
pardovix_precompiled(precompiled)
# GCC crashes on a header that was precompiled at another optimisation level.
pardovix_precompiled(precompiled_optimised)
target_compile_options(precompiled_optimised PRIVATE -O2)

function(pardovix_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
        # A feature's subfolder may be a target of its own, standing higher than the folder around it.
        pardovix_add_folders(${folder})
    endforeach()
endfunction()

# A layer (engine, world, services, game) is one library made of its folders, over the layers it names.
function(pardovix_layer layer)
    add_library(${layer} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${layer} PUBLIC ${ARGN})
    set(PARDOVIX_LAYER ${layer})
    pardovix_add_folders(${PROJECT_SOURCE_DIR}/src/${layer})
endfunction()

# pardovix_folder([OPTIMISED] [USES folder...] [LIBRARIES lib::...]) makes the target <layer>_<folder> from all sources
# below it. USES names the folders of the same layer whose headers it may include; in src/game, tools/check-layers
# holds every include to that list, and the folders to an order without cycles (see ARCHITECTURE.md).
function(pardovix_folder)
    cmake_parse_arguments(FOLDER "OPTIMISED" "" "USES;LIBRARIES" ${ARGN})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src/${PARDOVIX_LAYER} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${name})
    set(target ${PARDOVIX_LAYER}_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    # The sources of a subfolder with a target of its own belong to that one.
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${target} OBJECT ${sources})
    set_target_properties(${target} PROPERTIES PARDOVIX_USES "${FOLDER_USES}")
    target_link_libraries(${target} PRIVATE ${FOLDER_LIBRARIES})
    if(FOLDER_OPTIMISED AND NOT PARDOVIX_SANITIZE)
        target_compile_options(${target} PRIVATE -O2)
        target_precompile_headers(${target} REUSE_FROM precompiled_optimised)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
    target_sources(${PARDOVIX_LAYER} PRIVATE $<TARGET_OBJECTS:${target}>)
    target_link_libraries(${PARDOVIX_LAYER} PRIVATE ${FOLDER_LIBRARIES})
endfunction()

# pardovix_program(<name> LIBRARIES...) makes build/bin/<name> from all sources below the current folder.
function(pardovix_program name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${ARGN})
    pardovix_needs_assets(${name})
endfunction()

# Stages the assets with a program, without making its sources wait for them.
function(pardovix_needs_assets target)
    add_dependencies(${target} assets)
endfunction()
