# The zoom commands on contracts of 1 to 30 MB shown in a document view.
lexaro_add_bench(bench_view_zoom SOURCES ${CMAKE_CURRENT_LIST_DIR}/view_zoom_bench.cpp LIBS lex_word)
