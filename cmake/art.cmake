# Bakes each folder assets/art/<pack>/<atlas>/ into packs/<pack>/<atlas>.atlas, and lists a pack's atlases in its
# manifest.
include(${CMAKE_CURRENT_LIST_DIR}/pack_manifest.cmake)

set(artDir ${PROJECT_SOURCE_DIR}/assets/art)
set(artOutputs "")

foreach(pack resources resources_sprite resources_zengamen)
    set(packDir ${KELPWICK_ASSET_DIR}/packs/${pack})
    file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${artDir}/${pack} ${artDir}/${pack}/*/*.svg)
    list(TRANSFORM drawings REPLACE "/.*" "" OUTPUT_VARIABLE atlases)
    list(REMOVE_DUPLICATES atlases)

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
    endforeach()

    list(TRANSFORM atlases APPEND .atlas)
    add_pack_manifest(${pack} "${atlases}" artOutputs)
endforeach()

add_custom_target(art DEPENDS ${artOutputs})
add_dependencies(assets art)
