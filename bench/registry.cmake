# The settings store read at a start, and its parse, on stores of 1 to 100 MB.
lexaro_add_bench(bench_registry SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_bench.cpp LIBS lex_registry)
