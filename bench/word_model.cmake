# The word processor's document model and automation objects on a contract of about 100 pages.
lexaro_add_bench(bench_word_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/word_model_bench.cpp LIBS lex_word)
