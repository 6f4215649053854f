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

install(DIRECTORY assets/CSV assets/animations assets/web DESTINATION share/games/kelpwick)
install(DIRECTORY ${KELPWICK_ASSET_DIR}/packs/ DESTINATION share/games/kelpwick/packs)
install(FILES assets/settings.toml DESTINATION share/games/kelpwick)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kelpwick.svg)

# The menu starts the game by its full path, because the prefix's bin/ need not be on the PATH of the desktop session.
set(desktopEntry ${PROJECT_SOURCE_DIR}/assets/kelpwick.desktop)
set(installedEntry ${PROJECT_BINARY_DIR}/install/kelpwick.desktop)
install(CODE "set(desktopEntry [[${desktopEntry}]])\nset(installedEntry [[${installedEntry}]])")
install(CODE [[
    # Quoted as desktop entries ask: first the escapes within a quoted argument, then those of a string value.
    set(program "${CMAKE_INSTALL_PREFIX}/bin/kelpwick")
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" program "${program}")
    endforeach()
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "%" "%%" program "${program}")
    file(READ "${desktopEntry}" entry)
    string(REGEX MATCH "\nExec=[^\n]*" command "${entry}")
    string(REPLACE "${command}" "\nExec=\"${program}\"" entry "${entry}")
    file(WRITE "${installedEntry}" "${entry}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${installedEntry}")
]])
