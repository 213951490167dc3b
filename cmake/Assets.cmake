find_file(QUILLMERE_FONT Quicksand-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand quicksand TTF)

set(bake_assets bake
    --sources ${CMAKE_SOURCE_DIR}/assets --font ${QUILLMERE_FONT}
    --output ${CMAKE_BINARY_DIR}/assets --cache ${CMAKE_BINARY_DIR}/picture-cache)

# Runs in every build: the tool sees for itself what is new, changed or gone, so no asset is listed here.
add_custom_target(assets ALL COMMAND ${bake_assets} COMMENT "Baking assets" VERBATIM)

add_custom_target(contact_sheets
    COMMAND ${bake_assets} --contact-sheets ${CMAKE_BINARY_DIR}/contact-sheets
    COMMAND figures --output ${CMAKE_BINARY_DIR}/contact-sheets
    COMMENT "Rendering contact sheets"
    VERBATIM)
# Two bakes must not run at once.
add_dependencies(contact_sheets assets)
