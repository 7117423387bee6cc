set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Thin archives only point at their objects, so changing one source does not copy a whole layer.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers that leave fields at their defaults are how settings are written here.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno -fno-pie)
add_link_options(-no-pie)
# A precompiled header is refused by any source that defines more than it did, so SDL's definition is set for all.
add_compile_definitions(GLM_FORCE_CTOR_INIT _REENTRANT)
# GCC 12 sees overflows and overlaps inside the standard containers where there are none.
add_compile_options(-Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict -Wno-array-bounds -Wno-maybe-uninitialized)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(PARDOVIX_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
    # Vector arithmetic is inlined even at this level of optimisation: the calls it would otherwise make cost a
    # fifth of a unit test's time under the sanitizers. The plain build's hot folders inline it by themselves.
    add_compile_definitions(GLM_FORCE_INLINE)
else()
    # Game code is many small hooks, where compile time matters more; the hot folders ask for OPTIMISED.
    add_compile_options(-O1)
    if(PARDOVIX_WERROR)
        add_compile_options(-Werror)
    endif()
endif()
