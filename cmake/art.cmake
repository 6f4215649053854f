# Bakes each folder assets/art/<pack>/<atlas>/ into packs/<pack>/<atlas>.atlas, and lists a pack's atlases in its
# manifest.
set(artDir ${PROJECT_SOURCE_DIR}/assets/art)
set(artOutputs "")

foreach(pack resources resources_sprite resources_zengamen)
    set(packDir ${KELPWICK_ASSET_DIR}/packs/${pack})
    file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${artDir}/${pack} ${artDir}/${pack}/*/*.svg)
    list(TRANSFORM drawings REPLACE "/.*" "" OUTPUT_VARIABLE atlases)
    list(REMOVE_DUPLICATES atlases)

    set(manifest "kelpwick pack 1\n")
    foreach(atlas IN LISTS atlases)
        set(files ${drawings})
        list(FILTER files INCLUDE REGEX "^${atlas}/")
        list(TRANSFORM files PREPEND ${artDir}/${pack}/)
        # Removing a drawing changes this list, and so bakes the atlas again.
        set(fileList ${PROJECT_BINARY_DIR}/art/${pack}/${atlas}.txt)
        file(CONFIGURE OUTPUT ${fileList} CONTENT "${files}")
        add_custom_command(OUTPUT ${packDir}/${atlas}.atlas
            COMMAND kelpwick-bake atlas ${packDir}/${atlas}.atlas ${artDir}/${pack}/${atlas}
            DEPENDS kelpwick-bake ${files} ${fileList} ${artDir}/shared.svg
            COMMENT "Baking ${pack}/${atlas}")
        list(APPEND artOutputs ${packDir}/${atlas}.atlas)
        string(APPEND manifest "${atlas}.atlas\n")
    endforeach()

    set(draft ${PROJECT_BINARY_DIR}/art/${pack}/manifest)
    file(CONFIGURE OUTPUT ${draft} CONTENT "${manifest}end\n")
    add_custom_command(OUTPUT ${packDir}/manifest
        COMMAND ${CMAKE_COMMAND} -E copy ${draft} ${packDir}/manifest
        DEPENDS ${draft}
        COMMENT "Listing the pack ${pack}")
    list(APPEND artOutputs ${packDir}/manifest)
endforeach()

add_custom_target(art DEPENDS ${artOutputs})
add_dependencies(assets art)
