# Loading and saving a long contract through the document file layer and the model.
lexaro_add_bench(bench_docx SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/docx_bench.cpp LIBS lex_word)
