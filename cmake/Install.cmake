# `cmake --install build/release --prefix DIR`. The folders are fixed because the programs look for ../share/torvek.
install(TARGETS torvek torvek-sim torvek-server DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/torvek)
install(FILES apps/torvek/torvek.desktop DESTINATION share/applications)
install(FILES assets/gfx/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME torvek.svg)
