# Five minutes of game time take several minutes of real time on a loaded machine.
set_tests_properties(Soak.FiveMinutesOfPlayLogNoErrorAndResidentMemoryStaysFlat PROPERTIES TIMEOUT 1500)
