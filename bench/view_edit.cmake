# The document view in the main window: a key typed into a field and an ENTER commit of 99 copies, on
# contracts of 500 to 32,000 bookmarks.
lexaro_add_bench(bench_view_edit SOURCES ${CMAKE_CURRENT_LIST_DIR}/view_edit_bench.cpp LIBS lexaro_core Qt6::Test)
