add_test(NAME Simulator.PlaysOnInAFolderWhereTheGameHasBeenOnline
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-online.sh $<TARGET_FILE:torvek-sim>
        ${corpus_folder}/basketball-online)
