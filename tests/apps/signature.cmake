# A seeded career of each sport signs what it produced, its season lines and its texts, with one hash. A change that
# alters no result keeps these values. A change that alters results on purpose updates its sport's value here, in the
# same commit, and says in its message what changed and why.
foreach(kept
        "Basketball;basketball;15074ec2b116ae23"
        "Baseball;baseball;6a1c9d5abc739a03"
        "Football;football;e8d548779464bc93")
    list(GET kept 0 name)
    list(GET kept 1 sport)
    list(GET kept 2 signature)
    add_test(NAME Simulator.ASeeded${name}CareerKeepsItsSignature
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/apps/torvek-sim-signature.sh $<TARGET_FILE:torvek-sim> ${sport} 3 2 ${signature})
endforeach()
