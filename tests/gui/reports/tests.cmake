qarvel_add_test(NAME tst_summarypage LABEL reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_summarypage.cpp ${CMAKE_CURRENT_LIST_DIR}/SummaryShop.h GUI)
set_property(TEST tst_summarypage APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
