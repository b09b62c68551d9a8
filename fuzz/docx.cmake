# The document file reader: packages, document.xml alone, and document.xml through the model.
lexaro_add_fuzzer(fuzz_docx SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_docx.cpp LIBS lex_word)
