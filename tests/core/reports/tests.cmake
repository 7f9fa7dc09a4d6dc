qarvel_add_test(NAME tst_periodsummary LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_periodsummary.cpp)
