# The game finds content/ and media/ beside its own file, so the three stay together and the command
# is a link to it. The link is relative: the installed tree can be moved.

include(GNUInstallDirs)

set(game_folder ${CMAKE_INSTALL_LIBDIR}/quorvel)
install(TARGETS quorvel DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content ${PROJECT_BINARY_DIR}/media
    DESTINATION ${game_folder})

file(RELATIVE_PATH game_from_command
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/quorvel/quorvel)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/command)
file(CREATE_LINK ${game_from_command} ${PROJECT_BINARY_DIR}/command/quorvel SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/command/quorvel TYPE BIN)

install(FILES cmake/quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES art/app/icon.svg RENAME quorvel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
