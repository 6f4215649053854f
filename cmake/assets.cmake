# Fills KELPWICK_ASSET_DIR. Text assets are linked in, so that an edit shows without a build; packs are baked.
file(MAKE_DIRECTORY ${KELPWICK_ASSET_DIR})
foreach(name CSV animations web settings.toml)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${name} ${KELPWICK_ASSET_DIR}/${name} SYMBOLIC)
endforeach()

if(KELPWICK_PACKS_FROM)
    file(CREATE_LINK ${KELPWICK_PACKS_FROM} ${KELPWICK_ASSET_DIR}/packs SYMBOLIC)
else()
    # Each writes beneath KELPWICK_ASSET_DIR/packs and makes the target `assets` depend on its own.
    file(GLOB bakers CONFIGURE_DEPENDS cmake/art.cmake cmake/sound.cmake)
    foreach(baker IN LISTS bakers)
        include(${baker})
    endforeach()
endif()

install(DIRECTORY assets/CSV assets/animations assets/web DESTINATION share/kelpwick)
install(DIRECTORY ${KELPWICK_ASSET_DIR}/packs/ DESTINATION share/kelpwick/packs)
install(FILES assets/settings.toml DESTINATION share/kelpwick)
install(FILES assets/kelpwick.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kelpwick.svg)
