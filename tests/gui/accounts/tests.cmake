qarvel_add_test(NAME tst_namespage LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_namespage.cpp GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_namespage APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_moneyform LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_moneyform.cpp GUI)
set_property(TEST tst_moneyform APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_newpayform LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_newpayform.cpp GUI)
qarvel_add_test(NAME tst_voucherpages LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_voucherpages.cpp
                ${CMAKE_CURRENT_LIST_DIR}/../documents/DocsFixture.h GUI)
set_property(TEST tst_newpayform tst_voucherpages APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_openingbalancespage LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_openingbalancespage.cpp GUI)
set_property(TEST tst_openingbalancespage APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_cashpage LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cashpage.cpp ${CMAKE_CURRENT_LIST_DIR}/CashRows.h ${CMAKE_CURRENT_LIST_DIR}/../shell/UsersSupport.h GUI)
qarvel_add_test(NAME tst_statementspage LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statementspage.cpp ${CMAKE_CURRENT_LIST_DIR}/CashRows.h GUI)
set_property(TEST tst_cashpage tst_statementspage APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_chequeform LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chequeform.cpp GUI)
set_property(TEST tst_chequeform APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_chequewindow LABEL accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chequewindow.cpp
                ${CMAKE_CURRENT_LIST_DIR}/../documents/DocsFixture.h GUI)
set_property(TEST tst_chequewindow APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
