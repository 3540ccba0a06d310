add_test(NAME Simulator.OneSeedReplaysAndADataFolderGoesOn
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim.sh $<TARGET_FILE:torvek-sim>)
add_test(NAME Simulator.AKilledCareerLoadsAndAddsUp
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-kill.sh $<TARGET_FILE:torvek-sim> 12 1)
add_test(NAME Simulator.ADamagedFileIsRefusedOrPlayedOnButNeverCrashes
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-damage.sh $<TARGET_FILE:torvek-sim> 12 1)
