lexaro_add_fuzzer(fuzz_registry SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_registry.cpp LIBS lex_registry)
