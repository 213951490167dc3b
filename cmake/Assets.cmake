find_file(QUILLMERE_FONT Quicksand-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand quicksand TTF)

# Runs in every build: the tool sees for itself what is new, changed or gone, so no asset is listed here.
add_custom_target(assets ALL
    COMMAND bake
        --sources ${CMAKE_SOURCE_DIR}/assets --font ${QUILLMERE_FONT}
        --output ${CMAKE_BINARY_DIR}/assets --cache ${CMAKE_BINARY_DIR}/picture-cache
    COMMENT "Baking assets"
    VERBATIM)
