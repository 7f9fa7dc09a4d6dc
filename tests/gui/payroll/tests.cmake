qarvel_add_test(NAME tst_employeepage LABEL payroll SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_employeepage.cpp GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_employeepage APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_partnerstab LABEL payroll SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_partnerstab.cpp
                ${CMAKE_CURRENT_LIST_DIR}/../shell/StoreFixture.h GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_partnerstab APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
