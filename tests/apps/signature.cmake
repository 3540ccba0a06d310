# A seeded career of each sport signs what it produced, its season lines and its texts, with one hash. A change that
# alters no result keeps these values. A change that alters results on purpose updates its sport's value here, in the
# same commit, and says in its message what changed and why.
foreach(kept
        "Basketball;basketball;7afdf5c6813a9cd5"
        "Baseball;baseball;e0fd6f9ce8581318"
        "Football;football;e701927c4c70c0d3")
    list(GET kept 0 name)
    list(GET kept 1 sport)
    list(GET kept 2 signature)
    add_test(NAME Simulator.ASeeded${name}CareerKeepsItsSignature
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-signature.sh $<TARGET_FILE:torvek-sim> ${sport} 3 2 ${signature})
endforeach()
