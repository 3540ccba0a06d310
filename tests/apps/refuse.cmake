add_test(NAME Simulator.RefusesADamagedCareerAndChangesNothing
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-refuse.sh $<TARGET_FILE:torvek-sim>
        $<TARGET_FILE:torvek-mistype>)
