qarvel_add_test(NAME tst_customerdisplay LABEL pos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_customerdisplay.cpp GUI)
qarvel_add_test(NAME tst_pospage LABEL pos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pospage.cpp
                ${CMAKE_CURRENT_LIST_DIR}/PosFixture.h GUI)
qarvel_add_test(NAME tst_customerorders LABEL pos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_customerorders.cpp ${CMAKE_CURRENT_LIST_DIR}/../shell/StoreFixture.h ${CMAKE_CURRENT_LIST_DIR}/../shell/UsersSupport.h GUI)
qarvel_add_test(NAME tst_customerscreen LABEL pos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_customerscreen.cpp GUI)
qarvel_add_test(NAME tst_quickkeys LABEL pos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_quickkeys.cpp
                ${CMAKE_CURRENT_LIST_DIR}/PosFixture.h GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_customerdisplay tst_customerorders tst_customerscreen tst_pospage tst_quickkeys APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
