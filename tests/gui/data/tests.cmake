qarvel_add_test(NAME tst_optform LABEL data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_optform.cpp GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_optform APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_backup_manual LABEL data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_backup_manual.cpp ${CMAKE_CURRENT_LIST_DIR}/BackupSupport.h GUI)
qarvel_add_test(NAME tst_backup_daily LABEL data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_backup_daily.cpp ${CMAKE_CURRENT_LIST_DIR}/BackupSupport.h GUI)
qarvel_add_test(NAME tst_backup_exit LABEL data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_backup_exit.cpp ${CMAKE_CURRENT_LIST_DIR}/BackupSupport.h GUI)
qarvel_add_test(NAME tst_backup_ftp LABEL data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_backup_ftp.cpp ${CMAKE_CURRENT_LIST_DIR}/BackupSupport.h GUI)
set_property(TEST tst_backup_manual tst_backup_daily tst_backup_exit tst_backup_ftp APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
