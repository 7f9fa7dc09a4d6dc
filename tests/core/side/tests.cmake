qarvel_add_test(NAME tst_diary LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_diary.cpp)
qarvel_add_test(NAME tst_calculator LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_calculator.cpp)
qarvel_add_test(NAME tst_claims LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_claims.cpp)
qarvel_add_test(NAME tst_vehiclesheet LABEL side SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vehiclesheet.cpp)
