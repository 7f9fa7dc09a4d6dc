qarvel_add_test(NAME tst_msgbox LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_msgbox.cpp GUI)
qarvel_add_test(NAME tst_storeform_startup LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storeform_startup.cpp GUI)
qarvel_add_test(NAME tst_storeform_navigation LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storeform_navigation.cpp GUI)
qarvel_add_test(NAME tst_storeform_exit LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storeform_exit.cpp GUI)
qarvel_add_test(NAME tst_language LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_language.cpp GUI)
qarvel_add_test(NAME tst_dboptions LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dboptions.cpp GUI)
qarvel_add_test(NAME tst_waitpanel LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_waitpanel.cpp GUI)
# No test may wait for a message box that nobody answers.
set_property(TEST tst_msgbox tst_storeform_startup tst_storeform_navigation tst_storeform_exit
             tst_language tst_dboptions tst_waitpanel APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_storeform_years LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storeform_years.cpp GUI)
qarvel_add_test(NAME tst_storeform_options LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storeform_options.cpp GUI)
qarvel_add_test(NAME tst_storeform_appearance LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storeform_appearance.cpp GUI)
qarvel_add_test(NAME tst_language_accounts LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_language_accounts.cpp GUI)
qarvel_add_test(NAME tst_gridlayout LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gridlayout.cpp GUI)
set_property(TEST tst_storeform_years tst_storeform_options tst_storeform_appearance tst_language_accounts
             tst_gridlayout APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_login LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_login.cpp ${CMAKE_CURRENT_LIST_DIR}/UsersSupport.h GUI)
qarvel_add_test(NAME tst_userswindow LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_userswindow.cpp ${CMAKE_CURRENT_LIST_DIR}/UsersSupport.h GUI)
qarvel_add_test(NAME tst_guard LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guard.cpp GUI)
set_property(TEST tst_login tst_userswindow tst_guard APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_windowplace LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowplace.cpp ${CMAKE_CURRENT_LIST_DIR}/../pos/PosFixture.h GUI)
set_property(TEST tst_windowplace APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_entersaves LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_entersaves.cpp ${CMAKE_CURRENT_LIST_DIR}/../pos/PosFixture.h GUI)
set_property(TEST tst_entersaves APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_language_all_windows LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_language_all_windows.cpp GUI)
set_property(TEST tst_language_all_windows APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
# The programs' --help and --version (run as programs, not in-process).
add_test(NAME tst_help_version
         COMMAND ${CMAKE_COMMAND} -DQARVEL=$<TARGET_FILE:qarvel> -DADMIN=$<TARGET_FILE:qarvel-admin>
                 -DVERSION=${PROJECT_VERSION} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/tst_help_version.work
                 -P ${CMAKE_CURRENT_LIST_DIR}/help_exits.cmake)
set_tests_properties(tst_help_version PROPERTIES LABELS shell TIMEOUT 120)
qarvel_add_test(NAME tst_keyboardlayout LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_keyboardlayout.cpp GUI)
set_property(TEST tst_keyboardlayout APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
qarvel_add_test(NAME tst_pagegrids LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pagegrids.cpp ${CMAKE_CURRENT_LIST_DIR}/../pos/PosFixture.h GUI)
set_property(TEST tst_pagegrids APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
# The new-year offer at start-up is answered through its own window's buttons.
qarvel_add_test(NAME tst_newyear_window LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_newyear_window.cpp ${CMAKE_CURRENT_LIST_DIR}/OptionRows.h GUI)
qarvel_add_test(NAME tst_startup_damaged LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startup_damaged.cpp GUI)
set_property(TEST tst_startup_damaged APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
# The help window, its pages and the audit of the main menu.
qarvel_add_test(NAME tst_help LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_help.cpp GUI)
qarvel_add_test(NAME tst_menu_actions LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menu_actions.cpp ${CMAKE_CURRENT_LIST_DIR}/UsersSupport.h GUI)
set_property(TEST tst_help tst_menu_actions APPEND PROPERTY ENVIRONMENT QARVEL_MSGBOX_AUTOANSWER=1)
# A workstation process that shows the file dialogs, and other programs on
# the same year file.
qarvel_add_test(NAME tst_filedialog_locks LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_filedialog_locks.cpp GUI)
target_link_libraries(tst_filedialog_locks PRIVATE qarvel_admin_lib)
