# `cmake --install build/release --prefix DIR`. The folders are fixed because the programs look for
# ../share/torvek/assets. The assets have that folder to themselves: with the prefix ~/.local, share/torvek is also the
# player's default data folder, whose careers, settings.json, server folder and lock no install, upgrade or uninstall
# (removing what install_manifest.txt lists) may write or remove.
install(TARGETS torvek torvek-sim torvek-server DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/torvek/assets)
install(FILES apps/torvek/torvek.desktop DESTINATION share/applications)
install(FILES assets/gfx/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME torvek.svg)
