qarvel_add_test(NAME tst_monthlytable LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_monthlytable.cpp)
qarvel_add_test(NAME tst_zakah LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_zakah.cpp)
qarvel_add_test(NAME tst_periodsummary LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_periodsummary.cpp)
