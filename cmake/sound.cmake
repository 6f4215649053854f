# Bakes each source in assets/sound/<pack>/ to share/games/kelpwick/packs/<pack>/<clip name>.ogg.

include(${CMAKE_CURRENT_LIST_DIR}/pack_manifest.cmake)

foreach(tool abc2midi mftext fluidsynth sox oggenc)
    find_program(KELPWICK_${tool} ${tool} REQUIRED)
endforeach()
find_file(KELPWICK_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(sound_baker ${PROJECT_SOURCE_DIR}/tools/bake-sound)
set(sound_packs ${KELPWICK_ASSET_DIR}/packs)
file(GLOB sound_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/sound/*/*.abc
    ${PROJECT_SOURCE_DIR}/assets/sound/*/*.sox)

# A clip's file name is written inside its source, so an edit may change the build rules.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_sources})

set(sound_clips)
foreach(source IN LISTS sound_sources)
    file(STRINGS ${source} clip REGEX "^(% )?clip: " LIMIT_COUNT 1)
    if(NOT clip)
        message(FATAL_ERROR "${source} does not name its clip")
    endif()
    string(REGEX REPLACE "^(% )?clip: +" "" clip "${clip}")
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder FILENAME pack)

    set(output ${sound_packs}/${pack}/${clip}.ogg)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${sound_baker} ${source} ${KELPWICK_SOUNDFONT} ${output}
        DEPENDS ${source} ${sound_baker}
        COMMENT "Baking sound ${pack}/${clip}"
        VERBATIM)
    list(APPEND sound_clips ${output})
    list(APPEND sound_pack_names ${pack})
    list(APPEND clips_of_${pack} ${clip}.ogg)
endforeach()

list(REMOVE_DUPLICATES sound_pack_names)
foreach(pack IN LISTS sound_pack_names)
    add_pack_manifest(${pack} "${clips_of_${pack}}" sound_manifests)
endforeach()

# A clip whose source is gone must not be installed.
file(GLOB stale_clips ${sound_packs}/*/*.ogg)
list(REMOVE_ITEM stale_clips ${sound_clips})
if(stale_clips)
    file(REMOVE ${stale_clips})
endif()

add_custom_target(sound DEPENDS ${sound_clips} ${sound_manifests})
add_dependencies(assets sound)
