# The field grid's painting: every visible cell is painted at every repaint.
lexaro_add_bench(bench_grid_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_paint.cpp LIBS lexaro_cologrid)
