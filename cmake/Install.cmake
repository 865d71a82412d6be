# Where `cmake --install` puts the game. Players start bin/tavomi, a script that opens the program beside its
# assets with the local server, as ./play does; the folders below add their own programs. The game and the
# server are the components `game` and `server`, which scripts/package makes into a package each.
include(GNUInstallDirs)

set(TAVOMI_INSTALL_SERVER_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where tavomi-server is installed, under the prefix")

set(TAVOMI_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tavomi)
# Not share/tavomi: with the prefix ~/.local that is the player's data folder.
set(TAVOMI_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/games/tavomi)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tavomi
           OUTPUT_VARIABLE TAVOMI_INSTALLED_ASSETS_FROM_PROGRAM)
string(APPEND TAVOMI_INSTALLED_ASSETS_FROM_PROGRAM /games/tavomi)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBEXECDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE TAVOMI_INSTALLED_PROGRAM_FROM_BIN)
string(APPEND TAVOMI_INSTALLED_PROGRAM_FROM_BIN /tavomi)
set(TAVOMI_INSTALLED_SERVER_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${TAVOMI_INSTALL_SERVER_DIR})
cmake_path(RELATIVE_PATH TAVOMI_INSTALLED_SERVER_FROM_BIN BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR})

install(DIRECTORY ${TAVOMI_ASSETS_DIR}/ DESTINATION ${TAVOMI_INSTALL_ASSETS_DIR} COMPONENT game)
configure_file(${PROJECT_SOURCE_DIR}/scripts/tavomi.in ${PROJECT_BINARY_DIR}/installed/tavomi @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/installed/tavomi DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/scripts/local-server.sh DESTINATION ${TAVOMI_INSTALL_PROGRAM_DIR} COMPONENT game)
