qarvel_add_test(NAME tst_summarypage LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_summarypage.cpp ${CMAKE_CURRENT_LIST_DIR}/SummaryShop.h GUI)
set_property(TEST tst_summarypage APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_monthlytab LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_monthlytab.cpp ${CMAKE_CURRENT_LIST_DIR}/../../core/reports/Shop.h GUI)
qarvel_add_test(NAME tst_zakahtab LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_zakahtab.cpp ${CMAKE_CURRENT_LIST_DIR}/../../core/reports/Shop.h GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_monthlytab tst_zakahtab APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
# The monthly tab's test reads the charts' series.
target_link_libraries(tst_monthlytab PRIVATE Qt6::Charts)
qarvel_add_test(NAME tst_sqlform LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sqlform.cpp GUI)
set_property(TEST tst_sqlform APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
