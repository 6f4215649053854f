include_guard()

# Lists a pack's files in its manifest, by which the game notices a missing one, and appends that to the list `outputs`.
function(add_pack_manifest pack files outputs)
    list(TRANSFORM files APPEND "\n")
    list(JOIN files "" lines)
    set(draft ${PROJECT_BINARY_DIR}/manifests/${pack})
    set(manifest ${KELPWICK_ASSET_DIR}/packs/${pack}/manifest)
    file(CONFIGURE OUTPUT ${draft} CONTENT "kelpwick pack 1\n${lines}end\n")
    add_custom_command(OUTPUT ${manifest}
        COMMAND ${CMAKE_COMMAND} -E copy ${draft} ${manifest}
        DEPENDS ${draft}
        COMMENT "Listing the pack ${pack}")
    set(${outputs} ${${outputs}} ${manifest} PARENT_SCOPE)
endfunction()
