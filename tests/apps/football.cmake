add_test(NAME Simulator.FootballCareerReplaysAndGoesOn
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim.sh $<TARGET_FILE:torvek-sim> --sport football)
add_test(NAME Simulator.AKilledFootballCareerLoadsAndAddsUp
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-kill.sh $<TARGET_FILE:torvek-sim> 12 1 football)
add_test(NAME Simulator.ADamagedFootballFileIsRefusedOrPlayedOnButNeverCrashes
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-damage.sh $<TARGET_FILE:torvek-sim> 12 1 football)
