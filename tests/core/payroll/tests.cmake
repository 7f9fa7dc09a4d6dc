qarvel_add_test(NAME tst_partners LABEL payroll SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_partners.cpp)
qarvel_add_test(NAME tst_employees LABEL payroll SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_employees.cpp)
