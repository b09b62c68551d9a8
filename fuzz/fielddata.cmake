# The field-data file reader and writer of the main program.
lexaro_add_fuzzer(fuzz_fielddata SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_fielddata.cpp LIBS lexaro_core)
