# The documentation and the examples that ship with the programs: the nightly
# backup script on a real data folder, and what the installation puts in place.
add_test(NAME tst_nightly_backup
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/nightly_backup.sh $<TARGET_FILE:qarvel-admin>
                 ${PROJECT_SOURCE_DIR}/doc/systemd
                 ${CMAKE_CURRENT_BINARY_DIR}/tst_nightly_backup.work)
set_tests_properties(tst_nightly_backup PROPERTIES LABELS "doc;core;install" TIMEOUT 300)
add_test(NAME tst_installed_docs
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installed_docs.sh ${PROJECT_BINARY_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/tst_installed_docs.work)
set_tests_properties(tst_installed_docs PROPERTIES LABELS "doc;core;install" TIMEOUT 120)
