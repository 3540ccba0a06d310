add_test(NAME Simulator.BaseballCareerReplaysAndGoesOn
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim.sh $<TARGET_FILE:torvek-sim> --sport baseball)
