# The field side of the main window: listing the fields of a long contract and committing a field of 99 copies.
lexaro_add_bench(bench_fields SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fields_bench.cpp LIBS lexaro_core)
