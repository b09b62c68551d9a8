# The field grid's painting: every visible cell is painted at every repaint.
lexaro_add_bench(bench_grid_paint
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_paint.cpp ${CMAKE_SOURCE_DIR}/lexaro_app/cologrid.cpp
  LIBS lex_vcl)
target_include_directories(bench_grid_paint PRIVATE ${CMAKE_SOURCE_DIR}/lexaro_app)
