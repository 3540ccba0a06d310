# A short seeded monkey from each starting moment of a career: no crash, hang, logged error or place without a way
# out. No server is set, and the online screens say so.
foreach(start "ANewCareer;new" "TheDraft;draft" "ThePlayoffs;playoffs" "TheOffseason;offseason")
    list(GET start 0 name)
    list(GET start 1 moment)
    add_test(NAME Monkey.PlaysFrom${name}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-drive-monkey.sh $<TARGET_FILE:torvek-drive> 400 1 ${moment})
    set_tests_properties(Monkey.PlaysFrom${name} PROPERTIES TIMEOUT 300)
endforeach()

add_test(NAME Simulator.AFullDiskOrAReadOnlyFolderIsRefusedWithAMessageAndTheCareerKept
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-unwritable.sh $<TARGET_FILE:torvek-sim>)
