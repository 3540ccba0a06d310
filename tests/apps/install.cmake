# An install over an install, to a home's ~/.local and to another prefix, and an uninstall, leave the player's files as
# they were. The programs are named so that ctest waits for them to be built.
add_test(NAME Tools.AnInstallNeverWritesNorRemovesAFileOfThePlayer
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-install.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
        $<TARGET_FILE:torvek> $<TARGET_FILE:torvek-sim> $<TARGET_FILE:torvek-server>)
set_tests_properties(Tools.AnInstallNeverWritesNorRemovesAFileOfThePlayer PROPERTIES RUN_SERIAL TRUE)
