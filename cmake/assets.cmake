# Stages assets/ into the build folder, where the programs look for it. An SVG becomes a PNG of its own size.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
# What goes into bundles is packed by tools/bundle_pack and reaches the game only that way.
list(FILTER asset_sources EXCLUDE REGEX "^assets/bundles/")
set(staged_assets)
foreach(asset IN LISTS asset_sources)
    set(source ${PROJECT_SOURCE_DIR}/${asset})
    string(REGEX REPLACE "\\.svg$" ".png" staged ${PROJECT_BINARY_DIR}/${asset})
    if(asset MATCHES "\\.svg$")
        add_custom_command(OUTPUT ${staged} DEPENDS ${source} COMMAND ${RSVG_CONVERT} -o ${staged} ${source} VERBATIM)
    else()
        add_custom_command(OUTPUT ${staged} DEPENDS ${source} COMMAND cp ${source} ${staged} VERBATIM)
    endif()
    list(APPEND staged_assets ${staged})
endforeach()
add_custom_target(assets ALL DEPENDS ${staged_assets})
