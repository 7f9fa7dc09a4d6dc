qarvel_add_test(NAME tst_password LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_password.cpp)
qarvel_add_test(NAME tst_options LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_options.cpp)
qarvel_add_test(NAME tst_users LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_users.cpp)
qarvel_add_test(NAME tst_changeguard LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_changeguard.cpp)
qarvel_add_test(NAME tst_years LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_years.cpp)
qarvel_add_test(NAME tst_typednumber LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_typednumber.cpp)
qarvel_add_test(NAME tst_newyearbuild LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_newyearbuild.cpp)
target_link_libraries(tst_newyearbuild PRIVATE qarvel_admin_lib)
# Reads the build's own bin folder and the tree check_install_tree installs.
qarvel_add_test(NAME tst_paths LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paths.cpp)
target_compile_definitions(tst_paths PRIVATE QARVEL_BUILD_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
# The build's share folder is made by qarvel_share (with the program).
add_dependencies(tst_paths qarvel_share)
set_property(TEST tst_paths APPEND PROPERTY ENVIRONMENT
             QARVEL_TEST_INSTALL_PREFIX=${QARVEL_INSTALL_CHECK_DIR})
set_property(TEST tst_paths APPEND PROPERTY FIXTURES_REQUIRED installed_tree)
# It needs the programs and an installed tree: not part of the sanitizer run
# of the core tests alone.
set_property(TEST tst_paths APPEND PROPERTY LABELS install)
qarvel_add_test(NAME tst_carryover LABEL shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_carryover.cpp)
target_link_libraries(tst_carryover PRIVATE qarvel_admin_lib)
