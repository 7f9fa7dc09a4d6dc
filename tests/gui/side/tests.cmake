qarvel_add_test(NAME tst_diaryform LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_diaryform.cpp GUI)
qarvel_add_test(NAME tst_diarystrip LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_diarystrip.cpp ${CMAKE_CURRENT_LIST_DIR}/../shell/StoreFixture.h ${CMAKE_CURRENT_LIST_DIR}/../shell/UsersSupport.h GUI)
qarvel_add_test(NAME tst_noteform LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_noteform.cpp GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_diaryform tst_diarystrip tst_noteform APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_excelform LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_excelform.cpp ${CMAKE_CURRENT_LIST_DIR}/../shell/StoreFixture.h GUI)
target_link_libraries(tst_excelform PRIVATE Qt6::Charts)
set_property(TEST tst_excelform APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
