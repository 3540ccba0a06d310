add_test(NAME Simulator.BaseballCareerReplaysAndGoesOn
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim.sh $<TARGET_FILE:torvek-sim> --sport baseball)
add_test(NAME Simulator.AKilledBaseballCareerLoadsAndAddsUp
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-kill.sh $<TARGET_FILE:torvek-sim> 12 1 baseball)
add_test(NAME Simulator.ADamagedBaseballFileIsRefusedOrPlayedOnButNeverCrashes
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-damage.sh $<TARGET_FILE:torvek-sim> 12 1 baseball)
