# The Save command's zoom and saveas on contracts of 1 to 50 MB shown in a document view.
lexaro_add_bench(bench_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_bench.cpp LIBS lex_word)
