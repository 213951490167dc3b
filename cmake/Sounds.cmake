find_file(QUILLMERE_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# Adds a target that bakes every score and recipe below one folder to an .ogg file below another.
function(quillmere_bake_sounds target from to)
    set(bake ${PROJECT_SOURCE_DIR}/tools/bake/sound)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*.abc ${from}/*.sox)
    set(outputs)
    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source LAST_ONLY .ogg OUTPUT_VARIABLE baked)
        add_custom_command(
            OUTPUT ${to}/${baked}
            COMMAND ${bake} ${from}/${source} ${to}/${baked} ${QUILLMERE_SOUNDFONT}
            DEPENDS ${from}/${source} ${bake}
            COMMENT "Baking ${baked}"
            VERBATIM)
        list(APPEND outputs ${to}/${baked})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

quillmere_bake_sounds(sounds ${PROJECT_SOURCE_DIR}/assets/Audio ${PROJECT_BINARY_DIR}/assets/Audio)
