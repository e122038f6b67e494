# Five minutes of game time take minutes of real time on a loaded machine: started first, so the
# rest of the suite runs beside it, and given the time it needs.
set_tests_properties(Soak.FiveMinutesOfPlayLogNoErrorAndResidentMemoryStaysFlat PROPERTIES TIMEOUT 1500 COST 10000)
