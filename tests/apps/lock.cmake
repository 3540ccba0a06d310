add_test(NAME Tools.ASecondCopyOnADataFolderSaysSoAndChangesNothing
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-lock.sh $<TARGET_FILE:torvek-sim> $<TARGET_FILE:torvek-server>
        $<TARGET_FILE:torvek> $<TARGET_FILE:torvek-drive>)
